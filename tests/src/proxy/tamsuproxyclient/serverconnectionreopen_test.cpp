// The server connection manager when a server is not there or goes away: nothing is kept
// for a server that refuses, a closed connection is opened again while its server
// listens and is not handed out when it refuses, and a release of everything closes
// every connection.
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <thrift/transport/TTransport.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port of the test: listening (the kernel completes connections without the
// test accepting them) or only bound, so that connections to it are refused and no other
// program can take it meanwhile.
class Port
{
public:
    explicit Port(bool listening, std::uint16_t wanted = 0) { open(listening, wanted); }
    ~Port() { close(); }

    // From listening to refusing, on the same port.
    bool refuse()
    {
        const std::uint16_t kept = number;
        close();
        return open(false, kept);
    }

    std::uint16_t number = 0;

private:
    bool open(bool listening, std::uint16_t wanted)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(wanted);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0
            || (listening && ::listen(m_fd, 8) != 0)
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        number = ntohs(address.sin_port);
        return true;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        number = 0;
    }

    int m_fd = -1;
};

class ServerConnectionLoss : public ::testing::Test
{
protected:
    void TearDown() override { manager.releaseConnectionMap(); }

    static std::string keyOf(std::uint16_t port) { return TamsuProxyTools::createServerConnectionKey("127.0.0.1", port); }

    ServerConnectionManager &manager = ServerConnectionManager::instance();
};

} // namespace

TEST_F(ServerConnectionLoss, aServerThatRefusesGivesNoConnectionAndNothingIsKept)
{
    Port refusing(false);
    ASSERT_NE(refusing.number, 0);
    EXPECT_EQ(manager.connectServerProxy("127.0.0.1", refusing.number), nullptr);
    EXPECT_EQ(manager.tryConnectServerProxy("127.0.0.1", refusing.number), nullptr);
    EXPECT_EQ(manager.findConnection(keyOf(refusing.number)), nullptr);
    EXPECT_TRUE(manager.getConnectionMap().empty());
    EXPECT_EQ(manager.isConnectionExist(keyOf(refusing.number)), nullptr);
}

TEST_F(ServerConnectionLoss, aClosedConnectionIsOpenedAgainOnlyWhileItsServerListens)
{
    Port server(true);
    ASSERT_NE(server.number, 0);
    const std::string key = keyOf(server.number);
    const ServerConnectionPtr connection = manager.tryConnectServerProxy("127.0.0.1", server.number);
    ASSERT_NE(connection, nullptr);

    connection->transport->close();
    ASSERT_FALSE(connection->transport->isOpen());
    EXPECT_EQ(manager.isConnectionExist(key), connection);
    EXPECT_TRUE(connection->transport->isOpen());

    connection->transport->close();
    ASSERT_TRUE(server.refuse());
    EXPECT_EQ(manager.isConnectionExist(key), nullptr);
    EXPECT_FALSE(connection->transport->isOpen());
    EXPECT_EQ(manager.findConnection(key), connection) << "kept for the next try";
}

TEST_F(ServerConnectionLoss, releasingEverythingClosesEveryConnectionAndForgetsItsHost)
{
    Port first(true);
    Port second(true);
    ASSERT_NE(first.number, 0);
    ASSERT_NE(second.number, 0);
    const ServerConnectionPtr a = manager.connectServerProxy("127.0.0.1", first.number);
    const ServerConnectionPtr b = manager.connectServerProxy("127.0.0.1", second.number);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(manager.connectedHosts(), std::set<std::string>{"127.0.0.1"});
    const auto copy = manager.getConnectionMap();

    manager.releaseConnectionMap();
    EXPECT_TRUE(manager.getConnectionMap().empty());
    EXPECT_TRUE(manager.connectedHosts().empty());
    EXPECT_FALSE(a->transport->isOpen());
    EXPECT_FALSE(b->transport->isOpen());
    EXPECT_EQ(copy.size(), 2u) << "a copy handed out earlier is not emptied";
}
