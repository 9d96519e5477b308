/*
 * Checks how ThumbnailWidget maps a rectangle of a source picture to a selection in widget pixels
 * and back, and how grips, cursor and signals follow that selection. The fixture offers two
 * widgets: a visible child that adjusts its own size, and an unshown one whose scales are exactly
 * 4, for tests that need exact pixels. The mouse tests set a source rectangle, read selection()
 * back to find where to press, and count what a QSignalSpy catches until the release. The tests at
 * the end work without the fixture, because they need a widget that never had a usable total size.
 */
#include "widgettestsupport.h"

#include <korvowidgets/thumbnailwidget.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// GoogleTest builds a new fixture for each test, so a rectangle, matting flag or cursor set in one
// test does not reach the next.
class Thumbnail : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(600, 400);
        // The parent owns this widget and deletes it, so the fixture keeps only a plain pointer
        // and has no TearDown.
        thumb = new ThumbnailWidget(&parent);
        // Qt holds back the resize event of a hidden widget, so the parent is shown first and the
        // sizes set from here on reach the child at once.
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        thumb->resize(10, 272);
        thumb->setThumbnailTolSize(QSize(1920, 1080));
        // A widget that is never shown keeps the size it is given: picture area 480 x 270.
        exact.resize(482, 272);
        exact.setThumbnailTolSize(QSize(1920, 1080));
        // Dragging is switched on for this widget only, so tests that drag use it and not the
        // visible child.
        exact.setDragEable(true);
    }
    QWidget parent;
    ThumbnailWidget* thumb = nullptr;
    ThumbnailWidget exact;
};

TEST_F(Thumbnail, ResizeKeepsFiveToThreeCentred)
{
    // The height leads and the requested width of 10 is discarded: 300 * 5 / 3 = 500. Centring in
    // the 600 x 400 parent then gives (600 - 500) / 2 = 50 and (400 - 300) / 2 = 50.
    thumb->resize(10, 300);
    EXPECT_EQ(thumb->size(), QSize(500, 300));
    EXPECT_EQ(thumb->pos(), QPoint(50, 50));
}

TEST_F(Thumbnail, ScalesAndSelectionInWidgetPixels)
{
    // The picture area leaves a border of one pixel on each side, 482 - 2 by 272 - 2, so 1920 /
    // 480 and 1080 / 270 both give 4. Widget coordinates therefore start at 1 where source
    // coordinates start at 0.
    EXPECT_EQ(exact.pictureArea(), QRect(1, 1, 480, 270));
    EXPECT_DOUBLE_EQ(exact.scaleX(), 4.0);
    EXPECT_DOUBLE_EQ(exact.scaleY(), 4.0);
    exact.setThumbnailRect(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(exact.selection(), QRect(1, 1, 480, 270));
}

TEST_F(Thumbnail, PressAndReleaseWithoutMovementKeepTheRectangle)
{
    const QRect source(400, 200, 800, 480);
    exact.setThumbnailRect(source);
    QSignalSpy rect(&exact, &ThumbnailWidget::signal_ThumbnailRect);
    const QPoint inside = exact.selection().center();
    // A release reports even if nothing moved. The source values divide evenly by 4, so a slip of
    // one widget pixel in the conversion would show as 4 source pixels, and the second round would
    // reveal a drift that adds up from click to click.
    for (int round = 1; round <= 2; ++round) {
        QTest::mousePress(&exact, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(&exact, Qt::LeftButton, {}, inside);
        ASSERT_EQ(rect.count(), round);
        EXPECT_EQ(rect.last().at(0).toRect(), source) << "round " << round;
    }
}

// A press beside the selection takes no grip: its release reports no rectangle, so the
// device is not sent the unchanged selection again.
TEST_F(Thumbnail, AClickBesideTheSelectionReportsNothing)
{
    exact.setThumbnailRect(QRect(400, 200, 800, 480));
    QSignalSpy rect(&exact, &ThumbnailWidget::signal_ThumbnailRect);
    // The selection starts at (101, 51), so this point is (81, 31): outside the selection but
    // still on the picture, which the assertion below confirms.
    const QPoint beside = exact.selection().topLeft() - QPoint(20, 20);
    ASSERT_TRUE(exact.pictureArea().contains(beside));
    QTest::mousePress(&exact, Qt::LeftButton, {}, beside);
    QTest::mouseRelease(&exact, Qt::LeftButton, {}, beside);
    EXPECT_EQ(rect.count(), 0);
}

TEST_F(Thumbnail, SelectionAtTheOriginReportsZero)
{
    exact.setThumbnailRect(QRect(0, 0, 1920, 1080));
    QSignalSpy rect(&exact, &ThumbnailWidget::signal_ThumbnailRect);
    const QPoint inside = exact.selection().center();
    QTest::mousePress(&exact, Qt::LeftButton, {}, inside);
    // The event is built by hand so that it carries the left button as held, which makes it a drag
    // and not a hover.
    QMouseEvent move(QEvent::MouseMove, inside + QPoint(-50, -50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&exact, &move);
    QTest::mouseRelease(&exact, Qt::LeftButton, {}, inside + QPoint(-50, -50));
    ASSERT_EQ(rect.count(), 1);
    // The selection already fills the picture, so the 50 pixels up and left have nowhere to go.
    // The reported corner must be clamped to 0, and the border pixel must not leak into it.
    EXPECT_EQ(rect.at(0).at(0).toRect().topLeft(), QPoint(0, 0));
}

TEST_F(Thumbnail, EdgeGripsAreReachable)
{
    thumb->setThumbnailRect(QRect(480, 270, 960, 540));
    // Rendering lays the grips out for the new rectangle, so it comes before the hitTest calls.
    thumb->grab();
    const QRect s = thumb->selection();
    EXPECT_EQ(thumb->hitTest(QPoint(s.center().x(), s.top() + 2)), DragTop);
    EXPECT_EQ(thumb->hitTest(QPoint(s.center().x(), s.bottom() - 1)), DragBottom);
    EXPECT_EQ(thumb->hitTest(QPoint(s.left() + 2, s.center().y())), DragLeft);
    EXPECT_EQ(thumb->hitTest(QPoint(s.right() - 1, s.center().y())), DragRight);
    EXPECT_EQ(thumb->hitTest(QPoint(s.right() - 1, s.bottom() - 1)), DragBottomRight);
    EXPECT_EQ(thumb->hitTest(s.center() + QPoint(20, 20)), DragMove);
}

TEST_F(Thumbnail, MattingPickUpOnlyInsideSelection)
{
    thumb->setThumbnailRect(QRect(480, 270, 960, 540));
    thumb->setMattingEnalbe(true);
    thumb->grab();
    QSignalSpy pick(thumb, &ThumbnailWidget::signal_PickUpPoint);
    // This point lies near the widget's corner, while the selection starts a quarter of the way
    // into the picture.
    QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(pick.count(), 0);
    QTest::mouseClick(thumb, Qt::LeftButton, {}, thumb->selection().center());
    ASSERT_EQ(pick.count(), 1);
    EXPECT_EQ(thumb->getPickUpPoint(), pick.at(0).at(0).toPoint());
}

// The mouse passing over the picture, no button held, shows what a press there would do.
TEST_F(Thumbnail, HoverShowsTheCursorOfTheGripUnderTheMouse)
{
    exact.setThumbnailRect(QRect(480, 270, 960, 540));
    widgettest::savePng(&exact, QStringLiteral("thumbnail-grips"));
    const QRect s = exact.selection();
    const struct
    {
        const char* where;
        QPoint at;
        bool matting;
        Qt::CursorShape cursor;
    } rows[] = {{"bottom-right corner", QPoint(s.right() - 1, s.bottom() - 1), false, Qt::SizeFDiagCursor},
                {"right edge", QPoint(s.right() - 1, s.center().y()), false, Qt::SizeHorCursor},
                {"top edge", QPoint(s.center().x(), s.top() + 2), false, Qt::SizeVerCursor},
                {"inside", s.center() + QPoint(20, 20), false, Qt::SizeAllCursor},
                {"outside", QPoint(s.left() - 20, s.top() - 20), false, Qt::ArrowCursor},
                {"inside while picking", s.center() + QPoint(20, 20), true, Qt::CrossCursor}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        exact.setMattingEnalbe(row.matting);
        exact.setDragEable(!row.matting);
        // No row expects this shape, so a handler that leaves the cursor alone fails instead of
        // passing on the shape left by the row before.
        exact.setCursor(Qt::BlankCursor);
        // QApplication drops a move without a held button if the widget has no mouse tracking, so
        // these rows also depend on tracking being on.
        QMouseEvent hover(QEvent::MouseMove, row.at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&exact, &hover);
        EXPECT_EQ(exact.cursor().shape(), row.cursor);
    }
}

// Each corner has two bars; a press on either end of a bar takes that corner, and the
// frame line beside a bar that does not reach it is the selection's (a move).
TEST_F(Thumbnail, CornerBarsReachExactlyTheirEnds)
{
    exact.setThumbnailRect(QRect(480, 270, 960, 540));
    widgettest::savePng(&exact, QStringLiteral("thumbnail-corner-bars"));
    const QRect s = exact.selection();
    // Both ends of a bar count, so it covers L + 1 = 13 pixels by t + 1 = 4. The corners are not
    // mirror images: the top-left bars start one pixel inside the frame, while the bottom-right
    // ones run from r - L to r and from b - t to b, on the frame line itself.
    const int l = s.left(), u = s.top(), r = s.right(), b = s.bottom(), t = 3, L = 12;
    const struct
    {
        QPoint at;
        int state;
    } rows[] = {
        // top-left: vertical and horizontal bar
        {{l + 1, u + 1}, DragTopLeft},          {{l + t + 1, u + L + 1}, DragTopLeft},
        {{l + L + 1, u + t + 1}, DragTopLeft},  {{l, u + 1}, DragMove},
        {{l + 1, u}, DragMove},
        // top-right: horizontal and vertical bar
        {{r - L - 1, u + 1}, DragTopRight},     {{r - 1, u + t + 1}, DragTopRight},
        {{r - t - 1, u + 1}, DragTopRight},     {{r, u + L + 1}, DragTopRight},
        {{r, u + L + 2}, DragMove},             {{r - L - 1, u + t + 1}, DragTopRight},
        {{r - L - 1, u + t + 2}, DragMove},
        // bottom-left: vertical and horizontal bar
        {{l + 1, b - L - 1}, DragBottomLeft},   {{l + t + 1, b - 1}, DragBottomLeft},
        {{l + 1, b - t - 1}, DragBottomLeft},   {{l + L + 1, b}, DragBottomLeft},
        {{l, b - L - 1}, DragMove},             {{l, b - 1}, DragMove},
        // bottom-right: horizontal and vertical bar
        {{r - L, b - t}, DragBottomRight},      {{r, b}, DragBottomRight},
        {{r - t, b - L}, DragBottomRight},      {{r - L - 1, b}, DragMove},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exact.hitTest(row.at), row.state) << row.at.x() - l << "," << row.at.y() - u;
}

// Dragging a corner moves that corner only; the opposite sides stay. Dragging inside moves
// the whole selection. Each release reports once.
TEST_F(Thumbnail, DraggingACornerKeepsTheOppositeSides)
{
    enum Corner { BottomRight, TopLeft, TopRight, BottomLeft, Inside };
    const struct
    {
        const char* grip;
        Corner corner;
        QPoint by;
    } rows[] = {{"bottom-right", BottomRight, {-40, -20}},
                {"top-left", TopLeft, {40, 20}},
                {"top-right", TopRight, {-40, 20}},
                {"bottom-left", BottomLeft, {40, -20}},
                {"inside", Inside, {20, 10}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.grip);
        // The selection becomes (101, 51) to (300, 170). Each corner drag shrinks it to 160 x 100
        // and so stays clear of the picture's border. That size also shows that a drag does not
        // hold the 5:3 ratio.
        exact.setThumbnailRect(QRect(400, 200, 800, 480));
        exact.grab(); // lays the grips out
        const QRect s = exact.selection();
        const QPoint d = row.by;
        QPoint press;
        QRect expected;
        switch (row.corner) {
        case BottomRight:
            // The press is slightly inside the corner, yet the corner is expected to move by
            // exactly d: from (300, 170) to (260, 150). The selection follows the distance dragged
            // and does not jump to the mouse position.
            press = QPoint(s.right() - 1, s.bottom() - 1);
            expected = QRect(s.topLeft(), s.bottomRight() + d);
            break;
        case TopLeft:
            press = QPoint(s.left() + 2, s.top() + 2);
            expected = QRect(s.topLeft() + d, s.bottomRight());
            break;
        case TopRight:
            press = QPoint(s.right() - 2, s.top() + 2);
            expected = QRect(QPoint(s.left(), s.top() + d.y()), QPoint(s.right() + d.x(), s.bottom()));
            break;
        case BottomLeft:
            press = QPoint(s.left() + 2, s.bottom() - 2);
            expected = QRect(QPoint(s.left() + d.x(), s.top()), QPoint(s.right(), s.bottom() + d.y()));
            break;
        case Inside:
            press = s.center() + QPoint(20, 20);
            expected = s.translated(d);
            break;
        }
        // The spy is created after setThumbnailRect, so it counts only what the drag itself emits.
        QSignalSpy rect(&exact, &ThumbnailWidget::signal_ThumbnailRect);
        QTest::mousePress(&exact, Qt::LeftButton, {}, press);
        QMouseEvent move(QEvent::MouseMove, press + d, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&exact, &move);
        QTest::mouseRelease(&exact, Qt::LeftButton, {}, press + d);
        EXPECT_EQ(exact.selection(), expected);
        EXPECT_EQ(rect.count(), 1);
    }
}

// With matting on, a pick-up point right of the selection is drawn one pixel inside its
// right edge: the cross-hair's vertical line (3 pixels wide) ends at the edge.
TEST_F(Thumbnail, PickUpPointRightOfTheSelectionIsDrawnInsideIt)
{
    exact.setThumbnailRect(QRect(400, 200, 800, 480));
    exact.setMattingEnalbe(true);
    // Source x 1800 maps to widget x 451, well past the selection's right edge at 300. The line's
    // centre is pulled back to 299, so it covers 298 to 300.
    exact.setPickUpPoint(QPoint(1800, 600));
    const QImage drawn = exact.grab().toImage();
    widgettest::savePng(&exact, QStringLiteral("thumbnail-pick-outside"));
    const QRect s = exact.selection();
    // This row is y = 71, away from the cross-hair's horizontal line at 1 + 600 / 4 = 151 and
    // below the top corner bars, so the samples meet the vertical line alone.
    const int y = s.top() + 20;
    EXPECT_EQ(QColor(drawn.pixel(s.right() - 2, y)), QColor(0, 255, 0));
    EXPECT_NE(QColor(drawn.pixel(s.right() - 3, y)), QColor(0, 255, 0));
}

TEST(ThumbnailBare, NoTotalSizeDividesByNothing)
{
    ThumbnailWidget thumb;
    thumb.setThumbnailTolSize(QSize(0, 0));
    thumb.setThumbnailRect(QRect(0, 0, 100, 100));
    // Nothing reads this point back; the call only has to get through without a usable total size.
    thumb.setPickUpPoint(QPoint(10, 10));
    EXPECT_EQ(thumb.scaleX(), 1.0);
    // With a scale of 1 the source size passes through unchanged.
    EXPECT_EQ(thumb.selection().size(), QSize(100, 100));
}

// A total size with one side zero leaves the scales as they were, as a zero size does.
TEST(ThumbnailBare, AZeroSideOfTheTotalSizeKeepsTheScales)
{
    // At this widget size the valid side alone would give a scale of 4. Both scales must stay at
    // 1, so one bad side rejects the whole size.
    for (const QSize total : {QSize(0, 1080), QSize(1920, 0)}) {
        ThumbnailWidget thumb;
        thumb.resize(482, 272);
        thumb.setThumbnailTolSize(total);
        EXPECT_EQ(thumb.scaleX(), 1.0) << total.width() << "x" << total.height();
        EXPECT_EQ(thumb.scaleY(), 1.0) << total.width() << "x" << total.height();
    }
}

} // namespace
