// Moving, resizing, aligning, expanding, full screen, auto-fill and restore of layers,
// and the logo drag, on the demo device and on a screen whose mosaic starts at x = 1920.
#include "canvasfixture.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <model/input.h>
#include <model/output.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

using Fenwald::LayerItemWidget;
using Model::Layer;

namespace {

class EditTest : public canvastest::CanvasTest
{
protected:
    // Every PVW layer of the screen at 4K capacity and one more: no slot has room left.
    void starve(const std::shared_ptr<Model::Screen>& s)
    {
        // Raising the layers already there uses up most of the room, and the two small extra ones
        // take the rest. A test has to clear the recorder after this call if it counts updates,
        // and pick its items after it.
        for (const auto& l : s->getPVWLayers())
            l->setCapacity(Model::K4);
        for (int i = 0; i < 2; ++i) {
            auto extra = s->addLayer();
            // The extra layers sit in the corner of the first output, so they load that output
            // alone.
            extra->setWindowRect(QRect(s->getScreenMosaicRect().topLeft(), QSize(100, 100)));
            extra->setCapacity(Model::K4);
            s->bind2PVW(extra);
        }
        QApplication::processEvents();
    }

    // One 1920 x 1080 output whose mosaic area starts at x = 1920, with PVW layers.
    std::shared_ptr<Model::Screen> offsetScreen(const std::vector<QRect>& rects, int outputs = 1)
    {
        auto s = device->addScreen();
        s->setGrid(1, outputs);
        for (int i = 0; i < outputs; ++i) {
            const auto output = device->findOutput(uchar(6 + i));
            output.data()->setOrder(qMakePair(0, i));
            // Outputs are laid side by side from x = 1920: with two of them the origins are 1920
            // and 3840, and the mosaic area runs from 1920 to 5760. Code that assumes a start at 0
            // gives wrong results here.
            output.data()->setOrgPoint(QPoint(1920 * (i + 1), 0));
            s->addOutput(output);
        }
        s->setScreenMosaicRect(QRect(1920, 0, 1920 * outputs, 1080));
        for (const QRect& r : rects) {
            auto l = s->addLayer();
            l->setWindowRect(r);
            // The exact origin is set together with the rectangle, so a later move starts from a
            // position that agrees with the window.
            l->setOrgPoint(r.topLeft());
            s->bind2PVW(l);
        }
        return s;
    }

    void select(const std::vector<std::shared_ptr<Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        // The list is emptied first, so the selection is exactly the given layers, in the order
        // they are given.
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, screen);
        QApplication::processEvents();
    }

    // One entry for each layer update, holding the keys it carried. Tests compare it whole and so
    // catch both extra updates and extra keys.
    std::vector<std::vector<int>> layerUpdates() const { return updateKeys(QStringLiteral("Model::Layer")); }
};

} // namespace

TEST_F(EditTest, moveSendsTheOriginResizeTheRectangleAndAClickNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    item->setSelected(true);
    // An origin a fraction off the whole device unit it stands for.
    layer->setOrgPoint(QPointF(layer->getWindowRect().topLeft()) + QPointF(0.3, 0.2));

    w->slot_PVWMouseReleased();
    EXPECT_TRUE(layerUpdates().empty()) << "a plain click sends nothing";

    // Moving the item by hand stands in for the drag; the release then compares the item with the
    // model and sends what differs.
    item->setPos(item->pos() + QPointF(40, 30));
    w->slot_PVWMouseReleased();
    // A move carries the origin alone, not the whole rectangle.
    ASSERT_EQ(layerUpdates(), (std::vector<std::vector<int>>{{int(Layer::OrgPoint)}}));
    EXPECT_TRUE(boxTexts().isEmpty()) << "a move the device took shows no failure";

    control::CallRecorder::instance()->clear();
    // The flag is set in advance, so the checks below can see that the resize clears it.
    layer->setFullScreen(true);
    item = w->findLayerItem(w->pvwPanel(), layer);
    item->resize(item->rect().size() * 0.5);
    // The signal is emitted by hand because changing the size in code involves no mouse release.
    emit item->resized(item);
    const auto updates = layerUpdates();
    ASSERT_EQ(updates.size(), 1u);
    // One update has to hold the three keys in this order: the new window, the cleared flag and
    // the rectangle to go back to later.
    EXPECT_EQ(updates.front(), (std::vector<int>{int(Layer::WindowRect), int(Layer::FullScreen),
                                                 int(Layer::OriginalWindowRect)}));
    EXPECT_FALSE(layer->getFullScreen()) << "a resized layer stops being full screen";
    EXPECT_EQ(layer->getOriginalWindowRect(), layer->getWindowRect());
}

TEST_F(EditTest, withoutResourcesTheReleaseWarnsAndPutsTheItemsBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    starve(screen);
    // Filling the screen sends updates too, so the recorder is cleared after it and before the
    // drag.
    control::CallRecorder::instance()->clear();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    // The position is noted before the drag, as this is where the item has to return when the
    // release is refused.
    const QPointF home = item->pos();
    item->setSelected(true);
    item->setPos(home + QPointF(60, 0));
    statuses.clear();
    w->slot_PVWMouseReleased();
    EXPECT_EQ(statusCount(QCoreApplication::translate("Model", "Not enough resources.")), 1);
    // A refused release shows its warning for five seconds; the refused live edit tested further
    // down uses three.
    EXPECT_EQ(statuses.back().ms, 5000);
    EXPECT_EQ(w->findLayerItem(w->pvwPanel(), layer)->pos(), home);
    EXPECT_TRUE(layerUpdates().empty());
}

// While a layer is dragged onto other outputs their resources are checked, on PVW and on
// PGM alike: with no slot left the outputs it would reach are marked and the warning shows.
TEST_F(EditTest, aLayerDraggedOntoOtherOutputsWithoutRoomMarksThemOnEitherCanvas)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    starve(screen);
    // Each PVW layer is copied to PGM and bound together with its source. The copies take over the
    // raised capacity, so there is no room left on the PGM side either.
    for (const auto& l : screen->getPVWLayers())
        screen->bind2PGM(screen->addLayer(l), l);
    QApplication::processEvents();
    const QString warning = QCoreApplication::translate("Model", "Not enough resources.");
    const struct
    {
        const char* name;
        bool pgm;
    } cases[] = {{"PVW", false}, {"PGM", true}};
    for (const auto& c : cases) {
        const auto panel = c.pgm ? w->pgmPanel() : w->pvwPanel();
        // One of the small layers in the first output's corner.
        const auto layer = c.pgm ? screen->getPGMLayers().back().first : screen->getPVWLayers().back();
        LayerItemWidget* item = w->findLayerItem(panel, layer);
        ASSERT_TRUE(item) << c.name;
        const auto& translation = c.pgm ? w->pgmTranslation() : w->pvwTranslation();
        const auto marked = [w, panel] {
            int n = 0;
            // The marks are counted over all output rectangles of the canvas under test, so marks
            // on the other canvas do not mix in.
            for (Fenwald::BoundingRectItem* rect : w->outputRectItems(panel))
                n += rect->isInvalid() ? 1 : 0;
            return n;
        };
        statuses.clear();
        // The signal carries the position the item would get, in canvas units, while the item
        // itself stays where it is. A shift of 10 keeps the layer within 10 to 110, so it touches
        // the same output as before and no check is due.
        emit item->moving(item, item->pos() + translation.map2Panel(QPointF(10, 10)));
        EXPECT_EQ(marked(), 0) << c.name << ": a move over the same outputs checks nothing";
        EXPECT_EQ(statusCount(warning), 0) << c.name;
        // A shift by one full output size puts the layer on the output diagonally opposite, which
        // it did not touch before, so now the resources are checked.
        emit item->moving(item, item->pos() + translation.map2Panel(QPointF(1920, 1080)));
        EXPECT_GT(marked(), 0) << c.name;
        EXPECT_GE(statusCount(warning), 1) << c.name;
    }
}

TEST_F(EditTest, itemsAreMappedThroughTheirOwnCanvasOnAnOffsetScreen)
{
    // The layer lies on the first of two outputs, the area of which runs from 1920 to 3840.
    auto s = offsetScreen({QRect(2020, 100, 800, 400)}, 2);
    s->setPGMEditEnable(true);
    auto pgm = s->addLayer(s->getPVWLayers().front());
    s->bind2PGM(pgm, s->getPVWLayers().front());
    ScreenOperateWidget* w = show(s);
    // The two canvases differ in size, so their scales differ.
    w->pgmView()->setFixedSize(500, 300);
    QApplication::processEvents();
    // The test means something only if the scales differ: with equal ones, a position mapped
    // through the wrong canvas would come out right as well.
    ASSERT_NE(w->pgmTranslation().map2Panel(QSizeF(1000, 1000)), w->pvwTranslation().map2Panel(QSizeF(1000, 1000)));
    LayerItemWidget* item = w->findLayerItem(w->pgmPanel(), pgm);
    ASSERT_TRUE(item);
    item->setSelected(true);
    // The shift is given in device units and converted at the PGM scale: from 2020, 100 a move by
    // 200, 100 must end at 2220, 200.
    const QPointF moved = item->pos() + w->pgmTranslation().map2Panel(QPointF(200, 100));
    item->setPos(moved);
    // The release slot of PVW is called for an item on PGM, so the canvas has to be found from the
    // item and not from the slot that runs.
    w->slot_PVWMouseReleased();
    EXPECT_EQ(pgm->getOrgPoint().toPoint(), QPoint(2220, 200)) << "mapped through the PGM canvas";

    // A refused live edit leaves the item where the model has it.
    const auto layer = s->getPVWLayers().front();
    starve(s);
    LayerItemWidget* pvwItem = w->findLayerItem(w->pvwPanel(), layer);
    const QPointF home = pvwItem->pos();
    statuses.clear();
    // With x = 4000 and a width of 800 the window would lie on the second output, from 3840 on,
    // where the layer used no resources before. The edit is therefore checked and refused.
    w->updatePosition(layer, QRect(4000, 500, 800, 400));
    EXPECT_EQ(pvwItem->pos(), home);
    EXPECT_EQ(layer->getWindowRect(), QRect(2020, 100, 800, 400));
    EXPECT_EQ(statusCount(QCoreApplication::translate("Model", "Not enough resources.")), 1);
    EXPECT_EQ(statuses.back().ms, 3000);
}

TEST_F(EditTest, repeatedRefusedMovesKeepOneChangeConnection)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    // The number of connections before the first failure is the mark: taking a connection off
    // during the update and putting it back must end at the same number, also when the device
    // refuses.
    const int connections = w->layerConnectionCount();
    control::testing::Script script;
    script.when(control::testing::Match().modelClass("Model::Layer")).refuse("refused");
    for (int i = 1; i <= 2; ++i) {
        // The item is looked up again in each round, so the test does not hold on to one that a
        // refresh might have replaced.
        LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
        item->setPos(item->pos() + QPointF(30, 0));
        w->updateLayerPoint(item);
        EXPECT_EQ(w->layerConnectionCount(), connections);
        // Each failure shows one box. A connection left over from the first round could show
        // itself as an extra one in the second.
        EXPECT_EQ(boxTexts().size(), i);
    }
    EXPECT_EQ(boxTexts().front(), ScreenOperateWidget::tr("Fail to update the layer point!"));
}

TEST_F(EditTest, logoDragWritesTheBusKey)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // The PGM logo is bound to PVW as well, so that both canvases have a logo item to drag.
    screen->bindLogo2PVW(screen->getPGMLogo());
    QApplication::processEvents();
    // The binding above has sent updates of its own, which must not be counted as drags.
    control::CallRecorder::instance()->clear();
    const struct { bool pgm; int key; } cases[] = {{false, Model::Screen::PVWLogoPos}, {true, Model::Screen::PGMLogoPos}};
    for (const auto& c : cases) {
        Fenwald::ImageItem* logo = w->findLogoItem(c.pgm ? w->pgmPanel() : w->pvwPanel());
        ASSERT_TRUE(logo);
        logo->setPos(logo->pos() + QPointF(20, 10));
        // The position is written when this signal comes, and the bus key follows from the canvas
        // the logo item belongs to.
        emit logo->mouseOver(logo);
        EXPECT_EQ(callsWith(c.key).size(), 1u) << c.key;
    }
    EXPECT_TRUE(statuses.empty()) << "no resource check for a logo";
}

TEST_F(EditTest, alignRulesOnAScreenStartingAt1920)
{
    auto s = offsetScreen({QRect(2020, 100, 800, 400), QRect(2500, 300, 961, 301)});
    ScreenOperateWidget* w = show(s);
    const auto layers = s->getPVWLayers();
    using Slot = void (ScreenOperateWidget::*)();
    // The cases run in order on the same two layers, each starting from the result of the one
    // before. The area is 1920 to 3840 wide and 1080 high. Right gives 3840 - 800 = 3040 and 3840
    // - 961 = 2879; the horizontal centre of the odd width is 2399.5 and rounds up to 2400, and
    // the vertical one is 389.5 and rounds to 390. Bottom gives 1080 - 301 = 779.
    const struct { Slot slot; QRect first; QRect second; } cases[] = {
        {&ScreenOperateWidget::slot_AlignLeft, {1920, 100, 800, 400}, {1920, 300, 961, 301}},
        {&ScreenOperateWidget::slot_AlignRight, {3040, 100, 800, 400}, {2879, 300, 961, 301}},
        {&ScreenOperateWidget::slot_AlignHCenter, {2480, 100, 800, 400}, {2400, 300, 961, 301}},
        {&ScreenOperateWidget::slot_AlignVCenter, {2480, 340, 800, 400}, {2400, 390, 961, 301}},
        {&ScreenOperateWidget::slot_AlignTop, {2480, 0, 800, 400}, {2400, 0, 961, 301}},
        {&ScreenOperateWidget::slot_AlignBottom, {2480, 680, 800, 400}, {2400, 779, 961, 301}},
        {&ScreenOperateWidget::slot_HExpand, {1920, 680, 1920, 400}, {1920, 779, 1920, 301}},
        {&ScreenOperateWidget::slot_VExpand, {1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
    };
    select(layers);
    for (const auto& c : cases) {
        control::CallRecorder::instance()->clear();
        (w->*c.slot)();
        EXPECT_EQ(layers[0]->getWindowRect(), c.first);
        EXPECT_EQ(layers[1]->getWindowRect(), c.second);
        // Either form counts as one request: a batch that holds both layers, or a single layer
        // update.
        EXPECT_EQ(control::CallRecorder::instance()->calls(control::Api::BatchUpdate).size() > 0 ||
                      layerUpdates().size() == 1,
                  true)
            << "one device request for the selection";
    }
    EXPECT_FALSE(layers[0]->getFullScreen()) << "stretching is not full screen";

    // Not enough room for all of them: none moves.
    starve(s);
    statuses.clear();
    w->slot_AlignCenter();
    EXPECT_EQ(layers[0]->getWindowRect(), QRect(1920, 0, 1920, 1080));
    EXPECT_EQ(statusCount(QCoreApplication::translate("Model", "Not enough resources.")), 1);
}

// Screen 2 lies on an output card of its own; its budget of 16 holds 12 already, and
// three selected layers wait off the screen, where they cost nothing.
std::vector<std::shared_ptr<Layer>> EditTest_budgetScreen(const std::shared_ptr<Model::Device>& device,
                                                          std::shared_ptr<Model::Screen>& screen)
{
    // The screen is passed back through the reference, so the caller's own pointer names the same
    // screen as the layers.
    screen = device->findScreen(1);
    auto front = screen->getPVWLayers().front();
    front->setCapacity(Model::SL);
    const auto add = [&](const QRect& r, Model::CapacityMode mode, int z) {
        auto l = screen->addLayer();
        l->setWindowRect(r);
        l->setCapacity(mode);
        l->setZOrder(z);
        screen->bind2PVW(l);
        return l;
    };
    // With the first layer these two bring the use to 12. The 4 left are enough for two of the
    // waiting layers but not for the third.
    add(QRect(0, 0, 100, 100), Model::K4, 1);
    add(QRect(0, 0, 100, 100), Model::SL, 2);
    // Three layers off the screen cost nothing until they are expanded onto it.
    const auto c = add(QRect(-9000, 0, 100, 100), Model::SL, 9);
    const auto a = add(QRect(-9000, 0, 100, 100), Model::SL, 3);
    const auto b = add(QRect(-9000, 0, 100, 100), Model::SL, 4);
    return {c, a, b};
}

TEST_F(EditTest, expandStopsAtTheFirstLayerWithoutRoom)
{
    const auto layers = EditTest_budgetScreen(device, screen);
    const auto c = layers[0];
    const auto a = layers[1];
    const auto b = layers[2];
    ScreenOperateWidget* w = show(screen);
    // The layer on top is selected first. Working through the selection in its own order would
    // fill it and leave out one of the others, so the result shows that the stacking order
    // decides.
    select({c, a, b});
    w->slot_expandClick();
    const QRect whole = screen->getScreenMosaicRect();
    EXPECT_EQ(a->getWindowRect(), whole);
    EXPECT_EQ(b->getWindowRect(), whole);
    EXPECT_TRUE(a->getFullScreen() && b->getFullScreen());
    // The rectangle from before is stored with the layer, so that full screen can be undone later.
    EXPECT_EQ(a->getOriginalWindowRect(), QRect(-9000, 0, 100, 100));
    EXPECT_EQ(c->getWindowRect(), QRect(-9000, 0, 100, 100)) << "the highest in z order found no room";
    EXPECT_EQ(statusCount(ScreenOperateWidget::tr("This operation will cause resources overflow.")), 1);
}

TEST_F(EditTest, fullScreenFillsTheTouchedOutputsAndComesBack)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layer = screen->getPVWLayers().front();
    // The window reaches from x = 1000 to 2920 and from y = 100 to 600. It crosses the border at
    // 1920 but stays in the upper row, so it touches two outputs, and full screen gives 3840 x
    // 1080.
    const QRect before(1000, 100, 1920, 500);
    Tarvik::LayerControl(layer).updateLayerData({{Layer::WindowRect, before}}, true);
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    emit item->fullScreen(item);
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 3840, 1080)) << "two of the four outputs";
    EXPECT_TRUE(layer->getFullScreen());
    // The layer is moved down while it is full screen. The saved rectangle must not follow this
    // move, as the next toggle has to return to it.
    Tarvik::LayerControl(layer).updateLayerData({{Layer::WindowRect, QRect(200, 1200, 3840, 1080)}}, true);
    item = w->findLayerItem(w->pvwPanel(), layer);
    emit item->fullScreen(item);
    EXPECT_EQ(layer->getWindowRect(), before) << "back to the saved rectangle after a move";
    EXPECT_FALSE(layer->getFullScreen());

    // Leaving full screen checks resources like entering it.
    emit item->fullScreen(item);
    ASSERT_TRUE(layer->getFullScreen());
    starve(screen);
    control::CallRecorder::instance()->clear();
    statuses.clear();
    item = w->findLayerItem(w->pvwPanel(), layer);
    emit item->fullScreen(item);
    // A refused toggle keeps the flag, the window and the device as they were; the only effect is
    // the message.
    EXPECT_TRUE(layer->getFullScreen());
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(statusCount(ScreenOperateWidget::tr("not enough resources,can not be done.")), 1);
}

TEST_F(EditTest, autoFillRefusesALayerOnNoOutputAndRestoreGivesTheDefaultSize)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto layers = screen->getPVWLayers();
    // The layer is placed far outside the area, so it touches no output and there is no rectangle
    // that auto-fill could give it.
    Tarvik::LayerControl(layers[0]).updateLayerData({{Layer::WindowRect, QRect(-9000, -9000, 100, 100)}}, true);
    control::CallRecorder::instance()->clear();
    statuses.clear();
    // The slot is called directly, as a layer off the screen cannot be clicked on the canvas.
    w->slot_itemAutoFillClicked(w->findLayerItem(w->pvwPanel(), layers[0]));
    EXPECT_TRUE(layerUpdates().empty());
    EXPECT_EQ(layers[0]->getWindowRect(), QRect(-9000, -9000, 100, 100));
    EXPECT_TRUE(statuses.empty()) << "a layer with nothing to fill is no resource overflow";

    // Restore works on the selection, so the other layer is selected here and the one left outside
    // is not touched.
    select({layers[1]});
    w->restorePVW();
    // The default is half an output, 960 x 540, at the top left corner of the real area of the
    // screen.
    EXPECT_EQ(layers[1]->getWindowRect(), QRect(screen->getScreenRealRect().topLeft(), QSize(960, 540)));
    EXPECT_EQ(layerUpdates().size(), 1u) << "the restored size goes to the device";
}

// A layer bound on a canvas moves the focus to its side only on the active screen: the
// other screens' canvases keep the side the user chose.
TEST_F(EditTest, onlyTheActiveScreensCanvasFollowsTheSideOfABoundLayer)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const auto before = w->focusWindow();
    // If the focus were on PGM from the start, the first call could not be seen to change
    // anything, so this is asserted first.
    ASSERT_NE(before, ScreenOperateWidget::PGM);
    w->followLayerSide(Layer::PGMScene);
    EXPECT_EQ(w->focusWindow(), before) << "a screen that is not active changed its focus";
    // The same call is repeated once the screen is active, so the active screen is the only thing
    // that differs between the two results.
    Model::object_brige::instance()->setActivedScreen(screen);
    w->followLayerSide(Layer::PGMScene);
    EXPECT_EQ(w->focusWindow(), ScreenOperateWidget::PGM);
}

TEST_F(EditTest, alignIsOneBatchThatMovesAllOrNone)
{
    const auto layers = EditTest_budgetScreen(device, screen);
    ScreenOperateWidget* w = show(screen);
    select(layers);
    // Aligning left would bring all three layers from x = -9000 onto the screen at once, which
    // needs more than the 4 units left. Resources are judged for the whole selection before any
    // layer is changed.
    w->slot_AlignLeft();
    for (const auto& l : layers)
        EXPECT_EQ(l->getWindowRect(), QRect(-9000, 0, 100, 100)) << "room for two of three: none moves";
    EXPECT_TRUE(layerUpdates().empty());
    // Two of the layers fit, so the same command now goes through.
    select({layers[0], layers[1]});
    control::CallRecorder::instance()->clear();
    w->slot_AlignLeft();
    EXPECT_EQ(layers[0]->getWindowRect().x(), screen->getScreenMosaicRect().x());
    EXPECT_EQ(layers[1]->getWindowRect().x(), screen->getScreenMosaicRect().x());
    const auto calls = control::CallRecorder::instance()->calls();
    // The recorder keeps one entry for each layer of a batch, so two entries are expected, and the
    // shared batch number shows that they went out together.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].batchId, calls[1].batchId) << "one device request";
    EXPECT_EQ(calls[0].api, control::Api::BatchUpdate);
}

TEST_F(EditTest, thePGMLogoFollowsItsPositionAndMovesWithTheLayersDraggedOnPGM)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    Fenwald::ImageItem* logo = w->findLogoItem(w->pgmPanel());
    ASSERT_TRUE(logo);

    // A new PGM logo position, as the device took it: the PGM picture goes there.
    const QPointF before = logo->pos();
    const QPoint target = screen->getPGMLogoPos() + QPoint(200, 100);
    // The position is changed in the model without touching the picture, so the item can only get
    // there by following the model.
    Tarvik::ScreenControl(screen).updateModelData({{Model::Screen::PGMLogoPos, target}}, true);
    QApplication::processEvents();
    // The expected shift is converted at the scale of the PGM canvas, and half a unit is allowed
    // for rounding.
    const QPointF step = w->pgmTranslation().map2Panel(QPointF(200, 100));
    EXPECT_NEAR(logo->pos().x(), before.x() + step.x(), 0.5);
    EXPECT_NEAR(logo->pos().y(), before.y() + step.y(), 0.5);

    // A PGM layer and the logo selected and dragged together, released on the layer:
    // both positions reach the device.
    const auto layer = screen->getPGMLayers().front().first;
    LayerItemWidget* item = w->findLayerItem(w->pgmPanel(), layer);
    ASSERT_TRUE(item);
    item->setSelected(true);
    logo->setSelected(true);
    // Layer and logo are shifted by the same amount, as they would be when dragged together as one
    // selection.
    const QPointF drag = w->pgmTranslation().map2Panel(QPointF(400, 200));
    item->setPos(item->pos() + drag);
    logo->setPos(logo->pos() + drag);
    control::CallRecorder::instance()->clear();
    // The release belongs to the layer, so the logo has to be picked up from the selection;
    // otherwise its new place would stay on the canvas and never reach the device.
    w->slot_PGMMouseReleased();
    EXPECT_EQ(callsWith(Model::Screen::PGMLogoPos).size(), 1u);
    // The position goes from device units to canvas units and back, so one unit of difference is
    // allowed.
    EXPECT_NEAR(screen->getPGMLogoPos().x(), target.x() + 400, 1);
    EXPECT_NEAR(screen->getPGMLogoPos().y(), target.y() + 200, 1);
    EXPECT_EQ(callsWith(Layer::OrgPoint).size(), 1u);
}

// Each layer the expand fills goes to the device with its new rectangle and the full-screen
// flag; the one without room sends nothing.
TEST_F(EditTest, expandSendsEveryLayerItFills)
{
    const auto layers = EditTest_budgetScreen(device, screen);
    ScreenOperateWidget* w = show(screen);
    select({layers[0], layers[1], layers[2]});
    control::CallRecorder::instance()->clear();
    w->slot_expandClick();
    // The flag and the rectangle to return to travel with the new window, so the device and the
    // model agree on how to undo the expansion.
    const std::vector<int> expanded{int(Layer::WindowRect), int(Layer::FullScreen), int(Layer::OriginalWindowRect)};
    // Two equal entries stand for the two layers that fit. The third is left out entirely and is
    // not sent with its old rectangle.
    EXPECT_EQ(layerUpdates(), (std::vector<std::vector<int>>{expanded, expanded}));
}
