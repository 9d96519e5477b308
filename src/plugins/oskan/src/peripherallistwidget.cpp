#include "widgetstyle.h"

#include <oskan/peripherallistwidget.h>

#include <oskan/mediaserverlist.h>

#include <korvoutils/icon.h>
#include <korvowidgets/theming.h>
#include <zelkutils/filereader.h>

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

namespace Oskan {

DwMediaServerListWidgetItem::DwMediaServerListWidgetItem(const QString& key, ushort port, QWidget* parent)
    : NaviSliderContentButton(parent)
    , m_name(new QLabel(this))
    , m_address(new QLabel(this))
    , m_key(key)
    , m_port(port)
{
    setCheckable(true);
    setFixedSize(200, 60);
    setAttribute(Qt::WA_AcceptTouchEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(16, 8, 16, 8);
    m_name->setProperty("MSNameOnline", false);
    m_address->setProperty("MSIpOnline", false);
    Internal::showAsText(m_name);
    Internal::showAsText(m_address);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_address->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_name);
    layout->addWidget(m_address);
}

QString DwMediaServerListWidgetItem::nameText() const
{
    return m_name->text();
}

QString DwMediaServerListWidgetItem::addressText() const
{
    return m_address->text();
}

void DwMediaServerListWidgetItem::updateServerInfo()
{
    const auto server = MediaServerList::instance()->findMediaServer(m_key, m_port);
    if (!server)
        return;
    m_name->setText(server->softName());
    // The port too: two servers on one host differ by it alone.
    m_address->setText(QStringLiteral("%1:%2").arg(server->ipAddress()).arg(server->softPort()));
    updateOnlineStyle();
}

void DwMediaServerListWidgetItem::updateOnlineStyle()
{
    const auto server = MediaServerList::instance()->findMediaServer(m_key, m_port);
    if (!server)
        return;
    const bool online = server->onlineStatus();
    m_name->setProperty("MSNameOnline", online);
    m_address->setProperty("MSIpOnline", online);
    Internal::repolish(m_name);
    Internal::repolish(m_address);
}

void DwMediaServerListWidgetItem::mousePressEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mousePressEvent(event);
    emit mediaServerPressed(m_key, m_port);
}

void DwMediaServerListWidgetItem::mouseReleaseEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mouseReleaseEvent(event);
    emit mediaServerReleased(m_key, m_port);
}

PeripheralListWidget::PeripheralListWidget(QWidget* parent)
    : NaviSliderFrame(parent)
{
    setOrientation(Qt::Vertical);
    setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(
        QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/navisliderframe.css"))))));
    setNaviButtonVisible(NaviAdd, false);
    setNaviButtonVisible(NaviClear, false);
    setNaviButtonVisible(NaviPrev, true);
    setNaviButtonVisible(NaviNext, true);
    setContentLayoutContentsMargins(10, 10, 10, 10);
    setContentLayoutSpacing(4);
    setMainLayoutContentsMargins(0, 0, 0, 0);
    setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    retranslateUi();
    connect(MediaServerList::instance(), &MediaServerList::signalMediaServerActived, this,
            &PeripheralListWidget::slotMediaProgramActived);
}

void PeripheralListWidget::retranslateUi()
{
    setTips(tr("No external device, please refresh the list."));
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_peripheral_empty_small_2x"), QString()).pixmap(45, 60));
}

void PeripheralListWidget::setMainLayout()
{
    m_mainLayout->addWidget(m_scrollArea, 1);
    auto* row = new QWidget(this);
    row->setFixedHeight(70);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    auto* line = new QLabel(row);
    line->setFixedHeight(1);
    line->setProperty("DeviceBlackLine", true);
    column->addWidget(line);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* button : {m_prev, m_next}) {
        if (!button)
            continue;
        button->setFixedSize(52, 52);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    column->addStretch();
    m_mainLayout->addWidget(row);
}

DwMediaServerListWidgetItem* PeripheralListWidget::findServerItem(const QString& key, ushort port) const
{
    for (QAbstractButton* button : getContentButtons()) {
        auto* item = qobject_cast<DwMediaServerListWidgetItem*>(button);
        if (item && item->serverPort() == port && item->serverKey() == key)
            return item;
    }
    return nullptr;
}

QList<DwMediaServerListWidgetItem*> PeripheralListWidget::visibleItems() const
{
    QList<DwMediaServerListWidgetItem*> items;
    for (QAbstractButton* button : getContentButtons()) {
        auto* item = qobject_cast<DwMediaServerListWidgetItem*>(button);
        if (item && !item->isHidden())
            items.append(item);
    }
    return items;
}

void PeripheralListWidget::addServerItem(std::shared_ptr<MediaServer> server)
{
    if (!server)
        return;
    if (DwMediaServerListWidgetItem* item = findServerItem(server->ipAddress(), server->softPort())) {
        item->updateServerInfo();
        return;
    }
    if (Korvo::Widgets::NaviSliderContentButton* hidden = getFirstHideContentButton()) {
        hidden->setVisible(true);
        if (auto* item = qobject_cast<DwMediaServerListWidgetItem*>(hidden)) {
            item->setServerKey(server->ipAddress());
            item->setServerPort(server->softPort());
            addContentButton(item);
            item->updateServerInfo();
        }
        return;
    }
    auto* item = new DwMediaServerListWidgetItem(server->ipAddress(), server->softPort());
    addContentButton(item);
    item->updateServerInfo();
}

void PeripheralListWidget::reloadMediaServers()
{
    blockSignals(true);
    contentButtonsHide();
    MediaServerList* registry = MediaServerList::instance();
    for (int i = 0; i < registry->mediaServerCount(); ++i)
        if (const auto server = registry->mediaServerAt(i))
            addServerItem(server);
    blockSignals(false);
    if (registry->mediaServerCount() == 0)
        return;
    auto active = registry->activeMediaServer().lock();
    setActivatedServer(active ? active : registry->mediaServerAt(0));
}

void PeripheralListWidget::removeServerItem(std::shared_ptr<MediaServer> server)
{
    if (!server)
        return;
    if (DwMediaServerListWidgetItem* item = findServerItem(server->ipAddress(), server->softPort()))
        removeItem(item);
}

void PeripheralListWidget::setActivatedServer(std::weak_ptr<Oskan::MediaServer> server)
{
    const auto s = server.lock();
    if (!s)
        return;
    if (DwMediaServerListWidgetItem* item = findServerItem(s->ipAddress(), s->softPort()))
        item->updateServerInfo();
    const int index = MediaServerList::instance()->indexOfMediaServer(s);
    setActivatedItem(index < 0 ? 0 : index);
}

void PeripheralListWidget::updateServerOnlineStatus(std::weak_ptr<Oskan::MediaServer> server)
{
    const auto s = server.lock();
    if (!s)
        return;
    if (DwMediaServerListWidgetItem* item = findServerItem(s->ipAddress(), s->softPort()))
        item->updateOnlineStyle();
}

void PeripheralListWidget::setItemExpanded(DwMediaServerListWidgetItem* item, bool expanded)
{
    if (!item)
        return;
    item->setVisible(expanded);
    item->setChecked(expanded);
    contentFrameResize();
}

void PeripheralListWidget::slotMediaProgramActived()
{
    if (const auto active = MediaServerList::instance()->activeMediaServer().lock())
        setActivatedServer(active);
}

} // namespace Oskan
