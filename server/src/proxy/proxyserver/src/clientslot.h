#pragma once

// One registered client's callback connection and its writer: the replies to a client
// go out on a thread of its own, in the order they were handed over, so that a slow or
// blocking call to one client never holds the replies to another. The call mutex keeps
// one call at a time on the connection (the writer's calls, a removal's close).

#include "ProxyForClient.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class ClientSlot : public std::enable_shared_from_this<ClientSlot>
{
public:
    using ClientPtr = std::shared_ptr<Tamsu::Proxy::Comm::Interface::ProxyForClientClient>;

    explicit ClientSlot(ClientPtr client);
    ~ClientSlot();
    ClientSlot(const ClientSlot&) = delete;
    ClientSlot& operator=(const ClientSlot&) = delete;

    // Queues a task for the writer; dropped once the slot stops.
    void post(std::function<void()> task);
    // Stops the writer after the task it runs; queued tasks are dropped. From the
    // writer itself it only asks it to stop.
    void stop();
    bool onWriterThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    const ClientPtr client;
    std::mutex callMutex;

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    bool m_started = false;
    std::thread m_thread;
};
