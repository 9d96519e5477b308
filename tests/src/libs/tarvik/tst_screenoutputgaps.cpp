// The screen controller's output half without a screen: every operation refuses or
// answers empty, and nothing reaches the device.

#include "controlfixture.h"

#include <tarvik/screencontrol.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Tarvik::ScreenControl;
using tarviktest::ControlFixture;

using ScreenOutputGaps = ControlFixture;

TEST_F(ScreenOutputGaps, withoutAScreenNothingIsJoinedPushedOrMeasured)
{
    // The controller is built on a null screen, while the fixture's own screen stays in place and
    // serves as the source of a real output.
    ScreenControl control(nullptr);
    // A live output matters here, because a dead one would be refused for its own sake and hide
    // what the missing screen does.
    const auto output = screen->getOutputs().front();
    ASSERT_TRUE(output.data());
    EXPECT_FALSE(control.updateScreenMosaicData());
    EXPECT_FALSE(control.addOutput(output));
    EXPECT_FALSE(control.addOutput(output, 0, 1));
    EXPECT_FALSE(control.addOutput(output, QPoint(0, 0), false));
    EXPECT_FALSE(control.removeOutput(output));
    EXPECT_FALSE(control.contatinsOutput(0, 0));
    EXPECT_TRUE(control.getOutputByPoint(QPointF(0, 0)).isNull());
    EXPECT_EQ(control.getScreenMosaicRect(), QRectF());
    EXPECT_EQ(control.getScreenPhysicalRect(), QRectF());
    EXPECT_TRUE(calls().empty());
    // The refused removal must not detach the output from the screen that really holds it.
    EXPECT_TRUE(screen->containsOutput(output));
}

} // namespace
