// The canvases: the layer canvas's items, recycling and look-ups, its scene rectangle,
// what a replaced panel leaves behind, and the mosaic and empty-cell canvases.
#include "fenwaldtestsupport.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/dragrect.h>
#include <fenwald/emptyitemwidget.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>

#include <messagecapture.h>

#include <model/layer.h>

#include <QGraphicsSceneMouseEvent>
#include <QResizeEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Fenwald;
using fenwaldtest::makeView;

namespace {

// A mosaic canvas holding one screen layout of rows x columns tiles of the given size.
struct Mosaic
{
    // The members are built in this order and destroyed in reverse: the panel works on the view,
    // so the view must be made first and go last, and the layout comes out of the panel.
    std::unique_ptr<QGraphicsView> view = makeView(700, 500);
    Panel<0> panel{view.get()};
    ScreenLayoutWidget* layout = static_cast<ScreenLayoutWidget*>(panel.addItem());

    // The grid is set before the tile size because the layout's own size follows from both: 2 x 2
    // tiles of 192 x 108 give 384 x 240, two rows of 108 plus a 24 high caption band.
    Mosaic(int rows, int cols, const QSizeF& tile)
    {
        layout->setGrid(rows, cols);
        layout->resizeByItem(tile, true);
    }
};

} // namespace

// Follows one item through a full cycle: it is loaded with everything a layer leaves on it,
// recycled, checked while it waits, then handed out again. Recycling keeps the object alive, which
// is why b may still be read after its removal.
TEST(FenwaldPanel, recycledItemsAreReusedClearedAndNeverListed)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());

    LayerItemWidget* a = panel.addItem();
    LayerItemWidget* b = panel.addItem();
    LayerItemWidget* c = panel.addItem();
    EXPECT_EQ(a->zValue(), 0.0);
    EXPECT_EQ(a->size(), QSizeF(180, 120));
    // The z values differ from the order of creation on purpose: getItems lists from the top down,
    // so b (2), c (1), a (0) cannot come from a plain walk in creation order.
    a->setZValue(0);
    b->setZValue(2);
    c->setZValue(1);
    EXPECT_EQ(panel.getItems(), (QList<LayerItemWidget*>{b, c, a}));

    auto layer = std::make_shared<Model::Layer>();
    // The property holds a shared pointer of its own, so a waiting item that kept it would also
    // keep the layer alive.
    b->setProperty("DataPtr", QVariant::fromValue(layer));
    b->setProperty("PGMPtr", 3u);
    b->setProperty("inputPtr", QVariant::fromValue<void*>(b));
    b->setDataType(LayerItemWidget::PGMData);
    b->setLayerInputSource("Input 1-1");
    b->setReadInputVideoFrameCallback([](uint, QImage&) { return true; });
    b->setPos(40, 30);
    b->keepRatio(true, 16.0 / 9.0);
    // The spy is connected before the recycle so that it can show later whether old connections
    // survive.
    QSignalSpy moving(b, &LayerItemWidget::moving);

    panel.removeItem(b, true);
    EXPECT_TRUE(panel.isRecycled(b));
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(b->signalsBlocked());
    EXPECT_FALSE(b->property("DataPtr").isValid());
    EXPECT_FALSE(b->property("PGMPtr").isValid());
    EXPECT_FALSE(b->property("inputPtr").isValid());
    EXPECT_EQ(b->dataType(), int(LayerItemWidget::PVWData));
    EXPECT_TRUE(b->layerInputSource().isEmpty());
    EXPECT_FALSE(b->hasReadInputVideoFrameCallback());
    EXPECT_EQ(panel.getItems(), (QList<LayerItemWidget*>{c, a}));
    EXPECT_TRUE(panel.getItems(LayerItemType).size() == 2);
    // All three items cover this point: b spans 40..220 by 30..150, and a and c still lie at the
    // origin. With z 2, b would win if it still counted, so the hit falls to c, whose z of 1 beats
    // a's 0.
    EXPECT_EQ(panel.getItem(QPointF(50, 40)), c) << "a recycled item is never hit";

    // A second recycle of the same item does nothing: it is listed once.
    panel.removeItem(b, true);
    EXPECT_EQ(panel.recycledCount(), 1);

    LayerItemWidget* again = panel.addItem();
    // The waiting item is used before a new one is made. Its z of 2 must be back at 0 and its
    // signals unblocked, or the next layer would start above the others and report nothing.
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->isVisible());
    EXPECT_FALSE(again->signalsBlocked());
    EXPECT_EQ(again->zValue(), 0.0);
    EXPECT_EQ(again->size(), QSizeF(180, 120));
    EXPECT_FALSE(again->keepsRatio()) << "the last layer's aspect ratio is not kept for the next";
    EXPECT_EQ(panel.recycledCount(), 0);
    EXPECT_EQ(moving.count(), 0) << "connections made before recycling are gone";
    // The item's signals are unblocked by now, so a count that stays at zero means the old
    // connection was cut, not that the item is still muted.
    again->setPos(1, 1);
    EXPECT_EQ(moving.count(), 0);

    // A fresh item is made once the recycle list is empty.
    LayerItemWidget* fresh = panel.addItem();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}

TEST(FenwaldPanel, getItemFindsTheTopmostLayerUnderAPoint)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* low = panel.addItem();
    LayerItemWidget* high = panel.addItem();
    low->setZValue(0);
    high->setZValue(5);
    low->setPos(0, 0);
    high->setPos(100, 0);
    // The items are 180 wide, so low spans x 0..180 and high 100..280. At x 50 only low is there;
    // at x 150 both are, and the higher z decides.
    EXPECT_EQ(panel.getItem(QPointF(50, 50)), low);
    EXPECT_EQ(panel.getItem(QPointF(150, 50)), high);
    EXPECT_EQ(panel.getItem(QPointF(500, 300)), nullptr);
    // The rectangle covers (500, 200), so the null result shows that the look-up passes over it
    // and does not merely miss.
    panel.addHelpItem(QRectF(0, 0, 800, 300));
    EXPECT_EQ(panel.getItem(QPointF(500, 200)), nullptr) << "output rectangles are no layers";
}

TEST(FenwaldPanel, boundingRectIsTheUnionOfTheOutputRectangles)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());
    EXPECT_TRUE(panel.getBoundingRect().isEmpty());
    BoundingRectItem* first = panel.addHelpItem(QRectF(10, 20, 400, 225));
    EXPECT_EQ(first->zValue(), 1.0);
    EXPECT_FALSE(first->isLineDashed());
    EXPECT_EQ(panel.lastHelpItem(), first);
    BoundingRectItem* second = panel.addHelpItem(QRectF(410, 20, 400, 225));
    EXPECT_EQ(panel.lastHelpItem(), second);
    // The picture and the layer lie up and to the left of the rectangles, so either would stretch
    // the union if it were counted. The two rectangles meet at x 410: 10..410 and 410..810 make
    // 800 wide.
    panel.createImageItem(QImage(50, 50, QImage::Format_RGB32))->setPos(-100, -100);
    panel.addItem()->setPos(-300, -300);
    EXPECT_EQ(panel.getBoundingRect(), QRectF(10, 20, 800, 225));

    // With true the output rectangles go and the layers stay; clear(false) does the reverse,
    // recycling the layers and keeping the rectangles. lastHelpItem must turn null here, as the
    // item it pointed to is no longer on the canvas.
    panel.clear(true);
    EXPECT_TRUE(panel.getBoundingRect().isEmpty());
    EXPECT_EQ(panel.lastHelpItem(), nullptr);
    EXPECT_EQ(panel.getItems().size(), 1) << "clear(true) keeps layers";
}

TEST(FenwaldPanel, clearAndRemoveAllTakeTheRightItems)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());
    panel.addHelpItem(QRectF(0, 0, 400, 200));
    LayerItemWidget* layer = panel.addItem();
    // A QPointer turns null when its object is destroyed, which lets the test tell a picture taken
    // off the scene from one already deleted.
    QPointer<ImageItem> picture = panel.createImageItem(QImage(10, 10, QImage::Format_RGB32));
    panel.addDragRect(QRect(5, 5, 40, 30));
    ASSERT_NE(panel.m_dragRect, nullptr);
    // The eight are the output rectangle, the layer, its four handles, the picture and the drag
    // rectangle itself, so the mark gets z 24 here.
    EXPECT_EQ(panel.m_dragRect->zValue(), 8 + 16) << "eight scene items (handles count) plus 16";

    panel.clear(false);
    EXPECT_TRUE(panel.isRecycled(layer));
    // The picture has left the scene but may still be dereferenced, because its deletion is only
    // posted at this point.
    EXPECT_EQ(picture->scene(), nullptr);
    EXPECT_EQ(panel.m_dragRect, nullptr);
    EXPECT_EQ(panel.getBoundingRect(), QRectF(0, 0, 400, 200));
    // No event loop runs in a test, and deferred deletions wait for one, so they are sent by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picture.isNull()) << "pictures are deleted later";

    QPointer<LayerItemWidget> live = panel.addItem();
    // With false the layers are deleted, not put on the recycle list, and unlike clear(false) this
    // call takes the output rectangles too.
    panel.removeAllItems(false);
    EXPECT_TRUE(panel.getBoundingRect().isEmpty());
    EXPECT_TRUE(panel.getItems().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(live.isNull());

    // With no drag rectangle left, clearing again and removing it are quiet.
    Model::testing::MessageCapture capture;
    panel.clear(false);
    panel.removeDragRect();
    EXPECT_TRUE(capture.lines().isEmpty()) << capture.lines().value(0).text.toStdString();
}

TEST(FenwaldPanel, sceneFollowsTheViewUntilTheOwnerFixesIt)
{
    auto view = makeView(500, 100);
    Panel<2> panel(view.get());
    EXPECT_EQ(view->scene(), panel.m_scene);
    // The view is only 500 x 100, yet the scene is 794 x 212: a small view does not shrink the
    // canvas to its own size. The later 1000 x 300 is larger both ways and is taken as it is.
    EXPECT_EQ(panel.m_scene->sceneRect(), QRectF(0, 0, 794, 212));
    EXPECT_EQ(panel.m_scene->backgroundBrush().color(), QColor(108, 108, 108));
    EXPECT_TRUE(panel.adsorptionEnabled());
    EXPECT_EQ(panel.m_scene->adsorptionDistance(), 16.0);

    view->resize(1000, 300);
    QApplication::processEvents();
    EXPECT_EQ(panel.m_scene->sceneRect(), QRectF(0, 0, 1000, 300));

    // Setting the rectangle also ends the following, so the resize to 600 x 600 after it must
    // leave the scene alone.
    panel.setSceneRect(QRectF(-3200, -1800, 7200, 4050));
    view->resize(600, 600);
    QApplication::processEvents();
    EXPECT_FALSE(panel.followsView());
    EXPECT_EQ(panel.m_scene->sceneRect(), QRectF(-3200, -1800, 7200, 4050));
}

TEST(FenwaldPanel, aReplacedPanelLeavesTheNewSceneAndItsFilterGoes)
{
    auto view = makeView(900, 300);
    auto oldPanel = std::make_unique<Panel<2>>(view.get());
    QPointer<QGraphicsScene> oldScene = oldPanel->m_scene;
    // Both panels now share one view, and the newer one has put its own scene in it. From here the
    // older panel still owns a scene that the view no longer shows.
    auto newPanel = std::make_unique<Panel<2>>(view.get());
    EXPECT_EQ(view->scene(), newPanel->m_scene);

    // The old panel deletes its own scene, but may clear the view only if the view still shows
    // that scene.
    oldPanel.reset();
    EXPECT_TRUE(oldScene.isNull());
    EXPECT_EQ(view->scene(), newPanel->m_scene) << "the old panel must not take the new scene away";

    // The old panel's filter is gone: a resize reaches only the new panel, without
    // touching freed memory.
    view->resize(1200, 500);
    QApplication::processEvents();
    EXPECT_EQ(newPanel->m_scene->sceneRect(), QRectF(0, 0, 1200, 500));

    // The last panel of a view hands back an empty view.
    newPanel.reset();
    EXPECT_EQ(view->scene(), nullptr);
}

TEST(FenwaldPanel, layerItemsSnapToTheOutputArea)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());
    panel.m_scene->outputArea = QRectF(100, 50, 600, 300);
    LayerItemWidget* item = panel.addItem();
    // The area spans x 100..700 and y 50..350, the item is 180 x 120, and each axis snaps on its
    // own. In the third case the right edge is at 535 + 180 = 715, 15 past 700, so x becomes 520;
    // the bottom at 320 is 30 short of 350, so y stays. In the last, x is 15.5 left of 100 and the
    // bottom, at 365.5, is 15.5 below 350, so both move.
    const struct { QPointF at; QPointF expected; } cases[] = {
        {QPointF(110, 60), QPointF(100, 50)},        // within 16 of the top-left corner
        {QPointF(130, 90), QPointF(130, 90)},        // too far
        {QPointF(700 - 180 + 15, 200), QPointF(520, 200)}, // right edge within 16
        {QPointF(84.5, 350 - 120 + 15.5), QPointF(100, 230)},
    };
    for (const auto& c : cases) {
        item->setPos(c.at);
        panel.m_scene->adsorb(item);
        EXPECT_EQ(item->pos(), c.expected) << c.at.x() << "," << c.at.y();
    }
    panel.setAdsorptionEnable(false);
    // The same start as the first case, which did snap, so only the switch can make the
    // difference.
    item->setPos(110, 60);
    panel.m_scene->adsorb(item);
    EXPECT_EQ(item->pos(), QPointF(110, 60));
}

// Only a drag snaps: a hover over the canvas, or a canvas without an output area yet,
// leaves the layer where the operator put it.
TEST(FenwaldPanel, onlyADragSnapsAndOnlyToAnOutputAreaThatIsSet)
{
    auto view = makeView(900, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setSelected(true);
    // Sends a bare move to the scene with the given buttons held. No press came before it, so no
    // item has grabbed the mouse, and the point lies away from the item: a change of position
    // comes from the scene snapping the selected item.
    const auto move = [&](Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
        event.setScenePos(QPointF(880, 380));
        event.setButtons(buttons);
        QApplication::sendEvent(panel.m_scene, &event);
    };

    // (10, 8) is within 16 of the origin, so an unset area taken for a real rectangle at (0, 0)
    // would pull the item there.
    item->setPos(10, 8);
    panel.m_scene->adsorb(item);
    move(Qt::LeftButton);
    EXPECT_EQ(item->pos(), QPointF(10, 8)) << "no output area: nothing to snap to";

    panel.m_scene->outputArea = QRectF(100, 50, 600, 300);
    item->setPos(110, 60);
    // The item is 10 from both edges, close enough to snap, so the held button is what separates
    // this move from the next.
    move(Qt::NoButton);
    EXPECT_EQ(item->pos(), QPointF(110, 60)) << "a hover moves nothing";
    move(Qt::LeftButton);
    EXPECT_EQ(item->pos(), QPointF(100, 50));
}

// The output area is drawn dashed in a light grey only while its flag is set.
TEST(FenwaldPanel, theOutputAreaIsDrawnOnlyWhileItsFlagIsSet)
{
    auto view = makeView(400, 300);
    Panel<2> panel(view.get());
    panel.m_scene->outputArea = QRectF(40, 30, 300, 200);
    // Draws the canvas one to one, so scene y 30, the area's top edge, is also row 30 of the
    // picture, and counts the light pixels in the rows around it.
    const auto dashPixels = [&](const QString& name) {
        const QImage image = fenwaldtest::saveScene(panel.m_scene, QRectF(0, 0, 400, 300), QSize(400, 300), name);
        int count = 0;
        // Smoothing spreads the line over the rows beside it: count what is lighter than grey.
        for (int y = 29; y <= 31; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The canvas is 108 grey, below the 150 limit, so a bare background adds nothing
                // and the count is zero while the flag is off.
                count += qRed(image.pixel(x, y)) > 150;
            }
        }
        return count;
    };
    EXPECT_EQ(dashPixels("output-area-hidden"), 0);
    panel.m_scene->outputAreaVisible = true;
    // The top edge is 300 long but dashed and smoothed, so the test asks for clearly more than a
    // few pixels and not for an exact number.
    EXPECT_GT(dashPixels("output-area-shown"), 20);
}

TEST(FenwaldPanel, releaseCallbackRunsAfterTheRelease)
{
    auto view = makeView(400, 300);
    Panel<2> panel(view.get());
    int calls = 0;
    panel.m_scene->mouseReleaseCallback = [&] { ++calls; };
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    // The canvas is empty and no press came first, so the callback does not depend on an item
    // having been clicked or dragged.
    QApplication::sendEvent(panel.m_scene, &release);
    EXPECT_EQ(calls, 1);
}

TEST(FenwaldMosaic, layoutCellsAndTiles)
{
    auto view = makeView(700, 500);
    Panel<0> panel(view.get());
    EXPECT_EQ(view->scene(), panel.m_scene);
    panel.m_scene->setBackgroundBrush(QColor(23, 24, 26));
    auto* layout = static_cast<ScreenLayoutWidget*>(panel.addItem());
    EXPECT_EQ(layout->zValue(), 16.0);
    // QGraphicsItem::UserType is 65536, so this is UserType + 6.
    EXPECT_EQ(layout->type(), 65542);
    layout->setCaption("Screen 1");
    layout->setGrid(2, 2);
    layout->resizeByItem(QSizeF(192, 108), true);
    layout->setPos(40, 40);
    // Two columns of 192 make 384; two rows of 108 make 216, and the 24 high caption band brings
    // that to 240. The rectangle is in the layout's own coordinates, so the position of (40, 40)
    // does not show in it.
    EXPECT_EQ(layout->rect(), QRectF(0, 0, 384, 240));
    EXPECT_EQ(layout->getGrid(), qMakePair(2, 2));
    EXPECT_EQ(layout->getItemSize(), QSizeF(192, 108));
    ASSERT_EQ(layout->cells().size(), 4);
    // Indexes are row first, then column, and getIndexOfItem undoes findCell.
    EXPECT_EQ(layout->getIndexOfItem(layout->findCell(1, 0)), qMakePair(1, 0));

    ScreenItemWidget* first = layout->addItem(0, 0);
    ASSERT_NE(first, nullptr);
    // A tile sits one pixel inside its cell on each side: the first cell starts at (0, 24) below
    // the caption, giving (1, 25), and 192 x 108 shrinks to 190 x 106.
    EXPECT_EQ(first->pos(), QPointF(1, 25));
    EXPECT_EQ(first->rect(), QRectF(0, 0, 190, 106));
    EXPECT_EQ(first->property("row").toInt(), 0);
    EXPECT_EQ(first->property("col").toInt(), 0);
    EXPECT_TRUE(first->isClosable());
    first->setCaption("Output 1-1");
    first->setMosaicRect(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(first->mosaicText(), "mosaic size:1920*1080");

    ScreenItemWidget* second = layout->addItem(1, 1);
    second->setCaption("Output 1-2");
    second->setMosaicRect(QRect(1920, 1080, 1920, 1080));
    second->appendBorderFuseRect(QRect(0, 0, 20, 106));

    {
        // The capture lives only in this block, so it takes in the messages of the refused call
        // alone. A cell outside the grid gives a null pointer and a message, and the count of two
        // below shows that no tile was left behind.
        Model::testing::MessageCapture capture;
        EXPECT_EQ(layout->addItem(9, 9), nullptr);
        const auto lines = capture.lines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last().text, "invalid row and col.");
    }
    EXPECT_EQ(layout->getChildItems().size(), 2);
    EXPECT_EQ(layout->findItemWidget(1, 1), second);
    EXPECT_EQ(layout->findItemWidget(0, 1), nullptr);
    // The point is given in scene coordinates: less the layout's (40, 40) it is (300, 200), inside
    // cell (1, 1), which spans x 192..384 and y 132..240. The next point is (300, 60) in the
    // layout, in cell (0, 1), which has no tile.
    EXPECT_EQ(layout->findItemByPos(QPointF(40 + 300, 40 + 200)), second);
    EXPECT_EQ(layout->findItemByPos(QPointF(40 + 300, 40 + 60)), nullptr) << "an empty cell";
    // The rectangle around the tiles, in scene coordinates. The first starts at (1, 25), the
    // second at (193, 133) and ends at (383, 239), so with the layout's 40 added it runs from (41,
    // 65) to (423, 279).
    EXPECT_EQ(layout->tangentRectangleRect(), QRectF(41, 65, 382, 214));

    // A free rectangle in the layout's own coordinates, shifted by the offset.
    ScreenItemWidget* free = layout->addItem(QRectF(0, 0, 50, 40), 24);
    EXPECT_EQ(free->pos(), QPointF(0, 24));
    EXPECT_EQ(free->scenePos(), QPointF(40, 64));
    layout->removeItem(free);
    EXPECT_EQ(layout->getChildItems().size(), 2);

    QSignalSpy moveOver(first, &ScreenItemWidget::moveOver);
    // focusOut passes over tiles that cannot be moved, so the flag is set here by hand to get a
    // report.
    first->setFlag(QGraphicsItem::ItemIsMovable);
    panel.focusOut();
    EXPECT_EQ(moveOver.count(), 1);

    fenwaldtest::saveScene(panel.m_scene, QRectF(0, 0, 460, 320), QSize(460, 320), "mosaic");
}

TEST(FenwaldMosaic, aDraggedTileSnapsToItsNeighbours)
{
    Mosaic mosaic(1, 2, QSizeF(100, 100));
    Panel<0>& panel = mosaic.panel;
    ScreenLayoutWidget* layout = mosaic.layout;
    ScreenItemWidget* left = layout->addItem(0, 0);
    ScreenItemWidget* right = layout->addItem(0, 1);
    // Tiles of 100 x 100 are 98 x 98 inside their cells, so left ends at x 1 + 98 = 99. The other
    // tile starts 5 right of that and 4 too low, and both offsets close in one snap.
    right->setPos(left->pos().x() + left->rect().width() + 5, left->pos().y() + 4);
    panel.m_scene->snapTile(right);
    EXPECT_EQ(right->pos(), QPointF(left->pos().x() + left->rect().width(), left->pos().y()));
    // This starts from the snapped place, so the gap is exactly 7. The tile is then at x 106, only
    // 5 from its cell's own place at 101, and still stays: the neighbour's edge is the target, not
    // the cell.
    right->moveBy(7, 0);
    panel.m_scene->snapTile(right);
    EXPECT_EQ(right->pos().x(), left->pos().x() + left->rect().width() + 7) << "7 is beyond the distance";
}

TEST(FenwaldEmptyCells, panelFollowsTheViewAndMakesCells)
{
    auto view = makeView(300, 200);
    Panel<1> panel(view.get());
    EXPECT_EQ(panel.m_scene->backgroundBrush().color(), QColor(108, 108, 108));
    EmptyItemWidget* cell = panel.addItem();
    EXPECT_EQ(cell->size(), QSizeF(180, 120));
    EXPECT_EQ(cell->zValue(), 16.0);
    cell->resize(QSizeF(90, 60));
    // The bounding rectangle is exactly the size, with no margin added for a pen.
    EXPECT_EQ(cell->boundingRect(), QRectF(0, 0, 90, 60));
    view->resize(640, 360);
    QApplication::processEvents();
    EXPECT_EQ(panel.m_scene->sceneRect(), QRectF(0, 0, 640, 360));
    panel.setBackgroundColor(Qt::darkGray);
    // Clearing takes the empty cells and leaves what else the scene holds.
    QGraphicsRectItem* other = panel.m_scene->addRect(QRectF(0, 0, 10, 10));
    panel.clear();
    // The whole list is compared, so a cell left behind would fail the test just as a removed
    // rectangle would.
    EXPECT_EQ(panel.m_scene->items(), QList<QGraphicsItem*>{other});
}

// Losing the focus ends a move only for the tiles that could be moving: enabled, movable
// and selectable.
TEST(FenwaldMosaic, focusOutEndsTheMovesOfMovableTilesOnly)
{
    Mosaic mosaic(2, 2, QSizeF(192, 108));
    Panel<0>& panel = mosaic.panel;
    ScreenLayoutWidget* layout = mosaic.layout;
    // Each row after the first switches off one of the three conditions, so a missing check shows
    // up under its own name.
    const struct
    {
        const char* name;
        bool enabled, movable, selectable;
        int reports;
    } cases[] = {
        {"movable", true, true, true, 1},
        {"disabled", false, true, true, 0},
        {"fixed", true, false, true, 0},
        {"not selectable", true, true, false, 0},
    };
    // QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers to the
    // spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    int i = 0;
    for (const auto& c : cases) {
        // Dividing and taking the remainder by two spreads cases 0 to 3 over cells (0, 0), (0, 1),
        // (1, 0) and (1, 1), so no two tiles share a cell.
        ScreenItemWidget* tile = layout->addItem(i / 2, i % 2);
        ASSERT_NE(tile, nullptr) << c.name;
        tile->setEnabled(c.enabled);
        tile->setFlag(QGraphicsItem::ItemIsMovable, c.movable);
        tile->setFlag(QGraphicsItem::ItemIsSelectable, c.selectable);
        spies.push_back(std::make_unique<QSignalSpy>(tile, &ScreenItemWidget::moveOver));
        ++i;
    }
    // One call serves all four tiles, so the movable one must still report with the others around
    // it.
    panel.focusOut();
    for (size_t k = 0; k < spies.size(); ++k) {
        EXPECT_EQ(spies[k]->count(), cases[k].reports) << cases[k].name;
    }
}

TEST(FenwaldMosaic, tilesBindToCellsAndTheLayoutReportsItsSelection)
{
    Mosaic mosaic(2, 2, QSizeF(192, 108));
    ScreenLayoutWidget* layout = mosaic.layout;
    layout->setPos(40, 40);
    ScreenItemWidget* tile = layout->addItem(0, 0);
    ASSERT_NE(tile, nullptr);
    layout->bindItemTo(tile, 1, 1);
    // Cell (1, 1) starts at x 192 and y 24 + 108 = 132, and the tile lies one pixel inside it.
    EXPECT_EQ(tile->pos(), QPointF(193, 133));
    EXPECT_EQ(layout->findItemWidget(1, 1), tile);
    // A cell that does not exist, or no tile, leaves everything where it was.
    layout->bindItemTo(tile, 5, 0);
    layout->bindItemTo(nullptr, 0, 0);
    EXPECT_EQ(tile->pos(), QPointF(193, 133));
    EXPECT_EQ(layout->findItemWidget(1, 1), tile);

    // A tile lying away from the cells is found where it lies, over an empty cell.
    ScreenItemWidget* loose = layout->addItem(QRectF(200, 0, 50, 40), 24);
    EXPECT_EQ(layout->findItemByPos(QPointF(40 + 210, 40 + 34)), loose);

    // Only selection changes are reported, each with the new state.
    QSignalSpy selected(layout, &ScreenLayoutWidget::selected);
    layout->setSelected(true);
    // The move between the two changes must add no report, or the count below would be three.
    layout->moveBy(5, 0);
    layout->setSelected(false);
    // The check stops the test on a wrong count, since reading an entry that does not exist would
    // be invalid. Argument 1 of each report is the new state.
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(0).at(1).toBool());
    EXPECT_FALSE(selected.at(1).at(1).toBool());
}
