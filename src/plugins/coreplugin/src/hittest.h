#pragma once
// The frameless window's answer to "what is under this point": a resize zone along the
// edges, the caption (title bar) or the client area. Pure, so that it can be tested; the
// window turns the answer into QWindow::startSystemMove / startSystemResize.

#include <coreplugin/core_global.h>

#include <QPoint>
#include <QRect>

namespace Core {
namespace Internal {

enum class HitArea {
    Client,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Caption
};

struct HitTestInput
{
    QRect window;              // window rectangle in screen coordinates (right/bottom exclusive)
    QPoint point;              // the point in screen coordinates
    int borderWidth = 5;
    bool resizeable = true;
    bool maximized = false;
    bool widthFixed = false;   // minimum width == maximum width
    bool heightFixed = false;
    bool onTitleBar = false;   // the point lies inside the title bar
    bool onTitleChild = false; // ... on a child of it that is not a caption widget
};

CORE_EXPORT HitArea hitTest(const HitTestInput& in);

} // namespace Internal
} // namespace Core
