#pragma once

// One registered client's callback connection and its writer: the replies to a client
// go out on a thread of its own, in the order they were handed over, so that a slow or
// blocking call to one client never holds the replies to another. The call mutex keeps
// one call at a time on the connection (the writer's calls, a removal's close).
//
// A call may also be split (sendFromCaller): when the connection is idle, the caller
// writes the call itself and the writer only reads the client's answer. An idle
// connection has every earlier call answered, so the client has read all that was sent
// and a short write does not block; the reply reaches the client without first waking
// the writer. Nor does the caller wake the writer for the answer: the writer waits on the
// connection's socket itself, so it is the client's answer that wakes it. Tasks and stop
// wake it through a wake-up descriptor of its own. An answer that does not come within
// the connection's receive time-out ends as a timed-out receive does; to see that time
// pass, an idle writer looks up once per receive time-out.

#include "ProxyForClient.h"

#include <chrono>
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
    // Reads the answer of a call sent by sendFromCaller. Runs on the writer without the
    // call mutex (it takes it itself); arrived is false when nothing came within the
    // receive time-out, and the answer is then not read.
    using AnswerHalf = std::function<void(bool arrived)>;

    explicit ClientSlot(ClientPtr client);
    ~ClientSlot();
    ClientSlot(const ClientSlot&) = delete;
    ClientSlot& operator=(const ClientSlot&) = delete;

    // Queues a task for the writer; dropped once the slot stops.
    void post(std::function<void()> task);
    // When no call is queued or under way: runs sendHalf on this thread under the call
    // mutex and, when it returns true, leaves answerHalf to the writer, ahead of anything
    // queued meanwhile. False, with nothing run, when the connection is busy or stopping
    // (the caller then posts the whole call).
    bool sendFromCaller(const std::function<bool()>& sendHalf, AnswerHalf answerHalf);
    // Waits until every task queued so far has run and no call is under way (its answer
    // read or given up), or until the deadline; true when the slot is idle.
    bool waitUntilIdle(std::chrono::steady_clock::time_point deadline);
    // Stops the writer after the task it runs; queued tasks are dropped. From the
    // writer itself it only asks it to stop.
    void stop();
    bool onWriterThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    const ClientPtr client;
    std::mutex callMutex;

private:
    void run();
    // With m_mutex held: starts the writer on first use.
    void startLocked();
    void wakeWriter();
    // Waits until the wake-up descriptor or the socket (when watched) is readable, or the
    // time-out has passed; true when the socket is readable.
    bool waitForWork(bool watchSocket, std::chrono::steady_clock::duration timeout);

    const int m_socket; // the connection's socket, -1 when it has none to watch
    const int m_wake;   // wakes the writer for tasks and stop
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    AnswerHalf m_answer;                                // the answer owed for the call sent last
    std::chrono::steady_clock::time_point m_answerDue;  // when it is given up
    bool m_stopping = false;
    bool m_started = false;
    bool m_callUnderWay = false;   // a task of the writer, a caller's send half or an owed answer
    bool m_sending = false;        // a caller's send half runs
    bool m_socketReadable = false; // the writer saw the socket readable and has not read it
    bool m_watchIdleSocket = true; // the writer watches the socket while nothing is owed
    bool m_writerBlind = false;    // the writer waits without watching the socket
    int m_idleWaiters = 0;         // threads in waitUntilIdle
    std::condition_variable m_idle;
    std::thread m_thread;
};
