// The device map and the device-list side of the request adapter at their edges: what
// reaches them for a port they do not hold (a link that closed meanwhile), what each
// setter changes on a held link, and what a stop leaves behind.

#include "discoverytestsupport.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoserverdiscovery/devicelistadapter.h>
#include <pemoserverdiscovery/devmapmgr.h>

#include <gtest/gtest.h>

using namespace DiscoveryTest;
using namespace INTER_ST;

namespace {

// A link that is open as soon as it exists, talks to nobody and counts its closes.
class QuietLink : public DeviceBase
{
public:
    QuietLink(const std::string& port, emLinkType type) : DeviceBase(port)
    {
        setDeviceType(type);
        setOpenState(true);
    }
    int onAnalyze_recvDeviceData(const std::string&) override { return 0; }
    void open() override { setOpenState(true); }
    void close() override
    {
        ++closes;
        setOpenState(false);
    }
    std::uint64_t read(std::string&, std::uint64_t, std::uint64_t) override { return 0; }
    int write(const std::string&, std::uint64_t, std::uint64_t) override { return 0; }
    int closes = 0;
};

CascadeData cascadeEntry(const std::string& port, const std::string& key, std::uint64_t index)
{
    CascadeData cascade;
    cascade.linkPortDesc = port;
    cascade.cascadeDeviceKey = key;
    cascade.cascadeIndex = index;
    cascade.moduleId = 0x7506;
    cascade.cascadeValid = true;
    return cascade;
}

class DeviceMapEdges : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(loadSettings(baseSettings())); }
    void TearDown() override { map->clearDeviceMap(); }

    std::shared_ptr<QuietLink> link(const std::string& port, emLinkType type = LINK_TYPE_LAN)
    {
        auto device = std::make_shared<QuietLink>(port, type);
        EXPECT_EQ(map->addDeviceObj(device), 0);
        return device;
    }
    void cascade(const std::string& port, const std::string& key, std::uint64_t index)
    {
        CascadeData entry = cascadeEntry(port, key, index);
        ASSERT_TRUE(map->updateDeviceCascadeInfo(port, entry));
    }

    DevMapMgr* map = DevMapMgr::instance();
};

// Every call for a port the map does not hold does nothing: the held link keeps its
// state, its key and its entry.
TEST_F(DeviceMapEdges, callsForAPortNotHeldLeaveTheHeldLinkAlone)
{
    const auto device = link("a@s");
    cascade("a@s", "KA", 0);
    map->setAlreadyTryCheckDeviceTimes("a@s", 2);

    map->destroyDeviceObj("gone@s");
    map->makeDeviceCloseFlag("gone@s");
    map->setAlreadyTryCheckDeviceTimes("gone@s", 7);
    map->setCascadeInfoInvaildFlag("gone@s");
    map->clearInvaildCascadeInfo("gone@s");
    map->setLastResponseTime("gone@s");

    EXPECT_EQ(map->getDeviceObjCount(), 1u);
    EXPECT_EQ(device->closes, 0);
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->getTryCheckConnectCount(), 2u);
    EXPECT_EQ(device->getCascadeListSize(), 1u);
    EXPECT_EQ(map->keyTable().getLinkPortDesc("KA"), "a@s");
    EXPECT_EQ(map->getDeviceKeyByPortName("a@s"), "KA");
    EXPECT_EQ(map->getDeviceKeyByPortName("gone@s"), "");
}

// The setters reach the held link: the close flag, the attempt count, and the
// confirmation of its cascade (entries not confirmed again are dropped).
TEST_F(DeviceMapEdges, settersReachTheHeldLink)
{
    const auto device = link("a@s");
    cascade("a@s", "K0", 0);
    cascade("a@s", "K1", 1);
    cascade("a@s", "K2", 2);

    map->setCascadeInfoInvaildFlag("a@s");
    cascade("a@s", "K1", 1); // the only entry the query confirms
    map->clearInvaildCascadeInfo("a@s");
    std::list<CascadeData> kept;
    device->getCascadeList(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().cascadeDeviceKey, "K1");

    map->setAlreadyTryCheckDeviceTimes("a@s", 4);
    EXPECT_EQ(device->getTryCheckConnectCount(), 4u);
    map->makeDeviceCloseFlag("a@s");
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(device->closes, 0); // only flagged: the link is closed when it is destroyed
    EXPECT_TRUE(map->hasDevice("a@s"));
}

// The device at the port itself sets the link's key and huge packet length; every
// stored entry carries the link's type.
TEST_F(DeviceMapEdges, theDeviceAtThePortSetsTheLinksHugePacketLength)
{
    const auto device = link("COM3@s", LINK_TYPE_COM);
    CascadeData first = cascadeEntry("COM3@s", "K0", 0);
    first.maxHugePacketLen = 4096;
    ASSERT_TRUE(map->updateDeviceCascadeInfo("COM3@s", first));
    EXPECT_EQ(first.linkType, LINK_TYPE_COM);
    CascadeData second = cascadeEntry("COM3@s", "K1", 1);
    second.maxHugePacketLen = 512;
    ASSERT_TRUE(map->updateDeviceCascadeInfo("COM3@s", second));
    EXPECT_EQ(second.linkType, LINK_TYPE_COM);
    EXPECT_EQ(device->getMaxHugePacketLen(), 4096u);
    EXPECT_EQ(device->getDeviceKey(), "K0");
}

// The list of links is appended to the caller's, one item per link in port order with
// its link type.
TEST_F(DeviceMapEdges, theLinkListNamesEveryLinkWithItsType)
{
    link("b@s", LINK_TYPE_USB);
    link("a@s", LINK_TYPE_LAN);
    link("COM1@s", LINK_TYPE_COM);
    std::vector<PortHeartbeatItem> ports{PortHeartbeatItem{"earlier@s", LINK_TYPE_LAN}};
    map->getAllLinkPortList(ports);
    ASSERT_EQ(ports.size(), 4u);
    const std::vector<std::pair<std::string, emLinkType>> expected{
        {"earlier@s", LINK_TYPE_LAN}, {"COM1@s", LINK_TYPE_COM}, {"a@s", LINK_TYPE_LAN}, {"b@s", LINK_TYPE_USB}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ports[i].linkPortDesc, expected[i].first) << i;
        EXPECT_EQ(ports[i].linkType, expected[i].second) << i;
    }
}

// Clearing the map closes every link once and forgets the keys as well.
TEST_F(DeviceMapEdges, clearingClosesEveryLinkAndForgetsTheKeys)
{
    const auto a = link("a@s");
    const auto b = link("b@s");
    cascade("a@s", "KA", 0);
    cascade("b@s", "KB", 0);
    map->clearDeviceMap();
    EXPECT_EQ(a->closes, 1);
    EXPECT_EQ(b->closes, 1);
    EXPECT_TRUE(map->isDeviceMapEmpty());
    EXPECT_EQ(map->keyTable().getLinkPortDesc("KA"), "");
    EXPECT_EQ(map->getPortNameByDeviceKey("KB"), "");
}

// Without the server interconnection a network card coming or going is not handled.
TEST(DeviceListAdapterEdges, netCardChangesAreNotHandledWithoutTheInterconnection)
{
    DeviceListAdapter* adapter = DeviceListAdapter::instance();
    adapter->setInterConnectionWorkStub(nullptr);
    LocalNetCardInfo card;
    EXPECT_FALSE(adapter->dealLocalNetCardOnline(card));
    EXPECT_FALSE(adapter->dealLocalNetCardOffline("10.0.0.1"));
    EXPECT_FALSE(DeviceFindCore::instance()->dealLocalNetCardOnline(card));
    EXPECT_FALSE(DeviceFindCore::instance()->dealLocalNetCardOffline("10.0.0.1"));
}

// Each change the server interconnection reports of another server's device is pushed
// to this computer's clients; the push labels run on from 1 and, once past 1000, start
// at 1 again.
TEST(DeviceListAdapterEdges, remoteDeviceChangesArePushedWithLabelsThatStartAgainAfter1000)
{
    ASSERT_TRUE(loadSettings(baseSettings({{"InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "1"},
                                           {"InterConnect_InterWorkCFG", "IsConnectDeviceOfRemotePemoServer", "1"},
                                           {"InterConnect_InterWorkCFG", "AllowedPeerServers", "10.0.0.0/8"}})));
    DeviceListAdapter* adapter = DeviceListAdapter::instance();
    adapter->reset();
    ClientManager& clients = ClientManager::instance();
    clients.addClientKey_Registered("pushClient");
    clients.addServerConnectRelation("pushClient", "127.0.0.1_" + std::to_string(ServerCfg::instance().getListenPort()));
    LogCounter log{{"type = 2010"}};
    const DevicePortData record = otherServersRecord("RP", "10.0.0.7:5200@other");
    for (int i = 0; i < 1002; ++i) {
        if (i % 2 == 0)
            adapter->appendRemoteDevice_HLHTCallBack(record, "");
        else
            adapter->removeRemoteDevice_HLHTCallBack("RP", "S-other");
    }
    const auto pushes = log.lines("type = 2010");
    ASSERT_EQ(pushes.size(), 1002u);
    const std::string field = "proxyLabelNo = ";
    for (const std::size_t i : {0, 1, 999, 1000, 1001}) {
        const std::size_t at = pushes[i].find(field);
        ASSERT_NE(at, std::string::npos) << pushes[i];
        EXPECT_EQ(std::stoi(pushes[i].substr(at + field.size())), i < 1001 ? int(i) + 1 : 1) << pushes[i];
    }
    EXPECT_TRUE(adapter->lastPushedMap().empty());
    clients.removeServerConnectRelation("pushClient");
    clients.removeClientKey_Registered("pushClient");
    adapter->reset();
}

// A client's reconnect of all ports with no link to search is answered at once, and
// no round is left running for it.
TEST(FinderRounds, aReconnectOfNoPortIsAnsweredAtOnce)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    LogCounter log{{" send response to real Client = ["}};
    DeviceListAdapter* adapter = DeviceListAdapter::instance();
    auto request = std::make_shared<ReconnectAllDevice_Request>();
    request->packagekey_ = "clientN";
    EXPECT_EQ(adapter->distribute_ClientRequest(request, 1), DeviceListAdapter::kOk);
    EXPECT_EQ(log.count(" send response to real Client = [clientN]"), 1);
    EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunning());
    EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunningFor("clientN"));
    EXPECT_EQ(adapter->waitingRequestCount(), 0u);
}

// A report outside a round answers waiting requests only when it is of a kind that
// answers anybody: the heartbeat's does not, a discovery find's does.
TEST(FinderRounds, onlyAReportThatAnswersClientsEndsTheirWait)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    LogCounter log{{" send response to real Client = ["}};
    DeviceListAdapter* adapter = DeviceListAdapter::instance();
    DeviceFindCore* finder = DeviceFindCore::instance();
    adapter->reConnectAllPort(); // the tray's round of no port ends with its own key
    ASSERT_EQ(adapter->waitingRequestCount(), 1u);

    finder->onNotifyClientDeviceData(makeFindRequest(CHECK_DEVCONNECT_CLIENT_KEY, -1, "a@s"));
    EXPECT_EQ(adapter->waitingRequestCount(), 1u);
    EXPECT_EQ(log.count(" send response to real Client = ["), 0);

    finder->onNotifyClientDeviceData(makeFindRequest(AUTO_CONNECT_DEVICE_CLIENT_KEY, 0, "a@s"));
    EXPECT_EQ(adapter->waitingRequestCount(), 0u);
    EXPECT_EQ(log.count(std::string(" send response to real Client = [") + UI_CONNECT_DEVICE_CLIENT_KEY + "]"), 1);
    EXPECT_FALSE(finder->isAllPortReconnectRunning());
}

// The enumerator is told of a vanished port by the port text before the first "@";
// a description without one names no port and is not passed on.
TEST(FinderEnumerator, aGonePortIsForgottenByItsPortText)
{
    auto enumerator = std::make_shared<FakePortEnumerator>();
    DeviceFindCore* finder = DeviceFindCore::instance();
    finder->setPortEnumerator(enumerator);
    finder->removeDevPortFromEnumerator("COM3@host_V1", LINK_TYPE_COM);
    finder->removeDevPortFromEnumerator("@host_V1", LINK_TYPE_COM);
    finder->removeDevPortFromEnumerator("127.0.0.5:5200@a@b", LINK_TYPE_LAN);
    EXPECT_EQ(enumerator->forgotten(), (std::vector<std::string>{"COM3", "127.0.0.5:5200"}));
    finder->setPortEnumerator(nullptr);
}

// A reconnect done through another server drops that server's record of the device
// only when asked to; switching sharing off forgets every record of other servers.
TEST(FinderRemoteDevices, recordsOfOtherServersGoOnlyWhenAsked)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    DevMapMgr* map = DevMapMgr::instance();
    map->appendRemoteDevice(otherServersRecord("R1", "10.0.0.2:5200@other"), "");
    map->appendRemoteDevice(otherServersRecord("R2", "10.0.0.3:5200@other"), "");
    ASSERT_EQ(map->getRemoteDeviceCount(), 2u);
    DeviceFindCore* finder = DeviceFindCore::instance();
    finder->updateSingleReconnectServerUI("R1", false);
    EXPECT_EQ(map->getRemoteDeviceCount(), 2u);
    finder->updateSingleReconnectServerUI("R1", true);
    EXPECT_EQ(map->getRemoteDeviceCount(), 1u);
    EXPECT_EQ(map->getDeviceKeyByPortName("10.0.0.3:5200@other"), "R2");
    finder->refreshPortDevice();
    EXPECT_EQ(map->getRemoteDeviceCount(), 0u);
}

// A device another server announced is taken over from an allowed peer while this
// server may use other servers' devices: that server's record goes and the device's
// port is posted as a LAN port of this server. (Kept last: it stops the finder.)
TEST(FinderRemoteDevices, anAnnouncedDeviceOfAnAllowedPeerIsTakenOver)
{
    ASSERT_TRUE(loadSettings(baseSettings({{"InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "1"},
                                           {"InterConnect_InterWorkCFG", "IsConnectDeviceOfRemotePemoServer", "1"},
                                           {"InterConnect_InterWorkCFG", "AllowedPeerServers", "127.0.0.0/8"}})));
    DevMapMgr* map = DevMapMgr::instance();
    DeviceFindCore* finder = DeviceFindCore::instance();
    map->appendRemoteDevice(otherServersRecord("RT", "127.0.0.9:5200@other", "127.0.0.2"), "");
    ASSERT_EQ(map->getRemoteDeviceCount(), 1u);

    ASSERT_TRUE(DeviceListAdapter::instance()->reConnectOnePortByKey("RT"));
    EXPECT_EQ(map->getRemoteDeviceCount(), 0u);
    emLinkType type = LINK_TYPE_NONE;
    EXPECT_TRUE(finder->isKnownPort(lanPort("127.0.0.9:5200"), type));
    // The port's worker takes the link type from the change when it handles it.
    EXPECT_TRUE(eventually([&] { return finder->isKnownPort(lanPort("127.0.0.9:5200"), type) && type == LINK_TYPE_LAN; }));
    EXPECT_FALSE(finder->isKnownPort("127.0.0.9:5200@other", type));
    finder->unInitDeviceList();
}

} // namespace
