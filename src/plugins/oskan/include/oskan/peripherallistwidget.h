#pragma once
// The server column of the peripheral page: one checkable item per media server
// (software name and address, styled by the online flag); the checked item names the
// registry's active server. Items are pooled and reused.

#include <oskan/oskan_global.h>

#include <oskan/mediaserver.h>

#include <korvowidgets/navislidercontentbutton.h>
#include <korvowidgets/navisliderframe.h>

#include <memory>

class QLabel;

namespace Oskan {

class OSKAN_EXPORT DwMediaServerListWidgetItem : public Korvo::Widgets::NaviSliderContentButton
{
    Q_OBJECT
public:
    DwMediaServerListWidgetItem(const QString& key, ushort port, QWidget* parent = nullptr);

    QString serverKey() const { return m_key; }
    ushort serverPort() const { return m_port; }
    void setServerKey(const QString& key) { m_key = key; }
    void setServerPort(ushort port) { m_port = port; }
    void updateServerInfo();
    void updateOnlineStyle();
    QString nameText() const;
    QString addressText() const;
    QSize sizeHint() const override { return QSize(200, 60); }
    void retranslateUi() override {}

signals:
    void mediaServerPressed(QString strPeripheralKey, ushort port);
    void mediaServerReleased(QString strPeripheralKey, ushort port);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_name;
    QLabel* m_address;
    QString m_key;
    ushort m_port;
};

class OSKAN_EXPORT PeripheralListWidget : public Korvo::Widgets::NaviSliderFrame
{
    Q_OBJECT
public:
    explicit PeripheralListWidget(QWidget* parent = nullptr);

    void retranslateUi() override;
    void addServerItem(std::shared_ptr<MediaServer> server);
    DwMediaServerListWidgetItem* findServerItem(const QString& key, ushort port) const;
    void reloadMediaServers();
    void removeServerItem(std::shared_ptr<MediaServer> server);
    void setActivatedServer(std::weak_ptr<Oskan::MediaServer> server);
    void updateServerOnlineStatus(std::weak_ptr<Oskan::MediaServer> server);
    // One item shown and checked (expanded) or hidden and unchecked, as
    // contentButtonsHide(bool) does for all of them.
    void setItemExpanded(DwMediaServerListWidgetItem* item, bool expanded);
    // Visible items in strip order.
    QList<DwMediaServerListWidgetItem*> visibleItems() const;

public slots:
    void slotMediaProgramActived();

protected:
    void setMainLayout() override;
};

} // namespace Oskan
