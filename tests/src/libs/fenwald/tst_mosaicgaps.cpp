// Screen items, output tiles and empty cells as the operator meets them: what a drag
// reports, selection reports, and an item sized to nothing.
#include "fenwaldtestsupport.h"

#include <fenwald/emptyitemwidget.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Fenwald;
using fenwaldtest::sendMouse;

namespace {

struct EditableTile
{
    QGraphicsScene scene{0, 0, 600, 400};
    std::unique_ptr<QGraphicsView> view = fenwaldtest::makeView(600, 400);
    ScreenLayoutWidget* layout = new ScreenLayoutWidget;
    ScreenItemWidget* tile = nullptr;

    EditableTile()
    {
        view->setScene(&scene);
        scene.addItem(layout);
        layout->setGrid(1, 2);
        layout->resizeByItem(QSizeF(192, 108), true);
        layout->setEditable(true);
        tile = layout->addItem(0, 0);
    }
};

} // namespace

// The tile follows the mouse, so the release lands on the same mark in the tile's own
// coordinates: the drag is a move, never a close or a location click.
TEST(FenwaldTiles, aDragStartedOnAMarkOnlyMovesTheTile)
{
    for (bool onClose : {true, false}) {
        EditableTile t;
        QSignalSpy moveOver(t.tile, &ScreenItemWidget::moveOver);
        QSignalSpy closed(t.tile, &ScreenItemWidget::closed);
        QSignalSpy location(t.tile, &ScreenItemWidget::locationCicked);
        const QRectF mark = onClose ? t.tile->closeMarkRect() : t.tile->locationMarkRect();
        const QPointF from = t.tile->mapToScene(mark.center());
        const QPointF to = from + QPointF(40, 30);
        const QPointF before = t.tile->pos();
        sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, from);
        QApplication::processEvents(); // the view redraws the move, as between two mouse events
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, from);
        EXPECT_EQ(t.tile->pos(), before + QPointF(40, 30)) << (onClose ? "close mark" : "location mark");
        EXPECT_EQ(moveOver.count(), 1);
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(location.count(), 0);
    }
}

TEST(FenwaldTiles, onlyTheLeftButtonClicksTheMarks)
{
    EditableTile t;
    QSignalSpy closed(t.tile, &ScreenItemWidget::closed);
    QSignalSpy location(t.tile, &ScreenItemWidget::locationCicked);
    for (const QRectF& mark : {t.tile->closeMarkRect(), t.tile->locationMarkRect()}) {
        const QPointF at = t.tile->mapToScene(mark.center());
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, at, button, at);
            sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, at, button, at);
        }
    }
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(location.count(), 0);
    for (const QRectF& mark : {t.tile->closeMarkRect(), t.tile->locationMarkRect()}) {
        const QPointF at = t.tile->mapToScene(mark.center());
        sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, at, Qt::LeftButton, at);
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, at, Qt::LeftButton, at);
    }
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(location.count(), 1);
}

TEST(FenwaldTiles, onlySelectionChangesAreReportedWithTheNewState)
{
    EditableTile t;
    QSignalSpy selected(t.tile, &ScreenItemWidget::selected);
    t.tile->setSelected(true);
    t.tile->moveBy(5, 0);
    t.tile->setCaption("Output 2");
    t.tile->setSelected(false);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(0).at(0).value<QGraphicsItem*>(), t.tile);
    EXPECT_TRUE(selected.at(0).at(1).toBool());
    EXPECT_FALSE(selected.at(1).at(1).toBool());
}

// A drag of the screen item is reported while it goes and once when it ends; moves made
// by the program afterwards, and a click that does not move it, report nothing.
TEST(FenwaldScreenItems, onlyTheMouseDragReportsMovingAndItsEnd)
{
    EditableTile t;
    t.layout->setPos(40, 40);
    QSignalSpy moving(t.layout, &ScreenLayoutWidget::moving);
    QSignalSpy moveOver(t.layout, &ScreenLayoutWidget::moveOver);
    const QPointF from(50, 50); // on the caption band
    const QPointF to = from + QPointF(30, 20);
    sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
    sendMouse(&t.scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, from);
    sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, from);
    EXPECT_EQ(t.layout->pos(), QPointF(70, 60));
    ASSERT_EQ(moving.count(), 1);
    EXPECT_EQ(moving.at(0).at(1).toPointF(), QPointF(70, 60));
    EXPECT_EQ(moveOver.count(), 1);

    t.layout->setPos(100, 100);
    sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, QPointF(110, 110), Qt::LeftButton, QPointF(110, 110));
    sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, QPointF(110, 110), Qt::LeftButton, QPointF(110, 110));
    t.layout->setPos(120, 100);
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(moveOver.count(), 1);
}

TEST(FenwaldScreenItems, aTileOfAnotherScreenItemIsNotRemoved)
{
    EditableTile t;
    auto* other = new ScreenLayoutWidget;
    t.scene.addItem(other);
    other->setGrid(1, 1);
    other->resizeByItem(QSizeF(100, 100), true);
    QPointer<ScreenItemWidget> foreign = other->addItem(0, 0);
    t.layout->removeItem(foreign);
    EXPECT_FALSE(foreign.isNull());
    EXPECT_EQ(other->getChildItems().size(), 1);
    EXPECT_EQ(t.layout->getChildItems().size(), 1);
}

// The centre page zooms its canvas: a tile's border stays one screen pixel wide.
TEST(FenwaldTiles, theBorderKeepsItsWidthWhenTheCanvasIsZoomed)
{
    QGraphicsScene scene(0, 0, 60, 60);
    scene.setBackgroundBrush(QColor(23, 24, 26));
    auto* tile = new ScreenItemWidget;
    tile->setBackgroundColor(QColor(0, 0, 80));
    tile->resize(QSizeF(40, 30));
    tile->setPos(10, 10);
    scene.addItem(tile);
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(240, 240), "tile_zoomed");
    // The edge lies at x 40 of the drawing, the border's middle at 42, so x 43 is already inside.
    EXPECT_EQ(drawn.pixelColor(43, 120), QColor(0, 0, 80));
    EXPECT_NE(drawn.pixelColor(42, 120), QColor(0, 0, 80));
}

// A tile or cell shrunk to nothing leaves no mark on the canvas.
TEST(FenwaldTiles, anItemSizedToNothingDrawsNothing)
{
    QGraphicsScene scene(0, 0, 60, 60);
    scene.setBackgroundBrush(QColor(23, 24, 26));
    auto* tile = new ScreenItemWidget;
    tile->setCaption("Output 1");
    tile->setClosable(true);
    tile->resize(QSizeF(0, 0));
    tile->setPos(10, 10);
    scene.addItem(tile);
    auto* cell = new EmptyItemWidget;
    cell->resize(QSizeF(0, 0));
    cell->setPos(40, 40);
    scene.addItem(cell);
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(60, 60), "tile_sized_to_nothing");
    QImage blank(drawn.size(), drawn.format());
    blank.fill(QColor(23, 24, 26));
    EXPECT_EQ(drawn, blank);
}
