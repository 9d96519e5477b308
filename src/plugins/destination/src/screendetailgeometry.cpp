/*
 * Turns view sizes, scene points and grid cells into the rectangles and mosaic points of the
 * canvas. Each function works from its arguments alone, so there is no shared state and calls may
 * come in any order.
 */
#include "screendetailgeometry.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Destination {
namespace Internal {

namespace {
constexpr double kAspect = 1.7777777777777777;
constexpr int kCaption = 24;
} // namespace

GridFit fitGridGeometry(const QRectF& viewRect, int rows, int cols, const QSizeF& minCell)
{
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    const QRectF area(viewRect.width() * 0.1, viewRect.height() * 0.1, viewRect.width() * 0.8,
                      viewRect.height() * 0.8);
    GridFit fit;
    // The width leads and the height follows, unless that is too tall: a 1000 x 500 view leaves
    // 800 x 400, 800 would need 450, so the layout becomes 711 x 400.
    int w = int(area.width());
    int h = int(w / kAspect);
    if (h > area.height()) {
        h = int(area.height());
        w = int(h * kAspect);
    }
    int cellW = w / cols;
    int cellH = h / rows;
    if (minCell.width() > cellW) {
        w = int(cols * minCell.width());
        cellW = w / cols;
    }
    if (minCell.height() > cellH) {
        h = int(minCell.height() * rows);
        cellH = h / rows;
    }
    fit.width = w;
    fit.height = h;
    fit.cellWidth = cellW;
    fit.cellHeight = cellH;
    fit.sceneRect = QRectF(0, 0, int(w * 1.1), int(h * 1.1) + kCaption);
    return fit;
}

QRect borderFuseStrip(int borderType, const QRectF& itemRect)
{
    const int width = int(itemRect.width());
    const int height = int(itemRect.height());
    switch (borderType) {
    case 0:
        return QRect(0, 0, width, 4);
    case 1:
        return QRect(0, int(itemRect.bottom() - 4), width, 4);
    case 2:
        return QRect(0, 0, 4, height);
    case 3:
        return QRect(int(itemRect.right() - 4), 0, 4, height);
    default:
        return QRect();
    }
}

QPoint dropOrigin(const QPointF& scenePt)
{
    // Rounding comes before scaling, so a drop lands on multiples of 10: (12.4, 7.6) gives (120,
    // 80).
    const QPoint rounded = scenePt.toPoint();
    return QPoint(int(rounded.x() * 10.0), int(rounded.y() * 10.0));
}

QPoint freeMoveOrigin(const QPointF& scenePos, const QRect& activeRect)
{
    const double x = std::ceil(scenePos.x());
    const double y = std::ceil(scenePos.y());
    return QPointF(x * 10 - std::abs(activeRect.x()), y * 10 - std::abs(activeRect.y())).toPoint();
}

QPoint gridCellOrigin(const QSize& resolution, const QPair<int, int>& cell)
{
    // The pair is (row, column), so its second half drives x: cell (1, 2) at 1920 x 1080 gives
    // (3840, 1080).
    return QPoint(resolution.width() * cell.second, resolution.height() * cell.first);
}

} // namespace Internal
} // namespace Destination
