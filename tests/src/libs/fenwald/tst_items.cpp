// The canvas items: layer item stacking, geometry, signals and video; output
// rectangles; pictures; handles.
#include "fenwaldtestsupport.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/circleitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <fenwald/screenlayoutwidget.h>

#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Fenwald;
using fenwaldtest::makeView;

namespace {

// Hands a left-button event straight to the scene, synchronously and without a view. On a release
// no button is reported as held, since Qt gives the state after the event.
void sendMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& scenePos,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(scenePos.toPoint());
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : buttons);
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    QApplication::sendEvent(scene, &event);
}

// A double click as Qt delivers it; *delivering is set while the scene handles the double
// click itself.
void doubleClick(QGraphicsScene* scene, const QPointF& at, bool* delivering)
{
    // Qt sends the double click in place of the second press, so the sequence is press, release,
    // double click, release.
    sendMouse(scene, QEvent::GraphicsSceneMousePress, at);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, at);
    *delivering = true;
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, at);
    *delivering = false;
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, at);
}

// The page opens a pop-up on an item's double click, whose own event loop may see the
// canvas rebuilt (a read of the device) and the item deleted: the double click is reported
// once the scene has done with it, and not at all for an item taken off the canvas first.
template <typename Item, typename Make, typename Rebuild>
void expectDoubleClickReportedAfterItsEvent(QGraphicsScene* scene, Make make, const QPointF& at, Rebuild rebuild)
{
    // Runs two rounds with fresh items: in the first the report arrives and the canvas is rebuilt
    // inside it, in the second the rebuild comes before the report could. The rebuild passed in
    // has to end in the item's deletion, or the waits time out.
    QPointer<Item> item = make();
    bool delivering = false;
    int reports = 0;
    QObject::connect(item.data(), &Item::doubleClicked, [&] {
        ++reports;
        EXPECT_FALSE(delivering) << "reported while the scene still handles the double click";
        // After a report that came too early, rebuilding would delete the item while the scene is
        // still using it, so the test fails without going on.
        if (delivering)
            return;
        rebuild();
        // This wait runs an event loop inside the slot, as a pop-up does. The item disappears
        // while its own signal is still being delivered, so its code may not touch it after
        // emitting.
        EXPECT_TRUE(QTest::qWaitFor([&] { return item.isNull(); }, 5000));
    });
    doubleClick(scene, at, &delivering);
    // All four events were sent synchronously and no event loop has run since, so the report must
    // still be pending here.
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, 5000));
    EXPECT_TRUE(item.isNull());

    QPointer<Item> gone = make();
    int goneReports = 0;
    QObject::connect(gone.data(), &Item::doubleClicked, [&] { ++goneReports; });
    doubleClick(scene, at, &delivering);
    // No event loop has run since the double click, so its report is still queued when the item is
    // taken off.
    rebuild();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 5000));
    // Delivers whatever is still queued, so a late report would be counted before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(goneReports, 0);
}

} // namespace

TEST(FenwaldItems, aDoubleClickIsReportedOnceTheSceneHasDoneWithIt)
{
    auto layerView = makeView(600, 400);
    Panel<2> layers(layerView.get());
    expectDoubleClickReportedAfterItsEvent<LayerItemWidget>(
        layers.m_scene,
        [&] {
            LayerItemWidget* item = layers.addItem();
            item->setPos(50, 50);
            return item;
        },
        QPointF(100, 100), [&] { layers.removeAllItems(false); });

    auto screenView = makeView(700, 500);
    Panel<0> screens(screenView.get());
    expectDoubleClickReportedAfterItsEvent<ScreenLayoutWidget>(
        screens.m_scene,
        [&] {
            // The cast is needed to reach resizeByItem, which the type returned by addItem does
            // not offer here.
            auto* item = static_cast<ScreenLayoutWidget*>(screens.addItem());
            // The item covers 192 x 108 from (40, 40), so the click at (60, 50) falls 20 to the
            // right of and 10 below its corner.
            item->resizeByItem(QSizeF(192, 108), true);
            item->setPos(40, 40);
            return item;
        },
        QPointF(60, 50), [&] { screens.clear(); });
}

TEST(FenwaldLayerItem, stackingRulesReachTheHandles)
{
    LayerItemWidget item;
    // setZValue(3) gives 19, sixteen above the number passed in, while setOrderZ(7) below gives
    // exactly 7. The four handles must follow both ways.
    item.setZValue(3);
    EXPECT_EQ(item.zValue(), 19.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(item.handle(i)->zValue(), 19.0);
    item.setOrderZ(7);
    EXPECT_EQ(item.zValue(), 7.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(item.handle(i)->zValue(), 7.0);
    EXPECT_EQ(item.type(), 65540);
}

TEST(FenwaldLayerItem, geometryAndCentreSquare)
{
    LayerItemWidget item;
    item.setPos(10, 20);
    item.resize(QSizeF(200, 100));
    EXPECT_EQ(item.rect(), QRectF(10, 20, 200, 100));
    // The square is in the item's own coordinates, so the position (10, 20) plays no part: (200 -
    // 50) / 2 = 75 and (100 - 50) / 2 = 25.
    EXPECT_EQ(item.centerRect(), QRectF(75, 25, 50, 50));
    EXPECT_TRUE(item.windowRect().isNull());
    item.setWindowRect(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(item.windowRect(), QRect(0, 0, 1920, 1080));
}

TEST(FenwaldLayerItem, movingIsReportedBeforeTheMoveButNeverForABackground)
{
    LayerItemWidget item;
    QPointF reportedNew;
    QPointF positionAtReport;
    // The slot reads the position while the signal is being delivered: the item is still at (0, 0)
    // although the signal already carries (30, 40).
    QObject::connect(&item, &LayerItemWidget::moving, [&](LayerItemWidget* it, const QPointF& p) {
        reportedNew = p;
        positionAtReport = it->pos();
    });
    QSignalSpy moving(&item, &LayerItemWidget::moving);
    item.setPos(30, 40);
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(reportedNew, QPointF(30, 40));
    EXPECT_EQ(positionAtReport, QPointF(0, 0));

    item.setBackground(true);
    item.setPos(50, 50);
    // The count stays at one, so a background's change of position went unreported.
    EXPECT_EQ(moving.count(), 1);
    EXPECT_FALSE(item.userMovable());
    EXPECT_FALSE(item.handle(0)->controlsSource()) << "a background layer's handles are locked";
}

TEST(FenwaldLayerItem, pgmItemsMoveOnlyWhileEditing)
{
    LayerItemWidget item;
    EXPECT_TRUE(item.userMovable());
    // Switching the data type alone locks the item; the edit flag then unlocks it without a change
    // of type.
    item.setDataType(LayerItemWidget::PGMData);
    EXPECT_FALSE(item.userMovable());
    item.setPGMEditEnable(true);
    EXPECT_TRUE(item.userMovable());
}

TEST(FenwaldLayerItem, handleDragResizesWithinTheLimits)
{
    auto view = makeView(900, 500);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(100, 100);
    item->resize(QSizeF(200, 100));
    item->setMiniumSize(QSizeF(40, 30));
    item->setMaxSize(QSizeF(300, 200));
    QSignalSpy resizing(item, &LayerItemWidget::resizing);
    QSignalSpy resized(item, &LayerItemWidget::resized);
    QSignalSpy selected(item, &LayerItemWidget::selected);
    item->setSelected(true);

    // The handle's signals are emitted by hand in the order of a real drag: press, moves, release.
    // No mouse position or handle hit is involved, only the item's reaction.
    CircleItem* bottomRight = item->handle(CircleItem::BottomRight);
    emit bottomRight->mousePressed();
    // The pointer asks for 600 x 400 from the corner at (100, 100), and the limit cuts that to 300
    // x 200.
    emit bottomRight->dragMoved(bottomRight, QPointF(700, 500));
    EXPECT_EQ(item->rect(), QRectF(100, 100, 300, 200)) << "held at the maximum";
    // This asks for 10 x 5, which is raised to 40 x 30; the fixed corner stays where it was.
    emit bottomRight->dragMoved(bottomRight, QPointF(110, 105));
    EXPECT_EQ(item->rect(), QRectF(100, 100, 40, 30)) << "held at the minimum";
    EXPECT_TRUE(LayerItemWidget::anyItemPressed());
    emit bottomRight->mouseReleased();
    EXPECT_FALSE(LayerItemWidget::anyItemPressed());
    // resizing comes once for each move, resized only once, on the release.
    EXPECT_EQ(resizing.count(), 2);
    EXPECT_EQ(resized.count(), 1);
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_TRUE(selected.last().at(1).toBool());

    // The top-left handle keeps the bottom-right corner; a kept ratio sets the height.
    item->keepRatio(true, 2.0);
    CircleItem* topLeft = item->handle(CircleItem::TopLeft);
    emit topLeft->mousePressed();
    emit topLeft->dragMoved(topLeft, QPointF(40, 0));
    emit topLeft->mouseReleased();
    // The item was (100, 100, 40 x 30), with its bottom-right corner at (140, 130). Dragging to x
    // 40 gives width 100, and ratio 2 gives height 50, so the top lies at 130 - 50 = 80 and the
    // pointer's y of 0 is ignored. The expression works out to (40, 80, 100 x 50).
    EXPECT_EQ(item->rect(), QRectF(40, 100, 100, 30).adjusted(0, 0, 0, 20).translated(0, -20));
}

TEST(FenwaldLayerItem, selectedFollowsDeselectionAndRelease)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(50, 50);
    QSignalSpy selected(item, &LayerItemWidget::selected);
    QSignalSpy pressed(item, &LayerItemWidget::mousePressedChanged);
    sendMouse(panel.m_scene, QEvent::GraphicsSceneMousePress, QPointF(100, 100));
    sendMouse(panel.m_scene, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100));
    EXPECT_TRUE(item->isSelected());
    // One click reports the selection once, while the pressed state changes twice, on the press
    // and on the release. The second argument of selected carries the new state.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_TRUE(selected.at(0).at(1).toBool());
    EXPECT_EQ(pressed.count(), 2);

    item->setSelected(false);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_FALSE(selected.at(1).at(1).toBool()) << "a programmatic deselection is reported too";
}

TEST(FenwaldLayerItem, buttonsReportTheirClick)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setSelected(true);
    QSignalSpy closed(item, &LayerItemWidget::closed);
    QSignalSpy full(item, &LayerItemWidget::fullScreen);
    // buttonRect is in the item's coordinates, so it has to be mapped before it can serve as a
    // scene position.
    const QPointF closeAt = item->mapToScene(item->buttonRect(LayerItemWidget::CloseButton).center());
    sendMouse(panel.m_scene, QEvent::GraphicsSceneMousePress, closeAt);
    sendMouse(panel.m_scene, QEvent::GraphicsSceneMouseRelease, closeAt);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(full.count(), 0);
    // A press on a button must not begin a move of the item.
    EXPECT_EQ(item->pos(), QPointF(0, 0));
}

// The four buttons need room: from 76 x 22 (four 14-wide buttons with their gaps and
// margins) a click on one is taken, a pixel less either way and it is not.
TEST(FenwaldLayerItem, buttonsTakeClicksOnlyOnAnItemWithRoomForThem)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    // Four buttons take 56 of the 76 in width, which leaves 20 for gaps and margins. The two
    // failing cases each fall short in one direction only, so both limits are tested separately.
    const struct
    {
        QSizeF size;
        bool clicked;
    } cases[] = {{QSizeF(76, 22), true}, {QSizeF(75, 22), false}, {QSizeF(76, 21), false}};
    for (const auto& c : cases) {
        item->setPos(50, 50);
        item->resize(c.size);
        item->setSelected(true);
        QSignalSpy closed(item, &LayerItemWidget::closed);
        // Computed after the resize, because the button's place is asked for at the item's current
        // size. The spy is new in each round too, so its count starts at zero.
        const QPointF closeAt = item->mapToScene(item->buttonRect(LayerItemWidget::CloseButton).center());
        sendMouse(panel.m_scene, QEvent::GraphicsSceneMousePress, closeAt);
        sendMouse(panel.m_scene, QEvent::GraphicsSceneMouseRelease, closeAt);
        EXPECT_EQ(closed.count(), c.clicked ? 1 : 0) << c.size.width() << "x" << c.size.height();
    }
}

// An item taken from the pool keeps no drag mark of its last use: its first picture after
// the reset is the same as the next one (a shown drag mark is drawn once only).
TEST(FenwaldLayerItem, aRecycledItemShowsNoDragMarkFromItsLastUse)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->enableDragRect(true);
    item->resetForReuse();
    item->setPos(50, 50);
    // The area is widened by 4 on each side so that marks drawn on or just outside the edge are
    // compared as well.
    const QRectF area = item->sceneBoundingRect().adjusted(-4, -4, 4, 4);
    const QSize size = area.size().toSize();
    // The first drawing has to be the one straight after the reset: a leftover mark would appear
    // in it and be gone from the second.
    const QImage first = fenwaldtest::saveScene(panel.m_scene, area, size, "layeritem-recycled");
    const QImage second = fenwaldtest::saveScene(panel.m_scene, area, size, "layeritem-recycled-again");
    EXPECT_TRUE(first == second);
}

TEST(FenwaldLayerItem, videoRefreshesOnlyForItsOwnSelectedLayer)
{
    auto screen = std::make_shared<Model::Screen>();
    auto layer = std::make_shared<Model::Layer>();
    layer->setParent(screen);
    LayerItemWidget item;
    item.setLayerKeyNo(7);
    int reads = 0;
    // The callback stands for the frame source: it gets the layer's key, fills the frame and
    // returns true. Counting its calls shows whether a refresh got past the item's checks.
    item.setReadInputVideoFrameCallback([&](uint no, QImage& frame) {
        ++reads;
        EXPECT_EQ(no, 7u);
        frame = QImage(4, 4, QImage::Format_RGB32);
        frame.fill(Qt::red);
        return true;
    });

    item.layerVideoRenderFinish(7);
    EXPECT_EQ(reads, 0) << "no layer";
    // The item finds its layer through this property; without it no frame is read, as the check
    // above shows.
    item.setProperty("DataPtr", QVariant::fromValue(layer));
    item.layerVideoRenderFinish(7);
    EXPECT_EQ(reads, 0) << "its screen is not selected";
    // The selection lives in one object shared by the whole process, so it has to be undone at the
    // end or later tests would find this screen selected.
    Model::object_brige::instance()->appendSelectedScreen(screen);
    item.layerVideoRenderFinish(8);
    EXPECT_EQ(reads, 0) << "another layer's frame";
    item.layerVideoRenderFinish(7);
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(item.currentFrame().isNull());

    // Nothing while any layer item is held.
    LayerItemWidget other;
    // The held state is shared by all layer items: a press on this other item stops the first from
    // reading frames until the release.
    emit other.handle(0)->mousePressed();
    item.refreshLayerVideo();
    EXPECT_EQ(reads, 1);
    emit other.handle(0)->mouseReleased();
    item.refreshLayerVideo();
    EXPECT_EQ(reads, 2);
    // The checks above are EXPECT and not ASSERT, so this line is reached even when one of them
    // fails.
    Model::object_brige::instance()->removeSelectedScreen(screen);
}

// Only an item that is held counts as pressed: releasing or resetting an item nobody holds
// reports nothing and does not hide that another item is held.
TEST(FenwaldLayerItem, onlyAHeldItemCountsAsPressed)
{
    LayerItemWidget idle;
    QSignalSpy idleChanged(&idle, &LayerItemWidget::mousePressedChanged);
    // Resetting an item must not report a release that never had a press, so the spy stays empty
    // through this call and the next.
    idle.resetForReuse();
    emit idle.handle(0)->mouseReleased();
    EXPECT_EQ(idleChanged.count(), 0);
    EXPECT_FALSE(LayerItemWidget::anyItemPressed());

    LayerItemWidget held;
    emit held.handle(0)->mousePressed();
    emit held.handle(1)->mousePressed();
    EXPECT_TRUE(LayerItemWidget::anyItemPressed());
    // Two handles of the same item were pressed, yet one release ends the hold: the item is either
    // held or not, and presses are not added up.
    emit held.handle(1)->mouseReleased();
    EXPECT_FALSE(LayerItemWidget::anyItemPressed());
}

// Each button of a selected item shows its own mark: the full-screen frame leaves its
// middle dark, the auto-fill cross runs through it.
TEST(FenwaldLayerItem, eachButtonShowsItsOwnMark)
{
    auto view = makeView(600, 400);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(50, 50);
    item->setSelected(true);
    const QRectF area = item->sceneBoundingRect();
    const QImage picture = fenwaldtest::saveScene(panel.m_scene, area, area.size().toSize(), "layeritem-buttons");
    const auto middle = [&](LayerItemWidget::Button button) {
        // The picture has one pixel for each scene unit and begins at the item's corner, so the
        // button's local coordinates are used directly as pixel positions.
        return qGray(picture.pixel(item->buttonRect(button).center().toPoint()));
    };
    // The limits 100 and 150 on the 0 to 255 grey scale leave a gap between dark and light, so
    // small drawing differences do not decide the result.
    EXPECT_LT(middle(LayerItemWidget::FullScreenButton), 100);
    EXPECT_GT(middle(LayerItemWidget::AutoFillButton), 150);
}

TEST(FenwaldItems, outputRectangleMarksAndTips)
{
    BoundingRectItem rect(QRectF(0, 0, 300, 120));
    EXPECT_EQ(rect.type(), 65543);
    EXPECT_FALSE(rect.isInvalid());
    rect.setInvalidFlag(true);
    EXPECT_TRUE(rect.isInvalid());
    rect.setGrid(2, 3);
    EXPECT_EQ(rect.gridRows(), 2);
    EXPECT_EQ(rect.gridColumns(), 3);
    rect.setTips("please complete at destation.");
    rect.setShowTipsEnable(true);
    rect.setCaption("Output 1-1");

    QGraphicsScene scene(0, 0, 300, 120);
    scene.addItem(&rect);
    const QImage image = fenwaldtest::saveScene(&scene, QRectF(0, 0, 300, 120), QSize(300, 120), "outputrect");
    // The rectangle lives on the stack, and a scene deletes the items it still holds. The scene is
    // destroyed first, so the item has to be taken out before that.
    scene.removeItem(&rect);
    EXPECT_EQ(image.pixelColor(150, 5), BoundingRectItem::tipsColor()) << "the banner";
    const QColor frame = image.pixelColor(0, 60);
    // Ranges and not an exact colour, so the check allows some variation in how the frame's edge
    // is drawn.
    EXPECT_TRUE(frame.red() > 120 && frame.green() > 40 && frame.blue() < 60) << "the orange frame";
    EXPECT_EQ(image.pixelColor(150, 60), QColor(64, 0, 0)) << "the translucent red mark over black";
}

TEST(FenwaldItems, pictureDrawsOnlyItsVisibleShare)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ImageItem item(picture);
    EXPECT_EQ(item.type(), 65545);
    EXPECT_EQ(item.size(), QSizeF(400, 200));
    item.setVisualAreaSize(QSize(960, 1080), QSize(1920, 1080));
    // 960 of 1920 is half the width, so 200 of the picture's 400 columns are used; the height fits
    // fully and keeps its 200 rows.
    EXPECT_EQ(item.sourceRect(), QRectF(0, 0, 200, 200));
    item.setVisualAreaSize(QSize(3840, 540), QSize(1920, 1080));
    // 3840 is more than the full 1920, so the width stops at the whole 400, while 540 of 1080
    // leaves 100 rows.
    EXPECT_EQ(item.sourceRect(), QRectF(0, 0, 400, 100));
    item.resize(QSize(100, 50));
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 100, 50));

    QSignalSpy closeClicked(&item, &ImageItem::closeClicked);
    // The click is emitted by hand on a handle that is switched off, so the item itself must hold
    // it back.
    emit item.circle()->clicked();
    EXPECT_EQ(closeClicked.count(), 0) << "the handle is off";
    item.setCircleEnable(true);
    item.lockCircle(true);
    EXPECT_TRUE(item.circleLocked());
    EXPECT_FALSE(item.circle()->controlsSource());
    // Locking only takes away the handle's control over its item; its click is still passed on as
    // closeClicked.
    emit item.circle()->clicked();
    EXPECT_EQ(closeClicked.count(), 1);
}

// A selected picture's border stays two pixels wide on a canvas drawn four times larger.
TEST(FenwaldItems, aSelectedPictureKeepsItsBorderWidthWhenZoomed)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGraphicsScene scene(0, 0, 60, 50);
    auto* item = new ImageItem(picture);
    // Qt ignores setSelected on an item without this flag, and no border would be drawn.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setPos(10, 10);
    scene.addItem(item);
    item->setSelected(true);
    // The left edge lies at x 40 of the drawing.
    const QImage drawn = fenwaldtest::saveScene(&scene, scene.sceneRect(), QSize(240, 200), "picture-selected-zoomed");
    EXPECT_NE(drawn.pixelColor(40, 100), QColor(Qt::blue)) << "the border";
    // The border takes only the pixels 40 and 41. A width that grew with the zoom would be 8
    // pixels and cover this one too.
    EXPECT_EQ(drawn.pixelColor(42, 100), QColor(Qt::blue)) << "already the picture";
}

TEST(FenwaldItems, handleClicksAreReleasesNearThePress)
{
    QGraphicsScene scene(0, 0, 200, 200);
    CircleItem* handle = CircleItem::makeCloseHandle(nullptr);
    scene.addItem(handle);
    handle->setPos(50, 50);
    QSignalSpy clicked(handle, &CircleItem::clicked);
    QSignalSpy released(handle, &CircleItem::mouseReleased);
    const QPointF at = handle->mapToScene(handle->boundingRect().center());
    sendMouse(&scene, QEvent::GraphicsSceneMousePress, at);
    // Two pixels off in each direction still counts as a click, so a slightly unsteady hand does
    // not lose it.
    sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, at + QPointF(2, 2));
    EXPECT_EQ(clicked.count(), 1);
    sendMouse(&scene, QEvent::GraphicsSceneMousePress, at);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(at + QPointF(5, 0));
    release.setButton(Qt::LeftButton);
    QApplication::sendEvent(&scene, &release);
    EXPECT_EQ(clicked.count(), 1) << "5 px away is a drag";
    // Both releases are reported, the click and the drag, so the end of a press can be followed
    // even when no click results.
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(handle->type(), 65544);
}

namespace {

// Two fingers on the view spreading apart around `centre`, as a touch screen reports them.
void pinchOut(QGraphicsView* view, const QPoint& centre)
{
    // The device is made once and kept for all later pinches in the process.
    static QTouchDevice* device = QTest::createTouchDevice();
    QWidget* viewport = view->viewport();
    // Each of these statements sends its touch points as one event when the temporary sequence
    // ends, so both fingers must be in the same statement to move together.
    QTest::touchEvent(viewport, device)
        .press(0, centre - QPoint(20, 0), viewport)
        .press(1, centre + QPoint(20, 0), viewport);
    // The fingers start 40 apart, and the last step leaves them 2 * (20 + 40) = 120 apart, three
    // times as far. The release below uses the same final points, so it adds no movement.
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(viewport, device)
            .move(0, centre - QPoint(20 + 10 * step, 0), viewport)
            .move(1, centre + QPoint(20 + 10 * step, 0), viewport);
    QTest::touchEvent(viewport, device)
        .release(0, centre - QPoint(60, 0), viewport)
        .release(1, centre + QPoint(60, 0), viewport);
    QApplication::processEvents();
}

} // namespace

TEST(FenwaldLayerItem, aPinchResizesAMovableItemOnceAndNeverABackground)
{
    auto view = makeView(600, 400);
    // Qt delivers touch events to a widget only when it accepts them, so without this no pinch
    // would be recognised.
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    Panel<2> panel(view.get());
    LayerItemWidget* item = panel.addItem();
    item->setPos(100, 100);
    item->grabGesture(Qt::PinchGesture);
    QSignalSpy resizing(item, &LayerItemWidget::resizing);
    QSignalSpy finished(item, &LayerItemWidget::gestureResized);
    const QPoint centre = view->mapFromScene(item->sceneBoundingRect().center());

    pinchOut(view.get(), centre);
    EXPECT_GT(item->size().width(), 180.0);
    EXPECT_GE(resizing.count(), 1);
    // One pinch may resize the item many times but reports its end once, which is the moment to
    // act on the final size.
    EXPECT_EQ(finished.count(), 1);
    fenwaldtest::saveScene(panel.m_scene, QRectF(0, 0, 600, 400), QSize(600, 400), "layeritem-pinched");

    item->setBackground(true);
    const QSizeF kept = item->size();
    resizing.clear();
    // The centre is worked out again because the first pinch changed the item's size; both fingers
    // have to start on the item.
    pinchOut(view.get(), view->mapFromScene(item->sceneBoundingRect().center()));
    EXPECT_EQ(item->size(), kept);
    EXPECT_EQ(resizing.count(), 0);
}
