// The Color page against the demo device: the keys of a regular and an AUX screen side by
// side, gamma as hundredths, the resets, refusals and a screen without outputs.

#include "tst_pagefixture.h"

#include "destinationsupplementcolor.h"

#include <control/testing/script.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/rgball.h>

#include <QPushButton>

#include <functional>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementColor;

// One run of the parameterized tests: aux picks the screen that show() activates, and the four
// numbers are the keys expected in the page's updates for that screen. The initializers below are
// positional, so the order of the members matters.
struct Kind
{
    bool aux;
    int hue, gamma, saturation, brightness;
};

const Kind kRegular{false, 56, 57, 58, 59};
const Kind kAux{true, 17, 18, 19, 20};

// GetParam() hands each test body its Kind, so the same steps run once per screen kind with other
// keys.
class ColorPageTest : public PageFixture, public ::testing::WithParamInterface<Kind>
{
};

// The steps build on one another on a single page: each edit is checked in the last recorded
// update, and the calls are cleared where a later check counts them or needs a fresh list.
TEST_P(ColorPageTest, eachControlSendsItsKeyAndTheResetSendsThreeUpdates)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    DestinationSupplementColor page;
    page.enterWindow();
    ASSERT_TRUE(updates().empty());

    // The slider works in hundredths, so 220 has to go out, and reach the model, as 2.2.
    page.gammaEditor()->setCurValue(220);
    ASSERT_FALSE(updates().empty());
    // Equal sizes mean that no update went out without the gamma key, however many updates the one
    // edit causes.
    EXPECT_EQ(updatesWith(kind.gamma).size(), updates().size());
    EXPECT_DOUBLE_EQ(valueOf<double>(updates().back(), kind.gamma), 2.2);
    EXPECT_DOUBLE_EQ(screen->getColorProperty().getGamma(), 2.2);

    page.hueEditor()->setCurValue(-180);
    EXPECT_EQ(valueOf<int>(updates().back(), kind.hue), -180);

    // The hidden red, green and blue go with the visible all-level value.
    screen->getColorProperty().setRgbBrightness(s_RGBAll(10, 20, 30, 40));
    // Entering again loads the brightness just written to the model; clearing then drops the gamma
    // and hue calls, so the checks below see the brightness edit alone.
    page.enterWindow();
    clearCalls();
    page.brightnessEditor()->setAllValue(70);
    ASSERT_FALSE(updates().empty());
    // The edit replaces just the fourth value, 40 by 70; 10, 20 and 30 must come through
    // unchanged.
    EXPECT_EQ(valueOf<s_RGBAll>(updates().back(), kind.brightness), s_RGBAll(10, 20, 30, 70));

    clearCalls();
    page.resetButton()->click();
    const auto calls = updates();
    // The assertion on the size guards the indexing below, which also fixes the order: gamma, hue,
    // saturation.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_DOUBLE_EQ(valueOf<double>(calls[0], kind.gamma), 1.0);
    EXPECT_EQ(valueOf<int>(calls[1], kind.hue), 0);
    EXPECT_EQ(valueOf<int>(calls[2], kind.saturation), 50);
    EXPECT_EQ(page.gammaEditor()->getCurValue(), 100);

    clearCalls();
    // Brightness has a reset button of its own, and it sets the hidden components to 50 as well:
    // 10, 20, 30, 70 becomes 50 four times.
    page.brightnessEditor()->button()->click();
    ASSERT_FALSE(updatesWith(kind.brightness).empty());
    EXPECT_EQ(valueOf<s_RGBAll>(updates().back(), kind.brightness), s_RGBAll(50, 50, 50, 50));
    EXPECT_EQ(screen->getColorProperty().getRgbBrightness(), s_RGBAll(50, 50, 50, 50));
    savePicture(&page, kind.aux ? QStringLiteral("page-color-aux.png") : QStringLiteral("page-color.png"));
}

// The slider goes back to what the device holds once the editor is done reporting, and
// that sends nothing.
TEST_P(ColorPageTest, aRefusedChangeLeavesTheModelAndPutsTheSliderBack)
{
    const Kind kind = GetParam();
    const auto screen = show(kind.aux);
    DestinationSupplementColor page;
    page.enterWindow();
    control::testing::Script script;
    script.when(control::testing::Match().api(control::Api::Update)).refuse(QStringLiteral("busy"));
    page.saturationEditor()->setCurValue(80);
    // The reload after a refusal is posted, not run inside the edit, so it has to be delivered
    // before the slider is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(page.saturationEditor()->getCurValue(), 50);
    EXPECT_EQ(screen->getColorProperty().getSaturation(), 50);
    // The refused attempt is itself recorded; a second update would mean that putting the slider
    // back had sent something.
    EXPECT_EQ(updates().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColorPageTest, ::testing::Values(kRegular, kAux),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.aux ? "Aux" : "Regular"; });

class ColorPageStateTest : public PageFixture
{
};

TEST_F(ColorPageStateTest, gammaShowsAsRoundedHundredths)
{
    const auto screen = show(false);
    DestinationSupplementColor page;
    // Cases that tell rounding from truncation: 2.999 gives 299.9 and must show 300, and 0.29
    // times 100 falls just below 29 in floating point. 2.204 gives 220.4 and rounds down to 220.
    const std::pair<double, int> cases[] = {{2.3, 230}, {2.999, 300}, {0.29, 29}, {1.0, 100}, {2.204, 220}};
    for (const auto& c : cases) {
        screen->getColorProperty().setGamma(c.first);
        // The gamma is written straight to the model, so the page is entered anew for each case to
        // load it.
        page.enterWindow();
        EXPECT_EQ(page.gammaEditor()->getCurValue(), c.second) << c.first;
    }
    EXPECT_TRUE(updates().empty());
}

TEST_F(ColorPageStateTest, aScreenWithoutOutputsIsLockedUntilItGetsOne)
{
    const auto empty = m_device->addScreen();
    Model::object_brige::instance()->setActivedScreen(empty);
    DestinationSupplementColor page;
    page.enterWindow();
    EXPECT_FALSE(page.gammaEditor()->isEnabled());
    EXPECT_FALSE(page.resetButton()->isEnabled());
    // The slot is called directly, past the disabled editor, to show that it sends nothing on its
    // own account either.
    page.slot_GarmmaRgbValueChanged(150);
    EXPECT_TRUE(updates().empty());

    // The page is not entered again here: while entered, it must notice the new output by itself
    // and unlock.
    empty->addOutput(m_device->findOutput(7));
    EXPECT_TRUE(page.gammaEditor()->isEnabled());

    // Left: the page no longer follows the hub.
    page.leaveWindow();
    show(false);
    EXPECT_TRUE(page.gammaEditor()->isEnabled());
    // The editor is still enabled after leaving, so this edit is accepted by the widget but must
    // not reach the device.
    page.gammaEditor()->setCurValue(150);
    EXPECT_TRUE(updates().empty());
}

// Every control, not only gamma, stays quiet on a screen that has no outputs to change.
TEST_F(ColorPageStateTest, noControlSendsForAScreenWithoutOutputs)
{
    const auto empty = m_device->addScreen();
    Model::object_brige::instance()->setActivedScreen(empty);
    DestinationSupplementColor page;
    page.enterWindow();
    // The slots are called directly because the editors are locked; the name beside each call
    // labels a failure.
    const std::pair<const char*, std::function<void()>> controls[] = {
        {"brightness", [&] { page.slot_brightnessRgbValueChanged(QColor(10, 20, 30), 40); }},
        {"contrast", [&] { page.slot_contrastRgbValueChanged(QColor(10, 20, 30), 40); }},
        {"hue", [&] { page.slot_hueRgbValueChanged(30); }},
        {"saturation", [&] { page.slot_saturationRgbValueChanged(70); }},
    };
    for (const auto& control : controls) {
        control.second();
        // Delivering posted events first means a send that was merely deferred would be caught
        // too.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(updates().empty()) << control.first;
        clearCalls();
    }
}

// A refused change reloads the page later; a screen cleared in between leaves the
// controls locked instead of reading a screen that is gone.
TEST_F(ColorPageStateTest, aRefusalWhoseScreenGoesBeforeTheReloadLocksTheControls)
{
    show(false);
    DestinationSupplementColor page;
    page.enterWindow();
    control::testing::Script script;
    script.when(control::testing::Match().api(control::Api::Update)).refuse(QStringLiteral("busy"));
    page.saturationEditor()->setCurValue(80);
    // No events may run between the refused edit and this line, or the reload would still find the
    // screen. The empty weak pointer leaves the hub without an active screen when the reload
    // comes.
    Model::object_brige::instance()->setActivedScreen(std::weak_ptr<Model::Screen>());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(page.saturationEditor()->isEnabled());
    EXPECT_FALSE(page.resetButton()->isEnabled());
}

TEST_F(ColorPageStateTest, aFrozenPgmShowsTheTipOnEveryGroupOfARegularScreenOnly)
{
    // show() returns the common base, while the frozen flag is set through Model::Screen; the cast
    // succeeds because show(false) activates a regular screen.
    auto screen = std::dynamic_pointer_cast<Model::Screen>(show(false));
    screen->setPGMFrozen(true);
    DestinationSupplementColor page;
    page.enterWindow();
    EXPECT_TRUE(page.contrastGroup()->isTipVisible());
    // The page stays entered across the switch, so the tip has to go through its following of the
    // active screen.
    show(true);
    EXPECT_FALSE(page.contrastGroup()->isTipVisible());
}

} // namespace
} // namespace pagetest
