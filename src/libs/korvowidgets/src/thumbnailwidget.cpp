/*
 * Lets the user choose a part of a picture with a draggable frame, and pick a point inside it when
 * matting is on. The selection and the pick point are each held twice, in widget and in source
 * coordinates, with the scales linking the two. The source values survive a resize and the widget
 * values are rebuilt from them. Painting also lays out the grips that the mouse handlers test, so
 * hit-testing relies on the last paint. A finished drag is converted to source coordinates and
 * signalled.
 */
#include <korvowidgets/thumbnailwidget.h>

#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

namespace Korvo {
namespace Widgets {

namespace {

// Both corners belong to the rectangle: from 0 to 4 is five pixels wide.
QRect between(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace

ThumbnailWidget::ThumbnailWidget(QWidget* parent) : VideoPreviewWidget(parent)
{
    setMouseTracking(true);
}

void ThumbnailWidget::computeArea()
{
    // The border's pen is centred on its line, so half its width is left free on each side: a
    // border of 4 on a width of 100 gives an area from x 2 with width 96.
    m_area = QRect(m_borderWidth / 2, m_borderWidth / 2, width() - m_borderWidth, height() - m_borderWidth);
}

// Scales are only taken from a positive total size and a non-empty area; otherwise the
// previous ones stay, so no conversion divides by zero.
void ThumbnailWidget::computeScales()
{
    if (m_total.width() <= 0 || m_total.height() <= 0 || m_area.width() <= 0 || m_area.height() <= 0)
        return;
    // Source pixels per widget pixel: a source height of 1080 shown on 270 pixels gives 4.0.
    m_scaleY = double(m_total.height()) / m_area.height();
    m_scaleX = double(m_total.width()) / m_area.width();
}

// Widget and source coordinates are both taken relative to the picture area's origin,
// so a conversion there and back is the identity.
QPoint ThumbnailWidget::toSource(const QPoint& p) const
{
    return QPoint(int((p.x() - m_area.x()) * m_scaleX), int((p.y() - m_area.y()) * m_scaleY));
}

QPoint ThumbnailWidget::toWidget(const QPoint& p) const
{
    return QPoint(m_area.x() + int(p.x() / m_scaleX), m_area.y() + int(p.y() / m_scaleY));
}

// Call this before setting a selection or a pick point, since their conversion uses the scales
// computed here. An existing selection is not converted again.
void ThumbnailWidget::setThumbnailTolSize(const QSize& total)
{
    QMutexLocker lock(&m_mutex);
    computeArea();
    m_total = total;
    computeScales();
}

void ThumbnailWidget::setThumbnailRect(const QRect& source)
{
    {
        QMutexLocker lock(&m_mutex);
        // The source rectangle is kept so that a resize can derive the widget selection again
        // without accumulating rounding.
        m_sourceSelection = source;
        m_selection = QRect(toWidget(source.topLeft()),
                            QSize(int(source.width() / m_scaleX), int(source.height() / m_scaleY)));
    }
    update();
}

void ThumbnailWidget::setMattingEnalbe(bool on)
{
    if (m_matting == on)
        return;
    m_matting = on;
    update();
}

void ThumbnailWidget::setPickUpPoint(QPoint source)
{
    m_sourcePickPoint = source;
    m_pickPoint = toWidget(source);
    update();
}

QPoint ThumbnailWidget::getPickUpPoint()
{
    // Converted back from the widget point, so the result is rounded to a widget pixel: at scale 4
    // a source x of 402 is stored as 100 pixels into the area and returned as 400.
    return toSource(m_pickPoint);
}

void ThumbnailWidget::resizeEvent(QResizeEvent* event)
{
    const int h = event->size().height();
    const int w = int(h * 1.6666666666666667);
    // The height decides and the width follows at 5:3, so 300 gives 500. This resize can cause
    // another resize event, but that one has the same height and asks for the size already set,
    // which ends the recursion.
    resize(w, h);
    if (QWidget* p = parentWidget())
        move((p->width() - w) / 2, (p->height() - h) / 2);
    VideoPreviewWidget::resizeEvent(event);
    // The order matters: the scales need the new area, and both the selection and the pick point
    // need the new scales.
    computeArea();
    computeScales();
    setThumbnailRect(m_sourceSelection);
    m_pickPoint = toWidget(m_sourcePickPoint);
    update();
}

// Returns which part of the frame lies under the point and sets the matching cursor as a side
// effect. The press handler uses the result, the move handler only the cursor.
int ThumbnailWidget::getDrageRectState(const QPoint& p)
{
    setCursor(Qt::ArrowCursor);
    struct Hit
    {
        std::initializer_list<int> grips;
        int state;
        Qt::CursorShape cursor;
    };
    // The first match wins, so where the grips of a small selection overlap, the bottom right
    // corner has priority. The numbers index the grips as layoutGrips fills them; change both
    // together.
    static const Hit order[] = {
        {{6, 7}, DragBottomRight, Qt::SizeFDiagCursor}, {{11}, DragRight, Qt::SizeHorCursor},
        {{2, 3}, DragTopRight, Qt::SizeBDiagCursor},    {{9}, DragBottom, Qt::SizeVerCursor},
        {{8}, DragTop, Qt::SizeVerCursor},              {{4, 5}, DragBottomLeft, Qt::SizeBDiagCursor},
        {{10}, DragLeft, Qt::SizeHorCursor},            {{0, 1}, DragTopLeft, Qt::SizeFDiagCursor},
    };
    for (const Hit& hit : order) {
        for (int g : hit.grips) {
            if (!m_grips[size_t(g)].isNull() && m_grips[size_t(g)].contains(p)) {
                setCursor(hit.cursor);
                return hit.state;
            }
        }
    }
    if (m_selection.contains(p)) {
        setCursor(Qt::SizeAllCursor);
        return DragMove;
    }
    return DragNone;
}

void ThumbnailWidget::mousePressEvent(QMouseEvent* event)
{
    VideoPreviewWidget::mousePressEvent(event);
    if (m_matting && m_selection.contains(event->pos())) {
        m_pickPoint = event->pos();
        // Stored in source coordinates too, so that a resize can put the cross back on the same
        // picture point.
        m_sourcePickPoint = toSource(m_pickPoint);
        emit signal_PickUpPoint(m_sourcePickPoint);
    }
    update();
    if (m_dragEnabled) {
        m_pressPoint = event->pos();
        m_dragState = getDrageRectState(event->pos());
        // Moves are computed from this snapshot and not from the previous move, so clamping on the
        // way does not add up.
        m_pressSelection = m_selection;
    }
}

void ThumbnailWidget::mouseMoveEvent(QMouseEvent* event)
{
    VideoPreviewWidget::mouseMoveEvent(event);
    if (m_matting && m_selection.contains(event->pos()))
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    if (!m_dragEnabled)
        return;
    // Total distance since the press: pressed at x 52 and now at 60, a left edge that started at
    // 50 goes to 58.
    const QPoint d = event->pos() - m_pressPoint;
    const QRect& s = m_pressSelection;
    switch (m_dragState) {
    case DragTopLeft:
        m_selection.setTopLeft(s.topLeft() + d);
        break;
    case DragTopRight:
        m_selection.setTopRight(s.topRight() + d);
        break;
    case DragBottomLeft:
        m_selection.setBottomLeft(s.bottomLeft() + d);
        break;
    case DragBottomRight:
        m_selection.setBottomRight(s.bottomRight() + d);
        break;
    case DragTop:
        m_selection.setTop(s.top() + d.y());
        break;
    case DragBottom:
        m_selection.setBottom(s.bottom() + d.y());
        break;
    case DragLeft:
        m_selection.setLeft(s.left() + d.x());
        break;
    case DragRight:
        m_selection.setRight(s.right() + d.x());
        break;
    case DragMove:
        // Each setter moves one corner and leaves the other, so both are needed to keep the size.
        m_selection.setTopLeft(s.topLeft() + d);
        m_selection.setBottomRight(s.bottomRight() + d);
        break;
    default:
        // No drag is running: only the cursor is refreshed, which replaces the one chosen above.
        // Mouse tracking delivers these moves without a pressed button.
        getDrageRectState(event->pos());
        break;
    }
    // Setting the left or top edge leaves the opposite edge in place, so clamping changes the size
    // and not the position of the whole frame.
    if (m_selection.left() < m_area.left())
        m_selection.setLeft(m_area.left());
    if (m_selection.top() < m_area.top())
        m_selection.setTop(m_area.top());
    if (m_selection.bottom() > m_area.bottom()) {
        m_selection.setBottom(m_area.bottom());
        // The minimum is given in source pixels: 64 at a scale of 4 is 16 widget pixels.
        if (m_selection.height() < 64 / m_scaleY)
            m_selection.setTop(int(m_area.bottom() - 64 / m_scaleY));
    }
    if (m_selection.right() > m_area.right()) {
        m_selection.setRight(m_area.right());
        if (m_selection.width() < 64 / m_scaleX)
            m_selection.setLeft(int(m_area.right() - 64 / m_scaleX));
    }
    // Dragging an edge past its opposite makes the size negative; this brings it back to one grip
    // thickness, measured from the left or top edge.
    if (m_selection.width() < m_gripThickness)
        m_selection.setWidth(m_gripThickness);
    if (m_selection.height() < m_gripThickness)
        m_selection.setHeight(m_gripThickness);
    update();
}

void ThumbnailWidget::mouseReleaseEvent(QMouseEvent* event)
{
    VideoPreviewWidget::mouseReleaseEvent(event);
    if (!m_dragEnabled || m_dragState == DragNone)
        return;
    m_dragState = DragNone;
    m_pressSelection = m_selection;
    QRect result(toSource(m_selection.topLeft()),
                 QSize(int(m_selection.width() * m_scaleX), int(m_selection.height() * m_scaleY)));
    if (result.left() < 0)
        result.setLeft(0);
    if (result.top() < 0)
        result.setTop(0);
    // A default QSize is invalid, so without a total size no upper limit is applied.
    if (m_total.isValid()) {
        if (result.width() > m_total.width())
            result.setWidth(m_total.width());
        if (result.height() > m_total.height())
            result.setHeight(m_total.height());
    }
    m_sourceSelection = result;
    qDebug() << "thumbnail rect" << result;
    emit signal_ThumbnailRect(result);
}

// Grips 0 to 7 form the corners, two bars each, and 8 to 11 sit on the sides. A bar is four times
// as long as the thickness: 4 gives a length of 16.
void ThumbnailWidget::layoutGrips()
{
    const int l = m_selection.left(), u = m_selection.top(), r = m_selection.right(), b = m_selection.bottom();
    const int t = m_gripThickness, L = 4 * t;
    m_grips[0] = between(l + 1, u + 1, l + t + 1, u + L + 1);
    m_grips[1] = between(l + 1, u + 1, l + L + 1, u + t + 1);
    m_grips[2] = between(r - L - 1, u + 1, r - 1, u + t + 1);
    m_grips[3] = between(r - t - 1, u + 1, r, u + L + 1);
    m_grips[4] = between(l + 1, b - L - 1, l + t + 1, b - 1);
    m_grips[5] = between(l + 1, b - t - 1, l + L + 1, b);
    m_grips[6] = between(r - L, b - t, r, b);
    m_grips[7] = between(r - t, b - L, r, b);
    // Edge grips at the midpoints of the sides.
    const int cx = (l + r) / 2, cy = (u + b) / 2;
    m_grips[8] = between(cx - L / 2, u + 1, cx + L / 2, u + t + 1);
    m_grips[9] = between(cx - L / 2, b - t, cx + L / 2, b);
    m_grips[10] = between(l + 1, cy - L / 2, l + t + 1, cy + L / 2);
    m_grips[11] = between(r - t, cy - L / 2, r, cy + L / 2);
}

void ThumbnailWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter);
    // A selection more than 5 pixels outside the area falls back to the whole area. So does a null
    // one, which no rectangle contains.
    if (!m_area.adjusted(-5, -5, 5, 5).contains(m_selection))
        m_selection = m_area;
    painter.setPen(QPen(m_borderColor, m_borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
    if (m_matting) {
        if (m_pickPoint != QPoint(0, 0) && !m_selection.isNull()) {
            // Only this copy is pulled into the selection for drawing; the stored pick point stays
            // unchanged.
            QPoint p = m_pickPoint;
            if (p.x() < m_selection.left())
                p.setX(m_selection.left() + 1);
            if (p.x() > m_selection.right())
                p.setX(m_selection.right() - 1);
            if (p.y() < m_selection.top())
                p.setY(m_selection.top() + 1);
            if (p.y() > m_selection.bottom())
                p.setY(m_selection.bottom() - 1);
            painter.setPen(QPen(m_pickColor, m_pickPenWidth, Qt::SolidLine));
            painter.drawLine(p.x(), m_selection.bottom(), p.x(), m_selection.top());
            painter.drawLine(m_selection.right(), p.y(), m_selection.left(), p.y());
            painter.drawRect(p.x() - m_pickHalf, p.y() - m_pickHalf, 2 * m_pickHalf, 2 * m_pickHalf);
        }
    } else {
        painter.setPen(QPen(m_gridColor, 1, Qt::SolidLine));
        for (int i = 1; i <= m_gridRows; ++i) {
            // Lines lie at thirds; multiplying first keeps the rounding small, so a height of 100
            // gives offsets 33 and 66.
            const int y = m_selection.top() + i * m_selection.height() / 3;
            painter.drawLine(m_selection.left(), y, m_selection.right(), y);
        }
        for (int i = 1; i <= m_gridColumns; ++i) {
            const int x = m_selection.left() + i * m_selection.width() / 3;
            painter.drawLine(x, m_selection.top(), x, m_selection.bottom());
        }
    }
    QPainterPath veil;
    // With odd-even filling the selection, covered by both rectangles, stays clear and only its
    // surroundings are veiled.
    veil.setFillRule(Qt::OddEvenFill);
    veil.addRect(m_area);
    veil.addRect(m_selection);
    painter.fillPath(veil, QColor(255, 255, 255, 100));
    painter.setPen(m_frameColor);
    painter.drawRect(m_selection);
    // Done after the selection is final, so the drawn grips and those tested by the mouse handlers
    // agree.
    layoutGrips();
    for (const QRect& g : m_grips)
        painter.fillRect(g, m_gripColor);
}

} // namespace Widgets
} // namespace Korvo
