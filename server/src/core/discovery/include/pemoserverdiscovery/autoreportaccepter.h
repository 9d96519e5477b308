#pragma once

// AutoReportAccepter: listens for the reports that devices push as UDP datagrams,
// parses each datagram on its own with the extended device protocol, forwards every
// whole, checked report of a device this server has a link to as a device auto-report
// reply to the clients, and acknowledges it to the device when its code asks for
// that. Datagrams from other senders are dropped.

#include "pemoserverdiscovery_global.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class PEMOSERVERDISCOVERY_EXPORT AutoReportAccepter
{
public:
    static constexpr std::size_t kMaxDatagram = 4096;

    static AutoReportAccepter* instance();

    // Binds 0.0.0.0 and the configured auto-report port and starts the receive thread;
    // false when the socket cannot be bound.
    bool init();
    void unInit();

    AutoReportAccepter(const AutoReportAccepter&) = delete;
    AutoReportAccepter& operator=(const AutoReportAccepter&) = delete;

private:
    AutoReportAccepter();
    ~AutoReportAccepter();

    struct Private;
    std::unique_ptr<Private> d;
    mutable std::mutex m_mutex;
    std::shared_ptr<std::thread> m_thread;
};
