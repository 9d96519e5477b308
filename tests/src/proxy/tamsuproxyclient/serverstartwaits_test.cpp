// What the start of the local server waits for: a callback port that cannot be bound is
// no connection (the start goes on and connects once one can be), and a server whose
// process runs before it listens is waited for, not taken for a port held by another
// program.
#include "fakedeviceserver.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <gtest/gtest.h>

#include <freshprocess.h>
#include <privatenetwork.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

// A socket on address:port, listening when listen is true; -1 when it could not be bound.
int boundSocket(const char *address, std::uint16_t port, bool listen)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &where.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&where), sizeof(where)) != 0
        || (listen && ::listen(fd, 8) != 0)) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The callback listener binds on every address from the port the system hands out for
// 127.0.0.1 up to nine above. In a network of the test's own the system hands out only
// 20000 or 20001, which are free on 127.0.0.1, while 127.0.0.2 holds 20000 to 20010: no
// callback port can be bound. The client must not count itself connected; once the
// ports are free again the same start connects with its listener.
TEST(ServerStartWaits, noBindableCallbackPortIsNoConnectionUntilOneIsFree)
{
    TivenTest::inFreshProcess([] {
        const QString network = enterPrivateNetwork();
        if (!network.isEmpty()) {
            ADD_FAILURE() << network.toStdString();
            return;
        }
        StandInServer standIn;
        const std::string failed = standIn.start();
        ASSERT_TRUE(failed.empty()) << failed;

        const QString range = QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range");
        QFile saved(range);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray usual = saved.readAll();
        saved.close();
        ASSERT_TRUE(writeFile(range, "20000 20001\n"));
        std::vector<int> held;
        for (std::uint16_t port = 20000; port <= 20010; ++port) {
            held.push_back(boundSocket("127.0.0.2", port, true));
            ASSERT_GE(held.back(), 0) << port;
        }
        const auto release = [&] {
            for (int &fd : held) {
                if (fd >= 0)
                    ::close(fd);
                fd = -1;
            }
            writeFile(range, usual);
        };

        auto client = makeClient(standIn.port);
        // The start looks again every 100 ms and processes events between: once an
        // attempt has failed for want of a callback port, the ports are freed.
        bool sawFailure = false;
        bool connectedWhileTaken = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (sawFailure)
                return;
            connectedWhileTaken = connectedWhileTaken || client->isConnectedServer();
            const int code = client->getErrorCode();
            if (code == PROXY_NO_LISTEN_PORT || code == PROXY_LISTEN_FAILED) {
                sawFailure = true;
                release();
            }
        });
        watch.start();
        const bool started = client->startServer(standIn.path);
        watch.stop();
        release();

        EXPECT_TRUE(sawFailure) << "error " << client->getErrorCode();
        EXPECT_FALSE(connectedWhileTaken);
        EXPECT_TRUE(started);
        EXPECT_TRUE(client->isConnectedServer());
        const std::uint16_t listenPort = client->clientConnectInfo().m_nListenPort;
        EXPECT_NE(listenPort, 0);
        const int probe = boundSocket("127.0.0.1", listenPort, true);
        EXPECT_LT(probe, 0) << "nothing listens on the announced callback port " << listenPort;
        if (probe >= 0)
            ::close(probe);
        standIn.endProcess();
    });
}

// The server's process runs from the start, its port is bound and listened on only once
// the client has looked at it for longer than it waits for a port held by another
// program: the start waits for it and connects.
TEST(ServerStartWaits, aServerThatListensLateIsWaitedForAndConnected)
{
    StandInServer standIn;
    const std::string failed = standIn.startProcess();
    ASSERT_TRUE(failed.empty()) << failed;
    // Bound, so that the port stays the test's, but not listening: nothing is found on it.
    const int socket = boundSocket("127.0.0.1", 0, false);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length), 0);
    auto client = makeClient(ntohs(address.sin_port));

    // Past the 3 s after which a port held by another program is given up.
    constexpr int kListenAfterMs = 5000;
    QElapsedTimer clock;
    clock.start();
    bool listening = false;
    bool handed = false;
    QTimer late;
    late.setInterval(20);
    QObject::connect(&late, &QTimer::timeout, [&] {
        if (listening || clock.elapsed() < kListenAfterMs)
            return;
        listening = true;
        // The stand-in holds the listener from now on, as a server holds its own.
        handed = ::listen(socket, 8) == 0 && standIn.handOver(socket);
        ::close(socket);
    });
    late.start();
    const bool started = client->startServer(standIn.path);
    late.stop();
    if (!listening)
        ::close(socket);

    EXPECT_TRUE(listening) << "the start ended before the server listened, error " << client->getErrorCode();
    EXPECT_TRUE(handed);
    EXPECT_TRUE(started);
    EXPECT_EQ(client->getErrorCode(), PROXY_SUCCESS);
    EXPECT_TRUE(client->isConnectedServer());
    EXPECT_GT(client->serverProcess(), 0);
    standIn.endProcess();
}

} // namespace
