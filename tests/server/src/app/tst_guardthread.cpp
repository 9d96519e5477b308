// The guard thread against real processes: a stand-in companion in a private "server
// folder" and, for the copies from elsewhere, in a second folder.
#include "gorthserverguardthread.h"
#include "processtesthelpers.h"

#include <logcapture.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <thread>

using namespace testhelpers;

namespace {

constexpr int kShortPassMs = 100;

class GuardThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_serverCopy = installCompanion(m_dir.filePath(QStringLiteral("server")));
        m_otherCopy = installCompanion(m_dir.filePath(QStringLiteral("elsewhere")));
        ASSERT_FALSE(m_serverCopy.isEmpty());
        ASSERT_FALSE(m_otherCopy.isEmpty());
    }
    void TearDown() override
    {
        terminateAt(m_serverCopy);
        terminateAt(m_otherCopy);
    }

    qint64 startDetached(const QString &path)
    {
        qint64 pid = 0;
        EXPECT_TRUE(QProcess::startDetached(path, {}, QString(), &pid));
        EXPECT_TRUE(waitUntil([&] { return processesAt(path).contains(pid); }));
        return pid;
    }

    // Exactly one copy runs from the server folder, and it is not the given process.
    bool waitForOneCopyOtherThan(qint64 pid)
    {
        return waitUntil([&] {
            const QList<qint64> now = processesAt(m_serverCopy);
            return now.size() == 1 && now.first() != pid;
        });
    }

    QTemporaryDir m_dir;
    QString m_serverCopy;
    QString m_otherCopy;
};

TEST_F(GuardThreadTest, defaultCompanionIsBesideTheApplication)
{
    GorthServerGuardThread guard;
    EXPECT_EQ(guard.programPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/GorthServerProvider.exe"));
    EXPECT_EQ(g_strGorthServerProviderName, QStringLiteral("GorthServerProvider.exe"));
}

TEST_F(GuardThreadTest, startsTheCompanionAndEndsItOnStop)
{
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.start();
    EXPECT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    EXPECT_TRUE(guard.stopGuard());
    EXPECT_TRUE(processesAt(m_serverCopy).isEmpty());
    EXPECT_FALSE(guard.isRunning());
}

TEST_F(GuardThreadTest, restartsAKilledCompanion)
{
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.start();
    ASSERT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    const qint64 first = processesAt(m_serverCopy).first();
    ProcessUtils().terminateProcess(first);
    EXPECT_TRUE(waitForOneCopyOtherThan(first));
    guard.stopGuard();
}

// Under a first process that does not reap (a container's), an ended copy stays a
// zombie: it runs no more, so the guard starts a fresh one.
TEST_F(GuardThreadTest, aStartedCopyLeftAsAZombieIsReplaced)
{
    // The detached copies become children of this process, which leaves them unreaped.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.start();
    ASSERT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    const qint64 first = processesAt(m_serverCopy).first();
    ::kill(static_cast<pid_t>(first), SIGKILL);
    siginfo_t info{};
    EXPECT_EQ(::waitid(P_PID, static_cast<id_t>(first), &info, WEXITED | WNOWAIT), 0);
    EXPECT_TRUE(waitForOneCopyOtherThan(first));
    guard.stopGuard();
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(GuardThreadTest, aStaleCopyIsReplacedAtStart)
{
    const qint64 stale = startDetached(m_serverCopy);
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.start();
    EXPECT_TRUE(waitForOneCopyOtherThan(stale));
    guard.stopGuard();
}

TEST_F(GuardThreadTest, copiesFromElsewhereAreLeftAlone)
{
    const qint64 other = startDetached(m_otherCopy);
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.start();
    EXPECT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    guard.stopGuard();
    EXPECT_TRUE(processesAt(m_serverCopy).isEmpty());
    EXPECT_TRUE(processesAt(m_otherCopy).contains(other));
}

TEST_F(GuardThreadTest, aPassLeavesRunningCopiesAndStartsNoMore)
{
    const qint64 first = startDetached(m_serverCopy);
    const qint64 second = startDetached(m_serverCopy);
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    guard.startGorthServerProvider();
    guard.startGorthServerProvider();
    QList<qint64> now = processesAt(m_serverCopy);
    std::sort(now.begin(), now.end());
    QList<qint64> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(now, expected);

    guard.killAllGorthServerProvider();
    EXPECT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).isEmpty(); }));
}

// Processes whose command line names the script (a shell runs it under its own name).
QList<qint64> processesRunningScript(const QString &script)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (number && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(script.toLocal8Bit()))
            found.append(pid);
    }
    return found;
}

TEST_F(GuardThreadTest, aWrapperCompanionIsStartedOnceAndEndedByItsPid)
{
    const QString wrapper = m_dir.filePath(QStringLiteral("wrapped/GorthServerProvider.exe"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(wrapper).path()));
    {
        QFile file(wrapper);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Its own output goes nowhere, so nothing it leaves behind holds the test's pipes.
        file.write("#!/bin/sh\nexec >/dev/null 2>&1 </dev/null\nwhile :; do sleep 1; done\n");
    }
    QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GorthServerGuardThread guard(wrapper, kShortPassMs);
    for (int pass = 0; pass < 3; ++pass)
        guard.startGorthServerProvider();
    EXPECT_TRUE(waitUntil([&] { return processesRunningScript(wrapper).size() == 1; }));
    EXPECT_EQ(processesRunningScript(wrapper).size(), 1) << "three passes, one copy";
    guard.killAllGorthServerProvider();
    EXPECT_TRUE(waitUntil([&] { return processesRunningScript(wrapper).isEmpty(); }));
}

TEST_F(GuardThreadTest, stopWakesTheSleepingThreadAtOnce)
{
    // A pass period far beyond the test's time-out: only the wake-up can end it.
    GorthServerGuardThread guard(m_serverCopy, 3600 * 1000);
    guard.start();
    ASSERT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(guard.stopGuard());
    EXPECT_LT(timer.elapsed(), 60 * 1000);
}

// Woken by a stop, the thread may end before the stopping thread looks at it again (on a
// busy machine that thread gets no processor meanwhile): the thread ran, so the stop
// reports true. Here the stopping thread shares one processor with the guard and runs
// only when the guard does not, so in most rounds the guard has ended by then.
TEST_F(GuardThreadTest, aThreadThatEndsAtOnceOnTheStopStillCountsAsRunning)
{
    LogCapture log;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    cpu_set_t all;
    ASSERT_EQ(pthread_getaffinity_np(pthread_self(), sizeof all, &all), 0);
    for (int round = 1; round <= 30; ++round) {
        // A companion that is not there: the guard's last pass is short.
        GorthServerGuardThread guard(m_dir.filePath(QStringLiteral("none/GorthServerProvider.exe")), 3600 * 1000);
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
        guard.start(); // on the same processor
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof all, &all), 0);
        ASSERT_TRUE(waitUntil([&] { return log.count("GorthServerProvider is not running . Start !!!", 1) == round; }));

        bool stopped = false;
        std::thread stopper([&] {
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            sched_param lowest{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &lowest);
            stopped = guard.stopGuard();
        });
        stopper.join();
        ASSERT_TRUE(stopped) << "round " << round;
        EXPECT_FALSE(guard.isRunning());
    }
}

TEST_F(GuardThreadTest, stopWithoutStartReportsFalse)
{
    GorthServerGuardThread guard(m_serverCopy, kShortPassMs);
    EXPECT_FALSE(guard.stopGuard());
    // The stop request is cleared: a later start still guards.
    guard.start();
    EXPECT_TRUE(waitUntil([&] { return processesAt(m_serverCopy).size() == 1; }));
    EXPECT_TRUE(guard.stopGuard());
}

TEST_F(GuardThreadTest, aMissingCompanionIsRetriedWithoutHarm)
{
    LogCapture log;
    const QString missing = m_dir.filePath(QStringLiteral("empty/GorthServerProvider.exe"));
    GorthServerGuardThread guard(missing, kShortPassMs);
    guard.start();
    // Two passes fail to start it; once the program is there the next pass starts it.
    ASSERT_TRUE(waitUntil([&] { return log.count("GorthServerProvider is not running . Start !!!", 1) >= 2; }));
    ASSERT_FALSE(installCompanion(m_dir.filePath(QStringLiteral("empty"))).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return processesAt(missing).size() == 1; }));
    guard.stopGuard();
    EXPECT_TRUE(processesAt(missing).isEmpty());
}

} // namespace
