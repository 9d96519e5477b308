/*
 * Draws a translucent blue rectangle with a dashed outline that stays one pixel wide at any zoom.
 */
#include <fenwald/dragrect.h>

#include <QBrush>
#include <QPen>

namespace Fenwald {

dragRect::dragRect(const QRectF& rect, QGraphicsItem* parent) : QGraphicsRectItem(rect, parent)
{
    QPen pen(QColor(0, 145, 255), 1, Qt::DashLine);
    pen.setCosmetic(true);
    setPen(pen);
    setBrush(QColor(0, 145, 255, 60));
}

} // namespace Fenwald
