#include "devicelink.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace control {
namespace detail {

namespace {

using Clock = std::chrono::steady_clock;

// Beyond the package's own time-out, for the road through the server.
constexpr int kWaitMarginMs = 500;
// A completed package is deleted this long after its completion at the earliest, when
// its completing thread has long left the client's code.
constexpr auto kRetireAfter = std::chrono::seconds(2);

struct Retired
{
    PackageBase* package;
    Clock::time_point at;
};

// Never destroyed: a client thread may still complete a package while the program ends,
// and the packages retired last stay reachable instead of being lost with the list.
std::mutex& retiredMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<Retired>& retired()
{
    static auto* list = new std::vector<Retired>;
    return *list;
}

void retire(PackageBase* package)
{
    std::lock_guard<std::mutex> lock(retiredMutex());
    retired().push_back({package, Clock::now()});
}

void reap()
{
    std::vector<PackageBase*> dead;
    {
        std::lock_guard<std::mutex> lock(retiredMutex());
        auto& list = retired();
        const auto limit = Clock::now() - kRetireAfter;
        auto keep = list.begin();
        for (auto& r : list) {
            if (r.at < limit)
                dead.push_back(r.package);
            else
                *keep++ = r;
        }
        list.erase(keep, list.end());
    }
    for (PackageBase* p : dead)
        delete p;
}

QString temporaryPath()
{
    static std::mutex mutex;
    static std::unique_ptr<QTemporaryDir> dir;
    static quint64 counter = 0;
    std::lock_guard<std::mutex> lock(mutex);
    // A clean-up of the temporary folder may remove ours during a long run: a new one (of
    // the owner only, like the first) takes its place, also of anything else that took
    // the name since.
    const auto ours = [](const QString& path) {
        const QFileInfo info(path);
        return info.isDir() && !info.isSymLink() && info.ownerId() == uint(::geteuid());
    };
    if (!dir || !ours(dir->path())) {
        // What stands at the old name now is not ours to remove.
        if (dir)
            dir->setAutoRemove(false);
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tiven-control-XXXXXX"));
    }
    return dir->filePath(QStringLiteral("transfer-%1.bin").arg(++counter));
}

struct Waiter
{
    std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    LinkResult result;
};

// Sends the package and waits for its completion; the package is the client's from the
// send on and retired after its completion (or deleted at once when the send fails
// before any completion).
template<class Package, class Send>
LinkResult transfer(Package* package, Send send, int timeoutMs)
{
    reap();
    auto waiter = std::make_shared<Waiter>();
    QObject::connect(package, &PackageBase::CompleteRequestEvent, [waiter](void*, PackageBase* p) {
        LinkResult r;
        r.sent = true;
        r.completed = true;
        r.success = p->isPackageSuccess();
        r.commResult = int(p->getCommResult());
        r.packageResult = int(p->getPackResult());
        r.data = p->data();
        r.message = p->getMsg();
        {
            std::lock_guard<std::mutex> lock(waiter->mutex);
            waiter->result = r;
            waiter->completed = true;
        }
        waiter->done.notify_all();
        retire(p);
    });
    LinkResult result;
    if (!send(package)) {
        // The client may have completed the package before the send failed (its answer
        // or a cancellation came first): then it is retired, deleted with the others, and
        // its completion is the result. The client is done with it either way.
        std::lock_guard<std::mutex> lock(waiter->mutex);
        if (waiter->completed)
            return waiter->result;
        delete package;
        return result;
    }
    std::unique_lock<std::mutex> lock(waiter->mutex);
    if (!waiter->done.wait_for(lock, std::chrono::milliseconds(timeoutMs + kWaitMarginMs),
                               [&] { return waiter->completed; })) {
        result.sent = true;
        return result;
    }
    return waiter->result;
}

ushort high(quint32 address)
{
    return ushort(address >> 16);
}

ushort low(quint32 address)
{
    return ushort(address & 0xFFFF);
}

} // namespace

ControlEnum::enum_ErrorCode LinkResult::errorCode() const
{
    if (!sent)
        return noLink ? ControlEnum::EC_DeviceNotFound : ControlEnum::EC_ServerNotConnected;
    if (!completed || commResult == int(BexEnum::CommResults::timeout)
        || packageResult == int(BexEnum::PackageResults::timeOut))
        return ControlEnum::EC_Timeout;
    // The device's link closed, the server took the device offline (its queued requests
    // are cancelled by force), or the write to the link failed: the device is gone.
    if (packageResult == int(BexEnum::PackageResults::disConnect)
        || packageResult == int(BexEnum::PackageResults::invalidPort)
        || packageResult == int(BexEnum::PackageResults::messageDisconnect)
        || packageResult == int(BexEnum::PackageResults::forceCancel)
        || (packageResult == int(BexEnum::PackageResults::sendError)
            && commResult == int(BexEnum::CommResults::portErr)))
        return ControlEnum::EC_DeviceNotFound;
    if (packageResult == int(BexEnum::PackageResults::cancel)
        || packageResult == int(BexEnum::PackageResults::cancelWait))
        return ControlEnum::EC_Cancelled;
    return ControlEnum::EC_InvalidArgument;
}

QString LinkResult::errorText() const
{
    if (!sent && noLink)
        return QStringLiteral("the device server has no link to the device");
    if (!sent)
        return QStringLiteral("the device server did not take the request");
    if (!completed)
        return QStringLiteral("no answer from the device server in time");
    return QStringLiteral("the transfer failed (communication %1, result %2)%3")
        .arg(commResult)
        .arg(packageResult)
        .arg(message.isEmpty() ? QString() : QStringLiteral(": ") + message);
}

// A package the client refuses while it is connected to its server names a device it
// knows no link to (gone since the caller found it), not a missing server.
LinkResult DeviceLink::checked(LinkResult result) const
{
    result.noLink = !result.sent && m_client && m_client->isConnectedServer();
    return result;
}

LinkResult DeviceLink::writeRegister(quint32 address, const QByteArray& bytes, int timeoutMs)
{
    if (!m_client)
        return LinkResult();
    auto* package = new PackageRequestWriteData(m_deviceKey, 0, 0, 0, 0, 0, high(address), low(address), 0, timeoutMs,
                                                QString(), false, bytes, bytes.size());
    return checked(transfer(
        package, [this](PackageRequestWriteData* p) { return m_client->SendRequestWriteData(p); }, timeoutMs));
}

LinkResult DeviceLink::readRegister(quint32 address, int length, int timeoutMs)
{
    if (!m_client)
        return LinkResult();
    auto* package = new PackageRequestReadData(m_deviceKey, 0, 0, 0, 0, 0, high(address), low(address), 0, timeoutMs,
                                               QString(), length);
    return checked(
        transfer(package, [this](PackageRequestReadData* p) { return m_client->SendRequestReadData(p); }, timeoutMs));
}

LinkResult DeviceLink::writeFile(quint32 address, const QByteArray& bytes, int timeoutMs)
{
    if (!m_client)
        return LinkResult();
    const QString path = temporaryPath();
    {
        QFile file(path);
        // The flush hands the buffered bytes to the disk here, where a disk that takes
        // only part of them fails the write; the part is not left for anyone to send.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            QFile::remove(path);
            LinkResult failed;
            failed.sent = true;
            failed.completed = true;
            failed.message = QStringLiteral("cannot write %1").arg(path);
            return failed;
        }
    }
    auto* package = new PackageRequestWriteFile(m_deviceKey, 0, 0, 0, 0, 0, high(address), low(address), 0, timeoutMs,
                                                QString(), false, path, 0);
    LinkResult result = checked(
        transfer(package, [this](PackageRequestWriteFile* p) { return m_client->SendRequestWriteFile(p); }, timeoutMs));
    // A package still on its way reads the file no more once the server has taken it.
    if (result.completed || !result.sent)
        QFile::remove(path);
    return result;
}

LinkResult DeviceLink::readFile(quint32 address, int length, int timeoutMs)
{
    if (!m_client)
        return LinkResult();
    const QString path = temporaryPath();
    auto* package = new PackageRequestReadFile(m_deviceKey, 0, 0, 0, 0, 0, high(address), low(address), 0, timeoutMs,
                                               QString(), length, path);
    LinkResult result = checked(
        transfer(package, [this](PackageRequestReadFile* p) { return m_client->SendRequestReadFile(p); }, timeoutMs));
    if (result.completed && result.success) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result.data = file.read(length);
        if (result.data.size() != length) {
            result.success = false;
            result.message = QStringLiteral("the file read brought %1 of %2 bytes").arg(result.data.size()).arg(length);
        }
    }
    QFile::remove(path);
    return result;
}

} // namespace detail
} // namespace control
