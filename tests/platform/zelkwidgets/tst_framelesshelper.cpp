// The frameless helper moves a widget by its top strip and resizes it by its edges, with
// the left button only, and shows the cursor of what a press at the mouse would do.
// Pictures go to <build>/test-output/zelkwidgets/.
#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkwidgets/framelesshelper.h>

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

using Zelk::Widgets::FramelessHelper;

namespace {

// A widget that counts the mouse events reaching its own handlers.
class RecordingWidget : public QWidget
{
public:
    int mouseEvents = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseMoveEvent(QMouseEvent*) override { ++mouseEvents; }
};

// A frameless top-level widget, 300 x 200 at (100, 100) on the screen and at least
// 100 x 100, that the helper acts on with its defaults (5 pixel edges, a 30 pixel top
// strip). The mouse goes through the widget's window as the window system delivers it,
// with the buttons held from press to release; points are screen points.
class FramelessHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        widget.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        widget.setMinimumSize(100, 100);
        widget.setGeometry(100, 100, 300, 200);
        helper.activateOn(&widget);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // The point in the window where it is now, so a widget that moved under the mouse
    // does not make the mouse jump.
    QPoint local(const QPoint& global) const { return widget.mapFromGlobal(global); }
    void press(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(widget.windowHandle(), button, Qt::NoModifier, local(global));
    }
    void moveTo(const QPoint& global) { QTest::mouseMove(widget.windowHandle(), local(global)); }
    void release(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(widget.windowHandle(), button, Qt::NoModifier, local(global));
    }
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        moveTo(to);
        release(to, button);
    }
    Qt::CursorShape cursorAt(const QPoint& global)
    {
        moveTo(global);
        return widget.cursor().shape();
    }

    RecordingWidget widget;
    FramelessHelper helper;
};

} // namespace

// Edge zones include both end pixels; the top strip shows the move cursor only where no
// edge lies, and the rest of the widget keeps the ordinary arrow.
TEST_F(FramelessHelperTest, theCursorShowsWhatAPressThereWouldDo)
{
    const struct
    {
        const char* name;
        QPoint at;
        Qt::CursorShape resizable;
        Qt::CursorShape onlyMovable;
    } cases[] = {
        {"inside", {250, 250}, Qt::ArrowCursor, Qt::ArrowCursor},
        {"left edge, its inner pixel", {105, 250}, Qt::SizeHorCursor, Qt::ArrowCursor},
        {"just inside the left edge", {106, 250}, Qt::ArrowCursor, Qt::ArrowCursor},
        {"bottom edge", {250, 299}, Qt::SizeVerCursor, Qt::ArrowCursor},
        {"top strip", {250, 120}, Qt::SizeAllCursor, Qt::SizeAllCursor},
        {"top-left corner", {101, 101}, Qt::SizeFDiagCursor, Qt::SizeAllCursor},
        {"top-right corner", {399, 101}, Qt::SizeBDiagCursor, Qt::SizeAllCursor},
        {"back inside", {250, 250}, Qt::ArrowCursor, Qt::ArrowCursor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cursorAt(c.at), c.resizable) << c.name;
    helper.setWidgetResizable(false);
    for (const auto& c : cases)
        EXPECT_EQ(cursorAt(c.at), c.onlyMovable) << c.name << ", not resizable";
}

// A zero edge width or strip height changes nothing; another value takes over.
TEST_F(FramelessHelperTest, zeroKeepsTheEdgeWidthAndTheStripHeight)
{
    helper.setBorderWidth(0);
    helper.setTitleHeight(0);
    EXPECT_EQ(helper.borderWidth(), 5u);
    EXPECT_EQ(helper.titleHeight(), 30u);
    EXPECT_EQ(cursorAt({105, 250}), Qt::SizeHorCursor);
    EXPECT_EQ(cursorAt({250, 129}), Qt::SizeAllCursor);
    helper.setBorderWidth(8);
    helper.setTitleHeight(20);
    EXPECT_EQ(cursorAt({108, 250}), Qt::SizeHorCursor);
    EXPECT_EQ(cursorAt({250, 129}), Qt::ArrowCursor);
}

TEST_F(FramelessHelperTest, onlyTheLeftButtonMovesTheWidgetByItsTopStrip)
{
    drag({250, 110}, {270, 130}, Qt::RightButton);
    EXPECT_EQ(widget.pos(), QPoint(100, 100)) << "a right-button drag moves nothing";

    press({250, 110});
    moveTo({270, 130});
    EXPECT_EQ(widget.pos(), QPoint(120, 120));
    // A click of another button during the drag neither ends nor disturbs it.
    press({270, 130}, Qt::RightButton);
    release({270, 130}, Qt::RightButton);
    moveTo({290, 150});
    EXPECT_EQ(widget.pos(), QPoint(140, 140));
    release({290, 150});
    moveTo({300, 160});
    EXPECT_EQ(widget.pos(), QPoint(140, 140)) << "the release ended the drag";
}

// An edge follows the mouse down to the minimum size exactly; a drag that would go below
// it leaves that edge where it was.
TEST_F(FramelessHelperTest, anEdgeFollowsTheMouseDownToTheMinimumSize)
{
    drag({250, 299}, {250, 199});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 300, 100)) << "the bottom edge up to the minimum height";
    drag({250, 199}, {250, 150});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 300, 100)) << "below the minimum height the edge stays";
    drag({399, 150}, {199, 150});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 100, 100)) << "the right edge in to the minimum width";
    widget.grab().save(tiventest::testOutputFile(QStringLiteral("zelkwidgets"), QStringLiteral("framelesshelper-minimum.png")));
}

// Each pressed edge or corner moves its own sides to the mouse; a side that would make the
// frame too narrow or too low stays, and a frame turned inside out is dropped.
TEST(FramelessResize, eachEdgeMovesItsOwnSides)
{
    using Zelk::Widgets::EdgeHitState;
    const QRect frame(100, 100, 300, 200); // right 399, bottom 299
    const QSize minimum(100, 100);
    const struct
    {
        const char* name;
        QPoint pressed;
        QPoint to;
        QRect expected;
    } cases[] = {
        {"top-left", {101, 101}, {150, 130}, QRect(150, 130, 250, 170)},
        {"bottom-left", {101, 298}, {120, 350}, QRect(120, 100, 280, 251)},
        {"top-right", {398, 101}, {450, 80}, QRect(100, 80, 351, 220)},
        {"bottom-right", {398, 298}, {350, 250}, QRect(100, 100, 251, 151)},
        {"left", {101, 200}, {60, 10}, QRect(60, 100, 340, 200)},
        {"top", {250, 101}, {10, 50}, QRect(100, 50, 300, 250)},
        {"left below the minimum width", {101, 200}, {350, 200}, frame},
        {"top below the minimum height", {250, 101}, {250, 250}, frame},
        {"top-left, too narrow: only the top moves", {101, 101}, {350, 130}, QRect(100, 130, 300, 170)},
        {"bottom-right, too low: only the right moves", {398, 298}, {350, 150}, QRect(100, 100, 251, 200)},
        {"right edge left of the left edge", {398, 200}, {50, 200}, frame},
        {"inside: nothing moves", {250, 200}, {10, 10}, frame},
    };
    for (const auto& c : cases) {
        const EdgeHitState pressed = EdgeHitState::compute(c.pressed, frame, 5, 30);
        EXPECT_EQ(Zelk::Widgets::resizedFrame(frame, pressed, c.to, minimum), c.expected) << c.name;
    }

    const EdgeHitState far = EdgeHitState::compute({400, 300}, frame, 5, 30);
    EXPECT_TRUE(far.onBottomRightEdge) << "the pixel past the last one still counts";
    EXPECT_TRUE(far.onEdges);
    EXPECT_FALSE(far.onTitle);
    EXPECT_TRUE(EdgeHitState::compute({250, 130}, frame, 5, 30).onTitle);
    EXPECT_FALSE(EdgeHitState::compute({250, 131}, frame, 5, 30).onTitle);
    EXPECT_FALSE(EdgeHitState::compute({250, 131}, frame, 5, 30).onEdges);
    EXPECT_FALSE(EdgeHitState::compute({401, 200}, frame, 5, 30).onRightEdge);
    EXPECT_TRUE(EdgeHitState::compute({100, 200}, frame, 5, 30).onLeftEdge) << "the first pixel counts";
    EXPECT_FALSE(EdgeHitState::compute({99, 200}, frame, 5, 30).onLeftEdge);
    const EdgeHitState topRow = EdgeHitState::compute({250, 100}, frame, 5, 30);
    EXPECT_TRUE(topRow.onTopEdge);
    EXPECT_TRUE(topRow.onTitle);
    EXPECT_FALSE(EdgeHitState::compute({250, 99}, frame, 5, 30).onTopEdge);
}

// With a rubber band on resize only the band follows the mouse; the widget takes its size
// on release.
TEST_F(FramelessHelperTest, aRubberBandResizesTheWidgetOnRelease)
{
    helper.setRubberBandOnResize(true);
    press({250, 299});
    moveTo({250, 249});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 300, 200)) << "the widget waits for the release";
    release({250, 249});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 300, 150));

    helper.setRubberBandOnResize(false);
    drag({250, 249}, {250, 269});
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 300, 170)) << "without the band the widget follows at once";
}

// Leaving the widget or maximising it takes back the cursor the helper set.
TEST_F(FramelessHelperTest, theCursorGoesBackOnLeaveAndWhenMaximised)
{
    EXPECT_EQ(cursorAt({105, 250}), Qt::SizeHorCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);

    EXPECT_EQ(cursorAt({104, 250}), Qt::SizeHorCursor);
    widget.showMaximized();
    moveTo(widget.mapToGlobal(QPoint(2, 100)));
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor) << "no resizing of a maximised widget";
}

// Taken off the helper, a widget is as before: no tracking, no hover, its own flags, and
// drags do nothing.
TEST_F(FramelessHelperTest, aRemovedWidgetIsLeftAsItWas)
{
    EXPECT_TRUE(helper.isActiveOn(&widget));
    EXPECT_TRUE(widget.hasMouseTracking());
    widget.setWindowFlags(Qt::Window);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    helper.removeFrom(&widget);
    EXPECT_FALSE(helper.isActiveOn(&widget));
    EXPECT_FALSE(widget.hasMouseTracking());
    EXPECT_FALSE(widget.testAttribute(Qt::WA_Hover));
    EXPECT_TRUE(widget.windowFlags() & Qt::FramelessWindowHint) << "the flags of its activation";
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QPoint before = widget.pos();
    drag(widget.mapToGlobal(QPoint(150, 10)), widget.mapToGlobal(QPoint(170, 30)));
    EXPECT_EQ(widget.pos(), before);
    helper.removeFrom(&widget); // twice is harmless
}

// A cursor the widget set itself stays until the helper has a cursor of its own to show.
TEST_F(FramelessHelperTest, theWidgetsOwnCursorStaysWhereTheHelperShowsNothing)
{
    widget.setCursor(Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({250, 250}), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({105, 250}), Qt::SizeHorCursor);
}

// Mouse events on the widget stop at the helper, whatever their button: the widget's own
// handlers see none of a drag, a click of another button or a hover.
TEST_F(FramelessHelperTest, theWidgetItselfSeesNoMouseEventOfTheHelper)
{
    drag({250, 110}, {270, 130});
    drag({250, 250}, {260, 260}, Qt::RightButton);
    moveTo({200, 200});
    EXPECT_EQ(widget.mouseEvents, 0);
    EXPECT_EQ(widget.pos(), QPoint(120, 120)) << "the drag itself was handled";
    widget.grab().save(tiventest::testOutputFile(QStringLiteral("zelkwidgets"), QStringLiteral("framelesshelper-moved.png")));
}

// Every edge zone is as wide as the border and one pixel more: both of its end pixels count,
// the pixel beyond its inner end does not.
TEST(FramelessResize, everyEdgeZoneHoldsBothItsEndPixels)
{
    using Zelk::Widgets::EdgeHitState;
    const QRect frame(100, 100, 300, 200); // left + w = 400, top + h = 300
    const struct
    {
        const char* name;
        QPoint at;
        bool EdgeHitState::*edge;
        bool on;
    } cases[] = {
        {"left, inner end", {105, 200}, &EdgeHitState::onLeftEdge, true},
        {"left, beyond", {106, 200}, &EdgeHitState::onLeftEdge, false},
        {"right, inner end", {395, 200}, &EdgeHitState::onRightEdge, true},
        {"right, beyond", {394, 200}, &EdgeHitState::onRightEdge, false},
        {"top, inner end", {250, 105}, &EdgeHitState::onTopEdge, true},
        {"top, beyond", {250, 106}, &EdgeHitState::onTopEdge, false},
        {"bottom, inner end", {250, 295}, &EdgeHitState::onBottomEdge, true},
        {"bottom, beyond", {250, 294}, &EdgeHitState::onBottomEdge, false},
        {"bottom, outer end", {250, 300}, &EdgeHitState::onBottomEdge, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EdgeHitState::compute(c.at, frame, 5, 30).*c.edge, c.on) << c.name;
    }
}
