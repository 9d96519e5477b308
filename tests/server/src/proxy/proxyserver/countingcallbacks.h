/*
 * Runs a callback server whose handler answers each login or data reply by raising a counter under
 * a mutex, and lets a test block until a counter reaches a total. The service object owns the
 * server thread and shares the handler with it: construction picks a port and starts listening,
 * destruction stops the thread. Counters are cumulative and never reset, so a wait names the total
 * since construction, not an increment.
 */
#pragma once

// A desktop's callback service for benchmarks: it only counts the login and data
// replies (no printing, so a measured road pays nothing its baselines do not), on a
// free loopback port.

#include "ProxyForClient.h"
#include "rpctestports.h"

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include <pthread.h>

namespace RpcTest {

class CountingCallbacks : public Tamsu::Proxy::Comm::Interface::ProxyForClientNull
{
public:
    bool send_Login_Response(const Tamsu::Proxy::Comm::Interface::ST_Register_Response& pack) override
    {
        bump(m_logins);
        // A refused login is counted too; its nonzero ack result merely turns the answer to the
        // caller into false.
        return pack.m_rspHeader.m_ackResult == 0;
    }
    bool send_ProtoData_Response(const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Response& pack) override
    {
        nameThread();
        // Raised before the reply is counted, so a test woken by waitReplies(n) already sees the
        // failures among those n.
        if (pack.m_rspHeader.m_packageResult != 0)
            ++m_failures;
        bump(m_replies);
        return true;
    }
    bool waitReplies(std::uint64_t count) { return waitFor(m_replies, count); }
    bool waitLogins(std::uint64_t count) { return waitFor(m_logins, count); }
    std::uint64_t replies()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_replies;
    }
    std::atomic<int> m_failures{0};

private:
    // The connection threads of the callback service, named for the scheduler's figures.
    static void nameThread()
    {
        thread_local bool named = false;
        if (!named) {
            // The flag belongs to the thread, so each connection thread makes the naming call once
            // and later replies pay a single test.
            named = true;
            pthread_setname_np(pthread_self(), "callback-conn");
        }
    }
    void bump(std::uint64_t& counter)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++counter;
        }
        // Notified after the lock is dropped, so a woken waiter does not run straight into a held
        // mutex.
        m_cond.notify_all();
    }
    bool waitFor(std::uint64_t& counter, std::uint64_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Returns at once if the total is already reached, and false if 20 seconds pass without
        // it.
        return m_cond.wait_for(lock, std::chrono::seconds(20), [&] { return counter >= count; });
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::uint64_t m_logins = 0;
    std::uint64_t m_replies = 0;
};

class CallbackService
{
public:
    CallbackService()
    {
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForClientProcessor>(callbacks), nullptr);
        m_thread = std::make_unique<Tamsu::ServerThread>(state, false);
        PortRun run(1);
        run.release();
        m_thread->setPort(run.base());
        m_thread->start();
    }
    ~CallbackService() { m_thread->stop(); }
    std::uint16_t port() const { return m_thread->getPort(); }
    std::shared_ptr<CountingCallbacks> callbacks = std::make_shared<CountingCallbacks>();

private:
    std::unique_ptr<Tamsu::ServerThread> m_thread;
};

} // namespace RpcTest
