/*
 * Lets processes of one user that share an application id find each other and pass text messages.
 * Construction removes the sockets of dead instances, listens and registers in one registry edit
 * under the file lock; the destructor undoes this the same way. A sender picks its target from the
 * registry, writes one framed message and waits for the answer byte. On the other side
 * receiveConnection() accepts the socket and readMessage() collects the frame, answers and emits
 * the signal. Receiving needs a running event loop, while sendMessage() blocks its thread and
 * needs none.
 */
#include "qtsingleapplication/qtlocalpeer.h"

#include "instanceregistry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace SharedTools {

namespace {

constexpr int HeaderSize = 4;
constexpr int ConnectRetryMs = 50;

// A folder of our own under the shared temporary folder. It must be a real folder owned
// by us and closed to others, or another user could plant sockets or lists in it.
QString privateTempFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/qtsingleapp-") + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(path);
    // An existing path is accepted here and judged below, since a second start finds the folder of
    // the first.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    // lstat() does not follow a symbolic link, so a link to some other folder fails the S_ISDIR
    // test.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        qWarning("QtLocalPeer: %s is not a private folder of this user", native.constData());
        return QString();
    }
    // Tests the group and other bits: mode 0755 leaves 0055 and is tightened to 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
}

QString computeRuntimeFolder()
{
    // Without XDG_RUNTIME_DIR Qt would fall back to a temporary folder too, with a warning
    // on every start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return privateTempFolder();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir().mkpath(runtime))
        return runtime;
    return privateTempFolder();
}

// File names stay short (socket paths are limited to about 100 bytes) and safe whatever
// characters the id holds: a readable part of the id plus a digest of all of it.
QString baseName(const QString &appId)
{
    QString readable;
    for (const QChar c : appId) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            readable += c;
    }
    readable.truncate(16);
    // The digest covers the whole id, so "My App" and "MyApp", both readable as "MyApp", still get
    // different names. With user id 1000 the result has at most 42 characters.
    const QByteArray digest = QCryptographicHash::hash(appId.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QStringLiteral("qtsingleapp-%1-%2-%3").arg(readable, QString::fromLatin1(digest)).arg(::geteuid());
}

QByteArray encodeMessage(const QByteArray &payload)
{
    // The text "hi" becomes the bytes 00 00 00 02 68 69.
    QByteArray frame(HeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
    return frame + payload;
}

} // namespace

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId)
    : QObject(parent)
    , m_appId(appId)
    , m_pid(QCoreApplication::applicationPid())
{
    // Without a folder both m_registry and m_server stay null. The methods that use them test
    // m_registry first and then report no instances.
    if (runtimeFolder().isEmpty()) {
        qWarning("QtLocalPeer: no runtime folder, %s runs unregistered", qPrintable(appId));
        return;
    }
    m_registry = std::make_unique<Internal::InstanceRegistry>(instancesFilePath(appId));
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);

    // Listening under the list's lock: a socket is cleaned up only while its owner is
    // pruned, so a newer process that got a reused id cannot lose its fresh socket.
    const QString path = serverPath(appId, m_pid);
    m_registry->edit([this, &path](QList<qint64> &live, const QList<qint64> &pruned) {
        for (qint64 pid : pruned)
            QLocalServer::removeServer(serverPath(m_appId, pid));
        // A crashed process that had our process id may have left its socket file, and listen()
        // would fail on it.
        QLocalServer::removeServer(path);
        if (!m_server->listen(path))
            qWarning("QtLocalPeer: cannot listen on %s: %s", qPrintable(path),
                     qPrintable(m_server->errorString()));
        // Removing before appending keeps the id unique and puts this instance last, behind those
        // that registered earlier.
        live.removeAll(m_pid);
        live.append(m_pid);
    });
}

QtLocalPeer::~QtLocalPeer()
{
    if (!m_registry)
        return;
    // Closing the socket and dropping the entry happen under one lock, so no other instance reads
    // a list that still names the closed socket.
    m_registry->edit([this](QList<qint64> &live, const QList<qint64> &pruned) {
        for (qint64 pid : pruned)
            QLocalServer::removeServer(serverPath(m_appId, pid));
        live.removeAll(m_pid);
        m_server->close();
    });
}

QString QtLocalPeer::applicationId() const
{
    return m_appId;
}

bool QtLocalPeer::isRunning(qint64 pid) const
{
    if (!m_registry)
        return false;
    const QList<qint64> live = m_registry->liveInstances();
    if (pid != -1)
        return live.contains(pid);
    // Of instances that start together exactly one is first; the others defer to it.
    const int own = live.indexOf(m_pid);
    // With the list 10, 20 the process 10 has index 0 and gets false, while 20 has index 1 and
    // gets true. A process missing from the list defers to any live entry.
    return own < 0 ? !live.isEmpty() : own > 0;
}

qint64 QtLocalPeer::firstInstance() const
{
    if (!m_registry)
        return 0;
    // Skips only our own id, so the first instance itself gets the second one here.
    for (qint64 pid : m_registry->liveInstances()) {
        if (pid != m_pid)
            return pid;
    }
    return 0;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout, qint64 pid, bool block)
{
    // Sending to ourselves could never be acknowledged: this thread is the receiver.
    const qint64 target = pid == -1 ? firstInstance() : (pid != m_pid && isRunning(pid) ? pid : 0);
    if (target == 0)
        return false;
    const QByteArray payload = message.toUtf8();
    // The limit counts UTF-8 bytes, not characters, and matches the receiver's check, which would
    // drop a longer frame unanswered.
    if (payload.size() > MaxMessageSize)
        return false;

    QElapsedTimer timer;
    timer.start();
    // One time budget covers connecting, writing and waiting: of 5000 ms, a connection that took
    // 1200 leaves 3800. A negative timeout stays -1, which means no limit to the socket's wait
    // functions.
    const auto remaining = [&timer, timeout]() -> int {
        return timeout < 0 ? -1 : int(qMax<qint64>(0, timeout - timer.elapsed()));
    };

    QLocalSocket socket;
    const QString path = serverPath(m_appId, target);
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(remaining()))
            break;
        // The budget is checked after the attempt, so a timeout of 0 still tries to connect once.
        const int left = remaining();
        if (left == 0)
            return false;
        // Resets the socket to unconnected, the state that the next connectToServer() needs.
        socket.abort();
        QThread::msleep(static_cast<unsigned long>(left < 0 ? ConnectRetryMs : qMin(left, ConnectRetryMs)));
    }

    socket.write(encodeMessage(payload));
    // write() only fills the socket's buffer; no event loop runs here to empty it, so the waits
    // do.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining()))
            return false;
    }
    // A receiver that refuses the message closes the connection without answering, which ends this
    // wait with false.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remaining()))
            return false;
    }
    char answer = 0;
    if (!socket.getChar(&answer) || answer != Acknowledgement)
        return false;

    if (!block)
        socket.disconnectFromServer();
    else if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(-1);
    return true;
}

QString QtLocalPeer::runtimeFolder()
{
    // Worked out once per process: a later change of the environment has no effect, so paths stay
    // the same for the whole run.
    static const QString folder = computeRuntimeFolder();
    return folder;
}

QString QtLocalPeer::instancesFilePath(const QString &appId)
{
    return runtimeFolder() + QLatin1Char('/') + baseName(appId) + QStringLiteral("-instances");
}

QString QtLocalPeer::serverPath(const QString &appId, qint64 pid)
{
    // Shares the base name with the instance list; the numeric ending keeps the two apart.
    return runtimeFolder() + QLatin1Char('/') + baseName(appId) + QLatin1Char('-') + QString::number(pid);
}

bool QtLocalPeer::isSameUserPeer(qintptr socketDescriptor)
{
#if defined(SO_PEERCRED)
    struct ucred credentials;
    socklen_t length = sizeof credentials;
    // The kernel supplies these credentials, not the peer. When they cannot be read, the peer
    // counts as another user.
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(static_cast<int>(socketDescriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}

void QtLocalPeer::receiveConnection()
{
    // Several connections may be queued behind one signal, so the loop drains them.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!isSameUserPeer(socket->socketDescriptor())) {
            qWarning("QtLocalPeer: refused a message from another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        // The buffer lives as long as this connection and keeps partial frames between calls.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] { readMessage(socket, *buffer); });
        // Bytes that came before the connect above have no readyRead of their own to wait for.
        if (socket->bytesAvailable() > 0)
            readMessage(socket, *buffer);
    }
}

void QtLocalPeer::readMessage(QLocalSocket *socket, QByteArray &buffer)
{
    // A 6-byte frame arriving as 3 and 3 bytes returns here first; the second call reads 1 byte to
    // finish the header, then the 2 bytes of text.
    if (buffer.size() < HeaderSize)
        buffer += socket->read(HeaderSize - buffer.size());
    if (buffer.size() < HeaderSize)
        return;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // Checked while still unsigned: as an int, a length above 2147483647 would turn negative and
    // pass.
    if (length > quint32(MaxMessageSize)) {
        qWarning("QtLocalPeer: refused a message of %u bytes", length);
        socket->abort();
        socket->deleteLater();
        return;
    }
    const int total = HeaderSize + int(length);
    buffer += socket->read(total - buffer.size());
    if (buffer.size() < total)
        return;

    // One message per connection: what follows it is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QString message = QString::fromUtf8(buffer.constData() + HeaderSize, int(length));
    buffer.clear();
    // Answers before the signal, so a slow slot does not use up the sender's timeout.
    socket->putChar(Acknowledgement);
    socket->flush();

    // A slot may delete the socket, and the guard is null then.
    QPointer<QLocalSocket> guard(socket);
    emit messageReceived(message, socket);
    if (guard && !isSignalConnected(QMetaMethod::fromSignal(&QtLocalPeer::messageReceived)))
        guard->disconnectFromServer();
}

} // namespace SharedTools
