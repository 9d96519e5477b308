/*
 * Lists layers in a table with name, size, type and a delete cell, and reports clicks, renames and
 * the layer count through signals. A click on the delete cell removes nothing here: the listener
 * gets the name item and decides, with delOneLayer() as the way to drop the row. A rename starts
 * with a double click on a name, which connects slot_modifyLayerName() until the edit is settled.
 * m_pCurItem, m_editRow and m_nHoverRow point into the table and must be corrected before a row
 * goes.
 */
#include <korvowidgets/layerwidget.h>

#include <korvoutils/icon.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

constexpr int kHeaderHeight = 32;

} // namespace

LayerWidget::LayerWidget(QWidget* parent) : QFrame(parent)
{
    initLayerWidget();
}

void LayerWidget::initLayerWidget()
{
    m_pTableWidget = new QTableWidget(this);
    m_pTableWidget->setColumnCount(4);
    m_pTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableWidget->setMouseTracking(true);
    m_pTableWidget->setFocusPolicy(Qt::NoFocus);
    m_pTableWidget->setFrameShape(QFrame::NoFrame);
    m_pTableWidget->setShowGrid(false);
    // With no vertical scroll bar, rows past the table's height could not be reached by one, so
    // the height is made to follow the row count through neededHeight().
    m_pTableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTableWidget->verticalHeader()->hide();
    QHeaderView* header = m_pTableWidget->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Must come after the call for all sections, which would otherwise set this column back to
    // Stretch.
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    header->setHighlightSections(false);
    header->setFixedHeight(kHeaderHeight);
    m_pTableWidget->setHorizontalHeaderLabels({tr("Layers"), tr("Size"), tr("Type"), tr("")});
    m_pTableWidget->setFixedHeight(kHeaderHeight);
    connect(m_pTableWidget, &QTableWidget::itemClicked, this, &LayerWidget::slot_delCurrentRow);
    connect(m_pTableWidget, &QTableWidget::cellDoubleClicked, this, &LayerWidget::slot_itemDoubleClicked);
    connect(m_pTableWidget, &QTableWidget::cellEntered, this, &LayerWidget::slot_CellEntered);
    emit signal_LayerCountChanged(0);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setContentsMargins(16, 0, 0, 0);
    m_pLayout->addWidget(m_pTableWidget);
}

// Counts each row at the default section height, plus the header. With rows of 30 and 3 layers
// this gives 3 * 30 + 32 = 122.
int LayerWidget::neededHeight() const
{
    return m_pTableWidget->verticalHeader()->defaultSectionSize() * m_pTableWidget->rowCount() + kHeaderHeight;
}

bool LayerWidget::addLayerItem(const QString& name, const QString& size, const QString& type, bool noDeleteIcon)
{
    const int row = m_pTableWidget->rowCount();
    m_pTableWidget->setRowCount(row + 1);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setTextAlignment(Qt::AlignCenter);
    // Size, type and delete cells lose the editable flag; the name item keeps it, since names can
    // be changed in place.
    const Qt::ItemFlags fixed = nameItem->flags() & ~Qt::ItemIsEditable;
    auto* sizeItem = new QTableWidgetItem(size);
    auto* typeItem = new QTableWidgetItem(type);
    for (QTableWidgetItem* item : {sizeItem, typeItem}) {
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(fixed);
    }
    auto* deleteItem = new QTableWidgetItem;
    if (!noDeleteIcon)
        deleteItem->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("trash_normal"), QString()));
    deleteItem->setFlags(fixed);
    m_pTableWidget->setItem(row, 0, nameItem);
    m_pTableWidget->setItem(row, 1, sizeItem);
    m_pTableWidget->setItem(row, 2, typeItem);
    m_pTableWidget->setItem(row, 3, deleteItem);
    m_pCurItem = nameItem;
    // Adding only ever makes the table taller; delOneLayer() is where it shrinks.
    if (m_pTableWidget->height() < neededHeight())
        m_pTableWidget->setFixedHeight(neededHeight());
    emit signal_LayerCountChanged(m_pTableWidget->rowCount());
    return true;
}

// Call this before removeRow(), while the row's items still exist to be compared. Indexes behind
// the removed row move up by one: when row 2 goes, an m_editRow of 4 becomes 3, and an m_editRow
// of 2 becomes -1, meaning none.
void LayerWidget::forgetCurrentItemIn(int row)
{
    if (m_pCurItem && m_pTableWidget->item(row, 0) == m_pCurItem)
        m_pCurItem = nullptr;
    if (m_editRow == row)
        m_editRow = -1;
    else if (m_editRow > row)
        --m_editRow;
    if (m_nHoverRow == row)
        m_nHoverRow = -1;
    else if (m_nHoverRow > row)
        --m_nHoverRow;
}

// Removes the first row with this name. Without a match the rows stay, but the height is set and
// the count is still signalled.
void LayerWidget::delOneLayer(const QString& name)
{
    for (int row = 0; row < m_pTableWidget->rowCount(); ++row) {
        QTableWidgetItem* item = m_pTableWidget->item(row, 0);
        if (item && item->text() == name) {
            forgetCurrentItemIn(row);
            m_pTableWidget->removeRow(row);
            break;
        }
    }
    m_pTableWidget->setFixedHeight(neededHeight());
    emit signal_LayerCountChanged(m_pTableWidget->rowCount());
}

void LayerWidget::clearTabWidgetContents()
{
    // Reset before the rows go, because setRowCount(0) deletes the items and leaves no valid
    // index.
    m_pCurItem = nullptr;
    m_editRow = -1;
    m_nHoverRow = -1;
    m_pTableWidget->setRowCount(0);
    emit signal_LayerCountChanged(0);
}

int LayerWidget::getLayerCount() const { return m_pTableWidget->rowCount(); }
int LayerWidget::getTabwidgetHeight() const { return m_pTableWidget->height(); }

void LayerWidget::setRowColor(int row, const QColor& color)
{
    for (int c = 0; c < m_pTableWidget->columnCount(); ++c)
        if (QTableWidgetItem* item = m_pTableWidget->item(row, c))
            item->setBackground(color);
}

void LayerWidget::slot_CellEntered(int row, int column)
{
    // Gives the row left behind its normal colour back. The item test covers a remembered row that
    // no longer has cells.
    if (m_nHoverRow >= 0 && m_pTableWidget->item(m_nHoverRow, 1))
        setRowColor(m_nHoverRow, m_normalColor);
    QTableWidgetItem* item = m_pTableWidget->item(row, column);
    // The test looks at the entered cell, so a selected row is not painted with the hover colour.
    if (item && !item->isSelected())
        setRowColor(row, QColor(89, 96, 99));
    m_nHoverRow = row;
}

void LayerWidget::slot_delCurrentRow()
{
    QTableWidgetItem* item = m_pTableWidget->currentItem();
    if (!item || item->column() != 3)
        return;
    // A listener may remove the row during this signal, so item must not be used afterwards. The
    // count is read anew for the next signal.
    emit signal_delOneLayer(m_pTableWidget->item(item->row(), 0));
    emit signal_LayerCountChanged(m_pTableWidget->rowCount());
}

void LayerWidget::connectRename()
{
    // A second double click must not lead to two calls for one change, hence the unique
    // connection.
    connect(m_pTableWidget, &QTableWidget::cellChanged, this, &LayerWidget::slot_modifyLayerName, Qt::UniqueConnection);
}

void LayerWidget::disconnectRename()
{
    disconnect(m_pTableWidget, &QTableWidget::cellChanged, this, &LayerWidget::slot_modifyLayerName);
}

void LayerWidget::slot_itemDoubleClicked(int row, int column)
{
    // A double click anywhere ends the previous rename first; only one on the name column starts
    // another. m_editRow and m_strOldName are set before connecting, since the slot relies on
    // both.
    disconnectRename();
    m_editRow = -1;
    if (column != 0)
        return;
    m_strOldName = m_pTableWidget->item(row, 0) ? m_pTableWidget->item(row, 0)->text() : QString();
    m_editRow = row;
    connectRename();
}

void LayerWidget::slot_modifyLayerName(int row, int column)
{
    // Only the name cell under edit counts; a recolouring of any cell is no rename.
    if (row != m_editRow || column != 0)
        return;
    QTableWidgetItem* item = m_pTableWidget->item(row, 0);
    if (!item)
        return;
    const QString text = item->data(Qt::EditRole).toString();
    if (text == m_strOldName && !m_restoring)
        return;
    bool duplicate = false;
    for (int r = 0; r < m_pTableWidget->rowCount(); ++r)
        if (r != row && m_pTableWidget->item(r, 0) && m_pTableWidget->item(r, 0)->text() == text)
            duplicate = true;
    if (!m_restoring && (text.isEmpty() || duplicate)) {
        // setText() changes the cell and so calls this slot again. With m_restoring set, that
        // inner call passes both checks, emits the signal with the old name and ends the edit.
        // Example: with layers A and B, renaming A to B is a duplicate, the cell returns to A, and
        // listeners receive the item reading A.
        m_restoring = true;
        item->setText(m_strOldName);
        m_restoring = false;
        return;
    }
    emit signal_ModifyLayerName(item);
    disconnectRename();
    m_editRow = -1;
}

} // namespace Widgets
} // namespace Korvo
