// Reverse look-ups from a card slot whose device is no longer there.

#include <slotrig.h>

#include <modelfixture.h>

#include <tarvik/resources.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::SlotRig;

using SlotLookupGaps = Model::testing::ModelFixture;

// A slot that is gone, or one a panel still holds after its device went away, finds no
// screens, outputs or inputs, whichever look-up is asked.
TEST_F(SlotLookupGaps, aSlotWithoutItsDeviceFindsNothing)
{
    std::shared_ptr<Slot> orphan;
    {
        SlotRig rig;
        orphan = rig.addOutputSlot(2, 0);
        auto screen = rig.addScreen({0, 1});
        ASSERT_EQ(getOutputOfSlot(orphan, std::weak_ptr<Screen>()).size(), 2u);
        ASSERT_EQ(getOutputsOfSlot(orphan).size(), 2);
    }
    ASSERT_EQ(orphan->parent(), nullptr);
    for (const auto& slot : {std::weak_ptr<Slot>(), std::weak_ptr<Slot>(orphan)}) {
        const bool gone = slot.expired();
        EXPECT_TRUE(getOutputOfSlot(slot, std::weak_ptr<Screen>()).empty()) << gone;
        EXPECT_TRUE(getScreensOfSlot(slot).empty()) << gone;
        EXPECT_TRUE(getOutputsOfSlot(slot).isEmpty()) << gone;
        EXPECT_TRUE(getInputOfSlots(slot).isEmpty()) << gone;
        EXPECT_TRUE(getOutputsOfConnector(slot, 0).isNull()) << gone;
        EXPECT_TRUE(getInputsOfConnector(slot, 0).isNull()) << gone;
    }
}

} // namespace
