/*
 * Exercises the registry that decides whether a client may send to a device, given exclusive holds
 * and special-mode holds. Each test that changes state builds its own ClientManager, so no hold
 * leaks from one test to the next. Permission checks go through a table of cases run against the
 * registry as it stands at that moment, so the order of adds, removes and checks within a test
 * matters. Other tests cover the registered-client list, the thread and connection relations, and
 * the log texts that accompany these decisions.
 */
#include "logcapture.h"

#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_types.h>

#include <gtest/gtest.h>

namespace {

// One permission query with its expected outcome. specialId is the text the query must hand back:
// the id of the special mode that refuses the send, or empty when the send is allowed or an
// exclusive hold refuses it.
struct SendCase
{
    const char* client;
    const char* device;
    bool connectionCheck;
    bool allowed;
    const char* specialId;
};

// Runs the rows in order without changing any hold itself. The checks are non-fatal, so one wrong
// row does not hide the rows after it.
void expectSends(ClientManager& registry, std::initializer_list<SendCase> cases)
{
    for (const SendCase& c : cases) {
        // A fresh string per row, so an id reported for one row cannot satisfy or spoil the next.
        std::string specialId;
        EXPECT_EQ(registry.isCanSendToDevice(c.client, c.device, specialId, c.connectionCheck), c.allowed)
            << c.client << " -> " << c.device;
        EXPECT_EQ(specialId, c.specialId) << c.client << " -> " << c.device;
    }
}

} // namespace

TEST(ClientManager, withoutHoldsEveryClientMaySendToEveryDevice)
{
    ClientManager registry;
    LogCapture capture;
    expectSends(registry, {{"A", "d1", false, true, ""},
                           {"B", "d2", false, true, ""},
                           {INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY, "d1", true, true, ""}});
    EXPECT_FALSE(registry.isDeviceOccupied("d1"));
    // Both parts log that they found no hold.
    EXPECT_TRUE(capture.contains("current all specialModeClientKey: ,curClient:A,deviceKey:d1 ,bIsFound:0,bIsEnable1:1", 0));
    EXPECT_TRUE(capture.contains("current all exclusiveDeviceClientKey: ,curClient:A,deviceKey:d1,bIsFound:0,bIsEnable2:1", 0));
}

TEST(ClientManager, exclusiveHolderKeepsTheDevice)
{
    ClientManager registry;
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("A", "d1"), 0);
    // 216 is the result when another client already holds the device; the holder asking again gets
    // 0.
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("B", "d1"), 216);
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("A", "d1"), 0) << "held already: nothing added";
    EXPECT_TRUE(registry.isDeviceOccupied("d1"));
    expectSends(registry, {{"A", "d1", false, true, ""},
                           {"B", "d1", false, false, ""},
                           {INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY, "d1", true, false, ""},
                           {"B", "d2", false, true, ""}});

    EXPECT_EQ(registry.removeClientKey_ExclusiveDevice("A", "d1"), 0);
    // The repeated add above left a single entry, so one removal empties it and the second finds
    // nothing and returns 1.
    EXPECT_EQ(registry.removeClientKey_ExclusiveDevice("A", "d1"), 1) << "the pair was held once";
    EXPECT_FALSE(registry.isDeviceOccupied("d1"));

    // B was refused d1 while A held it and gets it now, which shows that the removal really freed
    // the device.
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("B", "d1"), 0);
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("B", "d2"), 0);
    EXPECT_EQ(registry.removeClientKey_ExclusiveAllDevice("B"), 0);
    expectSends(registry, {{"A", "d1", false, true, ""}, {"A", "d2", false, true, ""}});
}

TEST(ClientManager, specialModeHolderAndHeartbeat)
{
    ClientManager registry;
    // The last argument decides whether a connection check passes the hold: d1 is entered with
    // true and lets checks through, d3 with false and refuses them with its id 90.
    registry.addClientKey_specialMode("A", "d1", 77, true);
    // A already stands in special mode on d1, and this second entry does not take effect: below, B
    // may send to d2 and is still refused on d1 with id 77.
    registry.addClientKey_specialMode("A", "d2", 78, false);
    registry.addClientKey_specialMode("C", "d3", 90, false);
    expectSends(registry, {{"A", "d1", false, true, ""},
                           {INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY, "d1", true, true, ""},
                           {"B", "d1", false, false, "77"},
                           {"B", "d2", false, true, ""},
                           {INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY, "d3", true, false, "90"},
                           {"B", "d1", true, true, ""}});

    // Special mode can be ended from either side: by device here, by client for A below.
    registry.removeClientKeySpecialModeByDeviceKey("d3");
    expectSends(registry, {{"B", "d3", false, true, ""}});
    registry.removeClientKey_SpecialMode("A");
    expectSends(registry, {{"B", "d1", false, true, ""}});
}

// A device in another client's special mode (an upgrade, say) is occupied; the other
// devices are not, whoever holds special modes on them.
TEST(ClientManager, aSpecialModeOccupiesItsDeviceOnly)
{
    ClientManager registry;
    registry.addClientKey_specialMode("A", "d1", 77, true);
    // The query names no client, so it tells whether anyone holds the device, not whether a given
    // client may use it.
    EXPECT_TRUE(registry.isDeviceOccupied("d1"));
    EXPECT_FALSE(registry.isDeviceOccupied("d2"));
    registry.removeClientKey_SpecialMode("A");
    EXPECT_FALSE(registry.isDeviceOccupied("d1"));
}

TEST(ClientManager, specialModeAndExclusiveAreBothChecked)
{
    ClientManager registry;
    registry.addClientKey_specialMode("A", "d1", 5, true);
    // An exclusive hold is granted although A is in special mode on d1, so both kinds of hold can
    // exist on one device.
    ASSERT_EQ(registry.addClientKey_ExclusiveDevice("B", "d1"), 0);
    LogCapture capture;
    // Each client is stopped by the other's hold: A by B's exclusive hold, which reports no id,
    // and B by A's special mode, which reports 5. Neither can send.
    expectSends(registry, {{"A", "d1", false, false, ""}, {"B", "d1", false, false, "5"}});
    EXPECT_EQ(capture.count("bIsEnable1:", 0), 2) << "both parts are always logged";
    EXPECT_EQ(capture.count("bIsEnable2:", 0), 2);
    EXPECT_TRUE(capture.contains(", clientkey-devicekey-specialId:[A-d1-5] ,curClient:B,deviceKey:d1 ,bIsFound:1,bIsEnable1:0"));
    EXPECT_TRUE(capture.contains(", clientkey-devicekey:[B-d1] ,curClient:A,deviceKey:d1,bIsFound:1,bIsEnable2:0"));
}

TEST(ClientManager, specialModeStartChecksTheHoldersOfThatDeviceOnly)
{
    ClientManager registry;
    ASSERT_EQ(registry.addClientKey_ExclusiveDevice("X", "dx"), 0);
    struct Case
    {
        const char* client;
        const char* device;
        std::uint64_t id;
        int result;
        const char* holderText;
    };
    // The rows share one registry and build on each other. A starts on d1 with id 7 and renews to
    // 8, so B's attempt reports 8; A's request for d2 then fails with its own id 8, because it is
    // still on d1. That leaves d2 free for B in the last row.
    const Case cases[] = {
        {"A", "d1", 7, ClientManager::kSpecialStarted, ""}, // another device's exclusive holder does not count
        {"A", "d1", 8, ClientManager::kSpecialRenewed, ""},
        {"B", "d1", 9, ClientManager::kSpecialHeld, "8"},   // the renewed id
        {"B", "dx", 9, ClientManager::kSpecialHeld, ""},    // held exclusively by X
        {"A", "d2", 9, ClientManager::kSpecialOtherDevice, "8"},
        {"X", "dx", 3, ClientManager::kSpecialStarted, ""}, // its own exclusive device
        {"B", "d2", 4, ClientManager::kSpecialStarted, ""},
    };
    for (const Case& c : cases) {
        std::string holder;
        EXPECT_EQ(registry.startSpecialMode(c.client, c.device, c.id, false, holder), c.result) << c.client << " " << c.device;
        EXPECT_EQ(holder, c.holderText) << c.client << " " << c.device;
    }
    // The refusals changed nothing: A still holds d1 under id 8, B holds d2.
    expectSends(registry, {{"A", "d1", false, true, ""}, {"C", "d1", false, false, "8"}, {"C", "d2", false, false, "4"}});
}

TEST(ClientManager, registeredClientsAndAutoReportReceivers)
{
    ClientManager registry;
    LogCapture capture;
    registry.addClientKey_Registered("b");
    registry.addClientKey_Registered("a");
    // The duplicate is logged but not stored, so the count stays at 2.
    registry.addClientKey_Registered("a");
    EXPECT_EQ(registry.getRegisteredClientCount(), 2);
    EXPECT_EQ(capture.count(" ClientKey was exist in registerMap", 2), 1);
    EXPECT_TRUE(capture.contains("current all Registered ClientKey:,client: a,client: b", 1));

    registry.addClientKey_specialMode("a", "d1", 1, false);
    // The old content proves that the call replaces what the vector held instead of appending to
    // it.
    std::vector<std::string> receivers{"stale"};
    registry.getNoSpecialModeClients(receivers);
    EXPECT_EQ(receivers, std::vector<std::string>{"b"});
    EXPECT_TRUE(capture.contains("clientVec_out = 1 , clients(can receive auto report deviceinfo): b!", 1));

    std::set<std::string> all{"stale"};
    registry.getallClients(all);
    EXPECT_EQ(all, (std::set<std::string>{"a", "b"}));

    registry.removeClientKey_Registered("a");
    // The second removal finds nothing and logs an error, so the success and failure texts each
    // appear once.
    registry.removeClientKey_Registered("a");
    EXPECT_FALSE(registry.isRegisteredClient("a"));
    EXPECT_TRUE(registry.isRegisteredClient("b"));
    EXPECT_EQ(capture.count(" Erased clientKey:a  from registeredClientVec !!! ", 1), 1);
    EXPECT_EQ(capture.count(" ERROR!!! Failed to erase clientKey [a]  from registeredClientVec!!! ", 3), 1);
}

TEST(ClientManager, relationsAndLocalClients)
{
    ClientManager registry;
    LogCapture capture;
    registry.removeServerConnectRelation("nobody");
    registry.removeThreadIdClientKeyRelation("4242");
    EXPECT_TRUE(capture.contains(" relation is not exist !!! clientkey is : nobody", 3));
    EXPECT_TRUE(capture.contains(" relation is not exist !!! strThreadId is : 4242", 3));

    registry.addThreadIdClientKeyRelation("4242", "A");
    // Adding the same thread id again replaces its client, so the lookup gives B and one removal
    // clears the relation.
    registry.addThreadIdClientKeyRelation("4242", "B");
    std::string client;
    ASSERT_TRUE(registry.getThreadIdClientKeyRelation("4242", client));
    EXPECT_EQ(client, "B");
    registry.removeThreadIdClientKeyRelation("4242");
    EXPECT_FALSE(registry.getThreadIdClientKeyRelation("4242", client));

    // The settings are not loaded here, so the listen port is its initial 15200.
    const std::pair<const char*, bool> keys[] = {
        {"127.0.0.1_15200", true}, {"127.0.0.1_18951", false}, {"192.168.1.2_15200", false}, {"127.0.0.12_15200", false}};
    for (const auto& k : keys) {
        registry.addServerConnectRelation("A", k.first);
        EXPECT_EQ(registry.getServerConnectRelation("A"), k.first);
        EXPECT_EQ(registry.isLocalClient("A"), k.second) << k.first;
    }
    // Without a relation the lookup yields an empty string and the client is not local.
    registry.removeServerConnectRelation("A");
    EXPECT_EQ(registry.getServerConnectRelation("A"), "");
    EXPECT_FALSE(registry.isLocalClient("A"));
}

// Compares addresses, so two calls must return the same object and not equal copies.
TEST(ClientManager, instanceIsOneObject)
{
    EXPECT_EQ(&ClientManager::instance(), &ClientManager::instance());
}
