#pragma once
// Draws a check box in column 0 (Qt::UserRole: checked, Qt::UserRole + 1: checked and
// locked) and toggles it on a click; a locked row does not toggle.

#include <korvowidgets/korvowidgets_global.h>

#include <QStyledItemDelegate>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckBoxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

} // namespace Widgets
} // namespace Korvo
