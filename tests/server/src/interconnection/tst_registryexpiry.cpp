// The registry of remote servers and the expiry of silent ones.

#include "interconnectiontestkit.h"

#include <pemointerconnectionwork/checkremoteserverconnection.h>

#include "logcapture.h"

#include <gtest/gtest.h>

using namespace ictest;

TEST(RemoteServerRegistry, AddReplaceFindRemoveClear)
{
    LogCapture log;
    RemoteServerInfoManager registry;
    INTER_ST::PemoServerInfo a = serverRecord("a", {"127.0.0.2"}, "");
    a.strLocalIp = "9.9.9.9";
    registry.addNewRemoteServerInfo(a, "127.0.0.2");
    registry.addNewRemoteServerInfo(serverRecord("b", {"127.0.0.3"}, ""), "127.0.0.3");
    a.hostName = "renamed";
    registry.addNewRemoteServerInfo(a, "127.0.0.2");
    EXPECT_TRUE(log.contains("update...,addNewRemoteServerInfo::recvServerInfo:", 0));

    std::vector<INTER_ST::PemoServerInfo> all{INTER_ST::PemoServerInfo()};
    registry.getAllRemoteServerInfo(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].serverKey, "a");
    EXPECT_EQ(all[0].hostName, "renamed");
    EXPECT_EQ(all[0].strLocalIp, "127.0.0.2"); // the receiving address, not the record's

    INTER_ST::PemoServerInfo stale = all[0];
    stale.nReserved = 42;
    registry.removeRemoteServerInfoData(stale);
    EXPECT_TRUE(log.contains("no found remoteServerInfo :a", 3));
    registry.removeRemoteServerInfoData(all[0]);
    INTER_ST::PemoServerInfo out;
    out.hostName = "untouched";
    EXPECT_FALSE(registry.findRemoteServerinfo("a", out));
    EXPECT_EQ(out.hostName, "untouched");
    registry.clearAllRemoteServerInfo();
    registry.getAllRemoteServerInfo(all);
    EXPECT_TRUE(all.empty());
}

TEST(RemoteServerExpiry, StrictlyLongerSilenceExpiresOnlyOthers)
{
    LogCapture log;
    const std::uint64_t now = 1000000;
    TestServer server("self", {"127.0.0.2"}, 9, [now](InterConnectionEnvironment& env) {
        env.clock = [now] { return now; };
        env.remoteServerTimeout = 20000;
    });
    const auto add = [&](const std::string& key, std::uint64_t time) {
        INTER_ST::PemoServerInfo info = serverRecord(key, {"127.0.0.5"}, "");
        info.nReserved = time;
        server.registry.addNewRemoteServerInfo(info, "127.0.0.5");
    };
    add("fresh", now - 20000);
    add("silent", now - 20001);
    add("future", now + 5); // clock set back: a huge unsigned difference
    add("self", now - 50000);
    CheckRemoteServerConnection check(server.facade);
    check.subRun();
    EXPECT_TRUE(server.knows("fresh"));
    EXPECT_FALSE(server.knows("silent"));
    EXPECT_FALSE(server.knows("future"));
    EXPECT_TRUE(server.knows("self"));
    EXPECT_TRUE(log.contains("error, is local server", 3));
    const auto calls = server.adapter.calls(6);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].key, "silent");
    EXPECT_EQ(calls[1].key, "future");
}

TEST(RemoteServerExpiry, ARecordHeardAgainBeforeItsRemovalStays)
{
    RemoteServerInfoManager registry;
    INTER_ST::PemoServerInfo info = serverRecord("p", {"127.0.0.5"}, "");
    info.nReserved = 100;
    registry.addNewRemoteServerInfo(info, "127.0.0.5");
    info.nReserved = 25000; // a datagram arrived after the pass took its copy
    registry.addNewRemoteServerInfo(info, "127.0.0.5");
    EXPECT_FALSE(registry.removeIfSilent("p", 20000, 30000));
    EXPECT_TRUE(registry.removeIfSilent("p", 20000, 45001));
}

// A datagram that arrives while the pass runs keeps the server and its devices.
TEST(RemoteServerExpiry, AServerHeardDuringThePassKeepsItsDevices)
{
    const std::uint64_t now = 1000000;
    RemoteServerInfoManager* registry = nullptr;
    TestServer server("self", {"127.0.0.2"}, 9, [&](InterConnectionEnvironment& env) {
        env.remoteServerTimeout = 20000;
        env.clock = [&registry, now] {
            INTER_ST::PemoServerInfo heard = serverRecord("p", {"127.0.0.5"}, "");
            heard.nReserved = now;
            registry->addNewRemoteServerInfo(heard, "127.0.0.5");
            return now;
        };
    });
    registry = &server.registry;
    INTER_ST::PemoServerInfo info = serverRecord("p", {"127.0.0.5"}, "");
    info.nReserved = now - 30000;
    server.registry.addNewRemoteServerInfo(info, "127.0.0.5");
    CheckRemoteServerConnection(server.facade).subRun();
    EXPECT_TRUE(server.knows("p"));
    EXPECT_TRUE(server.adapter.calls(6).empty());
}

TEST(RemoteServerExpiry, ThreadStartsWithAPassAndStopsPromptly)
{
    TestServer server("self", {"127.0.0.2"}, 9);
    INTER_ST::PemoServerInfo info = serverRecord("old", {"127.0.0.5"}, "");
    info.nReserved = 0; // silent since the clock began
    server.registry.addNewRemoteServerInfo(info, "127.0.0.5");
    auto check = std::make_shared<CheckRemoteServerConnection>(server.facade);
    ASSERT_TRUE(check->init());
    EXPECT_TRUE(server.adapter.waitFor([](const RecordingAdapter::Call& c) { return c.slot == 6 && c.key == "old"; }));
    const auto begin = std::chrono::steady_clock::now();
    check->unInit();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    LogCapture log;
    check->unInit();
    EXPECT_TRUE(log.contains("CheckRemoteServerConnection Thread runningStatus:0", 0));
}
