// The Color page's contrast next to its brightness: loaded from the screen, sent with the
// hidden red, green and blue, and reset; and the gamma/hue/saturation reset that leaves
// every slider on the value sent.

#include "tst_pagefixture.h"

#include "destinationsupplementcolor.h"

#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/rgball.h>

#include <QPushButton>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementColor;

// The screen to activate and the contrast key expected for it. KindPageFixture and KindName rely
// on the member being called aux. The unnamed namespace keeps this type apart from the Kind in the
// other color test.
struct Kind
{
    bool aux;
    int contrast;
};

using ColorEdgesTest = KindPageFixture<Kind>;

TEST_P(ColorEdgesTest, theContrastIsLoadedSentWithItsHiddenColourAndReset)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    // All eight numbers differ, so a swapped component, or contrast mixed up with brightness,
    // would show in the checks.
    screen->getColorProperty().setRgbContrast(s_RGBAll(11, 22, 33, 44));
    screen->getColorProperty().setRgbBrightness(s_RGBAll(60, 61, 62, 63));
    DestinationSupplementColor page;
    page.enterWindow();
    // The editor's all-level value is the fourth component, hence 44 and 63.
    EXPECT_EQ(page.contrastEditor()->getAllValue(), 44);
    EXPECT_EQ(page.brightnessEditor()->getAllValue(), 63);
    ASSERT_TRUE(updates().empty());

    page.contrastEditor()->setAllValue(70);
    ASSERT_FALSE(updatesWith(kind.contrast).empty());
    // Comparing the sizes rules out updates without the contrast key, such as a brightness sent
    // along, without fixing how many updates an edit makes.
    EXPECT_EQ(updatesWith(kind.contrast).size(), updates().size());
    EXPECT_EQ(valueOf<s_RGBAll>(updates().back(), kind.contrast), s_RGBAll(11, 22, 33, 70));
    EXPECT_EQ(screen->getColorProperty().getRgbContrast(), s_RGBAll(11, 22, 33, 70));

    clearCalls();
    page.contrastEditor()->button()->click();
    // Unlike the edit above, the reset must take exactly one update, with the hidden 11, 22 and 33
    // going to 50 too.
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_EQ(valueOf<s_RGBAll>(updates().back(), kind.contrast), s_RGBAll(50, 50, 50, 50));
    EXPECT_EQ(page.contrastEditor()->getAllValue(), 50);
    // The neighbouring brightness keeps its stored values, hidden ones included, when the contrast
    // is reset.
    EXPECT_EQ(screen->getColorProperty().getRgbBrightness(), s_RGBAll(60, 61, 62, 63));
    savePicture(&page, kind.aux ? QStringLiteral("page-color-contrast-reset-aux.png")
                                : QStringLiteral("page-color-contrast-reset.png"));
}

TEST_P(ColorEdgesTest, theThreeValueResetLeavesEachSliderOnWhatWasSent)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    DestinationSupplementColor page;
    page.enterWindow();
    // The sliders are first moved off their reset values, 250 against 100, 90 against 0 and 80
    // against 50, so that a slider the reset skipped would be noticed.
    page.gammaEditor()->setCurValue(250);
    page.hueEditor()->setCurValue(90);
    page.saturationEditor()->setCurValue(80);
    clearCalls();

    page.resetButton()->click();
    // One update each for gamma, hue and saturation; sliders that sent again while being set back
    // would raise the count.
    EXPECT_EQ(updates().size(), 3u);
    EXPECT_EQ(page.gammaEditor()->getCurValue(), 100);
    EXPECT_EQ(page.hueEditor()->getCurValue(), 0);
    EXPECT_EQ(page.saturationEditor()->getCurValue(), 50);
    EXPECT_EQ(screen->getColorProperty().getTone(), 0);
    EXPECT_EQ(screen->getColorProperty().getSaturation(), 50);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColorEdgesTest, ::testing::Values(Kind{false, 60}, Kind{true, 21}), KindName());

} // namespace
} // namespace pagetest
