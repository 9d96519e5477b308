#include "tamsuproxycomminterface/monitorserverstate.h"

#include "frameworklog.h"
#include "tamsuproxycomminterface/multiplexedprocessor.h"
#include "tamsuproxycomminterface/rpclimits.h"
#include "tamsuproxycomminterface/rpcsocket.h"

#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/server/TThreadedServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TSocket.h>

#include <zelkbreakpad/threadcrashstack.h>

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TBinaryProtocolFactory;
using apache::thrift::protocol::TMultiplexedProtocol;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportFactory;

namespace Tamsu {

namespace {

// Accepted sockets carry the message size limits of RpcLimits and change their receive
// time-out without a system call (RpcServerSocket).
class LimitedServerSocket : public TServerSocket
{
public:
    LimitedServerSocket(const std::string& address, int port, std::shared_ptr<TConfiguration> config)
        : TServerSocket(address, port), m_config(std::move(config))
    {
    }

protected:
    std::shared_ptr<TSocket> createSocket(THRIFT_SOCKET client) override
    {
        return std::make_shared<RpcServerSocket>(client, interruptableChildren_ ? pChildInterruptSockReader_ : nullptr,
                                                 m_config);
    }

private:
    std::shared_ptr<TConfiguration> m_config;
};

// A buffered transport whose message size limit holds for each message. Thrift counts
// what a transport reads against the limit until the count is reset, and the buffered
// transport never resets it: a connection was cut ("MaxMessageSize reached") once it had
// carried the limit in all, however small its messages. The count starts again at the
// end of each message read.
class MessageBufferedTransport : public TBufferedTransport
{
public:
    using TBufferedTransport::TBufferedTransport;

    uint32_t readEnd() override
    {
        const uint32_t bytes = TBufferedTransport::readEnd();
        resetConsumedMessageSize();
        return bytes;
    }
};

// Buffered transports (512-byte buffers) that carry the limits of RpcLimits.
class LimitedBufferedTransportFactory : public TTransportFactory
{
public:
    explicit LimitedBufferedTransportFactory(std::shared_ptr<TConfiguration> config) : m_config(std::move(config)) {}

    std::shared_ptr<TTransport> getTransport(std::shared_ptr<TTransport> transport) override
    {
        return std::make_shared<MessageBufferedTransport>(transport, m_config);
    }

private:
    std::shared_ptr<TConfiguration> m_config;
};


// Runs a connection of the RPC server with the crash handler's stack in place, as every
// thread that the program starts has it.
class CrashStackRunnable : public apache::thrift::concurrency::Runnable
{
public:
    explicit CrashStackRunnable(std::shared_ptr<apache::thrift::concurrency::Runnable> inner) : m_inner(std::move(inner)) {}
    void run() override
    {
        ZelkBreakpad::installThreadCrashStack();
        m_inner->run();
    }

private:
    std::shared_ptr<apache::thrift::concurrency::Runnable> m_inner;
};

class CrashStackThreadFactory : public apache::thrift::concurrency::ThreadFactory
{
public:
    CrashStackThreadFactory() : ThreadFactory(false) {}
    std::shared_ptr<apache::thrift::concurrency::Thread>
    newThread(std::shared_ptr<apache::thrift::concurrency::Runnable> runnable) const override
    {
        return ThreadFactory::newThread(std::make_shared<CrashStackRunnable>(std::move(runnable)));
    }
};

} // namespace

ServerState::~ServerState() = default;

std::shared_ptr<apache::thrift::server::TServerEventHandler> ServerState::serverEventHandler()
{
    return {};
}

void ServerState::onBindSuccess(std::uint16_t)
{
}

namespace Service {

MonitorServerState::MonitorServerState(std::shared_ptr<apache::thrift::TProcessor> processor,
                                       std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler)
    : m_processor(std::move(processor)), m_eventHandler(std::move(eventHandler))
{
}

std::shared_ptr<apache::thrift::server::TServer> MonitorServerState::createServer(std::uint16_t port)
{
    std::shared_ptr<TConfiguration> config = makeRpcConfiguration();
    auto transportFactory = std::make_shared<LimitedBufferedTransportFactory>(config);
    auto protocolFactory = std::make_shared<TBinaryProtocolFactory>(RpcLimits::kMaxStringSize,
                                                                    RpcLimits::kMaxContainerSize, false, true);
    auto multiplexed = std::make_shared<Proxy::Comm::Interface::MultiplexedProcessor>();
    multiplexed->registerProcessor(kMonitorServiceName, m_processor);

    auto serverSocket = std::make_shared<LimitedServerSocket>("0.0.0.0", port, config);
    serverSocket->setSendTimeout(RpcLimits::kSendTimeoutMs);
    serverSocket->setKeepAlive(true);

    auto server = std::make_shared<apache::thrift::server::TThreadedServer>(
        multiplexed, serverSocket, transportFactory, protocolFactory,
        std::make_shared<CrashStackThreadFactory>());
    server->setConcurrentClientLimit(RpcLimits::kMaxConnections);
    Internal::clientLog(Internal::FrameworkLogLevel::Debug,
                        " thrift server was created...  port is:" + std::to_string(port));
    return server;
}

std::shared_ptr<apache::thrift::server::TServerEventHandler> MonitorServerState::serverEventHandler()
{
    return m_eventHandler;
}

void MonitorServerState::onBindSuccess(std::uint16_t port)
{
    m_port = port;
}

std::shared_ptr<TMultiplexedProtocol> MonitorServerState::createClient(const std::string& host, std::uint16_t port)
{
    std::shared_ptr<TConfiguration> config = makeRpcConfiguration();
    auto socket = std::make_shared<TSocket>(host, port, config);
    socket->setConnTimeout(RpcLimits::kConnectTimeoutMs);
    socket->setSendTimeout(RpcLimits::kSendTimeoutMs);
    socket->setRecvTimeout(RpcLimits::kReceiveTimeoutMs);
    auto transport = std::make_shared<TBufferedTransport>(socket, config);
    auto binary = std::make_shared<TBinaryProtocol>(transport, RpcLimits::kMaxStringSize,
                                                    RpcLimits::kMaxContainerSize, false, true);
    auto protocol = std::make_shared<TMultiplexedProtocol>(binary, kMonitorServiceName);
    Internal::clientLog(Internal::FrameworkLogLevel::Debug,
                        " thrift server was created...  ip:" + host + "  port:" + std::to_string(port));
    return protocol;
}

} // namespace Service
} // namespace Tamsu
