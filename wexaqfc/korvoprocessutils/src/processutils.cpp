#include <korvoprocessutils/processutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Grace period between SIGTERM and SIGKILL.
constexpr int kTerminateGraceMs = 3000;

// Target of /proc/<pid>/exe; a deleted executable keeps its old path with a marker.
QString readExeLink(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

QString argv0Name(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray all = cmdline.readAll();
    const QByteArray argv0 = all.left(all.indexOf('\0'));
    return QFileInfo(QFile::decodeName(argv0)).fileName();
}

int openPidFd(qint64 pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

int sendSignal(int pidFd, qint64 pid, int sig)
{
#ifdef SYS_pidfd_send_signal
    if (pidFd >= 0)
        return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidFd, sig, nullptr, 0));
#else
    Q_UNUSED(pidFd);
#endif
    return ::kill(static_cast<pid_t>(pid), sig);
}

// Waits (bounded) until the process has ended; without a pid descriptor it cannot wait
// and reports false.
bool waitForExit(int pidFd, int timeoutMs)
{
    if (pidFd < 0)
        return false;
    pollfd entry{pidFd, POLLIN, 0};
    int result;
    do {
        result = ::poll(&entry, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

} // namespace

ProcessUtils::ProcessUtils(QObject *parent) : QObject(parent) {}

bool ProcessUtils::findProcessesByName(const QString &strName, QList<qint64> &lstPid) const
{
    bool bFound = false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool bNumber = false;
        const qint64 pid = entry.toLongLong(&bNumber);
        if (!bNumber || pid <= 0)
            continue;
        const QString exe = readExeLink(pid);
        const QString name = exe.isEmpty() ? argv0Name(pid) : QFileInfo(exe).fileName();
        if (!name.isEmpty() && name == strName) {
            lstPid.append(pid);
            bFound = true;
        }
    }
    return bFound;
}

QString ProcessUtils::getProcessPath(qint64 pid) const
{
    if (pid <= 0)
        return QString();
    return readExeLink(pid);
}

QList<qint64> ProcessUtils::findOwnProcessesByPath(const QString &strPath) const
{
    QList<qint64> lstPid;
    const QString wanted = QFileInfo(strPath).canonicalFilePath();
    if (wanted.isEmpty())
        return lstPid;
    const qint64 uid = static_cast<qint64>(::getuid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool bNumber = false;
        const qint64 pid = entry.toLongLong(&bNumber);
        if (!bNumber || pid <= 0 || getProcessOwner(pid) != uid)
            continue;
        const QString exe = readExeLink(pid);
        if (!exe.isEmpty() && QFileInfo(exe).canonicalFilePath() == wanted)
            lstPid.append(pid);
    }
    std::sort(lstPid.begin(), lstPid.end());
    return lstPid;
}

qint64 ProcessUtils::getProcessOwner(qint64 pid) const
{
    if (pid <= 0)
        return -1;
    struct stat info {};
    if (::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.st_uid);
}

bool ProcessUtils::terminateProcess(qint64 pid) const
{
    // A pid beyond pid_t would wrap, possibly to 0 (our own process group).
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid())
        return false;
    // A pid descriptor keeps naming this process even if the id is reused meanwhile.
    const int pidFd = openPidFd(pid);
    if (pidFd < 0 && errno != ENOSYS)
        return false;
    const bool bDelivered = sendSignal(pidFd, pid, SIGTERM) == 0;
    if (bDelivered && !waitForExit(pidFd, kTerminateGraceMs) && pidFd >= 0)
        sendSignal(pidFd, pid, SIGKILL);
    if (pidFd >= 0)
        ::close(pidFd);
    return bDelivered;
}
