#pragma once
// The file dialog's column of USB disks: one checkable button per disk (name in capitals,
// path as tool tip), at most one checked. Hidden buttons are kept for reuse.

#include <korvowidgets/korvowidgets_global.h>
#include <korvowidgets/navislidercontentbutton.h>
#include <korvowidgets/navisliderframe.h>

#include <QList>
#include <QPair>

class QLabel;
class QToolButton;

namespace Korvo {
namespace Widgets {

using UDisk = QPair<QString, QString>;

class KORVOWIDGETS_EXPORT UDiskListWidgetItem : public NaviSliderContentButton
{
    Q_OBJECT
public:
    UDiskListWidgetItem(const UDisk& disk, QWidget* parent = nullptr);

    void setUDisk(const UDisk& disk);
    QString name() const { return m_name; }
    QString path() const { return m_path; }
    QSize sizeHint() const override;
    QLabel* nameLabel() const { return m_label; }

private:
    QString m_name;
    QString m_path;
    QToolButton* m_iconButton;
    QLabel* m_label;
};

class KORVOWIDGETS_EXPORT UDiskListWidget : public NaviSliderFrame
{
    Q_OBJECT
public:
    explicit UDiskListWidget(QWidget* parent = nullptr);

    void setUDisks(const QList<UDisk>& disks);
    UDiskListWidgetItem* checkedItem() const;
    void activateItem(const QString& path);
    bool containsItem(const QString& path) const;
    QList<UDiskListWidgetItem*> items() const;
};

} // namespace Widgets
} // namespace Korvo
