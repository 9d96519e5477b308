#include "callbackdialer.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

CallbackDialer::CallbackDialer() : m_thread([this] { run(); })
{
}

CallbackDialer::~CallbackDialer()
{
    stop();
}

void CallbackDialer::post(const std::string& key, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            return;
        }
        for (auto& waiting : m_tasks) {
            if (waiting.first == key) {
                waiting.second = std::move(task);
                return;
            }
        }
        m_tasks.emplace_back(key, std::move(task));
    }
    m_cond.notify_one();
}

std::size_t CallbackDialer::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

void CallbackDialer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_cond.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

void CallbackDialer::run()
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "rpc-dialer");
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) {
                return;
            }
            task = std::move(m_tasks.front().second);
            m_tasks.pop_front();
        }
        task();
    }
}
