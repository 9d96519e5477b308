#include "tamsuproxycomminterface/monitorserverlaunch.h"

#include "tamsuproxycomminterface/monitorserverstate.h"
#include "tamsuproxycomminterface/thriftserverthread.h"

#include <mutex>

namespace {

std::mutex g_instanceMutex;
ServerProxyLaunch* g_instance = nullptr;

} // namespace

ServerProxyLaunch* ServerProxyLaunch::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) {
        g_instance = new ServerProxyLaunch();
    }
    return g_instance;
}

void ServerProxyLaunch::releaseInstance()
{
    ServerProxyLaunch* launcher = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        launcher = g_instance;
        g_instance = nullptr;
    }
    delete launcher;
}

ServerProxyLaunch::~ServerProxyLaunch() = default;

bool ServerProxyLaunch::init(std::shared_ptr<apache::thrift::TProcessor> processor,
                             std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler)
{
    if (!m_serverState) {
        m_serverState = std::make_shared<Tamsu::Service::MonitorServerState>(std::move(processor), std::move(eventHandler));
    }
    if (!m_serverThread) {
        m_serverThread = std::make_shared<Tamsu::ServerThread>(m_serverState, false);
    }
    return true;
}

bool ServerProxyLaunch::start(std::uint16_t port)
{
    if (!m_serverThread) {
        return false;
    }
    m_serverThread->setPort(port);
    try {
        m_serverThread->start();
    } catch (...) {
        // Nothing listens: forget the handlers of this attempt so that the next init
        // builds the server from the caller's new ones.
        m_serverThread.reset();
        m_serverState.reset();
        throw;
    }
    return true;
}

bool ServerProxyLaunch::stop()
{
    if (m_serverThread) {
        m_serverThread->stop();
        m_serverThread.reset();
    }
    m_serverState.reset();
    return true;
}

std::uint16_t ServerProxyLaunch::listenPort() const
{
    return m_serverThread ? m_serverThread->getPort() : 0;
}
