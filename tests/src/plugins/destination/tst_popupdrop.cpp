// The screen detail canvas where the device or the screen's kind says no: a drop whose
// timing the device refuses, and edits on a screen of the hidden super kind.
#include "popupfixture.h"

#include "screendetailview.h"

#include <control/callrecorder.h>
#include <fenwald/screenitemwidget.h>
#include <model/device.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;

namespace {

int joins(const Model::Screen* screen)
{
    int n = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        n += call.object.address == screen && call.hasKey(int(Model::Screen::OutputJoined));
    return n;
}

} // namespace

class PopupDropFixture : public PopupFixture
{
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        openPopup();
        activateScreen(screen(0));
        control::CallRecorder::instance()->clear();
        ZW::testing::clearRecordedBoxes();
    }
};

// The screen's timing is copied to the dropped output first: when the device refuses it,
// the output stays off the screen with its own formats and the user is told.
TEST_F(PopupDropFixture, aDropWhoseTimingTheDeviceRefusesLeavesTheOutputOffTheScreen)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    view()->showScreen(screen(0));
    Model::Output* dragged = output(6).get();
    auto own = dragged->getFrameTiming();
    own.refreshRate += 1.0f;
    dragged->setFrameTiming(own);
    dragged->setSampleRate(Model::Output::Sample422);
    ASSERT_NE(output(0)->getSampleRate(), Model::Output::Sample422);
    refuseOutputKey(int(Model::Output::FrameTiming));
    control::CallRecorder::instance()->clear();
    view()->slot_dropped(dragged->getName(), QPointF(-500.6, -500.4));
    EXPECT_FALSE(screen(0)->getOutputs().contains(output(6)));
    EXPECT_EQ(joins(screen(0).get()), 0);
    EXPECT_TRUE(dragged->getFrameTiming() == own);
    EXPECT_EQ(dragged->getSampleRate(), Model::Output::Sample422);
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text, "Fail to add output to screen.");
}

// A screen of the hidden super kind is not edited on this canvas: closing one of its
// output items removes nothing and sends nothing.
TEST_F(PopupDropFixture, closingAnOutputOfASuperKindScreenRemovesNothing)
{
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    screen(0)->setScreenType(Model::ScreenBase::SuperScreen);
    item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    control::CallRecorder::instance()->clear();
    view()->slot_panelItemClosed(item);
    EXPECT_TRUE(screen(0)->getOutputs().contains(output(0)));
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    screen(0)->setScreenType(Model::ScreenBase::NormalScreen);
}
