#pragma once
// The crop frame of the picture crop dialog: darkens the picture outside the crop,
// outlines it with eight handles, and lets the mouse move or resize it within the
// picture between the smallest side (128, or the picture's side when that is smaller)
// and a largest size.

#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <array>

namespace Korvo {
namespace Widgets {

class CaptureItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum Grip { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3, TopEdge = 4, BottomEdge = 5, LeftEdge = 6,
                RightEdge = 7, Move = 8 };
    static constexpr int kSmallestSide = 128;

    CaptureItem();
    ~CaptureItem() override;

    QRectF captureRect() const { return m_rect; }
    void setCaptureRect(const QRectF& rect);
    void setAreaSize(const QSizeF& size);
    void setMaxSize(const QSize& size) { m_max = size; }
    void addHandlesToScene();
    int grip() const { return m_grip; }
    // The smallest crop side along a picture side of the given length.
    static qreal smallestSide(qreal pictureSide) { return qMin<qreal>(kSmallestSide, pictureSide); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void capture_changed();
    void updateScroll();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void resizeTo(const QPointF& p);

    QSizeF m_area;
    QSize m_max;
    QRectF m_rect;
    QPointF m_movePoint;
    QPointF m_resizePoint;
    int m_grip = Move;
    std::array<QGraphicsEllipseItem*, 8> m_handles{};
    bool m_handlesInScene = false;
};

} // namespace Widgets
} // namespace Korvo
