#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include "transfersink.h"

#include <tamsuproxypackage/packagebase.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>

#include <QDebug>

#include <pthread.h>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

const char kPrefix[] = " [TamsuProxyClientHandler] ";

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

std::chrono::steady_clock::time_point deadlineAfter(int timeoutMs)
{
    return std::chrono::steady_clock::now()
           + std::chrono::milliseconds(std::max(timeoutMs, 0) + TamsuProxyClientHandler::kCompletionMarginMs);
}

void complete(PackageBase *package)
{
    emit package->CompleteRequestEvent(nullptr, package);
}

} // namespace

TamsuProxyClientHandler::TamsuProxyClientHandler(std::weak_ptr<PemoServerMessageProxy> owner)
    : m_lastSweep(std::chrono::steady_clock::now())
    , m_serverMessageProxy(std::move(owner))
{
    m_replyThread = std::thread([this] { runThread(); });
}

TamsuProxyClientHandler::~TamsuProxyClientHandler()
{
    {
        std::lock_guard<std::mutex> lock(m_replyListMutex);
        m_isRunning = false;
    }
    m_replyCondition.notify_all();
    qDebug().noquote() << QStringLiteral("TamsuProxyClientHandler Thread runningStatus:%1 ").arg(m_replyThread.joinable() ? 1 : 0);
    if (m_replyThread.joinable())
        m_replyThread.join();
}

std::shared_ptr<PemoServerMessageProxy> TamsuProxyClientHandler::owner(const char *what)
{
    std::shared_ptr<PemoServerMessageProxy> proxy = m_serverMessageProxy.lock();
    if (!proxy && what)
        qCritical().noquote() << kPrefix << "PemoServerMessageProxy invalid" << what;
    return proxy;
}

// ---------------------------------------------------------------- pending list

void TamsuProxyClientHandler::pushSendPackage(PackageBase *package)
{
    if (!package)
        return;
    PendingEntry entry;
    entry.package = package;
    entry.serial = package->getSerialNum();
    entry.connectionKey = package->getSeverConnectionKey().toStdString();
    entry.host = TamsuProxyTools::connectionKeyHost(entry.connectionKey);
    entry.timeoutMs = package->getTimeout();
    entry.deadline = deadlineAfter(entry.timeoutMs);
    std::size_t size;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        m_sendPackageList.emplace(package->getSerialNum(), std::move(entry));
        size = m_sendPackageList.size();
    }
    {
        // Its deadline needs watching: wake a reply thread that sleeps for long.
        std::lock_guard<std::mutex> lock(m_replyListMutex);
        m_wake = true;
    }
    m_replyCondition.notify_all();
    qDebug().noquote() << kPrefix << "send list size() is   " << size;
}

void TamsuProxyClientHandler::removePackage(PackageBase *package)
{
    if (!package)
        return;
    std::unique_lock<std::mutex> lock(m_sendListMutex);
    bool found = false;
    auto range = m_sendPackageList.equal_range(package->getSerialNum());
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.package == package) {
            m_sendPackageList.erase(it);
            found = true;
            break;
        }
    }
    if (!found)
        qCritical().noquote() << " Pack is not in sendList .  SerialNum is  " << package->getSerialNum();
    // The caller may delete the package on return: the reply thread must be done with it,
    // also with a cancellation or time-out that took it off the list before this call.
    m_appliedCondition.wait(lock, [&] { return m_applying != package && m_claimed.count(package) == 0; });
}

void TamsuProxyClientHandler::removePackage(quint64 serialNum)
{
    PackageBase *package = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        const auto it = m_sendPackageList.find(serialNum);
        if (it != m_sendPackageList.end())
            package = it->second.package;
    }
    if (package)
        removePackage(package);
    else
        qCritical().noquote() << " Pack is not in sendList .  SerialNum is  " << serialNum;
}

void TamsuProxyClientHandler::cancelEntries(std::vector<PendingEntry> entries, int comm, int packageResult, int ack,
                                            const QString &message)
{
    if (entries.empty())
        return;
    post([this, entries = std::move(entries), comm, packageResult, ack, message]() mutable {
        for (PendingEntry &entry : entries) {
            applyEntry(entry, true, [&](PendingEntry &e) {
                if (e.sink)
                    e.sink->discard();
                e.package->setAckCode(static_cast<uint>(ack));
                e.package->setCommResult(static_cast<BexEnum::CommResults>(comm));
                e.package->setPackResult(static_cast<BexEnum::PackageResults>(packageResult));
                e.package->setMsg(message);
                complete(e.package);
            });
        }
    });
}

void TamsuProxyClientHandler::removeSendPackage(const std::string &connectionKey)
{
    if (connectionKey.empty()) {
        qCritical().noquote() << kPrefix << "removeSendPackage error connectionKey is empty!";
        return;
    }
    std::vector<PendingEntry> cancelled;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        for (auto it = m_sendPackageList.begin(); it != m_sendPackageList.end();) {
            if (it->second.connectionKey == connectionKey) {
                cancelled.push_back(it->second);
                m_claimed.insert(it->second.package);
                it = m_sendPackageList.erase(it);
            } else {
                ++it;
            }
        }
    }
    cancelEntries(std::move(cancelled), 7, 253, 255, QStringLiteral("cancelled: the server connection was dropped"));
    qInfo().noquote() << kPrefix << "removeAllSendPackage ok!!!   connectionKey : " << q(connectionKey);
}

void TamsuProxyClientHandler::cancelAllPending(const QString &message)
{
    std::vector<PendingEntry> cancelled;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        for (auto &entry : m_sendPackageList) {
            cancelled.push_back(entry.second);
            m_claimed.insert(entry.second.package);
        }
        m_sendPackageList.clear();
        m_combinations.clear();
    }
    cancelEntries(std::move(cancelled), 7, 253, 255, message);
}

void TamsuProxyClientHandler::removeAllSendPackage()
{
    cancelAllPending(QStringLiteral("cancelled: the server connection was dropped"));
    qInfo().noquote() << kPrefix << "removeAllSendPackage ok!!!";
}

void TamsuProxyClientHandler::releaseAllSendPackage()
{
    cancelAllPending(QStringLiteral("cancelled: the client was reset"));
}

void TamsuProxyClientHandler::registerCombination(int label, const std::vector<quint64> &members,
                                                  const std::string &connectionKey)
{
    std::lock_guard<std::mutex> lock(m_sendListMutex);
    m_combinations[label] = {members, TamsuProxyTools::connectionKeyHost(connectionKey)};
}

std::size_t TamsuProxyClientHandler::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_sendListMutex);
    return m_sendPackageList.size();
}

bool TamsuProxyClientHandler::isPending(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_sendListMutex);
    for (const auto &entry : m_sendPackageList) {
        if (entry.second.package == package)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- reply thread

void TamsuProxyClientHandler::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_replyListMutex);
        m_replyWork.push_back(std::move(work));
    }
    m_replyCondition.notify_all();
}

bool TamsuProxyClientHandler::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_replyListMutex);
    return m_idleCondition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [this] { return m_replyWork.empty() && !m_replyBusy; });
}

bool TamsuProxyClientHandler::dispatchReply(quint64 serial, const std::string &host, bool final, const char *what,
                                            Apply apply)
{
    PendingEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        auto range = m_sendPackageList.equal_range(serial);
        auto match = range.second;
        bool otherHost = false;
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.finalQueued)
                continue;
            if (it->second.host == host) {
                match = it;
                break;
            }
            otherHost = true;
        }
        if (match == range.second) {
            if (otherHost)
                qCritical().noquote() << kPrefix << what << " from " << q(host) << " for serialNum " << serial
                                      << " sent to another server, ignored";
            else if (!m_sendPackageList.empty())
                qCritical().noquote() << kPrefix << "recv pack serialNum was not found in send pack list !!!  delete!!! "
                                      << " recv serialNum is : " << serial << " (" << what << ")";
            return false;
        }
        // A final reply leaves the package on the list until the reply thread takes it
        // off: progress replies queued before it must still find the package (and its
        // transfer sink), and an owner that removes the package meanwhile wins.
        if (final)
            match->second.finalQueued = true;
        else
            match->second.deadline = deadlineAfter(match->second.timeoutMs);
        entry = match->second;
    }
    post([this, entry, final, apply = std::move(apply)]() mutable { applyEntry(entry, final, apply, true); });
    return true;
}

void TamsuProxyClientHandler::applyEntry(PendingEntry entry, bool final, const Apply &apply, bool onList)
{
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        if (onList) {
            // A reply whose package has been cancelled, removed or completed meanwhile
            // is dropped: its owner may already have deleted it.
            auto range = m_sendPackageList.equal_range(entry.serial);
            auto it = range.first;
            while (it != range.second && it->second.package != entry.package)
                ++it;
            if (it == range.second)
                return;
            if (!it->second.sink)
                it->second.sink = std::make_shared<TransferSink>();
            entry.sink = it->second.sink;
            if (final)
                m_sendPackageList.erase(it);
        } else if (const auto claim = m_claimed.find(entry.package); claim != m_claimed.end()) {
            m_claimed.erase(claim);
        }
        m_applying = entry.package;
    }
    if (!entry.sink)
        entry.sink = std::make_shared<TransferSink>();
    apply(entry);
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        m_applying = nullptr;
    }
    m_appliedCondition.notify_all();
}

void TamsuProxyClientHandler::sweepDeadlines()
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<PendingEntry> expired;
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        for (auto it = m_sendPackageList.begin(); it != m_sendPackageList.end();) {
            if (!it->second.finalQueued && it->second.deadline <= now) {
                expired.push_back(it->second);
                m_claimed.insert(it->second.package);
                it = m_sendPackageList.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const PendingEntry &entry : expired)
        qCritical().noquote() << kPrefix << "no reply in time, serialNum " << entry.package->getSerialNum()
                              << " connectionKey : " << q(entry.connectionKey);
    for (PendingEntry &entry : expired) {
        applyEntry(entry, true, [](PendingEntry &e) {
            e.sink->discard();
            e.package->setAckCode(1);
            e.package->setCommResult(BexEnum::CommResults::timeout);
            e.package->setPackResult(BexEnum::PackageResults::timeOut);
            e.package->setMsg(QStringLiteral("no reply from the server in time"));
            complete(e.package);
        });
    }
}

void TamsuProxyClientHandler::runThread()
{
    pthread_setname_np(pthread_self(), "tamsu-replies");
    qInfo().noquote() << kPrefix << "recv reply packages thread started succeed !!!";
    constexpr auto kSweepEvery = std::chrono::milliseconds(250);
    while (m_isRunning) {
        std::deque<std::function<void()>> work;
        {
            std::unique_lock<std::mutex> lock(m_replyListMutex);
            m_replyBusy = false;
            if (m_replyWork.empty())
                m_idleCondition.notify_all();
            const bool idle = pendingCount() == 0;
            m_replyCondition.wait_for(lock, idle ? std::chrono::milliseconds(kReplyWaitMs) : kSweepEvery,
                                      [this] { return !m_replyWork.empty() || !m_isRunning || m_wake; });
            m_wake = false;
            if (!m_isRunning)
                break;
            work.swap(m_replyWork);
            m_replyBusy = true;
        }
        for (auto &item : work)
            item();
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastSweep >= kSweepEvery) {
            m_lastSweep = now;
            sweepDeadlines();
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_replyListMutex);
        m_replyBusy = false;
        m_replyWork.clear();
    }
    // Cancellations dropped with the work are never applied: their owners may go on.
    {
        std::lock_guard<std::mutex> lock(m_sendListMutex);
        m_claimed.clear();
    }
    m_appliedCondition.notify_all();
    m_idleCondition.notify_all();
    qInfo().noquote() << kPrefix << "deal recv reply packages thread exit !!!";
}

// ---------------------------------------------------------------- connection tracking

void TamsuProxyClientHandler::setCleintIpOfThreadId(const std::string &threadId, const std::string &ip)
{
    std::lock_guard<std::recursive_mutex> lock(m_threadidServerIpMutex);
    m_threadidServerIpMap[threadId] = ip;
}

void TamsuProxyClientHandler::getCleintIpOfThreadId(const std::string &threadId, std::string &ip)
{
    std::map<std::string, std::string> copy;
    {
        std::lock_guard<std::recursive_mutex> lock(m_threadidServerIpMutex);
        copy = m_threadidServerIpMap;
    }
    const auto it = copy.find(threadId);
    if (it == copy.end()) {
        ip.clear();
        qCritical().noquote() << kPrefix << QStringLiteral("no find strThreadId: %1' clientIp!").arg(q(threadId));
        return;
    }
    ip = it->second;
}

void TamsuProxyClientHandler::removeConnKeyMap(const std::string &threadId)
{
    std::size_t left;
    {
        std::lock_guard<std::recursive_mutex> lock(m_threadidServerIpMutex);
        m_threadidServerIpMap.erase(threadId);
        left = m_threadidServerIpMap.size();
    }
    qDebug().noquote() << kPrefix << "m_threadidServerIpMap size: " << left;
}

void TamsuProxyClientHandler::clearConnKeyMap()
{
    std::lock_guard<std::recursive_mutex> lock(m_threadidServerIpMutex);
    m_threadidServerIpMap.clear();
}

void TamsuProxyClientHandler::clearClientInfo(const std::string &threadId)
{
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner("");
    if (!proxy)
        return;
    std::string ip;
    {
        std::lock_guard<std::recursive_mutex> lock(m_threadidServerIpMutex);
        const auto it = m_threadidServerIpMap.find(threadId);
        if (it == m_threadidServerIpMap.end())
            return;
        ip = it->second;
        m_threadidServerIpMap.erase(it);
        for (const auto &entry : m_threadidServerIpMap) {
            if (entry.second == ip) {
                qCritical().noquote() << kPrefix << "serverIP: " << q(ip) << " still exist .";
                return;
            }
        }
    }
    proxy->judgeServerConnectInfo(ip);
}

std::string TamsuProxyClientHandler::currentPeerHost()
{
    std::string ip;
    getCleintIpOfThreadId(TamsuProxyTools::getThreadIdOfString(std::this_thread::get_id()), ip);
    return ip;
}

std::string TamsuProxyClientHandler::getCurrentServerConnectionKey()
{
    const std::string ip = currentPeerHost();
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner();
    const std::uint16_t port = proxy ? proxy->serverPort() : PemoServerMessageProxy::kDefaultServerPort;
    return TamsuProxyTools::createServerConnectionKey(ip, port);
}

bool TamsuProxyClientHandler::isTrustedHost(const std::string &host)
{
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner();
    return !host.empty() && proxy && proxy->isTrustedServerHost(host);
}

bool TamsuProxyClientHandler::trustedCaller(const char *what)
{
    const std::string host = currentPeerHost();
    const std::shared_ptr<PemoServerMessageProxy> proxy = owner();
    if (host.empty() || !proxy || !proxy->isTrustedServerHost(host)) {
        qCritical().noquote() << kPrefix << what << " from an address this client has no server connection to ("
                              << q(host) << "), ignored";
        return false;
    }
    qDebug().noquote() << kPrefix << "recv  " << what << " serverConnectionKey: " << q(getCurrentServerConnectionKey());
    return true;
}

TamsuProxyClientEventHandler::TamsuProxyClientEventHandler(std::weak_ptr<TamsuProxyClientHandler> handler)
    : m_handler(std::move(handler))
{
}
