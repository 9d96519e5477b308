// The operator's road through the real executables: Tiven (with the road driver only,
// which clicks and reads as a user does), the KorvoServer it starts and two emulated
// devices, in a network of the test's own (loopback and the card the server's discovery
// broadcasts on) and under a virtual 1920x1080 X server, with a fresh home. The test is
// the console on 127.0.0.1:35555. Pictures of every step go to <build>/test-output/road/.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The console end of the link: the window connects to it at start-up.
class Console
{
public:
    Console()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(35555);
        m_ready = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                  && ::listen(m_listener, 4) == 0;
    }
    ~Console()
    {
        if (m_link >= 0)
            ::close(m_link);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    bool isReady() const { return m_ready; }
    bool linked() const { return m_link >= 0; }
    // Takes a waiting link; keeps the newest.
    void accept()
    {
        const int link = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link < 0)
            return;
        if (m_link >= 0)
            ::close(m_link);
        m_link = link;
    }
    // A key press and its release, 4 bytes each, least significant byte first.
    bool pressKey(quint32 key)
    {
        for (quint32 code : {key, key + 256}) {
            const unsigned char bytes[4] = {uchar(code), uchar(code >> 8), uchar(code >> 16), uchar(code >> 24)};
            if (m_link < 0 || ::write(m_link, bytes, 4) != 4)
                return false;
        }
        return true;
    }

private:
    int m_listener = -1;
    int m_link = -1;
    bool m_ready = false;
};

class Road : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        m_xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (m_xvfb.isEmpty())
            GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
        // Made inside the test's own network: 35555 is the fixed console port.
        m_console = std::make_unique<Console>();
        ASSERT_TRUE(m_console->isReady());
        m_install = std::make_unique<tiventest::TivenInstall>(true, true);
        m_emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {"--count", "2", "--first-host", "2"});
        ASSERT_TRUE(m_emulator.waitForStarted(10000));
        ASSERT_TRUE(testhelpers::waitUntil([&] { return m_emulator.bytesAvailable() > 0; }, 10000));
        ASSERT_TRUE(m_install->isReady());
    }
    void TearDown() override
    {
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.terminate();
            if (!m_emulator.waitForFinished(5000))
                m_emulator.kill();
            m_emulator.waitForFinished(5000);
        }
    }

    // One run of the window as a new user starts it (no settings path), the road driver
    // walking the steps; the console link is served meanwhile.
    tiventest::TivenRun walk(const QString& out)
    {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        QProcessEnvironment env = m_install->environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("TIVEN_ROAD_DRIVE"), out);
        QProcess tiven;
        tiven.setProcessEnvironment(env);
        tiven.setProcessChannelMode(QProcess::SeparateChannels);
        tiven.start(m_xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"),
                             m_install->executable(), QStringLiteral("-pluginpath"), QStringLiteral(ROADDRIVER_FOLDER)});
        QDeadlineTimer deadline(240000);
        while (tiven.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            tiven.waitForFinished(100);
            m_console->accept();
        }
        tiventest::TivenRun run;
        run.finished = tiven.state() == QProcess::NotRunning;
        if (!run.finished) {
            endTree(tiven.processId());
            tiven.waitForFinished(10000);
        }
        run.exitCode = tiven.exitCode();
        run.err = QString::fromUtf8(tiven.readAllStandardError());
        QFile file(out + QStringLiteral("/report.txt"));
        if (file.open(QIODevice::ReadOnly))
            run.report = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return run;
    }

    // A run that did not end: the window, the virtual X server and the script that
    // started them all go.
    static void endTree(qint64 pid)
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& child : children.readAll().simplified().split(' '))
                if (!child.isEmpty())
                    endTree(child.toLongLong());
        }
        ::kill(pid_t(pid), SIGKILL);
    }

    static QStringList values(const QStringList& report, const QString& key)
    {
        QStringList found;
        for (const QString& line : report) {
            if (line.startsWith(key + QLatin1Char('=')))
                found << line.mid(key.size() + 1);
        }
        return found;
    }

    std::unique_ptr<Console> m_console;
    QProcess m_emulator;
    QString m_xvfb;
    std::unique_ptr<tiventest::TivenInstall> m_install;
};

TEST_F(Road, aNewUserFindsBothDevicesOnlineAndAddsThemWithPlus)
{
    const QString out = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("first"));
    const tiventest::TivenRun run = walk(out);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(4000).toStdString();
    EXPECT_TRUE(values(run.report, QStringLiteral("fail")).isEmpty()) << report;
    EXPECT_EQ(values(run.report, QStringLiteral("step")), QStringList({"start", "device-page", "online", "added"}))
        << report;
    EXPECT_EQ(values(run.report, QStringLiteral("online")), QStringList({"127.0.0.2", "127.0.0.3"})) << report;
    EXPECT_EQ(values(run.report, QStringLiteral("strip")).size(), 2) << report;
    EXPECT_TRUE(m_console->linked()) << "the window linked to the console";
    EXPECT_EQ(run.exitCode, 0) << run.err.right(4000).toStdString();
    for (const char* picture : {"01-start.png", "02-device-page.png", "03-online.png", "04-added.png"})
        EXPECT_FALSE(QImage(out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
    EXPECT_TRUE(testhelpers::waitUntil([&] { return !m_install->serverRunning(); }, 10000)) << "the server ends with the window";
}

} // namespace
