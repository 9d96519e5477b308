// The resize zones of the frameless window beyond the left/right/corner cases: the bottom
// and the remaining corners, each edge's last pixel, a fixed height and a window that
// cannot be resized at all.
#include "hittest.h"

#include <gtest/gtest.h>

using namespace Core::Internal;

namespace {

TEST(HitTestZones, everyEdgeAndCornerEndsAtItsLastPixelAndFollowsWhatMayBeResized)
{
    struct Case
    {
        const char* name;
        QPoint point;
        bool resizeable, widthFixed, heightFixed, onTitle;
        HitArea expected;
    };
    // Window 100..499 by 100..399, border 5.
    const Case cases[] = {
        {"bottom edge", {300, 395}, true, false, false, false, HitArea::Bottom},
        {"above the bottom edge", {300, 394}, true, false, false, false, HitArea::Client},
        {"below the window", {300, 400}, true, false, false, false, HitArea::Client},
        {"top edge, last pixel", {300, 104}, true, false, false, false, HitArea::Top},
        {"left of the window", {99, 250}, true, false, false, false, HitArea::Client},
        {"right of the window", {500, 250}, true, false, false, false, HitArea::Client},
        {"right edge, first pixel", {495, 250}, true, false, false, false, HitArea::Right},
        {"inside the right edge", {494, 250}, true, false, false, false, HitArea::Client},
        {"top-right corner", {498, 101}, true, false, false, false, HitArea::TopRight},
        {"bottom-left corner", {101, 398}, true, false, false, false, HitArea::BottomLeft},
        {"fixed height: no bottom", {300, 398}, true, false, true, false, HitArea::Client},
        {"fixed height: no corner, side stays", {101, 398}, true, false, true, false, HitArea::Left},
        {"fixed height: top edge on the title bar is caption", {300, 101}, true, false, true, true,
         HitArea::Caption},
        {"fixed both: no zone", {101, 101}, true, true, true, false, HitArea::Client},
        {"not resizeable: no corner", {498, 398}, false, false, false, false, HitArea::Client},
        {"not resizeable: title bar edge is caption", {101, 101}, false, false, false, true, HitArea::Caption},
    };
    for (const Case& c : cases) {
        HitTestInput in;
        in.window = QRect(100, 100, 400, 300);
        in.point = c.point;
        in.resizeable = c.resizeable;
        in.widthFixed = c.widthFixed;
        in.heightFixed = c.heightFixed;
        in.onTitleBar = c.onTitle;
        EXPECT_EQ(hitTest(in), c.expected) << c.name;
    }
}

} // namespace
