// The server connection manager against a plain listening socket on loopback: what it
// keeps, and what a release of a key it does not hold does.
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <gtest/gtest.h>

#include <loopbacklistener.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Listener = testhelpers::LoopbackListener;

class ServerConnections : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(listener.port, 0); }
    void TearDown() override { manager.releaseConnectionMap(); }

    ServerConnectionManager &manager = ServerConnectionManager::instance();
    Listener listener;
};

} // namespace

TEST_F(ServerConnections, releasingAKeyItDoesNotHoldLeavesTheOthersOpen)
{
    const std::string key = TamsuProxyTools::createServerConnectionKey("127.0.0.1", listener.port);
    const ServerConnectionPtr connection = manager.connectServerProxy("127.0.0.1", listener.port);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(manager.findConnection(key), connection);

    manager.releaseConnectionMapByKey("127.0.0.2_" + std::to_string(listener.port));
    manager.releaseConnectionMapByKey(key + "0");
    EXPECT_EQ(manager.getConnectionMap().size(), 1u);
    EXPECT_EQ(manager.isConnectionExist(key), connection);
    EXPECT_TRUE(connection->transport->isOpen());

    manager.releaseConnectionMapByKey(key);
    EXPECT_TRUE(manager.getConnectionMap().empty());
    EXPECT_FALSE(connection->transport->isOpen());
    manager.releaseConnectionMapByKey(key); // a second release of the same key
    EXPECT_TRUE(manager.getConnectionMap().empty());
}
