/*
 * Exercises the media server registry, the servers and programs it holds, and the sender that
 * carries their requests. The registry and the sender are singletons, so every test leans on the
 * fixture, which empties the registry and publishes fresh transport settings beforehand and stops
 * the worker threads afterwards. State is checked through getters and signal spies. Tests about
 * traffic put a capturing loopback socket in the place of a server and call startSender() first,
 * because a stopped sender drops what it is given.
 */
#include "oskantestsupport.h"

#include <messagecapture.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>

#include <atomic>
#include <thread>

using namespace Oskan;
using namespace oskantest;

namespace {

class MediaServerListTest : public OskanTest
{
};

std::shared_ptr<MediaServer> makeServer(const QString& ip, quint16 port)
{
    return std::make_shared<MediaServer>(QStringLiteral("host"), ip, QStringLiteral("soft"), QStringLiteral("1"), port);
}

// The name is derived from the id (5 gives "p5"), and the final false marks the program as not
// empty.
std::shared_ptr<MediaProgram> makeProgram(int id, int index)
{
    return std::make_shared<MediaProgram>(QStringLiteral("p%1").arg(id), id, index, false);
}

// Keeps the list's own order, unlike programIds(), which sorts. A program's place in the list and
// its index can differ, and the tests below rely on seeing both.
QList<unsigned> indexes(const std::shared_ptr<MediaServer>& s)
{
    QList<unsigned> out;
    for (const auto& p : s->mediaProgramList())
        out.append(p->progIndex());
    return out;
}

} // namespace

TEST_F(MediaServerListTest, serversAreKeyedByAddressAndPortAndTheFirstBecomesActive)
{
    auto* list = MediaServerList::instance();
    QSignalSpy added(list, &MediaServerList::signalMediaServerAdded);
    QSignalSpy actived(list, &MediaServerList::signalMediaServerActived);
    const auto first = makeServer(QStringLiteral("10.0.0.1"), 18960);
    EXPECT_TRUE(list->addMediaServer(first));
    // A different object with the same address and port is refused, so identity is the pair of
    // values and not the pointer.
    EXPECT_FALSE(list->addMediaServer(makeServer(QStringLiteral("10.0.0.1"), 18960)));
    EXPECT_FALSE(list->addMediaServer(nullptr));
    const auto second = makeServer(QStringLiteral("10.0.0.1"), 18959);
    EXPECT_TRUE(list->addMediaServer(second));
    list->setActiveMediaServer(first); // already active: no second notice
    EXPECT_EQ(added.count(), 2);
    // The single notice comes from adding the first server; adding the second did not move the
    // active one.
    EXPECT_EQ(actived.count(), 1);
    EXPECT_EQ(list->activeMediaServer().lock(), first);
    EXPECT_EQ(list->indexOfMediaServer(second), 1);
    // With two servers, 2 is one past the end; an index out of range on either side yields a null
    // pointer.
    EXPECT_FALSE(list->mediaServerAt(2));
    EXPECT_FALSE(list->mediaServerAt(-1));

    list->removeMediaServer(first);
    EXPECT_EQ(list->activeMediaServer().lock(), first); // not the last one: left alone
    list->removeMediaServer(second);
    // The test still holds both servers, so the weak pointer can't have expired through
    // destruction: the list itself must have cleared it. That clearing is the second activation
    // notice counted below.
    EXPECT_TRUE(list->activeMediaServer().expired());
    EXPECT_EQ(actived.count(), 2);
}

TEST_F(MediaServerListTest, programIndexesStayConsecutiveOnAddAndRemove)
{
    const auto s = makeServer(QStringLiteral("10.0.0.1"), 18960);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(s->addMediaProgram(makeProgram(i + 1, i)));
    const auto inserted = makeProgram(9, 2);
    ASSERT_TRUE(s->addMediaProgram(inserted));
    // Index 2 was taken, so the programs at 2 and 3 move up to 3 and 4. The new one sits last in
    // the list but carries index 2, hence 0, 1, 3, 4, 2.
    EXPECT_EQ(indexes(s), (QList<unsigned>{0, 1, 3, 4, 2}));
    // The program was built without an address; adding it to a server fills that in.
    EXPECT_EQ(inserted->strServerIp(), QStringLiteral("10.0.0.1"));
    // Id 9 is already present, so the add fails although the index differs, and nothing is
    // shifted.
    EXPECT_FALSE(s->addMediaProgram(makeProgram(9, 0)));
    EXPECT_EQ(s->mediaProgramList().size(), 5);

    s->removeMediaProgram(s->findMediaProgram(2));
    // Program 2 had index 1. Higher indexes drop by one (3 to 2, 4 to 3, 2 to 1), which closes the
    // gap while the list order stays.
    EXPECT_EQ(indexes(s), (QList<unsigned>{0, 2, 3, 1}));
    // An empty weak pointer is accepted and removes nothing.
    s->removeMediaProgram(std::weak_ptr<MediaProgram>());
    EXPECT_EQ(s->mediaProgramList().size(), 4);
}

TEST_F(MediaServerListTest, activeProgramChangesAreSignalledOnce)
{
    const auto s = makeServer(QStringLiteral("10.0.0.1"), 18960);
    const auto a = makeProgram(1, 0);
    const auto b = makeProgram(2, 1);
    s->addMediaProgram(a);
    s->addMediaProgram(b);
    QSignalSpy actived(s.get(), &MediaServer::signalMediaProgramActived);
    s->setActiveMediaProgram(std::weak_ptr<MediaProgram>());
    // Clearing when nothing is active is no change. It also shows that adding programs activates
    // none, whereas the server list activates its first server.
    EXPECT_EQ(actived.count(), 0);
    s->setActiveMediaProgram(a);
    s->setActiveMediaProgram(a);
    EXPECT_EQ(actived.count(), 1);
    s->setActiveMediaProgram(b);
    EXPECT_EQ(actived.count(), 2);
    s->setActiveMediaProgram(std::weak_ptr<MediaProgram>());
    // Going from b to none is a real change, so it is signalled like a switch between programs.
    EXPECT_EQ(actived.count(), 3);
    EXPECT_TRUE(s->activeMediaProgram().expired());
}

TEST_F(MediaServerListTest, programJsonReadsIdsAsDecimalText)
{
    struct Case
    {
        QJsonValue id;
        unsigned expected;
    } cases[] = {
        {QStringLiteral("12"), 12},
        {12, 0},
        {QStringLiteral("x"), 0},
        {QStringLiteral("4294967290"), 4294967290u},
        {QJsonValue(), 0},
    };
    for (const Case& c : cases) {
        QJsonObject o;
        o.insert(QStringLiteral("progId"), c.id);
        // A new program for each row keeps an id read earlier from hiding a failed read.
        MediaProgram p;
        p.unserailize(o);
        EXPECT_EQ(p.progId(), c.expected) << QJsonDocument(o).toJson().constData();
    }

    // The constructor takes an int, so this id passes through as -6 and must come back as
    // 4294967290 after being written and read.
    MediaProgram bound(QStringLiteral("clip"), int(4294967290u), 3, true);
    bound.setECKeyPageNo(qMakePair(1u, 40u));
    MediaProgram back;
    back.unserailize(bound.serailize());
    EXPECT_EQ(back.progId(), 4294967290u);
    EXPECT_EQ(back.progIndex(), 3u);
    EXPECT_TRUE(back.isEmpty());
    EXPECT_EQ(back.getOledText(), QStringLiteral("clip"));
    EXPECT_EQ(back.getLedColor(), Model::Led_Blue);
    EXPECT_TRUE(back.isBindKeyPad(qMakePair(1u, 40u)));
    EXPECT_EQ(bound.serailize().value(QStringLiteral("progId")).toString(), QStringLiteral("4294967290"));
}

// A program's update reports a new name only; the other values are stored either way.
TEST_F(MediaServerListTest, programUpdateSignalsOnlyANewName)
{
    MediaProgram p(QStringLiteral("a"), 1, 0, true);
    QSignalSpy renamed(&p, &MediaProgram::signalProgNameUpdated);
    // The name stays "a" while the id goes from 1 to 2, the index from 0 to 3 and the empty flag
    // from true to false.
    p.update(QStringLiteral("a"), 2u, 3, false);
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(p.progId(), 2u);
    EXPECT_EQ(p.progIndex(), 3u);
    EXPECT_FALSE(p.isEmpty());
    p.update(QStringLiteral("b"), 2u, 3, false);
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(p.getOledText(), QStringLiteral("b"));
    // A rename by hand shows the new name and signals nothing.
    p.setProgName(QStringLiteral("c"));
    EXPECT_EQ(p.progName(), QStringLiteral("c"));
    EXPECT_EQ(p.getOledText(), QStringLiteral("c"));
    EXPECT_EQ(renamed.count(), 1);
}

TEST_F(MediaServerListTest, serversAreStoredOfflineAndReadBackWithTheirPrograms)
{
    auto* list = MediaServerList::instance();
    const auto s = makeServer(QStringLiteral("10.0.0.1"), 18960);
    s->setOnlineStatus(true);
    s->addMediaProgram(makeProgram(5, 0));
    s->addMediaProgram(makeProgram(6, 1));
    s->findMediaProgram(6).lock()->setECKeyPageNo(qMakePair(0u, 40u));
    list->addMediaServer(s);
    const QJsonObject stored = list->toJson();
    const QJsonObject first = stored.value(QStringLiteral("serverList")).toArray().at(0).toObject();
    // The fallback of true makes a missing key fail here as well, not just a stored true.
    EXPECT_FALSE(first.value(QStringLiteral("onlineStatus")).toBool(true));
    EXPECT_EQ(first.value(QStringLiteral("softPort")).toInt(), 18960);

    QJsonObject doubled = stored;
    QJsonArray servers = stored.value(QStringLiteral("serverList")).toArray();
    // The copy differs in host name but shares address and port, so it collides with the first
    // entry on loading. The first entry wins, which is why "host" is expected below.
    QJsonObject copy = first;
    copy.insert(QStringLiteral("hostName"), QStringLiteral("second"));
    servers.append(copy);
    doubled.insert(QStringLiteral("serverList"), servers);
    QSignalSpy removed(list, &MediaServerList::signalMediaServerRemoved);
    list->fromJson(doubled);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(list->mediaServerCount(), 1);
    const auto back = list->mediaServerAt(0);
    EXPECT_EQ(back->hostName(), QStringLiteral("host"));
    EXPECT_FALSE(back->onlineStatus());
    EXPECT_EQ(programIds(back), (QList<unsigned>{5, 6}));
    EXPECT_TRUE(back->findMediaProgram(6).lock()->isBindKeyPad(qMakePair(0u, 40u)));
    EXPECT_EQ(back->findMediaProgram(6).lock()->strServerIp(), QStringLiteral("10.0.0.1"));
    // The old server is still alive in s, so this proves that the active pointer moved to the
    // loaded object.
    EXPECT_EQ(list->activeMediaServer().lock(), back);
}

TEST_F(MediaServerListTest, tBarTakeGoesOnlyToServersWithAnActiveProgram)
{
    CaptureSocket media;
    startSender();
    auto* list = MediaServerList::instance();
    for (quint16 port : {quint16(1), media.port(), quint16(3)}) {
        auto s = makeServer(QStringLiteral("127.0.0.1"), port);
        // The id is derived from the port, so the payload tells whose program was taken: port
        // 40000 would give id 40020.
        s->addMediaProgram(makeProgram(int(port) + 20, 0));
        list->addMediaServer(s);
    }
    const auto second = list->mediaServerAt(1);
    second->setActiveMediaProgram(second->mediaProgramList().at(0));
    EXPECT_TRUE(list->getTBarChangedRequest());
    // Asking for two datagrams makes the call wait the full 500 ms, so a surplus one would be
    // noticed.
    const QList<QNetworkDatagram> sent = media.take(2, 500);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).data().size(), 88);
    // The 16-bit command is at byte 80 and the 32-bit program id at byte 84, which ends the
    // datagram at 88 bytes.
    EXPECT_EQ(DwWire::readU16(sent.at(0).data().constData() + 80), Constants::eDwProgramTake);
    EXPECT_EQ(DwWire::readU32(sent.at(0).data().constData() + 84), unsigned(media.port()) + 20);
}

TEST_F(MediaServerListTest, onlineServersAreAskedForTheirListOfflineOnesAreNot)
{
    CaptureSocket media;
    startSender();
    auto* list = MediaServerList::instance();
    const auto s = makeServer(QStringLiteral("127.0.0.1"), media.port());
    list->addMediaServer(s);
    QSignalSpy status(list, &MediaServerList::signalMediaServerOnlineStatusChanged);
    s->setOnlineStatus(true);
    // Taking the request also empties the socket's buffer, so the drain below sees just what going
    // offline might send.
    EXPECT_EQ(media.take(1).size(), 1);
    s->setOnlineStatus(false);
    EXPECT_EQ(status.count(), 2);
    EXPECT_TRUE(media.drain().isEmpty());
}

TEST_F(MediaServerListTest, requestsWhileTheSenderIsStoppedAreDropped)
{
    CaptureSocket media;
    auto* list = MediaServerList::instance();
    const auto s = makeServer(QStringLiteral("127.0.0.1"), media.port());
    list->addMediaServer(s);
    s->setOnlineStatus(true); // the list request finds the sender stopped
    EXPECT_FALSE(DwMediaServerSender::instance()->addDatagram(
        QNetworkDatagram(QByteArray(84, '\0'), QHostAddress::LocalHost, media.port())))
        << "a request the stopped sender drops is not reported as queued";
    EXPECT_EQ(DwMediaServerSender::instance()->pendingCount(), 0);
    startSender();
    // Starting the sender later must not release the earlier requests: they were discarded, not
    // held back.
    EXPECT_TRUE(media.drain(300).isEmpty());

    // The sender is running now, but a limit of 0 leaves no room in its queue. The fixture's
    // settings are a copy, so the change counts once apply() publishes it.
    settings.senderQueueLimit = 0;
    apply();
    EXPECT_FALSE(DwMediaServerSender::instance()->addDatagram(
        QNetworkDatagram(QByteArray(84, '\0'), QHostAddress::LocalHost, media.port())));
}

TEST_F(MediaServerListTest, concurrentAddsOfTheSameProgramsKeepIdsUnique)
{
    // The decoder and a load may add the same ids at once: each id must end up once.
    const auto s = makeServer(QStringLiteral("10.0.0.1"), 18960);
    constexpr int count = 400;
    // Both threads increment this, so it has to be atomic.
    std::atomic<int> accepted{0};
    auto adder = [&] {
        for (int id = 0; id < count; ++id)
            if (s->addMediaProgram(makeProgram(id, id)))
                ++accepted;
    };
    std::thread a(adder);
    std::thread b(adder);
    a.join();
    b.join();
    // There are 800 attempts on 400 ids; exactly one attempt per id may succeed, whichever thread
    // gets there first.
    EXPECT_EQ(accepted.load(), count);
    const QList<unsigned> ids = programIds(s);
    EXPECT_EQ(ids.size(), count);
    // A set folds duplicates together, so an equal size means that no id occurs twice.
    EXPECT_EQ(QSet<unsigned>(ids.begin(), ids.end()).size(), count);
}

TEST_F(MediaServerListTest, aFailedWriteDoesNotHoldUpTheNextRequest)
{
    CaptureSocket media;
    startSender();
    auto sender = DwMediaServerSender::instance();
    // Port 0 cannot be written to; the request behind it must still leave.
    EXPECT_TRUE(sender->addDatagram(QNetworkDatagram(QByteArray(84, 'x'), QHostAddress::LocalHost, 0)));
    EXPECT_TRUE(sender->addDatagram(QNetworkDatagram(QByteArray(84, 'y'), QHostAddress::LocalHost, media.port())));
    const QList<QNetworkDatagram> got = media.take(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.at(0).data(), QByteArray(84, 'y'));
}

TEST_F(MediaServerListTest, serversBeyondTheLimitAreRefusedOnceAndNoneIsDropped)
{
    // A flood of hosts answering discovery, at the shipped bound.
    ASSERT_EQ(DwTransportSettings().maxServers, 256);
    auto* list = MediaServerList::instance();
    const auto address = [](int n) { return QStringLiteral("10.1.%1.%2").arg(n / 200).arg(n % 200 + 1); };
    Model::testing::MessageCapture capture;
    for (int n = 0; n < 300; ++n)
        decode(discoveryReply(QStringLiteral("host%1").arg(n)), 18960, address(n));
    EXPECT_EQ(list->mediaServerCount(), 256);
    EXPECT_TRUE(list->findMediaServer(address(0), 18960)) << "the first stays";
    EXPECT_TRUE(list->findMediaServer(address(255), 18960));
    EXPECT_FALSE(list->findMediaServer(address(256), 18960)) << "the later ones are refused";
    EXPECT_FALSE(list->addMediaServer(makeServer(QStringLiteral("10.9.9.9"), 18960)));
    int warnings = 0;
    for (const auto& line : capture.lines())
        warnings += line.type == QtWarningMsg && line.text.contains(QLatin1String("media servers answer"));
    // The 44 refused replies and the direct add above make 45 refusals, yet the warning appears
    // once.
    EXPECT_EQ(warnings, 1);

    // A stored list over the bound loads its first servers, in their order.
    const QJsonObject stored = list->toJson();
    settings.maxServers = 4;
    apply();
    list->fromJson(stored);
    ASSERT_EQ(list->mediaServerCount(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(list->mediaServerAt(n)->ipAddress(), address(n));
}
