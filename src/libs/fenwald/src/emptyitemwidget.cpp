/*
 * Paints a resizable grey placeholder with a dashed frame, and paints nothing while its size is
 * empty.
 */
#include <fenwald/emptyitemwidget.h>

#include <QPainter>

namespace Fenwald {

EmptyItemWidget::EmptyItemWidget(QGraphicsItem* parent) : QGraphicsObject(parent) {}

void EmptyItemWidget::resize(const QSizeF& size)
{
    prepareGeometryChange();
    m_size = QSizeF(qMax(0.0, size.width()), qMax(0.0, size.height()));
    update();
}

void EmptyItemWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    if (r.isEmpty())
        return;
    painter->save();
    painter->fillRect(r, QColor(80, 80, 84));
    QPen pen(QColor(160, 160, 166), 1, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // Half a pixel inward keeps the frame inside the item: a width of 100 runs from 0.5 to 99.5.
    painter->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

} // namespace Fenwald
