/*
 * Keeps a settings entry in step with the active device and shows or hides the matching page. A
 * device change adds or removes the entry according to the device's selfTestSupported flag. A mode
 * change is passed on through a zero timer to showPage(), which makes the page on first use.
 * Shutting down runs in reverse: the device signal is cut, the page is ended, and the mode is
 * taken from its manager before it is deleted.
 */
#include <brimsk/brimskplugin.h>

#include <brimsk/brimskwidget.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <korvoutils/icon.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QTimer>

namespace Brimsk {

namespace {
BrimskPlugin* s_instance = nullptr;
const char kModeId[] = "Brimsk";
const char kPageId[] = "Brimsk.Central";
} // namespace

namespace Internal {

BrimskMode::BrimskMode(QObject* parent)
    : Custel::ICustelMode(parent)
{
    using Korvo::Utils::Icon;
    setObjectName(QStringLiteral("BrimskMode"));
    setId(kModeId);
    setPriority(593);
    setIcon(Icon::fromTheme(QStringLiteral("icon_inspect_normal"), QString()));
    icons().push_back({Core::IMode::MouseState::Normal, Icon::fromTheme(QStringLiteral("icon_inspect_normal"), QString())});
    icons().push_back({Core::IMode::MouseState::Hover, Icon::fromTheme(QStringLiteral("icon_inspect_hover"), QString())});
    icons().push_back({Core::IMode::MouseState::Pressed, Icon::fromTheme(QStringLiteral("icon_inspect_pressed"), QString())});
    m_hasKestrin = true;
    m_hasDeviceToolBar = false;
    retranslateUi();
}

void BrimskMode::retranslateUi()
{
    setDisplayName(tr("Device Test"));
    setToolTip(tr("Switch to device test module"));
}

} // namespace Internal

BrimskPlugin::BrimskPlugin()
{
    setObjectName(QStringLiteral("BrimskPlugin"));
    s_instance = this;
}

// After a regular shut-down m_mode is already null and its delete does nothing. The global pointer
// is cleared only if it still points to this object.
BrimskPlugin::~BrimskPlugin()
{
    delete m_page;
    delete m_mode;
    if (s_instance == this)
        s_instance = nullptr;
}

BrimskPlugin* BrimskPlugin::instance()
{
    return s_instance;
}

bool BrimskPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("brimsk"), language);
}

bool BrimskPlugin::initialize(const QStringList&, QString*)
{
    // The translator goes in before the mode is made, because the mode's constructor already
    // fetches its texts with tr(). A failure is logged and start-up continues.
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QStringLiteral("brimsk") + QStringLiteral(" Language failed!");
    m_mode = Core::PluginStartup::addSectionMode<Custel::CustelModeManager>(
        this, nullptr, [] { return new Internal::BrimskMode; });
    createConnects();
    return true;
}

void BrimskPlugin::createConnects()
{
    if (Custel::CustelModeManager* manager = Custel::CustelModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &BrimskPlugin::currentModeChanged);
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            &BrimskPlugin::slotDeviceChanged);
}

void BrimskPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id)
{
    // After the settings section has finished its own handling of the change.
    QTimer::singleShot(0, this, [this, current] { showPage(current); });
}

// Works with the id captured when the change was signalled. Two quick changes are therefore
// handled in their order, and the last one decides what is visible. On the hide path m_page may
// still be null, if the page has never been opened.
void BrimskPlugin::showPage(Zelk::Utils::Id current)
{
    if (current == Zelk::Utils::Id(kModeId)) {
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kPageId, m_page);
    } else {
        Core::PluginStartup::hideCenterPage(kPageId, m_page);
    }
}

void BrimskPlugin::createModeWidgets()
{
    if (m_page)
        return;
    m_page = new Internal::BrimskWidget;
    addObject(m_page);
}

void BrimskPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_page);
}

// Adds or removes the entry for the new active device. The manager is asked whether the mode is
// registered, so a second device with the same support changes nothing. Without an active device
// the entry stays as it was.
void BrimskPlugin::slotDeviceChanged()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    if (!m_mode)
        m_mode = new Internal::BrimskMode;
    Custel::CustelModeManager* manager = Custel::CustelModeManager::instance();
    if (!manager)
        return;
    const bool registered = manager->findMode(m_mode->id()) != nullptr;
    if (device->deviceConfig().selfTestSupported) {
        if (!registered) {
            // The texts are fetched again, as the language may have changed while the mode was
            // outside the section.
            m_mode->retranslateUi();
            manager->addMode(m_mode);
        }
        return;
    }
    if (!registered)
        return;
    // If the user is on this very mode, the section moves to its first mode before the removal, so
    // that it does not stay on an entry that is about to go.
    if (Core::ModeManager::currentMode() == Zelk::Utils::Id("Custel") && manager->currentMode() == m_mode->id()) {
        const QVector<Zelk::Utils::Id> ids = manager->modes();
        if (!ids.isEmpty())
            manager->activateMode(ids.first());
    }
    manager->removeMode(m_mode);
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag BrimskPlugin::aboutToShutdown()
{
    // A device change during the shut-down would make the mode again.
    if (Model::object_brige* hub = Model::object_brige::instance())
        disconnect(hub, &Model::object_brige::signal_deviceChanged, this, &BrimskPlugin::slotDeviceChanged);
    destoryModeWidgets();
    // The manager must let go of the mode before the delete, or it would keep a dangling pointer.
    // The null afterwards keeps the destructor from deleting it again.
    if (m_mode) {
        if (Custel::CustelModeManager* manager = Custel::CustelModeManager::instance())
            if (manager->findMode(m_mode->id()))
                manager->removeMode(m_mode);
        delete m_mode;
        m_mode = nullptr;
    }
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Brimsk
