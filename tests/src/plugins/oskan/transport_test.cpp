// The whole road over loopback: the four transport threads against emulated media
// servers, in this process and through the mediaserveremulator program.
#include "oskantestsupport.h"
#include "testtimeout.h"

#include <oskan/dwmediaserverencoder.h>
#include <oskan/dwmediaserverreceiver.h>

#include <mediaserveremu/mediaserveremulator.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>

using namespace Oskan;
using namespace oskantest;

namespace {

// The receiver belongs to the fixture, while the sender, decoder, prober and server list are
// reached through their instance() calls and so are shared across the process. A test fills in
// settings and calls apply() before it starts a thread.
class TransportTest : public OskanTest
{
protected:
    // Starts the prober last, after the receiver reports ready, so that a reply to the first probe
    // finds a bound socket. The ASSERT leaves just this helper when it fails: the prober then
    // stays stopped and the calling test goes on to its own wait for servers.
    void startTransport(const QList<quint16>& serverPorts)
    {
        settings.discoveryPorts = serverPorts;
        settings.serverPorts = serverPorts;
        settings.probeIntervalMs = 300;
        settings.addressEntries = [] {
            QNetworkAddressEntry e;
            e.setIp(QHostAddress(QStringLiteral("127.0.0.2")));
            e.setNetmask(QHostAddress(QStringLiteral("255.255.255.255")));
            e.setBroadcast(QHostAddress::LocalHost);
            return QList<QNetworkAddressEntry>{e};
        };
        apply();
        DwMediaServerSender::instance()->start();
        DwMediaServerDecoder::instance()->start();
        receiver.start();
        ASSERT_TRUE(waitUntil([&] { return receiver.isReady(); }));
        DwMediaServerProber::instance()->start();
    }
    // The receiver's thread is stopped before the base class tears down what the tests share.
    void TearDown() override
    {
        receiver.stop();
        OskanTest::TearDown();
    }
    // The pointer is tested first because the server is unknown until discovery has found it. The
    // count must match exactly, so a list still being filled does not pass, nor does one with
    // extra entries.
    static bool hasPrograms(quint16 port, int count)
    {
        const auto s = MediaServerList::instance()->findMediaServer(QStringLiteral("127.0.0.1"), port);
        return s && s->onlineStatus() && s->mediaProgramList().size() == count;
    }
    // Encodes the command and hands it to the sender's queue, so returning from here does not mean
    // that the datagram has left. A test has to wait for its effect at the server.
    static void queueCommand(const std::shared_ptr<MediaServer>& s, Constants::eDwMessageTag tag, unsigned id)
    {
        QByteArray bytes;
        DwMediaServerEncoder::instance()->getMediaProgramCmdRequest(bytes, tag, id);
        DwMediaServerSender::instance()->addDatagram(
            QNetworkDatagram(bytes, QHostAddress(s->ipAddress()), s->softPort()));
    }

    DwMediaServerReceiver receiver;
};

} // namespace

TEST_F(TransportTest, serversAreFoundListedCommandedAndToldOffline)
{
    MediaServerEmu::ServerConfig config;
    config.address = "127.0.0.1";
    // Port 0 lets the system pick free ports. They are known only after start, which is why the
    // emulator runs before the transport and its ports are read back for startTransport.
    config.port = 0;
    MediaServerEmu::MediaServerEmulator emulator;
    ASSERT_TRUE(emulator.start(2, config, 5)) << emulator.error();
    // Server 1 sends its replies out of order and more than once, set before the first probe can
    // arrive. Its list must still come to exactly five programs, like that of server 0.
    emulator.server(1).reorderReplies(true);
    emulator.server(1).repeatReplies(true);
    const quint16 a = emulator.server(0).port();
    const quint16 b = emulator.server(1).port();
    startTransport({a, b});

    ASSERT_TRUE(waitUntil([&] { return hasPrograms(a, 5) && hasPrograms(b, 5); })) << "discovery requests " << emulator.server(0).requestCount(128) << " list " << emulator.server(0).requestCount(129) << " servers " << MediaServerList::instance()->mediaServerCount() << " decoder pending " << DwMediaServerDecoder::instance()->pendingCount();
    auto* list = MediaServerList::instance();
    const auto first = list->findMediaServer(QStringLiteral("127.0.0.1"), a);
    const auto second = list->findMediaServer(QStringLiteral("127.0.0.1"), b);
    EXPECT_EQ(first->hostName(), QStringLiteral("media-server-1"));
    EXPECT_EQ(second->findMediaProgram(3).lock()->progName(), QStringLiteral("Program 3"));

    // Different programs are made active on the two servers so that a take sent to the wrong one
    // shows: server 0 must receive program 2 and server 1 program 4, both from the single T-bar
    // request.
    first->setActiveMediaProgram(first->findMediaProgram(2));
    second->setActiveMediaProgram(second->findMediaProgram(4));
    list->getTBarChangedRequest();
    for (std::size_t i = 0; i < 2; ++i) {
        auto& server = emulator.server(i);
        ASSERT_TRUE(server.waitFor([&] { return server.commands().size() == 1; }, std::chrono::seconds(5)));
        EXPECT_EQ(server.commands().at(0).tag, Constants::eDwProgramTake);
        EXPECT_EQ(server.commands().at(0).value, i == 0 ? 2u : 4u);
        EXPECT_EQ(server.commands().at(0).size, 88u);
        EXPECT_EQ(server.commands().at(0).fromPort, settings.localPort);
    }

    // Five programs less the removed one leaves four; the wait sees the change arrive through the
    // running transport.
    ASSERT_TRUE(emulator.server(0).programRemoved(5));
    ASSERT_TRUE(waitUntil([&] { return first->mediaProgramList().size() == 4; }));
    ASSERT_TRUE(emulator.server(0).announceOffline());
    // Well within the 15 s of silence after which a server counts as offline anyway.
    ASSERT_TRUE(waitUntil([&] { return !first->onlineStatus(); }, 3000));
}

TEST_F(TransportTest, theEmulatorProgramServesTheRoad)
{
    const QString program = QStringLiteral(MEDIASERVEREMULATOR_PATH);
    if (!QFile::exists(program))
        GTEST_SKIP() << "mediaserveremulator not built at " << program.toStdString();
    QProcess emulator;
    emulator.start(program, {QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                             QStringLiteral("0"), QStringLiteral("--count"), QStringLiteral("2"),
                             QStringLiteral("--programs"), QStringLiteral("3")});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    QList<quint16> ports;
    QByteArray output;
    const QRegularExpression line(QStringLiteral("^server \\d+ \\S+ 127\\.0\\.0\\.1:(\\d+) programs 3$"));
    // A read may end in the middle of a line, so the output is gathered and parsed afresh each
    // round. The ports are cleared first: otherwise one server's line, seen in two rounds, would
    // count as two ports. The anchored pattern passes over a line that is still incomplete.
    ASSERT_TRUE(waitUntil([&] {
        // Waits at most 20 ms and lets QProcess take in what the pipe holds, so the polling does
        // not depend on an event loop to deliver output.
        emulator.waitForReadyRead(20);
        output += emulator.readAllStandardOutput();
        ports.clear();
        for (const QByteArray& l : output.split('\n')) {
            const auto m = line.match(QString::fromUtf8(l));
            if (m.hasMatch())
                ports.append(quint16(m.captured(1).toUInt()));
        }
        return ports.size() == 2;
    })) << output.constData();
    startTransport(ports);
    ASSERT_TRUE(waitUntil([&] { return hasPrograms(ports.at(0), 3) && hasPrograms(ports.at(1), 3); }));

    const auto s = MediaServerList::instance()->findMediaServer(QStringLiteral("127.0.0.1"), ports.at(1));
    queueCommand(s, Constants::eDwProgramSelect, 2);
    // The command goes to the second port printed, which the emulator reports as server 1. The
    // tail checks that it left from the configured local port. Output is still appended to the
    // earlier text, so a line split between two reads is found.
    const QByteArray expected = "server 1 select 130 program 2 from 127.0.0.1:" + QByteArray::number(settings.localPort);
    EXPECT_TRUE(waitUntil([&] {
        emulator.waitForReadyRead(20);
        output += emulator.readAllStandardOutput();
        return output.contains(expected);
    })) << output.constData();

    // The emulator takes commands on its standard input. Emptying server 0 must reach the list
    // here through the transport, as nothing in this process touches its programs.
    emulator.write("clear 0\n");
    emulator.waitForBytesWritten(1000);
    const auto first = MediaServerList::instance()->findMediaServer(QStringLiteral("127.0.0.1"), ports.at(0));
    EXPECT_TRUE(waitUntil([&] { return first->mediaProgramList().isEmpty(); }));
    emulator.write("quit\n");
    EXPECT_TRUE(emulator.waitForFinished(5000));
    EXPECT_EQ(emulator.exitCode(), 0);
}

// The protocol's own ports and the real interface list, in a network namespace of the
// test's own with one veth pair: discovery must leave as a broadcast on 10.9.0.255 (not on
// loopback) and the emulated servers' replies must come back to the receiver.
TEST_F(TransportTest, defaultPortsAndInterfacesFindServersByBroadcast)
{
    // The test runs twice. Without the variable it is the outer run, which starts this same
    // program again under unshare and judges its output; with it, it is the inner run, which does
    // the real work inside the new namespace.
    if (qEnvironmentVariableIsEmpty("OSKAN_NETNS_INNER")) {
        const QString self = QCoreApplication::applicationFilePath();
        // sh takes the first argument after the script as $0, here the path of this test program.
        // A failing ip command ends the shell with 77 before the tests start; otherwise exec
        // replaces the shell, so the exit code seen outside is that of the inner test run.
        const QString script = QStringLiteral(
                                   "ip link add v0 type veth peer name v1 && ip link set lo up && "
                                   "ip addr add 10.9.0.1/24 brd + dev v0 && ip link set v0 up && ip link set v1 up "
                                   "|| exit 77; exec \"$0\" --gtest_filter=%1")
                                   .arg(QStringLiteral("TransportTest.defaultPortsAndInterfacesFindServersByBroadcast"));
        QProcess inner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OSKAN_NETNS_INNER"), QStringLiteral("1"));
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                                self});
        if (!inner.waitForStarted(5000))
            GTEST_SKIP() << "unshare is not available";
        ASSERT_TRUE(inner.waitForFinished(tiventest::scaledMs(30000)));
        const QByteArray output = inner.readAll();
        // GoogleTest prints this mark when a test begins. Without it the set-up failed before
        // exec, which is a reason to skip and not a failure; the merged channels put the error
        // text of unshare or ip into the skip message.
        if (!output.contains("[ RUN      ]"))
            GTEST_SKIP() << "no network namespace with a veth pair may be made here: " << output.trimmed().constData();
        EXPECT_EQ(inner.exitCode(), 0) << output.constData();
        // The exit code is 0 also when the inner test was skipped or the filter matched nothing,
        // so the count of passed tests is checked as well.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
        return;
    }

    settings = DwTransportSettings(); // 18961, discovery to 18960 and 18959, every interface
    apply();
    const QList<QHostAddress> targets = DwMediaServerProber::instance()->getBroadcastAddresses();
    EXPECT_EQ(targets, QList<QHostAddress>{QHostAddress(QStringLiteral("10.9.0.255"))});

    MediaServerEmu::ServerConfig config; // 0.0.0.0, from 18960 down
    MediaServerEmu::MediaServerEmulator emulator;
    ASSERT_TRUE(emulator.start(2, config, 4)) << emulator.error();
    DwMediaServerSender::instance()->start();
    DwMediaServerDecoder::instance()->start();
    receiver.start();
    ASSERT_TRUE(waitUntil([&] { return receiver.isReady(); }));
    DwMediaServerProber::instance()->start();

    auto* list = MediaServerList::instance();
    const auto found = [&](quint16 port) {
        const auto s = list->findMediaServer(QStringLiteral("10.9.0.1"), port);
        return s && s->onlineStatus() && s->mediaProgramList().size() == 4;
    };
    ASSERT_TRUE(waitUntil([&] { return found(18960) && found(18959); }))
        << "servers " << list->mediaServerCount() << ", discovery requests " << emulator.server(0).requestCount(128);
    const auto request = emulator.server(0).requests().at(0);
    EXPECT_EQ(request.fromPort, 18961);
    EXPECT_EQ(request.fromAddress, "10.9.0.1");
}

namespace {

// Holds the receiver thread at its first log line until the test lets it go, so that the
// state between start and the socket's bind can be looked at.
QSemaphore* gReceiverGate = nullptr;
QtMessageHandler gPreviousHandler = nullptr;

// Qt calls the handler in the thread that logs, so acquire() blocks the receiver's thread while
// the test's thread runs on. One release() lets one such line pass, and it is kept if it comes
// before the acquire.
void holdingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gReceiverGate && message.contains(QLatin1String("MediaServerReceiver start receive")))
        gReceiverGate->acquire();
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

} // namespace

// The plug-in starts and stops the receiver with each session: a second run must report
// ready only once its own socket is bound again, and must then receive.
TEST_F(TransportTest, aRestartedReceiverIsReadyOnlyOnceBoundAndReceivesAgain)
{
    CaptureSocket peer;
    // The peer's port is listed as a server port before the receiver starts. Neither sender nor
    // prober runs here: the test writes the reply itself.
    settings.serverPorts = {peer.port()};
    apply();
    DwMediaServerDecoder::instance()->start();
    EXPECT_TRUE(receiver.start());
    ASSERT_TRUE(waitUntil([&] { return receiver.isReady(); }));
    EXPECT_TRUE(receiver.start()) << "starting a running receiver";
    EXPECT_TRUE(receiver.stop());
    // Checked without a wait, so stop() has to return with the thread already ended.
    EXPECT_FALSE(receiver.isRunning());

    QSemaphore gate;
    gReceiverGate = &gate;
    // The gate and the handler are in place before start(), or the receiver could log its line and
    // bind before anything held it.
    gPreviousHandler = qInstallMessageHandler(holdingHandler);
    EXPECT_TRUE(receiver.start());
    // Read while the bind is held back, so a ready state left over from the first run would show
    // as true. The value is kept and checked after the gate is open and the earlier handler is
    // back.
    const bool readyBeforeBind = receiver.isReady();
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return receiver.isReady(); }));
    qInstallMessageHandler(gPreviousHandler);
    gReceiverGate = nullptr;
    EXPECT_FALSE(readyBeforeBind);

    // Sent from the peer's own socket, so that the server is entered under peer.port(), the port
    // it is then looked up by.
    peer.socket().writeDatagram(discoveryReply(QStringLiteral("restarted")), QHostAddress::LocalHost,
                                settings.localPort);
    ASSERT_TRUE(waitUntil([&] { return server(peer.port()) != nullptr; }));
    EXPECT_EQ(server(peer.port())->hostName(), QStringLiteral("restarted"));
}
