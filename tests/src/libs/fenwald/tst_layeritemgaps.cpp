// The layer item as the operator handles it: which button a click reaches, when the mouse
// may move the item or its handles resize it, and what the item draws.
#include "fenwaldtestsupport.h"

#include <fenwald/circleitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Fenwald;
using fenwaldtest::makeView;
using fenwaldtest::sendMouse;

namespace {

void click(QGraphicsScene* scene, const QPointF& pressAt, const QPointF& releaseAt,
           Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, pressAt, button, pressAt);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, releaseAt, button, pressAt);
}

void drag(QGraphicsScene* scene, const QPointF& from, const QPointF& to)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, from);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, from);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, from);
}

struct ButtonSpies
{
    explicit ButtonSpies(LayerItemWidget* item)
        : full(item, &LayerItemWidget::fullScreen)
        , autoFill(item, &LayerItemWidget::autoFillClicked)
        , lock(item, &LayerItemWidget::lockClicked)
        , close(item, &LayerItemWidget::closed)
    {
    }
    QList<int> counts() const { return {full.count(), autoFill.count(), lock.count(), close.count()}; }
    QSignalSpy full;
    QSignalSpy autoFill;
    QSignalSpy lock;
    QSignalSpy close;
};

} // namespace

// Each button asks for its own action; a release away from the pressed button, or a click
// with another mouse button, asks for none.
TEST(FenwaldLayerItemGaps, eachButtonAsksForItsOwnActionOnlyOnALeftClick)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(50, 50);
    item->setSelected(true);
    const auto at = [&](LayerItemWidget::Button b) { return item->mapToScene(item->buttonRect(b).center()); };

    const LayerItemWidget::Button buttons[] = {LayerItemWidget::FullScreenButton, LayerItemWidget::AutoFillButton,
                                               LayerItemWidget::LockButton, LayerItemWidget::CloseButton};
    for (int i = 0; i < 4; ++i) {
        ButtonSpies spies(item);
        click(panel.m_scene, at(buttons[i]), at(buttons[i]));
        QList<int> expected{0, 0, 0, 0};
        expected[i] = 1;
        EXPECT_EQ(spies.counts(), expected) << "button " << i;
        EXPECT_EQ(item->pos(), QPointF(50, 50));
    }

    ButtonSpies spies(item);
    click(panel.m_scene, at(LayerItemWidget::LockButton), at(LayerItemWidget::CloseButton));
    click(panel.m_scene, at(LayerItemWidget::CloseButton), at(LayerItemWidget::CloseButton), Qt::RightButton);
    EXPECT_EQ(spies.counts(), (QList<int>{0, 0, 0, 0}));
}

// A PVW item follows the mouse; a PGM item only while PGM editing is on, a background never,
// and a press on a button never drags the item.
TEST(FenwaldLayerItemGaps, theMouseMovesOnlyAnItemTheOperatorMayMove)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    const struct
    {
        int dataType;
        bool pgmEdit;
        bool background;
        bool moves;
    } cases[] = {
        {LayerItemWidget::PVWData, false, false, true},
        {LayerItemWidget::PGMData, false, false, false},
        {LayerItemWidget::PGMData, true, false, true},
        {LayerItemWidget::PVWData, false, true, false},
    };
    for (const auto& c : cases) {
        item->setDataType(c.dataType);
        item->setPGMEditEnable(c.pgmEdit);
        item->setBackground(c.background);
        item->setPos(50, 50);
        drag(panel.m_scene, QPointF(100, 100), QPointF(130, 110));
        EXPECT_EQ(item->pos(), c.moves ? QPointF(80, 60) : QPointF(50, 50))
            << c.dataType << " edit " << c.pgmEdit << " background " << c.background;
    }

    item->setDataType(LayerItemWidget::PVWData);
    item->setPGMEditEnable(false);
    item->setBackground(false);
    item->setPos(50, 50);
    item->setSelected(true);
    const QPointF lock = item->mapToScene(item->buttonRect(LayerItemWidget::LockButton).center());
    drag(panel.m_scene, lock, lock + QPointF(40, 40));
    EXPECT_EQ(item->pos(), QPointF(50, 50)) << "a press on a button does not drag the item";
}

// The handles show only on a selected item, and pulling one resizes only an item the
// operator may edit.
TEST(FenwaldLayerItemGaps, handlesShowWhenSelectedAndResizeOnlyAnEditableItem)
{
    auto view = makeView(900, 500);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(100, 100);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(item->handle(i)->isVisible()) << i;
    }
    item->setSelected(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(item->handle(i)->isVisible()) << i;
        EXPECT_TRUE(item->handle(i)->isEnabled()) << i;
        EXPECT_TRUE(item->handle(i)->controlsSource()) << i;
    }

    item->setDataType(LayerItemWidget::PGMData);
    item->setPGMEditEnable(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(item->handle(i)->isEnabled()) << i;
        EXPECT_FALSE(item->handle(i)->controlsSource()) << i;
    }
    QSignalSpy resizing(item, &LayerItemWidget::resizing);
    CircleItem* bottomRight = item->handle(CircleItem::BottomRight);
    emit bottomRight->dragMoved(bottomRight, QPointF(500, 400));
    EXPECT_EQ(item->rect(), QRectF(100, 100, 180, 120));
    EXPECT_EQ(resizing.count(), 0);

    item->setPGMEditEnable(true);
    EXPECT_TRUE(item->handle(0)->controlsSource());
    emit bottomRight->dragMoved(bottomRight, QPointF(500, 400));
    EXPECT_EQ(item->rect(), QRectF(100, 100, 400, 300));
    EXPECT_EQ(resizing.count(), 1);

    item->setSelected(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(item->handle(i)->isVisible()) << i;
    }
}

// Each corner handle keeps the opposite corner in place.
TEST(FenwaldLayerItemGaps, eachHandleKeepsTheOppositeCorner)
{
    auto view = makeView(900, 600);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    const struct
    {
        int handle;
        QPointF to;
        QRectF rect;
    } cases[] = {
        {CircleItem::TopLeft, QPointF(150, 160), QRectF(150, 160, 250, 140)},
        {CircleItem::TopRight, QPointF(500, 160), QRectF(200, 160, 300, 140)},
        {CircleItem::BottomRight, QPointF(500, 400), QRectF(200, 200, 300, 200)},
        {CircleItem::BottomLeft, QPointF(150, 400), QRectF(150, 200, 250, 200)},
    };
    for (const auto& c : cases) {
        item->setPos(200, 200);
        item->resize(QSizeF(200, 100));
        CircleItem* handle = item->handle(c.handle);
        emit handle->dragMoved(handle, c.to);
        EXPECT_EQ(item->rect(), c.rect) << "handle " << c.handle;
    }
}

// A kept ratio holds through the size limits: a width the limits cut gives the height that
// fits, a height they cut gives the width that fits.
TEST(FenwaldLayerItemGaps, aKeptRatioHoldsWithinTheLimits)
{
    auto view = makeView(900, 600);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->keepRatio(true, 2.0);
    item->setMaxSize(QSizeF(400, 150));
    item->setMiniumSize(QSizeF(60, 40));
    CircleItem* bottomRight = item->handle(CircleItem::BottomRight);
    const struct
    {
        QPointF to;
        QSizeF size;
    } cases[] = {
        {QPointF(200, 250), QSizeF(200, 100)}, // the height follows the width
        {QPointF(450, 250), QSizeF(300, 150)}, // the height limit cuts the width
        {QPointF(60, 60), QSizeF(80, 40)},     // the minimum height widens it
    };
    for (const auto& c : cases) {
        item->setPos(0, 0);
        emit bottomRight->dragMoved(bottomRight, c.to);
        EXPECT_EQ(item->size(), c.size) << c.to.x() << "," << c.to.y();
    }
    item->keepRatio(true, 0.0);
    EXPECT_EQ(item->ratio(), 1.0) << "no ratio means a square";
}

// What the item draws: its own colour (the layer grey when it has none), the video frame only
// when pictures are on, and a shape picture cutting either.
TEST(FenwaldLayerItemGaps, drawsItsColourOrFrameCutByItsShape)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(100, 100);
    item->resize(QSizeF(100, 100));
    const QRectF area(100, 100, 100, 100);
    const auto draw = [&](const char* name) {
        return fenwaldtest::saveScene(panel.m_scene, area, QSize(100, 100), QString::fromLatin1(name));
    };
    const QPoint middle(50, 50);

    item->setLayerDefaultColor(QColor(0, 200, 0));
    EXPECT_EQ(draw("layeritem-colour").pixelColor(middle), QColor(0, 200, 0));
    item->setLayerDefaultColor(QColor());
    EXPECT_EQ(item->layerDefaultColor(), QColor(70, 72, 80));
    EXPECT_EQ(draw("layeritem-grey").pixelColor(middle), QColor(70, 72, 80));

    item->setLayerKeyNo(3);
    item->setReadInputVideoFrameCallback([](uint, QImage& frame) {
        frame = QImage(8, 8, QImage::Format_RGB32);
        frame.fill(QColor(200, 0, 0));
        return true;
    });
    item->refreshLayerVideo();
    EXPECT_EQ(draw("layeritem-frame-off").pixelColor(middle), QColor(70, 72, 80)) << "pictures are off";
    item->setShowImageEnable(true);
    EXPECT_EQ(draw("layeritem-frame").pixelColor(middle), QColor(200, 0, 0));

    // A shape whose left half is transparent lets the canvas show through there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage shape(10, 10, QImage::Format_ARGB32);
    shape.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            shape.setPixelColor(x, y, Qt::transparent);
    const QString shapeFile = dir.filePath("shape.png");
    ASSERT_TRUE(shape.save(shapeFile));
    item->setAlpahMapFile(shapeFile);
    // The canvas left of the item, the item's cut half and its kept half.
    const auto drawWide = [&](const char* name) {
        return fenwaldtest::saveScene(panel.m_scene, QRectF(0, 100, 200, 100), QSize(200, 100),
                                      QString::fromLatin1(name));
    };
    const QImage cut = drawWide("layeritem-shape");
    EXPECT_EQ(cut.pixelColor(125, 50), cut.pixelColor(50, 50));
    EXPECT_EQ(cut.pixelColor(175, 50), QColor(200, 0, 0));
    item->setShowImageEnable(false);
    const QImage cutColour = drawWide("layeritem-shape-colour");
    EXPECT_EQ(cutColour.pixelColor(125, 50), cutColour.pixelColor(50, 50));
    EXPECT_EQ(cutColour.pixelColor(175, 50), QColor(70, 72, 80));

    // A shape file that cannot be read cuts nothing.
    item->setAlpahMapFile(dir.filePath("missing.png"));
    EXPECT_EQ(draw("layeritem-shape-missing").pixelColor(25, 50), QColor(70, 72, 80));
}

// An item taken from the recycle list starts as a new one: nothing of the layer it showed
// before (texts, colour, pictures, shape, limits, flags) carries over to the next layer.
TEST(FenwaldLayerItemGaps, aRecycledItemKeepsNothingOfItsLastLayer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage shape(4, 4, QImage::Format_ARGB32);
    shape.fill(Qt::white);
    const QString shapeFile = dir.filePath("shape.png");
    ASSERT_TRUE(shape.save(shapeFile));

    LayerItemWidget item;
    item.setProperty("DataPtr", 42);
    item.setLayerCapacity("4K");
    item.setLayerInputSource("HDMI 1");
    item.setLayerDefaultColor(Qt::red);
    item.setShowImageEnable(true);
    item.setAlpahMapFile(shapeFile);
    item.setBackground(true);
    item.setPGMEditEnable(true);
    item.setDataType(LayerItemWidget::PGMData);
    item.setWindowRect(QRect(0, 0, 1920, 1080));
    item.setLayerKeyNo(9);
    item.setReadInputVideoFrameCallback([](uint, QImage& frame) {
        frame = QImage(2, 2, QImage::Format_RGB32);
        return true;
    });
    item.refreshLayerVideo();
    item.keepRatio(true, 1.5);
    item.setMaxSize(QSizeF(500, 400));
    item.setMiniumSize(QSizeF(20, 10));
    item.resize(QSizeF(300, 200));
    item.setOrderZ(40);
    item.setSelected(true);

    item.resetForReuse();
    EXPECT_FALSE(item.isSelected());
    EXPECT_FALSE(item.handle(0)->isVisible());
    const LayerItemWidget fresh;
    EXPECT_FALSE(item.property("DataPtr").isValid());
    EXPECT_EQ(item.layerCapacity(), fresh.layerCapacity());
    EXPECT_EQ(item.layerInputSource(), fresh.layerInputSource());
    EXPECT_EQ(item.layerDefaultColor(), fresh.layerDefaultColor());
    EXPECT_EQ(item.showImageEnabled(), fresh.showImageEnabled());
    EXPECT_EQ(item.alpahMapFile(), fresh.alpahMapFile());
    EXPECT_EQ(item.isBackground(), fresh.isBackground());
    EXPECT_EQ(item.pgmEditEnabled(), fresh.pgmEditEnabled());
    EXPECT_EQ(item.dataType(), fresh.dataType());
    EXPECT_TRUE(item.windowRect().isNull());
    EXPECT_EQ(item.layerKeyNo(), fresh.layerKeyNo());
    EXPECT_FALSE(item.hasReadInputVideoFrameCallback());
    EXPECT_TRUE(item.currentFrame().isNull());
    EXPECT_EQ(item.keepsRatio(), fresh.keepsRatio());
    EXPECT_EQ(item.ratio(), fresh.ratio());
    EXPECT_EQ(item.maxSize(), fresh.maxSize());
    EXPECT_EQ(item.miniumSize(), fresh.miniumSize());
    EXPECT_EQ(item.size(), fresh.size());
    EXPECT_EQ(item.zValue(), 0.0);
    EXPECT_TRUE(item.userMovable());
    EXPECT_TRUE(item.handle(0)->controlsSource()) << "the handles are unlocked again";
}

// The lock button shows a lock, not the close button's cross: a point on the cross's
// diagonal inside the lock's body stays the button's dark colour.
TEST(FenwaldLayerItemGaps, theLockButtonDrawsNoCross)
{
    QGraphicsScene scene(0, 0, 180, 120);
    auto* item = new LayerItemWidget;
    scene.addItem(item);
    item->setSelected(true);
    // Drawn eight times larger, so the strokes of the marks are several pixels wide.
    constexpr int zoom = 8;
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(180 * zoom, 120 * zoom),
                                                QStringLiteral("layeritem-lock-mark"));
    const auto onDiagonal = [&](LayerItemWidget::Button button) {
        const QRectF mark = item->buttonRect(button).adjusted(3.5, 3.5, -3.5, -3.5);
        const QPointF at(mark.left() + mark.width() / 4, mark.top() + mark.height() * 3 / 4);
        return qGray(drawn.pixel((at * zoom).toPoint()));
    };
    EXPECT_GT(onDiagonal(LayerItemWidget::CloseButton), 150) << "the point lies on the cross";
    EXPECT_LT(onDiagonal(LayerItemWidget::LockButton), 100);
}

// The drop-target mark keeps a two-pixel border however far the canvas is zoomed in.
TEST(FenwaldLayerItemGaps, theDropTargetBorderKeepsItsWidthWhenZoomed)
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto* item = new LayerItemWidget;
    scene.addItem(item);
    item->resize(QSizeF(100, 100));
    item->enableDragRect(true);
    // The centre square spans 25..75, so 100..300 of the four times larger drawing.
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(400, 400),
                                                QStringLiteral("layeritem-drop-mark-zoomed"));
    const QColor inside = drawn.pixelColor(200, 200);
    EXPECT_NE(drawn.pixelColor(100, 200), inside) << "the border";
    EXPECT_EQ(drawn.pixelColor(103, 200), inside) << "already inside the square";
}
