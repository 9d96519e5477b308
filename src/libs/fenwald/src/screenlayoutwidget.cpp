/*
 * Arranges screen tiles on a grid of cells below a caption band. Cells and tiles are both child
 * items: the cells are also listed in m_cells, while the tiles are found by their type among the
 * children. The dynamic properties "row" and "col" link the two, being set on a cell when the grid
 * is built and copied to a tile when it is placed there. Tiles can also be put at free positions,
 * without those properties. Press, position change and release share two flags that turn a drag of
 * the layout into moving and moveOver.
 */
#include <fenwald/screenlayoutwidget.h>

#include "afterevent.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/screenitemwidget.h>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Fenwald {

ScreenLayoutWidget::ScreenLayoutWidget(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    // Without this flag Qt does not report position changes to itemChange(), and moving would not
    // be emitted.
    setFlag(ItemSendsGeometryChanges, true);
    resizeByItem(m_cellSize, false);
}

void ScreenLayoutWidget::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ScreenLayoutWidget::setGrid(int rows, int columns)
{
    // Negative counts become 0, which leaves no cells. The layout's own size is not touched here;
    // the resizeByItem() overloads set it.
    m_rows = qMax(0, rows);
    m_columns = qMax(0, columns);
    rebuildCells();
}

void ScreenLayoutWidget::resizeByItem(const QSizeF& cellSize, bool)
{
    m_cellSize = cellSize;
    prepareGeometryChange();
    // With cells of 100 by 50, 3 columns and 2 rows, the size is 300 by 100 plus the caption
    // height.
    m_size = QSizeF(cellSize.width() * m_columns, cellSize.height() * m_rows + kCaptionHeight);
    rebuildCells();
}

void ScreenLayoutWidget::resizeByItem(bool)
{
    QRectF united;
    // Tile rectangles are mapped into this item's coordinates before they are joined; joining with
    // the initial null rectangle yields the other one.
    for (ScreenItemWidget* tile : getChildItems())
        united = united.united(tile->mapRectToParent(tile->rect()));
    prepareGeometryChange();
    // The size runs from the origin to the far edges, so a tile from x = 50 to 250 gives a width
    // of 250, not 200. Without tiles the full grid decides.
    if (united.isValid())
        m_size = QSizeF(qMax(0.0, united.right()), qMax(kCaptionHeight, united.bottom()));
    else
        m_size = QSizeF(m_cellSize.width() * m_columns, m_cellSize.height() * m_rows + kCaptionHeight);
    update();
}

void ScreenLayoutWidget::resizeAddScreenByItem(const QSizeF& cellSize, bool)
{
    // Changes the cells alone: the layout's size and the tiles already placed stay as they are.
    m_cellSize = cellSize;
    rebuildCells();
}

void ScreenLayoutWidget::rebuildCells()
{
    // Deleting a child item also takes it out of its parent and scene. Cell pointers obtained
    // earlier, for example from findCell(), are invalid after a rebuild; the tiles survive with
    // their row and column.
    for (BoundingRectItem* cell : m_cells)
        delete cell;
    m_cells.clear();
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            auto* cell = new BoundingRectItem(
                QRectF(c * m_cellSize.width(), kCaptionHeight + r * m_cellSize.height(), m_cellSize.width(),
                       m_cellSize.height()),
                this);
            cell->setProperty("row", r);
            cell->setProperty("col", c);
            cell->boundingLineDash(true);
            cell->setColor(QColor(0, 0, 0, 0));
            // Tiles get Z value 1, so they stay above the cells even when a rebuild creates the
            // cells later.
            cell->setZValue(0);
            m_cells.append(cell);
        }
    }
    update();
}

void ScreenLayoutWidget::setEditable(bool editable)
{
    m_editable = editable;
    for (ScreenItemWidget* tile : getChildItems())
        applyEditable(tile);
}

void ScreenLayoutWidget::applyEditable(ScreenItemWidget* item)
{
    // Runs for existing tiles when the mode changes and for new ones in addItem(), so that all
    // follow m_editable.
    item->setFlag(ItemIsMovable, m_editable);
    item->setFlag(ItemIsSelectable, m_editable);
    item->setClosable(m_editable);
}

// Hides the non-virtual QGraphicsItem::setSelected(). A selection made by a click or through a
// base class pointer does not come through here, so it changes neither m_selected nor the cells'
// invalid flags.
void ScreenLayoutWidget::setSelected(bool selected)
{
    if (selected != m_selected) {
        for (BoundingRectItem* cell : m_cells)
            cell->setInvalidFlag(false);
    }
    m_selected = selected;
    QGraphicsObject::setSelected(selected);
    update();
}

BoundingRectItem* ScreenLayoutWidget::findCell(int row, int column) const
{
    for (BoundingRectItem* cell : m_cells)
        if (cell->property("row").toInt() == row && cell->property("col").toInt() == column)
            return cell;
    // A position outside the grid ends here; addItem() and bindItemTo() rely on the null result.
    return nullptr;
}

void ScreenLayoutWidget::placeOnCell(ScreenItemWidget* item, BoundingRectItem* cell)
{
    // One unit is left free on each side, so a cell of 100 by 50 holds a tile of 98 by 48.
    const QRectF r = cell->rect().adjusted(1, 1, -1, -1);
    item->setPos(r.topLeft());
    item->resize(r.size());
    item->setProperty("row", cell->property("row"));
    item->setProperty("col", cell->property("col"));
}

ScreenItemWidget* ScreenLayoutWidget::addItem(int row, int column)
{
    // The cell is looked up before the tile is created, so a failed call leaves no stray child
    // behind.
    BoundingRectItem* cell = findCell(row, column);
    if (!cell) {
        qDebug() << "invalid row and col.";
        return nullptr;
    }
    auto* item = new ScreenItemWidget(this);
    item->setZValue(1);
    placeOnCell(item, cell);
    applyEditable(item);
    update();
    return item;
}

ScreenItemWidget* ScreenLayoutWidget::addItem(const QRectF& rect, int offset)
{
    // This tile gets no row or column, so findItemWidget() does not match it until bindItemTo()
    // places it on a cell. As a child it is deleted with the layout.
    auto* item = new ScreenItemWidget(this);
    item->setZValue(1);
    item->setPos(rect.topLeft() + QPointF(0, offset));
    item->resize(rect.size());
    applyEditable(item);
    update();
    return item;
}

void ScreenLayoutWidget::bindItemTo(ScreenItemWidget* item, int row, int column)
{
    BoundingRectItem* cell = findCell(row, column);
    if (!cell || !item) {
        qDebug() << "can not find bound item.";
        return;
    }
    placeOnCell(item, cell);
    update();
}

QList<ScreenItemWidget*> ScreenLayoutWidget::getChildItems() const
{
    QList<ScreenItemWidget*> result;
    for (QGraphicsItem* child : childItems())
        if (child->type() == ScreenItemType)
            result.append(static_cast<ScreenItemWidget*>(child));
    return result;
}

ScreenItemWidget* ScreenLayoutWidget::findItemWidget(int row, int column) const
{
    for (ScreenItemWidget* tile : getChildItems()) {
        const QVariant r = tile->property("row");
        const QVariant c = tile->property("col");
        // An unset property would convert to 0, so without the validity checks a freely placed
        // tile would pass for the one at row 0, column 0.
        if (r.isValid() && c.isValid() && r.toInt() == row && c.toInt() == column)
            return tile;
    }
    return nullptr;
}

ScreenItemWidget* ScreenLayoutWidget::findItemByPos(const QPointF& scenePos) const
{
    // Tiles are tried before cells. A point in the narrow margin between a tile and its cell
    // misses the first loop, and the cell's index then leads to the tile.
    for (ScreenItemWidget* tile : getChildItems())
        if (tile->sceneBoundingRect().contains(scenePos))
            return tile;
    for (BoundingRectItem* cell : m_cells) {
        if (cell->mapRectToScene(cell->rect()).contains(scenePos)) {
            const QPair<int, int> index = getIndexOfItem(cell);
            // The first cell containing the point decides, so an empty cell gives null.
            return findItemWidget(index.first, index.second);
        }
    }
    return nullptr;
}

ScreenItemWidget* ScreenLayoutWidget::findIrregularityItemByPos(const QPointF& scenePos) const
{
    ScreenItemWidget* best = nullptr;
    // Free tiles may overlap, so the highest Z value wins; between equal values the first one
    // found is kept.
    for (ScreenItemWidget* tile : getChildItems())
        if (tile->sceneBoundingRect().contains(scenePos) && (!best || tile->zValue() > best->zValue()))
            best = tile;
    return best;
}

QPair<int, int> ScreenLayoutWidget::getIndexOfItem(QGraphicsItem* cell) const
{
    auto* object = cell ? cell->toGraphicsObject() : nullptr;
    // Plain graphics items carry no properties and give (-1, -1), as null does. An object without
    // the two properties gives (0, 0).
    if (!object)
        return qMakePair(-1, -1);
    return qMakePair(object->property("row").toInt(), object->property("col").toInt());
}

void ScreenLayoutWidget::removeItem(ScreenItemWidget* item)
{
    // Another layout's tile is left alone. The check reads the item, so the pointer must still be
    // valid; after the deletion the caller must drop it.
    if (!item || item->parentItem() != this)
        return;
    delete item;
    update();
}

QRectF ScreenLayoutWidget::tangentRectangleRect() const
{
    QRectF united;
    // Unlike resizeByItem(), this works in scene coordinates; without tiles the result is a null
    // rectangle.
    for (ScreenItemWidget* tile : getChildItems())
        united = united.united(tile->sceneBoundingRect());
    return united;
}

void ScreenLayoutWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    if (r.isEmpty())
        return;
    painter->save();
    painter->fillRect(r, QColor(60, 61, 68));
    const QRectF band(0, 0, r.width(), qMin(kCaptionHeight, r.height()));
    painter->fillRect(band, QColor(38, 39, 44));
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(QColor(230, 230, 230));
    painter->drawText(band.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    QPen pen(isSelected() ? QColor(0, 145, 255) : QColor(110, 110, 116), isSelected() ? 2 : 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

QVariant ScreenLayoutWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
        emit selected(this, value.toBool());
    // Sent before the move takes effect, with the proposed position in parent coordinates.
    // Requiring m_pressed keeps position changes made by code without a button press silent.
    if (change == ItemPositionChange && m_pressed) {
        m_movedWhilePressed = true;
        emit moving(this, value.toPointF());
    }
    return QGraphicsObject::itemChange(change, value);
}

void ScreenLayoutWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    m_movedWhilePressed = false;
    QGraphicsObject::mousePressEvent(event);
}

void ScreenLayoutWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    // The flags are cleared before the signal, so a slot that repositions the layout does not set
    // off moving again.
    const bool moved = m_movedWhilePressed;
    m_pressed = false;
    m_movedWhilePressed = false;
    if (moved)
        emit moveOver(this);
}

void ScreenLayoutWidget::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's default handler calls mousePressEvent(), so a drag that begins with the second click is
    // tracked too.
    QGraphicsObject::mouseDoubleClickEvent(event);
    detail::reportAfterEvent(this, [this] { emit doubleClicked(); });
}

} // namespace Fenwald
