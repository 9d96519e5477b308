// The thumbnail's edge grips and their drags, the smallest selection kept at the picture's bottom,
// the pick-up point outside the selection, and the thirds grid.

#include "widgettestsupport.h"

#include <korvowidgets/thumbnailwidget.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

class ThumbnailGaps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Never shown: picture area (1, 1) 480 x 270 until it is first drawn, four source
        // pixels to one widget pixel.
        thumb.resize(482, 272);
        thumb.setThumbnailTolSize(QSize(1920, 1080));
        thumb.setDragEable(true);
    }

    // Presses at `at`, moves by `by` with the button held and lets go there.
    void drag(const QPoint& at, const QPoint& by)
    {
        QTest::mousePress(&thumb, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&thumb, &move);
        QTest::mouseRelease(&thumb, Qt::LeftButton, {}, at + by);
    }

    ThumbnailWidget thumb;
};

// Each edge grip reaches exactly its ends; the pixel just inside it belongs to the
// selection (a move).
TEST_F(ThumbnailGaps, EdgeGripsReachExactlyTheirEnds)
{
    thumb.setThumbnailRect(QRect(480, 270, 960, 540));
    widgettest::savePng(&thumb, QStringLiteral("thumbnail-edge-grips"));
    const QRect s = thumb.selection();
    const int l = s.left(), u = s.top(), r = s.right(), b = s.bottom(), t = 3, half = 6;
    const int cx = (l + r) / 2, cy = (u + b) / 2;
    const struct
    {
        const char* where;
        QPoint at;
        int state;
    } rows[] = {
        {"top, first", {cx - half, u + 1}, DragTop},       {"top, last", {cx + half, u + t + 1}, DragTop},
        {"below top", {cx, u + t + 2}, DragMove},          {"bottom, first", {cx - half, b - t}, DragBottom},
        {"bottom, last", {cx + half, b}, DragBottom},      {"above bottom", {cx, b - t - 1}, DragMove},
        {"left, first", {l + 1, cy - half}, DragLeft},     {"left, last", {l + t + 1, cy + half}, DragLeft},
        {"right of left", {l + t + 2, cy}, DragMove},      {"right, first", {r - t, cy - half}, DragRight},
        {"right, last", {r, cy + half}, DragRight},        {"left of right", {r - t - 1, cy}, DragMove},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(thumb.hitTest(row.at), row.state) << row.where;
    }
}

// The smallest height of 64 source pixels applies only when the selection is pushed past
// the picture's bottom; one resting on the bottom keeps the height it was dragged to.
TEST_F(ThumbnailGaps, TheSmallestHeightAppliesOnlyWhenPushedPastTheBottom)
{
    // Drawing lays the grips out and may widen the picture area to the widget's 5:3, so only
    // the vertical extent is checked: 4 source pixels to one widget pixel.
    const struct
    {
        const char* what;
        QRect source;
        bool corner; // the top-left corner, else the inside
        QPoint by;
        int top, bottom;             // of the selection, widget pixels
        int reportedY, reportedHeight; // source pixels
    } rows[] = {
        {"top-left corner dragged down to 10 pixels above the bottom", QRect(0, 0, 1920, 1080), true, {0, 260},
         261, 270, 1040, 40},
        {"a low selection moved past the bottom", QRect(400, 800, 800, 200), false, {0, 60}, 254, 270, 1012, 68},
        {"a low selection moved past the bottom to exactly the smallest height", QRect(400, 800, 800, 200), false,
         {0, 54}, 255, 270, 1016, 64},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        thumb.setThumbnailRect(row.source);
        thumb.grab(); // lays the grips out
        const QRect s = thumb.selection();
        const QPoint at = row.corner ? s.topLeft() + QPoint(2, 2) : s.center() + QPoint(20, 15);
        ASSERT_EQ(thumb.hitTest(at), row.corner ? DragTopLeft : DragMove);
        QSignalSpy rect(&thumb, &ThumbnailWidget::signal_ThumbnailRect);
        drag(at, row.by);
        EXPECT_EQ(thumb.selection().top(), row.top);
        EXPECT_EQ(thumb.selection().bottom(), row.bottom);
        ASSERT_EQ(rect.count(), 1);
        EXPECT_EQ(rect.at(0).at(0).toRect().y(), row.reportedY);
        EXPECT_EQ(rect.at(0).at(0).toRect().height(), row.reportedHeight);
    }
}

// Dragging an edge grip moves that side only; the other three stay.
TEST_F(ThumbnailGaps, DraggingAnEdgeMovesThatSideOnly)
{
    enum Side { Top, Bottom, Left, Right };
    const struct
    {
        const char* edge;
        Side side;
        QPoint by;
    } rows[] = {{"top", Top, {7, 20}}, {"bottom", Bottom, {7, -20}}, {"left", Left, {30, 9}}, {"right", Right, {-30, 9}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edge);
        thumb.setThumbnailRect(QRect(400, 200, 800, 480));
        thumb.grab(); // lays the grips out
        const QRect s = thumb.selection();
        QPoint at;
        QRect expected = s;
        switch (row.side) {
        case Top:
            at = QPoint(s.center().x(), s.top() + 2);
            expected.setTop(s.top() + row.by.y());
            break;
        case Bottom:
            at = QPoint(s.center().x(), s.bottom() - 1);
            expected.setBottom(s.bottom() + row.by.y());
            break;
        case Left:
            at = QPoint(s.left() + 2, s.center().y());
            expected.setLeft(s.left() + row.by.x());
            break;
        case Right:
            at = QPoint(s.right() - 1, s.center().y());
            expected.setRight(s.right() + row.by.x());
            break;
        }
        QSignalSpy rect(&thumb, &ThumbnailWidget::signal_ThumbnailRect);
        drag(at, row.by);
        EXPECT_EQ(thumb.selection(), expected);
        EXPECT_EQ(rect.count(), 1);
    }
}

// With matting on, a pick-up point below the selection is drawn one pixel above its
// bottom edge: the cross-hair's horizontal line (3 pixels wide) ends at the edge.
TEST_F(ThumbnailGaps, PickUpPointBelowTheSelectionIsDrawnInsideIt)
{
    thumb.setThumbnailRect(QRect(400, 200, 800, 480));
    thumb.setMattingEnalbe(true);
    thumb.setPickUpPoint(QPoint(800, 1060));
    const QImage drawn = thumb.grab().toImage();
    widgettest::savePng(&thumb, QStringLiteral("thumbnail-pick-below"));
    const QRect s = thumb.selection();
    const int x = s.left() + 20;
    EXPECT_EQ(QColor(drawn.pixel(x, s.bottom() - 2)), QColor(0, 255, 0));
    EXPECT_NE(QColor(drawn.pixel(x, s.bottom() - 3)), QColor(0, 255, 0));
}

// A pick-up point above or left of the selection is drawn one pixel inside its top or left
// side; the three-pixel line covers that side and the two rows or columns within.
TEST_F(ThumbnailGaps, PickUpPointAboveOrLeftOfTheSelectionIsDrawnInsideIt)
{
    thumb.setThumbnailRect(QRect(400, 200, 800, 480));
    thumb.setMattingEnalbe(true);
    const struct
    {
        const char* what;
        QPoint pick;   // source pixels
        bool vertical; // which line the check walks across
    } rows[] = {
        {"above", QPoint(800, 40), false},
        {"left", QPoint(40, 440), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        thumb.setPickUpPoint(row.pick);
        const QImage drawn = thumb.grab().toImage();
        widgettest::savePng(&thumb, QStringLiteral("thumbnail-pick-%1").arg(row.what));
        const QRect s = thumb.selection();
        const auto at = [&](int inside) {
            return row.vertical ? QPoint(s.left() + inside, s.top() + 20) : QPoint(s.left() + 20, s.top() + inside);
        };
        EXPECT_EQ(QColor(drawn.pixel(at(2))), QColor(0, 255, 0));
        EXPECT_NE(QColor(drawn.pixel(at(3))), QColor(0, 255, 0));
    }
}

// Without matting the selection shows a rule-of-thirds grid: two lines each way.
TEST_F(ThumbnailGaps, TheGridDividesTheSelectionInThirds)
{
    thumb.setThumbnailRect(QRect(400, 200, 800, 480));
    const QImage drawn = thumb.grab().toImage();
    widgettest::savePng(&thumb, QStringLiteral("thumbnail-thirds"));
    const QRect s = thumb.selection();
    const QColor grid(240, 240, 240);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QColor(drawn.pixel(s.left() + i * s.width() / 3, s.top() + s.height() / 6)), grid) << "column";
        EXPECT_EQ(QColor(drawn.pixel(s.left() + s.width() / 6, s.top() + i * s.height() / 3)), grid) << "row";
    }
}

// The frame line above the top-right bars belongs to the selection, as at the top-left.
TEST_F(ThumbnailGaps, TheTopFrameLineAtTheTopRightIsAMove)
{
    thumb.setThumbnailRect(QRect(480, 270, 960, 540));
    thumb.grab(); // lays the grips out
    const QRect s = thumb.selection();
    for (const QPoint& at : {QPoint(s.right() - 1, s.top()), QPoint(s.right(), s.top())}) {
        EXPECT_EQ(thumb.hitTest(at), DragMove) << at.x() - s.left();
    }
    EXPECT_EQ(thumb.hitTest(QPoint(s.right(), s.top() + 1)), DragTopRight);
}

} // namespace
