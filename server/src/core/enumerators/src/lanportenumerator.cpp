#include "pemoserverenumerators/lanportenumerator.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverenumerators/deviceportchangesink.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <algorithm>

LanPortEnumerator& LanPortEnumerator::instance()
{
    static std::once_flag once;
    static LanPortEnumerator* enumerator = nullptr;
    std::call_once(once, [] { enumerator = new LanPortEnumerator; });
    return *enumerator;
}

LanPortEnumerator::LanPortEnumerator()
    : m_source([](std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards) {
        std::string host;
        PEMO_TOOLS::getLocalPCInfo(host, addresses, cards);
    })
{
}

LanPortEnumerator::~LanPortEnumerator()
{
    unInit();
}

void LanPortEnumerator::setNetCardSource(NetCardSource source)
{
    std::lock_guard<std::mutex> lock(m_sourceMutex);
    m_source = std::move(source);
}

void LanPortEnumerator::setSettings(const EnumeratorSettings& settings)
{
    m_settings = settings;
}

bool LanPortEnumerator::init()
{
    return init(EnumeratorSettings::fromServerCfg());
}

bool LanPortEnumerator::init(const EnumeratorSettings& settings)
{
    m_settings = settings;
    if (!(m_thread && m_thread->joinable())) {
        m_bRunning = true;
        m_thread = std::make_shared<std::thread>([this] {
            ZelkBreakpad::installThreadCrashStack();
            pthread_setname_np(pthread_self(), "lan-enum");
            findLanDeviceThreadFunc();
        });
    }
    PEMO_LOG(1, "LanPortEnumerator init ok! Enumerator interval is %d ", static_cast<int>(m_settings.lanPollIntervalMs));
    return true;
}

void LanPortEnumerator::unInit()
{
    m_bStop = true;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_wait.notify_all();
    }
    const bool joinable = m_thread && m_thread->joinable();
    PEMO_LOG(0, "LanPortEnumerator Thread runningStatus:%d ", joinable ? 1 : 0);
    if (joinable)
        m_thread->join();
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        for (auto& broadcaster : m_broadcasters)
            broadcaster->unInit();
        m_broadcasters.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_netCardMutex);
        m_netCardsHLHT.clear();
    }
    PEMO_LOG(1, "LanPortEnumerator unInit ok!\n");
}

void LanPortEnumerator::findLanDeviceThreadFunc()
{
    while (!m_bStop) {
        if (findChangeLanPortList())
            PEMO_LOG(1, "lan devPort change!");
        if (m_bStop)
            break;
        PEMO_LOG(0, "findLanDeviceThreadFunc.sleep_for  start...");
        std::unique_lock<std::mutex> lock(m_waitMutex);
        m_wait.wait_for(lock, std::chrono::milliseconds(m_settings.lanPollIntervalMs), [this] { return m_bStop.load(); });
        PEMO_LOG(0, "findLanDeviceThreadFunc.sleep_for  end...");
    }
    m_bRunning = false;
    PEMO_LOG(1, "******** LanPortEnumerator exit *******");
}

bool LanPortEnumerator::findChangeLanPortList()
{
    PEMO_LOG(0, " Start udp find device %s", std::string(90, '*').c_str());
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    {
        std::lock_guard<std::mutex> lock(m_sourceMutex);
        if (m_source)
            m_source(addresses, cards);
    }
    findChangeNetCard_HLHT(cards);
    bool changed = false;
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const LocalNetCardInfo& card : cards) {
        const auto it = std::find_if(m_broadcasters.begin(), m_broadcasters.end(),
                                     [&](const auto& b) { return b->getNetCardIp() == card.localIP; });
        if (it == m_broadcasters.end()) {
            PEMO_LOG(1, "add a new netcardIp = %s,customUdp initLocalSocket ...!", card.localIP.c_str());
            auto broadcaster = std::make_shared<LanPortEnumeratorBroadcaster>(card, m_settings);
            if (broadcaster->init() && broadcaster->sendRequest()) {
                m_broadcasters.push_back(broadcaster);
                changed = true;
            } else {
                broadcaster->unInit();
            }
        } else if (!(*it)->sendRequest()) {
            // One failed send says nothing about the devices found through the card
            // (they have links and heartbeats of their own): they are kept and the
            // card is asked again next cycle, on a new socket if its socket is gone.
            PEMO_LOG(2, "udp request on netcardIp = %s failed, its %d devices are kept, asking again next cycle.",
                     card.localIP.c_str(), static_cast<int>((*it)->getDevPortCount()));
            (*it)->reopenSocket();
        }
    }
    for (auto it = m_broadcasters.begin(); it != m_broadcasters.end();) {
        if (std::find(addresses.begin(), addresses.end(), (*it)->getNetCardIp()) != addresses.end()) {
            ++it;
            continue;
        }
        PEMO_LOG(1, "remove a old netcardIp = %s,customUdp unInit ...!", (*it)->getNetCardIp().c_str());
        (*it)->notifyAllDevPortRemove();
        (*it)->unInit();
        it = m_broadcasters.erase(it);
    }
    PEMO_LOG(0, " End udp find device %s", std::string(90, '*').c_str());
    return changed;
}

void LanPortEnumerator::findChangeNetCard_HLHT(const std::vector<LocalNetCardInfo>& cards)
{
    std::size_t added = 0;
    {
        std::lock_guard<std::mutex> lock(m_netCardMutex);
        for (const LocalNetCardInfo& card : cards) {
            if (m_netCardsHLHT.count(card.localIP))
                continue;
            PEMO_LOG(1, "add a ip,ipaddr:%s-curNetcardCount:%d", card.localIP.c_str(), static_cast<int>(cards.size()));
            if (DevicePortChangeSink::netCardOnline(card)) {
                m_netCardsHLHT.insert(card.localIP);
                ++added;
            } else {
                PEMO_LOG(3, "hlht-add a ip error,ipaddr :%s!", card.localIP.c_str());
            }
        }
        for (auto it = m_netCardsHLHT.begin(); it != m_netCardsHLHT.end();) {
            const bool present = std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c.localIP == *it; });
            if (present) {
                ++it;
                continue;
            }
            PEMO_LOG(1, "remove a old ip,ipaddr:%s- curNetcardCount:%d", it->c_str(), static_cast<int>(cards.size()));
            if (DevicePortChangeSink::netCardOffline(*it)) {
                it = m_netCardsHLHT.erase(it);
            } else {
                PEMO_LOG(3, "hlht-remove a ip error,ipaddr :%s!", it->c_str());
                ++it;
            }
        }
    }
    if (added == 0)
        return;
    PEMO_LOG(1, "find  %d netcard", static_cast<int>(added));
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wait.wait_for(lock, std::chrono::milliseconds(added * m_settings.waitPerNewCardMs), [this] { return m_bStop.load(); });
}

void LanPortEnumerator::removeDevPortFromEnumerator(const std::string& portText)
{
    PEMO_LOG(0, "removeDevPortFromEnumerator,port:%s", portText.c_str());
    printLog();
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (auto& broadcaster : m_broadcasters) {
        if (broadcaster->isContainPort(portText)) {
            PEMO_LOG(0, "remove linkPort:%s, m_strNetCardIp :%s!!!", portText.c_str(), broadcaster->getNetCardIp().c_str());
            broadcaster->erasePort(portText);
        }
    }
    // Broadcasters left without devices start afresh in the next cycle.
    for (auto it = m_broadcasters.begin(); it != m_broadcasters.end();) {
        if ((*it)->getDevPortCount() != 0) {
            ++it;
            continue;
        }
        PEMO_LOG(0, "remove netCardIp :%s!!!", (*it)->getNetCardIp().c_str());
        (*it)->unInit();
        it = m_broadcasters.erase(it);
    }
}

void LanPortEnumerator::clearNetCard_HLHT()
{
    std::lock_guard<std::mutex> lock(m_netCardMutex);
    m_netCardsHLHT.clear();
}

void LanPortEnumerator::printLog()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (auto& broadcaster : m_broadcasters)
        PEMO_LOG(0, "localNetCardIp:%s-lanDevList:{%s}.", broadcaster->getNetCardIp().c_str(),
                 broadcaster->getDevPortListText().c_str());
}

std::vector<std::shared_ptr<LanPortEnumeratorBroadcaster>> LanPortEnumerator::broadcasters()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return {m_broadcasters.begin(), m_broadcasters.end()};
}
