#include "hittest.h"

namespace Core {
namespace Internal {

HitArea hitTest(const HitTestInput& in)
{
    if (in.maximized)
        return HitArea::Client;
    const int left = in.window.x(), top = in.window.y();
    const int right = left + in.window.width(), bottom = top + in.window.height();
    const int x = in.point.x(), y = in.point.y(), b = in.borderWidth;
    HitArea result = HitArea::Client;
    if (in.resizeable) {
        const bool w = !in.widthFixed, h = !in.heightFixed;
        const bool l = x >= left && x < left + b, r = x >= right - b && x < right;
        const bool t = y >= top && y < top + b, bo = y >= bottom - b && y < bottom;
        if (w && l)
            result = HitArea::Left;
        if (w && r)
            result = HitArea::Right;
        if (h && bo)
            result = HitArea::Bottom;
        if (h && t)
            result = HitArea::Top;
        if (w && h) {
            if (l && bo)
                result = HitArea::BottomLeft;
            if (r && bo)
                result = HitArea::BottomRight;
            if (l && t)
                result = HitArea::TopLeft;
            if (r && t)
                result = HitArea::TopRight;
        }
    }
    if (result != HitArea::Client)
        return result;
    if (in.onTitleBar && !in.onTitleChild)
        return HitArea::Caption;
    return HitArea::Client;
}

} // namespace Internal
} // namespace Core
