// Zooming the PGM and PVW canvases: the limits of each view's zoom, the lock that makes
// the other view follow, resets, scrolling of linked and unlinked views, showing and
// hiding either view, and the focus of each view passed on to the page.
#include "canvasfixture.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

class ZoomTest : public canvastest::CanvasTest
{
protected:
    using Step = void (ScreenOperateWidget::*)();
};

} // namespace

// Each view's zoom moves in steps of 0.25 between 0.25 and 1.5; while the lock is checked
// the other view takes the same factor, without it the other view keeps its own.
TEST_F(ZoomTest, eachViewStopsAtItsLimitsAndTheOtherFollowsOnlyWhileLocked)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const struct
    {
        const char* name;
        Step step;
        bool pgm;
        std::vector<double> scales;
    } cases[] = {
        {"PGM in", &ScreenOperateWidget::slot_PGMZoomIn, true, {1.25, 1.5, 1.5}},
        {"PGM out", &ScreenOperateWidget::slot_PGMZoomOut, true, {0.75, 0.5, 0.25, 0.25}},
        {"PVW in", &ScreenOperateWidget::slot_PVWZoomIn, false, {1.25, 1.5, 1.5}},
        {"PVW out", &ScreenOperateWidget::slot_PVWZoomOut, false, {0.75, 0.5, 0.25, 0.25}},
    };
    for (bool locked : {true, false}) {
        for (const auto& c : cases) {
            w->form()->buttonLockPGM->setChecked(true);
            w->slot_PGMZoomReset();
            w->slot_PVWZoomReset();
            w->form()->buttonLockPGM->setChecked(locked);
            for (double expected : c.scales) {
                (w->*c.step)();
                const double own = c.pgm ? w->pgmScale() : w->pvwScale();
                const double other = c.pgm ? w->pvwScale() : w->pgmScale();
                QGraphicsView* view = c.pgm ? w->pgmView() : w->pvwView();
                EXPECT_EQ(own, expected) << c.name << " locked " << locked;
                EXPECT_DOUBLE_EQ(view->transform().m11(), expected) << c.name;
                EXPECT_EQ(other, locked ? expected : 1.0) << c.name << " locked " << locked;
            }
        }
    }
    // A reset is for its own view only, also while locked.
    w->form()->buttonLockPGM->setChecked(true);
    w->slot_PGMZoomIn();
    ASSERT_EQ(w->pvwScale(), 1.25);
    w->slot_PVWZoomReset();
    EXPECT_EQ(w->pvwScale(), 1.0);
    EXPECT_DOUBLE_EQ(w->pvwView()->transform().m11(), 1.0);
    EXPECT_EQ(w->pgmScale(), 1.25);
    EXPECT_DOUBLE_EQ(w->pgmView()->transform().m11(), 1.25);
}

// A hidden PGM view no longer scrolls with the PVW view; shown again it follows it.
TEST_F(ZoomTest, aHiddenPGMViewStopsScrollingWithPVW)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->slot_PVWZoomIn();
    w->slot_PVWZoomIn();
    QApplication::processEvents();
    QScrollBar* pvw = w->pvwView()->horizontalScrollBar();
    QScrollBar* pgm = w->pgmView()->horizontalScrollBar();
    ASSERT_GT(pvw->maximum() - pvw->minimum(), 10);
    ASSERT_GT(pgm->maximum() - pgm->minimum(), 10);

    w->hidePGMView();
    const int kept = pgm->value();
    pvw->setValue(kept == pvw->minimum() + 5 ? pvw->minimum() + 7 : pvw->minimum() + 5);
    EXPECT_EQ(pgm->value(), kept) << "unlinked while hidden";
    pgm->setValue(pgm->minimum() + 2);
    EXPECT_NE(pvw->value(), pgm->minimum() + 2);

    w->showPGMView();
    EXPECT_EQ(pgm->value(), pvw->value()) << "linking copies the PVW position";
    pvw->setValue(pvw->minimum() + 9);
    EXPECT_EQ(pgm->value(), pvw->value());
}

// Hiding the PVW view gives the PGM frame the whole height; each view's focus reaches the
// page with its own window type.
TEST_F(ZoomTest, hidingPVWStretchesPGMAndEachViewReportsItsFocus)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->hidePVWView();
    QApplication::processEvents();
    EXPECT_TRUE(w->pvwView()->isHidden());
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(0), 1);
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(1), 0);
    w->showPVWView();
    QApplication::processEvents();
    EXPECT_EQ(w->form()->verticalLayout_3->stretch(1), 1);

    QSignalSpy focus(w, &ScreenOperateWidget::signal_focusChanged);
    w->slot_PGMfocusChanged(true);
    w->slot_PVWfocusChanged(false);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_EQ(focus[0][1].value<ScreenOperateWidget::WindowType>(), ScreenOperateWidget::PGM);
    EXPECT_TRUE(focus[0][2].toBool());
    EXPECT_EQ(focus[1][1].value<ScreenOperateWidget::WindowType>(), ScreenOperateWidget::PVW);
    EXPECT_FALSE(focus[1][2].toBool());
}

// A zoom step keeps each view's scroll position at the same share of its range, the PVW
// view's share for both views, whichever view is zoomed.
TEST_F(ZoomTest, aZoomStepKeepsTheScrollShareOfThePVWView)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QScrollBar* pvw = w->pvwView()->horizontalScrollBar();
    QScrollBar* pgm = w->pgmView()->horizontalScrollBar();
    const struct
    {
        const char* name;
        ZoomTest::Step step;
        bool atEnd;
    } cases[] = {
        {"PVW in at the end", &ScreenOperateWidget::slot_PVWZoomIn, true},
        {"PVW in at the start", &ScreenOperateWidget::slot_PVWZoomIn, false},
        {"PGM in at the end", &ScreenOperateWidget::slot_PGMZoomIn, true},
        {"PGM in at the start", &ScreenOperateWidget::slot_PGMZoomIn, false},
        {"PVW out at the end", &ScreenOperateWidget::slot_PVWZoomOut, true},
        {"PGM out at the end", &ScreenOperateWidget::slot_PGMZoomOut, true},
    };
    for (const auto& c : cases) {
        w->slot_PGMZoomReset();
        w->slot_PVWZoomReset();
        ASSERT_GT(pvw->maximum() - pvw->minimum(), 1) << c.name;
        pvw->setValue(c.atEnd ? pvw->maximum() : pvw->minimum());
        ASSERT_EQ(pgm->value(), pvw->value()) << c.name;
        (w->*c.step)();
        EXPECT_NE(w->pvwView()->transform().m11(), 1.0) << c.name;
        EXPECT_EQ(pvw->value(), c.atEnd ? pvw->maximum() : pvw->minimum()) << c.name;
        EXPECT_EQ(pgm->value(), pvw->value()) << c.name;
    }
    saveTo(QStringLiteral("zoom_scrolled_to_the_end"));
}
