#pragma once

// CheckThriftConnection: one background thread that starts the RPC listener
// (TCPConnectionClient::init) and, while that fails, tries again once a second until it
// succeeds or unInit() stops it.

#include "pemoserverclientconn_global.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class PEMOSERVERCLIENTCONN_EXPORT CheckThriftConnection
{
public:
    static CheckThriftConnection* instance();

    // Starts the thread; always true.
    bool init();
    // One attempt, unless the listener has started already.
    void initThriftListen();
    // Stops the thread (at once, also in the middle of its wait) and joins it.
    void unInit();

    CheckThriftConnection(const CheckThriftConnection&) = delete;
    CheckThriftConnection& operator=(const CheckThriftConnection&) = delete;

private:
    CheckThriftConnection() = default;
    ~CheckThriftConnection();
    void CheckThriftConnectionFunc();

    bool m_done = false;
    std::condition_variable m_cond;
    std::mutex m_mutex;
    std::shared_ptr<std::thread> m_thread;
};
