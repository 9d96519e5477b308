// The server framework: the launcher's init, start and stop, the ten-port bind rule,
// restart after a failed start, the client protocol stack that calls through it and
// the time-outs of accepted sockets.

#include "rpctestports.h"
#include "../../../support/rpcslowcalls.h"

#include "ProxyForServer.h"

#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <tamsuproxycomminterface/rpclimits.h>
#include <tamsuproxycomminterface/rpcsocket.h>

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

class PingHandler : public ProxyForServerNull
{
public:
    void ping() override { ++pings; }
    bool send_Login_Request(const ST_Register_Request& pack) override
    {
        ++requests;
        return !pack.m_client_ipSet.empty();
    }
    bool send_ProtoData_Request(const ST_ProtolData_Request&) override
    {
        ++requests;
        return true;
    }
    std::atomic<int> pings{0};
    std::atomic<int> requests{0};
};

struct Server
{
    std::shared_ptr<PingHandler> handler = std::make_shared<PingHandler>();
    std::shared_ptr<Tamsu::Service::MonitorServerState> state = std::make_shared<Tamsu::Service::MonitorServerState>(
        std::make_shared<ProxyForServerProcessor>(handler), nullptr);
    Tamsu::ServerThread thread{state, false};
};

void pingAt(std::uint16_t port)
{
    auto protocol = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", port);
    protocol->getTransport()->open();
    ProxyForServerClient(protocol).ping();
    protocol->getTransport()->close();
}

} // namespace

TEST(RpcFramework, bindsTheFirstFreeOfTenPorts)
{
    // Ports base..base+3: the first `busy` are held by other sockets.
    for (int busy : {0, 3}) {
        RpcTest::PortRun run(4);
        ASSERT_TRUE(run.valid());
        run.release(static_cast<std::size_t>(busy));
        Server server;
        server.thread.setPort(run.base());
        server.thread.start();
        EXPECT_EQ(server.thread.getPort(), run.base() + busy);
        pingAt(server.thread.getPort());
        EXPECT_EQ(server.handler->pings.load(), 1);
        server.thread.stop();
    }
}

TEST(RpcFramework, failedStartCanBeRepeatedOnceAPortIsFree)
{
    RpcTest::PortRun run(10);
    ASSERT_TRUE(run.valid());
    Server server;
    server.thread.setPort(run.base());
    try {
        server.thread.start();
        FAIL() << "started although every port was taken";
    } catch (const apache::thrift::transport::TTransportException& e) {
        EXPECT_STREQ(e.what(), "failed to bind on server socket");
    }
    run.release(9);
    server.thread.setPort(run.base());
    server.thread.start();
    EXPECT_EQ(server.thread.getPort(), run.base() + 9);
    pingAt(server.thread.getPort());
    server.thread.stop();
}

TEST(RpcLauncher, startsOnlyAfterInitAndAFailedStartOrAStopLeavesNothingToStart)
{
    RpcTest::PortRun run(10);
    ASSERT_TRUE(run.valid());
    auto handler = std::make_shared<PingHandler>();
    auto processor = std::make_shared<ProxyForServerProcessor>(handler);
    ServerProxyLaunch* launcher = ServerProxyLaunch::instance();

    EXPECT_FALSE(launcher->start(run.base()));
    EXPECT_EQ(launcher->listenPort(), 0);

    // Every port taken: the start throws and drops the server, so starting again
    // without a new init neither serves nor touches a released server thread.
    EXPECT_TRUE(launcher->init(processor, nullptr));
    EXPECT_THROW(launcher->start(run.base()), apache::thrift::transport::TTransportException);
    EXPECT_FALSE(launcher->start(run.base()));
    EXPECT_EQ(launcher->listenPort(), 0);

    run.release();
    EXPECT_TRUE(launcher->init(processor, nullptr));
    ASSERT_TRUE(launcher->start(run.base()));
    EXPECT_EQ(launcher->listenPort(), run.base());
    pingAt(launcher->listenPort());
    EXPECT_EQ(handler->pings.load(), 1);

    EXPECT_TRUE(launcher->stop());
    EXPECT_EQ(launcher->listenPort(), 0);
    EXPECT_FALSE(launcher->start(run.base()));
    EXPECT_TRUE(launcher->stop());
    ServerProxyLaunch::releaseInstance();
}

TEST(RpcFramework, portZeroIsRefused)
{
    Server server;
    server.thread.setPort(0);
    EXPECT_THROW(server.thread.start(), apache::thrift::transport::TTransportException);
}

TEST(RpcFramework, idleConnectionsStayButAStalledMessageIsCut)
{
    RpcTest::PortRun run(1);
    run.release();
    Server server;
    server.thread.setPort(run.base());
    server.thread.start();

    auto idle = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", run.base());
    idle->getTransport()->open();
    ProxyForServerClient idleClient(idle);
    idleClient.ping();
    // Idle for longer than the per-message receive time-out: the behaviour under test is
    // that nothing happens, so this waits out the time.
    std::this_thread::sleep_for(std::chrono::milliseconds(Tamsu::RpcLimits::kReceiveTimeoutMs + 500));
    idleClient.ping();

    // A message that stops after three bytes: the server gives up on it and closes.
    apache::thrift::transport::TSocket stalled("127.0.0.1", run.base());
    stalled.setRecvTimeout(Tamsu::RpcLimits::kReceiveTimeoutMs * 5);
    stalled.open();
    const uint8_t start[] = {0x80, 0x01, 0x00};
    stalled.write(start, sizeof(start));
    stalled.flush();
    uint8_t byte = 0;
    EXPECT_EQ(stalled.read(&byte, 1), 0u) << "the server closes the connection";
    EXPECT_EQ(server.handler->pings.load(), 2);
    server.thread.stop();
}

// A peer whose messages carry no version word (the binary protocol's old form) is
// served as well.
TEST(RpcFramework, messagesWithoutTheVersionWordAreServed)
{
    RpcTest::PortRun run(1);
    run.release();
    Server server;
    server.thread.setPort(run.base());
    server.thread.start();

    auto socket = std::make_shared<apache::thrift::transport::TSocket>("127.0.0.1", run.base());
    socket->setRecvTimeout(Tamsu::RpcLimits::kReceiveTimeoutMs);
    auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket);
    auto oldForm = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
        std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport, 0, 0, false, false),
        Tamsu::kMonitorServiceName);
    transport->open();
    EXPECT_NO_THROW(ProxyForServerClient(oldForm).ping());
    transport->close();
    pingAt(run.base());
    EXPECT_EQ(server.handler->pings.load(), 2);
    server.thread.stop();
}

// The message size limit holds for each message, not for all a connection carries: a
// desktop's connection lives for days.
TEST(RpcFramework, aConnectionCarriesMoreThanTheMessageLimitInAllButNoMessageAboveIt)
{
    RpcTest::PortRun run(1);
    run.release();
    Server server;
    server.thread.setPort(run.base());
    server.thread.start();

    auto protocol = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", run.base());
    // Each call waits for the server to read a few megabytes.
    ASSERT_TRUE(tiventest::allowSlowCalls(protocol, 20000));
    protocol->getTransport()->open();
    ProxyForServerClient client(protocol);
    // Many short strings: each is read out of the transport's buffer, which is what the
    // transport counts against the limit.
    ST_Register_Request login;
    for (int i = 0; i < 40000; ++i)
        login.m_client_ipSet.insert(std::to_string(i) + std::string(56, '.'));
    // Twice the limit in all.
    const int calls = 2 * Tamsu::RpcLimits::kMaxMessageSize / (40000 * 60);
    for (int i = 0; i < calls; ++i)
        ASSERT_TRUE(client.send_Login_Request(login)) << "call " << i;
    EXPECT_EQ(server.handler->requests.load(), calls);
    client.ping();
    EXPECT_EQ(server.handler->pings.load(), 1);

    // One message above the limit is still refused: the server closes the connection.
    ST_ProtolData_Request pack;
    pack.m_tgcrd.m_data.assign(static_cast<std::size_t>(Tamsu::RpcLimits::kMaxMessageSize) + 1, 'x');
    EXPECT_THROW(client.send_ProtoData_Request(pack), apache::thrift::TException);
    EXPECT_EQ(server.handler->requests.load(), calls);
    server.thread.stop();
}

// An accepted connection's socket: a read ends after the receive time-out set last,
// waiting in its poll when it has a stop listener and in the receive (the socket option)
// when it has none; a missing socket is left alone.
TEST(RpcServerSocket, aReadEndsAfterTheTimeOutSetLast)
{
    Tamsu::setReadTimeout(nullptr, 100);
    int stopPipe[2];
    ASSERT_EQ(::pipe(stopPipe), 0);
    for (const bool withListener : {true, false}) {
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        auto listener = withListener ? std::make_shared<THRIFT_SOCKET>(stopPipe[0]) : nullptr;
        Tamsu::RpcServerSocket socket(pair[0], listener, nullptr);
        Tamsu::setReadTimeout(&socket, 5000);
        Tamsu::setReadTimeout(&socket, 200);
        // A read that no time-out ends is ended by the peer closing, late.
        std::mutex mutex;
        std::condition_variable cond;
        bool done = false;
        std::thread peer([&, end = pair[1]] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!cond.wait_for(lock, std::chrono::seconds(6), [&] { return done; }))
                ::shutdown(end, SHUT_RDWR);
        });
        const auto start = std::chrono::steady_clock::now();
        uint8_t byte = 0;
        try {
            socket.read(&byte, 1);
            ADD_FAILURE() << "read returned without data";
        } catch (const apache::thrift::transport::TTransportException& e) {
            EXPECT_EQ(e.getType(), apache::thrift::transport::TTransportException::TIMED_OUT) << e.what();
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(150)) << withListener;
        EXPECT_LT(waited, std::chrono::milliseconds(4000)) << withListener << ": the time-out set before it held";
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        cond.notify_all();
        peer.join();
        socket.close();
        ::close(pair[1]);
    }
    ::close(stopPipe[0]);
    ::close(stopPipe[1]);
}
