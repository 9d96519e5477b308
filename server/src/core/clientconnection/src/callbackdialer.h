#pragma once

// Runs the registrations' callback dials one after another on a thread of its own, so
// that no request waits for a slow or unreachable client. Each task carries a key (the
// client key of a registration, or the connection of a refusal): a task posted under a
// key that still has one waiting replaces it, so at most one dial per key is pending
// and a superseded dial is dropped before it dials. stop() drops what has not started
// and joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class CallbackDialer
{
public:
    CallbackDialer();
    ~CallbackDialer();
    CallbackDialer(const CallbackDialer&) = delete;
    CallbackDialer& operator=(const CallbackDialer&) = delete;

    void post(const std::string& key, std::function<void()> task);
    // Number of tasks waiting (not the one running).
    std::size_t pending() const;
    void stop();

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<std::pair<std::string, std::function<void()>>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};
