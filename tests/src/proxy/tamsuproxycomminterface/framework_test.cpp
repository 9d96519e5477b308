// The server framework: the ten-port bind rule, restart after a failed start, and the
// client protocol stack that calls through it.

#include "rpctestports.h"

#include "ProxyForServer.h"

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <tamsuproxycomminterface/rpclimits.h>

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

class PingHandler : public ProxyForServerNull
{
public:
    void ping() override { ++pings; }
    std::atomic<int> pings{0};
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
