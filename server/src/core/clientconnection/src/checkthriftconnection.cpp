#include "pemoserverclientconn/checkthriftconnection.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverclientconn/tcpconnectionclient.h"

#include <pemologger/pemospdlog.h>

#include <chrono>

namespace {

// Set by the first successful attempt and never cleared.
std::atomic<bool> g_listenerStarted{false};

} // namespace

CheckThriftConnection* CheckThriftConnection::instance()
{
    static CheckThriftConnection checker;
    return &checker;
}

CheckThriftConnection::~CheckThriftConnection()
{
    // A thread still retrying at process exit is stopped and joined, never destroyed
    // while joinable (the logger may be gone by now: nothing is logged).
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_cond.notify_all();
    if (m_thread && m_thread->joinable()) {
        m_thread->join();
    }
}

bool CheckThriftConnection::init()
{
    m_thread = std::make_shared<std::thread>([this] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "rpc-listen");
        CheckThriftConnectionFunc();
    });
    PEMO_LOG(1, "CheckThriftConnection is start ok!");
    return true;
}

void CheckThriftConnection::CheckThriftConnectionFunc()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_done) {
                break;
            }
        }
        initThriftListen();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_cond.wait_for(lock, std::chrono::seconds(1), [this] { return m_done; })) {
            break;
        }
    }
    PEMO_LOG(1, "CheckThriftConnection thread exit!");
}

void CheckThriftConnection::initThriftListen()
{
    if (g_listenerStarted.load()) {
        return;
    }
    if (TCPConnectionClient::instance()->init()) {
        g_listenerStarted.store(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        PEMO_LOG(1, " init thrift ok!");
    }
}

void CheckThriftConnection::unInit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_cond.notify_all();
    if (m_thread) {
        PEMO_LOG(1, "CheckThriftConnection Thread runningStatus:%d ", m_thread->joinable() ? 1 : 0);
        if (m_thread->joinable()) {
            m_thread->join();
        }
    }
    PEMO_LOG(1, "CheckThriftConnection unInit ok!");
}
