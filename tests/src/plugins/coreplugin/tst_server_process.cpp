// The real Tiven of the build in a private install: it starts the real KorvoServer of the
// build through the device-server client on the port of the server's own settings file,
// shows the start-up texts in order, and ends the server when it closes. A missing server
// gives the path warning and the start is still tried; a server that cannot start or that
// ends is said to the user.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "foreignlistener.h"
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <korvoprocessutils/processutils.h>

namespace {

using tiventest::TivenRun;

QProcessEnvironment driverEnvironment(const tiventest::TivenInstall& install, const QString& out, int waitMs)
{
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_CORE_SERVER_DRIVE", out);
    env.insert("TIVEN_CORE_SERVER_WAIT_MS", QString::number(waitMs));
    return env;
}

TivenRun runTiven(const tiventest::TivenInstall& install, const QString& out, int waitMs,
                  const QString& boxAnswer = QString())
{
    QProcessEnvironment env = driverEnvironment(install, out, waitMs);
    env.insert("TIVEN_CORE_RECONNECT", "1");
    if (!boxAnswer.isEmpty())
        env.insert("TIVEN_CORE_BOX_ANSWER", boxAnswer);
    return install.run(QStringLiteral(SERVERDRIVER_FOLDER), out, env);
}

QStringList waitTexts(const QStringList& report)
{
    QStringList texts;
    for (const QString& line : report) {
        if (line.startsWith("wait="))
            texts << line.mid(5);
    }
    return texts;
}

bool waitUntilServerGone(const tiventest::TivenInstall& install)
{
    QDeadlineTimer deadline(tiventest::scaledMs(10000));
    while (install.serverRunning() && !deadline.hasExpired())
        QThread::msleep(50);
    return !install.serverRunning();
}

TEST(CoreServerHandOver, startsTheRealServerOnItsOwnPortShowsTheTextsInOrderAndEndsItAtClose)
{
    // One server runs per network namespace: the test has one of its own.
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "server");
    const TivenRun run = runTiven(install, out, 20000);
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.report.contains("connected=1")) << report;
    EXPECT_TRUE(run.report.contains("serverRunning=1")) << report;
    EXPECT_FALSE(run.report.contains("version=")) << "a connected server reports its version: " << report;
    QString version;
    for (const QString& line : run.report) {
        if (line.startsWith("version="))
            version = line.mid(8);
    }
    EXPECT_TRUE(run.report.contains("button=" + version)) << "the Services button shows the version: " << report;
    EXPECT_EQ(waitTexts(run.report.mid(0, run.report.indexOf("reconnect"))), (QStringList{"Initializing the system,please wait...", "Starting server , please wait.",
                                                  "Sync device data , please wait."}))
        << report;
    EXPECT_FALSE(QImage(out + "/mainwindow-server.png").isNull());

    // The reconnect restarts the running server, shows the server text again and no
    // second sync text.
    const int reconnect = run.report.indexOf("reconnect");
    ASSERT_GE(reconnect, 0) << report;
    EXPECT_EQ(waitTexts(run.report.mid(reconnect)), QStringList{"Starting server , please wait."}) << report;
    EXPECT_TRUE(run.report.contains("reconnected=1")) << report;
    EXPECT_TRUE(run.report.contains("reconnectNewServer=1")) << "the button restarts a running server: " << report;
    EXPECT_TRUE(run.report.filter(QRegularExpression("^reconnectSaid=.*9074")).isEmpty())
        << "the server's end for the reconnect is not said as its loss: " << report;

    // Both built translations are offered; the switch to the other is announced, published
    // and stored for the next start.
    EXPECT_TRUE(run.report.contains("languages=en:English,zh_CN:Chinese")) << report;
    EXPECT_TRUE(run.report.contains("languageButton=Chinese")) << report;
    EXPECT_TRUE(run.report.contains("korvo_locale=zh_CN")) << report;
    EXPECT_TRUE(run.report.contains(QString::fromUtf8("status=应用程序语言切换完成。"))) << report;
    QString stored;
    QDirIterator settings(install.path("settings"), {"*.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (settings.hasNext()) {
        QFile file(settings.next());
        if (file.open(QIODevice::ReadOnly))
            stored += QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(stored.contains("OverrideLanguage=zh_CN")) << stored.toStdString();
    EXPECT_TRUE(waitUntilServerGone(install)) << "the server outlived the window";
}

TEST(CoreServerHandOver, aMissingServerGivesThePathWarningAndTheStartIsStillTried)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "noserver");
    const TivenRun run = runTiven(install, out, 1500);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(run.exitCode, 0);
    const QString missing = QDir::toNativeSeparators(install.path("bin/PemoServer/KorvoServer"));
    EXPECT_TRUE(run.report.contains(QStringLiteral("box=The path \"%1\" does not exist.").arg(missing))) << report;
    EXPECT_TRUE(waitTexts(run.report).contains("Starting server , please wait.")) << report;
    EXPECT_TRUE(run.report.contains("connected=0")) << report;
}

// With one real translation beside a bare "core.qm" there is nothing to choose: the
// language button has no menu.
TEST(CoreServerHandOver, aSingleLanguageGivesNoMenuAndABareCoreFileIsNotOffered)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    ASSERT_TRUE(install.copyShare());
    const QString translations = install.path("share/translations");
    ASSERT_TRUE(QFile::remove(translations + "/core_zh_CN.qm"));
    ASSERT_TRUE(QFile::copy(translations + "/core_en.qm", translations + "/core.qm"));
    const QString out = tiventest::testOutputSubfolder("coreplugin", "onelanguage");
    const TivenRun run = runTiven(install, out, 1500);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("languages=")) << run.report.join('|').toStdString();
    EXPECT_FALSE(run.report.contains("languageButton=English")) << "no other entry to switch to";
}

// On a system whose languages include Chinese (China) the Chinese entry is named in
// Chinese; the other entries keep their English names.
TEST(CoreServerHandOver, aChineseSystemNamesTheChineseEntryInChinese)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "chinesesystem");
    QProcessEnvironment env = driverEnvironment(install, out, 1500);
    env.insert("LANGUAGE", "zh_CN");
    env.insert("LC_ALL", "zh_CN.UTF-8");
    const TivenRun run = install.run(QStringLiteral(SERVERDRIVER_FOLDER), out, env);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains(QString::fromUtf8("languages=en:English,zh_CN:简体中文")))
        << run.report.join('|').toStdString();
}

// Another program (of another user when the test runs as root) holds the server's port:
// the window starts its own server, does not take the program for it, says why in the
// status bar and the log, and ends the server it started when it closes.
TEST(CoreServerHandOver, aPortHeldByAnotherProgramIsSaidInTheStatusBarAndTheLog)
{
    // One server runs per network namespace: the test has one of its own.
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    testhelpers::ForeignListener other(install.port(), ::getuid() == 0 ? 65534 : -1);
    ASSERT_TRUE(other.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "porttaken");
    const TivenRun run = runTiven(install, out, 12000);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_TRUE(run.report.contains("connected=0")) << report;
    const QString said = QStringLiteral("The device server cannot listen on port %1: process %2 holds it.")
                             .arg(install.port())
                             .arg(other.pid());
    const QStringList status = run.report.filter(QRegularExpression("^statusBar="));
    ASSERT_EQ(status.size(), 1) << report;
    EXPECT_TRUE(status.first().contains(said)) << report;
    QFile log(install.path("data/Bexwood/Tiven/log/Tiven.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(said)) << "the window's log says it too";
    EXPECT_TRUE(logged.contains(QStringLiteral("the server's port %1 is taken by another program").arg(install.port())));
    EXPECT_TRUE(waitUntilServerGone(install)) << "the server started for the window outlived it";
}

// The listen port a user wrote in the settings beside the server: the default port is
// reached through the window's shared client; one that is no TCP port makes the server
// refuse its settings, and the window, left without a server, says so in its status bar
// and on its server button and leaves no server behind.
struct ListenPortCase
{
    const char* port;
    bool reached;
};

void PrintTo(const ListenPortCase& c, std::ostream* os)
{
    *os << "ListenPort=" << c.port;
}

class CoreServerListenPort : public ::testing::TestWithParam<ListenPortCase>
{
};

TEST_P(CoreServerListenPort, isTheOneTheWindowReaches)
{
    const ListenPortCase c = GetParam();
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    ASSERT_TRUE(install.setServerSetting("ListenPort", c.port));

    const QString out = tiventest::testOutputSubfolder("coreplugin", QStringLiteral("listenport-%1").arg(c.port));
    const TivenRun run = install.run(QStringLiteral(SERVERDRIVER_FOLDER), out, driverEnvironment(install, out, 100000));
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(run.report.contains("connected=1"), c.reached) << report;
    EXPECT_EQ(run.report.contains("serverOnDefaultPort=1"), c.reached) << report;
    EXPECT_EQ(run.report.contains("serverRunning=1"), c.reached) << report;
    const QString tooltip = c.reached ? "tooltip=Pemo Server:Connected,click the button to reconnect the server."
                                      : "tooltip=Pemo Server:Unconnected,click the button to connect the server.";
    EXPECT_TRUE(run.report.contains(tooltip)) << report;
    if (!c.reached) {
        EXPECT_TRUE(run.report.contains("statusBar=Connect server, failure reason: Server not connected 9074")) << report;
    }
    EXPECT_TRUE(waitUntilServerGone(install));
}

INSTANTIATE_TEST_SUITE_P(Settings, CoreServerListenPort,
                         ::testing::Values(ListenPortCase{"18951", true}, ListenPortCase{"0", false}),
                         [](const ::testing::TestParamInfo<ListenPortCase>& info) {
                             return std::string("port") + info.param.port;
                         });

// The server ends as a crash ends it, twice: each loss is said in the status bar and on
// the server button, and the button's reconnect in between starts a new server.
TEST(CoreServerHandOver, eachLossOfTheServerIsSaidAndTheServerButtonStartsItAgain)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "serverlost");
    QProcessEnvironment env = driverEnvironment(install, out, 20000);
    env.insert("TIVEN_CORE_SERVER_LOSSES", "2");
    const TivenRun run = install.run(QStringLiteral(SERVERDRIVER_FOLDER), out, env);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("connected=1")) << report;
    for (const char* loss : {"lost1", "lost2"}) {
        SCOPED_TRACE(loss);
        EXPECT_TRUE(run.report.contains(QStringLiteral("%1.tooltip=Pemo Server:Unconnected,click the button to connect the server.").arg(loss)))
            << report;
        EXPECT_TRUE(run.report.contains(QStringLiteral("%1.statusBar=Connect server, failure reason: Server not connected 9074").arg(loss)))
            << report;
    }
    EXPECT_TRUE(run.report.contains("restarted1.connected=1")) << report;
    EXPECT_TRUE(run.report.contains("restarted1.newServer=1")) << report;
    EXPECT_TRUE(run.report.filter(QRegularExpression("^restarted1\\.(statusBar|said)=.*9074")).isEmpty())
        << "neither the reconnect nor the reconnected server is said lost: " << report;
    EXPECT_TRUE(waitUntilServerGone(install));
}

QSet<QString> socketsOf(qint64 pid)
{
    QSet<QString> sockets;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(folder + QLatin1Char('/') + fd);
        if (target.contains(QLatin1String("socket:[")))
            sockets << target.mid(target.indexOf(QLatin1String("socket:[")));
    }
    return sockets;
}

QStringList filesOf(qint64 pid)
{
    QStringList files;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::Files | QDir::System))
        files << QFile::symLinkTarget(folder + QLatin1Char('/') + fd);
    return files;
}

// The real window without any test plug-in, with a console on 127.0.0.1:35555 (a network
// of the test's own): the server it starts holds neither the console link nor the log
// file, and it ends with the window on SIGTERM and on SIGINT.
TEST(CoreServerHandOver, theServerTheWindowStartedHoldsNoneOfItsDescriptorsAndEndsWithItOnSigtermAndSigint)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const int console = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(35555);
    ASSERT_EQ(::bind(console, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(console, 4), 0);

    for (int signal : {SIGTERM, SIGINT}) {
        tiventest::TivenInstall install;
        ASSERT_TRUE(install.isReady());
        const QString log = QFileInfo(install.path("data/Bexwood/Tiven/log/Tiven.log")).absoluteFilePath();
        QTemporaryDir noPlugins;
        QProcess tiven;
        tiven.setProcessEnvironment(install.environment());
        tiven.start(install.executable(), {"-settingspath", install.path("settings"), "-pluginpath", noPlugins.path()});
        ASSERT_TRUE(tiven.waitForStarted(tiventest::scaledMs(10000)));

        pollfd waiting{console, POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, tiventest::scaledMs(30000)), 1) << "the window links to the console";
        const int link = ::accept4(console, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(link, 0);
        qint64 server = 0;
        QDeadlineTimer deadline(tiventest::scaledMs(30000));
        while (!deadline.hasExpired()) {
            const QList<qint64> running = install.serverProcesses();
            server = running.isEmpty() ? 0 : running.first();
            if (server && ProcessUtils().findLoopbackListener(install.port()).pids.contains(server))
                break;
            QThread::msleep(50);
        }
        ASSERT_TRUE(server && !deadline.hasExpired()) << "the window started its server";

        const QSet<QString> shared = socketsOf(server) & socketsOf(tiven.processId());
        EXPECT_TRUE(shared.isEmpty()) << "the server holds a socket of the window: " << shared.values().join(' ').toStdString();
        const QStringList serverFiles = filesOf(server);
        EXPECT_TRUE(filesOf(tiven.processId()).contains(log)) << "the window writes its log";
        EXPECT_FALSE(serverFiles.contains(log)) << "the server holds the window's log file";

        ::kill(pid_t(tiven.processId()), signal);
        EXPECT_TRUE(tiven.waitForFinished(tiventest::scaledMs(30000))) << "signal " << signal;
        EXPECT_EQ(tiven.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_TRUE(waitUntilServerGone(install)) << "the server outlived the window's signal " << signal;
        ::close(link);
        if (tiven.state() != QProcess::NotRunning) {
            tiven.kill();
            tiven.waitForFinished();
        }
    }
    ::close(console);
}

} // namespace
