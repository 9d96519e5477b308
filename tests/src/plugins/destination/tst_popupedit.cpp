// Editing on the screen detail canvas against the call record: grid layouts, grid
// moves, free moves, drops and replacements, with the device refusing where it matters.
#include "popupfixture.h"

#include "destinationsupplementwidget.h"
#include "gridlayoutsettingwidget.h"
#include "screendetailview.h"

#include <control/callrecorder.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/slot.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <quisp/localwidget.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;

namespace {

// The list follows the sequence of getOutputs and is not sorted by cell, so comparing two results
// also fails when the screen holds the same cells with its outputs in another sequence.
QList<QPair<int, int>> orders(const std::shared_ptr<Model::ScreenBase>& screen)
{
    QList<QPair<int, int>> out;
    for (const auto& o : screen->getOutputs())
        out << o->getOrder();
    return out;
}

// The recorded updates of `object` that carry `key`.
int updatesWithKey(const void* object, int key)
{
    // Records are matched by the address of the object, so calls on other objects of the same
    // class do not count. A record that carries several keys adds one.
    int n = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.object.address == object && call.hasKey(key))
            ++n;
    return n;
}

// Screen and AuxScreen have their own key for the mosaic, so the screen's type decides which key
// is looked for. Searching an AUX screen's records with the key of Model::Screen could count the
// wrong updates or none.
int mosaicUpdates(const Model::ScreenBase* screen)
{
    return updatesWithKey(screen, screen->getScreenType() == Model::ScreenBase::AuxScreenType
                                      ? int(Model::AuxScreen::MosaicRect)
                                      : int(Model::Screen::MosaicRect));
}

} // namespace

class PopupEditFixture : public PopupFixture
{
protected:
    // The clearing comes last: opening the pop-up and activating the screen may leave records and
    // boxes behind, and the tests count from here. Several tests do not clear again, so their
    // counts cover everything they do themselves, preparation included.
    void SetUp() override
    {
        PopupFixture::SetUp();
        openPopup();
        activateScreen(screen(0));
        control::CallRecorder::instance()->clear();
        ZW::testing::clearRecordedBoxes();
    }
};

// With freeOutputPlacement not switched on, a smaller template refills its cells in row order from
// the outputs at hand and takes the rest off the screen. The test builds a full grid of two rows
// by three first.
TEST_F(PopupEditFixture, template2x2OnSixOutputsKeepsTheFirstFourInRowOrder)
{
    const auto s = screen(0);
    // Outputs 4 and 5 are wanted on screen 0, so the screen that holds them goes first.
    m_device->removeScreen(screen(1));
    s->setGrid(2, 3);
    for (int key : {4, 5}) {
        // The row is 1 and the column is key - 3: output 4 gets (1, 1) and output 5 gets (1, 2).
        output(key)->setOrder(qMakePair(1, key - 3));
        s->addOutput(output(key));
    }
    // These two complete the six cells. Until here output 3 still has its old place from the 2x2
    // grid, so the orders are unambiguous only after both lines.
    output(2)->setOrder(qMakePair(0, 2));
    output(3)->setOrder(qMakePair(1, 0));
    // Orders now: 0 (0,0), 1 (0,1), 2 (0,2), 3 (1,0), 4 (1,1), 5 (1,2).
    view()->slot_setGridLayout(2, 2);
    // Traced in row order: outputs 0 and 1 stay at (0, 0) and (0, 1), output 2 goes from (0, 2) to
    // (1, 0), output 3 from (1, 0) to (1, 1). Outputs 4 and 5 find no cell.
    EXPECT_EQ(s->getGrid(), qMakePair(2, 2));
    ASSERT_EQ(s->getOutputs().size(), 4);
    EXPECT_EQ(output(0)->getOrder(), qMakePair(0, 0));
    EXPECT_EQ(output(1)->getOrder(), qMakePair(0, 1));
    EXPECT_EQ(output(2)->getOrder(), qMakePair(1, 0));
    EXPECT_EQ(output(3)->getOrder(), qMakePair(1, 1));
    EXPECT_FALSE(s->getOutputs().contains(output(4)));
    EXPECT_FALSE(s->getOutputs().contains(output(5)));
    // Nothing is cleared after the preparation, so a count of one also means that the direct
    // setOrder(0, 2) above left no output update. The one update is the layout's: column 0 * 1920
    // and row 1 * 1080 give (0, 1080).
    EXPECT_EQ(outputUpdates(output(2).get()).size(), 1u);
    EXPECT_EQ(sentOrigin(outputUpdates(output(2).get()).back()), QPoint(0, 1080));
    // The screen feeds layers, a multiviewer and an AUX layer: the user was asked first.
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    // The question is looked for at the front because it has to come before any other box. The
    // layout went through, so a recorded question counts as agreed to.
    EXPECT_EQ(ZW::testing::recordedBoxes().front().text,
              "This operation will empty the relevant Layer,MVR,AUX Layer,Do you want to continue?");
}

// On a regular screen without freeOutputPlacement a larger grid takes in no free output: two cells
// of the row are filled and two stay empty.
TEST_F(PopupEditFixture, template1x4OnTwoOutputsFillsTheFirstRowAndAddsNothing)
{
    activateScreen(screen(1));
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(1, 4);
    EXPECT_EQ(screen(1)->getGrid(), qMakePair(1, 4));
    const QList<QPair<int, int>> firstRow{{0, 0}, {0, 1}};
    EXPECT_EQ(orders(screen(1)), firstRow);
    EXPECT_EQ(screen(1)->getOutputs().size(), 2);
    // The stored size comes from the grid, not from the outputs held: four columns of 1920
    // although two outputs are there.
    EXPECT_EQ(screen(1)->getFrameRate(), QSize(4 * 1920, 1080));
}

TEST_F(PopupEditFixture, twoRowsByThreeStoresSizeAndRateOfTheFirstOutput)
{
    view()->slot_setGridLayout(2, 3);
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(2, 3));
    // Three columns of 1920 make 5760 and two rows of 1080 make 2160. The four outputs leave two
    // of the six cells empty, which does not shrink the size.
    EXPECT_EQ(screen(0)->getFrameRate(), QSize(5760, 2160));
    EXPECT_FLOAT_EQ(screen(0)->getRefreshRate(), 60.0f);
    // The re-layout sends the mosaic; the device gets it once.
    EXPECT_EQ(mosaicUpdates(screen(0).get()), 1);
    // The canvas follows the new grid.
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(screen(0));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getGrid(), qMakePair(2, 3));
}

// A layout is all or nothing: when one output cannot be moved, those moved before it go back and
// the grid is not stored.
TEST_F(PopupEditFixture, aRefusedReLayoutLeavesGridOrdersAndOriginsAsTheyWere)
{
    const QList<QPair<int, int>> before = orders(screen(0));
    QList<QPoint> origins;
    for (const auto& o : screen(0)->getOutputs())
        origins << o->getOrgPoint();
    // The last origin write is refused: the third output, already moved to (0, 2), is
    // put back.
    int seen = 0;
    // The counter goes up only for matching records, since the conditions before it end the test
    // early. It compares with == 4 and not >= 4, so the writes that put the moved outputs back,
    // number five and later, are let through.
    control::CallRecorder::instance()->setHandler([&seen](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Output") && r.hasKey(15) && ++seen == 4) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    view()->slot_setGridLayout(1, 4);
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(2, 2));
    EXPECT_EQ(orders(screen(0)), before);
    QList<QPoint> after;
    for (const auto& o : screen(0)->getOutputs())
        after << o->getOrgPoint();
    // The origins are compared as a list taken before the layout, so an output that was moved and
    // not restored shows up here even if its order had been put back.
    EXPECT_EQ(after, origins);
    EXPECT_EQ(screen(0)->getOutputs().size(), 4);
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text, "Fail to pdate output org to screen.");
}

// Calling screenQuicklayout directly goes past the check for free outputs that makes
// slot_setGridLayout refuse the same situation. Finding nothing to place is no failure for it: it
// returns true and still sends one mosaic.
TEST_F(PopupEditFixture, quickLayoutWithoutFreeOutputsStillSendsTheMosaic)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    // Outputs 6 and 7 are the free regular ones; once they are on screen 1, none is left for the
    // new screen.
    for (int key : {6, 7})
        screen(1)->addOutput(output(key));
    auto empty = m_device->addScreen();
    activateScreen(empty);
    control::CallRecorder::instance()->clear();
    EXPECT_TRUE(view()->screenQuicklayout(1, 2));
    EXPECT_TRUE(empty->getOutputs().isEmpty());
    EXPECT_EQ(mosaicUpdates(empty.get()), 1);
}

// With freeOutputPlacement the empty cells of a 2x2 grid are filled from the free outputs. The two
// held outputs take row 0, output 6 joins at (1, 0), and output 7 would follow but is refused.
TEST_F(PopupEditFixture, quickLayoutFillsFreeCellsAndLeavesARefusedOutputUntouched)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    activateScreen(screen(1));
    const QPoint before = output(7)->getOrgPoint();
    // Output 6 joins; the device refuses output 7 joining the screen.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        // hasKey has to be asked before valueOf, whose result is dereferenced at once. Comparing
        // the joined number with 7 lets output 6 and its joining pass.
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Screen") && r.hasKey(int(Model::Screen::OutputJoined))
                && r.valueOf(int(Model::Screen::OutputJoined))->value.cast<uchar>() == 7) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    // The list is taken before the layout because the screen's own list holds output 6 afterwards,
    // and output 6 does join.
    const QList<Model::weak_ROutput> kept = screen(1)->getOutputs();
    ASSERT_FALSE(kept.isEmpty());
    // Clearing drops the records but leaves the handler in place, so the refusal set above still
    // applies to the layout.
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(2, 2);
    // The outputs the screen already held are moved to their cells, not joined again.
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.object.className == QStringLiteral("Model::Screen") && call.hasKey(int(Model::Screen::OutputJoined)))
            for (const auto& o : kept) {
                EXPECT_NE(call.valueOf(int(Model::Screen::OutputJoined))->value.cast<uchar>(), o->getKeyNo());
            }
    for (const auto& o : kept) {
        ASSERT_FALSE(outputUpdates(o.get()).empty()) << o->getKeyNo();
        EXPECT_TRUE(outputUpdates(o.get()).back().hasKey(int(Model::Output::OrgPoint))) << o->getKeyNo();
    }
    EXPECT_TRUE(screen(1)->getOutputs().contains(output(6)));
    EXPECT_EQ(output(6)->getOrder(), qMakePair(1, 0));
    EXPECT_FALSE(screen(1)->getOutputs().contains(output(7)));
    // The joining is refused before the output is placed, so its origin must still be the one read
    // at the start.
    EXPECT_EQ(output(7)->getOrgPoint(), before);
    for (const auto& call : outputUpdates(output(7).get())) {
        EXPECT_FALSE(call.hasKey(27)) << "no fused-border reset for an output that was not added";
    }
}

// A quick layout whose placement of an output the device refuses ends there: it reports the
// failure, places no further output and sends no mosaic, and the grid is not stored.
TEST_F(PopupEditFixture, aQuickLayoutEndsAtTheFirstRefusedPlacement)
{
    // Both outputs are already on screen 1, so the 1x2 layout needs no free output and goes
    // straight to placing them.
    m_device->deviceConfig().freeOutputPlacement = true;
    activateScreen(screen(1));
    const QList<Model::weak_ROutput> outputs = screen(1)->getOutputs();
    ASSERT_EQ(outputs.size(), 2);
    const QPair<int, int> grid = screen(1)->getGrid();
    // The refusal is tied to the border fuse list, which is part of placing an output, so the very
    // first placement fails.
    refuseOutputKey(int(Model::Output::BorderFuseList));
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(view()->screenQuicklayout(1, 2));
    int placements = 0;
    for (const auto& o : outputs)
        placements += updatesWithKey(o.data(), int(Model::Output::BorderFuseList));
    // The refused write is recorded as well, so the one counted here is the failed attempt itself.
    // A count of two would mean that the layout went on to the second output.
    EXPECT_EQ(placements, 1);
    EXPECT_EQ(mosaicUpdates(screen(1).get()), 0);
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text, "Fail to pdate output org to screen.");

    // Through the layout buttons the grid stays as it was.
    view()->slot_setGridLayout(2, 1);
    // The refusal has to last through the second layout above; it is lifted only after that call
    // has returned.
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(screen(1)->getGrid(), grid);
    // The outputs sit at their own places: the screen item marks no area beside them.
    EXPECT_EQ(itemsDrawnBesideTheTiles(screen(1)), "");
    savePicture(m_frame, QStringLiteral("popup-quicklayout-refused.png"));
}

// A drag onto an occupied cell swaps the two outputs with two origin writes, one for each. If the
// second fails, the first is undone, so no cell ends up with two outputs.
TEST_F(PopupEditFixture, gridMoveSwapsCellsAndARefusalRestoresBoth)
{
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(screen(0));
    ASSERT_NE(layout, nullptr);
    // A single cell write: origin from the output's own resolution.
    ASSERT_TRUE(view()->setOutputGridCell(layout, output(0), qMakePair(1, 2)));
    // Column 2 * 1920 and row 1 * 1080 give (3840, 1080). The screen's grid is 2x2, so this also
    // shows that a single cell write accepts a column outside the stored grid.
    EXPECT_EQ(sentOrigin(outputUpdates(output(0).get()).back()), QPoint(3840, 1080));
    EXPECT_EQ(output(0)->getOrder(), qMakePair(1, 2));
    // Output 0 goes back to (0, 0), the cell from which both drags below start.
    ASSERT_TRUE(view()->setOutputGridCell(layout, output(0), qMakePair(0, 0)));

    // Dragging output 0 onto the occupied cell (1, 1), the second write refused.
    const auto otherAt11 = [&] { return layout->findItemWidget(1, 1); };
    ASSERT_NE(otherAt11(), nullptr);
    // The two outputs are held by pointer before the drags, because after the swap a lookup of
    // cell (1, 1) would give output 0 instead.
    Model::Output* o0 = output(0).get();
    Model::Output* o11 = ScreenDetailView::itemOutput(otherAt11()).get();
    ASSERT_NE(o11, nullptr);
    const auto moveOnto11 = [&] {
        // Layout and item are looked up anew for each drag, since widgets found earlier may not
        // outlive a move. otherAt11 captures layout by reference, so it works on the fresh one
        // too.
        layout = view()->findLayoutWidget(screen(0));
        Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
        ASSERT_TRUE(item && otherAt11());
        // Setting the position stands for the user's drag; the slot then works out the target cell
        // from where the item lies.
        item->setPos(otherAt11()->pos());
        view()->slot_panelItemMoved(item);
    };
    // The count starts after the single cell writes above, which are therefore not part of it.
    // Write 1 of the drag passes, write 2 is refused, and write 3, which restores the first
    // output, passes again.
    int writes = 0;
    control::CallRecorder::instance()->setHandler([&writes](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Output") && r.hasKey(15) && ++writes == 2) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    moveOnto11();
    EXPECT_EQ(o0->getOrder(), qMakePair(0, 0));
    EXPECT_EQ(o11->getOrder(), qMakePair(1, 1));
    EXPECT_EQ(o11->getOrgPoint(), QPoint(1920, 1080));

    // The handler is removed before the same drag is repeated, and the records are cleared so that
    // the refused attempt does not add to the output lists counted below.
    control::CallRecorder::instance()->resetHandler();
    control::CallRecorder::instance()->clear();
    moveOnto11();
    EXPECT_EQ(o0->getOrder(), qMakePair(1, 1));
    EXPECT_EQ(o0->getOrgPoint(), QPoint(1920, 1080));
    EXPECT_EQ(o11->getOrder(), qMakePair(0, 0));
    EXPECT_EQ(o11->getOrgPoint(), QPoint(0, 0));
    // The swap ends with the screen's output list going to the device.
    int lists = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        lists += call.object.address == screen(0).get() && call.hasKey(int(Model::Screen::OutputList));
    // Two outputs changed their cells, yet the list goes out once for the whole swap and not once
    // for each output.
    EXPECT_EQ(lists, 1);
}

// In free placement one scene unit is ten pixels. A move rounds the scene position up to a whole
// unit: 50.2 becomes 51 and gives 510, while 30.0 stays 30 and gives 300.
TEST_F(PopupEditFixture, freeMoveStoresTheRoundedUpOriginOnce)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    // The fixture showed the screen before freeOutputPlacement was switched on, so it is shown
    // again for the canvas to follow the new setting.
    view()->showScreen(screen(0));
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    control::CallRecorder::instance()->clear();
    // setPos takes coordinates of the parent item, so the scene point has to be mapped first.
    item->setPos(item->parentItem()->mapFromScene(QPointF(50.2, 30.0)));
    view()->slot_panelItemMoved(item);
    ASSERT_EQ(outputUpdates(output(0).get()).size(), 1u);
    EXPECT_EQ(output(0)->getOrgPoint(), QPoint(510, 300));
    // The item is looked up again because the first move may have replaced it. The same scene
    // point then gives the same origin.
    item = view()->findOutputItem(screen(0), output(0));
    item->setPos(item->parentItem()->mapFromScene(QPointF(50.2, 30.0)));
    view()->slot_panelItemMoved(item);
    EXPECT_EQ(outputUpdates(output(0).get()).size(), 1u) << "a repeated origin writes nothing";
}

TEST_F(PopupEditFixture, dragOnlyChecksAndTintsAndTheDropCopiesTheTiming)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    view()->showScreen(screen(0));
    Model::Output* dragged = output(6).get();
    // The output must differ from the screen's outputs in timing and sampling, or the checks after
    // the drop would pass even if nothing was copied.
    auto timing = dragged->getFrameTiming();
    timing.pixelClock += 1.0f;
    dragged->setFrameTiming(timing);
    dragged->setSampleRate(Model::Output::Sample422);
    // The setters above are not part of the hover, so their records go before the drag starts.
    control::CallRecorder::instance()->clear();
    EXPECT_TRUE(view()->slot_dragMove(dragged->getName(), QPointF(12.4, 7.6)));
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << "hovering writes nothing";
    EXPECT_EQ(dragged->getSampleRate(), Model::Output::Sample422);

    // A busy output is refused with the tint, and the view stays enabled.
    EXPECT_FALSE(view()->slot_dragMove(output(4)->getName(), QPointF(1, 1)));
    EXPECT_TRUE(view()->isDragTinted());
    EXPECT_TRUE(view()->ui().graphicsView->isEnabled());
    view()->slot_dragLeave();
    EXPECT_FALSE(view()->isDragTinted());

    view()->slot_dropped(dragged->getName(), QPointF(-500.6, -500.4));
    ASSERT_TRUE(screen(0)->getOutputs().contains(output(6)));
    // A drop rounds to the nearest unit, unlike a move, which rounds up: -500.6 becomes -501 and
    // gives -5010, -500.4 becomes -500 and gives -5000.
    EXPECT_EQ(dragged->getOrgPoint(), QPoint(-5010, -5000));
    EXPECT_TRUE(dragged->getFrameTiming() == output(0)->getFrameTiming());
    EXPECT_EQ(dragged->getSampleRate(), output(0)->getSampleRate());
}

// The canvas view's own drag and drop signals reach the detail view: a busy output
// tints, leaving clears the tint, and a drop places the output.
TEST_F(PopupEditFixture, theCanvasViewsDragAndDropSignalsReachTheView)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    view()->showScreen(screen(0));
    QGraphicsView* canvas = view()->ui().graphicsView;
    // The variable is there because the signal returns a bool and the call must match its
    // signature. Its value is not checked; the tint below shows that the slot ran.
    bool accepted = true;
    // The signals are called by name, so the connection made by the view is tested and not the
    // slot itself. invokeMethod returns false when the canvas has no such member with these
    // arguments.
    ASSERT_TRUE(QMetaObject::invokeMethod(canvas, "dragMove", Q_RETURN_ARG(bool, accepted),
                                          Q_ARG(QString, output(4)->getName()), Q_ARG(QPointF, QPointF(1, 1))));
    EXPECT_TRUE(view()->isDragTinted());
    ASSERT_TRUE(QMetaObject::invokeMethod(canvas, "dragLeave"));
    EXPECT_FALSE(view()->isDragTinted());
    ASSERT_TRUE(QMetaObject::invokeMethod(canvas, "dropped", Q_ARG(QString, output(6)->getName()),
                                          Q_ARG(QPointF, QPointF(-500.6, -500.4))));
    ASSERT_TRUE(screen(0)->getOutputs().contains(output(6)));
    EXPECT_EQ(output(6)->getOrgPoint(), QPoint(-5010, -5000));
}

// Only an output of the screen's own kind may be dragged onto it: the AUX output is
// refused on a screen, and a free regular output on the AUX screen.
TEST_F(PopupEditFixture, aDragOfAnOutputOfTheOtherKindIsRefused)
{
    EXPECT_FALSE(view()->slot_dragMove(output(Model::testing::kDemoAuxOutputKey)->getName(), QPointF(1, 1)));
    EXPECT_TRUE(view()->isDragTinted());
    view()->slot_dragLeave();

    // The active screen is switched through the shared object_brige, and settleLong gives the view
    // time to follow before the next drag is judged.
    Model::object_brige::instance()->setActivedAuxScreen(m_device->getAuxScreens().front());
    settleLong();
    // Output 6 must be free here, otherwise the refusal could come from its being busy and would
    // say nothing about its kind.
    ASSERT_FALSE(output(6)->refrenceCounter()->isBusy());
    EXPECT_FALSE(view()->slot_dragMove(output(6)->getName(), QPointF(1, 1)));
    EXPECT_TRUE(view()->isDragTinted());
    // Nothing was cleared since the setup, so this covers both drags and the switch to the AUX
    // screen.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// A layout on an empty screen when every output is taken is refused with the warning:
// neither the grid nor a mosaic is stored.
TEST_F(PopupEditFixture, aLayoutOnAnEmptyScreenWithoutFreeOutputsIsRefused)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    for (int key : {6, 7})
        screen(1)->addOutput(output(key));
    auto empty = m_device->addScreen();
    activateScreen(empty);
    const QPair<int, int> grid = empty->getGrid();
    control::CallRecorder::instance()->clear();
    // Unlike a direct screenQuicklayout, the slot checks for free outputs first, so it ends with
    // the warning before a grid or mosaic is stored.
    view()->slot_setGridLayout(1, 2);
    EXPECT_EQ(empty->getGrid(), grid);
    EXPECT_EQ(mosaicUpdates(empty.get()), 0);
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text,
              "The output interface has been exhausted and cannot be completed!");
}

// Dropping onto an occupied place takes the old output off before the new one joins. If the
// joining fails, the old one has to return to its own cell.
TEST_F(PopupEditFixture, aReplacementWhoseAddFailsPutsTheOldOutputBack)
{
    Fenwald::ScreenItemWidget* target = view()->findOutputItem(screen(0), output(1));
    ASSERT_NE(target, nullptr);
    // The centre of the item of output 1 makes the drop hit that output and not a neighbour or the
    // empty canvas.
    const QPointF at = target->sceneBoundingRect().center();
    // The refusal names output 6 alone, since output 1 has to join again when it is put back.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Screen") && r.hasKey(int(Model::Screen::OutputJoined))
                && r.valueOf(int(Model::Screen::OutputJoined))->value.cast<uchar>() == 6) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    view()->slot_dropped(output(6)->getName(), at);
    EXPECT_FALSE(screen(0)->getOutputs().contains(output(6)));
    ASSERT_TRUE(screen(0)->getOutputs().contains(output(1)));
    EXPECT_EQ(output(1)->getOrder(), qMakePair(0, 1));
    ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(ZW::testing::recordedBoxes().back().text, "Fail to add output to screen.");
}

TEST_F(PopupEditFixture, aDropWhoseAddFailsGivesTheOutputItsOwnTimingBack)
{
    // The device takes the timing the drop copies but refuses output 6 on the screen.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Screen") && r.hasKey(int(Model::Screen::OutputJoined))
                && r.valueOf(int(Model::Screen::OutputJoined))->value.cast<uchar>() == 6) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    // The three cases are a replacement in the grid, a free drop beside the outputs and a
    // replacement in free placement. The handler stays set for all of them.
    const struct
    {
        bool freePlacement;
        bool replace;
    } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        m_device->deviceConfig().freeOutputPlacement = c.freePlacement;
        view()->showScreen(screen(0));
        Model::Output* dragged = output(6).get();
        // The timing starts as a copy of the screen's and differs by one in the refresh rate, so a
        // copied timing and the output's own can be told apart below.
        auto own = screen(0)->getOutputs().first()->getFrameTiming();
        own.refreshRate += 1.0f;
        dragged->setFrameTiming(own);
        dragged->setSampleRate(Model::Output::Sample422);
        dragged->setColorSpace(Model::Output::YCbCr);
        // If the screen itself used Sample422, a sampling that was never restored would go
        // unnoticed.
        ASSERT_NE(output(0)->getSampleRate(), Model::Output::Sample422);
        // This point lies away from the outputs and serves the case without a replacement; the
        // other cases overwrite it.
        QPointF at(-500.6, -500.4);
        if (c.replace) {
            // The item is looked up in each round, because output 1 was taken off and put back in
            // the round before.
            Fenwald::ScreenItemWidget* target = view()->findOutputItem(screen(0), output(1));
            ASSERT_NE(target, nullptr);
            at = target->sceneBoundingRect().center();
        }
        control::CallRecorder::instance()->clear();
        ZW::testing::clearRecordedBoxes();
        view()->slot_dropped(dragged->getName(), at);
        EXPECT_FALSE(screen(0)->getOutputs().contains(output(6)));
        ASSERT_FALSE(ZW::testing::recordedBoxes().isEmpty());
        EXPECT_EQ(ZW::testing::recordedBoxes().back().text, "Fail to add output to screen.");
        EXPECT_TRUE(dragged->getFrameTiming() == own) << c.freePlacement << c.replace;
        EXPECT_EQ(dragged->getSampleRate(), Model::Output::Sample422);
        EXPECT_EQ(dragged->getColorSpace(), Model::Output::YCbCr);
        // The device saw the copied timing and then the output's own again.
        std::vector<Zelk::VESA::s_DMTSchemaData> sent;
        for (const auto& call : outputUpdates(dragged))
            if (call.hasKey(int(Model::Output::FrameTiming)))
                sent.push_back(call.valueOf(int(Model::Output::FrameTiming))->value.cast<Zelk::VESA::s_DMTSchemaData>());
        // Exactly two timings are expected: the screen's, copied before the joining is tried, and
        // the output's own, sent after the joining fails. One alone would leave the device with
        // the copied timing.
        ASSERT_EQ(sent.size(), 2u) << c.freePlacement << c.replace;
        EXPECT_TRUE(sent.front() == screen(0)->getOutputs().first()->getFrameTiming());
        EXPECT_TRUE(sent.back() == own);
    }
    control::CallRecorder::instance()->resetHandler();
}

TEST_F(PopupEditFixture, aFailedCloseKeepsTheOutputFollowingTheModel)
{
    // The check goes by the key alone and not by the class, so any record with the OutputRemoved
    // key is refused.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.hasKey(int(Model::Screen::OutputRemoved))) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    view()->slot_panelItemClosed(item);
    ASSERT_TRUE(screen(0)->getOutputs().contains(output(0)));
    // One enabled fuse at the top should give one rectangle on the item. An item cut off from its
    // output before the device had answered would not draw it, so the change is made after the
    // refused close.
    std::vector<Model::BorderFuse> fuses(1);
    fuses[0].setBorderType(Model::BorderFuse::Top);
    fuses[0].setEnable(true);
    output(0)->setBorderFuse(fuses);
    item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->borderFuseRects().size(), 1);
}

// An AUX screen takes in a free output for the second row although freeOutputPlacement is not
// switched on, unlike a regular screen in the 1x4 test above.
TEST_F(PopupEditFixture, template2x1OnTheAuxScreenAddsTheFirstFreeMatchingOutput)
{
    const auto aux = m_device->getAuxScreens().front();
    Model::object_brige::instance()->setActivedAuxScreen(aux);
    settleLong();
    const Model::weak_ROutput kept = aux->getOutputs().first();
    // A second AUX output of the same connector type, free.
    auto slot = m_device->addSlot(6, Model::Slot::AuxOutputCard, quint16(0x106));
    slot->setOnline(Model::Slot::Normal);
    auto connector = slot->addConnector();
    // Type, size and rate are copied from the output already on the AUX screen, so that the new
    // one counts as compatible.
    connector->setType(kept->getConnectors().first()->getType());
    connector->setFrameRate(kept->getFrameRate());
    connector->setRefreshRate(kept->getRefreshRate());
    connector->tryUse();
    auto extra = Strell::object_container<Model::Output>::create();
    extra->setKeyNo(20);
    extra->setName(QStringLiteral("AUX 2"));
    extra->setOutputType(Model::Output::AuxOutput);
    extra->setFrameTiming(kept->getFrameTiming());
    extra->addConnector(slot, connector);
    m_device->addOutput(extra);
    // The output is read back from the device by its key 20 and compared in that form with what
    // the AUX screen holds.
    const Model::weak_ROutput expected = m_device->findOutput(uchar(20));
    ASSERT_TRUE(expected);
    // Free regular outputs of the same connector type come first by key; the AUX screen
    // still takes the AUX one.
    ASSERT_FALSE(output(6)->refrenceCounter()->isBusy());
    control::CallRecorder::instance()->clear();
    view()->slot_setGridLayout(2, 1);
    ASSERT_EQ(aux->getOutputs().size(), 2);
    EXPECT_EQ(kept->getOrder(), qMakePair(0, 0));
    EXPECT_TRUE(aux->getOutputs().contains(expected));
    EXPECT_EQ(expected->getOrder(), qMakePair(1, 0));
    // Column 0 and row 1 put the added output directly below the first, so its y is one output
    // height.
    EXPECT_EQ(expected->getOrgPoint(), QPoint(0, expected->getFrameRate().height()));
    // The added output's origin and the AUX screen's mosaic reach the device once each,
    // the mosaic last.
    EXPECT_EQ(updatesWithKey(expected.data(), int(Model::Output::OrgPoint)), 1);
    EXPECT_EQ(mosaicUpdates(aux.get()), 1);
    // The refresh rate is stored after the layout; only the mosaic went to the device.
    EXPECT_EQ(updatesWithKey(aux.get(), int(Model::AuxScreen::RefreshRate)), 0);
    const auto calls = control::CallRecorder::instance()->calls();
    // Both start at -1, so a mosaic that was never sent cannot pass the comparison at the end. The
    // loop keeps the last index of each kind, which puts the mosaic after the last call on either
    // output.
    int lastMosaic = -1;
    int lastOutput = -1;
    for (int i = 0; i < int(calls.size()); ++i) {
        if (calls[i].object.address == aux.get() && calls[i].hasKey(int(Model::AuxScreen::MosaicRect)))
            lastMosaic = i;
        if (calls[i].object.address == expected.data() || calls[i].object.address == kept.data())
            lastOutput = i;
    }
    EXPECT_GT(lastMosaic, lastOutput);
}

// The button is expected to open a modal dialog and to return after it closes, so the answer must
// be queued before the click; the timer fires once the dialog's event loop runs.
TEST_F(PopupEditFixture, gridButtonOpensTheStoredGridAndAppliesOnlyWhatIsAccepted)
{
    const auto answer = [](bool accept, int rows, int cols, QString* opened) {
        QTimer::singleShot(0, [=] {
            // If no such dialog is open, the cast gives null and the text in opened is left as it
            // was, which the comparisons of opened then show.
            auto* dialog = qobject_cast<GridLayoutSettingWidget*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *opened = QStringLiteral("%1x%2").arg(dialog->rowCount()).arg(dialog->columnCount());
            // The values are entered before Cancel as well. In the first round 1x2 is typed and
            // rejected, so the unchanged 2x2 shows that typing alone stores nothing.
            dialog->rowsEdit()->setCurValue(rows);
            dialog->colsEdit()->setCurValue(cols);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
    };
    QString opened;
    answer(false, 1, 2, &opened);
    view()->on_buttonGrid_clicked();
    EXPECT_EQ(opened, "2x2");
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(2, 2)) << "Cancel changes nothing";

    answer(true, 1, 4, &opened);
    view()->on_buttonGrid_clicked();
    EXPECT_EQ(screen(0)->getGrid(), qMakePair(1, 4));

    // An AUX screen opens with one row and one column.
    Model::object_brige::instance()->setActivedAuxScreen(m_device->getAuxScreens().front());
    settleLong();
    answer(false, 1, 1, &opened);
    view()->on_buttonGrid_clicked();
    EXPECT_EQ(opened, "1x1");
}

TEST_F(PopupEditFixture, theLocationPopUpIsReusedAndGoesWhenTheViewHides)
{
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    view()->slot_locationClicked(item);
    QWidget* first = static_cast<QWidget*>(view()->locationWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // The second click is on another output while the pop-up is still open; the same widget must
    // serve it, with no second one beside it.
    view()->slot_locationClicked(view()->findOutputItem(screen(0), output(1)));
    EXPECT_EQ(static_cast<QWidget*>(view()->locationWidget()), first);
    // The guard turns null when the widget is destroyed, so the end of the pop-up can be checked
    // without touching a dangling pointer.
    QPointer<QWidget> guard(first);
    m_frame->hide();
    // The pop-up need not be gone at the moment the frame hides, so pending events are given time
    // to run before both pointers are checked.
    settleLong();
    EXPECT_EQ(view()->locationWidget(), nullptr);
    EXPECT_TRUE(guard.isNull());
}
