// ProcessUtils against real processes: a stand-in companion copied into a private folder.
#include "processtesthelpers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace testhelpers;

namespace {

// Whether the process has SIGTERM in its ignored-signal mask.
bool ignoresSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

class ProcessUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = installCompanion(m_dir.path());
        ASSERT_FALSE(m_path.isEmpty());
    }
    void TearDown() override { terminateAt(m_path); }

    // Starts the companion as a child and waits until it runs its own program.
    void start(QProcess &process, const QStringList &args = {})
    {
        process.start(m_path, args);
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
        const QString canonical = QFileInfo(m_path).canonicalFilePath();
        ASSERT_TRUE(waitUntil([&] { return m_utils.getProcessPath(process.processId()) == canonical; }));
    }

    QTemporaryDir m_dir;
    QString m_path;
    ProcessUtils m_utils;
};

TEST_F(ProcessUtilsTest, findsByExactNameAndReportsThePath)
{
    QProcess process;
    start(process);

    QList<qint64> pids;
    EXPECT_TRUE(m_utils.findProcessesByName(QStringLiteral("GorthServerProvider.exe"), pids));
    EXPECT_TRUE(pids.contains(process.processId()));
    EXPECT_EQ(m_utils.getProcessPath(process.processId()), QFileInfo(m_path).canonicalFilePath());

    // The name is compared whole and with case.
    for (const char *other : {"gorthserverprovider.exe", "GorthServerProvider", "GorthServerProvider.exe2"}) {
        QList<qint64> none;
        m_utils.findProcessesByName(QString::fromLatin1(other), none);
        EXPECT_FALSE(none.contains(process.processId())) << other;
    }
}

TEST_F(ProcessUtilsTest, appendsToTheGivenList)
{
    QProcess process;
    start(process);
    QList<qint64> pids{-42};
    ASSERT_TRUE(m_utils.findProcessesByName(QStringLiteral("GorthServerProvider.exe"), pids));
    EXPECT_EQ(pids.first(), -42);
    EXPECT_GE(pids.size(), 2);
}

TEST_F(ProcessUtilsTest, terminateEndsTheProcess)
{
    QProcess process;
    start(process);
    // A pid beyond pid_t is refused; cut to 32 bits it would name this very process.
    EXPECT_FALSE(m_utils.terminateProcess((qint64(1) << 32) + process.processId()));
    EXPECT_TRUE(m_utils.terminateProcess(process.processId()));
    EXPECT_TRUE(process.waitForFinished(kWaitMs));
}

TEST_F(ProcessUtilsTest, terminateForcesAProcessThatIgnoresSigterm)
{
    QProcess process;
    start(process, {QStringLiteral("--ignore-term")});
    // Until the companion ignores SIGTERM, SIGTERM alone would end it.
    ASSERT_TRUE(waitUntil([&] { return ignoresSigterm(process.processId()); }));
    EXPECT_TRUE(m_utils.terminateProcess(process.processId()));
    ASSERT_TRUE(process.waitForFinished(kWaitMs));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), SIGKILL);
}

TEST(ProcessUtils, unknownOrOwnProcessesAreRefused)
{
    ProcessUtils utils;
    QList<qint64> pids;
    EXPECT_FALSE(utils.findProcessesByName(QStringLiteral("no-such-program-name.exe"), pids));
    EXPECT_TRUE(pids.isEmpty());
    EXPECT_TRUE(utils.getProcessPath(0).isEmpty());
    EXPECT_TRUE(utils.getProcessPath(-1).isEmpty());
    EXPECT_FALSE(utils.terminateProcess(0));
    EXPECT_FALSE(utils.terminateProcess(::getpid()));
    // The highest pid the kernel hands out is far below this one.
    EXPECT_TRUE(utils.getProcessPath(1LL << 40).isEmpty());
    EXPECT_FALSE(utils.terminateProcess(1LL << 40));
}

TEST(ProcessUtils, ownPathIsTheRunningExecutable)
{
    ProcessUtils utils;
    EXPECT_EQ(utils.getProcessPath(::getpid()), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

} // namespace
