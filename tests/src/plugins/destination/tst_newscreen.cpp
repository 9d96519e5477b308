// The new-screen dialog on the demo device: placing outputs, re-flowing the grid,
// confirming and cancelling.
#include "destinationfixture.h"

#include "createscreenwidget.h"
#include "fenwaldview.h"
#include "fenwaldwidget.h"
#include "flickoutputitem.h"
#include "locationpopup.h"

#include <coreplugin/icore.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <quisp/localwidget.h>

#include <control/callrecorder.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <zelkvesa/dmtmanager.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QGraphicsScene>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QStatusBar>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace ZW = Zelk::Widgets;
using Destination::Internal::CreateScreenWidget;

namespace {

// Online outputs of a type, free of screens, grouped by their first connector's type.
std::map<int, std::vector<Model::Output*>> freeOutputsByConnector(const std::shared_ptr<Model::Device>& device, int type)
{
    // The map is keyed by connector type, so walking it goes from the lowest type number to the
    // highest, and within a group the outputs stay in the device's order. The tests rely on that
    // stable order when they index m_outputs.
    std::map<int, std::vector<Model::Output*>> groups;
    for (const auto& o : device->getOutputs()) {
        Model::Output* out = o.get();
        // The null test has to come first, and the test for an empty connector list has to come
        // before the grouping below, which calls first() on that list.
        if (!out || !out->getIsOnline() || int(out->getOutputType()) != type || out->getConnectors().isEmpty())
            continue;
        groups[int(out->getConnectors().first()->getType())].push_back(out);
    }
    return groups;
}

// The comparison is strict, so on a tie the group with the lower connector type wins: sizes 2, 3,
// 3 give the second group. With no group at all the result is empty, which is why the tests assert
// the size of m_outputs before they index it.
std::vector<Model::Output*> largestGroup(const std::map<int, std::vector<Model::Output*>>& groups)
{
    std::vector<Model::Output*> best;
    for (const auto& g : groups)
        if (g.second.size() > best.size())
            best = g.second;
    return best;
}

} // namespace

// Gives each test an empty device, an open new-screen dialog and a set of outputs that may share
// one grid. Placement compares first connectors, so outputs taken from a single connector group
// never refuse each other on that ground.
class NewScreenFixture : public DestinationFixture
{
protected:
    // A fatal assertion here ends the set-up and googletest then skips the test body, so a test
    // never runs with a null m_dialog. TearDown still runs in that case.
    void SetUp() override
    {
        DestinationFixture::SetUp();
        // Screens left on the device would hold outputs, and the dialog refuses an output that a
        // screen holds. They go before the dialog opens and before the outputs are picked.
        for (const auto& s : m_device->getScreens())
            m_device->removeScreen(s);
        for (const auto& s : m_device->getAuxScreens())
            m_device->removeAuxScreen(s);
        enterScreenMode();
        // The slot is called by its name through the meta-object, so a renamed slot still
        // compiles. The result of the call is dropped, which leaves the checks on the dialog below
        // to notice the failure.
        QMetaObject::invokeMethod(centre(), "slot_addClicked", Q_ARG(bool, true));
        m_dialog = centre()->createDialog();
        ASSERT_NE(m_dialog, nullptr);
        ASSERT_TRUE(m_dialog->isVisible());
        // Kind 0 is the one the tests treat as regular outputs; kind 1 is refused by a dialog of
        // kind 0.
        m_outputs = largestGroup(freeOutputsByConnector(m_device, 0));
        // Cleared last, so the box counts in the tests start from zero. The automatic Ok stands in
        // for a user, so a message box raised by a confirm does not wait for a click.
        ZW::testing::clearRecordedBoxes();
        ZW::testing::setAutoAnswer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Ok); });
    }
    // The handler goes first: a test may have installed one that refuses calls, or one that
    // captured its local variables by reference, and the base tear-down must not run into either.
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        DestinationFixture::TearDown();
    }

    // The fixture never deletes this pointer. One test replaces it when it reopens the dialog and
    // another deletes the dialog itself, so TearDown must not use it.
    CreateScreenWidget* m_dialog = nullptr;
    // Raw pointers to outputs the device keeps, in device order. Tests that need the device's own
    // handle look it up again by name.
    std::vector<Model::Output*> m_outputs;
};

// Each placement on a free cell takes the next z-order and a removal gives none back. The four
// drops here take 0, 1, 2 and 3, so the output dropped twice ends with 3 and the one taken away
// keeps 1.
TEST_F(NewScreenFixture, confirmCreatesTheScreenAndWritesTheZOrderOfEveryOutputItTouched)
{
    ASSERT_GE(m_outputs.size(), 3u);
    m_dialog->setGrid(1, 3);
    m_dialog->nameEdit()->setText(QStringLiteral("Wall"));
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    // Dropped and taken away again: it leaves the screen and still gets its z-order.
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[1]->getName(), 0, 1));
    m_dialog->removePlacedOutput(Model::weak_ROutput(m_device->findOutput(m_outputs[1]->getName())));
    // Dropped twice: its last z-order is written, once.
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[2]->getName(), 0, 1));
    m_dialog->removePlacedOutput(Model::weak_ROutput(m_device->findOutput(m_outputs[2]->getName())));
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[2]->getName(), 0, 2));
    // Read just before the confirm, because whether a write is expected depends on the z-order
    // each output holds at that moment.
    const int before[] = {m_outputs[0]->getZOrder(), m_outputs[1]->getZOrder(), m_outputs[2]->getZOrder()};
    // Forgets the calls made by the drops, so only what the confirm sends is counted.
    control::CallRecorder::instance()->clear();
    m_dialog->accept();

    const auto screen = m_device->findScreen(QStringLiteral("Wall"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getGrid(), qMakePair(1, 3));
    // Two of the three: the output taken away again is not part of the screen, although its
    // z-order is checked below.
    ASSERT_EQ(screen->getOutputs().size(), 2);
    EXPECT_EQ(screen->getOutputs().first().get(), m_outputs[0]);
    EXPECT_FALSE(m_dialog->isVisible());
    auto* hub = Model::object_brige::instance();
    EXPECT_EQ(hub->activeScreen(), screen);
    // One row per output: the z-order it must end with and the one it had before the confirm. The
    // third row says 3, not 2, because the second drop of that output took a new number.
    const struct
    {
        Model::Output* output;
        int zOrder;
        int before;
    } expected[] = {{m_outputs[0], 0, before[0]}, {m_outputs[1], 1, before[1]}, {m_outputs[2], 3, before[2]}};
    for (const auto& e : expected) {
        std::vector<int> written;
        // Gathers every z-order sent for this output, not just the last, so a duplicate or an
        // outdated value such as 2 followed by 3 fails the comparison.
        for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Update))
            if (call.object.identity.contains(e.output->getName()) && call.hasKey(28))
                written.push_back(call.valueOf(28)->value.cast<int>());
        // An output that holds its z-order already is sent nothing.
        EXPECT_EQ(written, e.before == e.zOrder ? std::vector<int>{} : std::vector<int>{e.zOrder})
            << e.output->getName().toStdString();
        // The model must hold the final z-order even when nothing was sent for it.
        EXPECT_EQ(e.output->getZOrder(), e.zOrder);
    }
}

TEST_F(NewScreenFixture, placementRefusesMismatchedConnectorsUsedOutputsAndCellsOutsideTheGrid)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(2, 2);
    EXPECT_FALSE(m_dialog->canPlace(QStringLiteral("no such output"), 0, 0));
    // Rows count from 0, so in a 2 x 2 grid row 2 is the first one outside.
    EXPECT_FALSE(m_dialog->canPlace(m_outputs[0]->getName(), 2, 0));
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    // Cell (0, 1) is free; the refusal comes from the output, which already stands in (0, 0).
    EXPECT_FALSE(m_dialog->canPlace(m_outputs[0]->getName(), 0, 1));

    // A later output without a connector counts as a mismatch.
    Model::Output* bare = m_outputs[1];
    // Taken as a copy, so the slots and connectors survive clearConnectors() and can be added back
    // one by one.
    const auto kept = bare->getSlotConnectors();
    bare->clearConnectors();
    EXPECT_FALSE(m_dialog->canPlace(bare->getName(), 0, 1));
    for (const auto& c : kept)
        bare->addConnector(c.first, c.second);
    // The same question passes once the connectors are back, which shows that their absence alone
    // caused the refusal.
    EXPECT_TRUE(m_dialog->canPlace(bare->getName(), 0, 1));

    // Another connector type is refused.
    const auto groups = freeOutputsByConnector(m_device, 0);
    // The group the placed output belongs to is passed over; one output stands for each other
    // connector type.
    for (const auto& g : groups) {
        if (!g.second.empty() && g.second.front()->getConnectors().first()->getType()
                                     != m_outputs[0]->getConnectors().first()->getType()) {
            EXPECT_FALSE(m_dialog->canPlace(g.second.front()->getName(), 0, 1));
        }
    }
}

TEST_F(NewScreenFixture, hoverWritesNoTimingTheDropMatchesItAndAReplaceKeepsTheZOrder)
{
    ASSERT_GE(m_outputs.size(), 3u);
    m_dialog->setGrid(1, 2);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    auto other = m_outputs[0]->getFrameTiming();
    // One hertz of difference is enough to make the timings unequal, so a drop that did not match
    // them would be caught below.
    other.refreshRate += 1.0f;
    m_outputs[1]->setFrameTiming(other);
    control::CallRecorder::instance()->clear();
    EXPECT_TRUE(m_dialog->canPlace(m_outputs[1]->getName(), 0, 1));
    // Hovering asks canPlace again and again as the pointer moves, so it must stay a pure
    // question. The output fits although its timing differs, and nothing goes to the device until
    // the drop.
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[1]->getName(), 0, 1));
    EXPECT_EQ(m_outputs[1]->getFrameTiming(), m_outputs[0]->getFrameTiming());
    // The second drop took z-order 1. The replacement must carry on with this number, where a drop
    // on a free cell would take 2.
    const int z = m_dialog->touchedOutputs().back().zOrder;
    // Dropping on the occupied cell replaces the occupant with its z-order.
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[2]->getName(), 0, 1));
    // Still two: the occupant left the list and the newcomer took its place at the end.
    ASSERT_EQ(m_dialog->placedOutputs().size(), 2u);
    EXPECT_EQ(m_dialog->placedOutputs().back().output.get(), m_outputs[2]);
    EXPECT_EQ(m_dialog->touchedOutputs().back().zOrder, z);
}

// Going from 2 x 2 to 2 x 1 leaves two cells for four outputs. The two lowest key numbers stay,
// whatever the order of the drops, and fill the cells in key order: (0, 0), then (1, 0).
TEST_F(NewScreenFixture, shrinkingTheGridDropsTheHighestKeysAndReflowsTheRest)
{
    ASSERT_GE(m_outputs.size(), 4u);
    m_dialog->setGrid(2, 2);
    ASSERT_EQ(m_dialog->rows() * m_dialog->columns(), 4);
    // Fills row by row: 0 goes to (0, 0), 1 to (0, 1), 2 to (1, 0) and 3 to (1, 1).
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_dialog->placeOutput(m_outputs[i]->getName(), i / 2, i % 2));
    }
    // Sorted on a copy, so m_outputs keeps the order in which the outputs were dropped.
    std::vector<Model::Output*> byKey(m_outputs.begin(), m_outputs.begin() + 4);
    std::sort(byKey.begin(), byKey.end(), [](auto* a, auto* b) { return a->getKeyNo() < b->getKeyNo(); });
    m_dialog->setGrid(2, 1);
    const auto& placed = m_dialog->placedOutputs();
    ASSERT_EQ(placed.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(placed[k].output.get(), byKey[k]);
        EXPECT_EQ(placed[k].row, k);
        EXPECT_EQ(placed[k].column, 0);
        // The re-flow also numbers the z-orders anew from 0, so the first two entries read 0 and 1
        // whatever their drops gave them.
        EXPECT_EQ(m_dialog->touchedOutputs()[k].zOrder, k);
    }
    // The outputs that left the grid are free in the strip again; the preview shows two.
    EXPECT_EQ(m_dialog->previewItem()->getChildItems().size(), 2);
    for (int k = 2; k < 4; ++k) {
        flickOutputItem* tile = m_dialog->findTile(byKey[k]);
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->isUsed());
        EXPECT_TRUE(tile->isEnabled());
    }
    EXPECT_TRUE(m_dialog->findTile(byKey[0])->isUsed());
}

// One dialog goes through three confirms: refused for its empty cells, refused for its name, then
// accepted. A refusal must leave it visible, enabled and ready for the next attempt, and the
// recorded boxes add up across the attempts.
TEST_F(NewScreenFixture, anIncompleteAuxGridIsRefusedAndADuplicateNameAfterwardsToo)
{
    // Set before the kind is switched; the assertion after setScreenType makes sure the dialog
    // really took the aux kind.
    m_device->deviceConfig().auxScreenSupported = true;
    m_dialog->setScreenType(1);
    ASSERT_EQ(m_dialog->screenType(), 1);
    // Nothing was placed, so the aux grid has empty cells and the confirm stops before it creates
    // anything.
    m_dialog->accept();
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text,
              "Incomplete aux screen is not allowed to be created, please complete splicing");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->isEnabled());
    EXPECT_TRUE(m_device->getAuxScreens().empty());

    // Confirm checks the name again after a refusal.
    m_dialog->setScreenType(0);
    m_device->addScreen()->setName(QStringLiteral("Taken"));
    m_dialog->nameEdit()->setText(QStringLiteral("Taken"));
    m_dialog->accept();
    // Only the screen added by hand is there; the refused confirm added none.
    EXPECT_EQ(m_device->getScreens().size(), 1u);
    EXPECT_TRUE(m_dialog->isVisible());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 2);
    EXPECT_EQ(ZW::testing::recordedBoxes()[1].text, "the modify screen name [Taken] is existed,please reset");

    m_dialog->nameEdit()->setText(QStringLiteral("Fresh"));
    // No output was placed in this test, and the confirm still succeeds: unlike the aux kind, kind
    // 0 does not need a full grid.
    m_dialog->accept();
    EXPECT_NE(m_device->findScreen(QStringLiteral("Fresh")), nullptr);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(NewScreenFixture, aFailedStepAfterCreationRemovesTheHalfBuiltScreenWithOneBox)
{
    ASSERT_GE(m_outputs.size(), 1u);
    ASSERT_TRUE(m_dialog->placeOutput(m_outputs[0]->getName(), 0, 0));
    m_dialog->nameEdit()->setText(QStringLiteral("Broken"));
    // Returning false with an error text makes the call fail. Creating the screen passes, and the
    // first update of the new screen that carries key 0 is refused, so the failure falls at a
    // point where the screen already exists and has to be removed again.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.api == control::Api::Update && r.object.className == QStringLiteral("Model::Screen") && r.hasKey(0)) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    m_dialog->accept();
    EXPECT_EQ(m_device->findScreen(QStringLiteral("Broken")), nullptr);
    EXPECT_TRUE(m_device->getScreens().empty());
    // One box for the whole failure, with the dialog's own text and not the "refused" that came
    // from the device.
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text, "Fail to add screen.");
    EXPECT_TRUE(m_dialog->isVisible());
}

// A cancel leaves the device as the dialog found it: the first output placed keeps the
// timing it has (none of its connector's defaults is sent), and one whose timing the drop
// matched to the first gets its own back, with its sample rate and colour space.
TEST_F(NewScreenFixture, cancelGivesOutputsTheTimingTheyHadBeforeTheirDropsAndSendsNothingElse)
{
    ASSERT_GE(m_outputs.size(), 2u);
    Model::Output* first = m_outputs[0];
    Model::Output* second = m_outputs[1];
    Zelk::VESA::s_DMTSchemaData own;
    // Asserted, because a lookup that fails would leave the timing unfilled and the comparisons
    // below would mean nothing.
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, own));
    Zelk::VESA::s_DMTSchemaData other;
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1024, 768), 60.0f, other));
    first->setFrameTiming(own);
    second->setFrameTiming(other);
    // The two sample rates differ as well, so the drop has something to change and the cancel
    // something to put back.
    second->setSampleRate(Model::Output::Sample422);
    first->setSampleRate(Model::Output::Sample444);
    m_dialog->setGrid(1, 2);
    ASSERT_TRUE(m_dialog->placeOutput(first->getName(), 0, 0));
    ASSERT_TRUE(m_dialog->placeOutput(second->getName(), 0, 1));
    ASSERT_EQ(second->getFrameTiming(), own) << "the drop matched the second output to the first";
    ASSERT_EQ(second->getSampleRate(), Model::Output::Sample444);
    // The drops have already sent their own calls; from here on only the cancel is recorded.
    control::CallRecorder::instance()->clear();
    m_dialog->reject();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(first->getFrameTiming(), own);
    EXPECT_EQ(second->getFrameTiming(), other);
    EXPECT_EQ(second->getSampleRate(), Model::Output::Sample422);
    const auto sent = control::CallRecorder::instance()->calls();
    // The sample rate returns to its old value too, yet it brings no second call, and the first
    // output causes none at all.
    ASSERT_EQ(sent.size(), 1u) << "one timing, for the output the drop changed";
    EXPECT_TRUE(sent.front().object.identity.contains(second->getName()));
    EXPECT_TRUE(sent.front().hasKey(Model::Output::FrameTiming));
}

// ---- the preview grid, the output strip and drops --------------------------------------

namespace {

// Finds the preview item by its caption, which is the output's name. The null result is used as
// well, to show that an output has left the preview.
Fenwald::ScreenItemWidget* previewItemOf(CreateScreenWidget* dialog, const Model::Output* output)
{
    for (Fenwald::ScreenItemWidget* item : dialog->previewItem()->getChildItems())
        if (item->caption() == output->getName())
            return item;
    return nullptr;
}

} // namespace

TEST_F(NewScreenFixture, theStripOffersTheKindsOnlineOutputsAndDropsLandInTheCellUnderThePoint)
{
    ASSERT_GE(m_outputs.size(), 2u);
    // Each true condition adds 1. Connectors play no part in the count, so the strip has to show
    // outputs of every connector type, including those that could not join the same grid.
    int regular = 0;
    for (const auto& o : m_device->getOutputs())
        regular += o.get() && o->getIsOnline() && o->getOutputType() == Model::Output::OutputType(0);
    EXPECT_EQ(m_dialog->outputTiles().size(), regular);
    ASSERT_NE(m_dialog->previewItem(), nullptr);
    m_dialog->setGrid(2, 2);
    EXPECT_EQ(m_dialog->previewItem()->getGrid(), qMakePair(2, 2));
    // Each cell is 192 by 108, with 48 more in each direction: 2 * 192 + 48 = 432 wide and 2 * 108
    // + 48 = 264 high.
    EXPECT_EQ(m_dialog->panel()->scene()->sceneRect(), QRectF(0, 0, 2 * 192 + 48, 2 * 108 + 48));

    // The view hears the tile's drag; the page's slots answer it.
    EXPECT_TRUE(m_dialog->slot_outputDragEnter(m_outputs[0]->getName()));
    EXPECT_FALSE(m_dialog->slot_outputDragEnter(QStringLiteral("no such output")));
    // The name is a good one; the point lies left of and above the scene, which starts at (0, 0),
    // so no cell is under it.
    EXPECT_FALSE(m_dialog->slot_outputDragMove(m_outputs[0]->getName(), QPointF(-50, -50)));
    // Through the view's signals, as its drag handlers emit them.
    FenwaldView* view = m_dialog->view();
    EXPECT_TRUE(view->acceptDrops());
    // A signal emitted over a direct connection returns what the slot connected last returned.
    // True therefore shows both that the dialog is connected to the view and that it accepts the
    // output; with no connection the result would be false.
    EXPECT_TRUE(emit view->dragEnter(m_outputs[0]->getName(), QPointF()));
    EXPECT_TRUE(emit view->dragMove(m_outputs[0]->getName(), m_dialog->cellCentre(1, 0)));
    emit view->dropped(m_outputs[0]->getName(), m_dialog->cellCentre(1, 0));
    // This drop calls the slot directly while the one before went through the view's signal. Both
    // must lead to a placement.
    m_dialog->slot_outputDropped(m_outputs[1]->getName(), m_dialog->cellCentre(0, 1));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 2u);
    // The list follows the order of the drops, not the cells: the first entry stands in row 1
    // because it was dropped first.
    EXPECT_EQ(m_dialog->placedOutputs()[0].row, 1);
    EXPECT_EQ(m_dialog->placedOutputs()[0].column, 0);
    Fenwald::ScreenItemWidget* item = previewItemOf(m_dialog, m_outputs[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isClosable());
    // The item can be closed but not dragged about, so it cannot slide out of step with the row
    // and column kept in placedOutputs().
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_EQ(Destination::Internal::FenwaldWidget::itemOutput(item).get(), m_outputs[0]);
    flickOutputItem* tile = m_dialog->findTile(m_outputs[0]);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isUsed());
    EXPECT_FALSE(tile->isEnabled());
    // Taken here because both outputs are still on the grid.
    savePicture(m_dialog, QStringLiteral("newscreen_dialog.png"));

    // Closing the item takes the output off the grid and frees its tile.
    m_dialog->slot_panelOutputItemClosed(item);
    ASSERT_EQ(m_dialog->placedOutputs().size(), 1u);
    // Searched for again by name; the old item pointer must not be used after the close, which may
    // have destroyed it.
    EXPECT_EQ(previewItemOf(m_dialog, m_outputs[0]), nullptr);
    EXPECT_TRUE(tile->isEnabled());
}

TEST_F(NewScreenFixture, hoveringRefusesOtherConnectorsWithTheRedMarkAndOutputsThatAScreenHolds)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(1, 2);
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 1u);
    // A free cell inside the grid, so each refusal below comes from the output and not from the
    // point.
    const QPointF free = m_dialog->cellCentre(0, 1);
    // Another output whose first connector is of another type.
    Model::Output* other = m_outputs[1];
    const auto firstType = m_outputs[0]->getConnectors().first()->getType();
    // Adding one to the first output's type gives a different type whatever the first one is. It
    // is set back further down, otherwise the later refusal could still be due to the connector.
    other->getConnectors().first()->setType(Model::ConnectorType(int(firstType) + 1));
    {
        EXPECT_FALSE(m_dialog->slot_outputDragMove(other->getName(), free));
        // The mark is a red foreground with alpha 10. Leaving the view keeps the same red and sets
        // the alpha to 0, so the brush stays in place but no longer shows.
        EXPECT_EQ(m_dialog->view()->foregroundBrush().color(), QColor(194, 18, 20, 10));
        EXPECT_EQ(m_dialog->view()->styleSheet(), "QGraphicsView{border:1px solid #c21214;}");
        EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "the OUTPUT connector type is diffrent by others.");
        // No real drag is running, so the view's signal is emitted by hand, as its leave handler
        // would do.
        emit m_dialog->view()->dragLeave();
        EXPECT_EQ(m_dialog->view()->foregroundBrush().color(), QColor(194, 18, 20, 0));
        EXPECT_EQ(m_dialog->view()->styleSheet(), "QGraphicsView{border:1px solid #08070c;}");
    }
    other->getConnectors().first()->setType(firstType);
    // An output a screen already holds, or one of the other kind, is refused too.
    auto screen = m_device->addScreen();
    screen->addOutput(m_device->findOutput(m_outputs[1]->getName()));
    EXPECT_FALSE(m_dialog->slot_outputDragMove(m_outputs[1]->getName(), free));
    // A drop can arrive without a hover before it, so it has to refuse by itself.
    m_dialog->slot_outputDropped(m_outputs[1]->getName(), free);
    EXPECT_EQ(m_dialog->placedOutputs().size(), 1u);
    for (const auto& o : m_device->getOutputs())
        if (o.get() && o->getOutputType() == Model::Output::OutputType(1)) {
            EXPECT_FALSE(m_dialog->slot_outputDragMove(o->getName(), free)) << o->getName().toStdString();
        }
}

TEST_F(NewScreenFixture, aDropCopiesTheFirstOutputsFormatsAndCancelPutsThemBack)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(1, 2);
    Model::Output* first = m_outputs[0];
    Model::Output* second = m_outputs[1];
    first->setSampleRate(Model::Output::Sample444);
    first->setColorSpace(Model::Output::RGB);
    second->setSampleRate(Model::Output::Sample422);
    second->setColorSpace(Model::Output::YCbCr);
    auto timing = first->getFrameTiming();
    timing.refreshRate += 1.0f;
    second->setFrameTiming(timing);
    m_dialog->slot_outputDropped(first->getName(), m_dialog->cellCentre(0, 0));
    // Cleared after the first drop, so that the zero below speaks for the hover alone.
    control::CallRecorder::instance()->clear();
    EXPECT_TRUE(m_dialog->slot_outputDragMove(second->getName(), m_dialog->cellCentre(0, 1)));
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    // The hover leaves the model alone too, not only the device.
    EXPECT_EQ(second->getSampleRate(), Model::Output::Sample422);
    m_dialog->slot_outputDropped(second->getName(), m_dialog->cellCentre(0, 1));
    EXPECT_EQ(second->getFrameTiming(), first->getFrameTiming());
    EXPECT_EQ(second->getSampleRate(), Model::Output::Sample444);
    EXPECT_EQ(second->getColorSpace(), Model::Output::RGB);
    m_dialog->reject();
    EXPECT_EQ(second->getSampleRate(), Model::Output::Sample422);
    EXPECT_EQ(second->getColorSpace(), Model::Output::YCbCr);
}

TEST_F(NewScreenFixture, anOutputDroppedAndTakenOffAgainGetsItsOwnTimingBackOnConfirm)
{
    ASSERT_GE(m_outputs.size(), 2u);
    Model::Output* first = m_outputs[0];
    Model::Output* second = m_outputs[1];
    // Needed for the shrinking pass: a 1 x 1 grid keeps the output with the lower key, so the
    // second output would stay if its key were lower.
    ASSERT_LT(first->getKeyNo(), second->getKeyNo()) << "shrinking the grid keeps the lower key";
    // The lambda runs at once, so the timing can be built in steps and still be const. It differs
    // from the first output's timing by one hertz.
    const auto ownTiming = [&] {
        auto timing = first->getFrameTiming();
        timing.refreshRate += 1.0f;
        return timing;
    }();
    // Taken off by its close mark, or by a grid too small for it.
    for (const bool byShrinking : {false, true}) {
        const QString name = QStringLiteral("Wall%1").arg(int(byShrinking));
        // The first pass uses the dialog that the set-up opened. The confirm closes it, so the
        // second pass opens it again and takes the pointer anew.
        if (!m_dialog->isVisible()) {
            QMetaObject::invokeMethod(centre(), "slot_addClicked", Q_ARG(bool, true));
            m_dialog = centre()->createDialog();
            ASSERT_NE(m_dialog, nullptr);
        }
        m_dialog->setGrid(1, 2);
        m_dialog->nameEdit()->setText(name);
        // Set in both passes, so each one starts from the same mismatch whatever the previous
        // confirm left behind.
        first->setSampleRate(Model::Output::Sample444);
        first->setColorSpace(Model::Output::RGB);
        second->setFrameTiming(ownTiming);
        second->setSampleRate(Model::Output::Sample422);
        second->setColorSpace(Model::Output::YCbCr);
        ASSERT_TRUE(m_dialog->placeOutput(first->getName(), 0, 0));
        ASSERT_TRUE(m_dialog->placeOutput(second->getName(), 0, 1));
        ASSERT_EQ(second->getFrameTiming(), first->getFrameTiming());
        if (byShrinking)
            m_dialog->setGrid(1, 1);
        else
            m_dialog->removePlacedOutput(Model::weak_ROutput(m_device->findOutput(second->getName())));
        ASSERT_EQ(m_dialog->placedOutputs().size(), 1u);
        // Cleared after the output was taken off. The single timing write counted below therefore
        // belongs to the confirm, not to the removal or the shrinking.
        control::CallRecorder::instance()->clear();
        m_dialog->accept();

        const auto screen = m_device->findScreen(name);
        ASSERT_NE(screen, nullptr) << byShrinking;
        ASSERT_EQ(screen->getOutputs().size(), 1);
        EXPECT_EQ(second->getFrameTiming(), ownTiming) << byShrinking;
        EXPECT_EQ(second->getSampleRate(), Model::Output::Sample422) << byShrinking;
        EXPECT_EQ(second->getColorSpace(), Model::Output::YCbCr) << byShrinking;
        int timingWrites = 0;
        // Matched by the address of the output, so writes for the first output do not count.
        for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Update))
            if (call.object.address == second && call.hasKey(int(Model::Output::FrameTiming)))
                ++timingWrites;
        EXPECT_EQ(timingWrites, 1) << "the device gets the output's own timing back";
        // Frees the first output for the next pass, since an output held by a screen cannot be
        // placed.
        m_device->removeScreen(screen);
    }
}

// An output still on the grid at the confirm keeps the formats its drop gave it: the
// screen is made of outputs that match.
TEST_F(NewScreenFixture, anOutputStillPlacedKeepsTheMatchedFormatsOnConfirm)
{
    ASSERT_GE(m_outputs.size(), 2u);
    Model::Output* first = m_outputs[0];
    Model::Output* second = m_outputs[1];
    m_dialog->setGrid(1, 2);
    m_dialog->nameEdit()->setText(QStringLiteral("Matched"));
    first->setSampleRate(Model::Output::Sample444);
    first->setColorSpace(Model::Output::RGB);
    auto timing = first->getFrameTiming();
    // Without this difference the timings would be equal from the start and the comparison after
    // the confirm would prove nothing.
    timing.refreshRate += 1.0f;
    second->setFrameTiming(timing);
    second->setSampleRate(Model::Output::Sample422);
    second->setColorSpace(Model::Output::YCbCr);
    ASSERT_TRUE(m_dialog->placeOutput(first->getName(), 0, 0));
    ASSERT_TRUE(m_dialog->placeOutput(second->getName(), 0, 1));
    m_dialog->accept();
    const auto screen = m_device->findScreen(QStringLiteral("Matched"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getOutputs().size(), 2);
    EXPECT_EQ(second->getFrameTiming(), first->getFrameTiming());
    EXPECT_EQ(second->getSampleRate(), Model::Output::Sample444);
    EXPECT_EQ(second->getColorSpace(), Model::Output::RGB);
}

TEST_F(NewScreenFixture, theLocationPopUpMarksTheOutputAndGoesWithTheDialog)
{
    ASSERT_GE(m_outputs.size(), 1u);
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0));
    Fenwald::ScreenItemWidget* item = previewItemOf(m_dialog, m_outputs[0]);
    ASSERT_NE(item, nullptr);
    m_dialog->slot_locationClicked(item);
    // A QPointer turns null when its object is destroyed, so the check after the delete shows that
    // the pop-up went too, without touching freed memory.
    QPointer<Quisp::LocalWidget> popup = m_dialog->localWidget();
    ASSERT_FALSE(popup.isNull());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::Popup);
    // From here on m_dialog points to nothing valid, and the rest of the test only looks at popup.
    delete m_dialog;
    EXPECT_TRUE(popup.isNull());
}

TEST(LocationPopup, keepsInsideTheScreenUnderThePoint)
{
    using Destination::Internal::keepInside;
    // Only the axis that overflows is moved back: 1560 + 400 = 1960 is past 1920, so x becomes
    // 1920 - 400 = 1520; 900 + 300 = 1200 is past 1080, so y becomes 1080 - 300 = 780.
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QPoint p;
        QSize size;
        QPoint expected;
    } cases[] = {{{100, 100}, {400, 300}, {100, 100}},
                 {{1560, 100}, {400, 300}, {1520, 100}},
                 {{100, 900}, {400, 300}, {100, 780}},
                 {{1600, 1000}, {400, 300}, {1520, 780}}};
    for (const auto& c : cases) {
        EXPECT_EQ(keepInside(c.p, c.size, screen), c.expected) << c.p.x() << "," << c.p.y();
    }
    // A screen that does not start at 0: its right edge is at 1920 + 1920 = 3840 and 1960 + 100
    // stays below it, so the point is kept. Measuring against the width alone would wrongly pull
    // it back.
    EXPECT_EQ(keepInside({1960, 10}, {100, 10}, QRect(1920, 0, 1920, 1080)), QPoint(1960, 10));
}

TEST_F(NewScreenFixture, confirmMakesExactlyTheseDeviceCallsAndSelectsTheNewScreenAndItsFirstOutput)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(1, 2);
    m_dialog->nameEdit()->setText(QStringLiteral("Wall"));
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0));
    m_dialog->slot_outputDropped(m_outputs[1]->getName(), m_dialog->cellCentre(0, 1));
    // Both stand at the mosaic's origin: the first cell's output is there already.
    m_outputs[0]->setOrgPoint(QPoint(0, 0));
    // Set after the drops and before the recorder is cleared. The second output belongs in column
    // 1, so its origin has to change and be sent, while the first one's is right already.
    m_outputs[1]->setOrgPoint(QPoint(0, 0));
    control::CallRecorder::instance()->clear();
    m_dialog->accept();
    // Every call of the confirm: (call, class, keys) in order. Nothing names the screen
    // before the device created it; its first canvas rectangle comes last.
    QStringList made;
    // Each call becomes one line with its keys in the order they were recorded. A call without
    // values keeps the trailing space, which is why the expected "Create" line ends in one.
    for (const auto& c : control::CallRecorder::instance()->calls()) {
        QStringList keys;
        for (const auto& v : c.values)
            keys << QString::number(v.key);
        made << QStringLiteral("%1 %2 %3").arg(control::apiName(c.api), c.object.className, keys.join(','));
    }
    const QString screen = QStringLiteral("Model::Screen");
    const QString output = QStringLiteral("Model::Output");
    const QStringList expected = {
        "Create " + screen + " ",
        "Update " + screen + " 0,11",
        // Each output: its origin (the first one stands at 0,0 already), its cell and the
        // physical size the controller resets (the same after the second join: not sent).
        "Update " + screen + " 13,16", "Update " + screen + " 46",
        "Update " + output + " 15", "Update " + screen + " 13,16",
        "Update " + screen + " 12,45,46,47",
        // The z-orders: the first output's is 0 already.
        "Update " + output + " 28",
        "Update " + screen + " 3"};
    // Compares the whole list, so an extra, missing or reordered call fails; the message prints
    // the calls that were made.
    EXPECT_EQ(made, expected) << made.join(" | ").toStdString();
    const auto newScreen = m_device->findScreen(QStringLiteral("Wall"));
    ASSERT_NE(newScreen, nullptr);
    // The page gave it its first canvas rectangle, where its item stands.
    const control::CallRecord last = control::CallRecorder::instance()->lastCall();
    const control::ValueRecord* rect = last.valueOf(3);
    ASSERT_TRUE(rect);
    EXPECT_FALSE(newScreen->rect().isNull());
    EXPECT_EQ(rect->value.cast<QRect>(), newScreen->rect());
    ASSERT_TRUE(centre()->findScreenLayoutWidget(newScreen));
    // The recorded call, the model and the item on the page must agree on one rectangle.
    EXPECT_EQ(centre()->findScreenLayoutWidget(newScreen)->pos(), QPointF(newScreen->rect().topLeft()));
    auto* hub = Model::object_brige::instance();
    EXPECT_EQ(hub->activeScreen(), newScreen);
    ASSERT_EQ(hub->selectedScreen().size(), 1u);
    EXPECT_EQ(hub->selectedScreen().front(), newScreen);
    ASSERT_EQ(hub->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub->selectedOutputs().front().get(), newScreen->getOutputs().first().get());
    EXPECT_EQ(m_outputs[0]->getZOrder(), 0);
    EXPECT_EQ(m_outputs[1]->getZOrder(), 1);
}

TEST_F(NewScreenFixture, anAuxGridIsCreatedOnlyOnceEveryCellHoldsAnOutput)
{
    ASSERT_GE(m_outputs.size(), 4u);
    m_device->deviceConfig().auxScreenSupported = true;
    // Four outputs on AUX DVI connectors make room for a 2 x 2 AUX mosaic.
    for (int i = 0; i < 4; ++i) {
        // Changed before the kind is switched, so the strip built for the aux kind already counts
        // these outputs.
        m_outputs[i]->setOutputType(Model::Output::AuxOutput);
        m_outputs[i]->getConnectors().first()->setType(Model::ConnectorType(23));
    }
    m_dialog->setScreenType(1);
    m_dialog->setGrid(2, 2);
    // Checks that the dialog took all four cells; with a smaller grid, three drops might already
    // fill it.
    ASSERT_EQ(m_dialog->rows() * m_dialog->columns(), 4);
    int auxOutputs = 0;
    for (const auto& o : m_device->getOutputs())
        auxOutputs += o.get() && o->getIsOnline() && o->getOutputType() == Model::Output::AuxOutput;
    EXPECT_EQ(m_dialog->outputTiles().size(), auxOutputs);
    // Fills (0, 0), (0, 1) and (1, 0), which leaves (1, 1) empty.
    for (int i = 0; i < 3; ++i)
        m_dialog->slot_outputDropped(m_outputs[i]->getName(), m_dialog->cellCentre(i / 2, i % 2));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 3u);
    // The refusal must keep the three placements, because the test goes on by adding only the
    // fourth output and confirming again.
    m_dialog->accept();
    EXPECT_TRUE(m_device->getAuxScreens().empty());
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text,
              "Incomplete aux screen is not allowed to be created, please complete splicing");
    m_dialog->slot_outputDropped(m_outputs[3]->getName(), m_dialog->cellCentre(1, 1));
    m_dialog->accept();
    ASSERT_EQ(m_device->getAuxScreens().size(), 1u);
    EXPECT_EQ(m_device->getAuxScreens().front()->getOutputs().size(), 4);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(Model::object_brige::instance()->activeAuxScreen(), m_device->getAuxScreens().front());
}

TEST_F(NewScreenFixture, aRefusedTimingOnAReplacingDropKeepsTheOccupant)
{
    ASSERT_GE(m_outputs.size(), 3u);
    m_dialog->setGrid(1, 2);
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0));
    m_dialog->slot_outputDropped(m_outputs[1]->getName(), m_dialog->cellCentre(0, 1));
    auto timing = m_outputs[0]->getFrameTiming();
    timing.refreshRate += 1.0f;
    m_outputs[2]->setFrameTiming(timing);
    // Installed after the timing above was set, so that write still passes. The drop then has to
    // match a timing that differs by one hertz, and that write is the one refused.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.hasKey(18)) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
    // The new output's timing has to be accepted before the occupant is taken out. In the other
    // order a refusal would leave the cell empty.
    m_dialog->slot_outputDropped(m_outputs[2]->getName(), m_dialog->cellCentre(0, 1));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 2u);
    EXPECT_EQ(m_dialog->placedOutputs()[1].output.get(), m_outputs[1]);
    // List, preview and strip must all still show the old occupant, with no half-made change in
    // any of them.
    EXPECT_EQ(m_dialog->previewItem()->getChildItems().size(), 2);
    EXPECT_TRUE(m_dialog->findTile(m_outputs[1])->isUsed());
    EXPECT_FALSE(m_dialog->findTile(m_outputs[2])->isUsed());
}

TEST_F(NewScreenFixture, theHiddenSuperKindConfirmsNothing)
{
    // Counts the screens of all kinds together, so one created under another kind would be noticed
    // too.
    const auto before = m_device->getAllScreens().size();
    m_dialog->setScreenType(2);
    ASSERT_EQ(m_dialog->screenType(), 2);
    control::CallRecorder::instance()->clear();
    m_dialog->accept();
    EXPECT_EQ(m_device->getAllScreens().size(), before);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->isEnabled());
}

TEST_F(NewScreenFixture, theCreationShowsItsWaitingDialogOnlyWhileTheDeviceReportsItselfOnline)
{
    ASSERT_GE(m_outputs.size(), 2u);
    const struct
    {
        bool online;
        const char* name;
    } cases[] = {{true, "Online"}, {false, "Offline"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_device->setDeviceOnlineFlag(c.online);
        QMetaObject::invokeMethod(centre(), "slot_addClicked", Q_ARG(bool, true));
        CreateScreenWidget* dialog = centre()->createDialog();
        ASSERT_TRUE(dialog);
        dialog->nameEdit()->setText(QString::fromLatin1(c.name));
        // The screen made in the first pass is not removed and still holds its output, so the
        // second pass needs another one.
        ASSERT_TRUE(dialog->placeOutput(m_outputs[c.online ? 0 : 1]->getName(), 0, 0));
        // What the dialog's waiting dialogs show while the device is asked, call by call.
        QStringList shown;
        // Runs inside accept(), once per device call, which is the only time the waiting dialog
        // can be seen. It captures locals of this loop by reference, so it is reset right after
        // the confirm.
        control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>&, QString&) {
            QStringList texts;
            for (auto* waiting : dialog->findChildren<Korvo::Widgets::WaitingDialog*>())
                if (waiting->isVisible())
                    texts << waiting->informativeText();
            // Two waiting dialogs visible at once would give two texts joined by a plus sign and
            // fail the comparison; none visible gives an empty text, which is what the offline
            // pass expects.
            shown << texts.join('+');
            return true;
        });
        dialog->accept();
        control::CallRecorder::instance()->resetHandler();
        ASSERT_TRUE(m_device->findScreen(QString::fromLatin1(c.name)));
        // With no recorded call the loop below would check nothing and the test would pass without
        // proof.
        ASSERT_FALSE(shown.isEmpty());
        const QString expected = c.online ? QStringLiteral("Adding screen,please wait...") : QString();
        for (const QString& text : shown) {
            EXPECT_EQ(text, expected);
        }
        for (auto* waiting : dialog->findChildren<Korvo::Widgets::WaitingDialog*>()) {
            EXPECT_FALSE(waiting->isVisible()) << "hidden when the confirm ends";
        }
    }
}

TEST_F(NewScreenFixture, anAuxOutputThatAnAuxScreenHoldsIsRefusedOnANewAuxGrid)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_device->deviceConfig().auxScreenSupported = true;
    for (int i = 0; i < 2; ++i) {
        m_outputs[i]->setOutputType(Model::Output::AuxOutput);
        m_outputs[i]->getConnectors().first()->setType(Model::ConnectorType(23));
    }
    // The aux screen takes its output before the dialog switches kind, so the dialog meets an
    // output that is already held.
    auto held = m_device->addAuxScreen();
    held->addOutput(m_device->findOutput(m_outputs[0]->getName()));
    m_dialog->setScreenType(1);
    m_dialog->setGrid(1, 2);
    ASSERT_EQ(m_dialog->columns(), 2);
    const QPointF cell = m_dialog->cellCentre(0, 0);
    EXPECT_FALSE(m_dialog->slot_outputDragMove(m_outputs[0]->getName(), cell));
    // The hover and the drop are checked apart, because each has to refuse on its own.
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), cell);
    EXPECT_TRUE(m_dialog->placedOutputs().empty());
    // A free AUX output of the same connector is taken.
    EXPECT_TRUE(m_dialog->slot_outputDragMove(m_outputs[1]->getName(), cell));
    m_dialog->slot_outputDropped(m_outputs[1]->getName(), cell);
    ASSERT_EQ(m_dialog->placedOutputs().size(), 1u);
    EXPECT_EQ(m_dialog->placedOutputs().front().output.get(), m_outputs[1]);
}

// Hovering an output that fits shows no red mark; one of another connector type does.
TEST_F(NewScreenFixture, onlyARefusedHoverShowsTheRedMark)
{
    ASSERT_GE(m_outputs.size(), 2u);
    m_dialog->setGrid(1, 2);
    // QColor compares the alpha as well, so the same red with alpha 0, as left behind by a drag
    // that moved out, does not count as the mark.
    const QColor red(194, 18, 20, 10);
    EXPECT_TRUE(m_dialog->slot_outputDragMove(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0)));
    EXPECT_NE(m_dialog->view()->foregroundBrush().color(), red);
    m_dialog->slot_outputDropped(m_outputs[0]->getName(), m_dialog->cellCentre(0, 0));
    EXPECT_NE(m_dialog->view()->foregroundBrush().color(), red);
    Model::Output* other = m_outputs[1];
    const auto firstType = m_outputs[0]->getConnectors().first()->getType();
    other->getConnectors().first()->setType(Model::ConnectorType(int(firstType) + 1));
    EXPECT_FALSE(m_dialog->slot_outputDragMove(other->getName(), m_dialog->cellCentre(0, 1)));
    EXPECT_EQ(m_dialog->view()->foregroundBrush().color(), red);
    // Gives the connector its own type back, so the change does not outlive the check.
    other->getConnectors().first()->setType(firstType);
}

// Cancel gives every output dropped after the first its own formats back, not only the
// second.
TEST_F(NewScreenFixture, cancelPutsBackTheFormatsOfEveryLaterDrop)
{
    ASSERT_GE(m_outputs.size(), 3u);
    m_dialog->setGrid(1, 3);
    // The first output dropped sets the formats the later ones are matched to, so it gets values
    // that differ from theirs.
    m_outputs[0]->setSampleRate(Model::Output::Sample444);
    m_outputs[0]->setColorSpace(Model::Output::RGB);
    for (int i = 1; i < 3; ++i) {
        m_outputs[i]->setSampleRate(Model::Output::Sample422);
        m_outputs[i]->setColorSpace(Model::Output::YCbCr);
    }
    for (int i = 0; i < 3; ++i)
        m_dialog->slot_outputDropped(m_outputs[i]->getName(), m_dialog->cellCentre(0, i));
    ASSERT_EQ(m_dialog->placedOutputs().size(), 3u);
    // Shows that the third output really was changed by its drop; otherwise the checks after the
    // cancel would pass with nothing restored.
    EXPECT_EQ(m_outputs[2]->getColorSpace(), Model::Output::RGB);
    m_dialog->reject();
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_outputs[i]->getSampleRate(), Model::Output::Sample422);
        EXPECT_EQ(m_outputs[i]->getColorSpace(), Model::Output::YCbCr);
    }
}
