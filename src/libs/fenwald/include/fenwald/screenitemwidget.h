/*
 * Declares a tile whose geometry is a rectangle anchored at its own origin: the item's position
 * says where it lies, and the stored size is what rect() and boundingRect() both derive from.
 * Setters fill the caption, mosaic, tips and fused-border state, while signals carry the tile
 * itself to listeners so that one slot can serve many tiles.
 */
#pragma once
// An output tile inside a screen layout on the mosaic canvas: caption, mosaic size,
// fused-border strips, a close mark (while closable) and a location mark.

#include <fenwald/fenwald_global.h>

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QRect>

namespace Fenwald {

class FENWALD_EXPORT ScreenItemWidget : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ScreenItemWidget(QGraphicsItem* parent = nullptr);

    int type() const override { return ScreenItemType; }
    // Follows m_size directly, so code that changes the size must call prepareGeometryChange()
    // first, or the scene index keeps the old area.
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setClosable(bool closable);
    bool isClosable() const { return m_closable; }
    void setMosaicRect(const QRect& rect);
    QString mosaicText() const { return m_mosaicText; }
    // Stores the text and requests no repaint by itself.
    void setTips(const QString& tips) { m_tips = tips; }
    void setShowTipsEnable(bool enable);
    void setBackgroundColor(const QColor& color);
    void resize(const QSizeF& size);
    QRectF rect() const { return QRectF(QPointF(0, 0), m_size); }
    void appendBorderFuseRect(const QRect& rect);
    void clearBorderFuseRect();
    QList<QRect> borderFuseRects() const { return m_fuseRects; }

    QRectF closeMarkRect() const;
    QRectF locationMarkRect() const;

signals:
    // The namespace is spelled out because string-based connections compare signal signatures as
    // text.
    void moveOver(Fenwald::ScreenItemWidget* item);
    void closed(Fenwald::ScreenItemWidget* item);
    void locationCicked(Fenwald::ScreenItemWidget* item);
    void selected(QGraphicsItem* item, bool selected);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Matches the default 160 x 90 cell of ScreenLayoutWidget.
    QSizeF m_size = QSizeF(160, 90);
    QString m_caption;
    QString m_mosaicText;
    QString m_tips;
    QColor m_background = QColor(54, 55, 62);
    QList<QRect> m_fuseRects;
    bool m_closable = false;
    QPointF m_pressScenePos;
    QPointF m_pressPos;
};

} // namespace Fenwald
