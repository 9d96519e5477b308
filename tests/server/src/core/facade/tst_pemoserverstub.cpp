// The server facade on the core library as the server executable uses it: start with a
// tray window stand-in, a desktop client over RPC, an emulated device, and the stop that
// tells the client and joins every thread. The core starts once per process, so the
// tests that start it run in a fresh copy of the program.

#include "discoverytestsupport.h"
#include "freshprocess.h"
#include "rpctestsupport.h"

#include <deviceemu/deviceemulator.h>
#include <tamsumsgdispatcher/replydispatcher.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

using namespace DiscoveryTest;
using namespace Tamsu::Proxy::Comm::Interface;

namespace {

// Connects once the listener (started by its own retry thread) accepts.
std::unique_ptr<RpcTest::ServerConnection> connectTo(std::uint16_t port)
{
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            return std::make_unique<RpcTest::ServerConnection>(port);
        } catch (const std::exception&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return nullptr;
}

ST_Register_Request login(const std::string& key, std::uint16_t listenPort, std::uint16_t callbackPort)
{
    ST_Register_Request request;
    request.m_requstHeader.m_label = 1;
    request.m_requstHeader.m_strClientKey = key;
    request.m_strConnectionKey = "127.0.0.1_" + std::to_string(listenPort);
    request.m_client_ipSet = {"127.0.0.1"};
    request.m_client_port = static_cast<int16_t>(callbackPort);
    request.m_client_name = "ClientProxy";
    request.m_client_version = "V4.2.0.18";
    return request;
}

// A UDP port held on every address without address reuse, so no component can bind it.
struct TakenUdpPort
{
    TakenUdpPort()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~TakenUdpPort() { ::close(fd); }
    int fd = -1;
    bool bound = false;
    std::uint16_t port = 0;
};

bool hasCall(const std::vector<RpcTest::Callback>& calls, const std::string& name, const std::string& text = "")
{
    for (const RpcTest::Callback& call : calls)
        if (call.name == name && call.text.find(text) != std::string::npos)
            return true;
    return false;
}

// Holds the reply worker once armed, on its next pass, until the stop says it waits for
// the replies handed over (or a bound passes): a reply the stop pushes meanwhile is still
// queued when the stop reaches the client connections.
class WorkerHold
{
public:
    WorkerHold() : m_log({"waiting for the replies handed over"})
    {
        Tamsu::ReplyDispatcher::setBeforeWaitHookForTesting([this] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_armed)
                    return;
                m_armed = false;
                m_held = true;
            }
            m_changed.notify_all();
            m_log.waitFor("waiting for the replies handed over");
        });
    }
    ~WorkerHold() { Tamsu::ReplyDispatcher::setBeforeWaitHookForTesting({}); }

    // Arms the hold; true once the worker is held (it comes by after its idle wait at most).
    bool hold()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_armed = true;
        return m_changed.wait_for(lock, tiventest::scaled(std::chrono::seconds(10)), [this] { return m_held; });
    }

private:
    LogCounter m_log;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    bool m_held = false;
};

// The core with one client and one device found; then the stop, with the reply worker
// held first when holdWorker is set.
void runAndStop(bool holdWorker)
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discovery = false;
    DeviceEmu::DeviceEmulator devices;
    ASSERT_TRUE(devices.start(1, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts)) << devices.error();
    RpcTest::CallbackServer callback;
    ASSERT_TRUE(loadSettings(baseSettings({{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"},
                                           {"DeviceAutoReport", "AutoReportAccepter", "1"},
                                           {"DeviceAutoReport", "DeviceAutoReportPort", std::to_string(freeUdpPort())}})));
    const std::uint16_t listenPort = static_cast<std::uint16_t>(ServerCfg::instance().getListenPort());
    const std::size_t threadsBefore = threadCount();
    WorkerHold worker;

    CoreRun core;
    ASSERT_TRUE(core.start());
    auto connection = connectTo(listenPort);
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->client.send_Login_Request(login("ClientProxy_{f}", listenPort, callback.port())));
    ASSERT_TRUE(callback.callbacks->waitUntil(1));

    // A device found: the tray gets its row, the local client the changed list.
    postLanPort(devices.device(0).portText());
    const std::string port = lanPort(devices.device(0).portText());
    const Map_UIDeviceInfo table = core.ui.waitForTable([&](const Map_UIDeviceInfo& t) {
        return t.count(port) > 0 && t.at(port).m_nStatus == 2;
    });
    ASSERT_EQ(table.count(port), 1u);
    EXPECT_EQ(table.at(port).m_cascadeList.size(), 1u);
    ASSERT_TRUE(callback.callbacks->waitUntil(2));
    EXPECT_TRUE(hasCall(callback.callbacks->calls(), "send_AutoReportAllDevices_Response"));
    if (holdWorker) {
        ASSERT_TRUE(worker.hold());
    }

    // The stop is bounded, tells the client first, and leaves no thread of the core.
    auto stopped = std::async(std::launch::async, [&] { core.stop(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The word was written before the stop returned; the test's callback server records it
    // on its own thread, so it is waited for (a word lost with the connection never comes).
    EXPECT_TRUE(eventually(
        [&] { return hasCall(callback.callbacks->calls(), "send_ServerConnectStatus_Response", "m_serverStatus=0"); }));
    connection->close();
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; })) << threadCount() << " > " << threadsBefore;
}


TEST(ServerFacade, runsTheCoreAndStopsItWithEveryClientTold)
{
    TivenTest::inFreshProcess([] { runAndStop(false); });
}

// The stop's word to the client is still queued behind the reply worker when the stop
// reaches the client connections: it goes out before they close.
TEST(ServerFacade, theStopsWordStillQueuedReachesTheClientBeforeItsConnectionCloses)
{
    TivenTest::inFreshProcess([] { runAndStop(true); });
}

// A component whose UDP port is taken cannot start (the auto-report listener, the last
// one; device sharing, whose port takes other servers' announcements): the start fails
// instead of running without it, and stops what it had started.
TEST(ServerFacade, aFailedStartStopsWhatItHadStarted)
{
    const struct
    {
        const char* name;
        std::vector<Setting> settings;
        Setting takenPort; // its value is the taken port
        int listenerErrors; // the auto-report listener's own failure line
    } cases[] = {
        {"auto report",
         {{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"}, {"DeviceAutoReport", "AutoReportAccepter", "1"}},
         {"DeviceAutoReport", "DeviceAutoReportPort", ""},
         1},
        {"device sharing",
         {{"InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "1"},
          {"InterConnect_InterWorkCFG", "AllowedPeerServers", "10.77.0.0/24"}},
         {"InterConnect_InterWorkCFG", "BroadCastLocalServerInfoPort", ""},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TivenTest::inFreshProcess([&] {
            const TakenUdpPort taken;
            ASSERT_TRUE(taken.bound);
            std::vector<Setting> settings = c.settings;
            settings.push_back({c.takenPort.section, c.takenPort.key, std::to_string(taken.port)});
            ASSERT_TRUE(loadSettings(baseSettings(settings)));
            LogCounter log{{"recv buf data=["}};
            const std::size_t threadsBefore = threadCount();
            CoreRun core;
            EXPECT_FALSE(core.start());
            EXPECT_EQ(log.count("recv buf data=["), c.listenerErrors);
            EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; })) << threadCount() << " > " << threadsBefore;
        });
    }
}

// A copy, made or assigned, hands tables to the tray window of the original.
TEST(ServerFacade, aCopyHandsTablesToTheSameTray)
{
    RecordingAccesser ui;
    auto stub = std::make_shared<PemoServerStub>();
    stub->setUIAccesser(&ui);
    PemoServerStub copied(*stub);
    PemoServerStub assigned;
    assigned = *stub;
    copied.updateDeviceInfoOfServerUI(Map_UIDeviceInfo{{"a", ST_UIDeviceInfo()}}, true);
    assigned.updateDeviceInfoOfServerUI(Map_UIDeviceInfo{{"b", ST_UIDeviceInfo()}}, false);
    const std::vector<RecordingAccesser::Update> updates = ui.updates();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].table.count("a"), 1u);
    EXPECT_TRUE(updates[0].same);
    EXPECT_EQ(updates[1].table.count("b"), 1u);
    EXPECT_FALSE(updates[1].same);
}

TEST(ServerFacade, withoutOwnerOrTrayNothingHappens)
{
    ASSERT_TRUE(loadSettings(baseSettings()));
    PemoServerStub unowned;
    EXPECT_FALSE(unowned.startServer());
    unowned.updateDeviceInfoOfServerUI(Map_UIDeviceInfo{{"p", ST_UIDeviceInfo()}}, false);

    auto stub = std::make_shared<PemoServerStub>();
    RecordingAccesser ui;
    stub->updateDeviceInfoOfServerUI(Map_UIDeviceInfo{}, false);
    stub->setUIAccesser(&ui);
    stub->updateDeviceInfoOfServerUI(Map_UIDeviceInfo{{"p", ST_UIDeviceInfo()}}, true);
    stub->setUIAccesser(nullptr);
    stub->updateDeviceInfoOfServerUI(Map_UIDeviceInfo{}, false);
    ASSERT_EQ(ui.updates().size(), 1u);
    EXPECT_TRUE(ui.updates()[0].same);
    for (const char* port : {"", "127.0.0.2:5200@x", "COM3@x"}) {
        EXPECT_FALSE(stub->setSpecialFlagStartOrEnd(port, true)) << port;
        EXPECT_FALSE(stub->setSpecialFlagStartOrEnd(port, false)) << port;
    }
}

} // namespace
