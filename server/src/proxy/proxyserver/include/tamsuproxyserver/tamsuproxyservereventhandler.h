#pragma once

// TamsuProxyServerEventHandler: the RPC server's connection event handler. It keeps a
// table from connection thread (its thread id text) to the peer's IP address, which the
// core reads while it registers a client on that thread, and when a connection closes
// it drops the entry and injects an unregister request (source type 5, empty client
// key) into the core on the closing connection's thread.
//
// It also keeps connections from holding the server: a peer address may hold at most
// maxConnectionsPerPeer connections (a further one is shut down at once), and a
// connection that owns no client key (the owner test, asked before every wait for the
// next message) is closed when it sends nothing for idleTimeoutMs. A connection that
// owns a key may idle, since the desktop sends no heartbeat. Both are logged.

#include "tamsuproxyserver_global.h"

#include <thrift/server/TServer.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class TamsuProxyServerRequestHandler;

struct TAMSUPROXYSERVER_EXPORT RpcConnectionLimits
{
    // 0: no idle time-out.
    std::uint64_t idleTimeoutMs = 30000;
    // 0: no limit per peer.
    std::size_t maxConnectionsPerPeer = 16;
    // True when the connection served by that thread owns a client key; none: no
    // connection owns one.
    std::function<bool(const std::string& threadId)> ownsClientKey;
};

class TAMSUPROXYSERVER_EXPORT TamsuProxyServerEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    explicit TamsuProxyServerEventHandler(std::shared_ptr<TamsuProxyServerRequestHandler> requestHandler,
                                          RpcConnectionLimits limits = RpcConnectionLimits());
    ~TamsuProxyServerEventHandler() override;

    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void* serverContext, std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

    // The peer address of the connection served by that thread; empty (and a level-3
    // line) when the thread serves no connection.
    void getCleintIpOfThreadId(const std::string& threadId, std::string& clientIp);
    void sendUnRegisterRequestToServer(const std::string& clientKey);

private:
    // One connection's state, its context from createContext to deleteContext; only the
    // connection's own thread uses it.
    struct Connection
    {
        std::string threadId;
        bool refused = false;
        bool idleWait = false;
        std::chrono::steady_clock::time_point waitStart;
    };

    std::shared_ptr<TamsuProxyServerRequestHandler> m_requestHandler;
    const RpcConnectionLimits m_limits;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_threadidClientIpMap;
    std::map<std::string, std::size_t> m_peerCounts;
};
