// The plug-in object: the settings mode's values, the removal of the page on a device
// change (and its return without a device), the page switch and the T-bar take.
#include "peripheralrig.h"

#include "oskanmode.h"
#include "oskanplugin.h"

#include <oskan/oskancenterwidget.h>

#include <custel/custelmodemanager.h>
#include <gulvar/qzobject.h>
#include <model/objectbrige.h>

#include <QIcon>
#include <QNetworkAddressEntry>
#include <QSettings>
#include <QTemporaryDir>

#include <zelkextensionsystem/pluginmanager.h>

#include <functional>

using namespace oskantest;
using gulvartest::Rig;
using Oskan::OskanPlugin;
using TivenTest::inFreshProcess;

namespace {

class OskanPluginTest : public gulvartest::ConsoleKeys
{
};

// A settings page that stands before the peripheral page.
class OtherPage : public Custel::ICustelMode
{
public:
    OtherPage()
    {
        setId("OtherSettings");
        setPriority(10);
    }
};

} // namespace

TEST_F(OskanPluginTest, TheModeCarriesItsValues)
{
    inFreshProcess([] {
        Oskan::Internal::OskanMode mode;
        EXPECT_EQ(mode.id(), Zelk::Utils::Id("Oskan"));
        EXPECT_EQ(mode.objectName(), QStringLiteral("ExtControlCfgMode"));
        EXPECT_EQ(mode.priority(), 881);
        EXPECT_TRUE(mode.hasKestrin());
        EXPECT_FALSE(mode.hasDeviceToolBar());
        EXPECT_EQ(mode.displayName(), QStringLiteral("Peripheral"));
        EXPECT_EQ(mode.tooltip(), QStringLiteral("Switch to peripheral module"));
        EXPECT_EQ(mode.icons().size(), 3u);
        EXPECT_FALSE(mode.icon().isNull());
        QString reason;
        EXPECT_TRUE(mode.toggleEnable(reason));
        EXPECT_EQ(mode.propertyPopupSubWidget(), nullptr);
    });
}

TEST_F(OskanPluginTest, ADeviceChangeTakesThePageOutAndNoDeviceBringsItBack)
{
    inFreshProcess([] {
        Rig rig(false);
        Custel::CustelModeManager section;
        OtherPage other;
        section.addMode(&other);
        OskanPlugin plugin;

        plugin.slotDeviceChanged();
        EXPECT_EQ(plugin.mode(), nullptr) << "no active device: no mode";

        rig.activate();
        plugin.slotDeviceChanged();
        ASSERT_NE(plugin.mode(), nullptr);
        EXPECT_EQ(section.findMode("Oskan"), nullptr) << "a mode not in the section stays out";

        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        plugin.slotDeviceChanged();
        EXPECT_NE(section.findMode("Oskan"), nullptr) << "without a device the page is offered again";

        section.activateMode("Oskan");
        rig.activate();
        plugin.slotDeviceChanged();
        EXPECT_EQ(section.currentMode(), Zelk::Utils::Id("OtherSettings")) << "the first page is shown first";
        EXPECT_EQ(section.findMode("Oskan"), nullptr);
        section.removeMode(&other);
    });
}

TEST_F(OskanPluginTest, SwitchingToThePageTwiceMakesOneCentreWidget)
{
    inFreshProcess([] {
        Rig rig(false);
        OskanPlugin plugin;
        plugin.switchPage("OtherSettings");
        EXPECT_EQ(plugin.centerWidget(), nullptr) << "a switch elsewhere before the first show does nothing";
        plugin.switchPage("Oskan");
        auto* first = plugin.centerWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->id(), Zelk::Utils::Id("Oskan.Central"));
        plugin.switchPage("Oskan");
        EXPECT_EQ(plugin.centerWidget(), first);
        plugin.switchPage("OtherSettings");
        EXPECT_EQ(plugin.centerWidget(), first) << "the page stays alive for the next switch";
    });
}

TEST_F(OskanPluginTest, TheTBarTakesEveryActiveProgram)
{
    inFreshProcess([] {
        Rig rig(false);
        Oskan::DwTransportSettings settings;
        settings.localPort = freeUdpPort();
        Oskan::DwTransportSettings::setCurrent(settings);
        Oskan::DwMediaServerSender::instance()->start();
        Oskan::Internal::OskanMode mode;
        CaptureSocket a;
        const auto server = addServer(a.port(), {{"A1", 6, 0}});
        server->setActiveMediaProgram(program(server, 6));
        a.drain();
        emit QzObject::instance()->signal_tBarStartChanged();
        EXPECT_EQ(commandsIn(a.take(1)), (QList<std::pair<quint16, quint32>>{{131, 6}}));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

namespace {

// Media transport on free local ports, with no network card to look for servers on.
void useLocalTransport()
{
    Oskan::DwTransportSettings settings;
    settings.localPort = freeUdpPort();
    settings.discoveryPorts = {freeUdpPort()};
    settings.addressEntries = [] { return QList<QNetworkAddressEntry>(); };
    Oskan::DwTransportSettings::setCurrent(settings);
}

// The plug-in started, with the given values in the system settings' [Peripheral] group;
// check runs while it is up.
void withPeripheralSettings(const QVariant& servers, const QVariant& programs, const std::function<void()>& check)
{
    Rig rig(false);
    Zelk::ExtensionSystem::PluginManager manager;
    QTemporaryDir folder;
    QSettings system(folder.filePath(QStringLiteral("Tiven.ini")), QSettings::IniFormat);
    system.setValue(QStringLiteral("Peripheral/MaxServers"), servers);
    system.setValue(QStringLiteral("Peripheral/MaxProgramsPerServer"), programs);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);
    useLocalTransport();
    OskanPlugin plugin;
    if (plugin.initialize({}, nullptr))
        check();
    else
        ADD_FAILURE() << "the plug-in did not start";
    plugin.aboutToShutdown();
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
}

} // namespace

// The plug-in hands the bounds of the system settings' [Peripheral] group to the media
// core; a value that is no positive number keeps the default.
TEST_F(OskanPluginTest, TheBoundsComeFromThePeripheralSettings)
{
    inFreshProcess([] {
        withPeripheralSettings(3, QStringLiteral("many"), [] {
            EXPECT_EQ(Oskan::DwTransportSettings::serverLimit(), 3);
            EXPECT_EQ(Oskan::DwTransportSettings::programLimit(), 4096) << "the default stays";
            for (quint16 port = 30000; port < 30005; ++port)
                addServer(port, {}, false);
            EXPECT_EQ(Oskan::MediaServerList::instance()->mediaServerCount(), 3);
        });
    });
}

// Zero or a negative number is no bound either: the defaults stay.
TEST_F(OskanPluginTest, ZeroOrANegativeBoundKeepsTheDefault)
{
    inFreshProcess([] {
        withPeripheralSettings(0, -3, [] {
            EXPECT_EQ(Oskan::DwTransportSettings::serverLimit(), 256);
            EXPECT_EQ(Oskan::DwTransportSettings::programLimit(), 4096);
        });
    });
}

// The shutdown stops every thread that initialize started; the storage thread writes the
// server list last when it stops.
TEST_F(OskanPluginTest, ShutdownStopsTheMediaThreads)
{
    inFreshProcess([] {
        Rig rig(false);
        Zelk::ExtensionSystem::PluginManager manager;
        useLocalTransport();
        OskanPlugin plugin;
        ASSERT_TRUE(plugin.initialize({}, nullptr));
        const std::vector<std::pair<const char*, QThread*>> threads = {
            {"storage", Oskan::MediadataStorage::instance().get()},
            {"sender", Oskan::DwMediaServerSender::instance().get()},
            {"decoder", Oskan::DwMediaServerDecoder::instance().get()},
            {"prober", Oskan::DwMediaServerProber::instance().get()}};
        for (const auto& t : threads)
            EXPECT_TRUE(t.second->isRunning()) << t.first;
        const int saves = Oskan::MediadataStorage::instance()->saveCount();
        plugin.aboutToShutdown();
        for (const auto& t : threads)
            EXPECT_FALSE(t.second->isRunning()) << t.first;
        EXPECT_GT(Oskan::MediadataStorage::instance()->saveCount(), saves) << "the list is written on the way out";
    });
}

// instance() names the plug-in built last for as long as it lives; destroying an older one
// leaves it, destroying it leaves no dangling pointer.
TEST_F(OskanPluginTest, TheInstanceIsTheLivingPluginBuiltLast)
{
    inFreshProcess([] {
        auto older = std::make_unique<OskanPlugin>();
        {
            OskanPlugin current;
            EXPECT_EQ(OskanPlugin::instance(), &current);
            older.reset();
            EXPECT_EQ(OskanPlugin::instance(), &current) << "an older plug-in's end keeps the current one";
        }
        EXPECT_EQ(OskanPlugin::instance(), nullptr);
    });
}
