// Whether a registered client runs on this computer is decided by the peer address of
// its registering connection, never by the connection key the client sends.

#include <pemoserverclientconn/clientpeertable.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/clientmanager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kHostCards = {"192.168.10.7", "fe80::1234"};

ClientPeerTable::HostAddresses hostCards()
{
    return [] { return kHostCards; };
}

} // namespace

TEST(ClientPeerTable, peerAddressDecides)
{
    // A connection key that the client registry would take for a local one.
    const std::string localConnectionKey = "127.0.0.1_" + std::to_string(ServerCfg::instance().getListenPort());
    struct Case
    {
        const char* name;
        std::string peer;
        bool local;
    };
    const Case cases[] = {
        {"loopback", "127.0.0.1", true},
        {"other loopback address", "127.8.9.10", true},
        {"IPv6 loopback", "::1", true},
        {"IPv4-mapped loopback", "::ffff:127.0.0.1", true},
        {"card of this host", "192.168.10.7", true},
        {"IPv6 card of this host with zone", "fe80::1234%eth0", true},
        {"remote peer claiming a local key", "203.0.113.5", false},
        {"remote IPv4-mapped peer", "::ffff:10.1.2.3", false},
        {"remote IPv6 peer ending like the loopback", "2001:db8::1", false},
        {"empty peer", "", false},
        {"not an address", "localhost", false},
    };
    ClientManager& registry = ClientManager::instance();
    for (const Case& c : cases) {
        ClientPeerTable table(hostCards());
        const std::string key = std::string("client-") + c.name;
        registry.addServerConnectRelation(key, localConnectionKey);
        table.bind(key, c.peer);
        EXPECT_EQ(table.isPeerLocal(key), c.local) << c.name;
        table.unbind(key);
        EXPECT_FALSE(table.isPeerLocal(key)) << c.name << ": no binding, not local";
        registry.removeServerConnectRelation(key);
    }
}

TEST(ClientPeerTable, addressTest)
{
    EXPECT_TRUE(isLocalPeerAddress("127.0.0.1", {}));
    EXPECT_TRUE(isLocalPeerAddress("[::1]", {}));
    EXPECT_FALSE(isLocalPeerAddress("128.0.0.1", {}));
    EXPECT_TRUE(isLocalPeerAddress("::ffff:192.168.10.7", kHostCards));
    EXPECT_FALSE(isLocalPeerAddress("192.168.10.8", kHostCards));
    // An unparsable peer matches no host address, not even the all-zero one.
    EXPECT_FALSE(isLocalPeerAddress("localhost", {"::"}));
    // Every address of this host's own cards counts as local.
    for (const std::string& own : hostNetworkAddresses()) {
        EXPECT_TRUE(isLocalPeerAddress(own, hostNetworkAddresses())) << own;
    }
}
