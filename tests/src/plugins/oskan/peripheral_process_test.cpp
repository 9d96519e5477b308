// The real Tiven of the build against the media-server emulator, in a user and network
// namespace of its own with a veth pair (skipped where none may be made): the stored list
// binds a program to key 40, the page lists both emulated servers, a click on key 40
// selects that program on its server, and the list with its binding outlives a restart.
#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>

#include "testoutput.h"
#include "testtimeout.h"
#include "tiveninstall.h"

namespace {

using Oskan::MediaServerList;
using tiventest::TivenRun;

const char* const InnerFlag = "OSKAN_WINDOW_NETNS_INNER";

// Re-runs this test inside "unshare -rn" with a veth pair on 10.9.0.1/24; false (with the
// reason) when no such namespace may be made.
bool runInsideNamespace(QString* output, int* exitCode)
{
    const QString script = QStringLiteral(
        "ip link add v0 type veth peer name v1 && ip link set lo up && "
        "ip addr add 10.9.0.1/24 brd + dev v0 && ip link set v0 up && ip link set v1 up "
        "|| exit 77; exec \"$0\" --gtest_filter=PeripheralWindow.*");
    QProcess inner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InnerFlag), QStringLiteral("1"));
    // The namespace made here is the install's network: it makes no other one.
    environment.insert(QString::fromLatin1(testhelpers::kPrivateNetworkFlag), QStringLiteral("1"));
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QStringLiteral("unshare"),
                {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                 QCoreApplication::applicationFilePath()});
    if (!inner.waitForStarted(5000)) {
        *output = QStringLiteral("unshare is not available");
        return false;
    }
    inner.waitForFinished(tiventest::scaledMs(110000));
    *output = QString::fromUtf8(inner.readAll());
    *exitCode = inner.exitCode();
    return output->contains(QStringLiteral("[ RUN      ]"));
}

// Reads the emulator's lines until one contains the text (bounded).
bool emulatorSays(QProcess& emulator, QString& seen, const QString& text, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(text) && clock.elapsed() < ms) {
        emulator.waitForReadyRead(100);
        seen += QString::fromUtf8(emulator.readAllStandardOutput());
    }
    return seen.contains(text);
}

TivenRun runDriven(const tiventest::TivenInstall& home, const QString& out, const QString& picture, int online,
                   bool click)
{
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("OSKAN_DRIVE"), out);
    env.insert(QStringLiteral("OSKAN_DRIVE_SERVERS"), QStringLiteral("2"));
    env.insert(QStringLiteral("OSKAN_DRIVE_ONLINE"), QString::number(online));
    env.insert(QStringLiteral("OSKAN_DRIVE_PICTURE"), picture);
    if (click)
        env.insert(QStringLiteral("OSKAN_DRIVE_CLICK"), QStringLiteral("1"));
    return home.run(QStringLiteral(OSKANDRIVER_FOLDER), out, env);
}

} // namespace

TEST(PeripheralWindow, findsEmulatedServersSelectsFromKey40AndKeepsTheList)
{
    if (qEnvironmentVariableIsEmpty(InnerFlag)) {
        QString output;
        int exitCode = -1;
        if (!runInsideNamespace(&output, &exitCode))
            GTEST_SKIP() << "no network namespace with a veth pair may be made here: "
                         << output.trimmed().toStdString();
        EXPECT_EQ(exitCode, 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    tiventest::TivenInstall home;
    ASSERT_TRUE(home.isReady());
    // The stored list a user would have: program 2 of the first server bound to key 40.
    const QString resources = home.path(QStringLiteral("settings")) + QStringLiteral("/Bexwood/Tiven");
    auto storage = Oskan::MediadataStorage::instance();
    storage->setUserResourcePath(resources);
    {
        auto server = std::make_shared<Oskan::MediaServer>(QStringLiteral("emu"), QStringLiteral("10.9.0.1"),
                                                           QStringLiteral("Media server"), QStringLiteral("1.0"), 18960);
        MediaServerList::instance()->addMediaServer(server);
        auto program = std::make_shared<Oskan::MediaProgram>(QStringLiteral("Program 2"), 2, 1, false);
        server->addMediaProgram(program);
        program->setECKeyPageNo({0u, 40u});
        storage->saveMediaInfoToDevice();
        MediaServerList::instance()->clearMediaServer();
    }
    ASSERT_TRUE(QFile::exists(storage->getMediaServerJsonPath()));

    QProcess emulator;
    emulator.start(QStringLiteral(MEDIASERVEREMULATOR_PATH), {QStringLiteral("--count"), QStringLiteral("2"),
                                                               QStringLiteral("--programs"), QStringLiteral("4")});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    QString seen;
    ASSERT_TRUE(emulatorSays(emulator, seen, QStringLiteral("18959"))) << seen.toStdString();

    const QString out = tiventest::testOutputFolder(QStringLiteral("oskan"));
    const TivenRun first = runDriven(home, out, QStringLiteral("tiven-peripheral.png"), 2, true);
    ASSERT_TRUE(first.report.contains(QStringLiteral("done"))) << first.err.right(3000).toStdString();
    EXPECT_TRUE(first.report.contains(QStringLiteral("page=visible"))) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains(QStringLiteral("items=2"))) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains(QStringLiteral("online=2"))) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains(QStringLiteral("clicked=40")));
    EXPECT_FALSE(QImage(tiventest::testOutputFile(QStringLiteral("oskan"), QStringLiteral("tiven-peripheral.png"))).isNull());
    EXPECT_TRUE(emulatorSays(emulator, seen, QStringLiteral("130 program 2"))) << seen.toStdString();

    emulator.write("quit\n");
    emulator.waitForFinished(5000);
    seen += QString::fromUtf8(emulator.readAllStandardOutput());
    EXPECT_EQ(seen.count(QStringLiteral("select 130 program")), 1) << "one click, one select:\n" << seen.toStdString();

    // The file written at the end holds both servers, the binding with them.
    ASSERT_TRUE(storage->loadMediaInfoFromDevice());
    ASSERT_EQ(MediaServerList::instance()->mediaServerCount(), 2);
    const auto bound = MediaServerList::instance()->findMediaServer(QStringLiteral("10.9.0.1"), 18960);
    ASSERT_TRUE(bound);
    const auto program = bound->findMediaProgram(2).lock();
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->isBindKeyPad({0u, 40u}));
    EXPECT_EQ(bound->mediaProgramList().size(), 4);

    // A restart without the servers still lists both.
    QFile::remove(tiventest::testOutputFile(QStringLiteral("oskan"), QStringLiteral("tiven-peripheral-restart.png")));
    const TivenRun second = runDriven(home, out, QStringLiteral("tiven-peripheral-restart.png"), 0, false);
    ASSERT_TRUE(second.report.contains(QStringLiteral("done"))) << second.err.right(3000).toStdString();
    EXPECT_TRUE(second.report.contains(QStringLiteral("items=2"))) << second.report.join('|').toStdString();
}
