#pragma once

// A network of the test's own: the process enters a new network namespace with the
// loopback up and a veth pair whose one end carries a documentation address
// (198.51.100.1/24). The server's LAN discovery sees that end as its network card and
// broadcasts there; the broadcast stays on the machine and reaches the emulated devices
// on 127.0.0.x. Nothing can leave the namespace, and fixed ports (18951, 3800, 5200)
// cannot collide with other tests. Needs root (CAP_SYS_ADMIN and CAP_NET_ADMIN) and
// the "ip" program; call it before any thread is started.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace testhelpers {

// Set in the environment once a test's process has a network of its own (by
// enterPrivateNetwork() or by the one that started it), so its children know it too.
constexpr const char kPrivateNetworkFlag[] = "TIVEN_TEST_PRIVATE_NETWORK";

inline bool privateNetworkEntered()
{
    return qEnvironmentVariableIsSet(kPrivateNetworkFlag);
}

// Empty when the namespace is ready; otherwise why the test cannot run here.
inline QString enterPrivateNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0)
        return QStringLiteral("needs a network namespace of its own (root in CI): unshare failed: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    const QList<QStringList> commands = {
        {"link", "set", "lo", "up"},
        {"link", "add", "kvcard0", "type", "veth", "peer", "name", "kvcard1"},
        {"addr", "add", "198.51.100.1/24", "dev", "kvcard0"},
        {"link", "set", "kvcard0", "up"},
        {"link", "set", "kvcard1", "up"},
    };
    for (const QStringList &command : commands) {
        if (QProcess::execute(QStringLiteral("ip"), command) != 0)
            return QStringLiteral("\"ip %1\" failed in the private network namespace").arg(command.join(' '));
    }
    qputenv(kPrivateNetworkFlag, "1");
    return QString();
}

} // namespace testhelpers
