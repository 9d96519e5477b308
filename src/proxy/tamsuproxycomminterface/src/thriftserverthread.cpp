#include "tamsuproxycomminterface/thriftserverthread.h"

#include <zelkbreakpad/threadcrashstack.h>

#include "frameworklog.h"
#include "tamsuproxycomminterface/monitorserverstate.h"

#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/transport/TTransportException.h>

using apache::thrift::transport::TTransportException;
using Tamsu::Internal::FrameworkLogLevel;

namespace Tamsu {

void ServerThread::Helper::run()
{
    ZelkBreakpad::installThreadCrashStack();
    m_owner->run();
}

void ServerThread::Helper::preServe()
{
    m_owner->preServe();
}

ServerThread::ServerThread(std::shared_ptr<ServerState> state, bool autoStart) : m_serverState(std::move(state))
{
    if (autoStart) {
        start();
    }
}

ServerThread::~ServerThread()
{
    if (m_running) {
        try {
            stop();
        } catch (...) {
            Internal::globalOutput(FrameworkLogLevel::Critical, "error shutting down server");
        }
    }
}

void ServerThread::start()
{
    if (m_running) {
        Internal::globalOutput(FrameworkLogLevel::Warning, " Server Thread is running! ");
        return;
    }
    m_running = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_serving = false;
        m_error = false;
    }
    m_helper = std::make_shared<Helper>(this);
    apache::thrift::concurrency::ThreadFactory factory(false);
    m_thread = factory.newThread(m_helper);
    m_thread->start();

    bool failed = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait(lock, [this] { return m_serving || m_error; });
        failed = m_error;
    }
    if (failed) {
        // The thread has given up; join it so that a later start begins afresh.
        m_thread->join();
        m_thread.reset();
        m_server.reset();
        m_running = false;
        Internal::clientLog(FrameworkLogLevel::Critical, "failed to bind on server socket");
        throw TTransportException(TTransportException::NOT_OPEN, "failed to bind on server socket");
    }
}

void ServerThread::run()
{
    // Port 0 would bind a port of the system's choosing, and counting past 65535 would
    // wrap to it: both count as failed attempts.
    for (int attempt = 0; attempt < kBindAttempts; ++attempt) {
        const std::uint16_t port = m_port;
        if (port != 0) {
            m_server = m_serverState->createServer(port);
            m_server->setServerEventHandler(m_helper);
            Internal::clientLog(FrameworkLogLevel::Debug, " thrift server serve started ... port:" + std::to_string(port));
            try {
                m_server->serve();
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_serving) {
                    m_serving = false;
                    Internal::clientLog(FrameworkLogLevel::Critical, " thrift server serve end ...");
                    return;
                }
            } catch (const apache::thrift::TException&) {
                // Binding failed: go on with the next port.
            }
        }
        if (port == 0 || port == 0xFFFF) {
            break;
        }
        m_port = static_cast<std::uint16_t>(port + 1);
    }
    Internal::clientLog(FrameworkLogLevel::Critical, " thrift failed to bind on any port ...");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error = true;
    m_cond.notify_all();
}

void ServerThread::preServe()
{
    m_serverState->onBindSuccess(m_port);
    std::shared_ptr<apache::thrift::server::TServerEventHandler> handler = m_serverState->serverEventHandler();
    m_server->setServerEventHandler(handler);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serving = true;
    m_cond.notify_all();
    if (handler) {
        handler->preServe();
        Internal::clientLog(FrameworkLogLevel::Debug, " Server event handler setted...");
    }
}

void ServerThread::stop()
{
    if (!m_running) {
        return;
    }
    m_server->stop();
    m_running = false;
    m_thread->join();
    m_thread.reset();
    Internal::clientLog(FrameworkLogLevel::Debug, " Thrift server stopped...");
}

void ServerThread::setPort(std::uint16_t port)
{
    m_port = port;
}

std::uint16_t ServerThread::getPort() const
{
    return m_port;
}

} // namespace Tamsu
