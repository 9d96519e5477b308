/*
 * Draws a check box in column 0 of an item view and toggles it on a mouse press. The checked state
 * is read from and written to Qt::UserRole, while a true value in Qt::UserRole + 1 locks the row.
 */
#include <korvowidgets/checkboxdelegate.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

namespace Korvo {
namespace Widgets {

CheckBoxDelegate::CheckBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without the focus state the style draws no focus frame around the current cell.
    opt.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, opt, index);
    if (index.column() != 0)
        return;
    painter->save();
    const bool checked = index.data(Qt::UserRole).toBool();
    const bool locked = index.data(Qt::UserRole + 1).toBool();
    QStyleOptionButton box;
    // A locked row is drawn as checked whatever its own state is, and lacks State_Enabled.
    box.state = (checked || locked) ? QStyle::State_On : QStyle::State_Off;
    if (locked)
        box.state |= QStyle::State_On | QStyle::State_Open;
    else
        box.state |= QStyle::State_Enabled;
    box.iconSize = QSize(16, 16);
    box.rect = option.rect;
    // This box is not shown; it serves as the widget argument for the style call.
    QCheckBox scratch;
    scratch.setChecked(locked);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, &scratch);
    painter->restore();
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // The second press of a double click arrives as a different event type and does not toggle
    // again.
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A locked row keeps its state.
        if (option.rect.contains(mouse->pos()) && !index.data(Qt::UserRole + 1).toBool())
            model->setData(index, !index.data(Qt::UserRole).toBool(), Qt::UserRole);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace Widgets
} // namespace Korvo
