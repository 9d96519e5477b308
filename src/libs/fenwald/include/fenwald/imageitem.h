#pragma once
// A picture on the layer canvas (BKG or logo) with a close handle. Signals closeClicked
// from the handle and mouseOver at every mouse release (the owner takes it as "moved").

#include <fenwald/fenwald_global.h>

#include <QGraphicsObject>
#include <QImage>

namespace Fenwald {

class CircleItem;

class FENWALD_EXPORT ImageItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ImageItem(const QImage& image, QGraphicsItem* parent = nullptr);

    int type() const override { return ImageItemType; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QImage image() const { return m_image; }
    void resize(const QSize& size);
    QSizeF size() const { return m_size; }
    // Where the visual size is smaller than the actual one, only that share of the
    // picture is drawn (the rest lies outside the visible screen).
    void setVisualAreaSize(const QSize& visual, const QSize& actual);
    QRectF sourceRect() const;
    void setCircleEnable(bool enable);
    bool circleEnabled() const { return m_circleEnabled; }
    void lockCircle(bool lock);
    bool circleLocked() const { return m_locked; }
    CircleItem* circle() const { return m_circle; }
    void setOrderZ(int z) { setZValue(z); }

signals:
    void closeClicked(Fenwald::ImageItem* item);
    void mouseOver(Fenwald::ImageItem* item);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void placeCircle();

    QImage m_image;
    QSizeF m_size;
    QSizeF m_visualShare = QSizeF(1.0, 1.0);
    CircleItem* m_circle = nullptr;
    bool m_circleEnabled = false;
    bool m_locked = false;
};

} // namespace Fenwald
