#pragma once

// The server factory of the RPC framework: Tamsu::ServerState builds one server;
// Tamsu::Service::MonitorServerState, its one implementation, builds the threaded
// server that serves the user's processor under the service name "MonitorServer", and
// (static createClient) every client protocol stack of the system.

#include "tamsuproxycomminterface_global.h"

#include <cstdint>
#include <memory>
#include <string>

namespace apache { namespace thrift {
class TProcessor;
namespace server { class TServer; class TServerEventHandler; }
namespace protocol { class TMultiplexedProtocol; }
} }

namespace Tamsu {

// The service name under which both services are multiplexed.
constexpr const char kMonitorServiceName[] = "MonitorServer";

class TAMSUPROXYCOMMINTERFACE_EXPORT ServerState
{
public:
    virtual ~ServerState();
    // A new server for the port; it listens only once it serves.
    virtual std::shared_ptr<apache::thrift::server::TServer> createServer(std::uint16_t port) = 0;
    // The connection event handler to install once the server listens (none by default).
    virtual std::shared_ptr<apache::thrift::server::TServerEventHandler> serverEventHandler();
    // Told the port on which the server listens.
    virtual void onBindSuccess(std::uint16_t port);
};

namespace Service {

class TAMSUPROXYCOMMINTERFACE_EXPORT MonitorServerState : public ServerState
{
public:
    MonitorServerState() = default;
    MonitorServerState(std::shared_ptr<apache::thrift::TProcessor> processor,
                       std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler);

    // Threaded server on all IPv4 interfaces: buffered transport, binary protocol, the
    // processor multiplexed as "MonitorServer", one thread per connection, with the
    // limits of RpcLimits.
    std::shared_ptr<apache::thrift::server::TServer> createServer(std::uint16_t port) override;
    std::shared_ptr<apache::thrift::server::TServerEventHandler> serverEventHandler() override;
    void onBindSuccess(std::uint16_t port) override;

    // A protocol for calls to "MonitorServer" at host:port (socket with the connect,
    // send and receive time-outs of RpcLimits, buffered transport, binary protocol).
    // The socket is not opened: the caller opens the transport before the first call.
    static std::shared_ptr<apache::thrift::protocol::TMultiplexedProtocol> createClient(const std::string& host,
                                                                                        std::uint16_t port);

private:
    std::uint16_t m_port = 0;
    std::shared_ptr<apache::thrift::TProcessor> m_processor;
    std::shared_ptr<apache::thrift::server::TServerEventHandler> m_eventHandler;
};

} // namespace Service
} // namespace Tamsu
