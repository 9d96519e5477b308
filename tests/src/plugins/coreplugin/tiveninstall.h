#pragma once
// A private install of the real Tiven of the build for process tests: bin/Tiven, the
// build's plug-ins and share folder, the real server as bin/PemoServer/KorvoServer with
// its settings file on a free listen port, and private XDG, runtime and temporary
// folders, so that runs in parallel never see each other's server or settings.

#include "privatenetwork.h"
#include "../../../support/testtimeout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiventest {

// A TCP port on 127.0.0.1 that nothing listens on right now.
inline quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// One run of Tiven: its exit, its standard error and the lines of <out>/report.txt that
// a test plug-in wrote.
struct TivenRun
{
    int exitCode = -1;
    bool finished = false;
    QStringList report;
    QString err;
};

// One server runs per network namespace: a server of another test in the host's network
// would keep this install's server from starting. A test that has not made a network of
// its own gets one here when it may (root); otherwise it keeps the host's. (Whether the
// process still shares the first process's network cannot be read where /proc/1 is
// closed to us, so the process's own record says it.)
inline void preferPrivateNetwork()
{
    if (!testhelpers::privateNetworkEntered())
        testhelpers::enterPrivateNetwork();
}

class TivenInstall
{
public:
    // withServer false leaves bin/PemoServer out; lanOnly keeps the server off the
    // machine's serial ports and USB devices.
    explicit TivenInstall(bool withServer = true, bool lanOnly = false)
        : m_lanOnly(lanOnly)
    {
        if (withServer)
            preferPrivateNetwork();
        m_root.setAutoRemove(qEnvironmentVariableIsEmpty("TIVEN_KEEP_INSTALL"));
        QDir root(m_root.path());
        for (const char* sub : {"bin", "data", "config", "run", "tmp", "home", "settings"})
            root.mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(root.filePath(QStringLiteral("run"))).constData(), 0700);
        m_ready = m_root.isValid() && copyExecutable(QStringLiteral(TIVEN_EXECUTABLE), root.filePath(QStringLiteral("bin/Tiven")))
                  && QFile::link(QStringLiteral(TIVEN_PLUGINS_DIR), root.filePath(QStringLiteral("plugins")))
                  && QFile::link(QStringLiteral(TIVEN_SHARE_DIR), root.filePath(QStringLiteral("share")));
        // English, whatever translations the build carries ("General/..." keys live in
        // the INI section "%General").
        if (m_ready) {
            root.mkpath(QStringLiteral("settings/Bexwood"));
            QFile settings(root.filePath(QStringLiteral("settings/Bexwood/Tiven.ini")));
            m_ready = settings.open(QIODevice::WriteOnly) && settings.write("[%General]\nOverrideLanguage=en\n") > 0;
        }
        if (m_ready && withServer) {
            root.mkpath(QStringLiteral("bin/PemoServer"));
            m_port = freeLoopbackPort();
            m_ready = m_port != 0 && copyExecutable(QStringLiteral(KORVOSERVER_EXECUTABLE), serverExecutable())
                      && writeServerSettings();
        }
    }

    // A server that outlived its test is ended with the install.
    ~TivenInstall()
    {
        for (qint64 pid : serverProcesses())
            ::kill(pid_t(pid), SIGKILL);
    }

    bool isReady() const { return m_ready; }

    // Replaces the link to the build's share folder by a copy of it, for a test to edit.
    bool copyShare()
    {
        const QString share = path(QStringLiteral("share"));
        if (!QFile::remove(share))
            return false;
        const QDir from(QStringLiteral(TIVEN_SHARE_DIR));
        QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = share + QLatin1Char('/') + from.relativeFilePath(file);
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
                return false;
        }
        return true;
    }
    // Writes a device's data where the window keeps the data of the online device at ip
    // ("DevicesOfOnline/<ip>/<ip>.json"), so that the device shows it once it is found.
    bool cacheOnlineDevice(const QString& ip, const QByteArray& json) const
    {
        const QString folder = path(QStringLiteral("settings/Bexwood/Tiven/DevicesOfOnline/") + ip);
        QFile file(folder + QLatin1Char('/') + ip + QStringLiteral(".json"));
        return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
    }

    // Sets the value of key in the server's settings file, as a user edits the file.
    bool setServerSetting(const QString& key, const QString& value) const
    {
        QFile file(m_root.filePath(QStringLiteral("bin/PemoServer/korvoserver.ini")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(QRegularExpression(QStringLiteral("(?m)^%1=.*$").arg(QRegularExpression::escape(key))),
                     key + QLatin1Char('=') + value);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) && file.write(text.toUtf8()) > 0;
    }

    quint16 port() const { return m_port; }
    QString path(const QString& name) const { return m_root.filePath(name); }
    QString executable() const { return m_root.filePath(QStringLiteral("bin/Tiven")); }
    QString serverExecutable() const { return m_root.filePath(QStringLiteral("bin/PemoServer/KorvoServer")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        return env;
    }

    // How long one run of Tiven may take: 110 s, within the tests' own limit of 120 s, both
    // times the build's factor (a sanitizer build's Tiven starts and ends several times
    // slower). A run that ends sooner is read at once.
    static int runBoundMs() { return scaledMs(110000); }

    // Runs bin/Tiven with the install's settings and the test plug-ins of pluginFolder
    // (bounded by runBoundMs()); the report is read from out, which is emptied first.
    TivenRun run(const QString& pluginFolder, const QString& out, QProcessEnvironment env) const
    {
        QDir().mkpath(out);
        QFile::remove(out + QStringLiteral("/report.txt"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(executable(), {QStringLiteral("-settingspath"), path(QStringLiteral("settings")),
                                     QStringLiteral("-pluginpath"), pluginFolder});
        return collect(process, runBoundMs(), out);
    }

    // Waits for the started process (killing it after timeoutMs) and reads its report.
    static TivenRun collect(QProcess& process, int timeoutMs, const QString& out)
    {
        TivenRun result;
        result.finished = process.waitForFinished(timeoutMs);
        if (!result.finished) {
            process.kill();
            process.waitForFinished();
        }
        result.exitCode = process.exitCode();
        result.err = QString::fromUtf8(process.readAllStandardError());
        QFile file(out + QStringLiteral("/report.txt"));
        if (file.open(QIODevice::ReadOnly))
            result.report = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return result;
    }

    // True while a process runs the install's server executable.
    bool serverRunning() const { return !serverProcesses().isEmpty(); }

    QList<qint64> serverProcesses() const
    {
        QList<qint64> found;
        const QString wanted = QFileInfo(serverExecutable()).canonicalFilePath();
        if (wanted.isEmpty())
            return found;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            if (!pid.at(0).isDigit())
                continue;
            const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
            if (exe == wanted)
                found << pid.toLongLong();
        }
        return found;
    }

private:
    static bool copyExecutable(const QString& from, const QString& to)
    {
        return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
    }

    bool writeServerSettings() const
    {
        QFile shipped(QStringLiteral(KORVOSERVER_INI));
        if (!shipped.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QString text = QString::fromUtf8(shipped.readAll());
        text.replace(QRegularExpression(QStringLiteral("(?m)^ListenPort=.*$")), QStringLiteral("ListenPort=%1").arg(m_port));
        if (m_lanOnly)
            text.replace(QStringLiteral("SupportLinkMode=0|1|2"), QStringLiteral("SupportLinkMode=0"));
        QFile out(m_root.filePath(QStringLiteral("bin/PemoServer/korvoserver.ini")));
        return out.open(QIODevice::WriteOnly | QIODevice::Text) && out.write(text.toUtf8()) > 0;
    }

    bool m_lanOnly = false;
    QTemporaryDir m_root;
    bool m_ready = false;
    quint16 m_port = 0;

public:
    // The environment of a Tiven on the X platform of a virtual X server. The window draws
    // no OpenGL: without the platform's OpenGL context no Mesa driver is loaded, whose
    // threads' allocations a sanitizer build reports as leaks at exit (the driver is
    // unloaded by then, so no suppression can name it).
    static void onVirtualX(QProcessEnvironment& env)
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    }

    // Runs bin/Tiven under xvfb-run (given as xvfb) on the X platform, as a new user
    // starts it: without a settings path, so with the settings of the install's private
    // XDG folders; the test plug-ins of pluginFolder write their report to out, which
    // is emptied first (bounded to 90 s times the build's factor).
    TivenRun runUnderVirtualX(const QString& xvfb, const QString& pluginFolder, const QString& out,
                              QProcessEnvironment env) const
    {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        onVirtualX(env);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(xvfb, {QStringLiteral("-a"), executable(), QStringLiteral("-pluginpath"), pluginFolder});
        return collect(process, scaledMs(90000), out);
    }
};

} // namespace tiventest
