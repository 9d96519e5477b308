/*
 * Lets the mouse move or resize a crop rectangle over a picture area. Hovering chooses the grip
 * from the pointer position, a press stores the starting point, and each mouse move applies the
 * distance since the last one, then repaints and emits capture_changed. The eight handles are
 * separate scene items that paint places around the rectangle; addHandlesToScene has to be called
 * once this item is in a scene for them to appear.
 */
#include "captureitem.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace Korvo {
namespace Widgets {

namespace {

// Both bounds are exclusive: for b = 100, values between 94 and 106 match, but 94 and 106
// themselves do not.
bool near(qreal a, qreal b)
{
    return b - 6 < a && a < b + 6;
}

} // namespace

CaptureItem::CaptureItem()
{
    // The base mousePressEvent ignores a press on an item that is neither selectable nor movable,
    // and an ignored press brings no mouse moves. The drag depends on this flag.
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    for (auto& h : m_handles) {
        h = new QGraphicsEllipseItem;
        h->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    }
}

CaptureItem::~CaptureItem()
{
    // A scene owns the items added to it, so the handles are deleted here only if they never
    // reached one. Deleting them in both places would free them twice.
    if (!m_handlesInScene) {
        for (auto* h : m_handles)
            delete h;
    }
}

// Takes the rectangle as given, without limiting it to the area, and emits no signal. The bounding
// rectangle depends on the area alone, so no geometry change has to be announced.
void CaptureItem::setCaptureRect(const QRectF& rect)
{
    m_rect = rect;
    update();
}

void CaptureItem::setAreaSize(const QSizeF& size)
{
    // Must come before m_area changes, because boundingRect is derived from it and the scene
    // indexes the item by the old bounds.
    prepareGeometryChange();
    m_area = size;
    update();
}

void CaptureItem::addHandlesToScene()
{
    // Does nothing while the item has no scene, so it can be called again later; after a success,
    // further calls have no effect.
    if (!scene() || m_handlesInScene)
        return;
    for (auto* h : m_handles)
        scene()->addItem(h);
    m_handlesInScene = true;
}

QRectF CaptureItem::boundingRect() const
{
    return QRectF(0, 0, m_area.width(), m_area.height());
}

void CaptureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainterPath veil;
    // With the odd-even rule the crop, covered by both rectangles, counts as outside the path and
    // stays clear, while the rest of the area is darkened.
    veil.setFillRule(Qt::OddEvenFill);
    veil.addRect(boundingRect());
    veil.addRect(m_rect);
    painter->fillPath(veil, QColor(0, 0, 0, 200));
    painter->setPen(QColor(28, 22, 15, 255));
    painter->drawRect(m_rect);
    const QRectF& r = m_rect;
    // This order is not that of the Grip enum: entry 5 is the right edge here, whereas Grip 5 is
    // BottomEdge. The handles are just drawn, so nothing looks them up by grip.
    const QPointF centres[8] = {r.topLeft(),
                                r.bottomLeft(),
                                r.topRight(),
                                r.bottomRight(),
                                QPointF(r.x() + r.width() / 2, r.top()),
                                QPointF(r.right(), r.y() + r.height() / 2),
                                QPointF(r.x() + r.width() / 2, r.bottom()),
                                QPointF(r.left(), r.y() + r.height() / 2)};
    for (int i = 0; i < 8; ++i)
        m_handles[size_t(i)]->setRect(QRectF(centres[i].x() - 2, centres[i].y() - 2, 5, 5));
}

void CaptureItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const qreal px = event->scenePos().x(), py = event->scenePos().y();
    const QRectF& r = m_rect;
    // Corners are tested before edges because their zones overlap: a point 3 inside both the left
    // and top sides would also match an edge. Scene positions are compared directly with m_rect,
    // which relies on scene and item coordinates being the same.
    if (near(px, r.left()) && near(py, r.top())) {
        setCursor(Qt::SizeFDiagCursor);
        m_grip = TopLeft;
    } else if (near(px, r.right()) && near(py, r.top())) {
        setCursor(Qt::SizeBDiagCursor);
        m_grip = TopRight;
    } else if (near(px, r.left()) && near(py, r.bottom())) {
        setCursor(Qt::SizeBDiagCursor);
        m_grip = BottomLeft;
    } else if (near(px, r.right()) && near(py, r.bottom())) {
        setCursor(Qt::SizeFDiagCursor);
        m_grip = BottomRight;
    } else if (r.left() < px && px < r.right() && near(py, r.top())) {
        setCursor(Qt::SizeVerCursor);
        m_grip = TopEdge;
    } else if (near(px, r.right()) && r.top() < py && py < r.bottom()) {
        setCursor(Qt::SizeHorCursor);
        m_grip = RightEdge;
    } else if (near(px, r.left()) && r.top() < py && py < r.bottom()) {
        setCursor(Qt::SizeHorCursor);
        m_grip = LeftEdge;
    } else if (r.left() < px && px < r.right() && near(py, r.bottom())) {
        setCursor(Qt::SizeVerCursor);
        m_grip = BottomEdge;
    } else {
        m_grip = Move;
        const bool inside = r.left() < px && px < r.right() && r.top() < py && py < r.bottom();
        setCursor(inside ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    event->accept();
    QGraphicsItem::hoverMoveEvent(event);
}

void CaptureItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_movePoint = event->scenePos();
    if (m_grip != Move)
        m_resizePoint = event->scenePos();
    event->accept();
    QGraphicsItem::mousePressEvent(event);
}

void CaptureItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    if (m_grip == Move) {
        qreal dx = p.x() - m_movePoint.x();
        qreal dy = p.y() - m_movePoint.y();
        // Shortens the step so that the rectangle stops at the border. In an area 400 wide, a
        // rectangle at x = 250 with width 100 and dx = 80 would end at 430, so dx becomes 50.
        if (m_rect.x() + dx < 0)
            dx = -m_rect.x();
        if (m_rect.x() + m_rect.width() + dx > m_area.width())
            dx = m_area.width() - m_rect.x() - m_rect.width();
        if (m_rect.y() + dy < 0)
            dy = -m_rect.y();
        if (m_rect.y() + m_rect.height() + dy > m_area.height())
            dy = m_area.height() - m_rect.y() - m_rect.height();
        m_rect.moveTopLeft(m_rect.topLeft() + QPointF(dx, dy));
        m_movePoint = p;
    } else {
        resizeTo(p);
        m_resizePoint = p;
    }
    update();
    emit capture_changed();
    QGraphicsItem::mouseMoveEvent(event);
}

// Works from the last pointer position in m_resizePoint. If the left edge at 100 of a 200 wide
// rectangle is dragged to 90, x becomes 90 and the width 210, so the right edge stays at 300. The
// checks against 0 stop the size growing when the pointer is beyond the picture's left or top
// border.
void CaptureItem::resizeTo(const QPointF& p)
{
    const qreal px = p.x(), py = p.y();
    const qreal rx = m_resizePoint.x(), ry = m_resizePoint.y();
    qreal x = m_rect.x(), y = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    switch (m_grip) {
    case TopLeft:
        x = px;
        y = py;
        if (px > 0)
            w += rx - px;
        if (py > 0)
            h += ry - py;
        break;
    case BottomLeft:
        x = px;
        if (px > 0)
            w += rx - px;
        h += py - ry;
        break;
    case TopRight:
        y = py;
        w += px - rx;
        if (py > 0)
            h += ry - py;
        break;
    case BottomRight:
        w += px - rx;
        h += py - ry;
        break;
    case TopEdge:
        y = py;
        if (py > 0)
            h += ry - py;
        break;
    case BottomEdge:
        h += py - ry;
        break;
    case LeftEdge:
        x = px;
        if (px > 0)
            w += rx - px;
        break;
    case RightEdge:
        w += px - rx;
        break;
    default:
        break;
    }
    const qreal W = m_area.width(), H = m_area.height();
    const qreal minW = smallestSide(W), minH = smallestSide(H);
    // A zero in m_max means that no largest size is set, and the area's side is the limit instead.
    const qreal maxW = m_max.width() > 0 ? m_max.width() : W;
    const qreal maxH = m_max.height() > 0 ? m_max.height() : H;
    w = qMin<qreal>(maxW, qMax(minW, w));
    h = qMin<qreal>(maxH, qMax(minH, h));
    // An overrun first cuts the size, and moves the corner back only if the size falls below the
    // smallest side. With W = 400, x = 300 and w = 200, the width is cut to 100, below 128, so x
    // becomes 272 and w 128.
    if (x + w > W) {
        w = W - x;
        if (w < minW) {
            x = W - minW;
            w = minW;
        }
    }
    if (y + h > H) {
        h = H - y;
        if (h < minH) {
            y = H - minH;
            h = minH;
        }
    }
    m_rect = QRectF(qMax<qreal>(0, x), qMax<qreal>(0, y), w, h);
}

} // namespace Widgets
} // namespace Korvo
