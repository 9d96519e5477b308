// The executable built against the stand-in facade, run as a real process in a private
// install tree whose folder name is not ASCII: settings checks and their exit codes, the
// banner, the single instance, SIGTERM and SIGINT, a failed start, the guard thread and
// the crash files.
#include "processtesthelpers.h"
#include "serverinstall.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>

using namespace testhelpers;

namespace {

class ServerProcess : public ::testing::Test
{
protected:
    // unshare moves the test process itself, and children started later inherit the namespace. Two
    // servers started within one test therefore share it and can find each other, while the next
    // test gets a new one.
    void SetUp() override
    {
        // Only one server runs per network namespace: these run in one of their own, so
        // that no other server of the machine (other tests, other builds) is in the way.
        if (::unshare(CLONE_NEWNET) != 0)
            GTEST_SKIP() << "needs a network namespace of its own (root): " << std::strerror(errno);
        ASSERT_TRUE(m_install.isReady());
    }
    // A failed test may leave a server running, so it is killed here. The companion is started by
    // the server and is no QProcess of the test; it is looked up by its path and ended separately,
    // after the servers that could start it again.
    void TearDown() override
    {
        for (QProcess *process : {&m_first, &m_second}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kWaitMs);
            }
        }
        terminateAt(companion());
    }

    QString serverFolder() const { return m_install.folder(); }
    QString companion() const { return serverFolder() + QStringLiteral("/GorthServerProvider.exe"); }
    QString logFile() const { return m_install.logFile(); }
    QString eventsFile() const { return m_install.path(QStringLiteral("events.txt")); }
    QString markerFile() const { return m_install.path(QStringLiteral("companion.txt")); }
    void writeSettings(const QStringList &edits) { ASSERT_TRUE(m_install.writeSettings(edits)); }

    // The start of the facade fails only if KORVO_FAKE_START is set, so the variable is left out
    // altogether for a normal run.
    QProcessEnvironment environment(bool failStart) const
    {
        QProcessEnvironment env = m_install.environment();
        env.insert(QStringLiteral("KORVO_FAKE_EVENTS"), eventsFile());
        env.insert(QStringLiteral("KORVO_COMPANION_MARKER"), markerFile());
        if (failStart)
            env.insert(QStringLiteral("KORVO_FAKE_START"), QStringLiteral("fail"));
        return env;
    }
    // Skipping empty parts drops the piece after the last line break: "construct\nstartServer\n"
    // gives two entries. An empty file gives an empty list, which the tests read as "nothing was
    // created".
    QStringList events() const { return readFile(eventsFile()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // Returns once the process is running, which says nothing about its settings or its server.
    // Tests that expect the start to fail use this one; the others need startServing.
    void start(QProcess &process, bool failStart = false)
    {
        process.setProcessEnvironment(environment(failStart));
        process.start(m_install.executable(), QStringList());
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
    }
    // Started and serving: the facade has been asked to start.
    void startServing(QProcess &process)
    {
        start(process);
        ASSERT_TRUE(waitUntil([&] { return events().contains(QStringLiteral("startServer")); }))
            << process.readAllStandardError().toStdString();
    }
    // Records the failure itself and returns false, so a caller can stop with ASSERT_TRUE before
    // it reads the exit code of a process that is still running.
    bool finish(QProcess &process)
    {
        if (process.waitForFinished(kWaitMs))
            return true;
        ADD_FAILURE() << "KorvoServer did not finish";
        return false;
    }

    ServerInstall m_install{QStringLiteral(KORVOSERVER_FAKECORE), QStringLiteral("Ünï 服务器/bin/PemoServer")};
    QProcess m_first;
    QProcess m_second;
};

TEST_F(ServerProcess, badSettingsEndTheStartWithMinusOne)
{
    struct Case
    {
        // "Section/Key=value" sets a key, "-Section/Key" drops a key and "-[Section]" drops a
        // whole section.
        QStringList edits;
        const char *where; // "out": standard output, "log": the server log
        const char *message;
    };
    const Case cases[] = {
        {{"ClientCommunicationCFG/ListenPort=0"}, "log", "cfg file int item has error!"},
        // The INI reader drops a section without keys: it counts as missing.
        {{"-ClientCommunicationCFG/ListenPort", "-ClientCommunicationCFG/ClientUserName", "-ClientCommunicationCFG/ClientPassword",
          "-ClientCommunicationCFG/IdleConnectionTimeOut", "-ClientCommunicationCFG/MaxConnectionsPerAddress"},
         "out",
         "load cfg file error -No such node (ClientCommunicationCFG)"},
        // The optional keys keep the section: a missing ListenPort is a bad value.
        {{"-ClientCommunicationCFG/ListenPort"}, "log", "cfg file int item has error!"},
        {{"-InterConnect_InterWorkCFG/BoradCastInterval"}, "log", "cfg file int item has error!"},
        {{"LinkDeviceModeCFG/ReconnnectDeviceTimeOut=3000|4000|5000"}, "log", "cfg file string item has error!"},
        {{"-[DeviceCommunicationPort]"}, "out", "load cfg file error -"},
        {{"-[GeneralCFG]", "-[DumpCFG]", "-[ClientCommunicationCFG]", "-[LocalDeviceHeartBeatCFG]",
          "-[LocalClientHeartBeatCFG]", "-[LinkDeviceModeCFG]", "-[FunctionCardCFG]", "-[DeviceAutoReport]",
          "-[InterConnect_InterWorkCFG]", "-[DeviceCommunicationPort]"},
         "out",
         "load cfg file error -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edits.join(' ').toStdString());
        // The log and the events of the previous case are removed first; otherwise an old message
        // could satisfy this case, or an old event fail it.
        QFile::remove(logFile());
        QFile::remove(eventsFile());
        writeSettings(c.edits);
        QProcess process;
        start(process);
        ASSERT_TRUE(finish(process));
        // An exit status keeps only the low 8 bits on Unix, so -1 is seen as 255.
        EXPECT_EQ(process.exitCode(), 255);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("PemoServer configuration file has error!"))) << err.toStdString();
        // Each case reports its detail in one of two places, standard output or the log, while the
        // general message on the error output is expected in all of them.
        const QString text = QString::fromLatin1(c.where) == QStringLiteral("out") ? out : readFile(logFile());
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.message))) << text.toStdString();
        // Nothing of the server is created.
        EXPECT_TRUE(events().isEmpty());
    }
}

TEST_F(ServerProcess, aMissingSettingsFileEndsTheStart)
{
    // The removal has to succeed, or the server would find its valid settings and simply start.
    ASSERT_TRUE(QFile::remove(m_install.settingsFile()));
    start(m_first);
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitCode(), 255);
    EXPECT_TRUE(
        QString::fromUtf8(m_first.readAllStandardOutput()).contains(QStringLiteral("boost read ini file error !!!")));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ServerProcess, aValidFileLogsTheBannerAndSigtermEndsWithZero)
{
    startServing(m_first);
    const QString banner = readFile(logFile());
    // The dots of the version and both paths are escaped, since a path may hold characters that
    // mean something in a pattern. The fixed 4 and the [89ab] in the key are the marks of a random
    // (version 4) UUID. Both paths go into one arg() call, so a "%2" inside the first would not be
    // replaced.
    const QRegularExpression pattern(
        QStringLiteral("will startServer-release , version:V4\\.2\\.0\\.21, interVersion:221, "
                       "ServerKey:Win_.*_221_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}, "
                       "runPath:%1,logpath:%2, curTimePoint:[0-9]+_ver20190731_2250")
            .arg(QRegularExpression::escape(QFileInfo(serverFolder()).canonicalFilePath()),
                 QRegularExpression::escape(QFileInfo(logFile()).absolutePath())));
    EXPECT_TRUE(pattern.match(banner).hasMatch()) << banner.toStdString();

    m_first.terminate();
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_first.exitCode(), 0);
    // The whole list is compared, so the order counts too: the server is stopped first, then the
    // window is withdrawn, and only then is the facade destroyed.
    EXPECT_EQ(events(), (QStringList{"construct", "setUIAccesser", "startServer", "stopServer", "setUIAccesser(null)",
                                     "destroy"}));
    const QString log = readFile(logFile());
    EXPECT_TRUE(log.contains(QStringLiteral("Manual exit KorvoServer")));
    EXPECT_TRUE(log.contains(QStringLiteral("no system tray available")));
    // The guard is off in the shipped settings: no companion was ever started.
    EXPECT_FALSE(QFile::exists(markerFile()));
}

// QProcess offers only SIGTERM and SIGKILL, so SIGINT is sent to the process id directly.
TEST_F(ServerProcess, sigintEndsAsExitDoes)
{
    startServing(m_first);
    ::kill(static_cast<pid_t>(m_first.processId()), SIGINT);
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitCode(), 0);
    EXPECT_TRUE(events().contains(QStringLiteral("stopServer")));
}

TEST_F(ServerProcess, aSecondCopyEndsAtOnceAndLeavesTheFirst)
{
    startServing(m_first);
    // The same environment, another runtime folder, none at all, another home: whatever
    // the second start's environment, and from another install, it finds the first.
    ServerInstall other{QStringLiteral(KORVOSERVER_FAKECORE), QStringLiteral("elsewhere/PemoServer")};
    ASSERT_TRUE(other.isReady());
    QTemporaryDir runtime;
    const struct
    {
        const char *name;
        const ServerInstall *install;
        QStringList set;
        QStringList unset;
    } cases[] = {
        {"same environment", &m_install, {}, {}},
        {"another runtime folder", &m_install, {QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()}, {}},
        {"no runtime folder", &m_install, {}, {QStringLiteral("XDG_RUNTIME_DIR")}},
        {"another install and home", &other, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The copies from the first install write to the same events file as the running server. A
        // facade built by one of them would show there as a second "construct", which the count
        // after the loop rules out.
        QProcessEnvironment env = c.install == &m_install ? environment(false) : other.environment();
        // The text is split at the first "=" only, so a value may contain more of them: "A=b=c"
        // sets A to "b=c".
        for (const QString &assignment : c.set)
            env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
        for (const QString &name : c.unset)
            env.remove(name);
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(c.install->executable(), QStringList());
        ASSERT_TRUE(second.waitForStarted(kWaitMs));
        ASSERT_TRUE(finish(second));
        EXPECT_EQ(second.exitCode(), 255);
        EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError())
                        .contains(QStringLiteral("there is already a pemoserver running in the pc !")));
    }
    // The refused copies must not have disturbed the first server: it is still running, and below
    // it still ends normally on SIGTERM.
    EXPECT_EQ(m_first.state(), QProcess::Running);
    EXPECT_EQ(events().count(QStringLiteral("construct")), 1);

    m_first.terminate();
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitCode(), 0);
}

TEST_F(ServerProcess, aFailedStartEndsWithMinusOneAndWithdrawsTheWindow)
{
    start(m_first, true);
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitCode(), 255);
    // There is no "stopServer" here, because a server that failed to start is not stopped. The
    // window is still withdrawn before the facade is destroyed.
    EXPECT_EQ(events(), (QStringList{"construct", "setUIAccesser", "startServer", "setUIAccesser(null)", "destroy"}));
    EXPECT_TRUE(readFile(logFile()).contains(QStringLiteral("PemoServer startServer failed!!")));
}

TEST_F(ServerProcess, theGuardKeepsTheCompanionAndEndsItAtExit)
{
    // The companion and the changed setting have to be in place before the server starts; the
    // shipped settings leave the guard off.
    ASSERT_FALSE(installCompanion(serverFolder()).isEmpty());
    writeSettings({"GeneralCFG/IsStartGorthServerGuard=1"});
    startServing(m_first);
    // Waits for exactly one process, so a guard that started several at once would not pass.
    ASSERT_TRUE(waitUntil([&] { return processesAt(companion()).size() == 1; }));
    const qint64 first = processesAt(companion()).first();
    // The companion is found from its exec on; its mark follows once its main runs.
    EXPECT_TRUE(waitUntil([&] { return readFile(markerFile()).contains(QString::number(first)); }));

    m_first.terminate();
    ASSERT_TRUE(finish(m_first));
    EXPECT_EQ(m_first.exitCode(), 0);
    // Looked up right after the server has ended, with no wait: the server must have ended its
    // companion before its own exit.
    EXPECT_TRUE(processesAt(companion()).isEmpty());
    EXPECT_TRUE(readFile(logFile()).contains(QStringLiteral(" Exit GorthServerProvider guard thread ")));
}

TEST_F(ServerProcess, aCrashLeavesTheDumpAndItsTextInTheCompanyFolder)
{
    startServing(m_first);
    ::kill(static_cast<pid_t>(m_first.processId()), SIGSEGV);
    ASSERT_TRUE(finish(m_first));
    // QProcess reports CrashExit for a process ended by a signal. Writing the crash files must
    // therefore not turn the crash into an ordinary exit.
    EXPECT_EQ(m_first.exitStatus(), QProcess::CrashExit);
    const QStringList texts = QDir(m_install.dumpFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(texts.size(), 1) << m_install.dumpFolder().toStdString();
    // Cuts off ".txt", so "abc.txt" gives "abc". The dump must carry the same name, and the first
    // line of the text must end with it.
    const QString id = texts.first().chopped(4);
    EXPECT_TRUE(QFile::exists(m_install.dumpFolder() + QLatin1Char('/') + id + QStringLiteral(".dmp")));
    const QStringList lines =
        readFile(m_install.dumpFolder() + QLatin1Char('/') + texts.first()).split(QLatin1Char('\n'));
    // Stops the test before at(1) would reach past the end of a shorter list.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).endsWith(id + QStringLiteral(".dmp")));
    EXPECT_EQ(lines.at(1), QStringLiteral("Bexwood"));
    EXPECT_TRUE(readFile(logFile()).contains(QStringLiteral("happend error !")));
}

} // namespace
