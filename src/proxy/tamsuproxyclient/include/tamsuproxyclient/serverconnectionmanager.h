#pragma once

// ServerConnectionManager: the client's RPC connections to device servers, one per
// connection key ("ip_port"). A connection carries one call at a time: every call
// holds the connection's call mutex for its whole duration (see RpcCall).

#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <ProxyForServer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace apache { namespace thrift { namespace transport { class TTransport; } } }

struct TAMSUPROXYCLIENT_EXPORT ServerConnection
{
    std::shared_ptr<Tamsu::Proxy::Comm::Interface::ProxyForServerClient> client;
    std::shared_ptr<apache::thrift::transport::TTransport> transport;
    // Held for the whole of every call on this connection, and while it is reopened
    // or closed.
    std::mutex callMutex;
};
using ServerConnectionPtr = std::shared_ptr<ServerConnection>;

class TAMSUPROXYCLIENT_EXPORT ServerConnectionManager
{
public:
    static ServerConnectionManager &instance();

    // Opens a new connection (connect time-out 10000 ms) and stores it under its key,
    // replacing an older one; null on failure.
    ServerConnectionPtr connectServerProxy(const std::string &ip, std::uint16_t port);
    // The same, on the calling thread (a pool task would add nothing but a deadlock
    // risk when the pool is busy with callers of the client).
    ServerConnectionPtr tryConnectServerProxy(const std::string &ip, std::uint16_t port);
    // The stored connection, reopened when its transport is closed; null when there is
    // none or it cannot be reopened (the entry stays). The map lock is not held while
    // reopening.
    ServerConnectionPtr isConnectionExist(const std::string &key);
    ServerConnectionPtr findConnection(const std::string &key) const;
    std::map<std::string, ServerConnectionPtr> getConnectionMap() const;
    void insertConnection(const std::string &key, const ServerConnectionPtr &connection);
    void releaseConnectionMap();
    void releaseConnectionMapByKey(const std::string &key);
    // The host parts of the stored keys.
    std::set<std::string> connectedHosts() const;

private:
    ServerConnectionManager() = default;
    static void closeConnection(const ServerConnectionPtr &connection);

    mutable std::mutex m_mutex;
    std::map<std::string, ServerConnectionPtr> m_connectionMap;
};
