#include "devicelistwidget.h"

#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <coreplugin/icore.h>
#include <korvoutils/icon.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QEvent>
#include <QStyle>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QProgressBar>
#include <QScrollArea>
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
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setProperty("closeButton", true);
    m_close->setText(QStringLiteral("\u00d7"));
    m_close->setFixedSize(18, 18);
    m_close->move(sizeHint().width() - 20, 2);
    connect(m_close, &QToolButton::clicked, this, &DeviceDetailListWidgetItem::signalButtonCloseClicked);
    // The selected entry's save button stores the device's data (the core's save action).
    m_save = new QToolButton(this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setProperty("saveButton", false);
    m_save->setFixedSize(40, 18);
    m_save->move(sizeHint().width() - 42, sizeHint().height() - 20);
    connect(this, &QToolButton::toggled, this, [this](bool checked) {
        m_save->setProperty("saveButton", checked);
        m_save->setEnabled(checked);
        m_save->setAttribute(Qt::WA_TransparentForMouseEvents, !checked);
        m_save->style()->unpolish(m_save);
        m_save->style()->polish(m_save);
    });
    connect(m_save, &QToolButton::clicked, this, [] {
        if (Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.SaveData"))
            if (QAction* action = command->action())
                action->activate(QAction::Trigger);
    });
    retranslateUi();
    updateItem();
}

void DeviceDetailListWidgetItem::retranslateUi()
{
    m_close->setToolTip(tr("Remove the device"));
    m_save->setText(tr("Save"));
    m_save->setToolTip(tr("Save the device data"));
}

void DeviceDetailListWidgetItem::changeEvent(QEvent* event)
{
    Korvo::Widgets::NaviSliderContentButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void DeviceDetailListWidgetItem::resizeEvent(QResizeEvent* event)
{
    Korvo::Widgets::NaviSliderContentButton::resizeEvent(event);
    // The close button keeps the top-right corner and the save button the bottom-right one
    // of the size the strip gives the entry.
    m_close->move(width() - m_close->width() - 2, 2);
    m_save->move(width() - m_save->width() - 2, height() - m_save->height() - 2);
}

void DeviceDetailListWidgetItem::setDevice(std::weak_ptr<Model::Device> device)
{
    m_device = std::move(device);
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

void DeviceDetailListWidgetItem::showLoadState()
{
    const auto device = m_device.lock();
    const bool loading = device && device->getDeviceOnlineFlag() && device->getDeviceStatus() == 0;
    setProgressVisible(loading);
    if (loading)
        setProgressValue(device->getDeivceTotalProgress());
}

void DeviceDetailListWidgetItem::updateItem()
{
    const auto device = m_device.lock();
    if (!device) {
        setText(QString());
        return;
    }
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
    setProperty("isBackground", true);
    setOrientation(Qt::Horizontal);
    setNaviButtonVisible(NaviAdd, true);
    setNaviButtonVisible(NaviClear, false);
    setNaviButtonVisible(NaviPrev, true);
    setNaviButtonVisible(NaviNext, true);
    // The add button is the first thing a new user clicks: large, drawn by its icon, with
    // the not-added badge over its corner letting clicks through (the page's badge).
    if (QToolButton* add = getPredefinedNaviButton(NaviAdd)) {
        add->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("add_screen"), QString()));
        add->setIconSize(QSize(26, 26));
        add->setFixedSize(58, 58);
        add->setToolTip(tr("Add Device"));
    }
    for (NaviWidgetType type : {NaviPrev, NaviNext}) {
        if (QToolButton* arrow = getPredefinedNaviButton(type)) {
            arrow->setFixedSize(42, 42);
            arrow->setIconSize(QSize(19, 32));
        }
    }
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFixedHeight(130);
    setContentLayoutContentsMargins(0, 0, 0, 0);
    setContentLayoutSpacing(8);
    setMainLayoutContentsMargins(24, 8, 24, 8);
    setMainLayoutSpacing(8);
    setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The active device also changes elsewhere (the add dialog, a removal, the device
    // menu, a device read): its entry is checked without running the page's selection
    // again, and brought into view.
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this, [this] {
        if (DeviceDetailListWidgetItem* item = findDeviceItem(Model::object_brige::instance()->activeDevice())) {
            setActivatedItem(item, false);
            revealCheckedButton();
        }
    });
}

void DeviceListWidget::refreshDeviceList()
{
    clear();
    const auto active = Model::object_brige::instance()->activeDevice();
    DeviceDetailListWidgetItem* toCheck = nullptr;
    for (const auto& device : Model::DeviceList::instance()->getDevices()) {
        if (!device)
            continue;
        auto* item = qobject_cast<DeviceDetailListWidgetItem*>(getFirstHideContentButton());
        if (item) {
            item->setDevice(device);
        } else {
            item = new DeviceDetailListWidgetItem(device, contentFrame());
            connect(item, &DeviceDetailListWidgetItem::signalButtonCloseClicked, this,
                    &DeviceListWidget::slotRemoveDevice);
        }
        // The rebuilt entries are new or reused buttons: each shows its own device's load
        // state, so a device still being read keeps its bar when another one comes or goes.
        item->showLoadState();
        addContentButton(item);
        // Shown at once, new ones too (after the strip marked them, so the sheet styles
        // them as entries): the layout places only shown entries, and the active one is
        // brought into view from where it stands.
        item->show();
        if (!toCheck || device == active)
            toCheck = item;
    }
    if (toCheck) {
        const QSignalBlocker blocker(this);
        setActivatedItem(toCheck, false);
        toCheck->setChecked(true);
    }
    revealCheckedButton();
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

void DeviceListWidget::slotRemoveDevice()
{
    if (Zelk::Widgets::FramelessMessageBox::question(Core::ICore::mainWindow(), tr("Remind"),
                                                     tr("Are you sure to remove the device?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    auto* item = qobject_cast<DeviceDetailListWidgetItem*>(sender());
    if (!item)
        return;
    const auto device = item->device().lock();
    // Hidden first: the entry waits for reuse and the rebuild after the removal leaves it alone.
    contentButtonsHide(item);
    item->setDevice(std::weak_ptr<Model::Device>());
    if (!device)
        return;
    Model::object_brige* brige = Model::object_brige::instance();
    const bool wasActive = brige->activeDevice() == device;
    Model::DeviceList* list = Model::DeviceList::instance();
    list->remove(device);
    // The removed device never stays active: the first one left takes over.
    const auto left = list->getDevices();
    if (left.isEmpty())
        brige->setActiveDevice(std::weak_ptr<Model::Device>());
    else if (wasActive || !brige->activeDevice())
        brige->setActiveDevice(left.first());
    refreshDeviceList();
}

} // namespace Internal
} // namespace Braskel
