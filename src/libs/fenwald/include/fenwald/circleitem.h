#pragma once
// A handle of a canvas item (resize corner or close mark): four pictures for normal,
// hover, pressed and disabled, a cursor, and the item it belongs to. While it controls
// its source, dragging it reports dragMoved so the source can resize.

#include <fenwald/fenwald_global.h>

#include <QGraphicsObject>
#include <QPixmap>

namespace Fenwald {

class FENWALD_EXPORT CircleItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum HandleType { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3, Close = 4 };

    CircleItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, const QPixmap& disabled,
               Qt::CursorShape cursor, QGraphicsItem* parent = nullptr);

    int type() const override { return CircleItemType; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setType(int handleType) { m_handleType = handleType; }
    int handleType() const { return m_handleType; }
    void setSourceItem(QGraphicsItem* item) { m_source = item; }
    QGraphicsItem* sourceItem() const { return m_source; }
    void enableControlSource(bool enable) { m_controlSource = enable; }
    bool controlsSource() const { return m_controlSource; }
    // Places the handle's centre on a point of its parent's coordinates.
    void setCentre(const QPointF& point);

    // The pictures the canvas items draw their handles with.
    static CircleItem* makeResizeHandle(int handleType, QGraphicsItem* parent);
    static CircleItem* makeCloseHandle(QGraphicsItem* parent);

signals:
    void mousePressed();
    void mouseReleased();
    void clicked();
    void dragMoved(Fenwald::CircleItem* handle, const QPointF& scenePos);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QPixmap m_normal, m_hover, m_pressed, m_disabled;
    QGraphicsItem* m_source = nullptr;
    int m_handleType = TopLeft;
    bool m_controlSource = true;
    bool m_hovered = false;
    bool m_down = false;
    QPointF m_pressPos;
};

} // namespace Fenwald
