// The canvas handles under the operator's mouse: the picture each state shows, the cursor of
// each corner, and how many clicks a press and release of several buttons give.
#include "fenwaldtestsupport.h"

#include <shippedtheme.h>

#include <fenwald/circleitem.h>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Fenwald;
using fenwaldtest::makeView;

namespace {

// The colour drawn at the middle of the handle, as the view shows it in the shipped theme.
QColor middleColour(QGraphicsView* view, CircleItem* handle, const QString& name)
{
    tiventest::useShippedTheme();
    const QPoint at = view->mapFromScene(handle->mapToScene(handle->boundingRect().center()));
    const QImage drawn = view->viewport()->grab().toImage();
    drawn.save(tiventest::testOutputFile(QStringLiteral("fenwald"), name + ".png"));
    return drawn.pixelColor(at);
}

void sendButton(QGraphicsScene* scene, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                Qt::MouseButtons held)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(button);
    event.setButtons(held);
    event.setButtonDownScenePos(button, at);
    QApplication::sendEvent(scene, &event);
}

} // namespace

TEST(FenwaldHandles, theResizeHandleShowsHoverPressAndReleaseAsTheMouseGoes)
{
    auto view = makeView(200, 200);
    QGraphicsScene scene(0, 0, 200, 200);
    view->setScene(&scene);
    CircleItem* handle = CircleItem::makeResizeHandle(CircleItem::BottomRight, nullptr);
    scene.addItem(handle);
    handle->setCentre(QPointF(100, 100));
    QWidget* viewport = view->viewport();
    const QPoint on = view->mapFromScene(QPointF(100, 100));
    const QPoint off = view->mapFromScene(QPointF(20, 20));
    QTest::mouseMove(viewport, off);

    const QColor normal(255, 255, 255), hover(200, 230, 255), pressed(0, 145, 255);
    EXPECT_EQ(middleColour(view.get(), handle, "handle_normal"), normal);
    QTest::mouseMove(viewport, on);
    EXPECT_EQ(middleColour(view.get(), handle, "handle_hover"), hover);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(middleColour(view.get(), handle, "handle_pressed"), pressed);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(middleColour(view.get(), handle, "handle_released"), hover) << "a released handle is no longer held";
    QTest::mouseMove(viewport, off);
    EXPECT_EQ(middleColour(view.get(), handle, "handle_left"), normal);
}

TEST(FenwaldHandles, cornersPointTheirCursorAlongTheirDiagonal)
{
    const struct
    {
        int type;
        Qt::CursorShape cursor;
    } cases[] = {{CircleItem::TopLeft, Qt::SizeFDiagCursor},
                 {CircleItem::BottomRight, Qt::SizeFDiagCursor},
                 {CircleItem::TopRight, Qt::SizeBDiagCursor},
                 {CircleItem::BottomLeft, Qt::SizeBDiagCursor}};
    for (const auto& c : cases) {
        std::unique_ptr<CircleItem> handle(CircleItem::makeResizeHandle(c.type, nullptr));
        EXPECT_EQ(handle->cursor().shape(), c.cursor) << "handle type " << c.type;
    }
}

// A second button pressed while the first is held goes to the same handle; letting both go
// is still one click, so a close mark closes once.
TEST(FenwaldHandles, twoButtonsPressedTogetherClickOnce)
{
    QGraphicsScene scene(0, 0, 200, 200);
    CircleItem* handle = CircleItem::makeCloseHandle(nullptr);
    scene.addItem(handle);
    handle->setCentre(QPointF(100, 100));
    QSignalSpy clicked(handle, &CircleItem::clicked);
    QSignalSpy released(handle, &CircleItem::mouseReleased);
    const QPointF at(100, 100);
    sendButton(&scene, QEvent::GraphicsSceneMousePress, at, Qt::LeftButton, Qt::LeftButton);
    sendButton(&scene, QEvent::GraphicsSceneMousePress, at, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    sendButton(&scene, QEvent::GraphicsSceneMouseRelease, at, Qt::LeftButton, Qt::RightButton);
    sendButton(&scene, QEvent::GraphicsSceneMouseRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 1);
}
