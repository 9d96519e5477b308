#pragma once

// One registered client's callback connection and its writer: the replies to a client
// go out on a thread of its own, in the order they were handed over, so that a slow or
// blocking call to one client never holds the replies to another. The call mutex keeps
// one call at a time on the connection (the writer's calls, a removal's close).
//
// A call may also be split (sendFromCaller): when the connection is idle, the caller
// writes the call itself and the writer only waits for the client's answer. An idle
// connection has every earlier call answered, so the client has read all that was sent
// and a short write does not block; the reply reaches the client without first waking
// the writer.

#include "ProxyForClient.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace INTER_ST { class InterProtocolBase; }

// The first and last detail lines of every reply sent to a client.
void logReplyStart(const INTER_ST::InterProtocolBase& message);
void logReplyEnd();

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
    // When no call is queued or under way: runs sendHalf on this thread under the call
    // mutex and, when it returns true, queues answerHalf for the writer ahead of anything
    // queued meanwhile. False, with nothing run, when the connection is busy or stopping
    // (the caller then posts the whole call).
    bool sendFromCaller(const std::function<bool()>& sendHalf, std::function<void()> answerHalf);
    // Stops the writer after the task it runs; queued tasks are dropped. From the
    // writer itself it only asks it to stop.
    void stop();
    bool onWriterThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    const ClientPtr client;
    std::mutex callMutex;

private:
    void run();
    // With m_mutex held: queues the task and starts the writer on first use.
    void queueLocked(std::function<void()> task, bool first);

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    bool m_started = false;
    bool m_callUnderWay = false; // a task of the writer, or a caller's send half, runs
    std::thread m_thread;
};
