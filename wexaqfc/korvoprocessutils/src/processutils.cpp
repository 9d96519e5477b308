#include <korvoprocessutils/processutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <csignal>
#include <limits>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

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

// Closes every descriptor from 3 on but keep; async-signal-safe (runs between fork and exec).
void closeDescriptorsExcept(int keep)
{
#ifdef SYS_close_range
    if (keep > 3)
        ::syscall(SYS_close_range, 3u, unsigned(keep - 1), 0u);
    if (::syscall(SYS_close_range, unsigned(keep + 1), ~0u, 0u) == 0)
        return;
#endif
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (limit > 0 ? limit : 1024); ++fd) {
        if (fd != keep)
            ::close(int(fd));
    }
}

bool writeAll(int fd, const void *data, size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

// Reads up to size bytes; the count read (less at end of file).
size_t readAll(int fd, void *data, size_t size)
{
    char *bytes = static_cast<char *>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

// A /proc/net/tcp(6) address that catches connections to 127.0.0.1: the IPv4 loopback
// net or any address, or the IPv6 forms of the same.
bool coversLoopback(const QString &hexAddress)
{
    if (hexAddress.size() == 8) {
        bool ok = false;
        const quint32 raw = hexAddress.toUInt(&ok, 16);
        // The kernel writes the address as a host-order word: 127.x.x.x has 0x7F low.
        return ok && (raw == 0 || (raw & 0xFFu) == 0x7Fu);
    }
    if (hexAddress.size() == 32) {
        const QString any(32, QLatin1Char('0'));
        if (hexAddress == any || hexAddress == QStringLiteral("00000000000000000000000001000000"))
            return true;
        // ::ffff:a.b.c.d
        if (hexAddress.startsWith(QStringLiteral("0000000000000000FFFF0000"), Qt::CaseInsensitive))
            return coversLoopback(hexAddress.mid(24));
    }
    return false;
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

bool ProcessUtils::startDetached(const QString &strProgram, const QStringList &lstArguments, qint64 *pid) const
{
    // Everything the children need is made before the fork: they run only
    // async-signal-safe calls.
    const QByteArray program = QFile::encodeName(strProgram);
    std::vector<QByteArray> arguments{program};
    for (const QString &argument : lstArguments)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The first child leaves a new session behind and ends, so the program is
        // nobody's child here and is reaped by the system.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            sigset_t all;
            sigemptyset(&all);
            ::sigprocmask(SIG_SETMASK, &all, nullptr);
            closeDescriptorsExcept(report[1]);
            ::execv(argv[0], argv.data());
            const int error = errno;
            writeAll(report[1], &error, sizeof error);
            ::_exit(127);
        }
        const qint64 started = grandchild;
        writeAll(report[1], &started, sizeof started);
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    qint64 started = -1;
    int error = 0;
    // The program's id, then the end of the pipe at its exec, or the exec's error.
    const bool known = readAll(report[0], &started, sizeof started) == sizeof started && started > 0;
    const bool failed = readAll(report[0], &error, sizeof error) == sizeof error;
    ::close(report[0]);
    if (!known || failed)
        return false;
    if (pid)
        *pid = started;
    return true;
}

namespace {

// One row of /proc/net/tcp(6): "sl local rem st tx:rx tr:when retrnsmt uid timeout inode".
struct TcpRow
{
    QString localAddress;
    quint16 localPort = 0;
    QString remoteAddress;
    quint16 remotePort = 0;
    QString state;
    qint64 uid = -1;
    QString inode;
};

bool splitEndpoint(const QString &text, QString &address, quint16 &port)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool ok = false;
    if (parts.size() != 2)
        return false;
    port = quint16(parts.at(1).toUInt(&ok, 16));
    address = parts.at(0).toUpper();
    return ok;
}

// Calls visit with every row of both tables of the calling thread's network namespace
// until it returns true; true when it did.
template <class Visit>
bool findTcpRow(Visit visit)
{
    for (const char *table : {"tcp", "tcp6"}) {
        QFile file(QStringLiteral("/proc/thread-self/net/") + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            file.setFileName(QStringLiteral("/proc/net/") + QLatin1String(table));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
        }
        file.readLine();
        while (!file.atEnd()) {
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            TcpRow row;
            if (fields.size() < 10 || !splitEndpoint(fields.at(1), row.localAddress, row.localPort)
                || !splitEndpoint(fields.at(2), row.remoteAddress, row.remotePort))
                continue;
            row.state = fields.at(3);
            row.uid = fields.at(7).toLongLong();
            row.inode = fields.at(9);
            if (visit(row))
                return true;
        }
    }
    return false;
}

// The forms in which the tables write a numeric address: the IPv4 table's word and the
// IPv6 table's four words (an IPv4 address there in its mapped form). Empty for a text
// that is no address.
QStringList tableForms(const QString &text)
{
    QString address = text;
    if (address.startsWith(QStringLiteral("::ffff:"), Qt::CaseInsensitive) && address.contains(QLatin1Char('.')))
        address = address.mid(7);
    const QByteArray latin = address.toLatin1();
    const auto words = [](const unsigned char *bytes, int count) {
        QString out;
        for (int i = 0; i < count; ++i) {
            quint32 word = 0;
            std::memcpy(&word, bytes + 4 * i, 4);
            out += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
        }
        return out;
    };
    in_addr v4{};
    if (::inet_pton(AF_INET, latin.constData(), &v4) == 1) {
        const QString word = words(reinterpret_cast<const unsigned char *>(&v4), 1);
        return {word, QStringLiteral("0000000000000000FFFF0000") + word};
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, latin.constData(), &v6) == 1)
        return {words(v6.s6_addr, 4)};
    return {};
}

// The processes of the user that hold the socket with that inode.
QList<qint64> socketHolders(const QString &inode, qint64 uid, const ProcessUtils &utils)
{
    QList<qint64> pids;
    if (inode.isEmpty() || inode == QLatin1String("0"))
        return pids;
    const QByteArray wanted = QStringLiteral("socket:[%1]").arg(inode).toLatin1();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid <= 0 || utils.getProcessOwner(pid) != uid)
            continue;
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString &fd : QDir(fdFolder).entryList(QDir::Files | QDir::System)) {
            char target[64];
            const ssize_t length =
                ::readlink(QFile::encodeName(fdFolder + QLatin1Char('/') + fd).constData(), target, sizeof target);
            if (length == wanted.size() && QByteArray(target, int(length)) == wanted) {
                pids.append(pid);
                break;
            }
        }
    }
    return pids;
}

} // namespace

ProcessUtils::TcpListener ProcessUtils::findLoopbackListener(quint16 nPort) const
{
    TcpListener listener;
    QString inode;
    listener.found = findTcpRow([&](const TcpRow &row) {
        if (row.state != QLatin1String("0A") || row.localPort != nPort || !coversLoopback(row.localAddress))
            return false;
        listener.uid = row.uid;
        inode = row.inode;
        return true;
    });
    if (listener.found)
        listener.pids = socketHolders(inode, listener.uid, *this);
    return listener;
}

ProcessUtils::TcpListener ProcessUtils::findTcpConnection(const QString &strLocalAddress, quint16 nLocalPort,
                                                         const QString &strRemoteAddress, quint16 nRemotePort) const
{
    TcpListener holder;
    const QStringList local = tableForms(strLocalAddress);
    const QStringList remote = tableForms(strRemoteAddress);
    if (local.isEmpty() || remote.isEmpty())
        return holder;
    QString inode;
    holder.found = findTcpRow([&](const TcpRow &row) {
        // 01: established.
        if (row.state != QLatin1String("01") || row.localPort != nLocalPort || row.remotePort != nRemotePort
            || !local.contains(row.localAddress) || !remote.contains(row.remoteAddress))
            return false;
        holder.uid = row.uid;
        inode = row.inode;
        return true;
    });
    if (holder.found)
        holder.pids = socketHolders(inode, holder.uid, *this);
    return holder;
}
