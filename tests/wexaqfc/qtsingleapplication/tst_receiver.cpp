// The receiving side, seen through raw connections to the test process's own socket.
#include <qtsingleapplication/qtlocalpeer.h>
#include <qtsingleapplication/qtsingleapplication.h>

#include <gtest/gtest.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <cstring>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using SharedTools::QtLocalPeer;
using SharedTools::QtSingleApplication;

namespace {

constexpr int WaitMs = 20000;

QtSingleApplication *app()
{
    return static_cast<QtSingleApplication *>(QCoreApplication::instance());
}

QByteArray header(quint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

QByteArray frame(const QByteArray &payload)
{
    return header(quint32(payload.size())) + payload;
}

// A raw connection to this process's own instance socket.
class RawClient
{
public:
    RawClient()
    {
        m_socket.connectToServer(QtLocalPeer::serverPath(app()->applicationId(), QCoreApplication::applicationPid()));
        EXPECT_TRUE(m_socket.waitForConnected(WaitMs));
    }

    void send(const QByteArray &bytes, int chunk)
    {
        for (int at = 0; at < bytes.size(); at += chunk) {
            m_socket.write(bytes.mid(at, chunk));
            m_socket.flush();
            QCoreApplication::processEvents();
        }
    }

    bool waitForAck()
    {
        return QTest::qWaitFor([this] { return m_socket.bytesAvailable() > 0; }, WaitMs)
            && m_socket.read(1) == QByteArray(1, QtLocalPeer::Acknowledgement);
    }

    bool waitForClosed()
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QLocalSocket::UnconnectedState; }, WaitMs);
    }

    QLocalSocket m_socket;
};

} // namespace

TEST(MessageReceiver, framesAreAcknowledgedOrRefused)
{
    const QByteArray largest(QtLocalPeer::MaxMessageSize, 'a');
    const struct {
        const char *name;
        QByteArray bytes;
        int chunk;
        bool accepted;
        QString message;
    } cases[] = {
        {"whole frame", frame("hello \xc3\xbc"), 1 << 20, true, QStringLiteral("hello \u00fc")},
        {"frame in single bytes", frame("split"), 1, true, QStringLiteral("split")},
        {"empty message", frame(QByteArray()), 4, true, QString()},
        {"largest message", frame(largest), 64 * 1024, true, QString::fromLatin1(largest)},
        {"length above the limit", header(QtLocalPeer::MaxMessageSize + 1) + "x", 1 << 20, false, QString()},
        {"length of 4 GiB", header(0xffffffffu), 4, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy received(app(), &QtSingleApplication::messageReceived);
        RawClient client;
        client.send(c.bytes, c.chunk);
        if (c.accepted) {
            EXPECT_TRUE(client.waitForAck());
            ASSERT_TRUE(received.count() == 1 || received.wait(WaitMs));
            EXPECT_EQ(received.at(0).at(0).toString(), c.message);
            QPointer<QObject> connection = received.at(0).at(1).value<QObject *>();
            ASSERT_TRUE(qobject_cast<QLocalSocket *>(connection));
            qobject_cast<QLocalSocket *>(connection)->disconnectFromServer();
        }
        EXPECT_TRUE(client.waitForClosed());
        EXPECT_EQ(received.count(), c.accepted ? 1 : 0);
        EXPECT_TRUE(c.accepted || client.m_socket.bytesAvailable() == 0);
    }
}

// A taken connection stays open until its receiver closes it; one nobody takes is closed
// right after the message. Either way the activation window is brought back.
TEST(MessageReceiver, connectionIsClosedByItsReceiverOrAtOnce)
{
    QWidget window;
    window.showMinimized();
    app()->setActivationWindow(&window);
    EXPECT_EQ(app()->activationWindow(), &window);

    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "not taken");
        window.setWindowState(Qt::WindowMinimized);
        QPointer<QLocalSocket> connection;
        QObject receiver; // ends the connection below with the iteration
        if (taken) {
            QObject::connect(app(), &QtSingleApplication::messageReceived, &receiver,
                             [&connection](const QString &, QObject *socket) {
                                 connection = qobject_cast<QLocalSocket *>(socket);
                             });
        }
        RawClient client;
        client.send(frame("-client"), 1 << 20);
        EXPECT_TRUE(client.waitForAck());
        if (taken) {
            ASSERT_TRUE(QTest::qWaitFor([&connection] { return !connection.isNull(); }, WaitMs));
            // No close comes from the receiving side while the receiver holds it.
            EXPECT_FALSE(QTest::qWaitFor([&client] { return client.m_socket.state() == QLocalSocket::UnconnectedState; }, 200));
            connection->disconnectFromServer();
        }
        EXPECT_TRUE(client.waitForClosed());
        EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    }
    app()->setActivationWindow(nullptr);
}

// The hand-over accepts peers of our own user only. Needs root to connect as another user.
TEST(MessageReceiver, peerOfAnotherUserIsRecognised)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const QString path = dir.filePath(QStringLiteral("s"));
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(server.listen(path));

    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    const pid_t child = ::fork();
    if (child == 0) {
        // Only plain system calls between fork and _exit.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            ::_exit(3);
        char byte;
        ::_exit(::read(fd, &byte, 1) < 0 ? 4 : 0);
    }
    ASSERT_GT(child, 0);
    const bool connected = server.waitForNewConnection(WaitMs);
    QLocalSocket *stranger = connected ? server.nextPendingConnection() : nullptr;
    if (stranger) {
        EXPECT_FALSE(QtLocalPeer::isSameUserPeer(stranger->socketDescriptor()));
        stranger->abort();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(stranger) << "child status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);

    QLocalSocket own;
    own.connectToServer(path);
    ASSERT_TRUE(own.waitForConnected(WaitMs));
    ASSERT_TRUE(server.waitForNewConnection(WaitMs));
    QLocalSocket *peer = server.nextPendingConnection();
    ASSERT_TRUE(peer);
    EXPECT_TRUE(QtLocalPeer::isSameUserPeer(peer->socketDescriptor()));
}

// A hand-over message from another user's process is refused: no message, no
// acknowledgement, the connection is closed. The peer keeps root's capabilities while its
// effective user changes, so it can open our private socket; the peer check must stop it.
TEST(MessageReceiver, handOverFromAnotherUsersProcessIsRefused)
{
    const QByteArray native = QFile::encodeName(
        QtLocalPeer::serverPath(app()->applicationId(), QCoreApplication::applicationPid()));
    // The socket itself is closed to other users.
    struct stat info;
    ASSERT_EQ(::lstat(native.constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const QByteArray message = frame("-stranger");

    QSignalSpy received(app(), &QtSingleApplication::messageReceived);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only plain system calls between fork and _exit.
        if (::prctl(PR_SET_SECUREBITS, SECBIT_NO_SETUID_FIXUP) != 0)
            ::_exit(10);
        if (::setresgid(-1, 65534, -1) != 0 || ::setresuid(-1, 65534, -1) != 0)
            ::_exit(11);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            ::_exit(12);
        timeval limit{20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::write(fd, message.constData(), size_t(message.size())) != message.size())
            ::_exit(0); // refused before the message was taken
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        ::_exit(got == 1 ? 1 : got == 0 || errno == ECONNRESET ? 0 : 13);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 2 * WaitMs));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 11 || WEXITSTATUS(status) == 12)
        GTEST_SKIP() << "cannot act as another user here (step " << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the stranger's message was acknowledged";
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
}
