#pragma once

// LocalIpAddrReader: keeps the machine's IPv4 addresses ready for the client. init reads
// them once, then a thread of its own reads them again every 5000 ms (127.0.0.1 only when
// there is no other address); getLocalIpSet copies the latest set, so callers never wait
// for the interfaces, and refreshLocalIpSet reads them at once for a caller that misses
// an address in it.

#include <tamsuproxyclient/tamsuproxyclient_global.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class TAMSUPROXYCLIENT_EXPORT LocalIpAddrReader
{
public:
    static constexpr int kReadIntervalMs = 5000;

    LocalIpAddrReader();
    ~LocalIpAddrReader();
    LocalIpAddrReader(const LocalIpAddrReader &) = delete;
    LocalIpAddrReader &operator=(const LocalIpAddrReader &) = delete;

    bool init();
    void uninit();
    // The latest set; the constructor has taken the first one.
    void getLocalIpSet(std::set<std::string> &out) const;
    // Reads the interfaces now and makes the reading the latest set, which it returns.
    void refreshLocalIpSet(std::set<std::string> &out);
    // One reading of the interfaces, as the thread does it.
    static void readLocalIpSet(std::set<std::string> &out);

private:
    void getLocalIpSetThreadFun();
    // Reads the interfaces and makes the reading the latest set.
    void refresh();

    std::atomic<bool> m_isStop{false};
    std::condition_variable m_waitCondition;
    std::mutex m_waitMutex;
    std::set<std::string> m_localNetCardIpList;
    mutable std::mutex m_localNetCardIpMutex;
    std::shared_ptr<std::thread> m_thread;
};
