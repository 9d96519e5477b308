#include "harrowkplugin.h"

#include "engineerdocoperwidget.h"
#include "harrowkmode.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <custel/custelmodemanager.h>
#include <model/objectbrige.h>

#include <QTimer>
#include <QtDebug>

namespace Harrowk {

namespace {
HarrowkPlugin* m_instance = nullptr;
const char kCentralId[] = "Harrowk.Central";
} // namespace

HarrowkPlugin::HarrowkPlugin()
{
    setObjectName(QStringLiteral("HarrowkPlugin"));
    m_instance = this;
}

HarrowkPlugin::~HarrowkPlugin()
{
    if (m_instance == this)
        m_instance = nullptr;
}

HarrowkPlugin* HarrowkPlugin::instance()
{
    return m_instance;
}

bool HarrowkPlugin::installTranslator(const QString& language)
{
    return Zelk::ExtensionSystem::IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("harrowk"), language);
}

bool HarrowkPlugin::initialize(const QStringList&, QString*)
{
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "harrowk" << " Language failed!";
    m_mode = Core::PluginStartup::addSectionMode<Custel::CustelModeManager>(
        this, nullptr, [] { return new Internal::HarrowkMode; });
    createConnects();
    return true;
}

void HarrowkPlugin::createConnects()
{
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        connect(section, &Kestrin::KestrinModeManager::currentModeChanged, this, &HarrowkPlugin::currentModeChanged);
    if (Model::object_brige* hub = Model::object_brige::instance())
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &HarrowkPlugin::slotDeviceChanged);
}

void HarrowkPlugin::destoryConnects()
{
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        disconnect(section, &Kestrin::KestrinModeManager::currentModeChanged, this, &HarrowkPlugin::currentModeChanged);
    if (Model::object_brige* hub = Model::object_brige::instance())
        disconnect(hub, &Model::object_brige::signal_deviceChanged, this, &HarrowkPlugin::slotDeviceChanged);
}

void HarrowkPlugin::slotDeviceChanged()
{
    Model::object_brige* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return;
    if (!m_mode)
        m_mode = new Internal::HarrowkMode;
    Custel::CustelModeManager* section = Custel::CustelModeManager::instance();
    if (!section)
        return;
    if (device->deviceConfig().projectFileSupported) {
        if (!section->findMode(m_mode->id())) {
            m_mode->retranslateUi();
            section->addMode(m_mode);
        }
    } else if (section->findMode(m_mode->id())) {
        if (Core::ModeManager::currentMode() == Zelk::Utils::Id("Custel") && section->currentMode() == m_mode->id()) {
            const auto modes = section->modes();
            if (!modes.isEmpty())
                section->activateMode(modes.first());
        }
        section->removeMode(m_mode);
    }
}

void HarrowkPlugin::currentModeChanged(Zelk::Utils::Id mode, Zelk::Utils::Id oldMode)
{
    QTimer::singleShot(0, this, [this, mode, oldMode] {
        Q_UNUSED(oldMode)
        if (mode == Zelk::Utils::Id("Harrowk")) {
            createModeWidgets();
            Core::PluginStartup::showCenterPage(kCentralId, m_page);
        } else {
            Core::PluginStartup::hideCenterPage(kCentralId, m_page);
        }
    });
}

void HarrowkPlugin::createModeWidgets()
{
    if (m_page)
        return;
    m_page = new Internal::EngineerDocOperWidget;
    m_centerWidget = m_page;
    addObject(m_page);
    m_page->enterWindow();
}

void HarrowkPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_page);
    m_centerWidget = nullptr;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag HarrowkPlugin::aboutToShutdown()
{
    // A device change during the shut-down would make the mode again.
    destoryConnects();
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Custel::CustelModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Harrowk
