#include "clientslot.h"

#include <pthread.h>

ClientSlot::ClientSlot(ClientPtr callbackClient) : client(std::move(callbackClient))
{
}

ClientSlot::~ClientSlot()
{
    stop();
}

void ClientSlot::queueLocked(std::function<void()> task, bool first)
{
    if (first)
        m_tasks.push_front(std::move(task));
    else
        m_tasks.push_back(std::move(task));
    if (!m_started) {
        // The writer holds the slot while it runs, so a slot removed from its own
        // writer stays alive until the writer has returned.
        m_started = true;
        m_thread = std::thread([self = shared_from_this()] { self->run(); });
    }
}

void ClientSlot::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        queueLocked(std::move(task), false);
    }
    m_cond.notify_one();
}

bool ClientSlot::sendFromCaller(const std::function<bool()>& sendHalf, std::function<void()> answerHalf)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping || m_callUnderWay || !m_tasks.empty())
            return false;
        m_callUnderWay = true;
    }
    bool sent = false;
    {
        std::lock_guard<std::mutex> call(callMutex);
        sent = sendHalf();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callUnderWay = false;
        if (sent && !m_stopping)
            queueLocked(std::move(answerHalf), true);
    }
    m_cond.notify_one();
    return true;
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
            m_cond.wait(lock, [this] { return m_stopping || (!m_tasks.empty() && !m_callUnderWay); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_callUnderWay = true;
        }
        task();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callUnderWay = false;
    }
}
