// The device controller without a device: renaming an input for the multiviewer labels
// has nothing to go to and says so.

#include "controlfixture.h"

#include <tarvik/devicecontroler.h>

#include <gtest/gtest.h>

namespace {

using tarviktest::ControlFixture;

using DeviceControlerOrderTest = ControlFixture;

TEST_F(DeviceControlerOrderTest, withoutADeviceAnInputRenameReachesNoMultiviewer)
{
    const auto input = device->findInput(0);
    ASSERT_TRUE(input.data());
    EXPECT_FALSE(Tarvik::DeviceControler(nullptr).updateMvrInputName(input));
    EXPECT_TRUE(calls().empty());
}

} // namespace
