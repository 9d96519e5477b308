#include "clientslot.h"

#include <tamsuproxycomminterface/rpclimits.h>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::chrono::milliseconds kAnswerTimeout(Tamsu::RpcLimits::kReceiveTimeoutMs);

// The socket under the callback client's buffered transport, or -1.
int socketOf(const ClientSlot::ClientPtr& client)
{
    if (!client || !client->getInputProtocol())
        return -1;
    auto buffered =
        std::dynamic_pointer_cast<apache::thrift::transport::TBufferedTransport>(client->getInputProtocol()->getTransport());
    auto socket = buffered ? std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(buffered->getUnderlyingTransport())
                           : nullptr;
    return socket && socket->isOpen() ? socket->getSocketFD() : -1;
}

void drain(int fd)
{
    std::uint64_t count = 0;
    while (::read(fd, &count, sizeof(count)) > 0) {
    }
}

} // namespace

ClientSlot::ClientSlot(ClientPtr callbackClient)
    : client(std::move(callbackClient))
    , m_socket(socketOf(client))
    , m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ClientSlot::~ClientSlot()
{
    stop();
    if (m_wake >= 0)
        ::close(m_wake);
}

void ClientSlot::startLocked()
{
    if (m_started)
        return;
    // The writer holds the slot while it runs, so a slot removed from its own writer
    // stays alive until the writer has returned.
    m_started = true;
    m_thread = std::thread([self = shared_from_this()] { self->run(); });
}

void ClientSlot::wakeWriter()
{
    const std::uint64_t one = 1;
    if (m_wake >= 0)
        (void)::write(m_wake, &one, sizeof(one));
}

void ClientSlot::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_tasks.push_back(std::move(task));
        startLocked();
    }
    wakeWriter();
}

bool ClientSlot::sendFromCaller(const std::function<bool()>& sendHalf, AnswerHalf answerHalf)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping || m_callUnderWay || !m_tasks.empty())
            return false;
        m_callUnderWay = true;
        m_sending = true;
    }
    bool sent = false;
    {
        std::lock_guard<std::mutex> call(callMutex);
        sent = sendHalf();
    }
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sending = false;
        if (sent && !m_stopping) {
            m_answer = std::move(answerHalf);
            // The writer gives the answer up as a timed-out receive would. The answer
            // wakes it; so does the end of its wait, which never lasts longer than the
            // receive time-out, so it is due no earlier than the wait under way ends.
            m_answerDue = std::chrono::steady_clock::now() + kAnswerTimeout;
            startLocked();
        } else {
            m_callUnderWay = false;
            if (m_idleWaiters > 0 && m_tasks.empty())
                m_idle.notify_all();
        }
        // A writer that waits without watching the socket learns of the change only when
        // woken; one that watches it is woken by the answer.
        wake = m_writerBlind || (!sent && !m_tasks.empty());
    }
    if (wake)
        wakeWriter();
    return true;
}

bool ClientSlot::waitUntilIdle(std::chrono::steady_clock::time_point deadline)
{
    if (onWriterThread())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_idleWaiters;
    const bool idle =
        m_idle.wait_until(lock, deadline, [this] { return m_stopping || (m_tasks.empty() && !m_callUnderWay); });
    --m_idleWaiters;
    return idle && m_tasks.empty() && !m_callUnderWay;
}

void ClientSlot::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
        // A wait for the slot to go idle ends with the stop, not at its deadline.
        if (m_idleWaiters > 0)
            m_idle.notify_all();
    }
    wakeWriter();
    if (!m_thread.joinable())
        return;
    if (onWriterThread())
        m_thread.detach();
    else
        m_thread.join();
}

bool ClientSlot::waitForWork(bool watchSocket, std::chrono::steady_clock::duration timeout)
{
    pollfd fds[2] = {{m_wake, POLLIN, 0}, {watchSocket ? m_socket : -1, POLLIN, 0}};
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    const int count = ::poll(fds, 2, static_cast<int>(std::max<std::int64_t>(0, milliseconds)));
    if (count <= 0)
        return false;
    if (fds[0].revents != 0)
        drain(m_wake);
    return fds[1].revents != 0;
}

void ClientSlot::run()
{
    pthread_setname_np(pthread_self(), "rpc-reply");
    for (;;) {
        std::function<void()> task;
        AnswerHalf answer;
        bool arrived = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            const bool due = m_answer && std::chrono::steady_clock::now() >= m_answerDue;
            if (m_answer && (m_socket < 0 || m_socketReadable || due)) {
                // Without a socket to watch the answer is read as it comes, under the
                // connection's own receive time-out.
                answer = std::move(m_answer);
                arrived = m_socket < 0 || m_socketReadable;
                m_socketReadable = false;
            } else if (!m_answer && !m_sending && m_socketReadable) {
                // Readable with nothing owed: the client closed its end or sent what
                // nobody asked for. The next call finds out; until then the socket is
                // watched only while an answer is owed.
                m_socketReadable = false;
                m_watchIdleSocket = false;
                continue;
            } else if (!m_callUnderWay && !m_tasks.empty()) {
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
                m_callUnderWay = true;
            } else {
                // A socket found readable during a send is not watched again (it would
                // stay readable) until the call's answer is recorded.
                const bool watch =
                    m_socket >= 0 && !m_socketReadable && (m_answer || m_sending || m_watchIdleSocket);
                const auto timeout = m_answer ? m_answerDue - std::chrono::steady_clock::now()
                                              : std::chrono::steady_clock::duration(kAnswerTimeout);
                m_writerBlind = !watch;
                lock.unlock();
                const bool readable = waitForWork(watch, timeout);
                lock.lock();
                m_writerBlind = false;
                m_socketReadable = m_socketReadable || readable;
                continue;
            }
        }
        if (task)
            task();
        else
            answer(arrived);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callUnderWay = false;
        if (m_idleWaiters > 0 && m_tasks.empty())
            m_idle.notify_all();
    }
}
