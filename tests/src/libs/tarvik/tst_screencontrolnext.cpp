// The screen controller taking layers away: the layer selected next when a PVW layer
// goes, and a screen that belongs to no device refusing to lose its layers.

#include "controlfixture.h"

#include <tarvik/screencontrol.h>

#include <model/screen.h>

#include <gtest/gtest.h>

namespace {

using Tarvik::ScreenControl;
using tarviktest::ControlFixture;

using ScreenControlNextTest = ControlFixture;

// Of two PVW layers, the second one going leaves the first: its position 0 is a layer.
TEST_F(ScreenControlNextTest, theLastOfTwoPvwLayersHandsTheSelectionToTheFirst)
{
    auto s = emptyScreen();
    auto first = pvwLayer(*s, 0);
    auto second = pvwLayer(*s, 1);
    ScreenControl control(s);
    EXPECT_EQ(control.getNextSelectedLayer(second), first);
    EXPECT_EQ(control.getNextSelectedLayer(first), second);
}

// A screen outside any device has no device to tell: nothing is sent, nothing is taken off
// its buses or out of it, and the caller hears of the failure.
TEST_F(ScreenControlNextTest, aScreenWithoutADeviceKeepsItsLayersAndSaysSo)
{
    auto loose = std::make_shared<Model::Screen>();
    auto layer = pvwLayer(*loose, 0);
    ScreenControl control(loose);
    EXPECT_FALSE(control.removeLayerFromPVW({layer}, true));
    EXPECT_FALSE(control.removeLayerFromPGM({layer}, true));
    EXPECT_FALSE(control.removeLayer(layer));
    EXPECT_FALSE(ScreenControl(nullptr).removeLayer(layer));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(loose->getPVWLayers().size(), 1u);
    EXPECT_EQ(loose->getLayers().size(), 1u);
}

} // namespace
