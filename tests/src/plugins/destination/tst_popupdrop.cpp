// The screen detail canvas where the device or the screen's kind says no: a drop whose
// timing the device refuses, a layout whose clearing the device refuses, edits on a
// screen of the hidden super kind; and the outputs a smaller grid leaves out.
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

// The outputs a smaller grid leaves out are taken off the screen as they are: only the
// outputs that keep a cell are moved.
TEST_F(PopupDropFixture, aSmallerGridMovesOnlyTheOutputsThatKeepACell)
{
    const auto s = screen(0);
    m_device->removeScreen(screen(1));
    s->setGrid(2, 3);
    for (int key : {4, 5}) {
        output(key)->setOrder(qMakePair(1, key - 3));
        s->addOutput(output(key));
    }
    output(2)->setOrder(qMakePair(0, 2));
    output(3)->setOrder(qMakePair(1, 0));
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(2, 2);
    ASSERT_EQ(s->getOutputs().size(), 4);
    for (int key : {4, 5})
        for (const auto& call : outputUpdates(output(key).get()))
            EXPECT_FALSE(call.hasKey(int(Model::Output::OrgPoint))) << "output " << key;
}

// A layout goes ahead only once the screen's layers, windows and AUX layers are cleared:
// when the device refuses the clearing, grid, orders and origins stay.
TEST_F(PopupDropFixture, aLayoutWhoseClearingTheDeviceRefusesChangesNothing)
{
    // The PGM layers are taken off first; the device refuses that.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Screen") && r.hasKey(int(Model::Screen::TakeOffPGM))) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    QList<QPair<int, int>> orders;
    for (const auto& o : screen(0)->getOutputs())
        orders << o->getOrder();
    view()->slot_setGridLayout(1, 4);
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(2, 2));
    QList<QPair<int, int>> after;
    for (const auto& o : screen(0)->getOutputs())
        after << o->getOrder();
    EXPECT_EQ(after, orders);
    for (const auto& o : screen(0)->getOutputs())
        EXPECT_TRUE(outputUpdates(o.get()).empty()) << int(o->getKeyNo());
}

// Only the shown screen has items: asking for the item of another screen's output gives
// none.
TEST_F(PopupDropFixture, aScreenNotShownHasNoOutputItems)
{
    ASSERT_NE(view()->findOutputItem(screen(0), output(0)), nullptr);
    ASSERT_TRUE(screen(1)->getOutputs().contains(output(4)));
    EXPECT_EQ(view()->findLayoutWidget(screen(1)), nullptr);
    EXPECT_EQ(view()->findOutputItem(screen(1), output(4)), nullptr);
}

// A free-placement layout on an empty screen takes free outputs into it; the size and
// rate it stores come from the outputs the screen held before, none here.
TEST_F(PopupDropFixture, aLayoutOnAnEmptyScreenTakesFreeOutputsAndStoresNoSize)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    auto empty = m_device->addScreen();
    ASSERT_TRUE(empty);
    activateScreen(empty);
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(1, 2);
    EXPECT_EQ(empty->getGrid(), qMakePair(1, 2));
    EXPECT_EQ(empty->getOutputs().size(), 2);
    EXPECT_EQ(empty->getFrameRate(), QSize(0, 0));
    EXPECT_EQ(empty->getRefreshRate(), 0.0f);
}

// Without an active screen there is nothing to lay out, check or clear.
TEST_F(PopupDropFixture, aQuickLayoutWithoutAnActiveScreenDoesNothing)
{
    activateScreen(nullptr);
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(view()->screenQuicklayout(1, 2));
    EXPECT_FALSE(view()->checkScreenLayout(1, 2));
    EXPECT_FALSE(view()->clearScreenContents());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}

// A free-placement layout on a screen that needs more outputs than it holds is refused
// with a warning while no compatible output is free, and the device is asked nothing;
// once one is free again the layout goes ahead.
TEST_F(PopupDropFixture, aLargerLayoutWithoutAFreeOutputWarnsAndSendsNothing)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    for (int key : {6, 7})
        screen(1)->addOutput(output(key));
    ASSERT_EQ(screen(0)->getOutputs().size(), 4);
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(3, 2);
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(2, 2));
    EXPECT_EQ(screen(0)->getOutputs().size(), 4);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text,
              "The output interface has been exhausted and cannot be completed!");

    screen(1)->removeOutput(output(7));
    ZW::testing::clearRecordedBoxes();
    view()->slot_setGridLayout(3, 2);
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(3, 2));
    EXPECT_TRUE(screen(0)->getOutputs().contains(output(7)));
    // Only the clearing question of the screen's layers is asked now.
    for (const auto& box : ZW::testing::recordedBoxes()) {
        EXPECT_NE(box.text, "The output interface has been exhausted and cannot be completed!");
    }
}

// An output dropped onto an empty screen has no screen timing to follow: it keeps its
// own, only its joining and placement reach the device, and the screen takes its size.
TEST_F(PopupDropFixture, aDropOntoAnEmptyScreenKeepsTheOutputsOwnTiming)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    auto empty = m_device->addScreen();
    ASSERT_TRUE(empty);
    activateScreen(empty);
    ASSERT_NE(view()->findLayoutWidget(empty), nullptr);
    Model::Output* dropped = output(6).get();
    auto own = dropped->getFrameTiming();
    own.refreshRate += 1.0f;
    dropped->setFrameTiming(own);
    dropped->setSampleRate(Model::Output::Sample422);
    control::CallRecorder::instance()->clear();
    view()->slot_dropped(dropped->getName(), QPointF(12.4, 7.6));
    ASSERT_EQ(empty->getOutputs().size(), 1);
    EXPECT_EQ(empty->getOutputs().first().get(), dropped);
    EXPECT_EQ(dropped->getOrgPoint(), QPoint(120, 80));
    EXPECT_TRUE(dropped->getFrameTiming() == own);
    EXPECT_EQ(dropped->getSampleRate(), Model::Output::Sample422);
    for (const auto& call : outputUpdates(dropped)) {
        EXPECT_FALSE(call.hasKey(int(Model::Output::FrameTiming)));
    }
    EXPECT_EQ(joins(empty.get()), 1);
    EXPECT_EQ(empty->getFrameRate(), dropped->getFrameRate());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
}
