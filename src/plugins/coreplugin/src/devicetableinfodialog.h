#pragma once
// A dialog listing the device server's links, one row per link port: state picture,
// device type, cascaded device count, status and a Reconnect button. A button above the
// table shows the server version and restarts the server.

#include <coreplugin/core_global.h>

#include <zelkwidgets/framelessdialog.h>

#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QStringList>

class EquipmentInfo;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace DeviceListUI {

struct ST_UIDeviceInfo
{
    QString strEquipType;
    // 2 complete, 1 warning, 0 error.
    int nLinkStatus = 0;
    // One entry per cascaded device.
    QStringList listDevice;
};

// Link port description -> row data.
using Map_UIDeviceInfo = QMap<QString, ST_UIDeviceInfo>;

} // namespace DeviceListUI

class CORE_EXPORT DeviceTableInfoDialog : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    enum Column { ResultColumn, PortColumn, EquipTypeColumn, CountColumn, StatusColumn, ReconnectColumn };

    explicit DeviceTableInfoDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DeviceTableInfoDialog() override;

    void getMapUIDeviceInfo(DeviceListUI::Map_UIDeviceInfo& map);
    // The rows' data of an equipment table (device key -> record), in the table's order.
    static void fillMapUIDeviceInfo(const QMap<QString, EquipmentInfo>& equipment, DeviceListUI::Map_UIDeviceInfo& map);

    QPushButton* serverButton() const { return m_serverButton; }
    QTableView* tableView() const { return m_tableView; }
    QStandardItemModel* model() const { return m_model; }

public slots:
    void slot_OnBtnClicked();
    void slot_updateDeviceTableWidget(const DeviceListUI::Map_UIDeviceInfo& map, bool bIsSame);
    void slot_tableWidgetEntered(const QModelIndex& index);
    void slot_restartServer();

private:
    void updateServerButton();
    void refresh();
    void applyColumnLayout();

    QVBoxLayout* m_layout;
    QPushButton* m_serverButton;
    QTableView* m_tableView;
    QStandardItemModel* m_model;
    Korvo::Widgets::WaitingDialog* m_waitingDialog;
    QMap<int, QPixmap> m_statusPixmaps;
};
