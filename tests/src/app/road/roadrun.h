#pragma once
// A run of the operator's road through the real executables, shared by the road's test and
// its benchmark: a network of the run's own (root), two emulated devices that write what
// they hold to a state file, and Tiven with the road driver under a virtual 1920x1080 X
// server with a fresh home. The run is the console on 127.0.0.1:35555 and presses the take
// key when the driver asks for it. The driver reports, after each step, how many records
// each device holds (emulatorstate.h cuts them into the steps' own).
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "testtimeout.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tiventest {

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

class RoadRun
{
public:
    ~RoadRun() { stopEmulator(); }

    // Empty when the run can go; otherwise why not (no root for a network of its own, no
    // virtual X server, the console port or the install not to be had).
    QString prepare()
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty())
            return skip;
        m_xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (m_xvfb.isEmpty())
            return QStringLiteral("xvfb-run is not installed (scripts/install-deps)");
        // Made inside the run's own network: 35555 is the fixed console port.
        m_console = std::make_unique<Console>();
        if (!m_console->isReady())
            return QStringLiteral("the console port is taken");
        m_install = std::make_unique<tiventest::TivenInstall>(true, true);
        if (!m_install->isReady())
            return QStringLiteral("the install could not be made");
        m_stateFile = m_install->path(QStringLiteral("tmp/devices.json"));
        return {};
    }

    // Two devices on 127.0.0.2 and 127.0.0.3 that write what they hold to the state file.
    bool startEmulator(const QStringList& extra = {})
    {
        m_emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                         QStringList{"--count", "2", "--first-host", "2", "--state-file", m_stateFile} + extra);
        return m_emulator.waitForStarted(10000)
               && testhelpers::waitUntil([&] { return m_emulator.bytesAvailable() > 0; }, 10000);
    }

    void stopEmulator()
    {
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.terminate();
            if (!m_emulator.waitForFinished(5000))
                m_emulator.kill();
            m_emulator.waitForFinished(5000);
        }
    }

    // What the devices hold now: the emulator writes its state file on SIGUSR1.
    QJsonObject deviceState() { return tiventest::emulator::snapshot(m_emulator.processId(), m_stateFile); }

    // One run of the window as a new user starts it (no settings path), the road driver
    // walking the steps of `road`; the console link is served meanwhile, and the take key
    // pressed when the driver asks for it.
    tiventest::TivenRun walk(const QString& out, const QString& road, const QString& device = QString())
    {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        QProcessEnvironment env = m_install->environment();
        tiventest::TivenInstall::onVirtualX(env);
        env.insert(QStringLiteral("TIVEN_ROAD_DRIVE"), out);
        env.insert(QStringLiteral("TIVEN_ROAD"), road);
        env.insert(QStringLiteral("TIVEN_ROAD_DEVICE"), device);
        tiventest::emulator::nameEmulator(env, m_emulator.processId(), m_stateFile);
        QProcess tiven;
        tiven.setProcessEnvironment(env);
        tiven.setProcessChannelMode(QProcess::SeparateChannels);
        m_launchedAt = QDateTime::currentMSecsSinceEpoch();
        tiven.start(m_xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"),
                             m_install->executable(), QStringLiteral("-pluginpath"), QStringLiteral(ROADDRIVER_FOLDER)});
        QDeadlineTimer deadline(tiventest::scaledMs(240000));
        m_keyPressed = false;
        while (tiven.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            tiven.waitForFinished(100);
            m_console->accept();
            if (!m_keyPressed && reportHolds(out, QStringLiteral("console=ready")))
                m_keyPressed = m_console->pressKey(99);
        }
        tiventest::TivenRun run;
        run.finished = tiven.state() == QProcess::NotRunning;
        if (!run.finished) {
            endTree(tiven.processId());
            tiven.waitForFinished(10000);
        }
        run.exitCode = tiven.exitCode();
        run.err = QString::fromUtf8(tiven.readAllStandardError());
        // The window's log (its path is the first thing it prints) beside its pictures, for
        // a look after a failure.
        const QRegularExpressionMatch logPath = QRegularExpression(QStringLiteral("\"([^\"]+\\.log)\"")).match(run.err);
        if (logPath.hasMatch()) {
            QFile::remove(out + QStringLiteral("/Tiven.log"));
            QFile::copy(logPath.captured(1), out + QStringLiteral("/Tiven.log"));
        }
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

    static bool reportHolds(const QString& out, const QString& line)
    {
        QFile file(out + QStringLiteral("/report.txt"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(line.toUtf8() + '\n');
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
    QString m_stateFile;
    qint64 m_launchedAt = 0;
    bool m_keyPressed = false;
    std::unique_ptr<tiventest::TivenInstall> m_install;
};

} // namespace tiventest
