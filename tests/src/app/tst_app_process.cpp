// The desktop executable run as a real process in a private install tree: version and
// help boxes, a missing core, the test settings folder, the hand-over to a running
// instance, an unresponsive instance, the log file and the crash files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace {

// An upper bound, not a delay: the waits that use it return as soon as their condition holds.
constexpr int kStartTimeoutMs = 30000;

// bin/Tiven, plugins/Tiven/<core>, share/ and private XDG folders under one temp dir,
// so that runs in parallel never see each other's instances or settings.
class TivenInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-built
        // tree.
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        // The folder "empty" stays without plug-ins and serves as an extra search path. The
        // runtime folder gets mode 0700 below, because XDG_RUNTIME_DIR must be accessible to its
        // owner only.
        for (const char *sub : {"bin", "plugins/Tiven", "share", "data", "config", "run", "tmp", "home", "empty"})
            ASSERT_TRUE(root.mkpath(sub));
        ::chmod(QFile::encodeName(root.filePath("run")).constData(), 0700);
        ASSERT_TRUE(QFile::copy(TIVEN_EXECUTABLE, executable()));
        // The copy needs the execute bit of the built file, or QProcess could not start it.
        QFile::setPermissions(executable(), QFile::permissions(TIVEN_EXECUTABLE));
    }

    // Kept out of SetUp so that a test can also start the executable without a core. Tests that
    // need the plug-in must call it before the first start.
    void installCore()
    {
        ASSERT_TRUE(QFile::copy(TESTCORE_PLUGIN, m_root.filePath("plugins/Tiven/libtestcore.so")));
    }

    QString executable() const { return m_root.filePath("bin/Tiven"); }
    QString reportFile() const { return m_root.filePath("report.txt"); }
    QString logFile() const { return m_root.filePath("data/Bexwood/Tiven/log/Tiven.log"); }
    QString dumpFolder() const { return m_root.filePath("data/Bexwood/Tiven/dump"); }

    // Builds on the system environment and replaces only what ties a process to this install tree.
    // Empty arguments select the answer "Ok" and the shared report file. A second instance should
    // get its own report path, as in environment("No", report2), or its lines would mix with those
    // of the first.
    QProcessEnvironment environment(const QString &answers = QString(), const QString &report = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", m_root.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_root.filePath("run"));
        env.insert("TMPDIR", m_root.filePath("tmp"));
        env.insert("HOME", m_root.filePath("home"));
        env.insert("TIVEN_MESSAGEBOX_ANSWERS", answers.isEmpty() ? QStringLiteral("Ok") : answers);
        env.insert("TIVEN_TESTCORE_REPORT", report.isEmpty() ? reportFile() : report);
        return env;
    }

    struct Result
    {
        // A Unix exit code lies between 0 and 255, so -100 marks a run that never finished and
        // cannot match an expected code.
        int exitCode = -100;
        bool crashed = false;
        QString err;
    };

    // Blocks until the process ends, so it does not suit an instance that must stay alive;
    // startFirst does that. On a timeout the process is killed, the test is marked as failed
    // without being aborted, and the caller gets the default Result with an empty err.
    Result run(const QStringList &args, const QProcessEnvironment &env, int timeoutMs = kStartTimeoutMs)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(executable(), args);
        Result result;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "Tiven did not finish: " << args.join(' ').toStdString();
            return result;
        }
        result.exitCode = process.exitCode();
        result.crashed = process.exitStatus() == QProcess::CrashExit;
        // QProcess collects the output while it waits, so the complete text can be read after the
        // end.
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // A file that cannot be opened yields an empty string, which lets waitForReport poll before
    // the plug-in has written its first line.
    QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Waits (bounded) until the report file holds the line.
    bool waitForReport(const QString &line, int timeoutMs = kStartTimeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            // Compares whole lines: "running" is not found in a line such as "remote running".
            if (readFile(reportFile()).split('\n').contains(line))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // Starts the first instance and waits (bounded) until its core runs.
    bool startFirst(QProcess &first, const QProcessEnvironment &env)
    {
        // The wait reads the default report file, so env must not redirect the report, and a
        // "running" line left by an earlier start would end the wait too early.
        first.setProcessEnvironment(env);
        first.start(executable(), QStringList());
        return waitForReport("running");
    }

    // Ends the first instance, stopped or not.
    static void endFirst(QProcess &first)
    {
        // processId() is 0 once the process has ended, and kill() with 0 would signal the whole
        // process group of the test.
        if (first.processId() > 0)
            ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
        first.kill();
        first.waitForFinished(10000);
    }

    // The value of the report line "<key>=<value>" of the report file (empty when none).
    QString reported(const QString &key, const QString &file = QString()) const
    {
        // The "=" belongs to the prefix, so the key must match in full. The first matching line
        // wins, and the value may itself contain "=": "settings=/a=b" gives "/a=b".
        const QString prefix = key + QLatin1Char('=');
        for (const QString &line : readFile(file.isEmpty() ? reportFile() : file).split('\n')) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return QString();
    }

    // What the second start could see of the first, for a failure's message: the runtime
    // folder's entries, the instance list and the first process's state line.
    QString instanceState(qint64 firstPid) const
    {
        const QDir run(m_root.filePath("run"));
        // QDir::System is needed to list sockets, which QDir otherwise leaves out.
        const QStringList entries = run.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QString state = QStringLiteral("run: ") + entries.join(' ');
        for (const QString &name : run.entryList({"*-instances"}, QDir::Files))
            state += QStringLiteral("\n%1: %2").arg(name, readFile(run.filePath(name)).trimmed());
        // The third field of the stat line is the process state, where T means stopped by a
        // signal.
        state += QStringLiteral("\nfirst: ") + readFile(QStringLiteral("/proc/%1/stat").arg(firstPid)).trimmed();
        return state;
    }

    QTemporaryDir m_root;
};

TEST_F(TivenInstall, versionAndHelpBoxesEndWithZero)
{
    installCore();
    const Result version = run({"-version", "-help"}, environment());
    EXPECT_EQ(version.exitCode, 0);
    // The version text names the Qt library loaded at run time, so the test and the executable
    // must use the same Qt.
    EXPECT_TRUE(version.err.contains(QStringLiteral("messagebox|Tiven|<html><pre>\nTiven 2.1.1 based on Qt %1\n\n")
                                         .arg(qVersion())))
        << version.err.toStdString();
    EXPECT_TRUE(version.err.contains("(C) Bexwood test core")) << version.err.toStdString();

    // "/h" looks like an absolute path but must count as an option, not as a file to open.
    for (const char *help : {"-help", "-h", "--help", "/h"}) {
        const Result usage = run({help}, environment());
        EXPECT_EQ(usage.exitCode, 0) << help;
        EXPECT_TRUE(usage.err.contains("messagebox|Tiven|<html><pre>Usage: Tiven [OPTION]... [FILE]..."))
            << usage.err.toStdString();
    }
}

TEST_F(TivenInstall, missingCoreNamesEverySearchedPath)
{
    // The core is deliberately not installed, so both the default folder and this one are searched
    // in vain.
    const QString extra = m_root.filePath("empty");
    const Result result = run({"-pluginpath", extra}, environment());
    EXPECT_EQ(result.exitCode, 1);
    // The default path is expected in canonical form, because the temporary folder may be reached
    // through a symbolic link; the extra path is expected exactly as given.
    const QString expected = QStringLiteral("messagebox|Tiven|Failed to load core: Could not find Core plugin in %1,%2")
                                 .arg(QFileInfo(m_root.path()).canonicalFilePath() + "/plugins/Tiven", extra);
    EXPECT_TRUE(result.err.contains(expected)) << result.err.toStdString();
}

TEST_F(TivenInstall, failingCoreAndBadOptions)
{
    installCore();
    QProcessEnvironment env = environment();
    env.insert("TIVEN_TESTCORE_FAIL", "1");
    const Result failed = run({}, env);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("messagebox|Tiven|Failed to load core: ")) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains("test core refused to start")) << failed.err.toStdString();

    const Result bad = run({"-nosuchoption"}, environment());
    // Only the low eight bits of an exit code reach the parent, so -1 arrives as 255.
    EXPECT_EQ(bad.exitCode, 255);
    // This finds the first box of any text. If the usage box came first, both indexes would be
    // equal and the "greater than" check would fail; a missing usage box gives -1 and fails as
    // well.
    const int error = bad.err.indexOf("messagebox|Tiven|");
    const int usage = bad.err.indexOf("messagebox|Tiven|<html><pre>Usage: ");
    EXPECT_GE(error, 0);
    EXPECT_GT(usage, error) << bad.err.toStdString();
}

TEST_F(TivenInstall, testOptionUsesATemporarySettingsFolder)
{
    installCore();
    QProcessEnvironment env = environment();
    // Without this the event loop would run on until the time limit of run().
    env.insert("TIVEN_TESTCORE_QUIT_AFTER_MS", "10");
    const Result result = run({"-test"}, env);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QStringList lines = readFile(reportFile()).split('\n');
    EXPECT_TRUE(lines.contains("language=zh_CN")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("locale=zh_CN"));
    const QString settingsFile = reported("settings");
    EXPECT_TRUE(settingsFile.startsWith(m_root.filePath("tmp/tiven-test-settings-"))) << settingsFile.toStdString();
    // The path was reported while the process ran; by now it has ended, so the file and its folder
    // must be gone from the private TMPDIR.
    EXPECT_FALSE(QFileInfo::exists(settingsFile));
    EXPECT_TRUE(QDir(m_root.filePath("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(lines.contains("shutdown"));
}

// Only "-test" without a settings folder moves the settings away; a plain start keeps them
// in the user's folder, and a given folder wins over "-test".
TEST_F(TivenInstall, settingsStayWhereTheyBelongUnlessOnlyTestIsGiven)
{
    installCore();
    const QString given = m_root.filePath("given");
    const struct
    {
        QStringList args;
        QString settingsFile;
    } rows[] = {
        {{}, m_root.filePath("config/Bexwood/Tiven.ini")},
        {{"-settingspath", given, "-test"}, given + "/Bexwood/Tiven.ini"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        // The plug-in appends and reported() returns the first match, so without this the second
        // row would read the settings path of the first.
        QFile::remove(reportFile());
        QProcessEnvironment env = environment();
        env.insert("TIVEN_TESTCORE_QUIT_AFTER_MS", "10");
        const Result result = run(row.args, env);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(reported("settings"), row.settingsFile);
        EXPECT_TRUE(QDir(m_root.filePath("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(TivenInstall, logFileLinesFollowThePattern)
{
    installCore();
    QProcessEnvironment env = environment();
    env.insert("TIVEN_TESTCORE_QUIT_AFTER_MS", "10");
    const Result result = run({"-test"}, env);
    ASSERT_EQ(result.exitCode, 0);
    const QString log = readFile(logFile());
    // A record spans two lines, the message and then its source place, and MultilineOption lets ^
    // and $ match at each of them. The level is padded to five characters, as in "WARN ". The
    // braces must arrive unchanged, which shows that the message text is not used as a format
    // string. "virtual " is optional because compilers spell the function signature differently.
    const QRegularExpression warning(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\d+\] \[WARN \] \[[^\]]+\] testcore warning \{\} braces\n)"
        R"(//testcoreplugin\.cpp:(virtual )?bool TestCorePlugin::initialize\(const QStringList&, QString\*\)#\d+$)",
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(warning.match(log).hasMatch()) << log.toStdString();
}

TEST_F(TivenInstall, secondStartHandsItsArgumentsToTheFirst)
{
    installCore();
    QProcess first;
    QProcessEnvironment env = environment();
    // The first instance quits only after a remote command, so its end below already shows that a
    // command arrived.
    env.insert("TIVEN_TESTCORE_QUIT_ON_REMOTE", "1");
    ASSERT_TRUE(startFirst(first, env));

    // The second start reports to a file of its own. initialize() of the plug-in would create it,
    // so its absence shows that no core was initialized there.
    const Result second = run({"-client", "somefile.txt"}, environment("Ok", m_root.filePath("report2.txt")));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.err.contains("messagebox|Tiven|Program has been started.")) << second.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath("report2.txt"))) << "second instance loaded plug-ins";

    ASSERT_TRUE(first.waitForFinished(kStartTimeoutMs));
    EXPECT_EQ(first.exitCode(), 0);
    bool handed = false;
    // The plug-in joins options, working directory and arguments with "|", so the file name is
    // looked for anywhere in the "remote " line.
    for (const QString &line : readFile(reportFile()).split('\n'))
        handed = handed || (line.startsWith("remote ") && line.contains("somefile.txt"));
    EXPECT_TRUE(handed) << readFile(reportFile()).toStdString();
}

TEST_F(TivenInstall, unresponsiveFirstInstanceAsksTheUser)
{
    installCore();
    QProcess first;
    // SIGSTOP follows only after "running" was reported: the first instance is then fully started
    // and alive, but can no longer answer.
    ASSERT_TRUE(startFirst(first, environment()));
    ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);

    struct Case
    {
        const char *answers;
        int exitCode;
    };
    // "No" ends with -1; "Yes" starts a second instance, which here quits at once.
    for (const Case &c : {Case{"No", 255}, Case{"Yes", 0}}) {
        QProcessEnvironment env = environment(c.answers, m_root.filePath("report2.txt"));
        // Matters for "Yes" only, where the second instance really starts; with "No" the plug-in
        // never gets to run.
        env.insert("TIVEN_TESTCORE_QUIT_AFTER_MS", "10");
        // The time limit is doubled, as the start first has to wait in vain for the stopped
        // instance.
        const Result second = run({}, env, 60000);
        EXPECT_EQ(second.exitCode, c.exitCode) << c.answers << second.err.toStdString();
        EXPECT_TRUE(second.err.contains(
            "messagebox|Could not send message|Unable to send command line arguments to the already running "
            "instance. It appears to be not responding. Do you want to start a new instance of Tiven?"))
            << c.answers << second.err.toStdString() << '\n' << instanceState(first.processId()).toStdString();
    }

    endFirst(first);
}

// A process id that names no running instance: nothing can be handed over, so the start
// goes on without asking.
TEST_F(TivenInstall, aProcessIdOfNoInstanceStartsNormally)
{
    installCore();
    QProcess first;
    ASSERT_TRUE(startFirst(first, environment()));

    const QString report2 = m_root.filePath("report2.txt");
    QProcessEnvironment env = environment("No", report2);
    env.insert("TIVEN_TESTCORE_QUIT_AFTER_MS", "10");
    // The test's own process id is certain to exist but belongs to no Tiven instance. The prepared
    // answer is "No", so an unexpected question would end the start with 255 instead of 0.
    const Result second = run({"-pid", QString::number(QCoreApplication::applicationPid())}, env);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(second.err.contains("messagebox|")) << second.err.toStdString();
    EXPECT_TRUE(readFile(report2).split('\n').contains("running"));

    endFirst(first);
}

// Retry after the first instance stopped answering: once the retried hand-over goes
// through, the second start ends with 0 at once, asks nothing more and loads nothing.
TEST_F(TivenInstall, aRetryThatReachesTheFirstInstanceEndsWithZero)
{
    installCore();
    QProcess first;
    ASSERT_TRUE(startFirst(first, environment()));
    ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);

    const QString report2 = m_root.filePath("report2.txt");
    QProcess second;
    // The first question is answered with Retry. Should a second one appear, "No" would end the
    // process with 255 and the exit code check would fail.
    second.setProcessEnvironment(environment("Retry,No", report2));
    second.start(executable(), {"retried.txt"});
    const QString question = QStringLiteral("messagebox|Could not send message|");
    QString err;
    QDeadlineTimer deadline(60000);
    // run() cannot be used here, because the first instance has to be continued while the second
    // is still busy. The loop gathers the output, which may arrive in pieces, until the question
    // appears, the time is up or the process has ended.
    while (!err.contains(question) && !deadline.hasExpired() && second.state() != QProcess::NotRunning) {
        second.waitForReadyRead(100);
        err += QString::fromUtf8(second.readAllStandardError());
    }
    ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
    // Checked only after SIGCONT was sent, so a failure here does not leave the first instance
    // stopped.
    ASSERT_TRUE(err.contains(question)) << err.toStdString();

    ASSERT_TRUE(second.waitForFinished(kStartTimeoutMs));
    // Adds what was written after the loop, so that the count below covers the complete output.
    err += QString::fromUtf8(second.readAllStandardError());
    EXPECT_EQ(second.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(err.count(question), 1) << err.toStdString();
    EXPECT_FALSE(err.contains("Program has been started.")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(report2)) << "second instance loaded plug-ins";
    EXPECT_TRUE(readFile(reportFile()).contains("retried.txt")) << "the first instance got the arguments";

    endFirst(first);
}

TEST_F(TivenInstall, crashLeavesDumpInformationAndLastLogLine)
{
    installCore();
    QProcessEnvironment env = environment();
    env.insert("TIVEN_TESTCORE_CRASH", "1");
    const Result result = run({}, env);
    // QProcess reports a crash when a signal ended the process, so a normal exit after writing the
    // dump would not pass.
    EXPECT_TRUE(result.crashed);

    const QDir dumps(dumpFolder());
    const QStringList dmp = dumps.entryList({"*.dmp"}, QDir::Files);
    const QStringList txt = dumps.entryList({"*.txt"}, QDir::Files);
    // These checks must be fatal, since first() below needs a list that is not empty.
    ASSERT_EQ(dmp.size(), 1);
    ASSERT_EQ(txt.size(), 1);
    // The two files belong together by name: they differ only in their suffix.
    EXPECT_EQ(QFileInfo(dmp.first()).completeBaseName(), QFileInfo(txt.first()).completeBaseName());

    const QStringList info = readFile(dumps.filePath(txt.first())).split('\n', Qt::SkipEmptyParts);
    // Guards the fixed indexes 0 to 6. Empty parts are skipped, so the newline at the end does not
    // count as an eighth entry.
    ASSERT_EQ(info.size(), 7);
    EXPECT_EQ(info[0], dumps.filePath(dmp.first()));
    EXPECT_EQ(info[1], "Bexwood");
    EXPECT_EQ(info[2], "Tiven");
    EXPECT_EQ(info[3], "2.1.1");
    EXPECT_EQ(info[4], executable());
    EXPECT_TRUE(info[5].startsWith("StartTime:"));
    EXPECT_TRUE(info[6].startsWith("CurrentTime:"));

    // The last record of the log is the crash line (its source place follows on the next line).
    const QStringList lines = readFile(logFile()).split('\n', Qt::SkipEmptyParts);
    // Guards the index size() - 2 below, which would be negative for a log with fewer than two
    // lines.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].endsWith("[ERROR] [Tiven] program crash !")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.last().startsWith("//applogging.cpp:void printfProgramCrashInfo()#"));
}

} // namespace
