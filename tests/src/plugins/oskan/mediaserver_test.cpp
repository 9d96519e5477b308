// A media server's program list: what it refuses, and what it signals only when the list
// changed.
#include "oskantestsupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Oskan;
using namespace oskantest;

namespace {

class MediaServerTest : public OskanTest
{
};

std::shared_ptr<MediaServer> makeServer(const QString& ip)
{
    return std::make_shared<MediaServer>(QStringLiteral("host"), ip, QStringLiteral("soft"), QStringLiteral("1"), 18960);
}

std::shared_ptr<MediaProgram> makeProgram(int id, int index)
{
    return std::make_shared<MediaProgram>(QStringLiteral("p%1").arg(id), id, index, false);
}

QList<QPair<unsigned, unsigned>> idsAndIndexes(const std::shared_ptr<MediaServer>& s)
{
    QList<QPair<unsigned, unsigned>> out;
    for (const auto& p : s->mediaProgramList())
        out.append(qMakePair(p->progId(), p->progIndex()));
    return out;
}

} // namespace

TEST_F(MediaServerTest, refusedAddsAndRemovalsOfUnknownProgramsLeaveTheListAndSignalNothing)
{
    const auto s = makeServer(QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(s->addMediaProgram(makeProgram(1, 0)));
    ASSERT_TRUE(s->addMediaProgram(makeProgram(2, 1)));
    const auto before = idsAndIndexes(s);
    QSignalSpy added(s.get(), &MediaServer::signalMediaProgramAdded);
    QSignalSpy removed(s.get(), &MediaServer::signalMediaProgramRemoved);

    EXPECT_FALSE(s->addMediaProgram(nullptr));
    // A program this server does not hold, once with an index its own programs have.
    s->removeMediaProgram(makeProgram(7, 0));
    s->removeMediaProgram(makeProgram(8, 5));
    EXPECT_EQ(idsAndIndexes(s), before);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(removed.count(), 0);

    // Removing one that it holds twice removes it once.
    const auto second = s->findMediaProgram(2).lock();
    s->removeMediaProgram(second);
    s->removeMediaProgram(second);
    EXPECT_EQ(idsAndIndexes(s), (QList<QPair<unsigned, unsigned>>{{1, 0}}));
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(MediaServerTest, clearingSignalsOnlyAListThatHeldPrograms)
{
    const auto empty = makeServer(QStringLiteral("10.0.0.2"));
    QSignalSpy emptyCleared(empty.get(), &MediaServer::signalMediaProgramCleared);
    empty->clearMediaProgram();
    EXPECT_EQ(emptyCleared.count(), 0);

    const auto s = makeServer(QStringLiteral("10.0.0.1"));
    s->addMediaProgram(makeProgram(1, 0));
    s->addMediaProgram(makeProgram(2, 1));
    QSignalSpy cleared(s.get(), &MediaServer::signalMediaProgramCleared);
    s->clearMediaProgram();
    EXPECT_TRUE(s->mediaProgramList().isEmpty());
    s->clearMediaProgram();
    EXPECT_EQ(cleared.count(), 1);
    // A program added afterwards is new to the server, whatever it held before.
    EXPECT_TRUE(s->addMediaProgram(makeProgram(1, 0)));
}

// A stored server object without a key reads that field as empty, offline or port 0, and
// the programs it held before the read are gone.
TEST_F(MediaServerTest, keysMissingFromAStoredServerReadAsAnEmptyOfflineRecord)
{
    const auto s = makeServer(QStringLiteral("10.0.0.1"));
    s->addMediaProgram(makeProgram(1, 0));
    s->fromJson(QJsonObject{{QStringLiteral("ipAddress"), QStringLiteral("10.0.0.9")}});
    EXPECT_EQ(s->ipAddress(), QStringLiteral("10.0.0.9"));
    for (const QString& text : {s->hostName(), s->softName(), s->softVersion()}) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    EXPECT_EQ(s->softPort(), 0);
    EXPECT_FALSE(s->onlineStatus());
    EXPECT_TRUE(s->mediaProgramList().isEmpty());

    // So does a stored program: a program without its flag is not an empty one.
    s->fromJson(QJsonObject{{QStringLiteral("programList"),
                             QJsonArray{QJsonObject{{QStringLiteral("progId"), QStringLiteral("3")}}}}});
    ASSERT_EQ(s->mediaProgramList().size(), 1);
    const auto p = s->mediaProgramList().at(0);
    EXPECT_EQ(p->progId(), 3u);
    EXPECT_EQ(p->progIndex(), 0u);
    EXPECT_TRUE(p->progName().isEmpty());
    EXPECT_FALSE(p->isEmpty());
    EXPECT_EQ(p->serverPort(), 0);
    EXPECT_TRUE(s->emptyMediaProgramList().isEmpty());
}
