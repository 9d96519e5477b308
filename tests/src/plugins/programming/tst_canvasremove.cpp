// Removing layers from the canvases: state refusals, a model refusal part-way, closing
// an item, a refused clear, PGM layers while PGM may not be edited, and clearing with
// no focused canvas.
#include "canvasfixture.h"

#include <korvowidgets/waitingdialog.h>

#include <QSignalSpy>

#include <tarvik/screencontrol.h>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {
// Adds two helpers to the shared canvas fixture, which supplies the device, the screen, the
// recorded status messages and boxes, and the answer given to questions.
class RemoveTest : public canvastest::CanvasTest
{
protected:
    // Makes the selection exactly these layers, in this order: the old list is dropped before the
    // new one is appended. Pending events are then run so that widgets have reacted before a test
    // acts on the selection.
    void select(const std::vector<std::shared_ptr<Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, screen);
        QApplication::processEvents();
    }
    // Looks for the same layer object among all the layers of the screen, not only those on a bus.
    // A layer that has left PVW can therefore still be found here.
    bool inModel(const std::shared_ptr<Layer>& layer) const
    {
        const auto all = screen->getLayers();
        return std::find(all.begin(), all.end(), layer) != all.end();
    }
};
} // namespace

TEST_F(RemoveTest, busyScreensRefuseWithTheirText)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const QString taking = ScreenOperateWidget::tr("The current operation cannot be completed during the screen taking.");
    const QString matching = ScreenOperateWidget::tr("The current operation cannot be completed while matching the PGM.");
    // States 3 and 4 share the taking text, state 5 has the matching text.
    const struct { int state; QString text; } cases[] = {{3, taking}, {4, taking}, {5, matching}};
    LayerItemWidget* item = w->pvwPanel()->getItems().first();
    for (const auto& c : cases) {
        screen->setState(c.state);
        // Cleared for each state, so that the count of 3 below means one message from each of the
        // three ways to remove: the remove click, the item's close and the clear.
        statuses.clear();
        w->slot_removeClick();
        emit item->closed(item);
        w->clearPVW();
        EXPECT_EQ(statusCount(c.text), 3) << c.state;
        EXPECT_EQ(statuses.back().ms, 5000);
    }
    // Boxes are not cleared in the loop, so an empty list covers all three states: the refusal
    // comes before any question.
    EXPECT_TRUE(boxTexts().isEmpty()) << "nothing is asked";
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    screen->setState(0);
}

TEST_F(RemoveTest, aModelRefusalStopsTheRemovalWhereItHappened)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    // A layer of another screen's model cannot be removed from this one.
    const auto foreign = device->findScreen(1)->addLayer();
    // The foreign layer sits in the middle on purpose: pvw[0] is removed before the refusal,
    // pvw[1] would come after it. Both still leave PVW, because the bus is emptied before the
    // layers are taken out of the model one by one.
    select({pvw[0], foreign, pvw[1]});
    w->slot_removeClick();
    EXPECT_EQ(boxTexts(), (QStringList{ScreenOperateWidget::tr("Are you sure to remove the selected layer?"),
                                       ScreenOperateWidget::tr("Unable to remove the layer!")}));
    EXPECT_FALSE(inModel(pvw[0]));
    EXPECT_TRUE(inModel(pvw[1])) << "the third is left";
    EXPECT_TRUE(screen->getPVWLayers().empty()) << "both left the bus in one device request";
}

TEST_F(RemoveTest, closingAnItemSelectsTheNextLayer)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    select({pvw[0]});
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), pvw[0]);
    // Must be set before the signal is emitted, since the question is asked and answered inside
    // the emit. No leaves the item on the canvas, so the same item can be closed again below.
    answer = QMessageBox::No;
    emit item->closed(item);
    EXPECT_TRUE(inModel(pvw[0])) << "No keeps the layer";
    answer = QMessageBox::Yes;
    emit item->closed(item);
    EXPECT_FALSE(inModel(pvw[0]));
    // Only pvw[0] was selected, so pvw[1] can be here only because the close selected it.
    EXPECT_EQ(Model::object_brige::instance()->selectedLayer(screen), (std::vector<std::shared_ptr<Layer>>{pvw[1]}));
    EXPECT_FALSE(w->waitingDialog()->isVisible());
}

TEST_F(RemoveTest, aRefusedClearRebuildsTheCanvasAndWarns)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // The clear removes layers only when a canvas has the focus. Without this line both layers
    // would stay anyway and the refusal would not be tested.
    w->setFocusWindow(ScreenOperateWidget::PVW);
    control::testing::Script script;
    script.when(control::testing::Match().modelClass("Model::Screen")).refuse("refused");
    w->clearPVW();
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), 2) << "the canvas shows what the model kept";
    // Only the last box is compared, as the clear asks its question first.
    EXPECT_EQ(boxTexts().last(), ScreenOperateWidget::tr("Fail to clear the layers!"));
    // The clearing flag has to drop on the failure path too.
    EXPECT_FALSE(w->isClearing());
}

TEST_F(RemoveTest, pgmLayersAreRefusedWhileThePGMMayNotBeEdited)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // The entries of the PGM list are pairs with the layer first.
    const auto pgm = screen->getPGMLayers().front().first;
    const QString off = ScreenOperateWidget::tr("PGM editing function is not enabled,current operation not allowed!");
    const QString frozen = ScreenOperateWidget::tr("The PGM is Frozen,current operation not allowed!");
    screen->setPGMEditEnable(false);
    select({pgm});
    w->slot_removeClick();
    EXPECT_EQ(boxTexts(), QStringList{off});
    LayerItemWidget* item = w->findLayerItem(w->pgmPanel(), pgm);
    ASSERT_TRUE(item);
    // Editing is switched on again so that the frozen state alone is the reason for the second
    // refusal.
    screen->setPGMEditEnable(true);
    screen->setPGMFrozen(true);
    // Drops the first refusal, so the exact comparison below sees only the box from the close.
    Zelk::Widgets::testing::clearRecordedBoxes();
    emit item->closed(item);
    EXPECT_EQ(boxTexts(), QStringList{frozen});
    EXPECT_EQ(screen->getPGMLayers().size(), 1u);
}

TEST_F(RemoveTest, clearWithNoFocusRemovesNothingButReports)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QSignalSpy changed(w, &ScreenOperateWidget::signal_resourceChanged);
    select({screen->getPVWLayers().front()});
    // No focus window is set in this test. The question is still asked and accepted, the selection
    // is emptied and the change is reported, yet both layers stay on PVW.
    w->clearPVW();
    EXPECT_EQ(boxTexts(), QStringList{ScreenOperateWidget::tr("Are you sure to delete all contents in the PVW?")});
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(Model::object_brige::instance()->selectedLayer(screen).empty());
}

TEST_F(RemoveTest, resourceLabelsFollowTheBusAfterARemoval)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    for (const auto& l : screen->getPVWLayers())
        l->setCapacity(Model::K4);
    // With the two layers already there, this puts four K4 layers on PVW, enough to bring up the
    // label.
    for (int i = 0; i < 2; ++i) {
        auto extra = screen->addLayer();
        extra->setWindowRect(QRect(0, 0, 100, 100));
        extra->setCapacity(Model::K4);
        screen->bind2PVW(extra);
    }
    QSignalSpy changed(w, &ScreenOperateWidget::signal_resourceChanged);
    // With false the label is updated but no signal is emitted.
    w->updateResourceState(ScreenOperateWidget::PVW, false);
    EXPECT_FALSE(w->form()->label_ResourceOutPVW->isHidden());
    EXPECT_EQ(changed.count(), 0);
    w->updateResourceState(ScreenOperateWidget::None, true);
    EXPECT_EQ(changed.count(), 0) << "no bus, no report";
    // Each layer leaving the bus re-checks it and tells the other widgets.
    Tarvik::ScreenControl control(screen);
    // Goes from four layers to one, so three removals give the three signals counted below. The
    // last layer is read afresh on each pass because the list shrinks.
    while (screen->getPVWLayers().size() > 1)
        control.removeLayerFromPVW({screen->getPVWLayers().back()}, true);
    EXPECT_TRUE(w->form()->label_ResourceOutPVW->isHidden());
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(RemoveTest, answeringNoToTheRemovalKeepsTheSelectedLayersAndSendsNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    select({pvw[0], pvw[1]});
    answer = QMessageBox::No;
    w->slot_removeClick();
    EXPECT_EQ(boxTexts(), QStringList{ScreenOperateWidget::tr("Are you sure to remove the selected layer?")});
    EXPECT_TRUE(inModel(pvw[0]));
    EXPECT_TRUE(inModel(pvw[1]));
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    EXPECT_EQ(w->pvwPanel()->getItems().size(), 2);
    // The recorder is not cleared after the selection, so zero shows that neither selecting nor
    // the declined question made a call.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

TEST_F(RemoveTest, selectedOnAirLayersLeaveThePGMWhileItMayBeEdited)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pgm = screen->getPGMLayers().front().first;
    // With editing off the same click is refused with a box and the layer stays.
    screen->setPGMEditEnable(true);
    select({pgm});
    w->slot_removeClick();
    EXPECT_EQ(boxTexts(), QStringList{ScreenOperateWidget::tr("Are you sure to remove the selected layer?")});
    EXPECT_FALSE(inModel(pgm));
    EXPECT_TRUE(screen->getPGMLayers().empty());
    EXPECT_EQ(w->findLayerItem(w->pgmPanel(), pgm), nullptr);
}

// A clear takes a frozen layer off PVW like any other but keeps it among the screen's
// layers; the normal one leaves both.
TEST_F(RemoveTest, aPVWClearKeepsAFrozenLayerInTheScreen)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    // Only this layer is frozen, so one clear shows both outcomes: each leaves PVW and the canvas,
    // but only pvw[1] leaves the model.
    pvw[0]->setFrozenEnable(true);
    w->setFocusWindow(ScreenOperateWidget::PVW);
    w->clearPVW();
    EXPECT_TRUE(screen->getPVWLayers().empty());
    EXPECT_TRUE(w->pvwPanel()->getItems().isEmpty());
    EXPECT_TRUE(inModel(pvw[0])) << "the frozen layer stays";
    EXPECT_FALSE(inModel(pvw[1]));
}
