// The registry's holds when a client holds several devices, or several clients
// stand in special mode on one device: what is removed, and which holder counts.

#include "logcapture.h"

#include <pemoservercore/clientmanager.h>

#include <gtest/gtest.h>

namespace {

bool maySend(ClientManager& registry, const char* client, const char* device, std::string* specialId = nullptr)
{
    std::string text;
    const bool allowed = registry.isCanSendToDevice(client, device, text, false);
    if (specialId)
        *specialId = text;
    return allowed;
}

} // namespace

// Removing one exclusive device of a client keeps its others; removing all of a
// client's devices keeps the other clients' holds.
TEST(ClientManagerHolds, removingExclusiveHoldsTouchesOnlyWhatIsNamed)
{
    ClientManager registry;
    ASSERT_EQ(registry.addClientKey_ExclusiveDevice("A", "d1"), 0);
    ASSERT_EQ(registry.addClientKey_ExclusiveDevice("A", "d2"), 0) << "a second device of the same client";
    ASSERT_EQ(registry.addClientKey_ExclusiveDevice("B", "d3"), 0);
    EXPECT_EQ(registry.addClientKey_ExclusiveDevice("B", "d2"), 216);
    {
        LogCapture capture;
        EXPECT_EQ(registry.addClientKey_ExclusiveDevice("A", "d2"), 0);
        EXPECT_TRUE(capture.contains(
            ", clientkey-devicekey:[A-d1] , clientkey-devicekey:[A-d2] , clientkey-devicekey:[B-d3] ,bIsFound:1", 1))
            << "a pair already held is not added twice";
    }

    EXPECT_EQ(registry.removeClientKey_ExclusiveDevice("B", "d1"), 1) << "not B's device";
    EXPECT_EQ(registry.removeClientKey_ExclusiveDevice("A", "d1"), 0);
    EXPECT_TRUE(maySend(registry, "C", "d1"));
    EXPECT_FALSE(maySend(registry, "C", "d2"));
    EXPECT_TRUE(registry.isDeviceOccupied("d2"));

    EXPECT_EQ(registry.removeClientKey_ExclusiveAllDevice("A"), 0);
    EXPECT_TRUE(maySend(registry, "C", "d2"));
    EXPECT_FALSE(maySend(registry, "C", "d3"));
    EXPECT_TRUE(maySend(registry, "B", "d3"));
}

// Two clients may have been put into special mode on one device: the first in key
// order is the holder that answers, and removing the device's special mode ends that
// holder's entry only.
TEST(ClientManagerHolds, theFirstSpecialModeHolderOfADeviceCounts)
{
    ClientManager registry;
    registry.addClientKey_specialMode("B", "d1", 20, false);
    registry.addClientKey_specialMode("A", "d1", 10, false);
    registry.addClientKey_specialMode("C", "d2", 30, false);

    std::string holder;
    EXPECT_FALSE(maySend(registry, "X", "d1", &holder));
    EXPECT_EQ(holder, "10");
    EXPECT_TRUE(maySend(registry, "A", "d1"));
    EXPECT_FALSE(maySend(registry, "B", "d1", &holder)) << "A comes first";
    EXPECT_EQ(holder, "10");

    registry.removeClientKeySpecialModeByDeviceKey("d1");
    EXPECT_FALSE(maySend(registry, "X", "d1", &holder)) << "B still holds d1";
    EXPECT_EQ(holder, "20");
    EXPECT_FALSE(maySend(registry, "X", "d2", &holder)) << "other devices keep their holders";
    EXPECT_EQ(holder, "30");

    LogCapture capture;
    registry.removeClientKeySpecialModeByDeviceKey("d1");
    EXPECT_EQ(capture.count("*Removed special mode deviceKey: d1 ", 1), 1);
    registry.removeClientKeySpecialModeByDeviceKey("d1");
    EXPECT_EQ(capture.count("*Removed special mode deviceKey:"), 1) << "nothing left to remove, nothing logged";
    EXPECT_TRUE(maySend(registry, "X", "d1"));
    EXPECT_FALSE(registry.isDeviceOccupied("d1"));
    EXPECT_TRUE(registry.isDeviceOccupied("d2"));
}
