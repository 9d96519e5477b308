#include "selvaneplugin.h"

#include "selvanecenterwidget.h"
#include "selvanemode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <QDebug>

namespace Selvane {

namespace {
SelvanePlugin* s_instance = nullptr;
const char kCentralId[] = "Selvane.Central";
} // namespace

SelvanePlugin::SelvanePlugin()
{
    setObjectName(QStringLiteral("SelvanePlugin"));
    s_instance = this;
}

SelvanePlugin::~SelvanePlugin()
{
    if (s_instance == this)
        s_instance = nullptr;
}

SelvanePlugin* SelvanePlugin::instance()
{
    return s_instance;
}

bool SelvanePlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "selvane" << " Language failed!";
    qDebug() << Q_FUNC_INFO;
    addObject(this);
    m_mode = new Internal::SelvaneMode(nullptr);
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        manager->addMode(m_mode);
    createConnects();
    return true;
}

void SelvanePlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
}

bool SelvanePlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag SelvanePlugin::aboutToShutdown()
{
    destoryModeWidgets();
    if (m_mode) {
        if (auto* manager = Configuration::ConfigurationModeManager::instance())
            manager->removeMode(m_mode);
        delete m_mode;
        m_mode = nullptr;
    }
    removeObject(this);
    return SynchronousShutdown;
}

bool SelvanePlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("selvane"), language);
}

void SelvanePlugin::createConnects()
{
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &SelvanePlugin::currentModeChanged);
}

void SelvanePlugin::createModeWidgets()
{
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::SelvaneCenterWidget(nullptr);
    addObject(m_centerWidget);
}

void SelvanePlugin::destoryModeWidgets()
{
    if (!m_centerWidget)
        return;
    m_centerWidget->leaveWindow();
    removeObject(m_centerWidget);
    delete m_centerWidget;
    m_centerWidget = nullptr;
}

void SelvanePlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    if (current == "Selvane") {
        createModeWidgets();
        if (!Core::ModeManager::existCenterWidget(kCentralId))
            Core::ModeManager::addCenterWidget(kCentralId);
        Core::ModeManager::setActivateCenterWidget(kCentralId);
        if (m_centerWidget) {
            m_centerWidget->raiseWindow();
            m_centerWidget->enterWindow();
        }
    } else if (Core::ModeManager::existCenterWidget(kCentralId)) {
        Core::ModeManager::removeCenterWidget(kCentralId);
        if (m_centerWidget)
            m_centerWidget->leaveWindow();
    }
}

} // namespace Selvane
