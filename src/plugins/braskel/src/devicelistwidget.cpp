#include "devicelistwidget.h"

#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace Braskel {
namespace Internal {

DeviceDetailListWidgetItem::DeviceDetailListWidgetItem(std::weak_ptr<Model::Device> device, QWidget* parent)
    : Korvo::Widgets::NaviSliderContentButton(parent)
    , m_device(std::move(device))
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addStretch();
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(4);
    m_progress->setVisible(false);
    layout->addWidget(m_progress);
    updateItem();
}

void DeviceDetailListWidgetItem::setProgressVisible(bool visible)
{
    m_progress->setVisible(visible);
}

void DeviceDetailListWidgetItem::setProgressValue(int percent)
{
    m_progress->setValue(qBound(0, percent, 100));
}

bool DeviceDetailListWidgetItem::isProgressVisible() const
{
    return !m_progress->isHidden();
}

void DeviceDetailListWidgetItem::updateItem()
{
    const auto device = m_device.lock();
    if (!device)
        return;
    // Names come from the device and the user: shown as plain text, never as markup.
    setText(device->getName() + QLatin1Char('\n') + device->getIPAddress());
    const bool online = device->getDeviceOnlineFlag();
    setProperty("isOnline", online);
    setStyleSheet(online ? QStringLiteral("QToolButton{color: rgb(0, 200, 83);}")
                         : QStringLiteral("QToolButton{color: rgb(150, 150, 150);}"));
}

DeviceListWidget::DeviceListWidget(QWidget* parent)
    : Korvo::Widgets::NaviSliderFrame(parent)
{
    setOrientation(Qt::Horizontal);
    setNaviButtonVisible(NaviAdd, true);
    if (QToolButton* add = getPredefinedNaviButton(NaviAdd)) {
        add->setText(QStringLiteral("+"));
        add->setToolTip(tr("Add Device"));
    }
    setMinimumHeight(64);
}

void DeviceListWidget::refreshDeviceList()
{
    clear();
    const auto active = Model::object_brige::instance()->activeDevice();
    DeviceDetailListWidgetItem* toCheck = nullptr;
    for (const auto& device : Model::DeviceList::instance()->getDevices()) {
        if (!device)
            continue;
        auto* item = new DeviceDetailListWidgetItem(device, contentFrame());
        addContentButton(item);
        if (!toCheck || device == active)
            toCheck = item;
    }
    if (toCheck) {
        const QSignalBlocker blocker(this);
        setActivatedItem(toCheck, false);
        toCheck->setChecked(true);
    }
}

DeviceDetailListWidgetItem* DeviceListWidget::findDeviceItem(const std::weak_ptr<Model::Device>& device) const
{
    const auto wanted = device.lock();
    if (!wanted)
        return nullptr;
    for (QAbstractButton* button : getContentButtons()) {
        auto* item = qobject_cast<DeviceDetailListWidgetItem*>(button);
        if (item && item->device().lock() == wanted)
            return item;
    }
    return nullptr;
}

void DeviceListWidget::updateDeviceItem(const std::weak_ptr<Model::Device>& device)
{
    if (DeviceDetailListWidgetItem* item = findDeviceItem(device))
        item->updateItem();
    else
        refreshDeviceList();
}

} // namespace Internal
} // namespace Braskel
