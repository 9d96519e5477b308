#pragma once

// Device tables for the tray tests, written as rows of (port, type, status, cascade count).

#include "devicetableinfowidget.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <initializer_list>
#include <string>

namespace testhelpers {

struct Row
{
    std::string port;
    std::string equipType;
    int status;
    int cascades;
};

inline Map_UIDeviceInfo makeTable(std::initializer_list<Row> rows)
{
    Map_UIDeviceInfo map;
    for (const Row &row : rows) {
        ST_UIDeviceInfo &info = map[row.port];
        info.m_strEquipType = row.equipType;
        info.m_nStatus = row.status;
        for (int i = 0; i < row.cascades; ++i)
            info.m_cascadeList.push_back(std::string(1, static_cast<char>(i + 1)));
    }
    return map;
}

inline QString cellText(const DeviceTableInfoWidget &table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

inline QPushButton *reconnectButton(const DeviceTableInfoWidget &table, int row)
{
    return qobject_cast<QPushButton *>(
        table.tableView()->indexWidget(table.model()->index(row, DeviceTableInfoWidget::ColReconnect)));
}

inline QLabel *iconLabel(const DeviceTableInfoWidget &table, int row)
{
    return qobject_cast<QLabel *>(
        table.tableView()->indexWidget(table.model()->index(row, DeviceTableInfoWidget::ColResult)));
}

} // namespace testhelpers
