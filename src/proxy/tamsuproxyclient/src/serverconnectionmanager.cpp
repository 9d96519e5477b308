#include <tamsuproxyclient/serverconnectionmanager.h>

#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/sequencedprotocol.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransport.h>

#include <QDebug>

using Tamsu::Proxy::Comm::Interface::ProxyForServerClient;

ServerConnectionManager &ServerConnectionManager::instance()
{
    static ServerConnectionManager manager;
    return manager;
}

ServerConnectionPtr ServerConnectionManager::connectServerProxy(const std::string &ip, std::uint16_t port)
{
    const std::string key = TamsuProxyTools::createServerConnectionKey(ip, port);
    if (key.empty())
        return nullptr;
    qInfo().noquote() << " [ServerConnectionManager] not found serverEndpoint:" << QString::fromStdString(key)
                      << "'s connection ,will create new connection!";
    std::shared_ptr<apache::thrift::protocol::TMultiplexedProtocol> protocol;
    std::shared_ptr<apache::thrift::transport::TTransport> transport;
    try {
        protocol = Tamsu::Service::MonitorServerState::createClient(ip, port);
        if (!protocol) {
            qCritical().noquote() << " [ServerConnectionManager] connectServerProxy, protocol is nullptr!";
            return nullptr;
        }
        transport = protocol->getTransport();
        if (!transport) {
            qCritical().noquote() << " [ServerConnectionManager] connectServerProxy, pTransport is nullptr!";
            return nullptr;
        }
        transport->open();
        if (!transport->isOpen()) {
            qCritical().noquote() << " [ServerConnectionManager] connect Server error, open transport Error. ";
            return nullptr;
        }
    } catch (const std::exception &e) {
        qCritical().noquote() << " [ServerConnectionManager] transport open error:" << e.what();
        if (transport) {
            try {
                transport->close();
            } catch (const std::exception &closeError) {
                qCritical().noquote() << " [ServerConnectionManager] transport open error,try close Error . "
                                      << closeError.what();
            }
        }
        return nullptr;
    }
    qInfo().noquote() << " [ServerConnectionManager] connect Server success !" << " ,strServerIp: "
                      << QString::fromStdString(ip) << " ,nServerPort:" << port;
    auto connection = std::make_shared<ServerConnection>();
    // Calls of their own sequence numbers: an answer that comes after its call timed out
    // is read past instead of being taken for the next call's.
    connection->client = std::make_shared<ProxyForServerClient>(std::make_shared<Tamsu::SequencedProtocol>(protocol));
    connection->transport = transport;
    insertConnection(key, connection);
    return connection;
}

ServerConnectionPtr ServerConnectionManager::tryConnectServerProxy(const std::string &ip, std::uint16_t port)
{
    try {
        ServerConnectionPtr connection = connectServerProxy(ip, port);
        if (connection)
            qInfo().noquote() << " [ServerConnectionManager] connectServerProxy finished !!! "
                              << " Connect Result is : " << true;
        return connection;
    } catch (const std::exception &e) {
        qCritical().noquote() << " [ServerConnectionManager] tryConnectServerProxy error !!! msg : " << e.what();
        return nullptr;
    }
}

ServerConnectionPtr ServerConnectionManager::isConnectionExist(const std::string &key)
{
    const ServerConnectionPtr connection = findConnection(key);
    if (!connection || !connection->client || !connection->transport)
        return nullptr;
    std::lock_guard<std::mutex> call(connection->callMutex);
    if (connection->transport->isOpen())
        return connection;
    try {
        connection->transport->open();
    } catch (const std::exception &e) {
        qCritical().noquote() << " [ServerConnectionManager] transport open error:" << e.what();
        try {
            connection->transport->close();
        } catch (const std::exception &closeError) {
            qCritical().noquote() << " [ServerConnectionManager] transport open error,try close Error . "
                                  << closeError.what();
        }
        return nullptr;
    }
    return connection->transport->isOpen() ? connection : nullptr;
}

ServerConnectionPtr ServerConnectionManager::findConnection(const std::string &key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_connectionMap.find(key);
    return it == m_connectionMap.end() ? nullptr : it->second;
}

std::map<std::string, ServerConnectionPtr> ServerConnectionManager::getConnectionMap() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectionMap;
}

void ServerConnectionManager::insertConnection(const std::string &key, const ServerConnectionPtr &connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectionMap[key] = connection;
}

void ServerConnectionManager::closeConnection(const ServerConnectionPtr &connection)
{
    if (!connection || !connection->transport)
        return;
    std::lock_guard<std::mutex> call(connection->callMutex);
    try {
        connection->transport->close();
    } catch (const std::exception &e) {
        qCritical().noquote() << " [ServerConnectionManager] ---error   close client connection. " << e.what();
    }
}

void ServerConnectionManager::releaseConnectionMap()
{
    std::map<std::string, ServerConnectionPtr> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        released.swap(m_connectionMap);
    }
    // Closed outside the map lock: a close waits for a call in progress on it.
    for (const auto &entry : released)
        closeConnection(entry.second);
    qInfo().noquote() << " [ServerConnectionManager] releaseConnectionMap ok!!!";
}

void ServerConnectionManager::releaseConnectionMapByKey(const std::string &key)
{
    ServerConnectionPtr released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_connectionMap.find(key);
        if (it == m_connectionMap.end())
            return;
        released = it->second;
        m_connectionMap.erase(it);
    }
    closeConnection(released);
    qInfo().noquote() << " [ServerConnectionManager] releaseConnectionMapByKey ok!!!  connectionKey is "
                      << QString::fromStdString(key);
}

std::set<std::string> ServerConnectionManager::connectedHosts() const
{
    std::set<std::string> hosts;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_connectionMap)
        hosts.insert(TamsuProxyTools::connectionKeyHost(entry.first));
    return hosts;
}
