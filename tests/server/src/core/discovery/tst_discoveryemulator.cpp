// Device discovery against emulated devices on loopback: the server core runs through
// its facade (RPC listener on a free port, the request transfer, the device finder);
// ports are posted as the enumerators post them, or found by the LAN enumerator. The
// core starts once per process, so every test runs in a fresh copy of the program.

#include "discoverytestsupport.h"
#include "freshprocess.h"

#include <deviceemu/deviceemulator.h>
#include <deviceemu/emuprotocol.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemodeviceaccess/devicebase.h>
#include <pemodeviceaccess/normalcomcontroller.h>
#include <pemoserverdiscovery/autoreportaccepter.h>
#include <pemoserverdiscovery/checkdeviceconnection.h>
#include <pemoserverdiscovery/devicefactroy.h>
#include <pemoserverdiscovery/devicelistadapter.h>
#include <pemoserverdiscovery/devicefindcore.h>
#include <pemoserverdiscovery/devmapmgr.h>
#include <pemoserverdiscovery/st_msgtoclient.h>
#include <pemoserverdiscovery/transferaccess.h>
#include <pemoserverenumerators/lanportenumerator.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace DiscoveryTest;
using namespace INTER_ST;

namespace {

constexpr char kFound[] = "find is done,query cascade ok!";
// Logged once a find's report has been counted.
constexpr char kFindEnded[] = "set m_bIsFinding(bool) = [0].";

DeviceEmu::DeviceConfig deviceConfig(std::size_t cascade = 1)
{
    DeviceEmu::DeviceConfig config;
    config.address = "127.0.0.1";
    config.tcpPort = 0;
    config.discovery = false;
    config.reportPort = 9; // no report is sent unless a test asks
    config.cascade = std::vector<DeviceEmu::CascadeIdentity>(cascade);
    return config;
}

// Threads of this process with that name (as top -H shows them).
std::size_t threadsNamed(const std::string& name)
{
    std::size_t count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string text;
        std::getline(comm, text);
        count += text == name ? 1 : 0;
    }
    return count;
}

// A serial device played on a pseudo-terminal: the link opens the slave; what the
// server writes is answered from the emulator's device state, and every request is kept.
class PtyDevice
{
public:
    // A silent device reads every request and answers none.
    explicit PtyDevice(std::vector<DeviceEmu::CascadeIdentity> cascade, bool answers = true)
        : m_state(std::move(cascade)), m_answers(answers)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = ::ptsname(m_master);
        // Raw bytes both ways, as on a serial line (no line editing, echo or translation).
        termios raw{};
        if (!m_slave.empty() && ::tcgetattr(m_master, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_master, TCSANOW, &raw);
        }
        if (!m_slave.empty())
            m_thread = std::thread([this] { run(); });
    }
    ~PtyDevice()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    bool ok() const { return !m_slave.empty(); }
    // The port as the serial enumerator names it.
    std::string port() const
    {
        std::string desc;
        makeLinkPortDesc(desc, m_slave);
        return desc;
    }
    std::vector<DeviceEmu::RequestRecord> requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void run()
    {
        DeviceEmu::RequestFrameReader reader;
        while (!m_stop) {
            pollfd entry{m_master, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            char block[512];
            const ssize_t n = ::read(m_master, block, sizeof block);
            if (n <= 0)
                continue;
            reader.feed(block, static_cast<std::size_t>(n));
            std::string frame;
            bool isAck = false;
            while (reader.next(frame, isAck)) {
                if (isAck)
                    continue;
                DeviceEmu::RequestRecord record;
                const std::optional<std::string> reply = m_state.answerRequest(frame, DeviceEmu::ProtocolMode::Auto, record);
                if (reply && m_answers && ::write(m_master, reply->data(), reply->size()) == static_cast<ssize_t>(reply->size()))
                    record.answered = true;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(record);
            }
        }
    }

    DeviceEmu::DeviceState m_state;
    const bool m_answers;
    int m_master = -1;
    std::string m_slave;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<DeviceEmu::RequestRecord> m_requests;
    std::thread m_thread;
};

class DiscoveryOnLoopback : public ::testing::Test
{
protected:
    // Runs the body in a fresh copy of the program and stops what it started there
    // (the copy ends without running destructors).
    void inFresh(const std::function<void()>& body)
    {
        TivenTest::inFreshProcess([&] {
            body();
            core.stop();
            devices.stop();
        });
    }
    // Starts the core with the settings and count devices of the configuration.
    void startAll(std::size_t count, const DeviceEmu::DeviceConfig& config, const std::vector<Setting>& settings = {})
    {
        ASSERT_TRUE(loadSettings(baseSettings(settings)));
        ASSERT_TRUE(core.start());
        ASSERT_TRUE(devices.start(count, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts)) << devices.error();
    }
    std::string port(std::size_t index) { return lanPort(devices.device(index).portText()); }
    // Posts the devices' ports and waits until every one of them has been found.
    void findAll()
    {
        const int before = log.count(kFound);
        for (std::size_t i = 0; i < devices.size(); ++i)
            postLanPort(devices.device(i).portText());
        ASSERT_TRUE(log.waitFor(kFound, before + static_cast<int>(devices.size())));
    }
    std::shared_ptr<ReconnectAllDevice_Request> reconnectAll(const std::string& client)
    {
        auto request = std::make_shared<ReconnectAllDevice_Request>();
        request->packagekey_ = client;
        request->proxyLabelNo = 77;
        return request;
    }
    static std::string answerTo(const std::string& client)
    {
        return " send response to real Client = [" + client + "] RECONNECTALLEQUIPMETCOMPLETE";
    }

    LogCounter log{{kFound, " send response to real Client = [", "nIngoredCount=", "type = 2010", "type = 8002",
                    "check One Port Availability", "checkDeviceConnect failed", "checkDeiviceConnect failed",
                    "is Finding", "was refused", "auto report from unknown sender", "is not known to this server",
                    "exist already,onDealDeviceChange,ADDONE", "deviceinfo no change", "test_AutoPush ,linkPortDesc:",
                    "unKnown em_DevPortChange", "findDevRst:", "its query object is retired", "error msgType:",
                    "findevice requst be ignored", kFindEnded}};
    std::shared_ptr<FakePortEnumerator> enumerator = std::make_shared<FakePortEnumerator>();
    CoreRun core{enumerator};
    DeviceEmu::DeviceEmulator devices;
};

TEST_F(DiscoveryOnLoopback, aFoundCascadeBecomesALinkAndATrayRow)
{
    inFresh([&] {
        startAll(1, deviceConfig(3));
        findAll();

        const Map_UIDeviceInfo table = core.ui.waitForTable([&](const Map_UIDeviceInfo& t) { return t.count(port(0)) > 0; });
        ASSERT_EQ(table.count(port(0)), 1u);
        const ST_UIDeviceInfo& row = table.at(port(0));
        EXPECT_EQ(row.m_nStatus, 2);
        EXPECT_EQ(row.m_cascadeList.size(), 3u);
        EXPECT_EQ(row.m_strEquipType, "7506");
        EXPECT_EQ(row.m_cascadeList.front(), std::string(1, '\x06'));

        DevMapMgr::DeviceDataMap list;
        DevMapMgr::instance()->getLocalDeviceDataMap(list, true);
        ASSERT_EQ(list.size(), 1u);
        const DevicePortData& record = list.begin()->second;
        EXPECT_EQ(record.linkPortDesc, port(0));
        EXPECT_EQ(record.linkType, LINK_TYPE_LAN);
        ASSERT_EQ(record.cascadeDatas.size(), 3u);
        EXPECT_EQ(record.cascadeDatas.front().cascadeDeviceKey, record.deviceKey);
        EXPECT_EQ(record.cascadeDatas.front().lanAdditional.communicationIp, "127.0.0.1");
        EXPECT_EQ(record.cascadeDatas.front().lanAdditional.localNetCardIp, "127.0.0.1");
        EXPECT_EQ(record.cascadeDatas.front().maxHugePacketLen, 1024);
        EXPECT_EQ(DevMapMgr::instance()->getPortNameByDeviceKey(record.deviceKey), port(0));

        // One sort request, then the walk along positions 0, 1 and 2 (the query of position
        // 3, which has no device, ends the walk by its time-out).
        bool sorted = false;
        std::vector<int> positions;
        for (const DeviceEmu::RequestRecord& request : devices.device(0).requests()) {
            if (request.code == 1 && request.destination == 255 && request.registerAddress == 0x01000000)
                sorted = true;
            if (request.code == 0 && request.registerAddress == 0 && request.length == 68)
                positions.push_back(request.destination);
        }
        EXPECT_TRUE(sorted);
        ASSERT_GE(positions.size(), 3u);
        EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 3), (std::vector<int>{0, 1, 2}));
        // The port's add arrives again from the enumerator: nothing changes.
        postLanPort(devices.device(0).portText());
        EXPECT_TRUE(log.waitFor("exist already,onDealDeviceChange,ADDONE"));
    });
}

TEST_F(DiscoveryOnLoopback, linkingAndUnlinkingDevicesLeavesNoThreadsBehind)
{
    inFresh([&] {
        startAll(50, deviceConfig(1));
        const std::size_t start = threadCount();
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE("cycle " + std::to_string(cycle));
            findAll();
            EXPECT_GT(threadCount(), start + 50) << "each linked device has threads of its own";
            EXPECT_EQ(threadsNamed("port-query"), devices.size()) << "one query thread per port, named";
            for (std::size_t i = 0; i < devices.size(); ++i)
                postLanPort(devices.device(i).portText(), DEV_PORT_CHANGE_REMOVE);
            ASSERT_TRUE(eventually([] { return DevMapMgr::instance()->isDeviceMapEmpty(); }, std::chrono::seconds(60)));
            // The ports' query objects and their threads end with the ports.
            EXPECT_TRUE(eventually([] { return DeviceFindCore::instance()->queryObjectCount() == 0; }, std::chrono::seconds(60)));
            EXPECT_TRUE(eventually([&] { return threadCount() <= start + 3; }, std::chrono::seconds(60)))
                << threadCount() << " threads, " << start << " before";
        }
        // A port seen before is still known after its object is gone.
        INTER_ST::emLinkType linkType = INTER_ST::LINK_TYPE_NONE;
        EXPECT_TRUE(DeviceFindCore::instance()->isKnownPort(port(0), linkType));
        EXPECT_EQ(linkType, INTER_ST::LINK_TYPE_LAN);
    });
}

TEST_F(DiscoveryOnLoopback, aPortWithoutDeviceIsDroppedAndForgottenByItsEnumerator)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        devices.device(0).dropReplies(-1);
        postLanPort(devices.device(0).portText());
        ASSERT_TRUE(eventually([&] {
            const auto forgotten = enumerator->forgotten();
            return std::find(forgotten.begin(), forgotten.end(), devices.device(0).portText()) != forgotten.end();
        }));
        EXPECT_TRUE(eventually([&] { return !DevMapMgr::instance()->hasDevice(port(0)); }));
        EXPECT_EQ(log.count(kFound), 0);
    });
}

TEST_F(DiscoveryOnLoopback, reconnectOfAllPortsIsAnsweredOnceBothFindsReported)
{
    inFresh([&] {
        startAll(2, deviceConfig());
        findAll();
        // The second device answers late, so its find ends well after the first one's.
        devices.device(1).delayReplies(300);
        const int findsBefore = log.count(kFound);
        ASSERT_EQ(DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("clientA"), 1), 0);
        ASSERT_TRUE(log.waitFor(answerTo("clientA")));
        EXPECT_GE(log.count(kFound), findsBefore + 2);
        EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        EXPECT_EQ(DeviceListAdapter::instance()->waitingRequestCount(), 0u);

        // Later finds answer nobody again.
        postLanPort(devices.device(0).portText(), DEV_PORT_CHANGE_FIND);
        ASSERT_TRUE(log.waitFor(kFound, findsBefore + 3));
        EXPECT_EQ(log.count(answerTo("clientA")), 1);
    });
}

TEST_F(DiscoveryOnLoopback, reconnectOfAllPortsHeldByAnotherClientIsAnsweredAtOnce)
{
    inFresh([&] {
        startAll(2, deviceConfig());
        findAll();
        // A client holds one device in special mode.
        for (std::size_t i = 0; i < 2; ++i)
            ClientManager::instance().addClientKey_specialMode(
                "holder" + std::to_string(i), DevMapMgr::instance()->getDeviceKeyByPortName(port(i)), 5, false);
        ASSERT_EQ(DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("clientB"), 1), 0);
        ASSERT_TRUE(log.waitFor(answerTo("clientB")));
        EXPECT_TRUE(log.lines("nIngoredCount=").back().find("nIngoredCount=2") != std::string::npos);
        EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        ClientManager::instance().removeClientKey_SpecialMode("holder0");
        ClientManager::instance().removeClientKey_SpecialMode("holder1");
    });
}

TEST_F(DiscoveryOnLoopback, twoClientsOfOneRoundAreBothAnswered)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("first"), 1);
        DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("second"), 1);
        ASSERT_TRUE(log.waitFor(answerTo("first")));
        ASSERT_TRUE(log.waitFor(answerTo("second")));
        EXPECT_TRUE(eventually([] { return DeviceListAdapter::instance()->waitingRequestCount() == 0; }));
    });
}

TEST_F(DiscoveryOnLoopback, roundEndsOfTheHeartbeatAndTheTrayAnswerNobody)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        // The tray's reconnect of no port ends at once with its own key: it stays waiting.
        adapter->reConnectAllPort();
        adapter->distribute_ReconnectDevice_Rsp(makeFindRequest(CHECK_DEVCONNECT_CLIENT_KEY, -1));
        EXPECT_EQ(adapter->waitingRequestCount(), 1u);
        EXPECT_EQ(log.count(" send response to real Client = ["), 0);
        adapter->distribute_ReconnectDevice_Rsp(makeFindRequest(AUTO_CONNECT_DEVICE_CLIENT_KEY, 0));
        EXPECT_EQ(log.count(answerTo(UI_CONNECT_DEVICE_CLIENT_KEY)), 1);
        EXPECT_EQ(adapter->waitingRequestCount(), 0u);
    });
}

// A round the tray starts while none runs is its own, also after a client's round: its
// end reports with the tray's key, so the tray's request stays waiting and no client is
// answered for it.
TEST_F(DiscoveryOnLoopback, theTraysOwnRoundEndsWithTheTraysKey)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        ASSERT_EQ(adapter->distribute_ClientRequest(reconnectAll("clientA"), 1), 0);
        ASSERT_TRUE(log.waitFor(answerTo("clientA")));
        ASSERT_TRUE(eventually([] { return !DeviceFindCore::instance()->isAllPortReconnectRunning(); }));
        // Two rounds one after the other: whatever the first one's end sent has been
        // sent by the time the second one has ended.
        for (int round = 1; round <= 2; ++round) {
            adapter->reConnectAllPort();
            ASSERT_TRUE(log.waitFor("findevice requst be ignored", round));
            ASSERT_TRUE(eventually([] { return !DeviceFindCore::instance()->isAllPortReconnectRunning(); }));
        }
        EXPECT_EQ(log.count(answerTo(UI_CONNECT_DEVICE_CLIENT_KEY)), 0);
        EXPECT_EQ(adapter->waitingRequestCount(), 2u);
    });
}

// The tray asking for all ports while a client's round runs joins that round: the
// round still ends with the client's answer, once every port of it has reported, and
// that end answers the tray's waiting request as well (after the client's).
TEST_F(DiscoveryOnLoopback, theTraysReconnectDuringAClientsRoundLeavesTheRoundToTheClient)
{
    inFresh([&] {
        startAll(2, deviceConfig());
        findAll();
        devices.device(1).delayReplies(300);
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        const int findsBefore = log.count(kFound);
        ASSERT_EQ(adapter->distribute_ClientRequest(reconnectAll("clientA"), 1), 0);
        ASSERT_TRUE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        adapter->reConnectAllPort();
        ASSERT_TRUE(log.waitFor(answerTo("clientA")));
        EXPECT_GE(log.count(kFound), findsBefore + 2);
        ASSERT_TRUE(log.waitFor(answerTo(UI_CONNECT_DEVICE_CLIENT_KEY)));
        EXPECT_TRUE(eventually([] { return DeviceListAdapter::instance()->waitingRequestCount() == 0; }));
        EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        EXPECT_EQ(log.count(answerTo("clientA")), 1);
        EXPECT_EQ(log.count(answerTo(UI_CONNECT_DEVICE_CLIENT_KEY)), 1);
        const auto answers = log.lines(" send response to real Client = [");
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_NE(answers[0].find("[clientA]"), std::string::npos) << answers[0];
    });
}

// The tray joining after one port of the client's round has reported searches that
// port again under its own key, and that find ends the round: the round's end is
// still the client's answer.
TEST_F(DiscoveryOnLoopback, aRoundThatTheTraysFindEndsIsStillAnsweredToTheClient)
{
    inFresh([&] {
        startAll(2, deviceConfig());
        findAll();
        devices.device(1).delayReplies(400);
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        const std::string firstDone = std::string(kFound) + " linkPortDesc:" + devices.device(0).portText();
        const int firstDoneBefore = log.count(firstDone);
        ASSERT_EQ(adapter->distribute_ClientRequest(reconnectAll("clientA"), 1), 0);
        ASSERT_TRUE(log.waitFor(firstDone, firstDoneBefore + 1));
        // Until every find done so far has been counted (its line comes before that).
        ASSERT_TRUE(log.waitFor(kFindEnded, log.count(kFound)));
        ASSERT_TRUE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        // Past the other port's reply, within the reply timeout.
        devices.device(0).delayReplies(800);
        adapter->reConnectAllPort();
        ASSERT_TRUE(log.waitFor(answerTo("clientA")));
        EXPECT_EQ(log.count(firstDone), firstDoneBefore + 2);
        ASSERT_TRUE(log.waitFor(answerTo(UI_CONNECT_DEVICE_CLIENT_KEY)));
        EXPECT_TRUE(eventually([] { return DeviceListAdapter::instance()->waitingRequestCount() == 0; }));
        EXPECT_EQ(log.count(answerTo("clientA")), 1);
    });
}

TEST_F(DiscoveryOnLoopback, changedListsArePushedToLocalClientsOnly)
{
    inFresh([&] {
        startAll(2, deviceConfig());
        const std::string listenPort = std::to_string(ServerCfg::instance().getListenPort());
        ClientManager& clients = ClientManager::instance();
        clients.addClientKey_Registered("localClient");
        clients.addServerConnectRelation("localClient", "127.0.0.1_" + listenPort);
        clients.addClientKey_Registered("remoteClient");
        clients.addServerConnectRelation("remoteClient", "10.0.0.5_" + listenPort);

        postLanPort(devices.device(0).portText());
        ASSERT_TRUE(log.waitFor("type = 2010", 1));
        postLanPort(devices.device(1).portText());
        ASSERT_TRUE(log.waitFor("type = 2010", 2));
        const auto pushes = log.lines("type = 2010");
        for (const std::string& line : pushes) {
            EXPECT_NE(line.find("clientkey:localClient"), std::string::npos) << line;
            EXPECT_EQ(line.find("remoteClient"), std::string::npos) << line;
        }
        EXPECT_NE(pushes[0].find("proxyLabelNo = 1"), std::string::npos) << pushes[0];
        EXPECT_NE(pushes[1].find("proxyLabelNo = 2"), std::string::npos) << pushes[1];

        // A find that changes nothing pushes nothing.
        postLanPort(devices.device(0).portText(), DEV_PORT_CHANGE_FIND);
        ASSERT_TRUE(log.waitFor("deviceinfo no change"));
        EXPECT_EQ(log.count("type = 2010"), 2);
        for (const char* key : {"localClient", "remoteClient"}) {
            clients.removeServerConnectRelation(key);
            clients.removeClientKey_Registered(key);
        }
    });
}

TEST_F(DiscoveryOnLoopback, aRefusedSortEndsTheFindInsteadOfWedgingThePort)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        ClientManager::instance().addClientKey_specialMode("holder", DevMapMgr::instance()->getDeviceKeyByPortName(port(0)), 9,
                                                           false);
        postLanPort(devices.device(0).portText(), DEV_PORT_CHANGE_FIND);
        ASSERT_TRUE(log.waitFor("was refused"));
        ClientManager::instance().removeClientKey_SpecialMode("holder");
        const int found = log.count(kFound);
        postLanPort(devices.device(0).portText(), DEV_PORT_CHANGE_FIND);
        ASSERT_TRUE(log.waitFor(kFound, found + 1));
        EXPECT_EQ(log.count("is Finding"), 0);
    });
}

// A serial device is probed for its model id and linked; a function card (its model id
// listed in the settings) is recorded by that id alone, while any other device's cascade
// is sorted and queried.
TEST_F(DiscoveryOnLoopback, aSerialDeviceIsLinkedAndAFunctionCardKnownByItsModelId)
{
    struct Case
    {
        const char* name;
        std::string functionCards;
        bool functionCard;
    };
    const Case cases[] = {{"a device with a cascade", "", false}, {"a function card", "7506", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inFresh([&] {
            ASSERT_TRUE(loadSettings(baseSettings({{"FunctionCardCFG", "FunctionCardModelId", c.functionCards}})));
            ASSERT_TRUE(core.start());
            PtyDevice serial(std::vector<DeviceEmu::CascadeIdentity>(1));
            ASSERT_TRUE(serial.ok());
            const int before = log.count(kFound);
            DeviceFindCore::instance()->onDealDeviceChange(makeDeviceChange(serial.port(), LINK_TYPE_COM, DEV_PORT_CHANGE_ADD));
            ASSERT_TRUE(log.waitFor(kFound, before + 1));
            EXPECT_TRUE(DevMapMgr::instance()->hasDevice(serial.port()));

            DevMapMgr::DeviceDataMap list;
            DevMapMgr::instance()->getLocalDeviceDataMap(list, true);
            ASSERT_EQ(list.size(), 1u);
            const DevicePortData& record = list.begin()->second;
            ASSERT_EQ(record.cascadeDatas.size(), 1u);
            EXPECT_EQ(record.cascadeDatas.front().moduleId, 0x7506);
            // A heartbeat goes out after whatever the find still had to send.
            DeviceFindCore::instance()->onDealDeviceChange(
                makeDeviceChange(serial.port(), LINK_TYPE_COM, DEV_PORT_CHANGE_HEARTBEAT));
            ASSERT_TRUE(eventually([&] {
                for (const DeviceEmu::RequestRecord& request : serial.requests())
                    if (request.code == 0 && request.length == 4)
                        return true;
                return false;
            }));
            std::size_t sorts = 0, cascadeQueries = 0;
            for (const DeviceEmu::RequestRecord& request : serial.requests()) {
                sorts += request.code == 1 && request.registerAddress == 0x01000000 ? 1 : 0;
                cascadeQueries += request.code == 0 && request.registerAddress == 0 && request.length == 68 ? 1 : 0;
            }
            if (c.functionCard) {
                EXPECT_EQ(record.cascadeDatas.front().cascadeDeviceKey, std::to_string(0x7506));
                EXPECT_EQ(sorts + cascadeQueries, 0u) << "a function card has no cascade to ask for";
            } else {
                EXPECT_EQ(sorts, 1u);
                EXPECT_GE(cascadeQueries, 1u);
            }
        });
    }
}

// The probe opens a serial link at the first baud rate at which the device answers, says
// so, and takes the device's model id from the reply.
TEST(SerialProbeOnPty, anAnsweringDeviceIsOpenedWithItsModelId)
{
    PtyDevice serial(std::vector<DeviceEmu::CascadeIdentity>(1));
    ASSERT_TRUE(serial.ok());
    const auto com = std::make_shared<NormalComController>(serial.port());
    EXPECT_TRUE(DeviceFactroy::instance()->tryOpenComDevice(com));
    EXPECT_TRUE(com->isOpen());
    EXPECT_EQ(com->getModelID(), DeviceEmu::CascadeIdentity().modelId);
    com->close();
}

// A port whose device never answers is probed once at each baud rate the port takes
// (a pseudo terminal may refuse the unusual ones), found empty each time, and left
// closed; a rate the port refuses sends nothing.
TEST(SerialProbeOnPty, aSilentDeviceIsProbedAtEveryRateAndLeftClosed)
{
    LogCounter log({"nReadBufferSize == 0 ", "nReadLen == 0 ", "write error"});
    PtyDevice serial(std::vector<DeviceEmu::CascadeIdentity>(1), false);
    ASSERT_TRUE(serial.ok());
    const auto com = std::make_shared<NormalComController>(serial.port());
    EXPECT_FALSE(DeviceFactroy::instance()->tryOpenComDevice(com));
    EXPECT_FALSE(com->isOpen());
    const int emptyWaits = log.count("nReadBufferSize == 0 ");
    EXPECT_GE(emptyWaits, 1);
    EXPECT_EQ(log.count("nReadLen == 0 "), 0);
    EXPECT_EQ(log.count("write error"), 0);
    EXPECT_TRUE(eventually([&] { return serial.requests().size() == static_cast<std::size_t>(emptyWaits); }))
        << serial.requests().size() << " probes read, " << emptyWaits << " empty waits";
}

// Only a serial device is taken for a function card: a network device is sorted and its
// cascade queried whatever model ids the function-card list holds (a network device's
// model id is 0 until its cascade is read).
TEST_F(DiscoveryOnLoopback, aNetworkDeviceIsNeverAFunctionCard)
{
    inFresh([&] {
        startAll(1, deviceConfig(), {{"FunctionCardCFG", "FunctionCardModelId", "0|7506"}});
        findAll();
        std::size_t sorts = 0, cascadeQueries = 0;
        for (const DeviceEmu::RequestRecord& request : devices.device(0).requests()) {
            sorts += request.code == 1 && request.registerAddress == 0x01000000 ? 1 : 0;
            cascadeQueries += request.code == 0 && request.registerAddress == 0 && request.length == 68 ? 1 : 0;
        }
        EXPECT_EQ(sorts, 1u);
        EXPECT_GE(cascadeQueries, 1u);
    });
}

// A find asked for while one runs is answered by that find's report, and so is a reconnect
// round that asks for the port meanwhile: no second find follows to hold the port's queue.
TEST_F(DiscoveryOnLoopback, aFindAskedForDuringAFindIsAnsweredByItsReport)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceEmu::EmulatedDevice& device = devices.device(0);
        auto requestsWhere = [&](const std::function<bool(const DeviceEmu::RequestRecord&)>& match) {
            std::size_t count = 0;
            for (const DeviceEmu::RequestRecord& request : device.requests())
                count += match(request) ? 1 : 0;
            return count;
        };
        auto sorts = [&] {
            return requestsWhere([](const DeviceEmu::RequestRecord& r) {
                return r.code == 1 && r.destination == 255 && r.registerAddress == 0x01000000;
            });
        };
        auto heartbeats = [&] {
            return requestsWhere([](const DeviceEmu::RequestRecord& r) { return r.code == 0 && r.length == 4 && r.answered; });
        };
        const int finds = log.count(kFound);
        const std::size_t sortsBefore = sorts();
        device.delayReplies(200);
        postLanPort(device.portText(), DEV_PORT_CHANGE_FIND);
        DeviceFindCore::instance()->onDealDeviceChange(
            makeLanDeviceChange(port(0), DEV_PORT_CHANGE_FIND, "127.0.0.1", makeFindRequest("plainClient", -1)));
        ASSERT_TRUE(log.waitFor("is Finding", 1));
        ASSERT_EQ(DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("roundClient"), 1), 0);
        ASSERT_TRUE(log.waitFor("is Finding", 2));
        ASSERT_TRUE(log.waitFor(answerTo("roundClient")));
        EXPECT_EQ(log.count(kFound), finds + 1);
        device.delayReplies(0);
        // A heartbeat's round trip later, still the one find.
        const std::size_t beats = heartbeats();
        postLanPort(device.portText(), DEV_PORT_CHANGE_HEARTBEAT);
        ASSERT_TRUE(eventually([&] { return heartbeats() > beats; }));
        EXPECT_EQ(log.count(kFound), finds + 1);
        EXPECT_EQ(sorts(), sortsBefore + 1);
        EXPECT_FALSE(DeviceFindCore::instance()->isAllPortReconnectRunning());
        EXPECT_EQ(log.count("unKnown em_DevPortChange"), 0) << "every change was one the finder knows";
    });
}

// A heartbeat's reply that comes back while a find waits for its cascade reply is the
// heartbeat's: taken for the cascade reply, it would end the find with no device and
// remove a live link.
TEST_F(DiscoveryOnLoopback, aHeartbeatReplyDuringAFindIsNotTakenForItsCascadeReply)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceEmu::EmulatedDevice& device = devices.device(0);
        const int finds = log.count(kFound);
        device.delayReplies(200);
        postLanPort(device.portText(), DEV_PORT_CHANGE_HEARTBEAT);
        postLanPort(device.portText(), DEV_PORT_CHANGE_FIND);
        ASSERT_TRUE(log.waitFor(kFound, finds + 1));
        device.delayReplies(0);
        EXPECT_TRUE(DevMapMgr::instance()->findDeviceObj(port(0)));
        DevMapMgr::DeviceDataMap list;
        DevMapMgr::instance()->getLocalDeviceDataMap(list, true);
        EXPECT_EQ(list.size(), 1u);
    });
}

TEST_F(DiscoveryOnLoopback, reconnectOfOnePortNamesOnlyKnownPorts)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        const std::size_t objects = DeviceFindCore::instance()->queryObjectCount();

        auto unknown = std::make_shared<Single_ReconnectDevice_Request>();
        unknown->packagekey_ = "clientC";
        unknown->m_strDeviceKey = "10.20.30.40:5200@elsewhere";
        EXPECT_EQ(adapter->distribute_ClientRequest(unknown, 1), DeviceListAdapter::kUnknownPort);
        EXPECT_EQ(log.count("is not known to this server"), 1);
        EXPECT_EQ(DeviceFindCore::instance()->queryObjectCount(), objects);

        auto empty = std::make_shared<Single_ReconnectDevice_Request>();
        empty->packagekey_ = "clientC";
        EXPECT_EQ(adapter->distribute_ClientRequest(empty, 1), DeviceListAdapter::kInvalid);

        // A known, linked port, by its description and by its device key: its devices are
        // searched again on the open link (an "add" would be dropped as existing).
        for (const std::string& name : {port(0), DevMapMgr::instance()->getDeviceKeyByPortName(port(0))}) {
            const int before = log.count("find is done,query cascade ok!");
            auto known = std::make_shared<Single_ReconnectDevice_Request>();
            known->packagekey_ = "clientC";
            known->m_strDeviceKey = name;
            EXPECT_EQ(adapter->distribute_ClientRequest(known, 1), DeviceListAdapter::kOk) << name;
            EXPECT_TRUE(log.waitFor("find is done,query cascade ok!", before + 1)) << name;
        }
        EXPECT_EQ(log.count("exist already,onDealDeviceChange,ADDONE"), 0);
        EXPECT_EQ(DeviceFindCore::instance()->queryObjectCount(), objects);
    });
}

// A retire that reaches the finder for a port it does not hold, or for a port whose
// device is linked again, leaves the query objects as they are.
TEST_F(DiscoveryOnLoopback, aRetireOfAnUnknownOrLinkedPortKeepsTheQueryObjects)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        DeviceFindCore* finder = DeviceFindCore::instance();
        const std::size_t objects = finder->queryObjectCount();
        ASSERT_GT(objects, 0u);

        finder->retireQueryObject("10.20.30.40:5200@elsewhere");
        finder->retireQueryObject(port(0));
        finder->insertDeviceInfoRspList(nullptr); // not queued: the thread never sees it
        // The response thread takes entries in order: a reply for an unknown port after
        // the retires is logged once both were handled.
        finder->insertDeviceInfoRspList(
            std::make_shared<ST_MSGToClient>("10.20.30.41:5200@elsewhere", std::make_shared<INTER_ST::InterProtocolBase>()));
        ASSERT_TRUE(log.waitFor("error msgType:", 1));
        EXPECT_EQ(log.count("its query object is retired"), 0);
        EXPECT_EQ(finder->queryObjectCount(), objects);
        EXPECT_TRUE(DevMapMgr::instance()->hasDevice(port(0)));
    });
}

// The test report goes to the first device of the list the clients were last given.
// A device another server announced, which this server does not offer while it uses no
// other server's devices, is passed over even when its key comes first.
TEST_F(DiscoveryOnLoopback, aTestReportGoesToThePortOfTheFirstPushedDevice)
{
    inFresh([&] {
        TransferAccess::testAutoReport("AA 55");
        EXPECT_EQ(log.count("test_AutoPush ,linkPortDesc:"), 0); // nothing linked yet
        startAll(1, deviceConfig());
        findAll();
        ASSERT_TRUE(eventually([] { return !DeviceListAdapter::instance()->lastPushedMap().empty(); }));
        const std::string localKey = DeviceListAdapter::instance()->lastPushedMap().begin()->first;

        const DevicePortData remote = otherServersRecord("0", "10.0.0.7:5200@other");
        ASSERT_LT(remote.deviceKey, localKey);
        DeviceListAdapter::instance()->appendRemoteDevice_HLHTCallBack(remote, "");
        DevMapMgr::DeviceDataMap all;
        DevMapMgr::instance()->getAllDeviceDataMap(all);
        ASSERT_EQ(all.begin()->first, remote.deviceKey);

        TransferAccess::testAutoReport("AA 55");
        EXPECT_TRUE(log.waitFor("test_AutoPush ,linkPortDesc:" + port(0)));
    });
}

TEST_F(DiscoveryOnLoopback, aSilentDeviceGetsItsHeartbeatsAndIsRemoved)
{
    inFresh([&] {
        CheckDeviceConnection::instance()->setPassPeriods(100, 20);
        startAll(1, deviceConfig(),
                 {{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"},
                  {"LocalDeviceHeartBeatCFG", "TryCheckConnectCount", "2"},
                  {"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "300"}});
        findAll();
        // While the device answers its heartbeats it stays.
        const int answered = log.count("check One Port Availability");
        ASSERT_TRUE(log.waitFor("check One Port Availability", answered + 3));
        EXPECT_TRUE(DevMapMgr::instance()->hasDevice(port(0)));
        EXPECT_EQ(log.count("checkDeiviceConnect failed"), 0);

        devices.device(0).dropReplies(-1);
        const int silentFrom = log.count("check One Port Availability");
        ASSERT_TRUE(log.waitFor("checkDeiviceConnect failed"));
        EXPECT_GE(log.count("check One Port Availability"), silentFrom + 1);
        EXPECT_TRUE(eventually([&] { return !DevMapMgr::instance()->hasDevice(port(0)); }));
    });
}

// The checker's rules, one pass at a time (the thread's own passes are an hour apart):
// a silent link gets as many heartbeat queries as the settings allow and is removed at
// the pass after the last; a link whose check is off (a query in service) and a stopped
// checker touch nothing.
TEST_F(DiscoveryOnLoopback, aSilentLinkGetsTheConfiguredHeartbeatsThenGoes)
{
    enum class Row { Silent, CheckOff, Stopped };
    struct Case
    {
        const char* name;
        Row row;
        int tries;
    };
    const Case cases[] = {
        {"one query, removed at the second silent pass", Row::Silent, 1},
        {"two queries, removed at the third silent pass", Row::Silent, 2},
        {"a link whose check is off is neither queried nor removed", Row::CheckOff, 1},
        {"a stopped checker queries nothing", Row::Stopped, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inFresh([&] {
            CheckDeviceConnection* checker = CheckDeviceConnection::instance();
            checker->setPassPeriods(3600000, 0);
            startAll(1, deviceConfig(),
                     {{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"},
                      {"LocalDeviceHeartBeatCFG", "TryCheckConnectCount", std::to_string(c.tries)},
                      {"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "300"}});
            findAll();
            devices.device(0).dropReplies(-1);
            DevMapMgr* map = DevMapMgr::instance();
            const std::string link = port(0);
            auto heartbeat = [&] {
                DeviceHeartbeatData data;
                EXPECT_TRUE(map->getDeviceHeartbeatData(link, data));
                return data;
            };
            // Waits until no query is in service, then makes the link silent and runs a pass.
            auto silentPass = [&] {
                ASSERT_TRUE(eventually([&] { return heartbeat().isCheckDeviceConnetion; }));
                map->findDeviceObj(link)->setLastReplyTime(0);
                checker->subRun();
            };
            if (c.row == Row::CheckOff) {
                map->setIsCheckDeviceConnection(link, false);
                map->findDeviceObj(link)->setLastReplyTime(0);
                checker->subRun();
                EXPECT_EQ(heartbeat().nAlreadyTryCheckDeviceTimes, 0u);
                EXPECT_TRUE(map->hasDevice(link));
                return;
            }
            if (c.row == Row::Stopped) {
                checker->unInit();
                silentPass();
                EXPECT_EQ(heartbeat().nAlreadyTryCheckDeviceTimes, 0u);
                EXPECT_TRUE(map->hasDevice(link));
                return;
            }
            for (int query = 1; query <= c.tries; ++query) {
                silentPass();
                EXPECT_EQ(heartbeat().nAlreadyTryCheckDeviceTimes, static_cast<std::uint64_t>(query));
                EXPECT_TRUE(map->hasDevice(link));
            }
            EXPECT_EQ(log.count("checkDeiviceConnect failed"), 0);
            silentPass();
            EXPECT_TRUE(log.waitFor("checkDeiviceConnect failed"));
            EXPECT_TRUE(eventually([&] { return !map->hasDevice(link); }));
        });
    }
}

TEST_F(DiscoveryOnLoopback, autoReportsOfLinkedDevicesAreForwardedAndAcknowledged)
{
    inFresh([&] {
        const std::uint16_t reportPort = freeUdpPort();
        const std::uint16_t devicePort = freeTcpPort();
        DeviceEmu::DeviceConfig config = deviceConfig();
        config.tcpPort = devicePort;
        config.reportPort = reportPort;
        startAll(1, config,
                 {{"DeviceAutoReport", "AutoReportAccepter", "1"},
                  {"DeviceAutoReport", "DeviceAutoReportPort", std::to_string(reportPort)},
                  {"DeviceCommunicationPort", "ConnectToDevicePort", std::to_string(devicePort)}});
        // A device that is not linked reports from another address.
        DeviceEmu::DeviceConfig strangerConfig = config;
        strangerConfig.address = "127.0.0.3";
        strangerConfig.tcpPort = 0;
        DeviceEmu::EmulatedDevice stranger(strangerConfig);
        ASSERT_TRUE(stranger.start()) << stranger.error();
        findAll();

        ASSERT_TRUE(stranger.sendAutoReport(16, "stranger"));
        ASSERT_TRUE(log.waitFor("auto report from unknown sender"));

        // From the linked address: a corrupted report, a whole report padded past the
        // 4096-byte limit, and a whole report whose ack byte is set, are neither forwarded
        // nor acknowledged.
        std::string corrupted = DeviceEmu::pushedReport(16, "bad");
        corrupted[37] ^= 0x5A;
        std::string oversized = DeviceEmu::pushedReport(16, "too long");
        oversized.resize(5000, '\0');
        std::string acked = DeviceEmu::pushedReport(16, "acked");
        acked[2] = 1;
        DeviceEmu::sealFrame(acked);
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(reportPort);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (const std::string& datagram : {corrupted, oversized, acked}) {
            ASSERT_EQ(::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&target),
                               sizeof target),
                      static_cast<ssize_t>(datagram.size()));
        }
        ::close(fd);

        ASSERT_TRUE(devices.device(0).sendAutoReport(16, "payload"));
        ASSERT_TRUE(log.waitFor("type = 8002"));
        ASSERT_TRUE(devices.device(0).waitFor([&] { return !devices.device(0).reportAcks().empty(); }, kWait));
        // Datagrams are taken in order, and a report is forwarded before it is acknowledged:
        // by now only this report has gone to the clients.
        EXPECT_EQ(log.count("type = 8002"), 1);
        ASSERT_TRUE(devices.device(0).sendAutoReport(24, "no ack wanted"));
        ASSERT_TRUE(log.waitFor("type = 8002", 2));
        EXPECT_EQ(log.count("type = 8002"), 2);
        EXPECT_EQ(devices.device(0).reportAcks().size(), 1u);
        EXPECT_TRUE(stranger.reportAcks().empty());
        // A second start of the running listener succeeds and keeps it; a report of
        // exactly the datagram limit is forwarded and acknowledged like any other.
        EXPECT_TRUE(AutoReportAccepter::instance()->init());
        const std::size_t largest = AutoReportAccepter::kMaxDatagram - DeviceEmu::pushedReport(16, "").size();
        ASSERT_TRUE(devices.device(0).sendAutoReport(16, std::string(largest, 'x')));
        ASSERT_TRUE(log.waitFor("type = 8002", 3));
        EXPECT_TRUE(devices.device(0).waitFor([&] { return devices.device(0).reportAcks().size() == 2u; }, kWait));
        const std::string line = log.lines("type = 8002").front();
        EXPECT_NE(line.find("127.0.0.1:" + std::to_string(devicePort)), std::string::npos) << line;
        stranger.stop();
    });
}

// A holder that lets heartbeats through keeps a reconnect round off its device all the
// same (a round's find is no heartbeat), while the heartbeat itself still reaches it.
TEST_F(DiscoveryOnLoopback, aHolderThatLetsHeartbeatsThroughStillKeepsTheRoundOffItsDevice)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        ClientManager::instance().addClientKey_specialMode("holder", DevMapMgr::instance()->getDeviceKeyByPortName(port(0)), 5,
                                                           true);
        ASSERT_EQ(DeviceListAdapter::instance()->distribute_ClientRequest(reconnectAll("clientB"), 1), 0);
        ASSERT_TRUE(log.waitFor(answerTo("clientB")));
        EXPECT_EQ(log.count("nIngoredCount=1"), 1);
        EXPECT_EQ(log.count("was refused"), 0) << "no find was started on the held device";

        DeviceEmu::EmulatedDevice& device = devices.device(0);
        const auto heartbeats = [&] {
            std::size_t count = 0;
            for (const DeviceEmu::RequestRecord& request : device.requests())
                count += request.code == 0 && request.length == 4 && request.answered ? 1 : 0;
            return count;
        };
        const std::size_t beats = heartbeats();
        postLanPort(device.portText(), DEV_PORT_CHANGE_HEARTBEAT);
        EXPECT_TRUE(eventually([&] { return heartbeats() > beats; }));
        ClientManager::instance().removeClientKey_SpecialMode("holder");
    });
}

// A client's cancel drops its own waiting reconnect answer, and no other client's.
TEST_F(DiscoveryOnLoopback, aCancelDropsOnlyTheCancellingClientsReconnectAnswer)
{
    inFresh([&] {
        startAll(1, deviceConfig());
        findAll();
        // Slow replies keep the round running until the cancel.
        devices.device(0).delayReplies(600);
        DeviceListAdapter* adapter = DeviceListAdapter::instance();
        ASSERT_EQ(adapter->distribute_ClientRequest(reconnectAll("leaver"), 1), 0);
        ASSERT_EQ(adapter->distribute_ClientRequest(reconnectAll("stayer"), 1), 0);
        EXPECT_EQ(adapter->waitingRequestCount(), 2u);
        adapter->clearClientAllRequstMsg("leaver");
        ASSERT_TRUE(log.waitFor(answerTo("stayer")));
        EXPECT_EQ(log.count(answerTo("leaver")), 0);
        EXPECT_TRUE(eventually([&] { return adapter->waitingRequestCount() == 0; }));
    });
}

// A serial port whose link went is linked again, as a serial link, when a client asks
// for that port to be reconnected.
TEST_F(DiscoveryOnLoopback, aReconnectOfAGoneSerialPortLinksItAsASerialPortAgain)
{
    inFresh([&] {
        ASSERT_TRUE(loadSettings(baseSettings({{"FunctionCardCFG", "FunctionCardModelId", ""}})));
        ASSERT_TRUE(core.start());
        PtyDevice serial(std::vector<DeviceEmu::CascadeIdentity>(1));
        ASSERT_TRUE(serial.ok());
        const int found = log.count(kFound);
        DeviceFindCore::instance()->onDealDeviceChange(makeDeviceChange(serial.port(), LINK_TYPE_COM, DEV_PORT_CHANGE_ADD));
        ASSERT_TRUE(log.waitFor(kFound, found + 1));
        DeviceFindCore::instance()->onDealDeviceChange(makeDeviceChange(serial.port(), LINK_TYPE_COM, DEV_PORT_CHANGE_REMOVE));
        ASSERT_TRUE(eventually([&] { return !DevMapMgr::instance()->hasDevice(serial.port()); }));

        auto reconnect = std::make_shared<Single_ReconnectDevice_Request>();
        reconnect->packagekey_ = "clientC";
        reconnect->m_strDeviceKey = serial.port();
        EXPECT_EQ(DeviceListAdapter::instance()->distribute_ClientRequest(reconnect, 1), DeviceListAdapter::kOk);
        ASSERT_TRUE(log.waitFor(kFound, found + 2));
        const std::shared_ptr<DeviceBase> link = DevMapMgr::instance()->findDeviceObj(serial.port());
        ASSERT_TRUE(link);
        EXPECT_EQ(link->getLinkType(), LINK_TYPE_COM);
    });
}

// LAN discovery over loopback: the broadcast to 127.255.255.255 reaches every emulated
// device on 127.0.0.2 upwards, and the enumerator finds them all, each held by one link.
// On a loaded machine a lost datagram is asked for again in the next cycle, and a find
// that timed out drops its link and links the device again, as on a LAN.
TEST(DiscoveryLan, twoHundredDevicesAreFoundAndEachIsHeldByOneLink)
{
    TivenTest::inFreshProcess([&] {
        constexpr std::size_t kDevices = 200;
        // Every device listens on the same port of its own address; a port that is free
        // on 127.0.0.1 may still be taken on another loopback address, so a few tries.
        std::uint16_t discoveryPort = 0;
        std::uint16_t devicePort = 0;
        DeviceEmu::DeviceEmulator devices;
        bool started = false;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            discoveryPort = freeUdpPort();
            devicePort = freeTcpPort();
            DeviceEmu::DeviceConfig config = deviceConfig();
            config.discovery = true;
            config.discoveryPort = discoveryPort;
            config.tcpPort = devicePort;
            started = devices.start(kDevices, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses);
            if (!started)
                devices.stop();
        }
        ASSERT_TRUE(started) << devices.error();

        // A few cycles fit in the wait below; devices already linked are not linked again.
        ASSERT_TRUE(loadSettings(baseSettings({{"LinkDeviceModeCFG", "Poll_Port_InterVal", "15000|15000|15000"},
                                               {"LinkDeviceModeCFG", "WaitRemoteServerBroadcastMaxTime", "3000"},
                                               {"DeviceCommunicationPort", "BroadCastPort", std::to_string(discoveryPort)},
                                               {"DeviceCommunicationPort", "ConnectToDevicePort",
                                                std::to_string(devicePort)}})));
        LanPortEnumerator::instance().setNetCardSource(
            [](std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards) {
                addresses = {"127.0.0.1"};
                cards = {LocalNetCardInfo{"127.0.0.1", "255.0.0.0", ""}};
            });
        CoreRun core(createDevicePortEnumerator());
        ASSERT_TRUE(core.start());
        const auto listed = [] {
            DevMapMgr::DeviceDataMap list;
            DevMapMgr::instance()->getLocalDeviceDataMap(list, true);
            return list.size();
        };
        EXPECT_TRUE(eventually([&] { return DevMapMgr::instance()->getDeviceObjCount() == kDevices && listed() == kDevices; },
                               std::chrono::seconds(90)))
            << DevMapMgr::instance()->getDeviceObjCount() << " linked, " << listed() << " listed";
        const auto heldOnce = [&](std::size_t i) { return devices.device(i).openLinkCount() == 1; };
        EXPECT_TRUE(eventually([&] {
            for (std::size_t i = 0; i < kDevices; ++i)
                if (!heldOnce(i))
                    return false;
            return true;
        }));
        for (std::size_t i = 0; i < kDevices; ++i)
            EXPECT_TRUE(heldOnce(i)) << i << ": " << devices.device(i).openLinkCount() << " open links";
        core.stop();
        devices.stop();
    });
}

} // namespace
