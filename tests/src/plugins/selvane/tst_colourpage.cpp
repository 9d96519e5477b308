// The colour page of the output pop-up without a selected output, without an active
// device, on a screen whose PGM is frozen, and before it is first entered.
#include "popupfixture.h"

#include "outputsupplementcolor.h"
#include "outputsupplementwidget.h"
#include "selvanemode.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Selvane::Internal;

namespace {

class ColourPageTest : public PopupFixture
{
protected:
    // The pop-up shown with its colour tab entered.
    OutputSupplementColor* openColourPage() { return tab<OutputSupplementColor>(openPopup(), 2); }
    // Brightness, contrast and gamma/hue/saturation.
    static QList<Korvo::Widgets::GroupWidget*> groups(OutputSupplementColor* page)
    {
        return page->findChildren<Korvo::Widgets::GroupWidget*>();
    }
    // An output of the active device on a screen, and that screen.
    std::pair<Model::Output*, std::shared_ptr<Model::Screen>> outputOnAScreen() const
    {
        for (const auto& screen : m_device->getScreens())
            for (const auto& ref : screen->getOutputs())
                if (ref.data())
                    return {ref.data(), screen};
        return {nullptr, nullptr};
    }
};

} // namespace

TEST_F(ColourPageTest, withoutASelectedOutputThePageIsDisabledAndSendsNothing)
{
    select({6});
    OutputSupplementColor* page = openColourPage();
    ASSERT_TRUE(page);
    select({6});
    ASSERT_TRUE(page->isEnabled());

    Model::object_brige::instance()->clearOutputList(true);
    settle();
    EXPECT_FALSE(page->isEnabled());
    clearCalls();
    page->gammaSlider()->setCurValue(150);
    page->hueSlider()->setCurValue(20);
    page->resetBrightness();
    page->resetContrast();
    page->resetGammaHueSaturation();
    EXPECT_TRUE(outputUpdates().empty());

    // A new selection enables the page and loads its values without sending them.
    output(6)->getColorProperty().setGamma(2.0);
    select({6});
    settle();
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(page->gammaSlider()->getCurValue(), 200);
    EXPECT_TRUE(outputUpdates().empty());
}

TEST_F(ColourPageTest, aFrozenPGMDisablesThePageWithTipsAndWithoutADeviceNoRuleApplies)
{
    const auto held = outputOnAScreen();
    ASSERT_TRUE(held.first) << "the demo device has an output on a screen";
    select({int(held.first->getKeyNo())});
    OutputSupplementColor* page = openColourPage();
    ASSERT_TRUE(page);
    select({int(held.first->getKeyNo())});
    EXPECT_TRUE(page->isEnabled());
    ASSERT_EQ(groups(page).size(), 3);
    for (auto* group : groups(page))
        EXPECT_FALSE(group->isTipVisible());

    held.second->setPGMFrozen(true);
    page->enterWindow();
    settle();
    EXPECT_FALSE(page->isEnabled());
    for (auto* group : groups(page)) {
        EXPECT_TRUE(group->isTipVisible());
        EXPECT_EQ(group->tip(), QStringLiteral("(PGM is frozen, cannot be adjusted temporarily)"));
    }

    // With no active device the output is shown, enabled and without tips.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    Model::object_brige::instance()->appendSelectedOutput(m_device->findOutput(held.first->getKeyNo()));
    settle();
    EXPECT_TRUE(page->isEnabled());
    for (auto* group : groups(page))
        EXPECT_FALSE(group->isTipVisible());
}

TEST_F(ColourPageTest, aPageNotYetEnteredLoadsNothingUntilItIsEntered)
{
    enterOutputMode();
    output(6)->getColorProperty().setGamma(2.0);
    output(6)->getColorProperty().setSaturation(77);
    select({6});
    OutputSupplementColor page(nullptr);
    select({6});
    settle();
    EXPECT_NE(page.gammaSlider()->getCurValue(), 200);
    EXPECT_NE(page.saturationSlider()->getCurValue(), 77);

    page.enterWindow();
    EXPECT_EQ(page.gammaSlider()->getCurValue(), 200);
    EXPECT_EQ(page.saturationSlider()->getCurValue(), 77);
}
