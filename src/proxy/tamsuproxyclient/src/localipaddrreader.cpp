#include <tamsuproxyclient/localipaddrreader.h>

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>

#include <pthread.h>

namespace {
const char kLoopback[] = "127.0.0.1";
}

LocalIpAddrReader::LocalIpAddrReader()
{
    init();
}

LocalIpAddrReader::~LocalIpAddrReader()
{
    uninit();
}

bool LocalIpAddrReader::init()
{
    if (m_thread)
        return true;
    m_isStop = false;
    // The first reading is taken here, before any caller can ask: a caller that got only
    // 127.0.0.1 would take a device listed under this machine's address for a remote one.
    refresh();
    m_thread = std::make_shared<std::thread>([this] { getLocalIpSetThreadFun(); });
    qDebug().noquote() << "getLocalIpSetThreadFun start ...";
    return true;
}

void LocalIpAddrReader::uninit()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_isStop = true;
    }
    m_waitCondition.notify_all();
    if (m_thread) {
        qDebug().noquote() << QStringLiteral("LocalIpAddrReader Thread runningStatus:%1 ").arg(m_thread->joinable() ? 1 : 0);
        if (m_thread->joinable())
            m_thread->join();
        m_thread.reset();
    }
    qInfo().noquote() << "LocalIpAddrReader unInit ok!\n";
}

void LocalIpAddrReader::getLocalIpSet(std::set<std::string> &out) const
{
    {
        std::lock_guard<std::mutex> lock(m_localNetCardIpMutex);
        out = m_localNetCardIpList;
    }
    if (out.empty())
        out.insert(kLoopback);
}

void LocalIpAddrReader::refreshLocalIpSet(std::set<std::string> &out)
{
    refresh();
    getLocalIpSet(out);
}

void LocalIpAddrReader::readLocalIpSet(std::set<std::string> &out)
{
    out.clear();
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        bool isIpv4 = false;
        const quint32 value = address.toIPv4Address(&isIpv4);
        if (!isIpv4 || value == 0 || address.isEqual(loopback, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        out.insert(QHostAddress(value).toString().toStdString());
    }
    if (out.empty())
        out.insert(kLoopback);
}

void LocalIpAddrReader::getLocalIpSetThreadFun()
{
    pthread_setname_np(pthread_self(), "tamsu-localip");
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_waitMutex);
            if (m_waitCondition.wait_for(lock, std::chrono::milliseconds(kReadIntervalMs), [this] { return m_isStop.load(); }))
                break;
        }
        refresh();
    }
}

void LocalIpAddrReader::refresh()
{
    std::set<std::string> reading;
    readLocalIpSet(reading);
    std::lock_guard<std::mutex> lock(m_localNetCardIpMutex);
    m_localNetCardIpList.swap(reading);
}
