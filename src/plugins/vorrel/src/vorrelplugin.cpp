#include <vorrel/vorrelplugin.h>

#include <vorrel/ageingtest.h>
#include <vorrel/testpanelwidget.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <korvoutils/icon.h>

#include <QTimer>

namespace Vorrel {

namespace {
VorrelPlugin* s_instance = nullptr;
const char kModeId[] = "Vorrel";
const char kPageId[] = "Vorrel.Central";
} // namespace

namespace Internal {

VorrelMode::VorrelMode(QObject* parent)
    : Core::IMode(parent)
{
    using Korvo::Utils::Icon;
    setObjectName(QStringLiteral("VorrelMode"));
    setId(kModeId);
    setPriority(300);
    setIcon(Icon::fromTheme(QStringLiteral("icon_MVRMode_normal"), QString()));
    icons().push_back({Core::IMode::MouseState::Normal, Icon::fromTheme(QStringLiteral("icon_MVRMode_normal"), QString())});
    icons().push_back({Core::IMode::MouseState::Pressed, Icon::fromTheme(QStringLiteral("icon_MVRMode_choiced"), QString())});
    m_hasKestrin = false;
    m_hasDeviceToolBar = true;
    m_visible = false;
    retranslateUi();
}

void VorrelMode::retranslateUi()
{
    setDisplayName(tr("Vorrel"));
    setToolTip(tr("Switch to Vorrel module"));
}

bool VorrelMode::toggleEnable(QString& reason)
{
    if (m_panel && m_panel->ageingTest()->isRunning()) {
        reason = tr("The ageing test is running; leave the test mode with \"exit\".");
        return false;
    }
    return true;
}

void VorrelMode::slot_enterVorrelMode()
{
    Core::ModeManager::activateMode(kModeId);
}

} // namespace Internal

VorrelPlugin::VorrelPlugin()
{
    setObjectName(QStringLiteral("VorrelPlugin"));
    s_instance = this;
}

VorrelPlugin::~VorrelPlugin()
{
    delete m_panel;
    delete m_mode;
    if (s_instance == this)
        s_instance = nullptr;
}

VorrelPlugin* VorrelPlugin::instance()
{
    return s_instance;
}

bool VorrelPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("vorrel"), language);
}

bool VorrelPlugin::initialize(const QStringList&, QString*)
{
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QStringLiteral("vorrel") + QStringLiteral(" Language failed!");
    qDebug() << Q_FUNC_INFO;
    addObject(this);
    m_mode = new Internal::VorrelMode;
    addObject(m_mode);
    createConnects();
    return true;
}

void VorrelPlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
}

bool VorrelPlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

void VorrelPlugin::createConnects()
{
    if (Core::ModeManager* manager = Core::ModeManager::instance())
        connect(manager, &Core::ModeManager::currentModeChanged, this, &VorrelPlugin::currentModeChanged);
}

void VorrelPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    if (current == Zelk::Utils::Id(kModeId)) {
        if (previous.isValid() && previous != current)
            m_previous = previous;
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kPageId, m_panel);
        Core::ModeManager::updateDeviceBar();
    } else {
        Core::PluginStartup::hideCenterPage(kPageId, m_panel);
    }
}

void VorrelPlugin::createModeWidgets()
{
    if (m_panel)
        return;
    m_panel = new Internal::TestPanelWidget;
    addObject(m_panel);
    if (m_mode)
        m_mode->setPanel(m_panel);
    createModeConnects();
}

void VorrelPlugin::createModeConnects()
{
    if (Core::ModeManager* manager = Core::ModeManager::instance())
        connect(m_panel, &Internal::TestPanelWidget::signal_enabledMode, manager, &Core::ModeManager::setModeEnabled);
    connect(m_panel, &Internal::TestPanelWidget::signal_exitTestMode, this, &VorrelPlugin::exitTestMode);
    // Leaving from inside the mode manager's own change would re-enter it: wait for it.
    connect(m_panel, &Internal::TestPanelWidget::signal_entryDeclined, this,
            [this] { QTimer::singleShot(0, this, &VorrelPlugin::entryDeclined); });
}

void VorrelPlugin::exitTestMode()
{
    if (Core::ModeManager* manager = Core::ModeManager::instance())
        manager->exitTest(kModeId);
}

void VorrelPlugin::entryDeclined()
{
    exitTestMode();
    if (m_previous.isValid() && Core::ModeManager::findMode(m_previous))
        Core::ModeManager::activateMode(m_previous);
}

void VorrelPlugin::destoryModeWidgets()
{
    if (!m_panel)
        return;
    removeObject(m_panel);
    if (m_mode)
        m_mode->setPanel(nullptr);
    delete m_panel;
    m_panel = nullptr;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag VorrelPlugin::aboutToShutdown()
{
    destoryModeWidgets();
    Core::PluginStartup::dropFromPool(this, m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Vorrel
