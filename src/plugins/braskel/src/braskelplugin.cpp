/*
 * Registers the device section with the configuration mode manager and shows or hides its page as
 * the current mode changes. Initialisation installs the translation, adds the mode and connects to
 * the manager; the delayed step then activates the mode. Each mode change is recorded at once, but
 * the page is handled from the event loop, where it is built the first time the section becomes
 * current and reused afterwards. Shutdown takes down the page first and the mode after it.
 */
#include "braskelplugin.h"

#include "braskelcenterwidget.h"
#include "devicesupplement.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <model/objectbrige.h>

#include <QDebug>
#include <QTimer>

namespace Braskel {

namespace {
// The same id is set on the mode, used to activate it and compared on each mode change, so these
// places must keep sharing the constant.
const char kModeId[] = "Braskel";
const char kPageId[] = "Braskel.Central";
} // namespace

namespace Internal {

BraskelMode::BraskelMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    setObjectName(QStringLiteral("BraskelModel"));
    setPriority(890);
    setId(kModeId);
    const auto icon = [](const char* name) { return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString()); };
    setIcon(icon("toolbutton_interface_normal"));
    m_hasKestrin = true;
    m_hasDeviceToolBar = false;
    icons().push_back({MouseState(0), icon("toolbutton_interface_normal")});
    icons().push_back({MouseState(2), icon("toolbutton_interface_pressed")});
    icons().push_back({MouseState(1), icon("toolbutton_interface_pressed")});
    // Sets the name and tool tip through the same path as a later language change, so the texts
    // are kept in one place.
    retranslateUi();
}

void BraskelMode::retranslateUi()
{
    setDisplayName(tr("Device"));
    setToolTip(tr("Switch to device configuration module"));
    // The property widget is created on demand, so a language change can arrive before there is
    // one to translate.
    if (m_host)
        m_host->retranslateUi();
}

BraskelMode::~BraskelMode()
{
    // Unregistered before it is deleted, so the plugin manager is not left with a pointer to a
    // destroyed object.
    if (m_host) {
        Zelk::ExtensionSystem::PluginManager::removeObject(m_host);
        delete m_host;
    }
}

// Creates and registers the property widget on the first request and returns the same one
// afterwards. The mode keeps ownership and deletes it in its destructor.
Core::PropertyPopupSubWidget* BraskelMode::propertyPopupSubWidget()
{
    if (!m_host) {
        m_host = new supplementwidget;
        Zelk::ExtensionSystem::PluginManager::addObject(m_host);
    }
    return m_host;
}

void BraskelMode::leavePropertyPage()
{
    if (m_host)
        m_host->leaveWindow();
}

bool BraskelMode::toggleEnable(QString& reason)
{
    Q_UNUSED(reason)
    return true;
}

// Titles the popup with the name and IP address of the active device, separated by a space, or
// clears the title when no device is active.
void BraskelMode::slot_DeviceChanged()
{
    Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
    if (!popup)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    popup->setWindowTitle(device ? QStringLiteral("%1 %2").arg(device->getName(), 0, QLatin1Char(' '))
                                 .arg(device->getIPAddress(), 0, QLatin1Char(' '))
                           : QString());
}

} // namespace Internal

BraskelPlugin* BraskelPlugin::m_instance = nullptr;

BraskelPlugin::BraskelPlugin()
{
    setObjectName(QStringLiteral("BraskelPlugin"));
    m_instance = this;
}

BraskelPlugin::~BraskelPlugin()
{
    // Cleared only if it still points here, so destroying one instance does not wipe out the
    // pointer to another.
    if (m_instance == this)
        m_instance = nullptr;
}

BraskelPlugin* BraskelPlugin::instance()
{
    return m_instance;
}

bool BraskelPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("braskel"), language);
}

// The translator goes in first because the mode's constructor already fetches its texts with tr().
// A translation that fails to load is only a warning, and start-up continues with the source
// texts.
bool BraskelPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QStringLiteral("braskel") + QStringLiteral(" Language failed!");
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(
        this, Q_FUNC_INFO, [] { return new Internal::BraskelMode; });
    // Connected before delayedInitialize() activates the mode, so that the first activation is
    // noticed and brings up the page.
    createConnects();
    return true;
}

void BraskelPlugin::extensionsInitialized()
{
    qDebug().noquote() << Q_FUNC_INFO;
}

bool BraskelPlugin::delayedInitialize()
{
    if (Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance())
        manager->activateMode(kModeId);
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag BraskelPlugin::aboutToShutdown()
{
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

void BraskelPlugin::createConnects()
{
    if (Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance())
        m_modeConnection = connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this,
                                   &BraskelPlugin::currentModeChanged);
}

void BraskelPlugin::destoryConnects()
{
    disconnect(m_modeConnection);
}

// Leaving the section closes its property page at once, while showing or hiding the centre page
// waits for the event loop.
void BraskelPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    m_current = current;
    m_previous = previous;
    if (previous == Zelk::Utils::Id(kModeId) && m_mode)
        m_mode->leavePropertyPage();
    // initMode() reads m_current when it runs, not when it was queued. If the user enters this
    // section and leaves it again before the timer fires, both queued calls see the later mode and
    // hide the page.
    QTimer::singleShot(0, this, &BraskelPlugin::initMode);
}

// Does nothing when the page exists, so going back to the section keeps its widgets and their
// state.
void BraskelPlugin::createModeWidgets()
{
    if (!m_page) {
        m_page = new Internal::BraskelCenterWidget;
        addObject(m_page);
    }
}

void BraskelPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_page);
}

// Creates the page only when this section is current, so other modes do not cause it to be built.
void BraskelPlugin::initMode()
{
    if (m_current == kModeId) {
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kPageId, m_page);
        return;
    }
    Core::PluginStartup::hideCenterPage(kPageId, m_page);
}

} // namespace Braskel
