#pragma once

// The client's callback service on a loopback port of the test's own, with a Thrift
// client that plays the device server calling it.

#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransport.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <memory>
#include <string>

namespace testhelpers {

using namespace Tamsu::Proxy::Comm::Interface;

// The key of the connection to the server on 127.0.0.1.
const std::string kLocalKey = "127.0.0.1_18951";

// Polls the condition until it holds or the time is up.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// A reply header that reports the package numbered `label` done.
inline ST_Package_Response_Header okHeader(quint64 label, const char *message = nullptr)
{
    ST_Package_Response_Header header;
    header.m_label = static_cast<int>(label);
    header.m_commResult = 1;
    header.m_packageResult = 0;
    header.m_ackResult = 0;
    if (message)
        header.__set_m_msg(message);
    return header;
}

// Starts the callback service of a `Proxy`, tells the connection list that the client
// has connected to the server on 127.0.0.1, and connects `m_server` to the service.
template <class Proxy>
class CallbackServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_proxy = std::make_shared<Proxy>();
        m_proxy->initHandle();
        m_handler = m_proxy->clientHandler();
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<ProxyForClientProcessor>(std::static_pointer_cast<ProxyForClientIf>(m_handler)),
            std::make_shared<TamsuProxyClientEventHandler>(m_handler));
        m_callbackServer = std::make_unique<Tamsu::ServerThread>(state, false);
        std::uint16_t port = 0;
        ASSERT_TRUE(TamsuProxyTools::getAvailableListenPort(port));
        m_callbackServer->setPort(port);
        m_callbackServer->start();
        ServerConnectionManager::instance().insertConnection(kLocalKey, std::make_shared<ServerConnection>());
        m_server = connectToCallbacks();
    }
    void TearDown() override
    {
        m_server.reset();
        m_callbackServer->stop();
        ServerConnectionManager::instance().releaseConnectionMap();
    }

    // A further connection to the callback service, from the given local address.
    std::unique_ptr<ProxyForClientClient> connectToCallbacks(const std::string &from = "127.0.0.1")
    {
        auto protocol = Tamsu::Service::MonitorServerState::createClient(from, m_callbackServer->getPort());
        protocol->getTransport()->open();
        return std::make_unique<ProxyForClientClient>(protocol);
    }

    std::shared_ptr<Proxy> m_proxy;
    std::shared_ptr<TamsuProxyClientHandler> m_handler;
    std::unique_ptr<Tamsu::ServerThread> m_callbackServer;
    std::unique_ptr<ProxyForClientClient> m_server;
};

} // namespace testhelpers
