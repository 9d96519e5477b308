#pragma once

// LanPortEnumerator: LAN discovery over every network card of the host. Its worker
// runs one discovery cycle per poll interval: it hands new and vanished cards to the
// server interconnection (through the device finder), keeps one broadcaster per card
// and sends the discovery request on each. After new cards it first waits for other
// servers' announcements (the configured time per new card).

#include "enumeratorsettings.h"
#include "lanportenumeratorbroadcaster.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LanPortEnumerator
{
public:
    // The host's IPv4 address texts and its cards (address and mask).
    using NetCardSource = std::function<void(std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards)>;

    static LanPortEnumerator& instance();
    LanPortEnumerator();
    ~LanPortEnumerator();
    LanPortEnumerator(const LanPortEnumerator&) = delete;
    LanPortEnumerator& operator=(const LanPortEnumerator&) = delete;

    bool init();
    bool init(const EnumeratorSettings& settings);
    void unInit();
    void removeDevPortFromEnumerator(const std::string& portText);
    void clearNetCard_HLHT();
    void printLog();
    // One discovery cycle; true when a broadcaster was added.
    bool findChangeLanPortList();
    void findChangeNetCard_HLHT(const std::vector<LocalNetCardInfo>& cards);

    // Where the cards come from (the tools' card list unless set; tests name
    // loopback cards here).
    void setNetCardSource(NetCardSource source);
    // Settings for cycles run without init (tests).
    void setSettings(const EnumeratorSettings& settings);
    std::vector<std::shared_ptr<LanPortEnumeratorBroadcaster>> broadcasters();
    bool isRunning() const { return m_bRunning; }

private:
    void findLanDeviceThreadFunc();

    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::list<std::shared_ptr<LanPortEnumeratorBroadcaster>> m_broadcasters;
    std::mutex m_listMutex;
    EnumeratorSettings m_settings;
    std::shared_ptr<std::thread> m_thread;
    std::set<std::string> m_netCardsHLHT;
    std::mutex m_netCardMutex;
    std::mutex m_waitMutex;
    std::condition_variable m_wait;
    std::mutex m_sourceMutex;
    NetCardSource m_source;
};
