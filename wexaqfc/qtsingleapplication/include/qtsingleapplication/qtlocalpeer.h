#pragma once

#include "qtsingleapplication_global.h"

#include <QObject>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QLocalServer;
class QLocalSocket;
QT_END_NAMESPACE

namespace SharedTools {

namespace Internal {
class InstanceRegistry;
}

// One running instance of an application id, as other instances of the same user see it.
//
// On construction the instance listens on a local socket of its own (named from the id,
// the user id and its process id, accessible to the same user only) and appends its
// process id to the id's instance list in the user's runtime folder. The destructor
// takes both away again. Messages are handed over on the socket as a 32-bit big-endian
// length followed by that many bytes of UTF-8; the receiver answers with one byte.
class QTSINGLEAPPLICATION_EXPORT QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxMessageSize = 1024 * 1024;
    static constexpr char Acknowledgement = '\x06';

    QtLocalPeer(QObject *parent, const QString &appId);
    ~QtLocalPeer() override;

    QString applicationId() const;

    // pid -1: whether an instance registered before this one still runs (this one is not
    // the first instance); otherwise whether pid is a live registered instance.
    bool isRunning(qint64 pid = -1) const;
    // The first live instance other than this one, 0 when there is none.
    qint64 firstInstance() const;

    // Hands the message to the instance pid (the first instance for -1) and waits up to
    // timeout ms for its acknowledgement; with block set, afterwards waits without a time
    // limit until the receiver closes the connection.
    bool sendMessage(const QString &message, int timeout, qint64 pid = -1, bool block = false);

    // The per-user folder that holds instance lists and sockets; empty when none is usable.
    static QString runtimeFolder();
    static QString instancesFilePath(const QString &appId);
    static QString serverPath(const QString &appId, qint64 pid);
    // Whether the process at the other end of a connected local socket runs as our user.
    static bool isSameUserPeer(qintptr socketDescriptor);

signals:
    // The socket stays open for the receiver, which closes it when it is done; when
    // nothing is connected here, the peer closes it right after the signal.
    void messageReceived(const QString &message, QObject *socket);

private:
    void receiveConnection();
    void readMessage(QLocalSocket *socket, QByteArray &buffer);

    QString m_appId;
    qint64 m_pid = 0;
    QLocalServer *m_server = nullptr;
    std::unique_ptr<Internal::InstanceRegistry> m_registry;
};

} // namespace SharedTools
