/*
 * Implements a small round handle that reports presses, drags and clicks through signals and
 * leaves it to listeners to act on them. The two factories draw the state pictures, pick a cursor
 * and tie the handle to its parent as source item. A left press starts the gesture, moves report
 * scene positions, and the release decides whether it was a click. The pressed and hovered flags
 * set along the way select the picture that paint() shows.
 */
#include <fenwald/circleitem.h>

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>

namespace Fenwald {

namespace {

constexpr int kHandleSize = 12;

// Pictures are kept as images: static pixmaps would outlive the application object.
QImage disc(const QColor& fill, const QColor& ring)
{
    QImage pixmap(kHandleSize, kHandleSize, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, 2));
    p.setBrush(fill);
    // The inset of 1 leaves room for half of the 2 wide ring, so the stroke ends exactly at the
    // edge of the 12 x 12 picture.
    p.drawEllipse(QRectF(1, 1, kHandleSize - 2, kHandleSize - 2));
    return pixmap;
}

QImage cross(const QColor& fill, const QColor& mark)
{
    QImage pixmap = disc(fill, fill.darker(130));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(mark, 1.6));
    p.drawLine(QPointF(4, 4), QPointF(kHandleSize - 4, kHandleSize - 4));
    p.drawLine(QPointF(kHandleSize - 4, 4), QPointF(4, kHandleSize - 4));
    return pixmap;
}

} // namespace

CircleItem::CircleItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                       const QPixmap& disabled, Qt::CursorShape cursor, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_normal(normal), m_hover(hover), m_pressed(pressed), m_disabled(disabled)
{
    setCursor(QCursor(cursor));
    setAcceptHoverEvents(true);
    setFlag(ItemIgnoresParentOpacity, false);
}

CircleItem* CircleItem::makeResizeHandle(int handleType, QGraphicsItem* parent)
{
    // The pictures are drawn once, on the first call, and shared as the source for every later
    // handle; the pixmaps are made per call.
    static const QImage normal = disc(QColor(255, 255, 255), QColor(0, 145, 255));
    static const QImage hover = disc(QColor(200, 230, 255), QColor(0, 145, 255));
    static const QImage pressed = disc(QColor(0, 145, 255), QColor(255, 255, 255));
    static const QImage disabled = disc(QColor(150, 150, 150), QColor(90, 90, 90));
    // Opposite corners resize along the same diagonal, so they share a cursor; every type other
    // than TopLeft and BottomRight gets the other diagonal.
    const Qt::CursorShape cursor =
        (handleType == TopLeft || handleType == BottomRight) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    auto* handle = new CircleItem(QPixmap::fromImage(normal), QPixmap::fromImage(hover), QPixmap::fromImage(pressed),
                                  QPixmap::fromImage(disabled), cursor, parent);
    handle->setType(handleType);
    handle->setSourceItem(parent);
    return handle;
}

CircleItem* CircleItem::makeCloseHandle(QGraphicsItem* parent)
{
    static const QImage normal = cross(QColor(200, 60, 60), Qt::white);
    static const QImage hover = cross(QColor(230, 80, 80), Qt::white);
    static const QImage pressed = cross(QColor(150, 40, 40), Qt::white);
    static const QImage disabled = cross(QColor(120, 120, 120), QColor(200, 200, 200));
    auto* handle = new CircleItem(QPixmap::fromImage(normal), QPixmap::fromImage(hover), QPixmap::fromImage(pressed),
                                  QPixmap::fromImage(disabled), Qt::PointingHandCursor, parent);
    handle->setType(Close);
    handle->setSourceItem(parent);
    handle->enableControlSource(false);
    return handle;
}

QRectF CircleItem::boundingRect() const
{
    // The normal picture alone sets the size. The other states are painted from the same origin,
    // so they should not be larger than it.
    return QRectF(QPointF(0, 0), QSizeF(m_normal.size()));
}

void CircleItem::setCentre(const QPointF& point)
{
    // The point is in parent coordinates. For a 12 x 12 handle the centre is (6, 6), so (100, 50)
    // puts the item at (94, 44).
    setPos(point - boundingRect().center());
}

void CircleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Disabled wins over pressed, pressed over hovered, and hovered over normal.
    const QPixmap& pixmap = !isEnabled() ? m_disabled : m_down ? m_pressed : m_hovered ? m_hover : m_normal;
    painter->drawPixmap(0, 0, pixmap);
}

void CircleItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press passes on to the item beneath, and this handle does not become the
        // mouse grabber.
        event->ignore();
        return;
    }
    m_down = true;
    m_pressPos = event->scenePos();
    update();
    // Accepting makes the handle the mouse grabber, so the following moves and the release arrive
    // here even when the pointer leaves it.
    event->accept();
    emit mousePressed();
}

void CircleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The handle does not move itself; whoever receives dragMoved has to reposition it, for
    // instance with setCentre().
    if (m_down && m_controlSource)
        emit dragMoved(this, event->scenePos());
}

void CircleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_down)
        return;
    m_down = false;
    update();
    // Compares the end points, not the path: a release (2, 2) away is 2.83 units and clicks, (3,
    // 1) is 3.16 and does not. A drag that returns to its start also counts as a click.
    const bool click = QLineF(m_pressPos, event->scenePos()).length() <= 3.0;
    // Listeners get mouseReleased before clicked, with the pressed state already cleared.
    emit mouseReleased();
    if (click)
        emit clicked();
}

void CircleItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = true;
    update();
}

void CircleItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = false;
    update();
}

} // namespace Fenwald
