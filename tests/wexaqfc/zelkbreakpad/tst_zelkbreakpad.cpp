// The crash handler wrapper: the dump folder rule, the arming rules, the handlers it installs
// and restores, the crash information path run in this process, and real crashes of a child.
#include "crashchild.h"

#include <zelkbreakpad/minidumpcallback.h>
#include <zelkbreakpad/zelkexceptionhandler.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects the debug messages of the wrapper while in scope.
class MessageCapture
{
public:
    MessageCapture()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    int failures() const { return s_messages.count(QStringLiteral("ZelkExceptionHandler initialization failed!")); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtDebugMsg)
            s_messages << text;
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

// Restores application and organisation names and XDG_DATA_HOME after a test.
class NamesGuard
{
public:
    NamesGuard()
        : m_application(QCoreApplication::applicationName())
        , m_organisation(QCoreApplication::organizationName())
        , m_dataHome(qgetenv("XDG_DATA_HOME"))
    {
    }
    ~NamesGuard()
    {
        QCoreApplication::setApplicationName(m_application);
        QCoreApplication::setOrganizationName(m_organisation);
        qputenv("XDG_DATA_HOME", m_dataHome);
    }

private:
    QString m_application;
    QString m_organisation;
    QByteArray m_dataHome;
};

TEST(MakeDumpPath, dropsTheQtFoldersAndAddsCompanyProgramAndDump)
{
    const NamesGuard guard;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const struct
    {
        const char *organisation;
        const char *application;
        const char *dataHome; // below the temporary root
        const char *company;
        const char *program;
        const char *expected; // below the temporary root
    } cases[] = {
        {"Bexwood", "Tiven", "data", "Bexwood", "Tiven", "data/Bexwood/Tiven/dump"},
        {"Bexwood", "KorvoServer", "data", "Acme Video", "KorvoServer", "data/Acme Video/KorvoServer/dump"},
        {"", "Solo", "solo", "Acme", "Prog", "solo/Acme/Prog/dump"},
        {"Org", "App", "messy//data/", "C", "P", "messy/data/C/P/dump"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        QCoreApplication::setOrganizationName(QLatin1String(c.organisation));
        QCoreApplication::setApplicationName(QLatin1String(c.application));
        qputenv("XDG_DATA_HOME", (root.path() + QLatin1Char('/') + QLatin1String(c.dataHome)).toUtf8());

        const QString path = makeDumpPath(QLatin1String(c.program), QLatin1String(c.company));
        EXPECT_EQ(path, root.filePath(QLatin1String(c.expected)));
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
}

TEST(ZelkExceptionHandler, folderThatCannotBeUsedLeavesItUnarmed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile plain(root.filePath("plain-file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString cases[] = {
        QString(),                         // empty
        root.filePath("plain-file/dump"),  // below a file
        root.filePath("missing/dump"),     // more than one level missing
    };
    for (const QString &folder : cases) {
        SCOPED_TRACE(folder.toStdString());
        const MessageCapture messages;
        const ZelkExceptionHandler handler(folder, QString(), true, "1.0", "Bexwood", nullptr);
        EXPECT_FALSE(handler.isArmed());
        EXPECT_EQ(messages.failures(), 1);
        EXPECT_FALSE(QFileInfo::exists(root.filePath("missing")));
    }
}

TEST(ZelkExceptionHandler, armsOnAnExistingOrOneLevelNewFolderOncePerProcess)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString &folder : {root.path(), root.filePath("new")}) {
        SCOPED_TRACE(folder.toStdString());
        const MessageCapture messages;
        ZelkExceptionHandler handler(folder, QString(), true, "1.0", "Bexwood", nullptr);
        EXPECT_TRUE(handler.isArmed());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(messages.failures(), 0);

        // A second init on an armed wrapper fails and keeps the handler it has.
        handler.init(folder, "1.0", QString(), true, "Bexwood", nullptr);
        EXPECT_EQ(messages.failures(), 1);
        EXPECT_TRUE(handler.isArmed());

        // The signal handlers are the process's: a second wrapper cannot take them.
        const ZelkExceptionHandler second(folder, QString(), true, "1.0", "Bexwood", nullptr);
        EXPECT_FALSE(second.isArmed());
        EXPECT_EQ(messages.failures(), 2);
    }
    // Both wrappers above are gone, so a new one arms again.
    const ZelkExceptionHandler again(root.path(), QString(), true, "1.0", "Bexwood", nullptr);
    EXPECT_TRUE(again.isArmed());
}

void sentinelHandler(int) {}
void sentinelTerminate()
{
    std::abort();
}

TEST(ZelkExceptionHandler, installsOnAnAlternateStackAndRestoresThePreviousHandlers)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    struct sigaction original[std::size(kSignals)];
    struct sigaction sentinel {};
    sentinel.sa_handler = &sentinelHandler;
    sigemptyset(&sentinel.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ASSERT_EQ(::sigaction(kSignals[i], &sentinel, &original[i]), 0);
    const std::terminate_handler originalTerminate = std::set_terminate(&sentinelTerminate);
    stack_t stackBefore{};
    ::sigaltstack(nullptr, &stackBefore);

    {
        const ZelkExceptionHandler handler(root.path(), QString(), true, "1.0", "Bexwood", nullptr);
        ASSERT_TRUE(handler.isArmed());
        for (int signal : kSignals) {
            SCOPED_TRACE(signal);
            struct sigaction now {};
            ::sigaction(signal, nullptr, &now);
            EXPECT_NE(now.sa_handler, &sentinelHandler);
            EXPECT_EQ(now.sa_flags & (SA_SIGINFO | SA_ONSTACK | SA_RESETHAND), SA_SIGINFO | SA_ONSTACK | SA_RESETHAND);
        }
        EXPECT_NE(std::get_terminate(), &sentinelTerminate);
        stack_t stack{};
        ::sigaltstack(nullptr, &stack);
        EXPECT_FALSE(stack.ss_flags & SS_DISABLE);
        EXPECT_GE(stack.ss_size, static_cast<std::size_t>(64 * 1024));
    }

    for (int signal : kSignals) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, &sentinelHandler) << signal;
    }
    EXPECT_EQ(std::get_terminate(), &sentinelTerminate);
    stack_t stackAfter{};
    ::sigaltstack(nullptr, &stackAfter);
    EXPECT_EQ(stackAfter.ss_flags & SS_DISABLE, stackBefore.ss_flags & SS_DISABLE);
    EXPECT_EQ(stackAfter.ss_sp, stackBefore.ss_sp);

    std::set_terminate(originalTerminate);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &original[i], nullptr);
}

struct InformationExpected
{
    QString company;
    QString application;
    QString version;
    QString executable;
};

// Checks <folder>/<id>.txt line by line; gives back the two times.
void expectCrashInformation(const QString &folder, const QString &id, const InformationExpected &expected,
                            QDateTime *startTime, QDateTime *currentTime)
{
    const QString text = readText(folder + "/" + id + ".txt");
    ASSERT_TRUE(text.endsWith('\n')) << text.toStdString();
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 8) << text.toStdString(); // seven lines, each ended by "\n"
    EXPECT_EQ(lines[0], folder + "/" + id + ".dmp");
    EXPECT_EQ(lines[1], expected.company);
    EXPECT_EQ(lines[2], expected.application);
    EXPECT_EQ(lines[3], expected.version);
    EXPECT_EQ(lines[4], expected.executable);
    ASSERT_TRUE(lines[5].startsWith("StartTime:"));
    ASSERT_TRUE(lines[6].startsWith("CurrentTime:"));
    *startTime = QDateTime::fromString(lines[5].mid(10), kTimeFormat);
    *currentTime = QDateTime::fromString(lines[6].mid(12), kTimeFormat);
    ASSERT_TRUE(startTime->isValid()) << lines[5].toStdString();
    ASSERT_TRUE(currentTime->isValid()) << lines[6].toStdString();
    EXPECT_LE(*startTime, *currentTime);
}

int g_callbackCalls = 0;
void countingCallback()
{
    ++g_callbackCalls;
}

TEST(MinidumpCallback, writesTheInformationCallsBackAndAnswersByTheReporter)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString trueProgram = QStandardPaths::findExecutable("true");
    const QString falseProgram = QStandardPaths::findExecutable("false");
    ASSERT_FALSE(trueProgram.isEmpty());
    ASSERT_FALSE(falseProgram.isEmpty());

    const struct
    {
        const char *name;
        bool succeeded;
        bool runReporter;
        QString reporter;
        bool handled;
    } cases[] = {
        {"dump not written", false, true, trueProgram, false},
        {"no reporter wanted", true, false, QString(), true},
        {"reporter wanted, none given", true, true, QString(), false},
        {"reporter missing", true, true, root.filePath("no-such-reporter"), false},
        {"reporter exits 0", true, true, trueProgram, true},
        {"reporter exits 1", true, true, falseProgram, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = root.filePath(QString::fromLatin1(c.name).replace(' ', '_'));
        ZelkExceptionHandler handler(folder, c.reporter, c.runReporter, "9.8.7", "Bexwood", &countingCallback);
        ASSERT_TRUE(handler.isArmed());
        const QDateTime armed = QDateTime::currentDateTime();
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        g_callbackCalls = 0;

        EXPECT_EQ(ZelkBreakpad::minidumpCallback(folder, id, c.succeeded), c.handled);

        if (!c.succeeded) {
            EXPECT_EQ(g_callbackCalls, 0);
            EXPECT_TRUE(QDir(folder).isEmpty());
            continue;
        }
        EXPECT_EQ(g_callbackCalls, 1);
        QDateTime start, current;
        expectCrashInformation(folder, id,
                               {"Bexwood", QCoreApplication::applicationName(), "9.8.7",
                                QCoreApplication::applicationFilePath()},
                               &start, &current);
        EXPECT_LE(qAbs(start.secsTo(armed)), 1);
    }
}

struct CrashCase
{
    const char *mode;
    int signal; // the one the process dies with
    bool reporter;
    int dumpSignal = 0; // the one the dump records, when it differs
};

void PrintTo(const CrashCase &c, std::ostream *out)
{
    *out << c.mode;
}

class CrashChild : public ::testing::TestWithParam<CrashCase>
{
};

TEST_P(CrashChild, diesWithTheSignalAfterDumpInformationAndCallback)
{
    const CrashCase &c = GetParam();
    const int dumpSignal = c.dumpSignal ? c.dumpSignal : c.signal;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath("dump");
    const QString marker = root.filePath("marker.txt");
    const QString reporterOut = root.filePath("reporter.txt");
    const QString self = QCoreApplication::applicationFilePath();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kReporterOutVariable, reporterOut);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {kCrashChildFlag, c.mode, folder, marker, c.reporter ? self : QStringLiteral("-"),
                       c.reporter ? "1" : "0"});
    ASSERT_TRUE(child.waitForStarted(30000));
    const qint64 pid = child.processId();
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
        FAIL() << "the crash child did not end";
    }
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "exit code " << child.exitCode();
    EXPECT_EQ(child.exitCode(), c.signal);

    const QDir dumps(folder);
    const QStringList dmp = dumps.entryList({"*.dmp"}, QDir::Files);
    const QStringList txt = dumps.entryList({"*.txt"}, QDir::Files);
    ASSERT_EQ(dmp.size(), 1) << dumps.entryList(QDir::Files).join(' ').toStdString();
    ASSERT_EQ(txt.size(), 1);
    EXPECT_EQ(dumps.entryList(QDir::Files).size(), 2);
    const QString id = QFileInfo(dmp.first()).completeBaseName();
    EXPECT_EQ(QFileInfo(txt.first()).completeBaseName(), id);
    EXPECT_EQ(QUuid::fromString(id).toString(QUuid::WithoutBraces), id);

    const QString dump = readText(dumps.filePath(dmp.first()));
    EXPECT_TRUE(dump.startsWith(QStringLiteral("crash dump 1\nsignal: %1 ").arg(dumpSignal))) << dump.toStdString();
    EXPECT_TRUE(dump.contains("\npid: " + QString::number(pid) + "\n")) << dump.toStdString();
    EXPECT_EQ(dump.contains("\naddress: 0x"), dumpSignal == SIGSEGV) << dump.toStdString();
    if (c.mode == QLatin1String("segv")) {
        EXPECT_TRUE(dump.contains("\naddress: 0x0000000000000000\n")) << dump.toStdString();
    }
    EXPECT_TRUE(dump.contains("\nregisters:\n"));
    EXPECT_TRUE(dump.contains("\nbacktrace:\n"));
    // Each register is written as all 16 hex digits of its value.
    const int registersAt = dump.indexOf("\nregisters:\n");
    const int backtraceAt = dump.indexOf("\nbacktrace:\n");
    if (registersAt >= 0 && backtraceAt > registersAt) {
        const QStringList registers =
            dump.mid(registersAt + 12, backtraceAt - registersAt - 12).split('\n', Qt::SkipEmptyParts);
        EXPECT_FALSE(registers.isEmpty());
        const QRegularExpression line(QStringLiteral("^  [a-z0-9]+ 0x[0-9a-f]{16}$"));
        for (const QString& r : registers)
            EXPECT_TRUE(line.match(r).hasMatch()) << r.toStdString();
    }
    EXPECT_TRUE(dump.endsWith("\nend\n"));
#if defined(__x86_64__)
    EXPECT_TRUE(dump.contains("\n  rip 0x"));
#endif

    QDateTime start, current;
    expectCrashInformation(folder, id,
                           {kChildCompany, kChildApplication, kChildVersion, QFileInfo(self).canonicalFilePath()},
                           &start, &current);

    const QStringList markerLines = readText(marker).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(markerLines.size(), 1);
    ASSERT_TRUE(markerLines[0].startsWith("armed:"));
    const QDateTime armed = QDateTime::fromString(markerLines[0].mid(6), kTimeFormat);
    // StartTime is the arming time: at most a second before the marker written right after it.
    EXPECT_LE(start, armed);
    EXPECT_LE(start.secsTo(armed), 1);
    if (QLatin1String(c.mode) == QLatin1String("late")) {
        EXPECT_LT(start, current);
    }
    EXPECT_EQ(markerLines.count("callback ran"), 1);

    if (c.reporter) {
        const QStringList reported = readText(reporterOut).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(reported, QStringList({folder + "/" + id + ".dmp", kChildCompany, kChildApplication, kChildVersion,
                                         QFileInfo(self).canonicalFilePath()}));
    } else {
        EXPECT_FALSE(QFileInfo::exists(reporterOut));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CrashChild,
    ::testing::Values(CrashCase{"segv", SIGSEGV, false}, CrashCase{"abort", SIGABRT, false},
                      CrashCase{"late", SIGABRT, false}, CrashCase{"throw", SIGABRT, false},
                      CrashCase{"overflow", SIGSEGV, false}, CrashCase{"thread", SIGSEGV, false},
                      CrashCase{"thread-overflow", SIGSEGV, false},
                      CrashCase{"raise:7", SIGBUS, false}, CrashCase{"raise:8", SIGFPE, false},
                      CrashCase{"raise:4", SIGILL, false}, CrashCase{"reporter", SIGSEGV, true},
                      // The callback faults after an abort: the second entry ends the process at once.
                      CrashCase{"callback-crash", SIGSEGV, false, SIGABRT},
                      // The callback blocks for good: the watchdog ends the process with the crash's signal.
                      CrashCase{"callback-hang", SIGABRT, false}),
    [](const ::testing::TestParamInfo<CrashCase> &info) {
        std::string name = info.param.mode;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], kCrashChildFlag) == 0)
        return runCrashChild(argc, argv);
    if (const char *out = std::getenv(kReporterOutVariable))
        return recordReporterArguments(out, argc, argv);

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
