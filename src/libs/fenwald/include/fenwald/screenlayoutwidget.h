#pragma once
// A screen on the mosaic canvas: a caption band of 24 units above a grid of cells
// (BoundingRectItem children with the int properties "row" and "col"), holding output
// tiles (ScreenItemWidget children). Rectangles given to addItem(QRectF, offset) are in
// this item's coordinates.

#include <fenwald/fenwald_global.h>

#include <QGraphicsObject>
#include <QList>
#include <QPair>

namespace Fenwald {

class BoundingRectItem;
class ScreenItemWidget;

class FENWALD_EXPORT ScreenLayoutWidget : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal kCaptionHeight = 24.0;

    explicit ScreenLayoutWidget(QGraphicsItem* parent = nullptr);

    int type() const override { return ScreenLayoutItemType; }
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    QRectF rect() const { return QRectF(QPointF(0, 0), m_size); }

    void setGrid(int rows, int columns);
    QPair<int, int> getGrid() const { return qMakePair(m_rows, m_columns); }
    QSizeF getItemSize() const { return m_cellSize; }
    // The cell size; the item becomes the grid of cells plus the caption band.
    void resizeByItem(const QSizeF& cellSize, bool update);
    // The item grows or shrinks to the tiles it holds.
    void resizeByItem(bool update);
    void resizeAddScreenByItem(const QSizeF& cellSize, bool update);

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // Stores the selection; the cells' marks are cleared when it changes.
    void setSelected(bool selected);

    ScreenItemWidget* addItem(int row, int column);
    ScreenItemWidget* addItem(const QRectF& rect, int offset);
    void bindItemTo(ScreenItemWidget* item, int row, int column);
    ScreenItemWidget* findItemWidget(int row, int column) const;
    ScreenItemWidget* findItemByPos(const QPointF& scenePos) const;
    ScreenItemWidget* findIrregularityItemByPos(const QPointF& scenePos) const;
    QPair<int, int> getIndexOfItem(QGraphicsItem* cell) const;
    QList<ScreenItemWidget*> getChildItems() const;
    QList<BoundingRectItem*> cells() const { return m_cells; }
    BoundingRectItem* findCell(int row, int column) const;
    void removeItem(ScreenItemWidget* item);
    QRectF tangentRectangleRect() const;

signals:
    void selected(Fenwald::ScreenLayoutWidget* item, bool selected);
    void doubleClicked();
    void moveOver(Fenwald::ScreenLayoutWidget* item);
    void moving(Fenwald::ScreenLayoutWidget* item, const QPointF& newPos);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void rebuildCells();
    void placeOnCell(ScreenItemWidget* item, BoundingRectItem* cell);
    void applyEditable(ScreenItemWidget* item);

    QString m_caption;
    QSizeF m_size;
    QSizeF m_cellSize = QSizeF(160, 90);
    int m_rows = 1;
    int m_columns = 1;
    bool m_editable = true;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_movedWhilePressed = false;
    QList<BoundingRectItem*> m_cells;
};

} // namespace Fenwald
