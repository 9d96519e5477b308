// Servers' interconnection objects talking over loopback (127.0.0.N, one port per test):
// announcements, device lists, reconnects, expiry, stop, refused datagrams.

#include "interconnectiontestkit.h"

#include "logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace ictest;
using Call = RecordingAdapter::Call;

namespace {

void sharing(InterConnectionEnvironment& env)
{
    env.broadcastSurvive = true;
    env.broadcastInterval = 1000;
    env.checkRemoteServers = true;
    env.remoteServerTimeout = 3000;
}

std::string surviveOf(const std::string& key, const std::string& address)
{
    std::string body;
    encodeJsonBody(serverRecord(key, {address}, ""), body);
    return frame(HLHTNotifierTool::kServerSurvive, body);
}

std::string archiveOf(const std::string& key, const std::string& address, int command, DeviceDataMap devices = {})
{
    PemoDeviceData data;
    data.m_serverInfo = serverRecord(key, {address}, "");
    data.m_devMap = std::move(devices);
    data.m_remoteServerCmdType = command;
    std::string text;
    UdpProtoAnalyze().serialize_DeviceListData(data, text);
    return text;
}

auto slotWithKey(int slot, const std::string& key)
{
    return [slot, key](const Call& call) { return call.slot == slot && call.key == key; };
}

// A with device d1 on its card, then B, both sharing.
struct SharingPair
{
    SharingPair()
    {
        a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
        started = a.start() && b.start();
    }
    std::uint16_t port = freePort();
    TestServer a{"srvA", {"127.0.0.2"}, port, sharing};
    TestServer b{"srvB", {"127.0.0.3"}, port, sharing};
    bool started = false;
};

} // namespace

TEST(InterconnectionLoopback, NewcomerGetsTheDevicesAndLosesThemWhenTheirServerStops)
{
    SharingPair pair;
    ASSERT_TRUE(pair.started);
    TestServer& a = pair.a;
    TestServer& b = pair.b;

    // B's online packet makes A answer with its survive and its devices.
    ASSERT_TRUE(b.adapter.waitFor(slotWithKey(2, "d1")));
    const Call added = b.adapter.calls(2).front();
    EXPECT_EQ(added.text, "127.0.0.2");
    EXPECT_EQ(added.device.serverKey, "srvA");
    EXPECT_EQ(added.device.serverInfo.serverKey, "srvA");
    EXPECT_EQ(added.device.devChangeType, 0);
    EXPECT_EQ(added.device.strLocalNetCardIp, "127.0.0.3");
    EXPECT_TRUE(b.knows("srvA"));
    EXPECT_TRUE(eventually([&] { return a.knows("srvB"); }));

    // Changes of A's devices reach B as they happen.
    INTER_ST::DevicePortData d2 = deviceRecord("srvA", "d2", "127.0.0.2");
    d2.devChangeType = 0;
    INTER_ST::DevicePortData gone = deviceRecord("srvA", "d1", "127.0.0.2");
    gone.devChangeType = 1;
    INTER_ST::DevicePortData serial = deviceRecord("srvA", "d3", "");
    serial.devChangeType = 0;
    a.facade->sendCurrentLocalChangedDeviceList({{"d1", gone}, {"d2", d2}, {"d3", serial}});
    EXPECT_TRUE(b.adapter.waitFor(slotWithKey(2, "d2")));
    EXPECT_TRUE(b.adapter.waitFor(slotWithKey(4, "d1")));

    // A stops: its offline packet drops its devices at B at once.
    a.facade->unInit();
    EXPECT_TRUE(b.adapter.waitFor(slotWithKey(6, "srvA"), std::chrono::seconds(2)));
    EXPECT_TRUE(b.adapter.calls(2).size() == 2u); // d3 (no LAN card) was never sent
}

TEST(InterconnectionLoopback, SilentPeerExpires)
{
    const std::uint16_t port = freePort();
    TestServer b("srvB", {"127.0.0.3"}, port, [](InterConnectionEnvironment& env) {
        env.checkRemoteServers = true;
        env.remoteServerTimeout = 1000;
    });
    ASSERT_TRUE(b.start());
    RawPeer ghost("127.0.0.9", port);
    ghost.send(surviveOf("ghost", "127.0.0.9"));
    ASSERT_TRUE(eventually([&] { return b.knows("ghost"); }));
    EXPECT_TRUE(b.adapter.waitFor(slotWithKey(6, "ghost"), std::chrono::seconds(5)));
    EXPECT_FALSE(b.knows("ghost"));
}

TEST(InterconnectionLoopback, MalformedOversizedAndForgedDatagramsChangeNothing)
{
    LogCapture log;
    const std::uint16_t port = freePort();
    TestServer b("srvB", {"127.0.0.3"}, port);
    ASSERT_TRUE(b.start());
    RawPeer peer("127.0.0.9", port);
    std::string badChecksum = surviveOf("bad", "127.0.0.9");
    badChecksum.back() ^= 0x55;
    std::string huge = archiveOf("huge", "127.0.0.9", 0);
    huge.replace(huge.find(" 1 0 9 127.0.0.9"), 2, " 99999999999");
    peer.send("short");
    peer.send(std::string("\x97\x1C\x00\x03\x00\xDD\x00\x00\x96\x4D", 10)); // valid, but no body
    peer.send(badChecksum);
    peer.send(std::string("\x97\x1C", 2) + std::string(60000, 'x'));
    peer.send(huge);
    peer.send(frame(77, "{}"));
    peer.send(frame(HLHTNotifierTool::kServerSurvive, "{\"netCards\":5}"));
    peer.send(frame(HLHTNotifierTool::kDeviceOnline, "{\"deviceKey\":\"x\",\"serverKey\":\"nobody\"}"));
    // A server that exists, and a stranger claiming its key and dropping its devices.
    peer.send(surviveOf("peer9", "127.0.0.9"));
    ASSERT_TRUE(eventually([&] { return b.knows("peer9"); }));
    RawPeer stranger("127.0.0.10", port);
    stranger.send(surviveOf("peer9", "127.0.0.10"));
    ServerKeyBody offline{"peer9"};
    std::string body;
    encodeJsonBody(offline, body);
    stranger.send(frame(HLHTNotifierTool::kServerOffline, body));
    ASSERT_TRUE(log.waitFor("PemoServerOffline names the server [peer9] it is not", std::chrono::seconds(5)));

    EXPECT_TRUE(log.contains("claims the key [peer9] of the server at [127.0.0.9], refused!"));
    EXPECT_TRUE(log.contains("broadcast data is small [5]!"));
    EXPECT_TRUE(log.contains("broadcast data is small [10]!"));
    EXPECT_TRUE(log.contains("broadcast data checksum failed!"));
    EXPECT_TRUE(log.contains("Command [77] is failed!"));
    EXPECT_TRUE(log.contains("a count or length runs beyond the text"));
    EXPECT_TRUE(log.contains("ServerKey [nobody] not in local"));
    std::vector<INTER_ST::PemoServerInfo> all;
    b.registry.getAllRemoteServerInfo(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].strLocalIp, "127.0.0.9");
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_TRUE(b.adapter.calls(slot).empty()) << slot;
}

TEST(InterconnectionLoopback, PeerRuleDropsStrangersAndOtherSecrets)
{
    const std::uint16_t port = freePort();
    const auto rule = [](const std::string& allowed, const std::string& secret) {
        return [allowed, secret](InterConnectionEnvironment& env) {
            sharing(env);
            env.policy = std::make_shared<PeerPolicy>(allowed, secret, env.serverKey);
        };
    };
    TestServer b("srvB", {"127.0.0.3"}, port, rule("127.0.0.2|127.0.0.4|127.0.0.5", "s"));
    TestServer wrongSecret("srvC", {"127.0.0.4"}, port, rule("", "x"));
    TestServer noSecret("srvD", {"127.0.0.5"}, port, [](InterConnectionEnvironment& env) { sharing(env); });
    TestServer notListed("srvE", {"127.0.0.6"}, port, rule("", "s"));
    TestServer a("srvA", {"127.0.0.2"}, port, rule("", "s"));
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(wrongSecret.start());
    ASSERT_TRUE(noSecret.start());
    ASSERT_TRUE(notListed.start());
    ASSERT_TRUE(a.start());
    EXPECT_TRUE(eventually([&] { return b.knows("srvA") && a.knows("srvB"); }));
    // Another survive round of everyone has passed meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_FALSE(b.knows("srvC"));
    EXPECT_FALSE(b.knows("srvD"));
    EXPECT_FALSE(b.knows("srvE"));
    EXPECT_FALSE(wrongSecret.knows("srvB"));
}

TEST(InterconnectionLoopback, SealedReplaysAndForeignKeysChangeNothing)
{
    LogCapture log;
    const std::uint16_t port = freePort();
    TestServer b("srvB", {"127.0.0.3"}, port,
                 [](InterConnectionEnvironment& env) { env.policy = std::make_shared<PeerPolicy>("", "s", env.serverKey); });
    ASSERT_TRUE(b.start());
    RawPeer peer9("127.0.0.9", port);
    RawPeer peer10("127.0.0.10", port);
    const PeerPolicy seal9("", "s", "peer9");
    const PeerPolicy seal10("", "s", "peer10");
    const auto body = [](const auto& record) {
        std::string text;
        encodeJsonBody(record, text);
        return text;
    };
    peer9.send(seal9.seal(surviveOf("peer9", "127.0.0.9")));
    peer10.send(seal10.seal(surviveOf("peer10", "127.0.0.10")));
    ASSERT_TRUE(eventually([&] { return b.knows("peer9") && b.knows("peer10"); }));
    INTER_ST::DevicePortData d10 = deviceRecord("peer10", "d10", "127.0.0.10");
    peer10.send(seal10.seal(frame(HLHTNotifierTool::kDeviceOnline, body(d10))));
    ASSERT_TRUE(b.adapter.waitFor(slotWithKey(2, "d10")));

    // peer9 names peer10's device gone: the removal goes out bound to peer9, whose
    // device it is not; naming peer10 as the sender is refused at once.
    peer9.send(seal9.seal(frame(HLHTNotifierTool::kDeviceOffline, body(DeviceKeyBody{"peer9", "d10"}))));
    peer9.send(seal9.seal(frame(HLHTNotifierTool::kDeviceOffline, body(DeviceKeyBody{"peer10", "d10"}))));
    peer9.send(seal9.seal(frame(HLHTNotifierTool::kServerOffline, body(ServerKeyBody{"peer10"}))));
    ASSERT_TRUE(log.waitFor("PemoServerOffline names the server [peer10] it is not", std::chrono::seconds(5)));

    // A captured offline packet of peer10 counts once, however often it is sent again.
    const std::string offline = seal10.seal(frame(HLHTNotifierTool::kServerOffline, body(ServerKeyBody{"peer10"})));
    peer10.send(offline);
    peer10.send(offline);
    peer10.send(offline);
    // Datagrams are read in order: once this one is handled, the replays were too.
    peer9.send(seal9.seal(frame(HLHTNotifierTool::kServerOffline, body(ServerKeyBody{"peer9"}))));
    ASSERT_TRUE(b.adapter.waitFor(slotWithKey(6, "peer9")));

    EXPECT_EQ(b.adapter.calls(6).size(), 2u);
    EXPECT_EQ(b.adapter.calls(6).front().key, "peer10");
    const auto removals = b.adapter.calls(4);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals.front().key, "d10");
    EXPECT_EQ(removals.front().text, "peer9");
}

TEST(InterconnectionLoopback, SingleDeviceReconnectTravelsFramedToTheCards)
{
    SharingPair pair;
    ASSERT_TRUE(pair.started);
    TestServer& a = pair.a;
    TestServer& b = pair.b;
    ASSERT_TRUE(eventually([&] { return b.knows("srvA") && a.knows("srvB"); }));
    b.facade->reconnectSingleDevice("d1", "127.0.0.2", 221);
    b.facade->reconnectSingleDevice("nosuch", "127.0.0.2", 221);
    ASSERT_TRUE(b.adapter.waitFor(slotWithKey(5, "d1")));
    ASSERT_TRUE(b.adapter.waitFor(slotWithKey(5, "nosuch")));
    for (const Call& call : b.adapter.calls(5))
        EXPECT_EQ(call.result, call.key == "d1" ? 0 : -1) << call.key;

    // The text form, used for peers of versions below 200, is answered too.
    const auto answered = [&b] {
        const auto calls = b.adapter.calls(5);
        return std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.key == "d1" && c.result == 0; });
    };
    const auto before = answered();
    b.facade->reconnectSingleDevice("d1", "127.0.0.2", 150);
    EXPECT_TRUE(eventually([&] { return answered() > before; }));
}

TEST(InterconnectionLoopback, TextArchivesOnTheWildcardAndCardSockets)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
    ASSERT_TRUE(a.start());
    RawPeer peer("127.0.0.9", port);

    // An online archive broadcast reaches the wildcard socket and is answered there
    // with this server's devices of the matched card.
    peer.send(archiveOf("peer9", "127.0.0.9", server_onLine));
    const auto answers = peer.receiveUntil([](const auto& got) {
        for (const auto& datagram : got)
            if (datagram.second.rfind("22 serialization::archive", 0) == 0)
                return true;
        return false;
    });
    PemoDeviceData answer;
    bool found = false;
    for (const auto& datagram : answers)
        if (datagram.second.rfind("22 serialization::archive", 0) == 0)
            found = UdpProtoAnalyze().unserialize_DeviceListData(datagram.second, answer) == 0;
    ASSERT_TRUE(found);
    EXPECT_EQ(answer.m_remoteServerCmdType, server_updateData);
    EXPECT_EQ(answer.m_serverInfo.serverKey, "srvA");
    EXPECT_EQ(answer.m_devMap.count("d1"), 1u);

    // A device list sent to the card's own address: the records carry the sender's key.
    INTER_ST::DevicePortData remote = deviceRecord("", "r1", "127.0.0.9");
    remote.serverInfo = serverRecord("peer9", {"127.0.0.9"}, "");
    peer.send(archiveOf("peer9", "127.0.0.9", server_updateData, {{"r1", remote}}), "127.0.0.2");
    ASSERT_TRUE(a.adapter.waitFor([](const Call& c) { return c.slot == 1; }));
    const Call list = a.adapter.calls(1).front();
    EXPECT_EQ(list.key, "127.0.0.2");
    EXPECT_EQ(list.text, "127.0.0.9");
    ASSERT_EQ(list.devices.count("r1"), 1u);
    EXPECT_EQ(list.devices.at("r1").serverKey, "peer9");

    // Its offline archive drops its devices.
    peer.send(archiveOf("peer9", "127.0.0.9", server_offLine));
    EXPECT_TRUE(a.adapter.waitFor(slotWithKey(6, "peer9")));
}

// A sharing server keeps telling the network it is there: a survive from its card every
// interval, and again after the interconnection was stopped and started.
TEST(InterconnectionLoopback, SurvivesLeaveEveryIntervalAndAgainAfterARestart)
{
    const std::uint16_t port = freePort();
    RawPeer listener("0.0.0.0", port);
    TestServer s("srvS", {"127.0.0.2"}, port, sharing);
    const auto survivesAtLeast = [](int wanted) {
        return [wanted](const std::vector<std::pair<std::string, std::string>>& got) {
            return std::count_if(got.begin(), got.end(), [](const auto& datagram) {
                       return datagram.first == "127.0.0.2" && datagram.second.size() > HLHTNotifierTool::kFrameOverhead
                              && datagram.second[3] == HLHTNotifierTool::kServerSurvive;
                   }) >= wanted;
        };
    };
    ASSERT_TRUE(s.start());
    EXPECT_TRUE(survivesAtLeast(2)(listener.receiveUntil(survivesAtLeast(2))));

    s.facade->unInit();
    // A listener of its own, so that nothing of the first run counts.
    RawPeer afterRestart("0.0.0.0", port);
    ASSERT_TRUE(s.start());
    EXPECT_TRUE(survivesAtLeast(1)(afterRestart.receiveUntil(survivesAtLeast(1))));
}

TEST(InterconnectionLoopback, LifeCycle)
{
    LogCapture log;
    const std::uint16_t port = freePort();
    TestServer s("srvS", {"127.0.0.2", "127.0.0.3", "127.0.0.4"}, port, sharing);
    const LocalNetCardInfo card{"127.0.0.2", "255.0.0.0", "127.0.0.254"};

    EXPECT_FALSE(s.facade->dealLocalNetCardOnline(card));
    EXPECT_FALSE(s.facade->dealLocalNetCardOffline(card.localIP));
    EXPECT_FALSE(log.contains("hlht is closed already"));
    s.facade->unInit();
    EXPECT_TRUE(log.contains("InterConnectionWork_Stub unInit ok!"));

    ASSERT_TRUE(s.facade->init());
    EXPECT_TRUE(s.facade->init());
    EXPECT_TRUE(log.contains("InterConnectionWork_Stub is  already enabled !,ignored...", 2));
    s.facade->unInit();
    EXPECT_FALSE(s.facade->dealLocalNetCardOnline(card));
    EXPECT_TRUE(log.contains("hlht is closed already ,localIp:127.0.0.2 ,NetCard added!", 2));
    EXPECT_FALSE(s.facade->dealLocalNetCardOffline(card.localIP));
    EXPECT_TRUE(log.contains("hlht is closed already ,localIp:127.0.0.2,NetCard removed!", 2));
    EXPECT_TRUE(s.adapter.calls(7).empty());

    // After a restart the wildcard receiver listens again.
    ASSERT_TRUE(s.facade->init());
    RawPeer peer("127.0.0.9", port);
    peer.send(surviveOf("peer9", "127.0.0.9"));
    EXPECT_TRUE(eventually([&] { return s.knows("peer9"); }));

    ASSERT_TRUE(s.facade->dealLocalNetCardOnline(card));
    EXPECT_FALSE(s.facade->dealLocalNetCardOnline(card));
    EXPECT_TRUE(log.contains("add netcard Ip:127.0.0.2, but already exist!", 3));
    EXPECT_TRUE(s.facade->dealLocalNetCardOffline("10.1.2.3"));
    ASSERT_TRUE(s.facade->dealLocalNetCardOnline({"127.0.0.3", "255.0.0.0", "127.0.0.254"}));
    ASSERT_TRUE(s.facade->dealLocalNetCardOnline({"127.0.0.4", "255.0.0.0", "127.0.0.254"}));

    // Stopping sends one offline packet from every card before the sockets close.
    RawPeer listener("0.0.0.0", port);
    s.facade->unInit();
    const auto offlines = [](const auto& got) {
        std::set<std::string> sources;
        for (const auto& datagram : got)
            if (datagram.second.size() > 4 && datagram.second[3] == HLHTNotifierTool::kServerOffline)
                sources.insert(datagram.first);
        return sources;
    };
    const auto got = listener.receiveUntil([&](const auto& got) { return offlines(got).size() == 3; },
                                           std::chrono::seconds(3));
    EXPECT_EQ(offlines(got), (std::set<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.4"}));
    EXPECT_FALSE(s.knows("peer9")); // the stop empties the registry
}

TEST(InterconnectionLoopback, ASharingPortHeldByAnotherProgramFailsTheStart)
{
    // Another program holds the port without address reuse: the wildcard receiver
    // cannot bind, and the start says so.
    boost::asio::io_context io;
    boost::asio::ip::udp::socket holder(io, boost::asio::ip::udp::endpoint(boost::asio::ip::udp::v4(), 0));
    const std::uint16_t port = holder.local_endpoint().port();
    LogCapture log;
    TestServer s("srvS", {"127.0.0.2"}, port);
    EXPECT_FALSE(s.facade->init());
    EXPECT_FALSE(s.facade->isEnabled());
    EXPECT_TRUE(log.contains("create socket failed", 3));

    // Once the port is free the same server starts.
    holder.close();
    EXPECT_TRUE(s.facade->init());
}

TEST(InterconnectionLoopback, ATextReconnectRequestWithThisServersKeyGetsNoAnswer)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
    ASSERT_TRUE(a.start());
    RawPeer peer("127.0.0.9", port);
    const auto request = [](const std::string& key, const std::string& deviceKey) {
        PemoDeviceData data;
        data.m_serverInfo = serverRecord(key, {"127.0.0.9"}, "");
        data.m_remoteServerCmdType = server_singlePortReconnectRequest;
        data.m_udpDataInfo.deviceKey = deviceKey;
        std::string text;
        UdpProtoAnalyze().serialize_DeviceListData(data, text);
        return text;
    };
    // On each socket a request naming this server comes first, then a stranger's: the
    // datagrams of one socket are handled in order.
    peer.send(request("srvA", "ownWildcard"));
    peer.send(request("peer9", "lastWildcard"));
    peer.send(request("srvA", "ownCard"), "127.0.0.2");
    peer.send(request("peer9", "lastCard"), "127.0.0.2");

    std::set<std::string> answered;
    const auto collect = [&answered](const auto& got) {
        for (const auto& datagram : got) {
            PemoDeviceData answer;
            if (datagram.second.rfind("22 serialization::archive", 0) == 0
                && UdpProtoAnalyze().unserialize_DeviceListData(datagram.second, answer) == 0
                && answer.m_remoteServerCmdType == server_singlePortReconnectResponse)
                answered.insert(answer.m_udpDataInfo.deviceKey);
        }
        return answered.count("lastWildcard") && answered.count("lastCard");
    };
    peer.receiveUntil([&](const auto& got) {
        answered.clear();
        return collect(got);
    });
    EXPECT_EQ(answered, (std::set<std::string>{"lastWildcard", "lastCard"}));
}

TEST(InterconnectionLoopback, ACardGoingOfflineDropsItsRemoteDevicesOnceAndReportsSuccess)
{
    const std::uint16_t port = freePort();
    TestServer s("srvS", {"127.0.0.2", "127.0.0.3"}, port);
    ASSERT_TRUE(s.start());

    EXPECT_TRUE(s.facade->dealLocalNetCardOffline("127.0.0.3"));
    const auto dropped = s.adapter.calls(7);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.front().key, "127.0.0.3");

    // The card is gone: a second report of it changes nothing and is no failure; the
    // other card is still there.
    EXPECT_TRUE(s.facade->dealLocalNetCardOffline("127.0.0.3"));
    EXPECT_EQ(s.adapter.calls(7).size(), 1u);
    EXPECT_FALSE(s.facade->dealLocalNetCardOnline({"127.0.0.2", "255.0.0.0", "127.0.0.254"}));
}

TEST(InterconnectionLoopback, ATextArchiveFromASourceThatDoesNotAnswerThePingIsIgnored)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port,
                 [](InterConnectionEnvironment& env) { env.ping = [](const std::string& ip) { return ip != "127.0.0.9"; }; });
    a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
    ASSERT_TRUE(a.start());
    RawPeer unreachable("127.0.0.9", port);
    RawPeer reachable("127.0.0.10", port);

    // Both reach the wildcard socket in this order: once the second is registered the
    // first has been handled.
    unreachable.send(archiveOf("peer9", "127.0.0.9", server_onLine));
    reachable.send(archiveOf("peer10", "127.0.0.10", server_onLine));
    ASSERT_TRUE(eventually([&] { return a.knows("peer10"); }));
    EXPECT_FALSE(a.knows("peer9"));
}

TEST(InterconnectionLoopback, AnOfflineArchiveOnTheCardSocketOnlyDropsTheServersDevices)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    ASSERT_TRUE(a.start());
    RawPeer peer9("127.0.0.9", port);
    RawPeer peer10("127.0.0.10", port);

    peer9.send(archiveOf("peer9", "127.0.0.9", server_offLine), "127.0.0.2");
    ASSERT_TRUE(a.adapter.waitFor(slotWithKey(6, "peer9")));
    // A later device list on the same socket marks the end of the offline's handling.
    INTER_ST::DevicePortData remote = deviceRecord("peer10", "r10", "127.0.0.10");
    peer10.send(archiveOf("peer10", "127.0.0.10", server_updateData, {{"r10", remote}}), "127.0.0.2");
    ASSERT_TRUE(a.adapter.waitFor([](const Call& c) { return c.slot == 1 && c.text == "127.0.0.10"; }));

    const auto lists = a.adapter.calls(1);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.front().devices.count("r10"), 1u);
}

TEST(InterconnectionLoopback, ADatagramOnTheCardSocketIsHandledOnceWhenNothingFollows)
{
    // The card socket's reader waits in short rounds: a round that ends without a
    // datagram must not hand on the last one again.
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    ASSERT_TRUE(a.start());
    RawPeer peer9("127.0.0.9", port);
    peer9.send(archiveOf("peer9", "127.0.0.9", server_offLine), "127.0.0.2");
    ASSERT_TRUE(a.adapter.waitFor(slotWithKey(6, "peer9")));
    // Several of the reader's rounds pass.
    EXPECT_FALSE(eventually([&] { return a.adapter.calls(6).size() > 1; }, std::chrono::milliseconds(1500)));
    EXPECT_EQ(a.adapter.calls(6).size(), 1u);
}

TEST(InterconnectionLoopback, ACardThatCannotHaveItsSocketIsRefused)
{
    const std::uint16_t port = freePort();
    TestServer s("srvS", {"127.0.0.2"}, port);
    ASSERT_TRUE(s.facade->init());
    const std::vector<LocalNetCardInfo> cards{
        {"192.0.2.1", "255.255.255.0", "192.0.2.254"}, // not an address of this host
        {"127.0.0.3", "255.0.0", "127.0.0.254"},        // no dotted mask
        {"card", "255.0.0.0", "127.0.0.254"},           // no dotted address
    };
    for (const LocalNetCardInfo& card : cards)
        EXPECT_FALSE(s.facade->dealLocalNetCardOnline(card)) << card.localIP << " " << card.localIPMask;
    // A good card still comes up afterwards.
    EXPECT_TRUE(s.facade->dealLocalNetCardOnline({"127.0.0.2", "255.0.0.0", "127.0.0.254"}));
}
