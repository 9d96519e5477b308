/*
 * Checks where discovery requests are sent, when a silent server is marked offline, and how the
 * prober's thread stops. The network interfaces come from a settings callback, so the tests choose
 * the networks and can also run code in the middle of a send. The offline check takes the current
 * time as an argument, which lets the tests move the clock without waiting. Settings must be
 * applied, or the sender started, before the prober is used.
 */
#include "oskantestsupport.h"

#include <QElapsedTimer>

#include <atomic>

using namespace Oskan;
using namespace oskantest;

namespace {

class DwMediaServerProberTest : public OskanTest
{
};

// A null mask or broadcast leaves that field unset, as for an IPv6 address or an interface without
// broadcast.
QNetworkAddressEntry entry(const char* ip, const char* mask, const char* broadcast)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(QString::fromLatin1(ip)));
    if (mask)
        e.setNetmask(QHostAddress(QString::fromLatin1(mask)));
    if (broadcast)
        e.setBroadcast(QHostAddress(QString::fromLatin1(broadcast)));
    return e;
}

} // namespace

TEST_F(DwMediaServerProberTest, broadcastsGoToEveryIpv4NetworkButLoopback)
{
    settings.addressEntries = [] {
        return QList<QNetworkAddressEntry>{
            entry("127.0.0.1", "255.0.0.0", "127.255.255.255"),
            entry("192.168.1.10", "255.255.255.0", "192.168.1.255"),
            entry("fe80::1", nullptr, nullptr),
            entry("10.0.0.5", "255.0.0.0", "10.255.255.255"),
            entry("172.16.0.9", "255.255.0.0", nullptr),
        };
    };
    apply();
    const QList<QHostAddress> targets = DwMediaServerProber::instance()->getBroadcastAddresses();
    EXPECT_EQ(targets, (QList<QHostAddress>{QHostAddress(QStringLiteral("192.168.1.255")),
                                             QHostAddress(QStringLiteral("10.255.255.255"))}));
}

TEST_F(DwMediaServerProberTest, eachDiscoveryPortGetsOneRequestPerNetwork)
{
    CaptureSocket first;
    CaptureSocket second;
    settings.discoveryPorts = {first.port(), second.port()};
    settings.addressEntries = [] {
        return QList<QNetworkAddressEntry>{entry("127.0.0.2", "255.255.255.255", "127.0.0.1"),
                                           entry("127.0.0.3", "255.255.255.255", "127.0.0.1")};
    };
    startSender();
    DwMediaServerProber::instance()->sendMediaServerDiscoveryPackage();
    for (CaptureSocket* c : {&first, &second}) {
        const QList<QNetworkDatagram> got = c->take(2);
        ASSERT_EQ(got.size(), 2);
        for (const QNetworkDatagram& d : got) {
            EXPECT_EQ(d.data().size(), 84);
            EXPECT_EQ(DwWire::readU16(d.data().constData() + 80), Constants::eDwDiscovery);
            // The requests leave from the sender's own port, so a server that answers the source
            // address reaches that socket.
            EXPECT_EQ(d.senderPort(), settings.localPort);
        }
    }
}

TEST_F(DwMediaServerProberTest, serversSilentForMoreThanFifteenSecondsGoOffline)
{
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("a")), 18960));
    const auto s = server(18960);
    const QDateTime seen = s->lastSeenTime();
    // The limit is exclusive: at exactly 15000 ms the server is still online, one millisecond
    // later it is not.
    DwMediaServerProber::instance()->checkOfflineServers(seen.addMSecs(15000));
    EXPECT_TRUE(s->onlineStatus());
    DwMediaServerProber::instance()->checkOfflineServers(seen.addMSecs(15001));
    EXPECT_FALSE(s->onlineStatus());
}

TEST_F(DwMediaServerProberTest, stopEndsTheWaitAtOnce)
{
    // Ten minutes between probes, so a stop that waited for the next cycle could not pass the
    // five-second check below.
    settings.probeIntervalMs = 600000;
    settings.addressEntries = [] { return QList<QNetworkAddressEntry>(); };
    apply();
    auto prober = DwMediaServerProber::instance();
    prober->start();
    // Waits for the thread to be up; otherwise the stop might find nothing to end.
    ASSERT_TRUE(waitUntil([&] { return prober->isRunning(); }));
    QElapsedTimer timer;
    timer.start();
    prober->stop();
    // stop() must return only after the thread has ended, so this is checked without another wait.
    EXPECT_FALSE(prober->isRunning());
    EXPECT_LT(timer.elapsed(), 5000);
}

// A stop that comes while a discovery is being sent ends the thread without waiting for
// the next cycle: closing the plug-in must not hang for a probe period.
TEST_F(DwMediaServerProberTest, aStopDuringTheSendEndsTheThreadWithoutAnotherWait)
{
    settings.probeIntervalMs = 600000;
    settings.discoveryPorts = {18960};
    // Atomic because the prober's thread counts while the test's thread reads.
    std::atomic<int> sends{0};
    settings.addressEntries = [&sends] {
        // The stop flag is set from the prober's own thread, between the send and the wait.
        if (sends++ == 0)
            DwMediaServerProber::instance()->stop();
        return QList<QNetworkAddressEntry>();
    };
    apply();
    auto prober = DwMediaServerProber::instance();
    prober->start();
    // The result is kept and checked only after the second stop(), so a failure does not leave the
    // thread running into the next test.
    const bool ended = waitUntil([&] { return prober->isFinished(); });
    prober->stop();
    EXPECT_TRUE(ended);
    // A single call means the thread did not begin a second cycle.
    EXPECT_EQ(sends.load(), 1);
}

// A receiver of the offline notice may take servers out of the list while the check walks it.
TEST_F(DwMediaServerProberTest, serversRemovedDuringTheOfflineCheckAreSkipped)
{
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("a")), 18960));
    ASSERT_TRUE(decode(discoveryReply(QStringLiteral("b")), 18959));
    auto* list = MediaServerList::instance();
    // Fetched before the check, because once removed the server can no longer be looked up by its
    // port.
    const auto first = server(18960);
    // A minute after the second server was last seen, so both servers are past the limit.
    const QDateTime late = server(18959)->lastSeenTime().addMSecs(60000);
    // The direct connection runs the removal inside the signal, while the check is still walking
    // the list. A queued one would come too late to test this.
    const auto connection = QObject::connect(
        list, &MediaServerList::signalMediaServerOnlineStatusChanged, list,
        [list](std::weak_ptr<MediaServer> s) { list->removeMediaServer(s); }, Qt::DirectConnection);
    DwMediaServerProber::instance()->checkOfflineServers(late);
    // The list is shared by all tests, so the connection is taken off before an assertion can end
    // this one early.
    QObject::disconnect(connection);
    EXPECT_FALSE(first->onlineStatus());
    ASSERT_EQ(list->mediaServerCount(), 1);
    EXPECT_EQ(list->mediaServerAt(0)->softPort(), 18959);
}
