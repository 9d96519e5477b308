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

    QWidget widget;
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
