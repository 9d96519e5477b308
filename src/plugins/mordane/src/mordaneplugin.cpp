#include "mordaneplugin.h"

#include "mordanemode.h"
#include "presetcentralwidget.h"

#include <mordane/presetmainwidget.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>

#include <QDebug>
#include <QTimer>

namespace Mordane {

namespace {
MordanePlugin* s_instance = nullptr;
const char kCentralId[] = "Mordane.Central";
const char kModeId[] = "Mordane";
} // namespace

MordanePlugin::MordanePlugin()
{
    setObjectName(QStringLiteral("MordanePlugin"));
    s_instance = this;
}

MordanePlugin::~MordanePlugin()
{
    if (s_instance == this)
        s_instance = nullptr;
}

MordanePlugin* MordanePlugin::instance()
{
    return s_instance;
}

Internal::PresetCentralWidget* MordanePlugin::centralWidget() const
{
    return static_cast<Internal::PresetCentralWidget*>(m_centerWidget);
}

bool MordanePlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "mordane" << " Language failed!";
    qDebug() << Q_FUNC_INFO;
    addObject(this);
    m_mode = new Internal::MordaneMode(nullptr);
    addObject(m_mode);
    createConnects();
    createModeWidgets();
    return true;
}

void MordanePlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
}

bool MordanePlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag MordanePlugin::aboutToShutdown()
{
    destoryModeWidgets();
    Core::PluginStartup::dropFromPool(this, m_mode);
    // Every host has let the grid page go by now; the plug-in owns it and ends it.
    PresetMainWidget::destroyPresetMainWindow();
    removeObject(this);
    return SynchronousShutdown;
}

bool MordanePlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("mordane"), language);
}

void MordanePlugin::createConnects()
{
    if (auto* manager = Core::ModeManager::instance())
        connect(manager, &Core::ModeManager::currentModeChanged, this, &MordanePlugin::currentModeChanged);
}

void MordanePlugin::createModeWidgets()
{
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::PresetCentralWidget(nullptr);
    addObject(m_centerWidget);
}

void MordanePlugin::destoryModeWidgets()
{
    if (!m_centerWidget)
        return;
    m_centerWidget->close();
    removeObject(m_centerWidget);
    delete m_centerWidget;
    m_centerWidget = nullptr;
}

void MordanePlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    m_newMode = current;
    m_oldMode = previous;
    QTimer::singleShot(0, this, &MordanePlugin::initMode);
}

void MordanePlugin::initMode()
{
    if (m_newMode == kModeId) {
        Core::PluginStartup::showCenterPage(kCentralId, m_centerWidget);
    } else {
        Core::PluginStartup::hideCenterPage(kCentralId, m_centerWidget);
    }
}

} // namespace Mordane
