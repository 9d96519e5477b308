/*
 * Draws one screen tile and turns mouse actions on it into signals. The setters store a value and
 * request a repaint, and paint() reads what they stored. The press handler records where the
 * button went down, and the release handler compares that with the end point to tell a drag from a
 * click on one of the marks. Painting and hit testing use the same mark rectangles, so a mark
 * reacts where it is drawn.
 */
#include <fenwald/screenitemwidget.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Fenwald {

namespace {
constexpr qreal kMark = 14.0;
}

ScreenItemWidget::ScreenItemWidget(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setFlag(ItemSendsGeometryChanges, true);
}

void ScreenItemWidget::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ScreenItemWidget::setClosable(bool closable)
{
    m_closable = closable;
    update();
}

void ScreenItemWidget::setMosaicRect(const QRect& rect)
{
    // A rectangle of 1920 by 1080 gives "mosaic size:1920*1080".
    m_mosaicText = QStringLiteral("mosaic size:%1*%2").arg(rect.width()).arg(rect.height());
    update();
}

void ScreenItemWidget::setShowTipsEnable(bool enable)
{
    setToolTip(enable ? m_tips : QString());
}

void ScreenItemWidget::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void ScreenItemWidget::resize(const QSizeF& size)
{
    // Must precede the change of m_size, so that the scene can still drop the old bounds from its
    // index. Negative lengths become 0, and paint() draws nothing for an empty rectangle.
    prepareGeometryChange();
    m_size = QSizeF(qMax(0.0, size.width()), qMax(0.0, size.height()));
    update();
}

void ScreenItemWidget::appendBorderFuseRect(const QRect& rect)
{
    m_fuseRects.append(rect);
    update();
}

void ScreenItemWidget::clearBorderFuseRect()
{
    m_fuseRects.clear();
    update();
}

QRectF ScreenItemWidget::closeMarkRect() const
{
    // For a width of 100 the mark starts at 100 - 14 - 2 = 84 and ends at 98, two units from the
    // right edge.
    return QRectF(m_size.width() - kMark - 2, 2, kMark, kMark);
}

QRectF ScreenItemWidget::locationMarkRect() const
{
    return QRectF(2, 2, kMark, kMark);
}

void ScreenItemWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    if (r.isEmpty())
        return;
    painter->save();
    painter->fillRect(r, m_background);
    for (const QRect& fuse : m_fuseRects)
        painter->fillRect(QRectF(fuse), QColor(255, 200, 0, 110));
    QPen pen(isSelected() ? QColor(0, 145, 255) : QColor(150, 150, 156), isSelected() ? 2 : 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));

    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(QColor(230, 230, 230));
    // The two texts meet just below the middle: with a height of 100 the caption box ends at 52
    // and the mosaic text box starts there.
    painter->drawText(r.adjusted(4, 0, -4, -r.height() / 2 + 2), Qt::AlignHCenter | Qt::AlignBottom, m_caption);
    painter->setPen(QColor(180, 180, 186));
    painter->drawText(r.adjusted(4, r.height() / 2 + 2, -4, 0), Qt::AlignHCenter | Qt::AlignTop, m_mosaicText);

    // Location mark: a target; close mark: a cross.
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF loc = locationMarkRect();
    painter->setPen(QPen(QColor(0, 145, 255), 1.4));
    painter->drawEllipse(loc.adjusted(2, 2, -2, -2));
    painter->drawPoint(loc.center());
    if (m_closable) {
        const QRectF c = closeMarkRect().adjusted(3, 3, -3, -3);
        painter->setPen(QPen(QColor(230, 90, 90), 1.6));
        painter->drawLine(c.topLeft(), c.bottomRight());
        painter->drawLine(c.topRight(), c.bottomLeft());
    }
    painter->restore();
}

QVariant ScreenItemWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
        emit selected(this, value.toBool());
    return QGraphicsObject::itemChange(change, value);
}

void ScreenItemWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The scene position reveals a drag, since the item position hardly changes while the tile
    // follows the pointer; the item position tells which mark was pressed.
    m_pressScenePos = event->scenePos();
    m_pressPos = event->pos();
    QGraphicsObject::mousePressEvent(event);
    // The base class ignores the press when the tile is neither selectable nor movable. Accepting
    // it keeps the tile as mouse grabber, so the release still arrives here.
    event->accept();
}

void ScreenItemWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Any difference counts as a move, and a move never counts as a click on a mark.
    if (event->scenePos() != m_pressScenePos) {
        emit moveOver(this);
        return;
    }
    // Press and release must both hit the same mark. The close mark is tested first, so it wins on
    // tiles narrower than 32 units, where the two marks overlap.
    if (m_closable && closeMarkRect().contains(m_pressPos) && closeMarkRect().contains(event->pos()))
        emit closed(this);
    else if (locationMarkRect().contains(m_pressPos) && locationMarkRect().contains(event->pos()))
        emit locationCicked(this);
}

} // namespace Fenwald
