#pragma once

// Runs the registrations' callback dials one after another on a thread of its own, so
// that no request waits for a slow or unreachable client. stop() drops what has not
// started and joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CallbackDialer
{
public:
    CallbackDialer();
    ~CallbackDialer();
    CallbackDialer(const CallbackDialer&) = delete;
    CallbackDialer& operator=(const CallbackDialer&) = delete;

    void post(std::function<void()> task);
    void stop();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};
