#pragma once

// PolledPortEnumerator: the shape that the serial and USB enumerators share. A worker
// thread lists the ports that exist now once per poll interval and reports the
// differences to the device finder: a new port as appeared (change 1); a known port
// that is no longer listed as disappeared (change 2), in every cycle until the finder
// forgets it with removeDevPortFromEnumerator. A forgotten port that is still listed
// is reported as appeared again by the next cycle.

#include "devicechangemsgdata.h"
#include "enumeratorsettings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class PolledPortEnumerator
{
public:
    // The log lines of one enumerator (printf formats taking the port text).
    struct Texts
    {
        const char* name;
        const char* initOk;
        const char* add;
        const char* remove;
        const char* known;
    };

    virtual ~PolledPortEnumerator();
    PolledPortEnumerator(const PolledPortEnumerator&) = delete;
    PolledPortEnumerator& operator=(const PolledPortEnumerator&) = delete;

    // Starts the worker with the configured settings (or the given ones).
    bool init();
    bool init(const EnumeratorSettings& settings);
    // Stops and joins the worker; returns after the cycle in progress.
    void unInit();
    void removeDevPortFromEnumerator(const std::string& portText);
    void printLog();
    // One cycle: list, report, remember (also called by the worker).
    void findChangePortList();
    // Settings for cycles run without init (tests).
    void setSettings(const EnumeratorSettings& settings);

    bool isRunning() const { return m_bRunning; }
    std::set<std::string> knownPorts();

protected:
    PolledPortEnumerator(INTER_ST::emLinkType linkType, std::uint64_t defaultIntervalMs, const Texts& texts);

    // Adds the ports present now.
    virtual void listPorts(std::set<std::string>& ports) = 0;
    virtual std::uint64_t intervalOf(const EnumeratorSettings& settings) const = 0;
    // Before the worker starts / after it ended; false keeps the worker from starting.
    virtual bool startUp() { return true; }
    virtual void shutDown() {}

private:
    void threadFunc();
    void post(const std::string& port, em_DevPortChange change);

    const INTER_ST::emLinkType m_linkType;
    const Texts m_texts;
    std::set<std::string> m_knownPorts;
    std::recursive_mutex m_portsMutex;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::uint64_t m_nIntervalMs;
    std::string m_strServerDesc;
    std::mutex m_waitMutex;
    std::condition_variable m_wait;
    std::shared_ptr<std::thread> m_thread;
};
