#include "callbackdialer.h"

#include <zelkbreakpad/threadcrashstack.h>

CallbackDialer::CallbackDialer() : m_thread([this] { run(); })
{
}

CallbackDialer::~CallbackDialer()
{
    stop();
}

void CallbackDialer::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_tasks.push_back(std::move(task));
    }
    m_cond.notify_one();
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
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) {
                return;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
