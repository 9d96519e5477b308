// The client against the real KorvoServer of the build, started by the client itself
// from a private install (copy of the executable and of its settings, free port).
#include "callbackconnection.h"
#include "foreignlistener.h"
#include "privatenetwork.h"
#include "serverroad.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>

#include <korvoprocessutils/processutils.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <csignal>
#include <fcntl.h>

using namespace testhelpers;

namespace {

class RealServer : public ::testing::Test
{
protected:
    // One server runs per network namespace: each test has one of its own, so that the
    // servers of other tests and builds on this machine are not in the way.
    void SetUp() override
    {
        const QString skip = enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
    }
    void TearDown() override
    {
        if (m_install)
            endServers(m_install->executable());
    }
    void install(const char *executable, QStringList edits)
    {
        m_install = std::make_unique<ServerInstall>(QString::fromLatin1(executable), QStringLiteral("bin/PemoServer"));
        ASSERT_TRUE(m_install->isReady());
        m_port = freePort();
        edits << QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(m_port);
        ASSERT_TRUE(m_install->writeSettings(edits));
        useInstallEnvironment(*m_install);
    }

    std::unique_ptr<ServerInstall> m_install;
    std::uint16_t m_port = 0;
};

TEST(KorvoServerVersion, answersBeforeAnyOtherStartUpStep)
{
    ServerInstall install(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
    ASSERT_TRUE(install.isReady());
    // A broken settings file would stop a real start at once; --version never reads it.
    QFile::remove(install.settingsFile());
    QProcess process;
    process.setProcessEnvironment(install.environment());
    process.start(install.executable(), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QStringLiteral("V4.2.0.21"));
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("data/Bexwood"))));
    EXPECT_EQ(TamsuProxyTools::getFileVertion(install.executable()), QStringLiteral("4.2.0.21"));
}

// No device link: the server runs without looking for devices.
const QStringList kNoDevices = {QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=9")};

TEST_F(RealServer, startsTheServerRegistersAndEndsItWithTheExitRequest)
{
    install(KORVOSERVER_EXECUTABLE, kNoDevices);
    auto client = makeClient(m_port);
    ASSERT_TRUE(client->startServer(m_install->executable())) << client->getErrorCode();
    EXPECT_EQ(client->getErrorCode(), PROXY_SUCCESS);
    EXPECT_EQ(client->runningServerVersion(), QStringLiteral("4.2.0.21"));
    EXPECT_NE(client->clientConnectInfo().m_nListenPort, 0);

    QString version;
    ASSERT_TRUE(client->Register(QString(), &version, QStringLiteral("Tiven"))) << client->getErrorCode();
    EXPECT_TRUE(client->isRegisted());
    EXPECT_EQ(version, QStringLiteral("V4.2.0.21"));
    // Registered already: answered without a new round trip.
    EXPECT_TRUE(client->Register(QString(), &version, QStringLiteral("Tiven")));

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(client->exitPemoServer());
    quint64 pid = 0;
    EXPECT_TRUE(waitUntil([&] { return !TamsuProxyTools::checkProcessRunning(m_install->executable(), pid); }, 5000));
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(RealServer, aServerOfThisInstallRunByTheSameUserIsAdoptedNotStartedAgain)
{
    install(KORVOSERVER_EXECUTABLE, kNoDevices);
    qint64 running = 0;
    ASSERT_TRUE(ProcessUtils().startDetached(m_install->executable(), {m_install->executable()}, &running));
    ASSERT_TRUE(waitUntil([&] { return ProcessUtils().findLoopbackListener(m_port).pids.contains(running); }, 20000));
    auto client = makeClient(m_port);
    ASSERT_TRUE(client->startServer(m_install->executable())) << client->getErrorCode();
    EXPECT_EQ(client->startedServerProcess(), 0) << "found, not started";
    EXPECT_EQ(ProcessUtils().findOwnProcessesByPath(m_install->executable()), QList<qint64>({running}));
}

// Whatever else listens on the server's port (here a process of another user when the
// test runs as root) is never taken for the server: the client starts its own, which
// cannot listen, gives up with the port named, and can end the server it started.
TEST_F(RealServer, aPortHeldByAnotherProgramIsNotSpokenToAndTheServerStartedForItEnds)
{
    install(KORVOSERVER_EXECUTABLE, kNoDevices);
    QTemporaryDir dir;
    // Left open without close-on-exec: the started server must not hold it.
    const int held = ::open(QFile::encodeName(dir.filePath(QStringLiteral("held"))).constData(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(held, 0);
    const int otherUser = ::getuid() == 0 ? 65534 : -1;
    ForeignListener other(m_port, otherUser);
    ASSERT_TRUE(other.isReady());
    auto client = makeClient(m_port);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client->startServer(m_install->executable()));
    EXPECT_LT(clock.elapsed(), 30000) << "gives up long before the start's own limit";
    EXPECT_EQ(client->getErrorCode(), PROXY_SERVER_PORT_TAKEN);
    EXPECT_FALSE(client->isConnectedServer());
    EXPECT_EQ(client->serverPortHolderPid(), other.pid());
    EXPECT_EQ(client->serverPortHolderUid(), otherUser < 0 ? qint64(::getuid()) : qint64(otherUser));

    const qint64 started = client->startedServerProcess();
    ASSERT_GT(started, 0);
    const QString folder = QStringLiteral("/proc/%1/fd").arg(started);
    const QString heldPath = QFileInfo(dir.filePath(QStringLiteral("held"))).canonicalFilePath();
    for (const QString &fd : QDir(folder).entryList(QDir::Files | QDir::System))
        EXPECT_NE(QFile::symLinkTarget(folder + QLatin1Char('/') + fd), heldPath) << fd.toStdString();
    ::close(held);

    EXPECT_TRUE(client->terminateStartedServer());
    quint64 pid = 0;
    EXPECT_TRUE(waitUntil([&] { return !TamsuProxyTools::checkProcessRunning(m_install->executable(), pid); }, 10000));
    EXPECT_EQ(client->startedServerProcess(), 0);
    EXPECT_FALSE(client->terminateStartedServer());
}

TEST_F(RealServer, aServerBelowTheMinimumVersionIsRefused)
{
    install(KORVOSERVER_OLD_EXECUTABLE, kNoDevices);
    auto client = makeClient(m_port);
    QSignalSpy compared(client.get(), &IPemoServerBaseProxy::signal_serverVersionCompareResult);
    EXPECT_FALSE(client->startServer(m_install->executable()));
    EXPECT_EQ(client->getErrorCode(), PROXY_SERVER_VERSION_INVALID);
    ASSERT_EQ(compared.count(), 1);
    EXPECT_EQ(compared.at(0).at(0).toString(), QStringLiteral("4.1.42.9"));
    EXPECT_EQ(compared.at(0).at(1).toString(), QStringLiteral("4.1.43.0"));
    EXPECT_FALSE(client->isConnectedServer());
}

TEST_F(RealServer, aMissingExecutableFailsAtOnce)
{
    auto client = makeClient(freePort());
    QTemporaryDir dir;
    EXPECT_FALSE(client->startServer(dir.filePath(QStringLiteral("PemoServer/KorvoServer"))));
    EXPECT_EQ(client->getErrorCode(), PROXY_START_SERVER_FAILED);
}

// With emulated devices: LAN discovery needs a network card of the test's own (root).
class WithDevices : public RealServer
{
protected:
    void SetUp() override
    {
        const QString skip = enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        ASSERT_TRUE(startEmulator(m_emulator, {QStringLiteral("--count"), QStringLiteral("2")}));
        install(KORVOSERVER_EXECUTABLE, {QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0")});
        m_client = makeClient(m_port);
        ASSERT_TRUE(connectWithDevices(*m_client, m_install->executable(), 2)) << m_client->getErrorCode();
    }
    void TearDown() override
    {
        m_client.reset();
        RealServer::TearDown();
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.terminate();
            m_emulator.waitForFinished(5000);
        }
    }

    // Sends and waits for the one completion.
    template <class Package, class Send>
    bool roundTrip(Package &package, Send send, int timeoutMs = 20000)
    {
        int completions = 0;
        QObject::connect(&package, &PackageBase::CompleteRequestEvent, &package, [&](void *, PackageBase *) { ++completions; });
        if (!send(&package))
            return false;
        return waitUntil([&] { return completions > 0; }, timeoutMs) && completions == 1;
    }

    // A file in the folder whose transfer takes a while.
    static QString bigFile(const QTemporaryDir &dir)
    {
        const QString path = dir.filePath(QStringLiteral("big.bin"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(400000, 'x'));
        return path;
    }

    QProcess m_emulator;
    std::shared_ptr<PemoServerMessageProxy> m_client;
};

TEST_F(WithDevices, listsReadsTransfersAndEndsTheServer)
{
    const QMap<QString, EquipmentInfo> table = m_client->equipmentTable();
    ASSERT_EQ(table.size(), 2);
    for (const EquipmentInfo &info : table) {
        EXPECT_EQ(info.m_nLinkType, 0);
        EXPECT_GE(info.m_nDeviceCount, 1u);
        EXPECT_NE(info.m_moduleID, -1);
    }
    // One register of each device.
    for (const QString &key : table.keys()) {
        PackageRequestReadData read(key, 0, 0, 0, 0, 0, 0x0010, 0x0000, 0, 3000, QString(), 16);
        ASSERT_TRUE(roundTrip(read, [&](PackageRequestReadData *p) { return m_client->SendRequestReadData(p); }));
        EXPECT_TRUE(read.isPackageSuccess()) << read.getMsg().toStdString();
        EXPECT_EQ(read.data().size(), 16);
    }
    const QString device = table.firstKey();

    // A 100,000-byte file there and back.
    QTemporaryDir dir;
    QByteArray content(100000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    PackageRequestWriteFile writeFile(device, 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, source, 0);
    ASSERT_TRUE(roundTrip(writeFile, [&](PackageRequestWriteFile *p) { return m_client->SendRequestWriteFile(p); }, 60000));
    EXPECT_TRUE(writeFile.isPackageSuccess()) << writeFile.getMsg().toStdString();
    const QString target = dir.filePath(QStringLiteral("target.bin"));
    PackageRequestReadFile readFile(device, 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), content.size(), target);
    ASSERT_TRUE(roundTrip(readFile, [&](PackageRequestReadFile *p) { return m_client->SendRequestReadFile(p); }, 60000));
    EXPECT_TRUE(readFile.isPackageSuccess()) << readFile.getMsg().toStdString();
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QByteArray readBack = back.readAll();
    EXPECT_EQ(readBack.size(), content.size());
    EXPECT_TRUE(readBack == content) << readBack.left(8).toHex().toStdString() << " / "
                                     << content.left(8).toHex().toStdString();

    // A picture: its pixels in the package's format go there and come back.
    QImage picture(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 16, 128));
    const QString pictureFile = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(pictureFile));
    PackageRequestWriteImage writeImage(device, 0, 0, 0, 0, 0, 0x0300, 0, 0, 5000, QString(), false, pictureFile, 0,
                                        QByteArray(), QImage::Format_RGB32);
    ASSERT_TRUE(roundTrip(writeImage, [&](PackageRequestWriteImage *p) { return m_client->SendRequestWriteImage(p); }, 60000));
    EXPECT_TRUE(writeImage.isPackageSuccess()) << writeImage.getMsg().toStdString();
    const int pixelBytes = static_cast<int>(picture.sizeInBytes());
    const QString pictureBack = dir.filePath(QStringLiteral("picture.raw"));
    PackageRequestReadImage readImage(device, 0, 0, 0, 0, 0, 0x0300, 0, 0, 5000, QString(), pixelBytes, pictureBack,
                                      QByteArray(), QImage::Format_RGB32);
    ASSERT_TRUE(roundTrip(readImage, [&](PackageRequestReadImage *p) { return m_client->SendRequestReadImage(p); }, 60000));
    EXPECT_TRUE(readImage.isPackageSuccess()) << readImage.getMsg().toStdString();
    QFile pixels(pictureBack);
    ASSERT_TRUE(pixels.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pixels.readAll() == QByteArray(reinterpret_cast<const char *>(picture.constBits()), pixelBytes));

    // Queued behind a transfer, a read is cancelled: every package completes once. The
    // transfer is large enough to be still running when the cancel arrives.
    const QString busySource = dir.filePath(QStringLiteral("busy.bin"));
    {
        QFile file(busySource);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000000, 'b'));
    }
    PackageRequestWriteFile busy(device, 0, 0, 0, 0, 0, 0x0400, 0, 0, 5000, QString(), false, busySource, 0);
    PackageRequestReadData queued(device, 0, 0, 0, 0, 0, 0x0010, 0, 0, 3000, QString(), 16);
    int busyDone = 0;
    int queuedDone = 0;
    QObject::connect(&busy, &PackageBase::CompleteRequestEvent, &busy, [&](void *, PackageBase *) { ++busyDone; });
    QObject::connect(&queued, &PackageBase::CompleteRequestEvent, &queued, [&](void *, PackageBase *) { ++queuedDone; });
    ASSERT_TRUE(m_client->SendRequestWriteFile(&busy));
    ASSERT_TRUE(m_client->SendRequestReadData(&queued));
    ASSERT_TRUE(m_client->CancelServerSend(device));
    ASSERT_TRUE(waitUntil([&] { return busyDone == 1 && queuedDone == 1; }, 30000));
    EXPECT_FALSE(queued.isPackageSuccess() && busy.isPackageSuccess());

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(m_client->exitPemoServer());
    quint64 pid = 0;
    EXPECT_TRUE(waitUntil([&] { return !TamsuProxyTools::checkProcessRunning(m_install->executable(), pid); }, 5000));
    EXPECT_LT(clock.elapsed(), 4000);
}

// In the test's own network namespace, as the server's own callback connection is
// taken: another local program that answers the pending serial numbers is refused.
TEST_F(WithDevices, onlyTheServerProcessAnswersOnLoopback)
{
    QTemporaryDir dir;
    PackageRequestWriteFile pending(m_client->equipmentTable().firstKey(), 0, 0, 0, 0, 0, 0x0500, 0, 0, 5000, QString(),
                                    false, bigFile(dir), 0);
    int done = 0;
    QObject::connect(&pending, &PackageBase::CompleteRequestEvent, &pending, [&](void *, PackageBase *) { ++done; });
    ASSERT_TRUE(m_client->SendRequestWriteFile(&pending));
    bool closed = false;
    try {
        Tamsu::Proxy::Comm::Interface::ProxyForClientClient forger(connectTo(static_cast<std::uint16_t>(m_client->clientConnectInfo().m_nListenPort)));
        for (int serial = 1; serial <= 64; ++serial) {
            Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Response forged;
            forged.m_rspHeader.m_label = serial;
            forged.m_rspHeader.m_commResult = 1;
            forged.m_rspHeader.m_ackResult = 5;
            forger.send_ProtoDataFile_Response(forged);
        }
    } catch (const apache::thrift::TException &) {
        closed = true;
    }
    EXPECT_TRUE(closed);
    ASSERT_TRUE(waitUntil([&] { return done == 1; }, 60000));
    EXPECT_TRUE(pending.isPackageSuccess()) << pending.getMsg().toStdString();
}

TEST_F(WithDevices, aKilledServerDropsTheConnectionsAndFailsWhatWaits)
{
    QSignalSpy events(m_client.get(), &IPemoServerBaseProxy::ServerConnectEvent);
    QTemporaryDir dir;
    PackageRequestWriteFile pending(m_client->equipmentTable().firstKey(), 0, 0, 0, 0, 0, 0x0500, 0, 0, 5000, QString(),
                                    false, bigFile(dir), 0);
    int done = 0;
    QObject::connect(&pending, &PackageBase::CompleteRequestEvent, &pending, [&](void *, PackageBase *) { ++done; });
    ASSERT_TRUE(m_client->SendRequestWriteFile(&pending));
    endServers(m_install->executable());
    ASSERT_TRUE(waitUntil([&] { return done == 1; }, 20000));
    EXPECT_FALSE(pending.isPackageSuccess());
    ASSERT_TRUE(waitUntil([&] { return !m_client->isConnectedServer(); }, 20000));
    ASSERT_TRUE(waitUntil([&] {
        for (const QList<QVariant> &event : events)
            if (event.at(1).value<EventArgs>().eventCode() == 10)
                return true;
        return false;
    }, 10000));
    bool lost = false;
    for (const QList<QVariant> &event : events)
        lost = lost || event.at(1).value<EventArgs>().eventCode() == 4;
    EXPECT_TRUE(lost);
    EXPECT_TRUE(m_client->equipmentTable().isEmpty());
}

} // namespace
