#include "pemoserverenumerators/polledportenumerator.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverenumerators/deviceportchangesink.h"

#include <pemologger/pemospdlog.h>

#include <chrono>

PolledPortEnumerator::PolledPortEnumerator(INTER_ST::emLinkType linkType, std::uint64_t defaultIntervalMs,
                                           const Texts& texts)
    : m_linkType(linkType)
    , m_texts(texts)
    , m_nIntervalMs(defaultIntervalMs)
{
}

PolledPortEnumerator::~PolledPortEnumerator()
{
    m_bStop = true;
    m_wait.notify_all();
    if (m_thread && m_thread->joinable())
        m_thread->join();
}

bool PolledPortEnumerator::init()
{
    return init(EnumeratorSettings::fromServerCfg());
}

void PolledPortEnumerator::setSettings(const EnumeratorSettings& settings)
{
    std::lock_guard<std::recursive_mutex> lock(m_portsMutex);
    m_nIntervalMs = intervalOf(settings);
    m_strServerDesc = settings.serverDesc;
}

bool PolledPortEnumerator::init(const EnumeratorSettings& settings)
{
    setSettings(settings);
    if (m_thread && m_thread->joinable())
        return true;
    if (!startUp())
        return false;
    m_bRunning = true;
    m_thread = std::make_shared<std::thread>([this] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "port-poll");
        threadFunc();
    });
    PEMO_LOG(1, "%s", m_texts.initOk);
    return true;
}

void PolledPortEnumerator::unInit()
{
    m_bStop = true;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_wait.notify_all();
    }
    const bool joinable = m_thread && m_thread->joinable();
    PEMO_LOG(0, "%s Thread runningStatus:%d ", m_texts.name, joinable ? 1 : 0);
    if (joinable)
        m_thread->join();
    shutDown();
    PEMO_LOG(1, "%s unInit ok!\n", m_texts.name);
}

void PolledPortEnumerator::threadFunc()
{
    const auto interval = std::chrono::milliseconds(m_nIntervalMs);
    while (!m_bStop) {
        findChangePortList();
        if (m_bStop)
            break;
        std::unique_lock<std::mutex> lock(m_waitMutex);
        m_wait.wait_for(lock, interval, [this] { return m_bStop.load(); });
    }
    m_bRunning = false;
}

void PolledPortEnumerator::findChangePortList()
{
    std::lock_guard<std::recursive_mutex> lock(m_portsMutex);
    std::set<std::string> current;
    listPorts(current);
    for (const std::string& port : current) {
        if (m_knownPorts.count(port))
            continue;
        PEMO_LOG(1, m_texts.add, port.c_str());
        m_knownPorts.insert(port);
        post(port, DEV_PORT_CHANGE_ADD);
    }
    for (const std::string& port : m_knownPorts) {
        if (current.count(port))
            continue;
        PEMO_LOG(1, m_texts.remove, port.c_str());
        post(port, DEV_PORT_CHANGE_REMOVE);
    }
}

void PolledPortEnumerator::post(const std::string& port, em_DevPortChange change)
{
    auto message = std::make_shared<DeviceChangeMsgData>();
    makeLinkPortDesc(message->m_strLinkPortDesc, port, m_strServerDesc);
    message->m_emLinkType = m_linkType;
    message->m_emDevPortChangeType = change;
    DevicePortChangeSink::post(message);
}

void PolledPortEnumerator::removeDevPortFromEnumerator(const std::string& portText)
{
    PEMO_LOG(0, "removeDevPortFromEnumerator,linkPort:%s", portText.c_str());
    printLog();
    std::lock_guard<std::recursive_mutex> lock(m_portsMutex);
    m_knownPorts.erase(portText);
}

void PolledPortEnumerator::printLog()
{
    std::lock_guard<std::recursive_mutex> lock(m_portsMutex);
    for (const std::string& port : m_knownPorts)
        PEMO_LOG(0, m_texts.known, port.c_str());
}

std::set<std::string> PolledPortEnumerator::knownPorts()
{
    std::lock_guard<std::recursive_mutex> lock(m_portsMutex);
    return m_knownPorts;
}
