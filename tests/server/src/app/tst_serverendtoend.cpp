// The real KorvoServer with emulated devices and a Thrift test client, in a network of
// the test's own: the client registers, learns the device list, reads a register of
// an emulated device through the server, and the server stops (SIGTERM, or the client's
// exit request), telling the client and ending with 0.
#include "privatenetwork.h"
#include "rpcslowcalls.h"
#include "rpctestsupport.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <deviceemu/deviceemulator.h>
#include <tamsuproxycomminterface/rpclimits.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>

using namespace RpcTest;
using namespace testhelpers;

namespace {

constexpr std::uint16_t kListenPort = 18951;
constexpr int kFindMs = 60000;
// The requests carry this address as four bytes, least significant first: 0x00100000 goes out as
// 00 00 10 00. The emulator is given the number itself, so a change here has to be made in those
// byte strings too.
constexpr std::uint32_t kRegister = 0x00100000;
const std::string kClientKey = "EndToEnd_Client";

// The recording callbacks, keeping the device lists and data replies whole.
class EndToEndCallbacks : public RecordingCallbacks
{
public:
    // The list is kept before the base class sees the call. The tests wait on the recorded call
    // count, so once the count has risen the list is already there to be searched.
    bool send_Reconnect_AllDevicesComplete_Response(const ST_ReconnectAllDevicesComplete_Response &pack) override
    {
        keep(pack.m_deviceDataList);
        return RecordingCallbacks::send_Reconnect_AllDevicesComplete_Response(pack);
    }
    bool send_AutoReportAllDevices_Response(const ST_AutoReportAllDevicesComplete_Response &pack) override
    {
        keep(pack.m_deviceDataList);
        return RecordingCallbacks::send_AutoReportAllDevices_Response(pack);
    }
    // The inner block ends the lock before the base class runs, so m_mutex is never held during
    // the base class's own work.
    bool send_ProtoData_Response(const ST_ProtolData_Response &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_dataReplies.push_back(pack);
        }
        return RecordingCallbacks::send_ProtoData_Response(pack);
    }
    bool send_ServerConnectStatus_Response(const ST_ServerConnectStatus_Response &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_statuses.push_back(pack);
        }
        return RecordingCallbacks::send_ServerConnectStatus_Response(pack);
    }

    // The key of the device at the port text, from the latest list that names it.
    std::string deviceKeyOf(const std::string &portText)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto list = m_lists.rbegin(); list != m_lists.rend(); ++list) {
            for (const ST_OneDeviceInfoPort_Data &port : list->m_list_deviceData) {
                if (port.m_strLinkPortDesc.rfind(portText + "@", 0) == 0)
                    return port.m_strDeviceKey;
            }
        }
        return std::string();
    }
    // Returns a copy made under the lock, so a test can walk through the replies while further
    // callbacks are still adding to the vector.
    std::vector<ST_ProtolData_Response> dataReplies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_dataReplies;
    }
    std::vector<ST_ServerConnectStatus_Response> statuses()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statuses;
    }

private:
    // Takes the lock itself. std::mutex is not recursive, so a caller must not already hold
    // m_mutex.
    void keep(const ST_Device_List &list)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lists.push_back(list);
    }

    // Guards the three vectors below: the callback server fills them while the test's own thread
    // reads them.
    std::mutex m_mutex;
    std::vector<ST_Device_List> m_lists;
    std::vector<ST_ProtolData_Response> m_dataReplies;
    std::vector<ST_ServerConnectStatus_Response> m_statuses;
};

// The label comes back in the reply's header. The tests pick out their reply by it, so data
// requests within one test need different labels.
ST_Package_Request_Header requestHeader(int label)
{
    ST_Package_Request_Header header;
    header.m_label = label;
    header.m_strClientKey = kClientKey;
    header.m_timeout = 5000;
    return header;
}

class EndToEnd : public ::testing::Test
{
protected:
    // The order matters. The network is entered first, so that the emulated device, the callback
    // server and the server process, which inherits the network as a child, all live in it. The
    // device and the callback server are running before the server starts, so discovery and the
    // first callback find their peers.
    void SetUp() override
    {
        const QString skip = enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        ASSERT_TRUE(m_install.isReady());
        // LAN only: the machine's serial ports and USB devices stay out of the test.
        ASSERT_TRUE(m_install.writeSettings({"LinkDeviceModeCFG/SupportLinkMode=0"}));

        ASSERT_TRUE(m_devices.start(1, DeviceEmu::DeviceConfig(), DeviceEmu::DeviceEmulator::Layout::DistinctAddresses))
            << m_devices.error();
        m_callbackState = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<ProxyForClientProcessor>(m_callbacks), nullptr);
        m_callbackServer = std::make_unique<Tamsu::ServerThread>(m_callbackState, false);
        PortRun run(1);
        // The port is given up just before the callback server is started on it; still held, it
        // could not be bound. The login request later passes the number on to the server.
        run.release();
        m_callbackServer->setPort(run.base());
        m_callbackServer->start();

        m_server.setProcessEnvironment(m_install.environment());
        // The server's error output goes straight to the test's own, so its messages appear beside
        // a failure. Standard output is still captured.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(m_install.executable(), QStringList());
        ASSERT_TRUE(m_server.waitForStarted(kWaitMs));
    }
    // GoogleTest also calls this after a skip or a fatal failure in SetUp, so the process may not
    // be running and the callback server may be null. The server process goes before the callback
    // server and the devices, so its peers outlast it. A test that has already seen the server end
    // skips the kill.
    void TearDown() override
    {
        m_connection.reset();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(kWaitMs);
        }
        if (m_callbackServer)
            m_callbackServer->stop();
        m_devices.stop();
    }

    // Connects (the listener may still be starting), registers and learns the device's key.
    void registerAndFindTheDevice()
    {
        // A refused connection makes the constructor throw. That counts as "not yet", and the next
        // round builds a new connection.
        ASSERT_TRUE(waitUntil([&] {
            try {
                m_connection = std::make_unique<ServerConnection>(kListenPort);
                return true;
            } catch (const std::exception &) {
                return false;
            }
        }));
        ST_Register_Request request;
        request.m_requstHeader = requestHeader(1);
        request.m_strConnectionKey = "127.0.0.1_18951";
        request.m_client_ipSet = {"127.0.0.1"};
        // The field is a signed 16-bit number, so a port above 32767 goes out negative with the
        // same bits: 40000 becomes -25536.
        request.m_client_port = static_cast<std::int16_t>(m_callbackServer->getPort());
        request.m_client_name = "EndToEnd";
        request.m_client_version = "1.0";
        ASSERT_TRUE(m_connection->client.send_Login_Request(request));
        // A true return from the login call is not enough: the server's answer arrives as a
        // separate callback. The count can be compared with exactly 1 because each test has a new
        // fixture and so new callbacks.
        ASSERT_TRUE(waitUntil([&] { return countOf("send_Login_Response") == 1; }));

        // Until discovery has found the device, the list comes back without it.
        const std::string portText = m_devices.device(0).portText();
        // List requests are labelled from 101 up, away from the small labels of the logins and
        // reads.
        int label = 100;
        ASSERT_TRUE(waitUntil(
            [&] {
                // Counted before the request is sent, so that only an answer arriving afterwards
                // ends the inner wait. The result of that wait is ignored on purpose: without an
                // answer the key stays empty and the outer wait sends another request, until
                // kFindMs has passed.
                const std::size_t answers = countOf("send_Reconnect_AllDevicesComplete_Response");
                ST_ReConnectAll_Request again;
                again.m_requstHeader = requestHeader(++label);
                m_connection->client.send_Reconnect_AllDevices_Request(again);
                waitUntil([&] { return countOf("send_Reconnect_AllDevicesComplete_Response") > answers; });
                m_deviceKey = m_callbacks->deviceKeyOf(portText);
                return !m_deviceKey.empty();
            },
            kFindMs));
    }

    std::size_t countOf(const std::string &name)
    {
        std::size_t n = 0;
        for (const Callback &call : m_callbacks->calls())
            n += call.name == name ? 1 : 0;
        return n;
    }

    ServerInstall m_install{QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer")};
    DeviceEmu::DeviceEmulator m_devices;
    // Shared with the Thrift processor built in SetUp: the callback server writes into the same
    // object that the tests read.
    std::shared_ptr<EndToEndCallbacks> m_callbacks = std::make_shared<EndToEndCallbacks>();
    std::shared_ptr<Tamsu::Service::MonitorServerState> m_callbackState;
    std::unique_ptr<Tamsu::ServerThread> m_callbackServer;
    std::unique_ptr<ServerConnection> m_connection;
    std::string m_deviceKey;
    QProcess m_server;
};

TEST_F(EndToEnd, registersReadsARegisterAndStopsOnSigterm)
{
    registerAndFindTheDevice();
    const std::string stored("\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC\xDD\xEE\xF0\x01", 16);
    // Written straight into the emulated device, past the server, so the bytes expected in the
    // reply can only have come through a real read.
    m_devices.device(0).state().writeMemory(0, kRegister, stored);

    ST_ProtolData_Request read;
    read.m_requstHeader = requestHeader(7);
    read.m_onePort_RequstInfo.m_strDeviceKey = m_deviceKey;
    read.m_onePort_RequstInfo.m_strProtocalTag = "3rd-proto";
    read.m_onePort_RequstInfo.m_nPackageRWType = 0;
    read.m_tgcrd.m_code = 0;
    read.m_tgcrd.m_boardAddress = std::string(2, '\0');
    // The length is given because the bytes begin with zero. Built from the literal alone, the
    // string would stop at the first zero and be empty.
    read.m_tgcrd.m_registerUnitAddress = std::string("\x00\x00\x10\x00", 4);
    read.m_tgcrd.m_validDataLength = static_cast<std::int32_t>(stored.size());
    read.m_bIsRegisterAddrSelfIncreasing = true;
    ASSERT_TRUE(m_connection->client.send_ProtoData_Request(read));

    ASSERT_TRUE(waitUntil([&] { return !m_callbacks->dataReplies().empty(); }));
    const ST_ProtolData_Response reply = m_callbacks->dataReplies().front();
    EXPECT_EQ(reply.m_rspHeader.m_label, 7);
    EXPECT_EQ(reply.m_rspHeader.m_packageResult, 0);
    EXPECT_EQ(reply.m_rspHeader.m_commResult, 1);
    EXPECT_EQ(reply.m_rspHeader.m_ackResult, 0);
    EXPECT_EQ(reply.m_onePort_RspInfo.m_strDeviceKey, m_deviceKey);
    EXPECT_EQ(reply.m_tgcrd.m_data, stored);

    // On Unix terminate() sends SIGTERM. The callback server has its own thread, so it can still
    // take the server's last message while this thread waits for the process to end.
    m_server.terminate();
    ASSERT_TRUE(m_server.waitForFinished(kWaitMs));
    EXPECT_EQ(m_server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_server.exitCode(), 0);
    // Checked right after the process has ended, without another wait: the server has to tell the
    // client before it exits, and just once.
    ASSERT_EQ(m_callbacks->statuses().size(), 1u);
    EXPECT_EQ(m_callbacks->statuses().front().m_clientKey, kClientKey);
    EXPECT_FALSE(m_callbacks->statuses().front().m_serverStatus);
}

// An extended-protocol register read longer than its frame's 16-bit length field can
// carry is refused by the server; the device is never asked for the cut length, and the
// next read goes through.
TEST_F(EndToEnd, aReadLongerThanAFrameCarriesIsRefusedAndNeverReachesTheDevice)
{
    registerAndFindTheDevice();
    const std::string stored("\x5A\xA5\x01\x02", 4);
    m_devices.device(0).state().writeMemory(0, kRegister, stored);
    // Sends one read and waits for the reply with its label. Earlier replies stay in the list, so
    // every call needs a new label. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value; if no reply comes, the failure is recorded and an empty reply
    // is returned.
    const auto read = [&](int label, std::int32_t length) {
        ST_ProtolData_Request request;
        request.m_requstHeader = requestHeader(label);
        request.m_onePort_RequstInfo.m_strDeviceKey = m_deviceKey;
        request.m_onePort_RequstInfo.m_strProtocalTag = "3rdKorvo-proto";
        request.m_tgcrd.m_boardAddress = std::string(2, '\0');
        request.m_tgcrd.m_registerUnitAddress = std::string("\x00\x00\x10\x00", 4);
        request.m_tgcrd.m_validDataLength = length;
        // The extended header: one packet, sequence 0, no further header bytes.
        std::string header(18, '\0');
        header[3] = '\x01';
        request.m_tgcrd.m_data = header;
        request.m_bIsRegisterAddrSelfIncreasing = true;
        EXPECT_TRUE(m_connection->client.send_ProtoData_Request(request));
        ST_ProtolData_Response reply;
        EXPECT_TRUE(waitUntil([&] {
            for (const ST_ProtolData_Response &r : m_callbacks->dataReplies()) {
                if (r.m_rspHeader.m_label == label) {
                    reply = r;
                    return true;
                }
            }
            return false;
        }));
        return reply;
    };
    // The reads of 22 bytes at the register that the device received.
    const auto shortReads = [&] {
        int n = 0;
        for (const DeviceEmu::RequestRecord &r : m_devices.device(0).requests())
            n += r.registerAddress == kRegister && r.length == 22 ? 1 : 0;
        return n;
    };

    // 0x10016 bytes would go out as a read of 22.
    const ST_ProtolData_Response refused = read(11, 0x10000 + 22);
    // A good reply has package result 0 together with communication result 1. A refusal may show
    // in either field, so only the pair is ruled out.
    EXPECT_FALSE(refused.m_rspHeader.m_packageResult == 0 && refused.m_rspHeader.m_commResult == 1);
    EXPECT_TRUE(refused.m_tgcrd.m_data.empty());

    const ST_ProtolData_Response done = read(12, 22);
    EXPECT_EQ(done.m_rspHeader.m_packageResult, 0);
    EXPECT_EQ(done.m_rspHeader.m_commResult, 1);
    // The reply carries the echoed header, then what the register holds.
    ASSERT_GE(done.m_tgcrd.m_data.size(), 18u + stored.size());
    EXPECT_EQ(done.m_tgcrd.m_data.substr(18, stored.size()), stored);
    // Counted after both reads. The second accounts for the one request; had the first gone out
    // with its length cut, there would be two.
    EXPECT_EQ(shortReads(), 1);
}

// The connection to the server lives as long as the desktop runs: it carries more than
// the RPC message limit (64 MiB) in all, here in logins that name many addresses, and a
// read still goes through it.
TEST_F(EndToEnd, aConnectionCarriesMoreThanTheMessageLimitInAllAndStillReads)
{
    registerAndFindTheDevice();
    // Each login carries a few megabytes.
    ASSERT_TRUE(tiventest::allowSlowCalls(m_connection->protocol, 20000));
    ST_Register_Request login;
    login.m_requstHeader = requestHeader(1);
    login.m_strConnectionKey = "127.0.0.1_18951";
    login.m_client_port = static_cast<std::int16_t>(m_callbackServer->getPort());
    login.m_client_name = "EndToEnd";
    login.m_client_version = "1.0";
    login.m_client_ipSet = {"127.0.0.1"};
    // The addresses differ because i / 250 and i % 250 together are unique for each i; the set
    // would drop duplicates and shrink the login. With the 44 spaces each is 52 to 56 characters
    // long.
    for (int i = 0; i < 40000; ++i)
        login.m_client_ipSet.insert("10." + std::to_string(i / 250) + "." + std::to_string(i % 250) + ".1" + std::string(44, ' '));
    // With a limit of 64 MiB this is 134217728 / 2400000, so 55 logins. At 52 characters or more
    // for each address they carry at least 114400000 bytes, well past the limit of 67108864 in
    // all, while a single login stays far below it.
    const int logins = 2 * Tamsu::RpcLimits::kMaxMessageSize / (40000 * 60);
    for (int i = 0; i < logins; ++i)
        ASSERT_TRUE(m_connection->client.send_Login_Request(login)) << "login " << i;

    const std::string stored("\x5A\xA5\x01\x02", 4);
    m_devices.device(0).state().writeMemory(0, kRegister, stored);
    ST_ProtolData_Request read;
    read.m_requstHeader = requestHeader(9);
    read.m_onePort_RequstInfo.m_strDeviceKey = m_deviceKey;
    read.m_onePort_RequstInfo.m_strProtocalTag = "3rd-proto";
    read.m_tgcrd.m_boardAddress = std::string(2, '\0');
    read.m_tgcrd.m_registerUnitAddress = std::string("\x00\x00\x10\x00", 4);
    read.m_tgcrd.m_validDataLength = static_cast<std::int32_t>(stored.size());
    read.m_bIsRegisterAddrSelfIncreasing = true;
    ASSERT_TRUE(m_connection->client.send_ProtoData_Request(read));
    ASSERT_TRUE(waitUntil([&] {
        for (const ST_ProtolData_Response &reply : m_callbacks->dataReplies())
            if (reply.m_rspHeader.m_label == 9)
                return true;
        return false;
    }));
    for (const ST_ProtolData_Response &reply : m_callbacks->dataReplies()) {
        if (reply.m_rspHeader.m_label == 9) {
            EXPECT_EQ(reply.m_tgcrd.m_data, stored);
        }
    }
}

TEST_F(EndToEnd, theClientsExitRequestStopsTheServer)
{
    registerAndFindTheDevice();
    ST_ExitPemoServer exit;
    exit.m_clientKey = kClientKey;
    // The server may end before it answers the call itself.
    try {
        // A connection closed by the ending server makes this call throw, which is as good as an
        // answer here. The test is decided by how the process ends and by the one status callback.
        m_connection->client.send_ExitPemoServer_Request(exit);
    } catch (const std::exception &) {
    }
    ASSERT_TRUE(m_server.waitForFinished(kWaitMs));
    EXPECT_EQ(m_server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_server.exitCode(), 0);
    EXPECT_EQ(m_callbacks->statuses().size(), 1u);
}

} // namespace
