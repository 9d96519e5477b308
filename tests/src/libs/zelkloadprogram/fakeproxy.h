/*
 * Write, start and end requests are copied into a SentPackage under a mutex; then the respond
 * callback, called on the sender's thread, picks the Outcome. Unless that outcome refuses the send
 * or stays silent, a call is queued to m_completer, which lives on the worker thread, where the
 * results are set on the package and its CompleteRequestEvent is emitted. The package is held by
 * raw pointer until then, so it must outlive its completion. Set respond and onConnect before the
 * upgrade starts, as they are read without a lock.
 */
#pragma once

// A device-server client double (the client's operations overridden): records every package and completes it from a worker
// thread (so completions arrive queued, as from the real client), with an outcome that
// the test chooses per package.

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <functional>

// Values copied out of a package as it is sent, so a test can read them without touching the
// package again. Start and end requests leave the tag empty and firstAddr at 0, which is why their
// summary reads "start  dev-1 0" with two spaces.
struct SentPackage
{
    QString kind; // "write", "start", "end"
    QString tag;
    QString deviceKey;
    quint32 address = 0;
    QByteArray data;
    // Holds getReserved2() for a write, but the package's id() for a start or end request.
    int reserved = 0;
    int firstAddr = 0;
    int deviceType = 0;
    int timeout = 0;
};

// Fail completes with a communication timeout; Refuse completes with good communication but a
// refusing package result. Silent accepts the package and never completes it, while RefuseSend
// makes the send call itself return false. The package is recorded in all five cases.
struct Outcome
{
    enum Kind { Ok, Fail, Refuse, Silent, RefuseSend } kind = Ok;
    QString msg;
};

class FakeProxy : public PemoServerMessageProxy
{
public:
    FakeProxy()
    {
        m_worker.setObjectName(QStringLiteral("fake-client"));
        m_worker.start();
        // Calls queued to m_completer run in the thread it belongs to; without the move they would
        // run in the thread that built the proxy.
        m_completer.moveToThread(&m_worker);
    }
    ~FakeProxy() override
    {
        // The thread has to be finished before the members go: a running completion still uses
        // them, and destroying a running QThread aborts the process.
        m_worker.quit();
        m_worker.wait();
    }

    std::function<Outcome(const SentPackage &)> respond = [](const SentPackage &) { return Outcome{}; };
    // Devices the table holds after each ConnectController (empty: the table is left).
    std::function<void(FakeProxy &)> onConnect;
    // How long the worker holds each completion back (a device's round trip).
    std::atomic<int> latencyMs{0};

    QList<SentPackage> sent() const
    {
        // Returns a copy made under the lock, so callers can loop over it while further packages
        // are being recorded.
        QMutexLocker lock(&m_mutex);
        return m_sent;
    }
    QList<SentPackage> writes() const
    {
        QList<SentPackage> out;
        for (const SentPackage &p : sent())
            if (p.kind == QLatin1String("write"))
                out << p;
        return out;
    }
    int connectCalls() const { return m_connectCalls; }

    void addDevice(const QString &key, int maxPacket = 256)
    {
        EquipmentInfo info;
        info.m_strDeviceKey = key;
        info.m_nDeviceCount = 1;
        info.m_nMaxHugePacketLen = maxPacket;
        updateEquipmentTableValue(info);
    }

    bool SendRequestWriteData(PackageRequestWriteData *package) override
    {
        SentPackage p;
        p.kind = QStringLiteral("write");
        p.tag = package->getTag();
        p.deviceKey = package->getDeviceKey();
        // The high half goes into the upper 16 bits: 0x0010 and 0x0400 give 0x100400. Casting
        // before the shift keeps it unsigned.
        p.address = (quint32(package->getHighAddr()) << 16) | package->getLowAddr();
        p.data = package->data();
        p.reserved = package->getReserved2();
        p.firstAddr = package->getDesAddr();
        p.deviceType = package->getDeviceType();
        p.timeout = package->getTimeout();
        return dispatch(p, package);
    }
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *sent) override
    {
        return special(QStringLiteral("start"), package, sent);
    }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *sent) override
    {
        return special(QStringLiteral("end"), package, sent);
    }
    bool ConnectController() override
    {
        ++m_connectCalls;
        if (onConnect)
            onConnect(*this);
        // Emitted from the worker, not from the caller's thread. onConnect has already run by now,
        // so a listener finds the device table as the test left it.
        QMetaObject::invokeMethod(&m_completer, [this] { emit CompleteConnectAllController(this, EventArgs(11)); },
                                  Qt::QueuedConnection);
        return true;
    }

    void Initalize() override {}
    void Terminate() override {}
    bool ConnectController(const QString &) override { return false; }
    bool SendRequestReadData(PackageRequestReadData *) override { return false; }
    bool SendRequestReadFile(PackageRequestReadFile *) override { return false; }
    bool SendRequestReadImage(PackageRequestReadImage *) override { return false; }
    bool SendRequestReadMemData(PackageRequestReadMemData *) override { return false; }
    bool SendRequestWriteFile(PackageRequestWriteFile *) override { return false; }
    bool SendRequestWriteImage(PackageRequestWriteImage *) override { return false; }
    bool SendRequestWriteMemData(PackageRequestWriteMemData) override { return false; }
    bool SendCombinationRequest(PackageRequestCombination) override { return false; }
    bool CancelServerAllSend() override { return false; }
    bool CancelServerSend(const QString &) override { return false; }
    bool Register(const QString &, QString *, const QString &) override { return true; }
    bool UnRegister() override { return true; }
    bool startServer(const QString &) override { return true; }
    bool exitPemoServer() override { return true; }
    void sendPacketData(const QByteArray &, int) override {}
    bool makeDeviceExclusive(const QString &, const int &, bool &) override { return false; }
    bool changebaudRate(const QString &, const quint64 &) override { return false; }
    bool isServerProcessRunning() override { return true; }
    enum_ProxyErrorCode getErrorCode() override { return enum_ProxyErrorCode(0); }

private:
    bool special(const QString &kind, SpecialPackageRequest *package, int *sent)
    {
        SentPackage p;
        p.kind = kind;
        p.deviceKey = package->getDeviceKey();
        p.timeout = package->specialFlagEndTimeOut();
        p.reserved = package->id();
        const bool ok = dispatch(p, package);
        // sent may be null. It gets 0 for a refused send, although the package is in m_sent by
        // then.
        if (sent)
            *sent = ok ? 1 : 0;
        return ok;
    }

    bool dispatch(const SentPackage &p, PackageBase *package)
    {
        {
            // The lock ends before respond is called, so the callback may use sent() or writes()
            // without a deadlock on this non-recursive mutex, and it finds the current package
            // already in the list.
            QMutexLocker lock(&m_mutex);
            m_sent << p;
        }
        const Outcome outcome = respond(p);
        if (outcome.kind == Outcome::RefuseSend)
            return false;
        if (outcome.kind == Outcome::Silent)
            return true;
        QMetaObject::invokeMethod(
            &m_completer,
            [this, package, outcome] {
                // The sleep holds up the single worker thread, so completions come one after
                // another: with 50 ms, three packages queued together complete after about 50, 100
                // and 150 ms.
                if (const int latency = latencyMs.load())
                    QThread::msleep(static_cast<unsigned long>(latency));
                // The results must be on the package before the signal below, since receivers get
                // nothing but the package to read them from.
                if (outcome.kind == Outcome::Ok) {
                    package->setCommResult(BexEnum::CommResults::ok);
                    package->setPackResult(BexEnum::PackageResults::ok);
                    package->setAckCode(0);
                } else {
                    package->setCommResult(outcome.kind == Outcome::Fail ? BexEnum::CommResults::timeout
                                                                         : BexEnum::CommResults::ok);
                    package->setPackResult(BexEnum::PackageResults::devicePortIsSepcailMode);
                    package->setMsg(outcome.msg);
                }
                emit package->CompleteRequestEvent(nullptr, package);
            },
            Qt::QueuedConnection);
        return true;
    }

    QThread m_worker;
    QObject m_completer;
    mutable QMutex m_mutex;
    QList<SentPackage> m_sent;
    std::atomic<int> m_connectCalls{0};
};
