/*
 * Ties the AUX mode to the connected device and shows its centre page. Start-up makes the mode and
 * then connects two signals: a device change adds the mode to the configuration section or takes
 * it out, and a mode change shows or hides the page, which is made the first time the mode becomes
 * current. Shutdown cuts both signals before it takes down the page and the mode.
 */
#include "dovrinplugin.h"

#include "dovrincenterwidget.h"
#include "dovrinmode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>

namespace Dovrin {

namespace {
DovrinPlugin* s_instance = nullptr;
const char kCentralId[] = "Dovrin.Central";
} // namespace

DovrinPlugin::DovrinPlugin()
{
    setObjectName(QStringLiteral("DovrinPlugin"));
    s_instance = this;
}

DovrinPlugin::~DovrinPlugin()
{
    // The check keeps the pointer intact if another instance has registered itself since.
    if (s_instance == this)
        s_instance = nullptr;
}

DovrinPlugin* DovrinPlugin::instance()
{
    return s_instance;
}

Internal::DovrinCenterWidget* DovrinPlugin::centralWidget() const
{
    // The cast is unchecked: it relies on currentModeChanged storing nothing but a
    // DovrinCenterWidget here. The result is null until the mode is first opened.
    return static_cast<Internal::DovrinCenterWidget*>(m_centerWidget);
}

bool DovrinPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "dovrin" << " Language failed!";
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(
        this, nullptr, [] { return new Internal::DovrinMode(nullptr); });
    createConnects();
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag DovrinPlugin::aboutToShutdown()
{
    // Must come first: a mode change arriving after the page was dropped would make a new one.
    destoryConnects();
    Core::PluginStartup::dropFromPool(this, m_centerWidget);
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

bool DovrinPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("dovrin"), language);
}

void DovrinPlugin::updateInputVideo()
{
    if (auto* page = centralWidget())
        page->updateInputVideo();
}

void DovrinPlugin::createConnects()
{
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &DovrinPlugin::currentModeChanged);
    if (auto* hub = Model::object_brige::instance())
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &DovrinPlugin::slotDeviceChanged);
}

void DovrinPlugin::destoryConnects()
{
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        disconnect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &DovrinPlugin::currentModeChanged);
    // A device change during the shut-down would make the mode again.
    if (auto* hub = Model::object_brige::instance())
        disconnect(hub, &Model::object_brige::signal_deviceChanged, this, &DovrinPlugin::slotDeviceChanged);
}

void DovrinPlugin::slotDeviceChanged()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    if (!m_mode)
        m_mode = new Internal::DovrinMode(nullptr);
    auto* manager = Configuration::ConfigurationModeManager::instance();
    if (!manager)
        return;
    if (device->deviceConfig().auxScreenSupported) {
        // Switching between two devices that both support AUX screens gets here with the mode
        // already listed, so it is added only when the manager does not know it.
        if (!manager->findMode(m_mode->id())) {
            m_mode->retranslateUi();
            manager->addMode(m_mode);
        }
        return;
    }
    if (!manager->findMode(m_mode->id()))
        return;
    // If the user is on this mode, the front mode of the list is activated before the removal.
    // With another section open, the mode is removed without a switch.
    if (Core::ModeManager::currentMode() == Zelk::Utils::Id("Configuration") && manager->currentMode() == m_mode->id()) {
        const auto modes = manager->modes();
        if (!modes.isEmpty())
            manager->activateMode(modes.front());
    }
    // m_mode keeps its value, so a later device with AUX screens adds the same object again.
    manager->removeMode(m_mode);
}

void DovrinPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    if (current == "Dovrin") {
        if (!m_centerWidget) {
            m_centerWidget = new Internal::DovrinCenterWidget(nullptr);
            addObject(m_centerWidget);
        }
        Core::PluginStartup::showCenterPage(kCentralId, m_centerWidget);
    } else {
        Core::PluginStartup::hideCenterPage(kCentralId, m_centerWidget);
    }
}

} // namespace Dovrin
