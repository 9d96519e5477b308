// The pure parts of device discovery: the cascade reply, the requests the finder
// sends, the serial probe, port names, cascade time-outs, the table of other servers'
// devices, the device map with its lists, and the tray table.

#include "discoverytestsupport.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemodeviceaccess/lancontroller.h>
#include <pemodeviceaccess/normalcomcontroller.h>
#include <pemodeviceaccess/usbcontroller.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercore/inter_st_json.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoserverdiscovery/devicebaseinfoquery.h>
#include <pemoserverdiscovery/devicefactroy.h>
#include <pemoserverdiscovery/devicelistadapter.h>
#include <pemoserverdiscovery/devmapmgr.h>
#include <pemoserverdiscovery/remotedevicetable.h>
#include <pemoserverdiscovery/updateserverui.h>
#include <pemoserverprotoanalyze/protoframe.h>

#include <gtest/gtest.h>

using namespace DiscoveryTest;
using namespace INTER_ST;

namespace {

std::vector<std::uint8_t> cascadeBytes(std::uint16_t modelId, std::uint8_t hugeMark, std::uint16_t huge, bool withMac)
{
    std::vector<std::uint8_t> data(68, 0);
    data[2] = modelId & 0xFF;
    data[3] = modelId >> 8;
    data[4] = 0x03;
    data[5] = 0x01;
    data[6] = hugeMark;
    data[7] = huge & 0xFF;
    data[8] = huge >> 8;
    for (int i = 0; i < 8; ++i)
        data[22 + i] = static_cast<std::uint8_t>(i + 1);
    if (withMac) {
        data[61] = 0xA8;
        const std::uint8_t mac[] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
        std::copy(std::begin(mac), std::end(mac), data.begin() + 62);
    }
    return data;
}

TEST(CascadeReply, decodesIdentityAndHugePacketLength)
{
    struct Case
    {
        std::uint8_t mark;
        std::uint16_t huge;
        std::uint16_t expected;
    };
    for (const Case& c : {Case{0xA8, 0x0080, 256}, Case{0xA8, 0x0400, 1024}, Case{0x00, 0x0400, 256}}) {
        CascadeData cascade;
        std::string error;
        ASSERT_TRUE(DeviceBaseInfoQuery::decodeCascadeReply(cascadeBytes(0x01AB, c.mark, c.huge, false), "p@s", 3,
                                                            cascade, error));
        EXPECT_EQ(cascade.maxHugePacketLen, c.expected) << int(c.mark) << " " << c.huge;
        EXPECT_EQ(cascade.moduleId, 0x01AB);
        EXPECT_EQ(cascade.deviceProductName, "1AB");
        EXPECT_EQ(cascade.firstSenderSN, "0102030405060708");
        EXPECT_EQ(cascade.deviceMacAddr, "");
        EXPECT_EQ(cascade.cascadeDeviceKey, "1AB0102030405060708");
        EXPECT_EQ(cascade.communicationProtocol, 0x0103);
        EXPECT_EQ(cascade.linkPortDesc, "p@s");
        EXPECT_EQ(cascade.cascadeIndex, 3u);
        EXPECT_TRUE(cascade.cascadeValid);
    }
    CascadeData withMac;
    std::string error;
    ASSERT_TRUE(DeviceBaseInfoQuery::decodeCascadeReply(cascadeBytes(0x7506, 0, 0, true), "p", 0, withMac, error));
    EXPECT_EQ(withMac.cascadeDeviceKey, "75060102030405060708AABBCCDDEEFF");
}

TEST(CascadeReply, refusesOtherSizes)
{
    for (const std::size_t size : {0, 67, 69}) {
        CascadeData cascade;
        std::string error;
        EXPECT_FALSE(DeviceBaseInfoQuery::decodeCascadeReply(std::vector<std::uint8_t>(size, 0), "p", 0, cascade, error))
            << size;
    }
}

TEST(FinderRequests, carryTheFieldsOfSortCascadeAndHeartbeat)
{
    const auto sort = DeviceBaseInfoQuery::makeProtolDataRequest("client", "port@s", MSG_SOURCE_SORT, 1, 255, 0x01000000,
                                                                 1, 0, {0});
    EXPECT_EQ(sort->msgtype_, MSG_PROTOL_DATA_REQUEST);
    EXPECT_EQ(sort->packagekey_, "client");
    EXPECT_EQ(sort->m_strLinkPortDesc, "port@s");
    EXPECT_EQ(sort->m_strDeviceKey, "ServerInterDeviceFind-unknownDeviceKey");
    EXPECT_EQ(sort->msgSourceType_, MSG_SOURCE_SORT);
    EXPECT_EQ(sort->m_strProtocolTag, "3rd-proto");
    EXPECT_EQ(sort->m_nPackageRWType, 1);
    EXPECT_EQ(sort->m_timeout, 0u);
    EXPECT_EQ(sort->m_request.sourceAddress, 0xFE);
    EXPECT_EQ(sort->m_request.destinationAddress, 255);
    EXPECT_EQ(sort->m_request.registerUnitAddress, (std::vector<std::uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(sort->m_request.boardAddress, (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(sort->m_request.data, (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(sort->m_request.validDataLength, 1u);

    const auto cascade = DeviceBaseInfoQuery::makeProtolDataRequest("c", "p", MSG_SOURCE_CASCADE, 0, 7, 0x12345678, 68,
                                                                    1500, {0});
    EXPECT_EQ(cascade->m_request.code, 0);
    EXPECT_EQ(cascade->m_request.destinationAddress, 7);
    EXPECT_EQ(cascade->m_request.registerUnitAddress, (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(cascade->m_request.validDataLength, 68u);
    EXPECT_TRUE(cascade->m_request.data.empty());
    EXPECT_EQ(cascade->m_timeout, 1500u);

    // A USB device takes 5 s to sort its cascade; other links use their own time-out.
    EXPECT_EQ(DeviceBaseInfoQuery::sortTimeOutFor(LINK_TYPE_USB), 5000u);
    for (const emLinkType type : {LINK_TYPE_LAN, LINK_TYPE_COM, LINK_TYPE_NONE})
        EXPECT_EQ(DeviceBaseInfoQuery::sortTimeOutFor(type), 0u) << type;
}

TEST(CascadeTimeOut, growsWithFailedFindsInARow)
{
    const std::vector<std::uint64_t> timeOuts{3000, 4000, 5000, 6000};
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases{{0, 1500},  {1, 3000},  {3, 3000},  {4, 4000},
                                                                     {10, 4000}, {11, 5000}, {15, 5000}, {16, 6000},
                                                                     {99, 6000}};
    for (const auto& c : cases)
        EXPECT_EQ(DeviceBaseInfoQuery::cascadeTimeOutFor(c.first, timeOuts), c.second) << c.first;
    // A zero would make every later query end at once; the default stands in.
    EXPECT_EQ(DeviceBaseInfoQuery::cascadeTimeOutFor(5, {3000, 0, 5000, 6000}), 1500u);
    EXPECT_EQ(DeviceBaseInfoQuery::cascadeTimeOutFor(16, {3000}), 1500u);
    // A list that ends right before the slot also gives the default; what lies past its
    // end (here a value kept in its capacity) is not read.
    std::vector<std::uint64_t> shortList{3000, 9999};
    shortList.resize(1);
    EXPECT_EQ(DeviceBaseInfoQuery::cascadeTimeOutFor(4, shortList), 1500u);
}

// A port's worker with a change still queued is not idle: the finder retires only idle
// workers of vanished ports, and a queued change (the port back) must not be lost.
TEST(PortWorker, aQueuedChangeKeepsItBusy)
{
    DeviceBaseInfoQuery query("127.0.0.9:5200");
    EXPECT_TRUE(query.isIdle());
    auto change = std::make_shared<DeviceChangeMsgData>();
    change->m_strLinkPortDesc = "127.0.0.9:5200";
    change->m_emLinkType = LINK_TYPE_LAN;
    change->m_emDevPortChangeType = DEV_PORT_CHANGE_ADD;
    query.pushBackDeviceChangeMsg(change);
    EXPECT_FALSE(query.isIdle());
}

// A worker runs one thread: a second init while it runs is refused, and after unInit the
// worker starts again.
TEST(PortWorker, startsAgainOnlyAfterItsStop)
{
    DeviceBaseInfoQuery query("127.0.0.9:5201");
    ASSERT_TRUE(query.init());
    EXPECT_FALSE(query.init());
    query.unInit();
    EXPECT_TRUE(query.init());
}

TEST(SerialProbe, frameAndModelIdOfTheReply)
{
    const std::string probe = DeviceFactroy::comProbeFrame();
    const std::string expected("\x55\xAA\x00\x13\xFE\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x02\x00\x6A\x56", 20);
    EXPECT_EQ(probe, expected);
    EXPECT_EQ(DeviceFactroy::comBaudRates(), (std::vector<std::uint32_t>{115200, 1000000, 1048576}));

    std::string reply("\xAA\x55\x00\x13\x00\xFE\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x02\x00\x34\x12\x00\x00", 22);
    ProtoFrame::sealFrame(reply);
    std::uint16_t modelId = 0;
    ASSERT_TRUE(DeviceFactroy::modelIdOfProbeReply(reply + "tail", modelId));
    EXPECT_EQ(modelId, 0x1234);

    std::string corrupted = reply;
    corrupted[19] = '\x13';
    EXPECT_FALSE(DeviceFactroy::modelIdOfProbeReply(corrupted, modelId));
    // A reply without data bytes would put its checksum in the model id.
    std::string empty("\xAA\x55\x00\x13\x00\xFE\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00", 20);
    ProtoFrame::sealFrame(empty);
    EXPECT_FALSE(DeviceFactroy::modelIdOfProbeReply(empty, modelId));
    EXPECT_FALSE(DeviceFactroy::modelIdOfProbeReply(reply.substr(0, 21), modelId));
}

// Each link type gets its own kind of link; none, and an unknown one, get no link.
TEST(DeviceLinks, eachLinkTypeMakesItsOwnKindOfLink)
{
    DeviceFactroy* factory = DeviceFactroy::instance();
    const auto lan = factory->createDeviceObj("127.0.0.9:1@x", LINK_TYPE_LAN);
    EXPECT_TRUE(std::dynamic_pointer_cast<LanController>(lan));
    const auto usb = factory->createDeviceObj("USB-no-such-device@x", LINK_TYPE_USB);
    EXPECT_TRUE(std::dynamic_pointer_cast<USBController>(usb));
    const auto com = factory->createDeviceObj("/dev/no-such-serial-port@x", LINK_TYPE_COM);
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalComController>(com));
    EXPECT_FALSE(factory->createDeviceObj("x", LINK_TYPE_NONE));
    EXPECT_FALSE(factory->createDeviceObj("x", static_cast<emLinkType>(99)));
}

// A cascade record takes the details of its own link type only: a network device's
// record names no USB port, a serial device's record keeps no serial details, and no
// known link type is logged as unknown.
TEST(DeviceLinks, aCascadeRecordGetsTheDetailsOfItsOwnLinkTypeOnly)
{
    LogCounter log({"unknown linkType"});
    DeviceFactroy* factory = DeviceFactroy::instance();
    // Nothing listens there: the refused link still knows the address it was given.
    const std::shared_ptr<DeviceBase> lan = factory->createDeviceObj("127.0.0.9:1@x", LINK_TYPE_LAN);
    ASSERT_TRUE(lan);
    factory->setLocalNetCardIp(lan, "127.0.0.1");
    CascadeData fromLan;
    factory->updateCascadeAdditionalInfo(lan, fromLan);
    EXPECT_EQ(fromLan.lanAdditional.communicationIp, "127.0.0.9");
    EXPECT_EQ(fromLan.lanAdditional.communicationPort, 1);
    EXPECT_EQ(fromLan.lanAdditional.localNetCardIp, "127.0.0.1");
    EXPECT_EQ(fromLan.usbAdditional, ST_UsbAdditionalInfo());

    const std::shared_ptr<DeviceBase> usb = std::make_shared<USBController>("USB.Port.1.Hub.2@x");
    CascadeData fromUsb;
    fromUsb.comAdditional.comName = "/dev/ttyS8";
    fromUsb.comAdditional.baudRate = 115200;
    factory->updateCascadeAdditionalInfo(usb, fromUsb);
    EXPECT_EQ(fromUsb.usbAdditional.usbCommunicationName, "USB.Port.1.Hub.2@x");
    EXPECT_EQ(fromUsb.lanAdditional, ST_LanAdditionalInfo());
    EXPECT_EQ(fromUsb.comAdditional.comName, "/dev/ttyS8") << "a USB record leaves the serial details alone";
    EXPECT_EQ(fromUsb.comAdditional.baudRate, 115200);

    const std::shared_ptr<DeviceBase> com = std::make_shared<NormalComController>("/dev/ttyS9@x");
    CascadeData fromCom;
    fromCom.comAdditional.comName = "/dev/ttyS9";
    fromCom.comAdditional.baudRate = 115200;
    factory->updateCascadeAdditionalInfo(com, fromCom);
    EXPECT_EQ(fromCom.comAdditional, ST_ComAdditionalInfo());
    EXPECT_EQ(log.count("unknown linkType"), 0);
}

// A serial port where no device answers the probe at any baud rate is not opened.
TEST(SerialProbe, aPortWithoutAnAnsweringDeviceIsNotOpened)
{
    const auto com = std::make_shared<NormalComController>("/dev/no-such-serial-port@x");
    EXPECT_FALSE(DeviceFactroy::instance()->tryOpenComDevice(com));
    EXPECT_FALSE(com->isOpen());
    EXPECT_FALSE(DeviceFactroy::instance()->tryOpenComDevice(std::make_shared<LanController>("127.0.0.9:1@x")));
}

TEST(PortNames, enumerationPortIsTheTextBeforeTheFirstAt)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"COM3@Win_host_V1", "COM3"}, {"127.0.0.5:5200@a@b", "127.0.0.5:5200"}, {"@desc", ""}, {"plain", "plain"}};
    for (const auto& c : cases)
        EXPECT_EQ(enumerationPortOf(c.first), c.second) << c.first;
}

PemoServerInfo serverInfo(const std::string& key, bool shareable = true)
{
    PemoServerInfo info;
    info.externalServerVersion = "V1";
    info.ipAddresses = {"10.0.0.1"};
    info.hostName = "host-" + key;
    info.serverKey = key;
    info.isConnectDeviceOfRemotePemoServer = shareable;
    info.netCards = {LocalNetCardDataInfo{"10.0.0.1", "255.0.0.0", ""}};
    return info;
}

DevicePortData remoteRecord(const std::string& deviceKey, const std::string& port, const std::string& server,
                            int linkType = LINK_TYPE_LAN, int change = 0)
{
    DevicePortData record;
    record.serverInfo = serverInfo(server);
    record.serverKey = server;
    record.devChangeType = change;
    record.deviceKey = deviceKey;
    record.linkPortDesc = port;
    record.linkType = linkType;
    CascadeData cascade;
    cascade.cascadeDeviceKey = deviceKey;
    cascade.linkPortDesc = port;
    record.cascadeDatas = {cascade};
    return record;
}

TEST(RemoteDeviceTable, offersOnlyShareableRecordsOfListedLinkModes)
{
    RemoteDeviceTable table;
    table.appendRemoteDevice(remoteRecord("A", "10.0.0.2:5200@s", "S1"), "");
    table.appendRemoteDevice(remoteRecord("B", "COM1@s", "S1", LINK_TYPE_COM), "");
    DevicePortData closed = remoteRecord("C", "10.0.0.3:5200@s", "S2");
    closed.serverInfo.isConnectDeviceOfRemotePemoServer = false;
    table.appendRemoteDevice(closed, "");
    table.appendRemoteDevice(remoteRecord("", "10.0.0.4:5200@s", "S2"), "");

    RemoteDeviceTable::DeviceDataMap offered;
    table.getRemoteDeviceDataMap(offered, {0});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.at("A").deviceLinkStatus, 2);
    EXPECT_EQ(offered.at("A").devChangeType, 2);
    offered.clear();
    table.getRemoteDeviceDataMap(offered, {0, 2});
    EXPECT_EQ(offered.size(), 2u);
}

TEST(RemoteDeviceTable, recognisesARemoteLanDeviceByItsAddress)
{
    RemoteDeviceTable table;
    EXPECT_FALSE(table.isDeviceOfRemoteServer("192.168.0.10:5200@mine"));
    table.appendRemoteDevice(remoteRecord("A", "192.168.0.10:5200@other", "S1"), "");
    table.appendRemoteDevice(remoteRecord("B", "COM4@other", "S1", LINK_TYPE_COM), "");
    const std::vector<std::pair<std::string, bool>> cases{{"192.168.0.10:5200@mine", true},
                                                          {"192.168.0.10:5300", true},
                                                          {"192.168.0.100:5200@mine", false},
                                                          {"COM4@mine", false},
                                                          {"nonsense:5200", false}};
    for (const auto& c : cases)
        EXPECT_EQ(table.isDeviceOfRemoteServer(c.first), c.second) << c.first;
}

TEST(RemoteDeviceTable, updatesRemovesAndKeepsAlive)
{
    RemoteDeviceTable table;
    RemoteDeviceTable::DeviceDataMap update{{"x", remoteRecord("A", "10.0.0.2:5200@s", "S1", LINK_TYPE_LAN, 0)},
                                            {"y", remoteRecord("B", "10.0.0.3:5200@s", "S1", LINK_TYPE_LAN, 2)}};
    table.updateRemoteDeviceMap(update, "10.0.0.9");
    EXPECT_EQ(table.getRemoteDeviceCount(), 2u);
    EXPECT_EQ(table.getLocalIpByDeviceKey("A"), "10.0.0.9");
    // An added record for a stored key replaces it and takes the new address.
    table.updateRemoteDeviceMap({{"x", remoteRecord("A", "10.0.0.7:5200@s", "S1", LINK_TYPE_LAN, 0)}}, "10.0.0.8");
    EXPECT_EQ(table.getLocalIpByDeviceKey("A"), "10.0.0.8");
    EXPECT_EQ(table.getDeviceKeyByPortName("10.0.0.7:5200@s"), "A");
    table.updateRemoteDeviceMap({{"y", remoteRecord("B", "10.0.0.3:5200@s", "S1", LINK_TYPE_LAN, 1)}}, "10.0.0.8");
    EXPECT_EQ(table.getRemoteDeviceCount(), 1u);

    EXPECT_FALSE(table.updateRemoteDeviceMapByServerSurvive({"A"}, "S1"));
    EXPECT_TRUE(table.updateRemoteDeviceMapByServerSurvive({"A", "Z"}, "S1"));
    EXPECT_EQ(table.getRemoteDeviceCount(), 1u);
    EXPECT_TRUE(table.updateRemoteDeviceMapByServerSurvive({"A"}, "S2"));
    EXPECT_EQ(table.getRemoteDeviceCount(), 0u);
}

// The look-ups by device key answer from that key's record only; a key not held gives
// version 0, no address and no record, and removing it changes nothing.
TEST(RemoteDeviceTable, lookUpsByDeviceKeyAnswerFromThatKeysRecord)
{
    RemoteDeviceTable table;
    DevicePortData a = remoteRecord("A", "10.0.0.2:5200@s", "S1");
    a.serverInfo.interVersion = 221;
    DevicePortData b = remoteRecord("B", "10.0.0.3:5200@s", "S2");
    b.serverInfo.interVersion = 150;
    table.updateRemoteDeviceMap({{"A", a}}, "10.0.0.8");
    table.updateRemoteDeviceMap({{"B", b}}, "10.0.0.9");
    table.removeRemoteDeviceMapByDeviceKey("nosuch");
    const struct
    {
        const char* key;
        bool held;
        std::int32_t version;
        const char* localIp;
        const char* port;
    } cases[] = {{"A", true, 221, "10.0.0.8", "10.0.0.2:5200@s"},
                 {"B", true, 150, "10.0.0.9", "10.0.0.3:5200@s"},
                 {"nosuch", false, 0, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.getInterVersionByDeviceKey(c.key), c.version) << c.key;
        EXPECT_EQ(table.getLocalIpByDeviceKey(c.key), c.localIp) << c.key;
        DevicePortData record;
        EXPECT_EQ(table.getOneRemoteDeviceData(c.key, record), c.held) << c.key;
        EXPECT_EQ(record.linkPortDesc, c.port) << c.key;
    }
    table.removeRemoteDeviceMapByDeviceKey("A");
    DevicePortData record;
    EXPECT_FALSE(table.getOneRemoteDeviceData("A", record));
    EXPECT_TRUE(table.getOneRemoteDeviceData("B", record));
    EXPECT_EQ(table.getRemoteDeviceCount(), 1u);
}

TEST(RemoteDeviceTable, aServerRemovesOnlyItsOwnDevices)
{
    RemoteDeviceTable table;
    table.appendRemoteDevice(remoteRecord("A", "10.0.0.2:5200@s", "S1"), "");
    table.appendRemoteDevice(remoteRecord("B", "10.0.0.3:5200@s", "S2"), "");
    const struct
    {
        const char* device;
        const char* server;
        bool removed;
    } cases[] = {{"A", "S2", false}, {"B", "S1", false}, {"nosuch", "S1", false}, {"A", "S1", true}, {"A", "S1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(table.removeRemoteDeviceOfServer(c.device, c.server), c.removed) << c.device << " " << c.server;
    EXPECT_EQ(table.getRemoteDeviceCount(), 1u);
    EXPECT_EQ(table.getDeviceKeyByPortName("10.0.0.3:5200@s"), "B");
}

TEST(RemoteDeviceTable, aVanishedCardTakesEveryDeviceReachedThroughIt)
{
    RemoteDeviceTable table;
    for (const std::string key : {"A", "B", "C"}) {
        DevicePortData record = remoteRecord(key, "10.0.0." + key + ":5200@s", "S1");
        record.strLocalNetCardIp = key == "C" ? "10.0.0.50" : "10.0.0.9";
        table.appendRemoteDevice(record, "");
    }
    EXPECT_TRUE(table.removeRemoteServerDevMapByLocalIp("10.0.0.9"));
    EXPECT_EQ(table.getRemoteDeviceCount(), 1u);
    EXPECT_FALSE(table.removeRemoteServerDevMapByLocalIp("10.0.0.9"));
    table.removeRemoteServerDevMapByServerKey("S1");
    EXPECT_EQ(table.getRemoteDeviceCount(), 0u);
}

// A link that is open as soon as it exists and talks to nobody.
class FakeLink : public DeviceBase
{
public:
    FakeLink(const std::string& port, emLinkType type) : DeviceBase(port)
    {
        setDeviceType(type);
        setOpenState(true);
    }
    int onAnalyze_recvDeviceData(const std::string&) override { return 0; }
    void open() override { setOpenState(true); }
    void close() override { ++closes; setOpenState(false); }
    std::uint64_t read(std::string&, std::uint64_t, std::uint64_t) override { return 0; }
    int write(const std::string&, std::uint64_t, std::uint64_t) override { return 0; }
    int closes = 0;
};

CascadeData cascadeOf(const std::string& key, std::uint64_t index, std::uint16_t moduleId = 0x7506)
{
    CascadeData cascade;
    cascade.cascadeDeviceKey = key;
    cascade.cascadeIndex = index;
    cascade.moduleId = moduleId;
    cascade.deviceProductName = "P" + key;
    cascade.cascadeValid = true;
    return cascade;
}

class DeviceMap : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(loadSettings(baseSettings())); }
    void TearDown() override { map->clearDeviceMap(); }

    std::shared_ptr<FakeLink> link(const std::string& port, emLinkType type = LINK_TYPE_LAN)
    {
        auto device = std::make_shared<FakeLink>(port, type);
        EXPECT_EQ(map->addDeviceObj(device), 0);
        return device;
    }
    void cascade(const std::string& port, const std::string& key, std::uint64_t index)
    {
        CascadeData entry = cascadeOf(key, index);
        entry.linkPortDesc = port;
        ASSERT_TRUE(map->updateDeviceCascadeInfo(port, entry));
    }

    DevMapMgr* map = DevMapMgr::instance();
};

TEST_F(DeviceMap, keepsTheFirstLinkOfAPort)
{
    const auto first = link("a@s");
    EXPECT_EQ(map->addDeviceObj(std::make_shared<FakeLink>("a@s", LINK_TYPE_LAN)), DevMapMgr::kExists);
    EXPECT_EQ(map->findDeviceObj("a@s"), first);
    EXPECT_EQ(map->getDeviceObjCount(), 1u);
}

TEST_F(DeviceMap, onlyTheDeviceAtThePortNamesTheLink)
{
    const auto device = link("a@s");
    cascade("a@s", "K1", 1);
    EXPECT_EQ(device->getDeviceKey(), "");
    EXPECT_EQ(map->keyTable().getLinkPortDesc("K1"), "");
    cascade("a@s", "K0", 0);
    EXPECT_EQ(device->getDeviceKey(), "K0");
    EXPECT_EQ(map->getPortNameByDeviceKey("K0"), "a@s");
    EXPECT_EQ(map->keyTable().getLinkPortDesc("K0"), "a@s");
    EXPECT_EQ(device->getCascadeListSize(), 2u);
}

// What reaches the map for a port it does not hold (a link that closed meanwhile)
// changes nothing and is answered false.
TEST_F(DeviceMap, updatesOfAPortNotHeldChangeNothing)
{
    const auto device = link("a@s");
    EXPECT_TRUE(map->updateDeviceName("a@s", "Wall"));
    map->setLastResponseTime("a@s");
    EXPECT_GT(device->getLastReplyTime(), 0u);
    CascadeData entry = cascadeOf("K9", 0);
    entry.linkPortDesc = "gone@s";
    EXPECT_FALSE(map->updateDeviceName("gone@s", "Other"));
    EXPECT_FALSE(map->updateDeviceCascadeInfo("gone@s", entry));
    map->setLastResponseTime("gone@s");
    EXPECT_EQ(map->getPortNameByDeviceKey("K9"), "");
    EXPECT_EQ(map->getDeviceObjCount(), 1u);
}

// The heartbeat reads what it checks of a link from the map: a held port is answered
// with its link's state, one not held is not (and is skipped).
TEST_F(DeviceMap, heartbeatDataOfAHeldPortIsItsLinksState)
{
    const auto device = link("a@s", LINK_TYPE_COM);
    device->setDevTimeOut(4500);
    EXPECT_EQ(map->setIsCheckDeviceConnection("a@s", true), 0);
    map->setAlreadyTryCheckDeviceTimes("a@s", 3);
    map->setLastResponseTime("a@s");

    DeviceHeartbeatData data;
    ASSERT_TRUE(map->getDeviceHeartbeatData("a@s", data));
    EXPECT_EQ(data.linkPortDesc, "a@s");
    EXPECT_EQ(data.linkType, LINK_TYPE_COM);
    EXPECT_EQ(data.curTimeOut, 4500u);
    EXPECT_EQ(data.lastReplyTime, device->getLastReplyTime());
    EXPECT_GT(data.lastReplyTime, 0u);
    EXPECT_TRUE(data.isCheckDeviceConnetion);
    EXPECT_EQ(data.nAlreadyTryCheckDeviceTimes, 3u);

    DeviceHeartbeatData none;
    EXPECT_FALSE(map->getDeviceHeartbeatData("gone@s", none));
    EXPECT_EQ(map->setIsCheckDeviceConnection("gone@s", true), 1);
}

TEST_F(DeviceMap, destroyingALinkKeepsTheKeyOnALivePort)
{
    const auto a = link("a@s");
    const auto b = link("b@s");
    cascade("a@s", "K", 0);
    cascade("b@s", "K", 0); // the key table now names b
    map->destroyDeviceObj("b@s");
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(map->keyTable().getLinkPortDesc("K"), "a@s");
    map->destroyDeviceObj("a@s");
    EXPECT_EQ(map->keyTable().getLinkPortDesc("K"), "");
    EXPECT_TRUE(map->isDeviceMapEmpty());
}

TEST_F(DeviceMap, remoteKeysAreNotLocalPorts)
{
    map->appendRemoteDevice(remoteRecord("RK", "10.0.0.2:5200@other", "S-other"), "");
    EXPECT_EQ(map->getPortNameByDeviceKey("RK"), "");
    EXPECT_EQ(map->getDeviceKeyByPortName("10.0.0.2:5200@other"), "RK");
    DevicePortData record;
    EXPECT_FALSE(map->getOneDeviceData("RK", record, false));
    EXPECT_TRUE(map->getOneDeviceData("RK", record, true));
}

TEST_F(DeviceMap, anotherServersClaimNeverHidesALinkedDevice)
{
    map->appendRemoteDevice(remoteRecord("RK", "10.0.0.2:5200@other", "S-other"), "");
    EXPECT_TRUE(map->isDeviceOfRemoteServer("10.0.0.2:5200@mine"));
    link("10.0.0.2:5200@mine");
    EXPECT_FALSE(map->isDeviceOfRemoteServer("10.0.0.2:5200@mine"));
}

// A device another server announced is taken over only while this server may use other
// servers' devices and that server is an allowed peer; otherwise nothing is dialled.
TEST_F(DeviceMap, anAnnouncedDeviceIsTakenOverOnlyFromAnAllowedPeer)
{
    const std::vector<std::vector<Setting>> refusing{
        {},
        {{"InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "1"},
         {"InterConnect_InterWorkCFG", "IsConnectDeviceOfRemotePemoServer", "1"},
         {"InterConnect_InterWorkCFG", "AllowedPeerServers", "192.168.0.0/16"}},
    };
    for (const auto& edits : refusing) {
        ASSERT_TRUE(loadSettings(baseSettings(edits)));
        map->appendRemoteDevice(remoteRecord("RK", "10.0.0.2:5200@other", "S-other"), "");
        ASSERT_TRUE(DeviceListAdapter::instance()->reConnectOnePortByKey("10.0.0.2:5200@other"));
        DevicePortData record;
        EXPECT_TRUE(map->getOneDeviceData("RK", record, true)) << edits.size();
        map->clearRemoteDeviceMap();
    }
}

TEST_F(DeviceMap, localListsWithAndWithoutIncompleteLinks)
{
    link("a@s");
    cascade("a@s", "KA", 0);
    link("b@s"); // no device found yet
    DevMapMgr::DeviceDataMap all;
    map->getLocalDeviceDataMap(all, false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at("").deviceLinkStatus, 1);
    EXPECT_EQ(all.at("KA").deviceLinkStatus, 2);
    EXPECT_EQ(all.at("KA").devChangeType, 2);
    EXPECT_EQ(all.at("KA").serverKey, ServerCfg::instance().getPemoServerKey());
    DevMapMgr::DeviceDataMap complete;
    map->getLocalDeviceDataMap(complete, true);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete.begin()->first, "KA");
}

TEST_F(DeviceMap, deviceRecordJsonKeepsTheFieldOrder)
{
    link("127.0.0.9:5200@s");
    cascade("127.0.0.9:5200@s", "KJ", 0);
    DevMapMgr::DeviceDataMap devices;
    map->getLocalDeviceDataMap(devices, true);
    const std::string json = devices.at("KJ").toJsonText();
    std::size_t last = 0;
    for (const char* field : {"\"deviceKey\"", "\"linkPortDesc\"", "\"linkType\"", "\"serverKey\"", "\"cascadeDatas\"",
                              "\"deviceLinkStatus\""}) {
        const std::size_t at = json.find(field);
        ASSERT_NE(at, std::string::npos) << field << " in " << json;
        EXPECT_GT(at, last) << field << " in " << json;
        last = at;
    }
    EXPECT_EQ(json.find("devChangeType"), std::string::npos);
    EXPECT_EQ(json.find("serverInfo"), std::string::npos);
    const std::string cascadeJson = devices.at("KJ").cascadeDatas.front().toJsonText();
    last = 0;
    for (const char* field : {"linkPortDesc", "cascadeDeviceKey", "moduleId", "firstSenderSN", "maxHugePacketLen",
                              "deviceProductName", "communicationProtocol", "deviceMacAddr", "linkType", "lanAdditional",
                              "usbAdditional", "comAdditional", "ipcAdditional"}) {
        const std::size_t at = cascadeJson.find(std::string("\"") + field + "\"");
        ASSERT_NE(at, std::string::npos) << field;
        EXPECT_GE(at, last) << field;
        last = at;
    }
}

TEST_F(DeviceMap, otherServersGetOnlyLanDevicesOfTheirCard)
{
    const auto lan = link("10.1.0.2:5200@s");
    for (std::uint64_t i = 0; i < 3; ++i) {
        CascadeData entry = cascadeOf("L" + std::to_string(i), i);
        entry.lanAdditional.localNetCardIp = "10.1.0.1";
        lan->updateCascade(entry);
    }
    lan->setDeviceKey("L0");
    const auto usb = link("USB.Port.1.Hub.2@s", LINK_TYPE_USB);
    CascadeData usbEntry = cascadeOf("U0", 0);
    usbEntry.lanAdditional.localNetCardIp = "10.1.0.1";
    usb->updateCascade(usbEntry);
    usb->setDeviceKey("U0");
    // A LAN link whose devices were found through the card but that has no device key yet.
    const auto unnamed = link("10.1.0.3:5200@s");
    CascadeData unnamedEntry = cascadeOf("N0", 0);
    unnamedEntry.lanAdditional.localNetCardIp = "10.1.0.1";
    unnamed->updateCascade(unnamedEntry);

    DevMapMgr::DeviceDataMap offered;
    map->getAllDeviceDataMapByLocalIp(offered, "10.1.0.1");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.at("L0").cascadeDatas.size(), 3u);
    map->getAllDeviceDataMapByLocalIp(offered, "10.9.0.1");
    EXPECT_TRUE(offered.empty());
}

TEST_F(DeviceMap, recordsOfOtherServersAreCheckedBeforeTheyAreKept)
{
    const std::string own = ServerCfg::instance().getPemoServerKey();
    map->appendRemoteDevice(remoteRecord("OWN", "10.0.0.2:5200@x", own), "");
    DevicePortData invalid = remoteRecord("INV", "10.0.0.3:5200@x", "S1");
    invalid.cascadeDatas.clear();
    map->appendRemoteDevice(invalid, "");
    DevicePortData closed = remoteRecord("CL", "10.0.0.4:5200@x", "S1");
    closed.serverInfo.isConnectDeviceOfRemotePemoServer = false;
    map->appendRemoteDevice(closed, "");
    EXPECT_EQ(map->getRemoteDeviceCount(), 0u);
    map->appendRemoteDevice(remoteRecord("OK", "10.0.0.5:5200@x", "S1"), "");
    EXPECT_EQ(map->getRemoteDeviceCount(), 1u);

    map->updateDeviceMap_HLHTCallBack({{"a", remoteRecord("OWN2", "10.0.0.6:5200@x", own)},
                                       {"b", remoteRecord("OK", "10.0.0.5:5200@x", "S1", LINK_TYPE_LAN, 1)}},
                                      "10.0.0.1", "");
    EXPECT_EQ(map->getRemoteDeviceCount(), 0u);
}

TEST(DeviceLists, changeDetectionIgnoresCascadeOrder)
{
    DevicePortData a = remoteRecord("A", "p", "S1", LINK_TYPE_LAN, 2);
    a.cascadeDatas = {cascadeOf("A", 0), cascadeOf("A1", 1)};
    DevicePortData reordered = a;
    std::swap(reordered.cascadeDatas[0], reordered.cascadeDatas[1]);
    DevicePortData renamed = a;
    renamed.cascadeDatas[1].deviceProductName = "other";
    DevicePortData otherServer = a;
    otherServer.serverInfo.hostName = "moved";
    DevicePortData shrunk = a; // the device behind the first one went away
    shrunk.cascadeDatas.pop_back();

    struct Case
    {
        DevMapMgr::DeviceDataMap oldMap;
        DevMapMgr::DeviceDataMap newMap;
        bool changed;
    };
    const std::vector<Case> cases{{{}, {}, false},
                                  {{{"A", a}}, {{"A", reordered}}, false},
                                  {{{"A", a}}, {{"A", renamed}}, true},
                                  {{{"A", a}}, {{"A", otherServer}}, true},
                                  {{{"A", a}}, {{"A", shrunk}}, true},
                                  {{{"A", a}}, {{"B", a}}, true},
                                  {{}, {{"A", a}}, true}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(DevMapMgr::isHasDeviceChange(cases[i].oldMap, cases[i].newMap), cases[i].changed) << i;
}

TEST(DeviceLists, newOfThisServerAndEveryGoneEntry)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    const std::string own = ServerCfg::instance().getPemoServerKey();
    const DevicePortData a = remoteRecord("A", "pa", own, LINK_TYPE_LAN, 2);
    const DevicePortData b = remoteRecord("B", "pb", own, LINK_TYPE_LAN, 2);
    DevicePortData bChanged = b;
    bChanged.cascadeDatas.push_back(cascadeOf("B1", 1));
    const DevicePortData c = remoteRecord("C", "pc", own, LINK_TYPE_LAN, 2);
    const DevicePortData foreignNew = remoteRecord("F", "pf", "S-other", LINK_TYPE_LAN, 2);
    const DevicePortData foreignGone = remoteRecord("G", "pg", "S-other", LINK_TYPE_LAN, 2);

    DevMapMgr::DeviceDataMap changes;
    DevMapMgr::findChangeDevMapOfLocalServer({{"A", a}, {"B", b}, {"G", foreignGone}},
                                             {{"B", bChanged}, {"C", c}, {"F", foreignNew}}, changes);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes.at("A").devChangeType, 1);
    EXPECT_EQ(changes.at("B").devChangeType, 2);
    EXPECT_EQ(changes.at("C").devChangeType, 0);
    EXPECT_EQ(changes.count("F"), 0u);
    ASSERT_EQ(changes.count("G"), 1u);
    EXPECT_EQ(changes.at("G").devChangeType, 1);
    EXPECT_EQ(changes.at("G").serverInfo.serverKey, "S-other");
}

TEST(TrayTable, rowsAndTheUnchangedFlag)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    DevMapMgr* map = DevMapMgr::instance();
    auto stub = std::make_shared<PemoServerStub>();
    RecordingAccesser ui;
    stub->setUIAccesser(&ui);
    updateServerUI table;
    table.setPemoServerStub(stub);

    table.updateUIDeviceData();
    table.updateUIDeviceData();
    ASSERT_EQ(ui.updates().size(), 2u);
    for (const auto& update : ui.updates()) {
        EXPECT_TRUE(update.table.empty());
        EXPECT_FALSE(update.same);
    }

    auto device = std::make_shared<FakeLink>("127.0.0.7:5200@s", LINK_TYPE_LAN);
    ASSERT_EQ(map->addDeviceObj(device), 0);
    for (std::uint64_t i = 0; i < 3; ++i) {
        CascadeData entry = cascadeOf(i == 0 ? "K" : "K" + std::to_string(i), i, static_cast<std::uint16_t>(0x7540 + i));
        entry.linkPortDesc = "127.0.0.7:5200@s";
        ASSERT_TRUE(map->updateDeviceCascadeInfo("127.0.0.7:5200@s", entry));
    }
    table.updateUIDeviceData();
    table.updateUIDeviceData();
    const auto updates = ui.updates();
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_FALSE(updates[2].same);
    EXPECT_TRUE(updates[3].same);
    const ST_UIDeviceInfo& row = updates[3].table.at("127.0.0.7:5200@s");
    EXPECT_EQ(row.m_strEquipType, "PK2");
    EXPECT_EQ(row.m_nStatus, 2);
    EXPECT_EQ(row.m_cascadeList, (std::vector<std::string>{"\x40", "\x41", "\x42"}));

    // Once the facade is gone nothing is handed over, and the table still follows.
    stub.reset();
    map->clearDeviceMap();
    table.updateUIDeviceData();
    EXPECT_EQ(ui.updates().size(), 4u);
    EXPECT_TRUE(table.lastTable().empty());
}

} // namespace
