#pragma once

// Helpers of the tests over the real server road: a client of a private install's
// server, the install's folders for the processes the client starts, and the end of
// every server process of the install.

#include "serverinstall.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverlaunch.h>

#include <korvoprocessutils/processutils.h>

#include <QProcess>

#include <csignal>
#include <memory>

namespace testhelpers {

// Points the server processes the client starts at the install's private folders.
inline void useInstallEnvironment(const ServerInstall &install)
{
    const QProcessEnvironment env = install.environment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME", "QT_QPA_PLATFORM"})
        qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
}

inline void endServers(const QString &path)
{
    ProcessUtils utils;
    for (qint64 pid : utils.findOwnProcessesByPath(path))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

inline std::uint16_t freePort()
{
    std::uint16_t port = 0;
    TamsuProxyTools::getAvailableListenPort(port);
    return port;
}

inline std::shared_ptr<PemoServerMessageProxy> makeClient(std::uint16_t port)
{
    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = port;
    auto proxy = std::make_shared<PemoServerMessageProxy>(info);
    proxy->initHandle();
    return proxy;
}

// Lets a program's client go before the program ends. A callback connection that the
// server closed (after a logout) is cleared on its own thread, which holds the client
// while it waits up to 3 s for the local server to end: a program that ended meanwhile
// would run the client's end on that thread, over what the program's end took down. The
// callback server is stopped first, which waits for its connection threads.
inline void releaseClient(std::shared_ptr<PemoServerMessageProxy> &client)
{
    ServerProxyLaunch::instance()->stop();
    client.reset();
}

// Starts the device emulator of the build and waits for its first line.
inline bool startEmulator(QProcess &emulator, const QStringList &arguments)
{
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), arguments);
    return emulator.waitForStarted(10000)
        && waitUntil([&] { return emulator.canReadLine() || emulator.bytesAvailable() > 0; }, 10000);
}

// Starts (or finds) the server, registers, and asks for the devices until the list
// holds at least count: discovery takes a while to find them all.
inline bool connectWithDevices(PemoServerMessageProxy &client, const QString &executable, int count)
{
    QString version;
    if (!client.startServer(executable) || !client.Register(QString(), &version, QStringLiteral("Tiven")))
        return false;
    return waitUntil(
        [&] {
            client.ConnectController();
            return waitUntil([&] { return client.equipmentTable().size() >= count; }, 3000);
        },
        60000);
}

} // namespace testhelpers
