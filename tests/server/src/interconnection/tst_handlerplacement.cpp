// The framed-message handlers called directly: which local card reaches a remote server
// (by the gateway of the remote card the datagram came from, and only when it answers
// the ping), and what each device or reconnect packet does for a registered sender, an
// unknown one, one that names another server's key and one that cannot be placed.

#include "interconnectiontestkit.h"

#include "logcapture.h"

#include <gtest/gtest.h>

using namespace ictest;
using INTER_ST::LocalNetCardDataInfo;
using INTER_ST::PemoServerInfo;

namespace {

struct HandlerFixture : ::testing::Test
{
    HandlerFixture()
        : server("local", {"127.0.0.2"}, 9, [this](InterConnectionEnvironment& env) {
              env.ping = [this](const std::string& ip) {
                  pinged.push_back(ip);
                  return answersPing;
              };
              env.clock = [this] { return now; };
          })
    {
        notifier = std::make_shared<HLHTNotifierTool>(server.facade, server.facade->environment());
        local = serverRecord("local", {"127.0.0.2"}, "");
    }
    // A survive packet of the server from the address, as the wildcard path hands it on.
    int announce(const PemoServerInfo& record, const std::string& from)
    {
        std::string body;
        encodeJsonBody(record, body);
        return notifier->decodePemoServerSurvive(body, local, from);
    }
    PemoServerInfo registered(const std::string& key)
    {
        PemoServerInfo info;
        EXPECT_TRUE(server.registry.findRemoteServerinfo(key, info)) << key;
        return info;
    }

    std::vector<std::string> pinged;
    bool answersPing = true;
    std::uint64_t now = 1000;
    TestServer server;
    std::shared_ptr<HLHTNotifierTool> notifier;
    PemoServerInfo local;
};

template <class Record>
std::string body(const Record& record)
{
    std::string text;
    encodeJsonBody(record, text);
    return text;
}

} // namespace

TEST_F(HandlerFixture, TheCardIsFoundByTheGatewayOfTheRemoteCardTheDatagramCameFrom)
{
    PemoServerInfo mine;
    mine.netCards = {{"10.0.0.2", "255.0.0.0", "10.0.0.1"}, {"192.168.5.2", "255.255.255.0", "192.168.5.1"},
                     {"172.16.0.2", "255.255.0.0", ""}};
    PemoServerInfo remote;
    remote.hostName = "remote";
    remote.netCards = {{"10.0.0.9", "255.0.0.0", "10.0.0.1"}, {"192.168.5.9", "255.255.255.0", "192.168.5.1"},
                       {"172.16.0.9", "255.255.0.0", ""}, {"10.7.0.9", "255.255.0.0", "10.7.0.1"}};
    struct Case
    {
        const char* what;
        std::string recvIp;
        bool ping;
        int result;
        std::string card;
    };
    const std::vector<Case> cases = {
        {"first remote card", "10.0.0.9", true, 0, "10.0.0.2"},
        {"second remote card, not the first one's gateway", "192.168.5.9", true, 0, "192.168.5.2"},
        {"empty gateways on both sides match", "172.16.0.9", true, 0, "172.16.0.2"},
        {"no local card with that gateway", "10.7.0.9", true, 219, ""},
        {"an address that is none of the remote cards", "10.0.0.8", true, 219, ""},
        {"no answer to the ping", "192.168.5.9", false, 219, ""},
    };
    for (const Case& c : cases) {
        pinged.clear();
        answersPing = c.ping;
        std::string card;
        EXPECT_EQ(notifier->findLocalIpAddressByRemoteServerInfo(remote, c.recvIp, mine, card), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(card, c.card) << c.what;
        }
        if (c.result == 0 || !c.ping) {
            EXPECT_EQ(pinged, std::vector<std::string>{c.recvIp}) << c.what;
        } else {
            EXPECT_TRUE(pinged.empty()) << c.what << ": a server that cannot be placed is not pinged";
        }
    }
    std::string card;
    EXPECT_EQ(notifier->findLocalIpAddressByRemoteServerInfo(PemoServerInfo(), "10.0.0.9", mine, card), 219);

    // The first local card with the gateway wins.
    mine.netCards.insert(mine.netCards.begin() + 1, LocalNetCardDataInfo{"10.0.0.3", "255.0.0.0", "10.0.0.1"});
    answersPing = true;
    card.clear();
    EXPECT_EQ(notifier->findLocalIpAddressByRemoteServerInfo(remote, "10.0.0.9", mine, card), 0);
    EXPECT_EQ(card, "10.0.0.2");
    // So does the first remote card with the source address.
    remote.netCards.push_back({"10.0.0.9", "255.255.255.0", "192.168.5.1"});
    card.clear();
    EXPECT_EQ(notifier->findLocalIpAddressByRemoteServerInfo(remote, "10.0.0.9", mine, card), 0);
    EXPECT_EQ(card, "10.0.0.2");
}

// A server that cannot be placed is refused with a warning; one that is placed leaves
// no warning behind.
TEST_F(HandlerFixture, AnnouncedServersAreRegisteredOnlyWhenTheyCanBePlaced)
{
    LogCapture log;
    const std::string refused = "addNewRemoteServerInfo failed !!! result is : ";
    EXPECT_EQ(announce(serverRecord("peer", {"127.0.0.9"}, ""), "127.0.0.9"), 0);
    EXPECT_EQ(registered("peer").strLocalIp, "127.0.0.9");
    EXPECT_EQ(registered("peer").nReserved, 1000u);
    EXPECT_FALSE(log.contains(refused));

    answersPing = false;
    EXPECT_EQ(announce(serverRecord("quiet", {"127.0.0.11"}, ""), "127.0.0.11"), 219);
    EXPECT_EQ(log.count(refused + "219.", 3), 1);
    answersPing = true;
    // Sent from an address that is not among its cards.
    EXPECT_EQ(announce(serverRecord("moved", {"127.0.0.12"}, ""), "127.0.0.13"), 219);
    std::string online;
    encodeJsonBody(serverRecord("stray", {"127.0.0.14"}, ""), online);
    EXPECT_EQ(notifier->decodePemoServerOnline(online, local, "127.0.0.15"), 219);
    EXPECT_EQ(notifier->decodePemoServerOnline("{\"netCards\":5}", local, "127.0.0.14"), 219);
    std::vector<PemoServerInfo> all;
    server.registry.getAllRemoteServerInfo(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].serverKey, "peer");
}

// Packets 4 to 8 act only for the server registered at the sending address; each is
// tried from an unknown server, from another address of the registered one (it holds
// its key), from an address it cannot be placed by, and from its own address.
TEST_F(HandlerFixture, DeviceAndReconnectPacketsActOnlyForTheRegisteredSender)
{
    // peer names two cards but is registered at the first.
    ASSERT_EQ(announce(serverRecord("peer", {"127.0.0.9", "127.0.0.10"}, ""), "127.0.0.9"), 0);
    using Tool = HLHTNotifierTool;
    struct Case
    {
        const char* what;
        int (Tool::*decode)(const std::string&, const PemoServerInfo&, const std::string&);
        std::function<std::string(const std::string& key)> body;
        int unknown;
        int unplaced;
        int slot; // the adapter call of a handled packet, 0 for none
    };
    const auto device = [](const std::string& key) { return body(deviceRecord(key, "d1", "127.0.0.9")); };
    const auto deviceKey = [](const std::string& key) { return body(DeviceKeyBody{key, "d1"}); };
    const auto status = [](const std::string& key) { return body(DeviceOnlineStatusBody{key, "d1", -1}); };
    const std::vector<Case> cases = {
        {"device online", &Tool::decodeDeviceOnline, device, 225, 219, 2},
        {"device changed", &Tool::decodeDeviceChanged, device, 225, 219, 2},
        {"device offline", &Tool::decodeDeviceOffline, deviceKey, 227, 1, 4},
        {"reconnect request", &Tool::decodeReconnectSingleDeviceRequest, deviceKey, 229, 1, 0},
        {"reconnect response", &Tool::decodeReconnectSingleDeviceResponse, status, 231, 1, 5},
    };
    for (const Case& c : cases) {
        const auto callsBefore = [&] { return c.slot ? server.adapter.calls(c.slot).size() : 0u; };
        const std::size_t before = callsBefore();
        EXPECT_EQ((notifier.get()->*c.decode)(c.body("nobody"), local, "127.0.0.9"), c.unknown) << c.what;
        EXPECT_EQ((notifier.get()->*c.decode)(c.body("peer"), local, "127.0.0.10"), c.unknown) << c.what << ", forged";
        answersPing = false;
        EXPECT_EQ((notifier.get()->*c.decode)(c.body("peer"), local, "127.0.0.9"), c.unplaced) << c.what << ", no ping";
        answersPing = true;
        EXPECT_EQ((notifier.get()->*c.decode)(c.body("peer"), local, "127.0.0.11"), c.unplaced) << c.what << ", stranger";
        EXPECT_EQ(callsBefore(), before) << c.what << ": refused packets reach the core";
        EXPECT_EQ(registered("peer").strLocalIp, "127.0.0.9") << c.what;

        // Handled: the sender is registered again with the time of this packet.
        now += 10;
        EXPECT_EQ((notifier.get()->*c.decode)(c.body("peer"), local, "127.0.0.9"), 0) << c.what;
        EXPECT_EQ(callsBefore(), before + (c.slot ? 1 : 0)) << c.what;
        EXPECT_EQ(registered("peer").nReserved, now) << c.what;
    }

    const auto added = server.adapter.calls(2);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].text, "127.0.0.9");
    EXPECT_EQ(added[0].device.devChangeType, 0);
    EXPECT_EQ(added[0].device.strLocalNetCardIp, "127.0.0.2");
    EXPECT_EQ(added[0].device.serverKey, "peer");
    EXPECT_EQ(added[0].device.serverInfo.serverKey, "peer");
    EXPECT_EQ(added[0].device.serverInfo.strLocalIp, "127.0.0.9");
    const auto removed = server.adapter.calls(4);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].key, "d1");
    EXPECT_EQ(removed[0].text, "peer");
    const auto shown = server.adapter.calls(5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].key, "d1");
    EXPECT_EQ(shown[0].result, -1);

    // Unreadable bodies.
    EXPECT_EQ(notifier->decodeDeviceOnline("{\"deviceKey\":5}", local, "127.0.0.9"), 221);
    EXPECT_EQ(notifier->decodeDeviceOffline("[", local, "127.0.0.9"), 227);
    EXPECT_EQ(notifier->decodeReconnectSingleDeviceRequest("[", local, "127.0.0.9"), 229);
    EXPECT_EQ(notifier->decodeReconnectSingleDeviceResponse("[", local, "127.0.0.9"), 231);
}

// A reconnect request under this server's own key is not answered, also when a record
// of that key came in from the network.
TEST_F(HandlerFixture, AReconnectRequestUnderThisServersKeyIsRefused)
{
    ASSERT_EQ(announce(serverRecord("local", {"127.0.0.9"}, ""), "127.0.0.9"), 0);
    EXPECT_EQ(notifier->decodeReconnectSingleDeviceRequest(body(DeviceKeyBody{"local", "d1"}), local, "127.0.0.9"), 229);
}

TEST_F(HandlerFixture, AServerOfflineTakesTheDevicesOfTheSenderOnly)
{
    ASSERT_EQ(announce(serverRecord("peer", {"127.0.0.9", "127.0.0.10"}, ""), "127.0.0.9"), 0);
    EXPECT_EQ(notifier->decodePemoServerOffline(body(ServerKeyBody{"peer"}), local, "127.0.0.10"), 219);
    EXPECT_EQ(notifier->decodePemoServerOffline(body(ServerKeyBody{"nobody"}), local, "127.0.0.10"), 219);
    EXPECT_EQ(notifier->decodePemoServerOffline("[", local, "127.0.0.9"), 219);
    EXPECT_TRUE(server.adapter.calls(6).empty());
    EXPECT_EQ(notifier->decodePemoServerOffline(body(ServerKeyBody{"peer"}), local, "127.0.0.9"), 0);
    const auto gone = server.adapter.calls(6);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].key, "peer");
    // The registry keeps the record; only the expiry check removes it.
    EXPECT_EQ(registered("peer").strLocalIp, "127.0.0.9");
}

// A server's key is held by its address for as long as the expiry keeps its record
// (a silence of exactly the interval still counts as heard); one millisecond later
// another address of the server may take it.
TEST_F(HandlerFixture, AnotherAddressTakesAKeyOnlyOnceItsRecordCouldHaveExpired)
{
    const PemoServerInfo record = serverRecord("peer", {"127.0.0.9", "127.0.0.10"}, "");
    ASSERT_EQ(announce(record, "127.0.0.9"), 0);
    const std::uint64_t heard = now;
    now = heard + server.facade->environment().expiryIntervalMs();
    EXPECT_NE(announce(record, "127.0.0.10"), 0);
    EXPECT_EQ(registered("peer").strLocalIp, "127.0.0.9");
    EXPECT_EQ(registered("peer").nReserved, heard);
    ++now;
    EXPECT_EQ(announce(record, "127.0.0.10"), 0);
    EXPECT_EQ(registered("peer").strLocalIp, "127.0.0.10");
    EXPECT_EQ(registered("peer").nReserved, now);
}

// A body cut off in transit, or one whose last member has the wrong kind (the members
// before it are read), is refused even when it names the registered sender from its
// address: nothing of it reaches the core.
TEST_F(HandlerFixture, ASpoiledBodyFromTheRegisteredSenderReachesNothing)
{
    ASSERT_EQ(announce(serverRecord("peer", {"127.0.0.9"}, ""), "127.0.0.9"), 0);
    using Tool = HLHTNotifierTool;
    struct Case
    {
        const char* what;
        int (Tool::*decode)(const std::string&, const PemoServerInfo&, const std::string&);
        std::string whole;
        std::string wrongKind;
        int refused;
    };
    const std::string keys = "{\"serverKey\":\"peer\",\"deviceKey\":5}";
    const std::vector<Case> cases = {
        {"server offline", &Tool::decodePemoServerOffline, body(ServerKeyBody{"peer"}), "{\"serverKey\":5}", 219},
        {"device online", &Tool::decodeDeviceOnline, body(deviceRecord("peer", "d1", "127.0.0.9")), "", 221},
        {"device offline", &Tool::decodeDeviceOffline, body(DeviceKeyBody{"peer", "d1"}), keys, 227},
        {"reconnect request", &Tool::decodeReconnectSingleDeviceRequest, body(DeviceKeyBody{"peer", "d1"}), keys, 229},
        {"reconnect response", &Tool::decodeReconnectSingleDeviceResponse, body(DeviceOnlineStatusBody{"peer", "d1", -1}),
         "{\"serverKey\":\"peer\",\"deviceKey\":\"d1\",\"deviceOnlineStatus\":\"x\"}", 231},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.whole.back(), '}') << c.what;
        EXPECT_EQ((notifier.get()->*c.decode)(c.whole.substr(0, c.whole.size() - 1), local, "127.0.0.9"), c.refused)
            << c.what << ", cut off";
        if (!c.wrongKind.empty()) {
            EXPECT_EQ((notifier.get()->*c.decode)(c.wrongKind, local, "127.0.0.9"), c.refused) << c.what << ", wrong kind";
        }
    }
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_TRUE(server.adapter.calls(slot).empty()) << "adapter call " << slot;
    }
}
