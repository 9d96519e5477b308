#pragma once

// ProcessUtils: process operations read from /proc. The server's guard thread uses them
// to find, identify and end the companion program; the desktop's device-server client
// to find, identify and end the server process it started.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ProcessUtils : public QObject
{
public:
    explicit ProcessUtils(QObject *parent = nullptr);

    // Appends the id of every process whose program file name (no folder) equals
    // strName exactly, case included. True when at least one process matched.
    // The name is that of the running executable, or of argv[0] when the executable
    // link cannot be read (a process of another user).
    bool findProcessesByName(const QString &strName, QList<qint64> &lstPid) const;

    // The full path of the process's executable; empty when it cannot be read (the
    // process is gone, a zombie or belongs to another user).
    QString getProcessPath(qint64 pid) const;

    // The ids of the processes whose executable is the file at strPath (compared after
    // resolving links) and that belong to the calling user, lowest id first.
    QList<qint64> findOwnProcessesByPath(const QString &strPath) const;

    // The real user id owning the process; -1 when the process cannot be read.
    qint64 getProcessOwner(qint64 pid) const;

    // Ends the process: SIGTERM, and SIGKILL when it is still alive after a grace
    // period. True when the signal was delivered.
    bool terminateProcess(qint64 pid) const;

    // Starts the program detached (its own session, not a child of this process) with
    // the arguments; it inherits the environment, the working folder and standard input,
    // output and error, and no other descriptor of this process. True when the program
    // was executed; pid receives its id.
    bool startDetached(const QString &strProgram, const QStringList &lstArguments, qint64 *pid = nullptr) const;

    // Who listens for TCP connections to 127.0.0.1 on the port: found, the owning user
    // and, where this process may see them (processes of that user when it is ours or we
    // are root), the ids of the processes that hold the socket.
    struct TcpListener
    {
        bool found = false;
        qint64 uid = -1;
        QList<qint64> pids;
    };
    TcpListener findLoopbackListener(quint16 nPort) const;

    // Who holds the TCP socket of an established connection whose own end is
    // strLocalAddress:nLocalPort and whose other end is strRemoteAddress:nRemotePort
    // (numeric IPv4 or IPv6 texts; "::ffff:a.b.c.d" is a.b.c.d): found, the owning user
    // and the processes that hold it, as for findLoopbackListener. For the peer of a
    // connection this process accepted, pass the peer's end as the local one. The
    // connection table read is that of the calling thread's network namespace (the
    // namespace a loopback peer shares with it); its holders are found in whatever
    // namespace they run now.
    TcpListener findTcpConnection(const QString &strLocalAddress, quint16 nLocalPort, const QString &strRemoteAddress,
                                  quint16 nRemotePort) const;
};
