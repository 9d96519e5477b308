// ProcessUtils against real processes: a stand-in companion copied into a private folder.
#include "foreignlistener.h"
#include "processtesthelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <thread>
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

// errno holds whatever an earlier call left there: a stale EINTR is no interrupted wait,
// and terminate returns once the process has ended. It runs on a thread of its own, so
// that a terminate that never returns fails the test rather than hanging it.
TEST_F(ProcessUtilsTest, terminateReturnsThoughErrnoHeldEintrBefore)
{
    QProcess process;
    start(process);
    const qint64 pid = process.processId();
    const auto utils = std::make_shared<ProcessUtils>();
    const auto result = std::make_shared<std::atomic<int>>(0); // 0 running, 1 true, 2 false
    std::thread([utils, result, pid] {
        errno = EINTR;
        result->store(utils->terminateProcess(pid) ? 1 : 2);
    }).detach();
    ASSERT_TRUE(waitUntil([&] { return result->load() != 0; })) << "terminate did not return";
    EXPECT_EQ(result->load(), 1);
    // The wait above runs the event loop, so the process may be seen finished already.
    EXPECT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(kWaitMs));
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

// The descriptors a process holds open: their numbers and targets.
QMap<int, QString> openDescriptors(qint64 pid)
{
    QMap<int, QString> open;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(folder).entryList(QDir::Files | QDir::System))
        open.insert(fd.toInt(), QFile::symLinkTarget(folder + QLatin1Char('/') + fd));
    return open;
}

qint64 parentOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toLongLong();
    }
    return -1;
}

TEST_F(ProcessUtilsTest, aDetachedProgramKeepsOnlyTheStandardDescriptorsAndIsNoChildOfOurs)
{
    QTemporaryDir dir;
    // A file and a socket left open without close-on-exec, as a careless library does.
    const int file = ::open(QFile::encodeName(dir.filePath(QStringLiteral("held"))).constData(), O_CREAT | O_RDWR, 0600);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(file, 0);
    ASSERT_GE(socket, 0);
    qint64 pid = 0;
    const QString ready = dir.filePath(QStringLiteral("ready"));
    ASSERT_TRUE(m_utils.startDetached(m_path, {QStringLiteral("--ready"), ready}, &pid));
    ASSERT_GT(pid, 0);
    // Its main runs (the loader has let go of its libraries) and names the started pid.
    ASSERT_TRUE(waitUntil([&] {
        QFile file(ready);
        return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == QByteArray::number(pid);
    }));
    const QMap<int, QString> open = openDescriptors(pid);
    EXPECT_FALSE(open.contains(file)) << open.value(file).toStdString();
    EXPECT_FALSE(open.contains(socket)) << open.value(socket).toStdString();
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        EXPECT_LE(it.key(), 2) << it.value().toStdString();
    EXPECT_NE(parentOf(pid), qint64(::getpid()));
    ::close(file);
    ::close(socket);

    EXPECT_FALSE(m_utils.startDetached(dir.filePath(QStringLiteral("missing")), {}, &pid));
}

// A TCP socket bound to a free loopback port, not yet listening; -1 when that fails.
int boundLoopbackSocket(quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

TEST(ProcessUtils, theLoopbackListenerOfAPortIsFoundWithItsUserAndProcess)
{
    quint16 port = 0;
    const int fd = boundLoopbackSocket(port);
    ASSERT_GE(fd, 0);
    ProcessUtils utils;
    EXPECT_FALSE(utils.findLoopbackListener(port).found) << "bound is not listening";
    ASSERT_EQ(::listen(fd, 1), 0);
    const ProcessUtils::TcpListener mine = utils.findLoopbackListener(port);
    EXPECT_TRUE(mine.found);
    EXPECT_EQ(mine.uid, qint64(::getuid()));
    EXPECT_EQ(mine.pids, QList<qint64>({qint64(::getpid())}));
    ::close(fd);
    EXPECT_FALSE(utils.findLoopbackListener(port).found);

    if (::getuid() != 0)
        GTEST_SKIP() << "a listener of another user needs root";
    ForeignListener other(port, 65534);
    ASSERT_TRUE(other.isReady());
    const ProcessUtils::TcpListener theirs = utils.findLoopbackListener(port);
    EXPECT_TRUE(theirs.found);
    EXPECT_EQ(theirs.uid, 65534);
}

// A process that holds the listening socket on two descriptors is one holder.
TEST(ProcessUtils, aListenerHeldTwiceByOneProcessNamesItOnce)
{
    quint16 port = 0;
    const int fd = boundLoopbackSocket(port);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    ASSERT_GE(copy, 0);
    const ProcessUtils::TcpListener mine = ProcessUtils().findLoopbackListener(port);
    EXPECT_TRUE(mine.found);
    EXPECT_EQ(mine.pids, QList<qint64>({qint64(::getpid())}));
    ::close(copy);
    ::close(fd);
}

// Only processes of the socket's user are named as its holders: a process of another
// user that inherited the descriptor is not taken for the listener's program.
TEST(ProcessUtils, aHolderOfAnotherUserIsNotNamed)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "a process of another user needs root";
    quint16 port = 0;
    const int fd = boundLoopbackSocket(port);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child keeps the listening descriptor and runs as nobody; only system calls.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    ASSERT_GT(child, 0);
    ::close(ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    const ProcessUtils::TcpListener listener = ProcessUtils().findLoopbackListener(port);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fd);
    ASSERT_TRUE(started);
    EXPECT_TRUE(listener.found);
    EXPECT_EQ(listener.uid, 0);
    EXPECT_EQ(listener.pids, QList<qint64>({qint64(::getpid())}));
}

} // namespace

namespace {

quint16 portOf(int fd, bool peer)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length)
                            : ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return result == 0 ? ntohs(address.sin_port) : 0;
}

TEST(ProcessUtils, theHolderOfALoopbackConnectionsOtherEndIsFound)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const quint16 server = portOf(listener, false);
    address.sin_port = htons(server);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(accepted, 0);
    const quint16 peer = portOf(accepted, true);

    // The peer's end seen from the accepting side: held by this process, by its user.
    const struct
    {
        const char *local;
        quint16 localPort;
        const char *remote;
        quint16 remotePort;
        bool found;
    } cases[] = {
        {"127.0.0.1", peer, "127.0.0.1", server, true},
        {"::ffff:127.0.0.1", peer, "::ffff:127.0.0.1", server, true},
        {"127.0.0.1", server, "127.0.0.1", peer, true},  // the accepted end
        {"127.0.0.1", peer, "127.0.0.1", quint16(server + 1), false},
        {"127.0.0.2", peer, "127.0.0.1", server, false},
        {"::1", peer, "::1", server, false},
        {"no address", peer, "127.0.0.1", server, false},
    };
    ProcessUtils utils;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.local << ":" << c.localPort << " to " << c.remote << ":" << c.remotePort);
        const ProcessUtils::TcpListener holder = utils.findTcpConnection(QString::fromLatin1(c.local), c.localPort,
                                                                         QString::fromLatin1(c.remote), c.remotePort);
        EXPECT_EQ(holder.found, c.found);
        if (c.found) {
            EXPECT_EQ(holder.uid, qint64(::getuid()));
            EXPECT_EQ(holder.pids, QList<qint64>({qint64(::getpid())}));
        }
    }
    ::close(client);
    ::close(accepted);
    ::close(listener);
}

} // namespace
