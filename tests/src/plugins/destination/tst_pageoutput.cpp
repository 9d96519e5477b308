// The Output page against the demo device: the diagram, the bounds of a stored area of
// interest, Apply and its refusal.

#include "tst_pagefixture.h"

#include "destinationsupplementoutput.h"

#include <control/testing/script.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <model/borderfuse.h>
#include <zelkvesa/dmtmanager.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPushButton>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementOutput;

// Gathers the tests of the diagram, the editor and the two buttons on the shared page fixture.
// Most tests prepare an output, select it and then build the page on the stack, so the page reads
// its first state from the selection; later steps change the model or the editor and compare the
// frame, the model and the recorded updates.
class OutputPageTest : public PageFixture
{
};

TEST_F(OutputPageTest, aFullHdOutputIsDrawnCentredWithItsWholeArea)
{
    show(false);
    select(m_device->findOutput(0));
    DestinationSupplementOutput page;
    // The width of 1920 is drawn as 280, and 1080 * 280 / 1920 = 157.5 becomes 157. Centred on
    // (160, 130), the left edge is 160 - 140 = 20 and the top is 130 - 78.75 = 51.25, drawn as 51.
    EXPECT_EQ(page.outputRectItem()->rect(), QRectF(20, 51, 280, 157));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(20, 51, 280, 157));
    EXPECT_EQ(page.resolutionItem()->text(), QStringLiteral("resolution ratio:1920*1080"));
    EXPECT_EQ(page.intercept(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(page.applyButton()->isEnabled());
    EXPECT_TRUE(updates().empty());

    // Editing moves only the frame.
    page.editor()->setCurRectValue(QRect(960, 0, 960, 540));
    // At the same scale 960 becomes 140 and 540 becomes 78.75, cut to 78. The left edge is 20 +
    // 140 = 160, while the top stays at 51.
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(160, 51, 140, 78));
    EXPECT_TRUE(updates().empty());
    savePicture(&page, QStringLiteral("page-output.png"));

    // Shown again, the page drops what was not applied.
    page.show();
    // Calling show() on a visible widget does nothing, so the page has to be hidden before it can
    // be shown anew.
    page.hide();
    page.show();
    EXPECT_EQ(page.editor()->getCurRectValue(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(20, 51, 280, 157));

    page.editor()->setCurRectValue(QRect(0, 0, 960, 540));
    page.resetButton()->click();
    // The edit itself was never sent, so the single update with key 7 comes from the reset. It
    // carries the whole output, even though the device already held that area.
    ASSERT_EQ(updatesWith(7).size(), 1u);
    EXPECT_EQ(valueOf<QRect>(updatesWith(7).front(), 7), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(valueOf<bool>(updatesWith(7).front(), 8));
}

// Checks the bounds on both axes. An area that is out of bounds is not clipped: the whole output
// takes its place, on the page, in the model and in an update.
TEST_F(OutputPageTest, aStoredAreaOutsideTheOutputIsReplacedByTheWholeOutput)
{
    struct Case
    {
        QRect stored;
        bool inside;
    };
    // An area may touch the far edge: 100 + 1820 = 1920 and 40 + 1040 = 1080 still fit. Starting
    // at 1 with the full width ends at 1921 and is out, as is any negative origin, however small
    // the area.
    const Case cases[] = {{QRect(0, 0, 1920, 1080), true},   {QRect(100, 40, 1820, 1040), true},
                          {QRect(1, 0, 1920, 1080), false},  {QRect(0, 0, 1921, 1080), false},
                          {QRect(0, 1, 1920, 1080), false},  {QRect(-1, 0, 640, 480), false},
                          {QRect(0, -8, 640, 480), false}};
    for (const Case& c : cases) {
        Model::Output* o = firstOutputWithArea(c.stored);
        // The output is still selected from the round before; clearing the selection makes the
        // next select() a real change. The calls are cleared after it, so that only updates from
        // selecting and building the page are counted.
        select(Model::weak_ROutput());
        clearCalls();
        select(m_device->findOutput(0));
        DestinationSupplementOutput page;
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4").arg(c.stored.x()).arg(c.stored.y()).arg(c.stored.width())
                         .arg(c.stored.height()).toStdString());
        if (c.inside) {
            EXPECT_EQ(page.intercept(), c.stored);
            EXPECT_TRUE(updates().empty());
        } else {
            EXPECT_EQ(page.intercept(), QRect(0, 0, 1920, 1080));
            // The correction goes out without any click, merely because the page was opened on
            // such an output.
            ASSERT_FALSE(updates().empty());
            EXPECT_EQ(valueOf<QRect>(updates().front(), 7), QRect(0, 0, 1920, 1080));
            EXPECT_EQ(o->getIntercept(), QRect(0, 0, 1920, 1080));
        }
    }
}

// Fixes the order of Apply: first the area, then the restarted fusion, then the screen's mosaic.
TEST_F(OutputPageTest, applySendsTheAreaThenResetsFusionAndSendsTheMosaic)
{
    Model::Output* o = firstOutputWithArea(QRect(0, 0, 1920, 1080));
    Model::BorderFuse left(Model::BorderFuse::Left);
    // All three values differ from what a restart leaves, so the gamma and width checks at the end
    // cannot pass on untouched data.
    left.setEnable(true);
    left.setWidth(100);
    left.setGamma(3.0);
    o->setBorderFuse({left});
    select(m_device->findOutput(0));
    DestinationSupplementOutput page;
    page.editor()->setCurRectValue(QRect(0, 0, 1280, 720));
    clearCalls();

    page.applyButton()->click();
    const auto calls = updates();
    // More updates may follow, but the first three must exist before they are indexed.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].modelClass, QStringLiteral("Model::Output"));
    EXPECT_EQ(valueOf<QRect>(calls[0], 7), QRect(0, 0, 1280, 720));
    EXPECT_TRUE(valueOf<bool>(calls[0], 8));
    EXPECT_EQ(o->getIntercept(), QRect(0, 0, 1280, 720));
    EXPECT_EQ(page.intercept(), QRect(0, 0, 1280, 720));
    // The restarted fusion goes to the device before the model takes it.
    EXPECT_EQ(calls[1].modelClass, QStringLiteral("Model::Output"));
    EXPECT_TRUE(calls[1].hasKey(Model::Output::BorderFuseList));
    // The left border keeps its entry in the list; only its values are restarted, the gamma from
    // 3.0 to 2.2 and the width from 100 to 0.
    ASSERT_EQ(o->getBorderFuseList().size(), 1u);
    EXPECT_DOUBLE_EQ(o->getBorderFuseList().front().getGamma(), 2.2);
    EXPECT_EQ(o->getBorderFuseList().front().getWidth(), 0);
    EXPECT_TRUE(calls[2].hasKey(Model::Screen::MosaicRect));
}

TEST_F(OutputPageTest, aRefusedApplyWarnsAndStopsBeforeFusionAndMosaic)
{
    Model::Output* o = firstOutputWithArea(QRect(0, 0, 1920, 1080));
    Model::BorderFuse left(Model::BorderFuse::Left);
    left.setWidth(100);
    o->setBorderFuse({left});
    select(m_device->findOutput(0));
    DestinationSupplementOutput page;
    page.editor()->setCurRectValue(QRect(0, 0, 1280, 720));
    clearCalls();
    control::testing::Script script;
    // Only updates of the output are refused. A mosaic update for the screen would go through and
    // be recorded, so the count of one below shows that Apply stopped at the area.
    script.when(control::testing::Match().api(control::Api::Update).modelClass(QStringLiteral("Model::Output")))
        .refuse(QStringLiteral("busy"));

    page.applyButton()->click();
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_EQ(o->getIntercept(), QRect(0, 0, 1920, 1080));
    // The fusion still has its width of 100, so the restart must wait until the area has been
    // accepted.
    EXPECT_EQ(o->getBorderFuseList().front().getWidth(), 100);
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front().title, QStringLiteral("Remind"));
    EXPECT_EQ(boxes.front().text, QStringLiteral("Failed to set AOI. Please try again."));
}

TEST_F(OutputPageTest, aResolutionChangeResetsTheAreaAndAnEmptyOutputDividesByNothing)
{
    Model::Output* o = firstOutputWithArea(QRect(0, 0, 960, 540));
    select(m_device->findOutput(0));
    DestinationSupplementOutput page;
    ASSERT_EQ(page.intercept(), QRect(0, 0, 960, 540));
    clearCalls();

    Zelk::VESA::s_DMTSchemaData timing;
    // The timing is filled in through the last argument, so the test stops here if no entry
    // matches 1280 by 720 at 60 Hz.
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, timing));
    o->setFrameTiming(timing);
    o->setIntercept(QRect(0, 0, 900, 500));
    // The area of 900 by 500 would fit the new size, yet the page takes the whole output because
    // the resolution changed with it.
    EXPECT_EQ(page.intercept(), QRect(0, 0, 1280, 720));
    // Setting values on the model records no update, so this single one was sent by the page.
    ASSERT_EQ(updatesWith(7).size(), 1u);
    EXPECT_EQ(valueOf<QRect>(updatesWith(7).front(), 7), QRect(0, 0, 1280, 720));

    o->setFrameTiming(Zelk::VESA::s_DMTSchemaData());
    o->setIntercept(QRect(0, 0, 10, 10));
    // An empty timing leaves no width to divide by, so the scale is 0 and the output shrinks to a
    // point at the diagram's centre, (160, 130).
    EXPECT_EQ(page.scale(), 0.0);
    EXPECT_EQ(page.outputRectItem()->rect(), QRectF(160, 130, 0, 0));
    // An area typed for it is kept inside the empty rectangle.
    page.editor()->setCurRectValue(QRect(0, 0, 10, 10));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(160, 130, 0, 0));
}

TEST_F(OutputPageTest, anAreaChangedElsewhereOrAResetLeavesTheEditorLive)
{
    Model::Output* o = firstOutputWithArea(QRect(0, 0, 960, 540));
    select(m_device->findOutput(0));
    DestinationSupplementOutput page;
    ASSERT_EQ(page.intercept(), QRect(0, 0, 960, 540));

    // An area the device reports (an undo, a read) is shown, and the page stays usable.
    o->setIntercept(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.intercept(), QRect(0, 0, 1920, 1080));
    // The editor has to be reloaded along with the stored area, or the next Apply would send the
    // old 960 by 540.
    EXPECT_EQ(page.editor()->getCurRectValue(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(page.applyButton()->isEnabled());
    EXPECT_TRUE(page.editor()->isEnabled());
    EXPECT_TRUE(page.aoiRectItem()->isVisible());

    // A reset of an edit not applied leaves the device's area as it was; editing after it
    // still moves the frame.
    page.editor()->setCurRectValue(QRect(0, 0, 960, 540));
    page.resetButton()->click();
    EXPECT_EQ(o->getIntercept(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(20, 51, 280, 157));
    // If the reset left the page deaf to its editor, the frame would stay at (20, 51) with a size
    // of 280 by 157.
    page.editor()->setCurRectValue(QRect(960, 0, 960, 540));
    EXPECT_EQ(page.aoiRectItem()->rect(), QRectF(160, 51, 140, 78));
}

TEST_F(OutputPageTest, withoutASelectedOutputThePageIsDisabled)
{
    show(false);
    select(Model::weak_ROutput());
    DestinationSupplementOutput page;
    EXPECT_FALSE(page.applyButton()->isEnabled());
    EXPECT_FALSE(page.outputRectItem()->isVisible());
    // The page built without an output must come alive on a later selection, without being made
    // again.
    select(m_device->findOutput(1));
    EXPECT_TRUE(page.applyButton()->isEnabled());
}

TEST_F(OutputPageTest, theDiagramTextsStayWholeInsideTheDiagram)
{
    // The resolution is drawn whole inside the diagram, and the output's name, shortened when it is
    // long, never runs under it.
    for (const QString& name : {QStringLiteral("Output 1-1"), QStringLiteral("A very long output name on the wall")}) {
        SCOPED_TRACE(name.toStdString());
        Model::Output* o = firstOutputWithArea(QRect(0, 0, 1920, 1080));
        o->setName(name);
        // In the second round output 0 is still selected, so it is deselected first to make the
        // page's source change after the new name is set.
        select(Model::weak_ROutput());
        select(m_device->findOutput(0));
        DestinationSupplementOutput page;
        const QRectF diagram = page.resolutionItem()->scene()->sceneRect();
        // Both texts are measured in scene coordinates, which makes their edges comparable with
        // each other and with the diagram.
        const QRectF resolution = page.resolutionItem()->sceneBoundingRect();
        const QRectF shownName = page.nameItem()->sceneBoundingRect();
        EXPECT_EQ(page.resolutionItem()->text(), QStringLiteral("resolution ratio:1920*1080"));
        EXPECT_LE(resolution.right(), diagram.right());
        // The text may move left to fit its full length inside the diagram, but it never starts to
        // the right of 150.
        EXPECT_LE(page.resolutionItem()->x(), 150);
        EXPECT_LT(shownName.right(), resolution.left());
        EXPECT_FALSE(page.nameItem()->text().isEmpty());
        // The limit of 12 only tells the two test names apart: the short one has 10 characters and
        // must be shown unchanged, the long one has to be cut but not to nothing.
        if (name.size() < 12) {
            EXPECT_EQ(page.nameItem()->text(), name);
        } else {
            EXPECT_NE(page.nameItem()->text(), name);
            savePicture(&page, QStringLiteral("page-output-long-name.png"));
        }
    }
}

} // namespace
} // namespace pagetest
