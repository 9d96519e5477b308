#include "clientslot.h"

#include <pthread.h>

ClientSlot::ClientSlot(ClientPtr callbackClient) : client(std::move(callbackClient))
{
}

ClientSlot::~ClientSlot()
{
    stop();
}

void ClientSlot::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_tasks.push_back(std::move(task));
        if (!m_started) {
            // The writer holds the slot while it runs, so a slot removed from its own
            // writer stays alive until the writer has returned.
            m_started = true;
            m_thread = std::thread([self = shared_from_this()] { self->run(); });
        }
    }
    m_cond.notify_one();
}

void ClientSlot::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_cond.notify_all();
    if (!m_thread.joinable())
        return;
    if (onWriterThread())
        m_thread.detach();
    else
        m_thread.join();
}

void ClientSlot::run()
{
    pthread_setname_np(pthread_self(), "rpc-reply");
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
