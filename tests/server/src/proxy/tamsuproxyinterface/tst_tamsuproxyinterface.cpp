// Proxy interface: the equipment table, the value types and the events.
#include <tamsuproxyinterface/ipemoserverbaseproxy.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The interface with every operation stubbed out.
class FakeProxy : public IPemoServerBaseProxy
{
public:
    // The operations do nothing and return fixed values, so whatever the tests observe comes from
    // the base class: its table, its state and its signals.
    void Initalize() override {}
    void Terminate() override {}
    bool ConnectController(const QString &) override { return false; }
    bool ConnectController() override { return false; }
    bool SendRequestReadData(PackageRequestReadData *) override { return false; }
    bool SendRequestReadFile(PackageRequestReadFile *) override { return false; }
    bool SendRequestReadImage(PackageRequestReadImage *) override { return false; }
    bool SendRequestReadMemData(PackageRequestReadMemData *) override { return false; }
    bool SendRequestWriteData(PackageRequestWriteData *) override { return false; }
    bool SendRequestWriteFile(PackageRequestWriteFile *) override { return false; }
    bool SendRequestWriteImage(PackageRequestWriteImage *) override { return false; }
    bool SendRequestWriteMemData(PackageRequestWriteMemData) override { return false; }
    bool SendCombinationRequest(PackageRequestCombination) override { return false; }
    bool CancelServerAllSend() override { return false; }
    bool CancelServerSend(const QString &) override { return false; }
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *, int *) override { return false; }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *, int *) override { return false; }
    bool Register(const QString &, QString *, const QString &) override { return false; }
    bool UnRegister() override { return false; }
    bool startServer(const QString &) override { return false; }
    bool exitPemoServer() override { return false; }
    void sendPacketData(const QByteArray &, int) override {}
    bool makeDeviceExclusive(const QString &, const int &, bool &) override { return false; }
    bool changebaudRate(const QString &, const quint64 &) override { return false; }
    bool isServerProcessRunning() override { return false; }
    enum_ProxyErrorCode getErrorCode() override { return PROXY_SUCCESS; }
};

// The device count defaults to 1 because updateEquipmentTableValue treats a count of 0 as a
// removal.
EquipmentInfo record(const QString &key, const QString &linkPortDesc, quint64 devices = 1)
{
    EquipmentInfo info;
    info.m_strDeviceKey = key;
    info.m_strLinkPortDesc = linkPortDesc;
    info.m_nDeviceCount = devices;
    return info;
}

// Processes events until `done` holds or 10 s pass.
template <class Pred>
bool waitFor(Pred done)
{
    // Queued signals reach a receiver only while its thread processes events, so this must be
    // called on the thread the receiver lives in.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a result that came with the last round of events still
    // counts.
    return done();
}

} // namespace

TEST(EquipmentInfo, defaultsAndDeepCopy)
{
    const EquipmentInfo none;
    EXPECT_EQ(none.m_moduleID, -1);
    EXPECT_EQ(none.m_nMaxHugePacketLen, 256);
    EXPECT_EQ(none.m_nDeviceLinkStatus, 2);
    EXPECT_EQ(none.m_nDeviceCount, 0u);
    EXPECT_FALSE(none.equipmentInfoValid());

    EquipmentInfo link = record(QStringLiteral("dev"), QStringLiteral("LAN@192.0.2.1"), 2);
    link.m_nDeviceLinkStatus = 1;
    link.m_cascadeList = {record(QStringLiteral("a"), {}), record(QStringLiteral("b"), {})};
    EquipmentInfo copy = link;
    // Changing the original after the copy was made shows whether the nested list is shared; the
    // copy must still say "a".
    link.m_cascadeList[0].m_strDeviceKey = QStringLiteral("changed");
    EXPECT_TRUE(copy.equipmentInfoValid());
    EXPECT_EQ(copy.m_nDeviceLinkStatus, 1);
    ASSERT_EQ(copy.m_cascadeList.size(), 2u);
    EXPECT_EQ(copy.m_cascadeList[0].m_strDeviceKey, QStringLiteral("a"));
}

TEST(EventArgs, valueTypes)
{
    EXPECT_EQ(EventArgs().eventCode(), 15);
    // The conversion to int gives the event code.
    EXPECT_EQ(int(EventArgs(13)), 13);
    NotifyRegisterErrorEventArgs err;
    err.setErrInfo(QStringLiteral("refused"));
    EXPECT_EQ(NotifyRegisterErrorEventArgs(err).ErrInfo(), QStringLiteral("refused"));
    ConnectEquipmentEventArgs port;
    port.setPortNam(QStringLiteral("COM3"));
    EXPECT_EQ(ConnectEquipmentEventArgs(port).PortNam(), QStringLiteral("COM3"));

    PackageBase package;
    CompletePackageRequestEventArgs reply;
    // Only the address is stored, so the package has to outlive every use of Request().
    reply.setRequest(&package);
    EXPECT_EQ(reply.Request(), &package);
    // Copying drops the request pointer, and so does the assignment below. Code that receives a
    // copy of these arguments therefore gets nullptr; only the object setRequest was called on can
    // answer.
    EXPECT_EQ(CompletePackageRequestEventArgs(reply).Request(), nullptr);
    CompletePackageRequestEventArgs target;
    target = reply;
    EXPECT_EQ(target.Request(), nullptr);
}

TEST(ProxyEquipmentTable, updateInsertsReplacesAndRemoves)
{
    FakeProxy proxy;
    proxy.updateEquipmentTableValue(record(QStringLiteral("b"), QStringLiteral("p1"), 3));
    proxy.updateEquipmentTableValue(record(QStringLiteral("a"), QStringLiteral("p1"), 1));
    EXPECT_EQ(proxy.getEquipmentCount(), 2u);
    // The same key again replaces the record. That no second entry was added shows below, where
    // one removal brings the count from 2 to 1.
    proxy.updateEquipmentTableValue(record(QStringLiteral("b"), QStringLiteral("p2"), 3));
    EXPECT_EQ(proxy.getEquipmentLinkPortDesc(QStringLiteral("b")), QStringLiteral("p2"));
    // A device count of 0 removes the entry for that key.
    proxy.updateEquipmentTableValue(record(QStringLiteral("b"), QStringLiteral("p2"), 0));
    EXPECT_EQ(proxy.getEquipmentCount(), 1u);
    // Removing a key that is not in the table changes nothing; in particular the empty record is
    // not inserted.
    proxy.updateEquipmentTableValue(record(QStringLiteral("absent"), {}, 0));
    EXPECT_EQ(proxy.getEquipmentCount(), 1u);

    EquipmentInfo found;
    // 9 is neither the default of -1 nor a value from the table, so it reveals a failed lookup
    // that writes to or resets its output.
    found.m_moduleID = 9;
    EXPECT_FALSE(proxy.equipmentTableValue(QStringLiteral("b"), found));
    EXPECT_EQ(found.m_moduleID, 9);
    ASSERT_TRUE(proxy.equipmentTableValue(QStringLiteral("a"), found));
    EXPECT_EQ(found.m_strLinkPortDesc, QStringLiteral("p1"));
}

TEST(ProxyEquipmentTable, lookupsByLinkPortDescription)
{
    FakeProxy proxy;
    QMap<QString, EquipmentInfo> table;
    table.insert(QStringLiteral("z"), record(QStringLiteral("z"), QStringLiteral("LAN@1")));
    // Shares its port description with "z" but is inserted after it. The lookup below must return
    // "m", the smaller key: the order of the map decides, not the order of insertion.
    table.insert(QStringLiteral("m"), record(QStringLiteral("m"), QStringLiteral("LAN@1")));
    table.insert(QStringLiteral("q"), record(QStringLiteral("q"), QStringLiteral("USB@2")));
    proxy.setEquipmentTable(table);

    EXPECT_EQ(proxy.getEquipmentDeviceKeyByLinkPortDesc(QStringLiteral("LAN@1")), QStringLiteral("m"));
    // The comparison is case-sensitive, so "lan@1" finds nothing.
    EXPECT_EQ(proxy.getEquipmentDeviceKeyByLinkPortDesc(QStringLiteral("lan@1")), QString(""));
    // The two lookups report a miss differently: the key lookup returns an empty string that is
    // not null, the description lookup a null one. Qt's == treats both as equal, so isNull is
    // needed to tell them apart.
    EXPECT_FALSE(proxy.getEquipmentDeviceKeyByLinkPortDesc(QStringLiteral("none")).isNull());
    EXPECT_TRUE(proxy.getEquipmentLinkPortDesc(QStringLiteral("none")).isNull());

    // The getter hands out a copy, so clearing it leaves the proxy's three entries in place.
    QMap<QString, EquipmentInfo> copy = proxy.equipmentTable();
    copy.clear();
    EXPECT_EQ(proxy.getEquipmentCount(), 3u);
    proxy.clearEquipmentTable();
    EXPECT_EQ(proxy.getEquipmentCount(), 0u);
}

TEST(ProxyEquipmentTable, concurrentWritersAndReaders)
{
    FakeProxy proxy;
    std::atomic<bool> stop{false};
    // ASSERT_EQ in the lambda returns from the lambda only, so a mismatch ends the reader early
    // and the join below still succeeds.
    std::thread reader([&] {
        while (!stop) {
            // A snapshot, walked while the writers go on. Each entry's key must match the key
            // inside its record, which a half-finished update could break.
            const auto table = proxy.equipmentTable();
            for (auto it = table.begin(); it != table.end(); ++it)
                ASSERT_EQ(it.key(), it.value().m_strDeviceKey);
            proxy.getEquipmentDeviceKeyByLinkPortDesc(QStringLiteral("p"));
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&proxy, w] {
            for (int i = 0; i < 2000; ++i) {
                // Each writer has 50 keys of its own: writer 2 at i = 73 uses "k2_23".
                const QString key = QStringLiteral("k%1_%2").arg(w).arg(i % 50);
                // Every third update has a count of 0 and removes. As 50 is not a multiple of 3,
                // each key is both inserted and removed over time: "k0_0" is last touched at i =
                // 1950 and ends removed, "k0_1" at i = 1951 and stays.
                proxy.updateEquipmentTableValue(record(key, QStringLiteral("p"), i % 3));
            }
        });
    }
    for (auto &t : writers)
        t.join();
    // Set only after the writers are done, so the reader runs alongside them, and before its join,
    // which would otherwise never return.
    stop = true;
    reader.join();
    // 4 writers with 50 keys each give at most 200 entries, fewer after the removals.
    EXPECT_LE(proxy.getEquipmentCount(), 200u);
}

TEST(ProxyState, registeredFlagAndVersion)
{
    FakeProxy proxy;
    EXPECT_FALSE(proxy.isRegisted());
    EXPECT_TRUE(proxy.ServerVer().isNull());
    proxy.setRegisted(true);
    proxy.setServerVer(QStringLiteral("4.2.0.21"));
    EXPECT_TRUE(proxy.isRegisted());
    EXPECT_EQ(proxy.ServerVer(), QStringLiteral("4.2.0.21"));
}

TEST(ProxyEvents, reEmittersRaiseTheirSignalsUnchanged)
{
    FakeProxy proxy;
    // Only the address matters: it stands for the sender and is compared, not read.
    int sender = 0;
    // The spies have to exist before the events are raised, as they record only what is emitted
    // after they connect.
    QSignalSpy complete(&proxy, &IPemoServerBaseProxy::CompleteConnectAllController);
    QSignalSpy report(&proxy, &IPemoServerBaseProxy::signal_autoReportAllEquipment);
    QSignalSpy registered(&proxy, &IPemoServerBaseProxy::NotifyRegisterEvent);
    QSignalSpy exclusive(&proxy, &IPemoServerBaseProxy::signal_makeDeviceExclusive);
    QSignalSpy autoReport(&proxy, &IPemoServerBaseProxy::signal_deviceAutoReport);

    proxy.CallBackCompleteConnectAllController(&sender, EventArgs(11));
    proxy.autoReportAllEquipmentEvent(&sender, EventArgs(13));
    NotifyRegisterEventArgs args;
    args.setErrInfo(QStringLiteral("ok"));
    proxy.CallBackNotifyRegisterEvent(&sender, args);
    proxy.makeDeviceExclusiveEvent(&sender, true);
    PackageRequestReadData pack(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                QStringLiteral("t"), QByteArray("abc"), 3);
    proxy.deviceAutoReportEvent(&sender, pack);

    // The sizes are ASSERTed because at(0) on an empty spy is not allowed.
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(complete.at(0).at(0).value<void *>(), &sender);
    // A QVariant that holds another type would yield a default EventArgs, whose code is 15. Using
    // 11 and 13 keeps such a failed conversion from passing unnoticed.
    EXPECT_EQ(complete.at(0).at(1).value<EventArgs>().eventCode(), 11);
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(report.at(0).at(1).value<EventArgs>().eventCode(), 13);
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered.at(0).at(1).value<NotifyRegisterEventArgs>().ErrInfo(), QStringLiteral("ok"));
    ASSERT_EQ(exclusive.size(), 1);
    EXPECT_TRUE(exclusive.at(0).at(1).toBool());
    ASSERT_EQ(autoReport.size(), 1);
    const auto delivered = autoReport.at(0).at(1).value<PackageRequestReadData>();
    EXPECT_EQ(delivered.data(), QByteArray("abc"));
    // The copy that went through the signal keeps the serial number of the original instead of
    // drawing a new one.
    EXPECT_EQ(delivered.getSerialNum(), pack.getSerialNum());
}

TEST(ProxyEvents, signalsFromAnotherThreadArriveQueued)
{
    FakeProxy proxy;
    std::vector<int> codes;
    QString errorText;
    QString device;
    Qt::HANDLE receivedOn = nullptr;
    // Declared after the variables the lambdas write to, so it is destroyed first and its
    // connections end before those variables do. It belongs to the test's thread, which is where
    // queued calls must run.
    QObject receiver;
    QObject::connect(&proxy, &IPemoServerBaseProxy::ServerConnectEvent, &receiver,
                     [&](void *, EventArgs e) {
                         codes.push_back(e.eventCode());
                         receivedOn = QThread::currentThreadId();
                     },
                     Qt::QueuedConnection);
    QObject::connect(&proxy, &IPemoServerBaseProxy::NotifyRegisterErrEvent, &receiver,
                     [&](void *, NotifyRegisterErrorEventArgs e) { errorText = e.ErrInfo(); },
                     Qt::QueuedConnection);
    QObject::connect(&proxy, &IPemoServerBaseProxy::signal_deviceAutoReport, &receiver,
                     [&](void *, PackageRequestReadData p) { device = p.getDeviceKey(); },
                     Qt::QueuedConnection);

    // The argument objects are locals of this thread and are gone before delivery, so the queued
    // signals have to carry copies of them.
    std::thread callbackThread([&proxy] {
        emit proxy.ServerConnectEvent(nullptr, EventArgs(9));
        NotifyRegisterErrorEventArgs e;
        e.setErrInfo(QStringLiteral("refused"));
        proxy.CallBackNotifyRegisterErrEvent(nullptr, e);
        PackageRequestReadData p;
        p.setDeviceKey(QStringLiteral("dev"));
        proxy.deviceAutoReportEvent(nullptr, p);
        emit proxy.ServerConnectEvent(nullptr, EventArgs(10));
    });
    // The test's thread has not processed events yet, so after the join all four signals are still
    // waiting in its queue.
    callbackThread.join();

    // The error text needs no condition of its own: it was queued before code 10 for the same
    // receiver, and queued calls arrive in the order they were posted.
    ASSERT_TRUE(waitFor([&] { return codes.size() == 2 && !device.isEmpty(); }));
    EXPECT_EQ(codes, (std::vector<int>{9, 10}));
    // The slot ran on the test's thread although the signal was emitted on the other one.
    EXPECT_EQ(receivedOn, QThread::currentThreadId());
    EXPECT_EQ(errorText, QStringLiteral("refused"));
    EXPECT_EQ(device, QStringLiteral("dev"));
}
