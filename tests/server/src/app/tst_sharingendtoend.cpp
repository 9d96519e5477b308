// Two real KorvoServer copies sharing their devices, each in a network namespace of its
// own joined by a veth pair: A (10.77.0.2) links an emulated device, B (10.77.0.3) has a
// Thrift test client. B's pushed list gains A's device; when A stops (SIGTERM) B drops
// it at once, when A dies (SIGKILL) B drops it after the expiry time. Root only (the
// tests say why they skip elsewhere).
#include "rpctestsupport.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <unistd.h>

using namespace RpcTest;
using namespace testhelpers;

namespace {

constexpr std::uint16_t kListenPort = 18951;
const std::string kClientKey = "Sharing_Client";
const QString kAddressA = QStringLiteral("10.77.0.2");
const QString kAddressB = QStringLiteral("10.77.0.3");

const QStringList kSharing = {
    "LinkDeviceModeCFG/SupportLinkMode=0",
    "InterConnect_InterWorkCFG/IsSharedDeviceInfo=1",
    "InterConnect_InterWorkCFG/IsConnectDeviceOfRemotePemoServer=1",
    "InterConnect_InterWorkCFG/IsBoradCastDeviceList=1",
    "InterConnect_InterWorkCFG/BoradCastInterval=1000",
    "InterConnect_InterWorkCFG/RemoteDeviceOverTimeInterval=3000",
    "InterConnect_InterWorkCFG/IsCheckRemoteServerConnection=1",
    "InterConnect_InterWorkCFG/SupportLinkMode_HLHT=0",
    "InterConnect_InterWorkCFG/AllowedPeerServers=10.77.0.0/24",
    "InterConnect_InterWorkCFG/PeerSharedSecret=end-to-end",
};

bool ip(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("ip"), arguments) == 0;
}

// The lists B pushes to its client.
class PushCallbacks : public RecordingCallbacks
{
public:
    bool send_AutoReportAllDevices_Response(const ST_AutoReportAllDevicesComplete_Response &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lists.push_back(pack.m_deviceDataList);
        }
        return RecordingCallbacks::send_AutoReportAllDevices_Response(pack);
    }
    // Whether the latest pushed list holds a device of the server at that address.
    bool latestHasDeviceOf(const std::string &address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_lists.empty())
            return false;
        for (const ST_OneDeviceInfoPort_Data &port : m_lists.back().m_list_deviceData)
            if (port.m_netCardList.count(address))
                return true;
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<ST_Device_List> m_lists;
};

// The identity of a process's network namespace ("net:[inode]"), empty when unreadable.
QByteArray netNamespaceOf(const QString& link)
{
    char target[64] = {};
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target, sizeof target - 1);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

class SharingEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test and B share one new namespace; A gets another, joined by a veth pair.
        if (::unshare(CLONE_NEWNET) != 0)
            GTEST_SKIP() << "needs network namespaces of its own (root in CI): unshare failed: " << std::strerror(errno);
        ASSERT_TRUE(ip({"link", "set", "lo", "up"}));
        ASSERT_TRUE(ip({"link", "add", "kvshareB", "type", "veth", "peer", "name", "kvshareA"}));
        ASSERT_TRUE(ip({"addr", "add", kAddressB + "/24", "dev", "kvshareB"}));
        ASSERT_TRUE(ip({"link", "set", "kvshareB", "up"}));
        ASSERT_TRUE(m_installA.isReady() && m_installB.isReady());
        ASSERT_TRUE(m_installA.writeSettings(kSharing));
        ASSERT_TRUE(m_installB.writeSettings(kSharing));

        // A: a shell in a new namespace waits for its end of the pair, configures it and
        // becomes the server.
        m_serverA.setProcessEnvironment(m_installA.environment());
        m_serverA.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString script = QStringLiteral(
                                   "while ! ip link show kvshareA >/dev/null 2>&1; do sleep 0.05; done; "
                                   "ip link set lo up && ip addr add %1/24 dev kvshareA && ip link set kvshareA up && exec \"$0\"")
                                   .arg(kAddressA);
        m_serverA.start(QStringLiteral("unshare"),
                        {"--net", "--", "/bin/sh", "-c", script, m_installA.executable()});
        ASSERT_TRUE(m_serverA.waitForStarted(kWaitMs));
        const QString pid = QString::number(m_serverA.processId());
        // unshare(1) enters its new namespace a moment after it has started; a link moved
        // before that would stay here and the shell would wait for it for ever.
        ASSERT_TRUE(waitUntil(
            [&] {
                return netNamespaceOf(QStringLiteral("/proc/%1/ns/net").arg(pid)) != netNamespaceOf(QStringLiteral("/proc/self/ns/net"))
                    && ip({"link", "set", "kvshareA", "netns", pid});
            },
            20000));
        ASSERT_TRUE(waitUntil(
            [&] {
                QProcess probe;
                probe.start(QStringLiteral("nsenter"), {"-t", pid, "-n", "ip", "-o", "addr", "show", "dev", "kvshareA"});
                return probe.waitForFinished(5000) && probe.readAllStandardOutput().contains(kAddressA.toLatin1());
            },
            20000)); // set-up only: a loaded machine may take long to start the namespace's shell
        m_emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_emulator.start(QStringLiteral("nsenter"), {"-t", pid, "-n", QStringLiteral(DEVICEEMULATOR_EXECUTABLE), "--count", "1"});
        ASSERT_TRUE(m_emulator.waitForStarted(kWaitMs));

        m_serverB.setProcessEnvironment(m_installB.environment());
        m_serverB.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_serverB.start(m_installB.executable(), QStringList());
        ASSERT_TRUE(m_serverB.waitForStarted(kWaitMs));

        m_callbackState = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<ProxyForClientProcessor>(m_callbacks), nullptr);
        m_callbackServer = std::make_unique<Tamsu::ServerThread>(m_callbackState, false);
        PortRun run(1);
        run.release();
        m_callbackServer->setPort(run.base());
        m_callbackServer->start();
    }
    void TearDown() override
    {
        m_connection.reset();
        for (QProcess *process : {&m_serverB, &m_emulator, &m_serverA}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kWaitMs);
            }
        }
        if (m_callbackServer)
            m_callbackServer->stop();
    }

    void registerWithB()
    {
        ASSERT_TRUE(waitUntil([&] {
            try {
                m_connection = std::make_unique<ServerConnection>(kListenPort);
                return true;
            } catch (const std::exception &) {
                return false;
            }
        }));
        ST_Register_Request request;
        request.m_requstHeader.m_label = 1;
        request.m_requstHeader.m_strClientKey = kClientKey;
        request.m_requstHeader.m_timeout = 5000;
        request.m_strConnectionKey = "127.0.0.1_18951";
        request.m_client_ipSet = {"127.0.0.1"};
        request.m_client_port = static_cast<std::int16_t>(m_callbackServer->getPort());
        request.m_client_name = "Sharing";
        request.m_client_version = "1.0";
        ASSERT_TRUE(m_connection->client.send_Login_Request(request));
        ASSERT_TRUE(waitUntil([&] {
            for (const Callback &call : m_callbacks->calls())
                if (call.name == "send_Login_Response")
                    return true;
            return false;
        }));
    }

    ServerInstall m_installA{QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer")};
    ServerInstall m_installB{QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer")};
    QProcess m_serverA;
    QProcess m_emulator;
    QProcess m_serverB;
    std::shared_ptr<PushCallbacks> m_callbacks = std::make_shared<PushCallbacks>();
    std::shared_ptr<Tamsu::Service::MonitorServerState> m_callbackState;
    std::unique_ptr<Tamsu::ServerThread> m_callbackServer;
    std::unique_ptr<ServerConnection> m_connection;
};

TEST_F(SharingEndToEnd, aStoppingServersDeviceLeavesAtOnce)
{
    registerWithB();
    ASSERT_TRUE(waitUntil([&] { return m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 30000));
    m_serverA.terminate();
    ASSERT_TRUE(m_serverA.waitForFinished(kWaitMs));
    EXPECT_EQ(m_serverA.exitCode(), 0);
    // The offline packet, not the expiry (3 s and more), takes it away.
    EXPECT_TRUE(waitUntil([&] { return !m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 2500));
}

TEST_F(SharingEndToEnd, aSilentServersDeviceLeavesAfterTheExpiry)
{
    registerWithB();
    ASSERT_TRUE(waitUntil([&] { return m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 30000));
    ::kill(static_cast<pid_t>(m_serverA.processId()), SIGKILL);
    ASSERT_TRUE(m_serverA.waitForFinished(kWaitMs));
    EXPECT_TRUE(waitUntil([&] { return !m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 10000));
}

TEST_F(SharingEndToEnd, sharingSwitchedOffAndOnAtTheClientsServer)
{
    registerWithB();
    ASSERT_TRUE(waitUntil([&] { return m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 30000));
    const auto switchSharing = [&](bool on, int label) {
        ST_EnabledLocalServerHLHT request;
        request.m_requstHeader.m_label = label;
        request.m_requstHeader.m_strClientKey = kClientKey;
        request.m_requstHeader.m_timeout = 5000;
        request.m_bIsEnabledHLHT = on;
        // The server answers false for this call; the switch is answered by a reply.
        m_connection->client.send_EnabledLocalServerHLHT_Request(request);
    };
    switchSharing(false, 2);
    ASSERT_TRUE(waitUntil([&] { return !m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 5000));
    EXPECT_NE(readFile(m_installB.settingsFile()).indexOf("IsSharedDeviceInfo=0"), -1);
    // On again: B's cards are announced anew and A's answer brings the device back.
    switchSharing(true, 3);
    EXPECT_TRUE(waitUntil([&] { return m_callbacks->latestHasDeviceOf(kAddressA.toStdString()); }, 20000));
    EXPECT_NE(readFile(m_installB.settingsFile()).indexOf("IsSharedDeviceInfo=1"), -1);
}

} // namespace
