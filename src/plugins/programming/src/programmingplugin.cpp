#include "programmingplugin.h"

#include "fenwaldwidget.h"
#include "programmingmode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <QDebug>

namespace Programming {

namespace {
ProgrammingPlugin* s_instance = nullptr;
const char kCentralId[] = "Programming.Central";
} // namespace

ProgrammingPlugin::ProgrammingPlugin()
{
    setObjectName(QStringLiteral("ProgrammingPlugin"));
    s_instance = this;
}

ProgrammingPlugin::~ProgrammingPlugin()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ProgrammingPlugin* ProgrammingPlugin::instance()
{
    return s_instance;
}

bool ProgrammingPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "programming" << " Language failed!";
    addObject(this);
    m_mode = new Internal::ProgrammingMode(nullptr);
    m_mode->setInputVideoUpdater([this] { updateInputVideo(); });
    if (auto* manager = Configuration::ConfigurationModeManager::instance()) {
        manager->addMode(m_mode);
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this,
                &ProgrammingPlugin::currentModeChanged);
    }
    return true;
}

void ProgrammingPlugin::extensionsInitialized() {}

bool ProgrammingPlugin::delayedInitialize()
{
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag ProgrammingPlugin::aboutToShutdown()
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

bool ProgrammingPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("programming"), language);
}

void ProgrammingPlugin::updateInputVideo()
{
    if (m_centerWidget)
        m_centerWidget->refreshInputVideo();
}

void ProgrammingPlugin::createModeWidgets()
{
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::FenwaldWidget(nullptr);
    addObject(m_centerWidget);
}

void ProgrammingPlugin::destoryModeWidgets()
{
    if (!m_centerWidget)
        return;
    m_centerWidget->leaveWindow();
    removeObject(m_centerWidget);
    delete m_centerWidget;
    m_centerWidget = nullptr;
}

void ProgrammingPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    if (current == "Programming") {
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

} // namespace Programming
