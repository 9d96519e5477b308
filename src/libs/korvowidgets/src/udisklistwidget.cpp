/*
 * Shows USB disks as a column of checkable buttons and finds them again by path. setUDisks refills
 * the column, taking hidden buttons before it creates new ones. The lookups all go through
 * items(), which picks the disk buttons out of the frame's content buttons.
 */
#include "udisklistwidget.h"

#include <korvowidgets/theming.h>
#include <korvoutils/icon.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

UDiskListWidgetItem::UDiskListWidgetItem(const UDisk& disk, QWidget* parent)
    : NaviSliderContentButton(parent), m_name(disk.first), m_path(disk.second)
{
    setFixedSize(140, 60);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    m_iconButton = new QToolButton(this);
    m_iconButton->setContentsMargins(14, 14, 14, 14);
    m_iconButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_iconButton->setFixedSize(36, 30);
    m_iconButton->setProperty("UDisButton", true);
    m_iconButton->setIcon(Utils::Icon::fromTheme(QStringLiteral("icon_setting_u_disk"), QString()));
    m_iconButton->setIconSize(QSize(28, 20));
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addStretch();
    layout->addWidget(m_iconButton);
    layout->addWidget(m_label);
    layout->addStretch();
    setCheckable(true);
    // Comes last because it writes to the label created above.
    setUDisk(disk);
}

void UDiskListWidgetItem::setUDisk(const UDisk& disk)
{
    m_name = disk.first;
    m_path = disk.second;
    // Only the label is in capitals; name() returns the text as given.
    m_label->setText(m_name.toUpper());
    setToolTip(m_path);
}

QSize UDiskListWidgetItem::sizeHint() const
{
    return QSize(140, 60);
}

UDiskListWidget::UDiskListWidget(QWidget* parent) : NaviSliderFrame(parent)
{
    setProperty("isBackground", true);
    // Room for one button of 140 plus the two side margins of 16.
    setFixedWidth(172);
    setOrientation(Qt::Vertical);
    setNaviButtonVisible(NaviAdd, false);
    setNaviButtonVisible(NaviClear, false);
    setNaviButtonVisible(NaviPrev, false);
    setNaviButtonVisible(NaviNext, false);
    setContentLayoutContentsMargins(16, 16, 16, 16);
    setContentLayoutSpacing(6);
    setMainLayoutContentsMargins(0, 0, 0, 0);
    setMainLayoutSpacing(0);
    setScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(Theming::themedStyleSheet(QStringLiteral(":/darkstyle/navisliderframe.css")));
}

// Replaces the whole list. With three buttons and two disks the third button stays hidden; with
// two buttons and three disks one button is created.
void UDiskListWidget::setUDisks(const QList<UDisk>& disks)
{
    contentButtonsHide();
    for (const UDisk& disk : disks) {
        NaviSliderContentButton* button = getFirstHideContentButton();
        if (button) {
            // Showing the button takes it out of the hidden ones, so the next disk gets another
            // button.
            button->setVisible(true);
            auto* item = qobject_cast<UDiskListWidgetItem*>(button);
            if (!item)
                continue;
            item->setUDisk(disk);
        } else {
            button = new UDiskListWidgetItem(disk);
        }
        addContentButton(button);
    }
    contentFrameResize();
}

UDiskListWidgetItem* UDiskListWidget::checkedItem() const
{
    const QList<QAbstractButton*> checked = getCheckedButtons();
    // Null when nothing is checked, or when the checked button is not a disk item.
    return checked.isEmpty() ? nullptr : qobject_cast<UDiskListWidgetItem*>(checked.first());
}

// Activates the first item with this path; an unknown path leaves the selection as it is.
void UDiskListWidget::activateItem(const QString& path)
{
    for (UDiskListWidgetItem* item : items()) {
        if (item->path() == path) {
            setActivatedItem(item, true);
            return;
        }
    }
}

bool UDiskListWidget::containsItem(const QString& path) const
{
    for (UDiskListWidgetItem* item : items())
        if (item->path() == path)
            return true;
    return false;
}

QList<UDiskListWidgetItem*> UDiskListWidget::items() const
{
    QList<UDiskListWidgetItem*> list;
    const auto buttons = getContentButtons();
    for (QAbstractButton* b : buttons)
        if (auto* item = qobject_cast<UDiskListWidgetItem*>(b))
            list << item;
    return list;
}

} // namespace Widgets
} // namespace Korvo
