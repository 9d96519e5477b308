#pragma once
// The arithmetic of the screen detail canvas. One scene unit is 10 mosaic pixels.

#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace Destination {
namespace Internal {

struct GridFit
{
    int width = 0;  // layout width in scene units
    int height = 0; // layout height, without the caption band
    int cellWidth = 0;
    int cellHeight = 0;
    QRectF sceneRect; // the scene around the layout, with room for the caption
};

// A grid of rows x cols laid out as large as possible at 16:9 inside 80 % of the view,
// with cells of at least minCell. A grid below 1 x 1 counts as 1 x 1.
GridFit fitGridGeometry(const QRectF& viewRect, int rows, int cols, const QSizeF& minCell);

// The fused-border strip of a border type (0 top, 1 bottom, 2 left, 3 right) on an item
// rectangle; a null rectangle for any other type.
QRect borderFuseStrip(int borderType, const QRectF& itemRect);

// The mosaic point of a drop at a scene point.
QPoint dropOrigin(const QPointF& scenePt);

// The origin a free move to a scene position stores, for an output with that active
// rectangle.
QPoint freeMoveOrigin(const QPointF& scenePos, const QRect& activeRect);

// The origin of the grid cell (row, column) for an output of that resolution.
QPoint gridCellOrigin(const QSize& resolution, const QPair<int, int>& cell);

} // namespace Internal
} // namespace Destination
