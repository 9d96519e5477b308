// The Output page around its edits: the frame still follows the editor after the page is
// shown again or the editor reloaded, an applied area clears the screen's physical size,
// a refused one shows the held area, and an output that left the selection or the device
// changes nothing and reports no failure.

#include "tst_pagefixture.h"

#include "destinationsupplementoutput.h"

#include <control/testing/script.h>
#include <korvowidgets/supplememtinterceptwidget.h>

#include <QGraphicsRectItem>
#include <QPushButton>

#include <functional>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementOutput;

class OutputEdgesTest : public PageFixture
{
protected:
    // Output 0 of Screen 1 (1920 by 1080), selected, with the given stored area.
    Model::Output* selectFirst(const QRect& intercept)
    {
        Model::Output* o = firstOutputWithArea(intercept);
        select(m_device->findOutput(0));
        return o;
    }
};

TEST_F(OutputEdgesTest, editingAfterThePageIsShownAgainMovesTheFrame)
{
    selectFirst(QRect(0, 0, 1920, 1080));
    DestinationSupplementOutput page;
    page.show();
    page.hide();
    page.show();
    page.editor()->setCurRectValue(QRect(960, 0, 960, 540));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(160, 51, 140, 78));
    EXPECT_TRUE(updates().empty());
}

// Each reload of the editor (another output selected, an area from elsewhere, a refused
// Apply) leaves it live: the next edit moves the frame.
TEST_F(OutputEdgesTest, editingAfterEachReloadMovesTheFrame)
{
    Model::Output* o = selectFirst(QRect(0, 0, 1920, 1080));
    DestinationSupplementOutput page;
    const std::pair<const char*, std::function<void()>> reloads[] = {
        {"selection", [&] { select(m_device->findOutput(1)); select(m_device->findOutput(0)); }},
        {"elsewhere", [&] { o->setIntercept(QRect(0, 0, 960, 540)); }},
        {"refused", [&] {
             control::testing::Script script;
             script.when(control::testing::Match().api(control::Api::Update)).refuse(QStringLiteral("busy"));
             page.applyButton()->click();
         }},
    };
    for (const auto& reload : reloads) {
        SCOPED_TRACE(reload.first);
        reload.second();
        page.editor()->setCurRectValue(QRect(0, 0, 1920, 1080));
        page.editor()->setCurRectValue(QRect(960, 0, 960, 540));
        EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(160, 51, 140, 78));
    }
}

// A new area no longer matches a physical size entered for the screen.
TEST_F(OutputEdgesTest, anAppliedAreaClearsTheScreensPhysicalSizeAndARefusedOneKeepsIt)
{
    Model::Output* o = selectFirst(QRect(0, 0, 1920, 1080));
    screen(0)->setPhysicalScreenEnable(true);
    DestinationSupplementOutput page;

    page.editor()->setCurRectValue(QRect(0, 0, 1280, 720));
    {
        control::testing::Script script;
        script.when(control::testing::Match().api(control::Api::Update).modelClass(QStringLiteral("Model::Output")))
            .refuse(QStringLiteral("busy"));
        page.applyButton()->click();
    }
    EXPECT_TRUE(screen(0)->getPhysicalScreenEnable());
    // The editor and the frame show the area the device still holds.
    EXPECT_EQ(page.intercept(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.editor()->getCurRectValue(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(20, 51, 280, 157));
    savePicture(&page, QStringLiteral("page-output-refused-area.png"));

    page.editor()->setCurRectValue(QRect(0, 0, 1280, 720));
    page.applyButton()->click();
    EXPECT_EQ(o->getIntercept(), QRect(0, 0, 1280, 720));
    EXPECT_FALSE(screen(0)->getPhysicalScreenEnable());
}

// The page let go of the output when the selection was cleared; a later change on that
// output leaves the page locked.
TEST_F(OutputEdgesTest, aChangeOnAnOutputNoLongerSelectedLeavesThePageLocked)
{
    Model::Output* o = selectFirst(QRect(0, 0, 1920, 1080));
    DestinationSupplementOutput page;
    select(Model::weak_ROutput());
    ASSERT_FALSE(page.applyButton()->isEnabled());

    o->setIntercept(QRect(0, 0, 960, 540));
    EXPECT_FALSE(page.applyButton()->isEnabled());
    EXPECT_FALSE(page.editor()->isEnabled());
    EXPECT_FALSE(page.aoiRectItem()->isVisible());
    EXPECT_TRUE(updates().empty());
}

TEST_F(OutputEdgesTest, anOutputRemovedFromTheDeviceGetsNoArea)
{
    selectFirst(QRect(0, 0, 1920, 1080));
    DestinationSupplementOutput page;
    page.editor()->setCurRectValue(QRect(0, 0, 1280, 720));
    ASSERT_TRUE(m_device->removeOutput(m_device->findOutput(0)));
    clearCalls();

    page.slot_btnApplyClicked();
    page.slot_btnResetClicked();
    EXPECT_FALSE(page.updateAOIValue(QRect(0, 0, 640, 480)));
    EXPECT_TRUE(updates().empty());
    // Nothing was refused: no failure box.
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty());
}

} // namespace
} // namespace pagetest
