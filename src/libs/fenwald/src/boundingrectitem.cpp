/*
 * Draws a rectangle given in item coordinates, with optional division lines, a centred caption and
 * a warning banner. The setters store their value and schedule a repaint, and paint() derives
 * everything from that state. Layers go down in a fixed order, fill, grid, outline, caption,
 * banner, so the banner covers whatever lies under the top edge.
 */
#include <fenwald/boundingrectitem.h>

#include <QFontMetrics>
#include <QPainter>
#include <QImage>

namespace Fenwald {

namespace {

constexpr qreal kBannerHeight = 20.0;

QPen outlinePen(const QColor& color, bool dash)
{
    // A cosmetic pen keeps its width of 1 pixel at every view scale. The dash pattern counts in
    // pen widths: 4 drawn, 8 blank.
    QPen pen(color, 1);
    pen.setCosmetic(true);
    if (dash)
        pen.setDashPattern({4, 8});
    return pen;
}

} // namespace

BoundingRectItem::BoundingRectItem(const QRectF& rect, QGraphicsItem* parent) : QGraphicsObject(parent), m_rect(rect)
{
}

QRectF BoundingRectItem::boundingRect() const
{
    // The outline straddles the rectangle's edge, so one unit is added on each side: 100 x 50 at
    // (0, 0) reports 102 x 52 at (-1, -1).
    return m_rect.adjusted(-1, -1, 1, 1);
}

void BoundingRectItem::setRect(const QRectF& rect)
{
    // Must run before m_rect changes, because the scene still needs the old bounds to update its
    // index and erase the old area.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void BoundingRectItem::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void BoundingRectItem::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void BoundingRectItem::setPenColor(const QColor& color)
{
    m_penColor = color;
    update();
}

void BoundingRectItem::setGrid(int rows, int columns)
{
    // Zero and negative counts become 1, which draws no division lines and keeps the divisors in
    // paint() above zero.
    m_rows = qMax(1, rows);
    m_columns = qMax(1, columns);
    update();
}

void BoundingRectItem::boundingLineDash(bool dash)
{
    m_dash = dash;
    update();
}

void BoundingRectItem::setShowTipsEnable(bool enable)
{
    m_showTips = enable;
    update();
}

void BoundingRectItem::setInvalidFlag(bool invalid)
{
    m_invalid = invalid;
    update();
}

void BoundingRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A rectangle without positive width and height draws nothing; leaving before save() keeps
    // save() and restore() paired.
    if (!m_rect.isValid())
        return;
    painter->save();
    painter->fillRect(m_rect, m_invalid ? invalidColor() : m_color);

    // Division lines of the output's mix grid.
    QPen gridPen = outlinePen(m_penColor, true);
    painter->setPen(gridPen);
    for (int c = 1; c < m_columns; ++c) {
        // Inner boundaries only: a width of 300 with 3 columns gives lines at 100 and 200 from the
        // left edge.
        const qreal x = m_rect.left() + m_rect.width() * c / m_columns;
        painter->drawLine(QPointF(x, m_rect.top()), QPointF(x, m_rect.bottom()));
    }
    for (int r = 1; r < m_rows; ++r) {
        const qreal y = m_rect.top() + m_rect.height() * r / m_rows;
        painter->drawLine(QPointF(m_rect.left(), y), QPointF(m_rect.right(), y));
    }

    // Tips override both the colour and the dash, so the outline is solid while they show.
    painter->setPen(outlinePen(m_showTips ? tipsColor() : m_penColor, m_dash && !m_showTips));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);

    if (!m_caption.isEmpty()) {
        painter->setPen(QColor(220, 220, 220));
        const QFontMetrics fm(painter->font());
        painter->drawText(m_rect, Qt::AlignCenter, fm.elidedText(m_caption, Qt::ElideRight, int(m_rect.width())));
    }

    if (m_showTips) {
        // The banner never grows past the rectangle: a height of 12 gives a banner of 12, not 20.
        const QRectF banner(m_rect.left(), m_rect.top(), m_rect.width(), qMin(kBannerHeight, m_rect.height()));
        painter->fillRect(banner, tipsColor());
        static const QImage warning(QStringLiteral(":/darkstyle/whitewarning.png"));
        qreal textLeft = banner.left() + 4;
        if (!warning.isNull()) {
            painter->drawImage(QRectF(banner.left(), banner.top(), 20, 20), warning);
            // Leaves the 20 unit icon and a gap of 2; without the picture the text starts at 4.
            textLeft = banner.left() + 22;
        }
        // Clamped because a banner 20 wide with the icon would otherwise give 20 - 22 - 2 = -4.
        const QRectF textRect(textLeft, banner.top(), qMax(0.0, banner.right() - textLeft - 2), banner.height());
        painter->setPen(Qt::white);
        const QFontMetrics fm(painter->font());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(m_tips, Qt::ElideRight, int(textRect.width())));
    }
    painter->restore();
}

} // namespace Fenwald
