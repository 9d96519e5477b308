#pragma once

// ServerProxyLaunch: the process-wide launcher of the RPC framework. It owns the server
// factory (built by init from the user's processor and connection event handler) and
// the server thread (started by start). init keeps what it already has, so a second
// init while a server runs leaves the first processor and event handler in service.
// A failed start drops both, so the next init builds from the caller's new objects.
// After releaseInstance(), instance() makes a new launcher.
//
// The users call init, start, stop and releaseInstance from their start and stop
// paths, never from two threads at once; the launcher takes no lock of its own.

#include "tamsuproxycomminterface_global.h"

#include <cstdint>
#include <memory>

namespace apache { namespace thrift {
class TProcessor;
namespace server { class TServerEventHandler; }
} }

namespace Tamsu { class ServerThread; namespace Service { class MonitorServerState; } }

class TAMSUPROXYCOMMINTERFACE_EXPORT ServerProxyLaunch
{
public:
    static ServerProxyLaunch* instance();
    static void releaseInstance();

    // Always true.
    bool init(std::shared_ptr<apache::thrift::TProcessor> processor,
              std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler);
    // False without init; true once the server listens; throws TTransportException
    // when no port could be bound.
    bool start(std::uint16_t port);
    // Always true.
    bool stop();
    // The port the running server listens on; 0 without a server thread.
    std::uint16_t listenPort() const;

    ServerProxyLaunch(const ServerProxyLaunch&) = delete;
    ServerProxyLaunch& operator=(const ServerProxyLaunch&) = delete;

private:
    ServerProxyLaunch() = default;
    ~ServerProxyLaunch();

    std::shared_ptr<Tamsu::Service::MonitorServerState> m_serverState;
    std::shared_ptr<Tamsu::ServerThread> m_serverThread;
};
