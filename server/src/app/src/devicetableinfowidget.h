#pragma once

// DeviceTableInfoWidget: the tray panel's content. A title that counts the ports, a
// close button and a six-column table with one row per device port of the server core:
// link state icon, port, equipment type, number of cascaded devices, status text and a
// "Reconnect" button for that one port.

#include <pemoservercore/uideviceinfo.h>

#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QVBoxLayout;

class DeviceTableInfoWidget : public QWidget
{
    Q_OBJECT

public:
    enum Column { ColResult = 0, ColPort, ColEquipType, ColCount, ColStatus, ColReconnect, ColumnCount };

    explicit DeviceTableInfoWidget(QWidget *parent = nullptr);
    ~DeviceTableInfoWidget() override;

    // Every row's Status reads "Complete" (true) or "Connecting" (false); every row's
    // Reconnect button is enabled again.
    void setAllPortStatus(bool bComplete);

    QTableView *tableView() const { return m_pTableView; }
    QStandardItemModel *model() const { return m_pModel; }
    QString titleText() const;

signals:
    void signal_ReconnectOnePort(const QString &strPort);
    void signal_Close();
    // false when a single-port reconnect starts, true after every table update.
    void signal_ResetMainWindow(bool bIsReConnectEnable);

public slots:
    void slot_updateDeviceTableWidget(Map_UIDeviceInfo deviceMap, bool bIsSame);
    void slot_OnBtnClicked();
    void slot_tableWidgetEntered(QModelIndex index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initTable();
    void setColumnWidths();
    QStandardItem *makeTextItem(const QString &strText, Qt::Alignment alignment) const;
    void setStatusText(int nRow, bool bComplete);

    QLabel *m_pTitleLabel = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;
    QHBoxLayout *m_pTopLayout = nullptr;
    QTableView *m_pTableView = nullptr;
    QStandardItemModel *m_pModel = nullptr;
    QMap<int, QPixmap> m_statusIconMap;
    QString m_strCurSelectDevicePort;
};
