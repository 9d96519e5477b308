/*
 * Exercises saving the media server registry to a JSON file and loading it back, including broken
 * files, unusable folders and overlapping saves. The tests fill the global MediaServerList, let
 * the shared MediadataStorage write it, and compare the file or the registry afterwards. The
 * storage outlives a single test, so the fixture points it at its own temporary folder and resets
 * its settings at the end. Most tests call save or load directly, while the last two run the
 * storage's thread through start.
 */
#include "oskantestsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <future>
#include <thread>

using namespace Oskan;
using namespace oskantest;

namespace {

class MediadataStorageTest : public OskanTest
{
protected:
    void SetUp() override
    {
        OskanTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        storage()->setUserResourcePath(dir.path());
        // A long interval keeps timed saves out of the way of the tests that count write starts.
        storage()->setSaveInterval(60000);
    }
    void TearDown() override
    {
        OskanTest::TearDown();
        // The storage outlives the fixture, whose temporary folder is deleted with it, so the path
        // must not keep pointing there.
        storage()->setUserResourcePath(QString());
        storage()->setSaveInterval(10000);
    }
    static std::shared_ptr<MediadataStorage> storage() { return MediadataStorage::instance(); }
    QString filePath() const { return dir.path() + QStringLiteral("/Peripheral/mediaSeverInfo.json"); }
    // A file that is missing or does not parse gives an empty object, so callers test for the keys
    // they expect.
    QJsonObject readFile() const
    {
        QFile f(filePath());
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(dir.path() + QStringLiteral("/Peripheral"));
        QFile f(filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    std::shared_ptr<MediaServer> addServer(const QString& ip, quint16 port, int programs)
    {
        auto s = std::make_shared<MediaServer>(QStringLiteral("host-%1").arg(port), ip, QStringLiteral("soft"),
                                               QStringLiteral("2"), port);
        // Online here, so that the offline state found after a load cannot simply be the saved
        // one.
        s->setOnlineStatus(true);
        for (int i = 0; i < programs; ++i) {
            auto p = std::make_shared<MediaProgram>(QStringLiteral("clip %1").arg(i), i + 100, i, i % 2 == 0);
            // Each program gets its own binding: program 0 has id 100 and key (0, 40), program 1
            // has id 101 and key (1, 39). The load test relies on these numbers.
            p->setECKeyPageNo(qMakePair(unsigned(i % 2), unsigned(40 - i)));
            s->addMediaProgram(p);
        }
        MediaServerList::instance()->addMediaServer(s);
        return s;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(MediadataStorageTest, anEmptyRegistryIsAnEmptyServerList)
{
    // The key has to be written even with no servers, because a load refuses an object without it,
    // as the "{}" case below shows.
    storage()->saveMediaInfoToDevice();
    const QJsonObject o = readFile();
    ASSERT_TRUE(o.contains(QStringLiteral("serverList")));
    EXPECT_TRUE(o.value(QStringLiteral("serverList")).toArray().isEmpty());
}

TEST_F(MediadataStorageTest, aSavedListComesBackOfflineWithProgramsAndBindings)
{
    addServer(QStringLiteral("192.168.1.20"), 18960, 2);
    storage()->saveMediaInfoToDevice();
    MediaServerList::instance()->clearMediaServer();
    ASSERT_TRUE(storage()->loadMediaInfoFromDevice());
    ASSERT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
    const auto s = MediaServerList::instance()->mediaServerAt(0);
    EXPECT_EQ(s->ipAddress(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(s->softPort(), 18960);
    EXPECT_FALSE(s->onlineStatus());
    EXPECT_EQ(programIds(s), (QList<unsigned>{100, 101}));
    EXPECT_TRUE(s->findMediaProgram(100).lock()->isBindKeyPad(qMakePair(0u, 40u)));
    EXPECT_TRUE(s->findMediaProgram(101).lock()->isBindKeyPad(qMakePair(1u, 39u)));
    EXPECT_EQ(s->findMediaProgram(101).lock()->progIndex(), 1u);
}

TEST_F(MediadataStorageTest, anUnreadableFileKeepsTheRegistryAndIsSetAside)
{
    addServer(QStringLiteral("10.0.0.2"), 18959, 1);
    const QJsonObject before = MediaServerList::instance()->toJson();
    // In turn: JSON cut off midway, an array as the root, a list that is a number, and no list at
    // all. Each refused file is moved to the .invalid name, where it replaces the copy from the
    // round before.
    for (const QByteArray& bad : {QByteArray("{\"serverList\": [ {"), QByteArray("[1, 2]"),
                                  QByteArray("{\"serverList\": 5}"), QByteArray("{}")}) {
        writeFile(bad);
        EXPECT_FALSE(storage()->loadMediaInfoFromDevice());
        EXPECT_EQ(MediaServerList::instance()->toJson(), before);
        EXPECT_FALSE(QFile::exists(filePath()));
        QFile aside(filePath() + QStringLiteral(".invalid"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bad);
    }
    // A missing file changes nothing either, and the copy set aside stays.
    EXPECT_FALSE(storage()->loadMediaInfoFromDevice());
    EXPECT_EQ(MediaServerList::instance()->toJson(), before);
    QFile aside(filePath() + QStringLiteral(".invalid"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{}"));
}

// A list followed by a zero byte is read up to it.
TEST_F(MediadataStorageTest, bytesAfterAZeroByteAreIgnored)
{
    addServer(QStringLiteral("10.0.0.5"), 18961, 1);
    storage()->saveMediaInfoToDevice();
    QFile f(filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    f.close();
    // The length is given because the text starts with a zero byte, at which a constructor without
    // one would stop and append nothing. The 12 bytes are that zero, the 10 characters after it
    // and the literal's own ending zero.
    writeFile(saved + QByteArray("\0{ not json", 12));
    MediaServerList::instance()->clearMediaServer();
    ASSERT_TRUE(storage()->loadMediaInfoFromDevice());
    ASSERT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
    EXPECT_EQ(MediaServerList::instance()->mediaServerAt(0)->ipAddress(), QStringLiteral("10.0.0.5"));
}

// Without a resource path, or under one where the "Peripheral" folder cannot be made,
// nothing is written or read and the registry stays.
TEST_F(MediadataStorageTest, withoutAFolderNothingIsSavedOrLoaded)
{
    addServer(QStringLiteral("10.0.0.6"), 18962, 1);
    const QJsonObject before = MediaServerList::instance()->toJson();
    const QString plainFile = dir.path() + QStringLiteral("/a file");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& root : {QString(), plainFile}) {
        storage()->setUserResourcePath(root);
        EXPECT_TRUE(storage()->getMediaServerJsonPath().isEmpty()) << root.toStdString();
        // The unchanged start count shows that the save gives up before a write begins, not that a
        // begun write failed.
        const int starts = storage()->saveStartCount();
        storage()->saveMediaInfoToDevice();
        EXPECT_EQ(storage()->saveStartCount(), starts) << root.toStdString();
        EXPECT_FALSE(storage()->loadMediaInfoFromDevice()) << root.toStdString();
        EXPECT_EQ(MediaServerList::instance()->toJson(), before) << root.toStdString();
    }
}

TEST_F(MediadataStorageTest, aSaveAskedForDuringAWriteGivesOneMoreWrite)
{
    const auto s = addServer(QStringLiteral("10.0.0.3"), 18960, 1);
    std::promise<void> release;
    std::promise<void> held;
    // Hold the program lock, so the storage thread's first write waits inside toJson.
    std::thread holder([&] {
        s->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>&) {
            held.set_value();
            release.get_future().wait();
        });
    });
    // The storage may start only once the lock is surely held, otherwise its first write could
    // finish before the requests below are made.
    held.get_future().wait();
    storage()->start();
    ASSERT_TRUE(waitUntil([] { return storage()->saveStartCount() >= 1; }));
    const int startsBefore = storage()->saveStartCount();
    // Both requests arrive while the first write is stuck, so they fold into a single further
    // write: the start count rises by 1, not 2.
    storage()->requestSave();
    storage()->requestSave();
    release.set_value();
    holder.join();
    ASSERT_TRUE(waitUntil([&] { return storage()->saveStartCount() == startsBefore + 1; }));
    ASSERT_TRUE(waitUntil([&] { return storage()->saveCount() >= 2; }));
    // This wait is meant to run out: no further write may start within its limit.
    EXPECT_FALSE(waitUntil([&] { return storage()->saveStartCount() > startsBefore + 1; }, 300));
}

TEST_F(MediadataStorageTest, stopWritesTheLatestState)
{
    storage()->start();
    ASSERT_TRUE(waitUntil([] { return QFile::exists(MediadataStorage::instance()->getMediaServerJsonPath() +
                                                    QStringLiteral("/mediaSeverInfo.json")); }));
    addServer(QStringLiteral("10.0.0.4"), 18960, 3);
    // The file is read right after stop returns, so stop has to finish the last write before
    // returning rather than leave it pending.
    storage()->stop();
    const QJsonArray servers = readFile().value(QStringLiteral("serverList")).toArray();
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(servers.at(0).toObject().value(QStringLiteral("programList")).toArray().size(), 3);
}
