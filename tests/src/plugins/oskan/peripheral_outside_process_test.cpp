// The real Tiven of the build with the peripheral page open, in a user and network
// namespace of its own with a veth pair (skipped where none may be made), against the
// media-server emulator program: a server that goes away and comes back, a server that
// drops bound programs, datagrams from outside, a damaged stored list at start, and keys
// bound and unbound by the user, and a server deleted by the user. What
// the servers received is read from the emulator's state file.
#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include "testoutput.h"
#include "testtimeout.h"
#include "tiveninstall.h"

namespace {

using Oskan::MediaServerList;
using tiventest::TivenRun;

const char* const InnerFlag = "OSKAN_OUTSIDE_NETNS_INNER";
using Command = std::pair<int, quint32>;
using Commands = std::vector<Command>;

// Re-runs the current test inside "unshare -rn" with a veth pair on 10.9.0.1/24 and a
// second address 10.9.0.2 for senders from outside; empty when no such namespace may be
// made, else the inner run's output.
QString runInsideNamespace(int* exitCode)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                      QString::fromLatin1(info->name()));
    const QString script = QStringLiteral(
        "ip link add v0 type veth peer name v1 && ip link set lo up && "
        "ip addr add 10.9.0.1/24 brd + dev v0 && ip addr add 10.9.0.2/24 dev v0 && "
        "ip link set v0 up && ip link set v1 up || exit 77; exec \"$0\" --gtest_filter=\"$1\"");
    QProcess inner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InnerFlag), QStringLiteral("1"));
    // The namespace made here is the install's network: it makes no other one.
    environment.insert(QString::fromLatin1(testhelpers::kPrivateNetworkFlag), QStringLiteral("1"));
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                            QCoreApplication::applicationFilePath(), filter});
    if (!inner.waitForStarted(5000))
        return QString();
    inner.waitForFinished(tiventest::scaledMs(230000));
    const QString output = QString::fromUtf8(inner.readAll());
    *exitCode = inner.exitCode();
    return output.contains(QStringLiteral("[ RUN      ]")) ? output : QString();
}

// The inner run's verdict, outside the namespace; empty when the test was skipped.
void expectInnerPassed(const QString& output, int exitCode)
{
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Outside the namespace the test runs itself inside one and takes its verdict.
#define RUN_INSIDE_NAMESPACE()                                                                   \
    if (qEnvironmentVariableIsEmpty(InnerFlag)) {                                               \
        int exitCode = -1;                                                                      \
        const QString output = runInsideNamespace(&exitCode);                                   \
        if (output.isEmpty())                                                                   \
            GTEST_SKIP() << "no network namespace with a veth pair may be made here";           \
        expectInnerPassed(output, exitCode);                                                    \
        return;                                                                                 \
    }

struct Outside
{
    tiventest::TivenInstall home;
    QString resources;
    QString state;

    Outside()
    {
        resources = home.path(QStringLiteral("settings")) + QStringLiteral("/Bexwood/Tiven");
        state = home.path(QStringLiteral("tmp")) + QStringLiteral("/mediaservers.json");
        Oskan::MediadataStorage::instance()->setUserResourcePath(resources);
    }

    QString listFile() const { return Oskan::MediadataStorage::instance()->getMediaServerJsonPath() + "/mediaSeverInfo.json"; }

    // The stored list a user would have: server 0 of the emulator as it was seen before,
    // with its four programs, program id bound to key for each pair. (A stored item keeps
    // its name until the page refreshes it, which an online change of another server's
    // active item does not do: the stored name is the one the server sends.)
    void storeBindings(const QList<std::pair<unsigned, unsigned>>& bindings) const
    {
        auto server = std::make_shared<Oskan::MediaServer>(QStringLiteral("emu"), QStringLiteral("10.9.0.1"),
                                                           QStringLiteral("MediaPlayer"), QStringLiteral("1.0"), 18960);
        MediaServerList::instance()->addMediaServer(server);
        for (unsigned id = 1; id <= 4; ++id)
            server->addMediaProgram(
                std::make_shared<Oskan::MediaProgram>(QStringLiteral("Program %1").arg(id), int(id), int(id - 1), id % 2));
        for (const auto& b : bindings)
            server->findMediaProgram(int(b.first)).lock()->setECKeyPageNo({0u, b.second});
        Oskan::MediadataStorage::instance()->saveMediaInfoToDevice();
        MediaServerList::instance()->clearMediaServer();
    }

    // `folder` names the run's report folder (the scenario's name by default): tests run
    // side by side, so two tests never share one.
    TivenRun run(const QString& scenario, const QString& folder = QString()) const
    {
        QProcessEnvironment env = home.environment();
        const QString out = tiventest::testOutputFolder(QStringLiteral("oskan")) + QStringLiteral("/outside-")
            + (folder.isEmpty() ? scenario : folder);
        env.insert(QStringLiteral("OSKAN_OUTSIDE"), out);
        env.insert(QStringLiteral("OSKAN_OUTSIDE_SCENARIO"), scenario);
        env.insert(QStringLiteral("OSKAN_OUTSIDE_EMULATOR"), QStringLiteral(MEDIASERVEREMULATOR_PATH));
        env.insert(QStringLiteral("OSKAN_OUTSIDE_STATE"), state);
        QFile::remove(state);
        return home.run(QStringLiteral(OSKANOUTSIDEDRIVER_FOLDER), out, env);
    }

    // Every request that reached server `index`, oldest first: (tag, value).
    Commands received(int index) const
    {
        QFile file(state);
        Commands out;
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QJsonArray servers = QJsonDocument::fromJson(file.readAll()).object().value("servers").toArray();
        for (const QJsonValue& r : servers.at(index).toObject().value("requests").toArray())
            out.emplace_back(r.toObject().value("tag").toInt(), quint32(r.toObject().value("value").toDouble()));
        return out;
    }

    static Commands commandsOf(const Commands& requests)
    {
        Commands out;
        for (const Command& c : requests)
            if (c.first >= 130)
                out.push_back(c);
        return out;
    }
};

QString lineOf(const TivenRun& run, const QString& start)
{
    for (const QString& line : run.report)
        if (line.startsWith(start))
            return line;
    return QString();
}

std::string reportOf(const TivenRun& run)
{
    return (run.report.join('\n') + "\n--- stderr ---\n" + run.err.right(3000)).toStdString();
}

// The report's lines that say a step did not come to pass.
const QStringList Failures{"noMediaEntry", "noPage", "noEmulator", "emulatorRefused", "notReady", "notChosen", "stillOnline",
                           "notBack", "noSelect", "modalOpen", "removeNotShown", "unlistNotShown", "noStraySockets",
                           "renameNotShown", "notFound", "disabled=", "noDrag", "bindNotShown", "unbindNotShown",
                           "unbindAllNotShown", "deleteNotShown", "dropped=-2>38:refused", "dropped=1>40:refused", "dropped=3>38:refused"};

void expectNoFailure(const TivenRun& run)
{
    ASSERT_TRUE(run.report.contains(QStringLiteral("done"))) << reportOf(run);
    for (const QString& line : run.report)
        for (const QString& failure : Failures) {
            EXPECT_FALSE(line.startsWith(failure)) << reportOf(run);
        }
}

// The stored list read back: "port:id@key" for each bound key of each stored server, in
// list order, and the number of servers.
std::pair<QStringList, int> storedBindings()
{
    std::pair<QStringList, int> out{{}, -1};
    if (!Oskan::MediadataStorage::instance()->loadMediaInfoFromDevice())
        return out;
    out.second = MediaServerList::instance()->mediaServerCount();
    for (const auto& server : MediaServerList::instance()->mediaServers())
        for (const auto& p : server->mediaProgramList())
            for (const auto& pair : p->getECKeyPageList())
                out.first << QStringLiteral("%1:%2@%3").arg(server->softPort()).arg(p->progId()).arg(pair.second);
    MediaServerList::instance()->clearMediaServer();
    return out;
}

const QString BothOnline = QStringLiteral("items=MediaPlayer@10.9.0.1:18960:on,MediaPlayer@10.9.0.1:18959:on ");
const QString FourTiles = QStringLiteral("tiles=Program 1|Program 2|Program 3|Program 4 ");

// The stored list of a user who had program 2 of server 0 on key 40, and the window
// run on it with `scenario`: every step came to pass, and server 0 showed with its
// binding before the user acted.
TivenRun runWithKey40Bound(const Outside& rig, const QString& scenario)
{
    rig.storeBindings({{2u, 40u}});
    const TivenRun run = rig.run(scenario);
    expectNoFailure(run);
    EXPECT_TRUE(lineOf(run, "before:").contains("active=18960 " + BothOnline + FourTiles + "key40=Program 2 key39= key38= "))
        << reportOf(run);
    return run;
}

// Only key 40's press reached server 0, once, and server 1 got no command; the stored
// list keeps both servers and program 2 on key 40.
void expectKey40AloneSelectedAndKept(const Outside& rig)
{
    EXPECT_EQ(Outside::commandsOf(rig.received(0)), (Commands{{130, 2}}));
    EXPECT_TRUE(Outside::commandsOf(rig.received(1)).empty());
    EXPECT_EQ(storedBindings(), std::make_pair(QStringList{"18960:2@40"}, 2));
}

} // namespace

TEST(PeripheralOutside, serverGoneAndBackFollowsOnThePageAndItsKeyWorksAgain)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    rig.storeBindings({{2u, 40u}});
    const TivenRun run = rig.run(QStringLiteral("leave"));
    expectNoFailure(run);
    EXPECT_TRUE(lineOf(run, "before:").contains(BothOnline + FourTiles + "key40=Program 2")) << reportOf(run);
    // Gone: listed still, offline, its programs and binding kept.
    EXPECT_TRUE(lineOf(run, "gone:").contains("items=MediaPlayer@10.9.0.1:18960:off,MediaPlayer@10.9.0.1:18959:on " + FourTiles +
                                              "key40=Program 2")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "back:").contains(BothOnline + FourTiles + "key40=Program 2")) << reportOf(run);

    // The click while it was gone reached nothing; after its return one select, after the
    // list it was asked for again.
    const Commands first = rig.received(0);
    EXPECT_EQ(Outside::commandsOf(first), (Commands{{130, 2}})) << "server 0 got other commands";
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), Command(130, 2));
    EXPECT_GE(std::count(first.begin(), first.end(), Command(129, 0)), 2) << "no new list request after the return";
    for (const Command& c : first) {
        EXPECT_TRUE(c.first == 128 || c.first == 129 || c == Command(130, 2)) << c.first;
    }
    EXPECT_TRUE(Outside::commandsOf(rig.received(1)).empty());
}

// The user shows server 0; it removes program 3 with a notice, then drops program 2 from
// its list, goes offline with a notice and is found again: its next list prunes program 2.
TEST(PeripheralOutside, boundProgramsDroppedByTheServerLeaveTheirKeysUnbound)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    rig.storeBindings({{2u, 40u}, {3u, 39u}, {4u, 38u}});
    const TivenRun run = rig.run(QStringLiteral("removed"));
    expectNoFailure(run);
    EXPECT_TRUE(lineOf(run, "before:").contains("active=18960 " + BothOnline + FourTiles + "key40=Program 2 key39=Program 3"))
        << reportOf(run);
    EXPECT_TRUE(lineOf(run, "removed:").contains("tiles=Program 1|Program 2|Program 4 key40=Program 2 key39= "))
        << reportOf(run);
    EXPECT_TRUE(lineOf(run, "unlisted:").contains("active=18960 " + BothOnline + "tiles=Program 1|Program 4 key40= key39= "))
        << reportOf(run);

    // Keys 39 and 40 sent nothing; key 38 still selects program 4, once.
    EXPECT_EQ(Outside::commandsOf(rig.received(0)), (Commands{{130, 4}}));
    EXPECT_TRUE(Outside::commandsOf(rig.received(1)).empty());

    // The list written at the end holds neither program nor their bindings.
    ASSERT_TRUE(Oskan::MediadataStorage::instance()->loadMediaInfoFromDevice());
    const auto server = MediaServerList::instance()->findMediaServer(QStringLiteral("10.9.0.1"), 18960);
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->containsMediaProgram(2));
    EXPECT_FALSE(server->containsMediaProgram(3));
    ASSERT_TRUE(server->containsMediaProgram(4));
    EXPECT_TRUE(server->findMediaProgram(4).lock()->isBindKeyPad({0u, 38u}));
    for (const auto& p : server->mediaProgramList()) {
        EXPECT_EQ(p->isBindKeyPad({0u, 40u}) || p->isBindKeyPad({0u, 39u}), false) << p->progId();
    }
}

// The user shows server 0; stray datagrams follow, then a rename notice of the server.
TEST(PeripheralOutside, datagramsFromOutsideShowNothingAndLeaveTheRealServersRight)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    rig.storeBindings({{2u, 40u}});
    const TivenRun run = rig.run(QStringLiteral("stray"));
    expectNoFailure(run);
    EXPECT_TRUE(lineOf(run, "before:").contains("active=18960 " + BothOnline + FourTiles + "key40=Program 2"))
        << reportOf(run);
    EXPECT_TRUE(lineOf(run, "after:").contains("active=18960 " + BothOnline + "tiles=Renamed|Program 2|Program 3|Program 4 key40=Program 2"))
        << reportOf(run);
    EXPECT_TRUE(lineOf(run, "after:").endsWith("registry=2")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "strays=").startsWith("strays=20")) << reportOf(run);
    EXPECT_EQ(Outside::commandsOf(rig.received(0)), (Commands{{130, 2}}));
    EXPECT_TRUE(Outside::commandsOf(rig.received(1)).empty());
}

TEST(PeripheralOutside, damagedStoredListAtStartShowsTheEmptyPageKeepsTheFileAndIsRebuilt)
{
    RUN_INSIDE_NAMESPACE()
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* startItems; // what the page lists at start
        bool keptAside;         // the file is kept as "mediaSeverInfo.json.invalid"
    };
    const QByteArray older = R"({"serverList":[{"ipAddress":"10.9.0.1","softPort":18960,"softName":"Old",
        "programList":[{"progId":2,"progName":"Old 2","ECCommandItem":{}}]}]})";
    const Case cases[] = {
        {"cut short", R"({"serverList":[{"ipAddress":"10.9.0.1","softPort":18960,"softName":"Med)", "items=", true},
        {"no JSON", QByteArray("\x89PNG\r\n\x1a\n\xff\xfe garbage", 18), "items=", true},
        {"another layout", R"({"version":3,"servers":[{"address":"10.9.0.1","port":18960}]})", "items=", true},
        {"numbers for texts", older, "items=Old@10.9.0.1:18960:off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outside rig;
        ASSERT_TRUE(rig.home.isReady());
        const QString file = rig.listFile();
        QFile::remove(file + ".invalid");
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        const TivenRun run = rig.run(QStringLiteral("stored"));
        expectNoFailure(run);
        const bool listed = QString::fromLatin1(c.startItems) != QLatin1String("items=");
        EXPECT_TRUE(run.report.contains(listed ? QStringLiteral("empty=hidden text=No external device, please connect the device")
                                               : QStringLiteral("empty=shown text=No external device, please connect the device")))
            << reportOf(run);
        EXPECT_TRUE(lineOf(run, "start:").contains(QString::fromLatin1(c.startItems) + " ")) << reportOf(run);
        // Both found, in the order their replies came, and the first server's tiles shown.
        const QString found = lineOf(run, "found:");
        EXPECT_TRUE(found.startsWith("found: active=18960 items=")) << reportOf(run);
        EXPECT_TRUE(found.contains(QRegularExpression(
            "items=MediaPlayer@10\\.9\\.0\\.1:189(59|60):on,MediaPlayer@10\\.9\\.0\\.1:189(59|60):on "
            "tiles=Program 1\\|Program 2\\|Program 3\\|Program 4 ")))
            << reportOf(run);
        EXPECT_TRUE(found.contains("18960:on") && found.contains("18959:on")) << reportOf(run);

        QFile aside(file + ".invalid");
        EXPECT_EQ(aside.exists(), c.keptAside);
        if (c.keptAside && aside.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(aside.readAll(), c.bytes) << "the damaged list is kept as it was";
        }
        // What the window wrote at the end is the rebuilt list.
        ASSERT_TRUE(Oskan::MediadataStorage::instance()->loadMediaInfoFromDevice());
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 2);
        const auto server = MediaServerList::instance()->findMediaServer(QStringLiteral("10.9.0.1"), 18960);
        ASSERT_TRUE(server);
        EXPECT_EQ(server->mediaProgramList().size(), 4);
        MediaServerList::instance()->clearMediaServer();
    }
}

// The user binds program 3 to key 38 by dragging its tile, presses it, unbinds key 38
// with the "Unbind" tile, clears every binding with "Unbind All", then binds program 1 to
// key 40: only the bound presses reach the server, and the stored list keeps what the
// user left.
TEST(PeripheralOutside, keysBoundAndUnboundByTheUserSendOnlyWhileBoundAndAreStored)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    const TivenRun run = runWithKey40Bound(rig, QStringLiteral("bind"));
    EXPECT_TRUE(lineOf(run, "bound:").contains("key40=Program 2 key39= key38=Program 3 ")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "unbound:").contains("key40=Program 2 key39= key38= ")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "cleared:").contains(FourTiles + "key40= key39= key38= ")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "rebound:").contains(FourTiles + "key40=Program 1 key39= key38= ")) << reportOf(run);
    EXPECT_TRUE(run.report.contains(QStringLiteral("box=Are you sure to delete all relations?"))) << reportOf(run);

    // One select per press of a bound key, in order; the unbound presses sent nothing.
    EXPECT_EQ(Outside::commandsOf(rig.received(0)), (Commands{{130, 3}, {130, 1}}));
    EXPECT_TRUE(Outside::commandsOf(rig.received(1)).empty());
    EXPECT_EQ(storedBindings(), std::make_pair(QStringList{"18960:1@40"}, 2));
}

// The user deletes the server whose program is on key 40, presses key 40, then binds a
// program of the other server to key 39 and presses it; the next start lists only the
// server that was kept, with its binding.
TEST(PeripheralOutside, aServerDeletedByTheUserTakesItsKeysAlongAndStaysOutOfTheStoredList)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    const TivenRun run = runWithKey40Bound(rig, QStringLiteral("delete"));
    EXPECT_TRUE(run.report.contains(QStringLiteral("box=Are you sure to delete the server?"))) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "deleted:").contains("items=MediaPlayer@10.9.0.1:18959:on tiles=")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "deleted:").contains(" key40= key39= key38= registry=1")) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "rebound:").contains("active=18959 items=MediaPlayer@10.9.0.1:18959:on " + FourTiles
                                                 + "key40= key39=Program 1 key38= registry=1"))
        << reportOf(run);

    // Key 40 sent nothing to the deleted server; key 39 one select to the kept one.
    EXPECT_TRUE(Outside::commandsOf(rig.received(0)).empty());
    EXPECT_EQ(Outside::commandsOf(rig.received(1)), (Commands{{130, 1}}));
    EXPECT_EQ(storedBindings(), std::make_pair(QStringList{"18959:1@39"}, 1));

    // The next start shows the kept server alone, offline until it answers, its key bound.
    const TivenRun restart = rig.run(QStringLiteral("stored"), QStringLiteral("stored-after-delete"));
    expectNoFailure(restart);
    EXPECT_TRUE(lineOf(restart, "start:").contains("items=MediaPlayer@10.9.0.1:18959:off ")) << reportOf(restart);
    EXPECT_TRUE(lineOf(restart, "start:").contains(" key39=Program 1 ")) << reportOf(restart);
    MediaServerList::instance()->clearMediaServer();
}

// Server 0, whose program 2 is on key 40, goes away while shown; the user drags program
// 3 onto key 39. The key takes the drag but not the drop: nothing is bound, shown or
// stored, and once the server is back key 39 sends it nothing while key 40 still selects.
TEST(PeripheralOutside, aTileDroppedOnAKeyWhileItsServerIsOfflineBindsNothing)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    const TivenRun run = runWithKey40Bound(rig, QStringLiteral("offline"));
    const QString gone = "active=18960 items=MediaPlayer@10.9.0.1:18960:off,MediaPlayer@10.9.0.1:18959:on " + FourTiles
        + "key40=Program 2 key39= key38= ";
    EXPECT_TRUE(lineOf(run, "gone:").contains(gone)) << reportOf(run);
    EXPECT_TRUE(run.report.contains(QStringLiteral("dropped=3>39:refused enter=taken"))) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "dropped:").contains(gone)) << reportOf(run);
    EXPECT_TRUE(lineOf(run, "back:").contains("active=18960 " + BothOnline + FourTiles + "key40=Program 2 key39= "))
        << reportOf(run);

    expectKey40AloneSelectedAndKept(rig);
}

// The user answers No to "Unbind All" and to "Delete Peripheral" on server 0, whose
// program 2 is on key 40: the page, the stored list and the server keep all, and key 40
// still selects program 2, once.
TEST(PeripheralOutside, unbindAllAndDeleteAnsweredNoKeepTheServerItsKeysAndTheStoredList)
{
    RUN_INSIDE_NAMESPACE()
    Outside rig;
    ASSERT_TRUE(rig.home.isReady());
    const TivenRun run = runWithKey40Bound(rig, QStringLiteral("declined"));
    for (const char* box : {"box=Are you sure to delete all relations?", "box=Are you sure to delete the server?"}) {
        EXPECT_EQ(run.report.count(QLatin1String(box)), 1) << box << "\n" << reportOf(run);
    }
    const QString before = lineOf(run, "before:").section(QLatin1Char(':'), 1);
    for (const char* step : {"pushBtn_UnbindAll:", "pushBtn_DeleteDevice:"}) {
        EXPECT_EQ(lineOf(run, QLatin1String(step)).section(QLatin1Char(':'), 1), before) << step << "\n" << reportOf(run);
    }
    EXPECT_TRUE(before.endsWith("key40=Program 2 key39= key38= registry=2")) << reportOf(run);

    expectKey40AloneSelectedAndKept(rig);
}
