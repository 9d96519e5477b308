// The tray panel's device table: rebuilds, the unchanged-table shortcut, single-port
// reconnects and hover tooltips.
#include "tablefixture.h"
#include "waituntil.h"

#include <logcapture.h>

#include <gtest/gtest.h>

#include <QToolButton>

#include <QHeaderView>
#include <QToolTip>

using namespace testhelpers;

namespace {

// Every signal of the table, in order, as text.
class TableSignals : public QObject
{
public:
    explicit TableSignals(DeviceTableInfoWidget &table)
    {
        connect(&table, &DeviceTableInfoWidget::signal_ResetMainWindow, this,
                [this](bool enable) { events << QStringLiteral("reset:%1").arg(enable); });
        connect(&table, &DeviceTableInfoWidget::signal_ReconnectOnePort, this,
                [this](const QString &port) { events << QStringLiteral("reconnect:") + port; });
        connect(&table, &DeviceTableInfoWidget::signal_Close, this, [this] { events << QStringLiteral("close"); });
    }
    QStringList events;
};

const Map_UIDeviceInfo kThreePorts = makeTable({
    {"abc:5200@Win_H_221", "1AB", 2, 3},
    {"127.0.0.1:5200@Win_H_221", "X7", 1, 1},
    {"Zed@Win_H_221", "", 0, 0},
});

TEST(DeviceTable, startsEmptyWithTheSixColumns)
{
    DeviceTableInfoWidget table;
    EXPECT_EQ(table.titleText(), QStringLiteral("Serial total: 0"));
    EXPECT_EQ(table.model()->rowCount(), 0);
    const QStringList expected = {"Result", "Port", "EquipType", "Count", "Status", "Reconnect"};
    const int widths[] = {53, 140, 78, 45, 70, 72};
    ASSERT_EQ(table.model()->columnCount(), expected.size());
    for (int column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(table.model()->horizontalHeaderItem(column)->text(), expected.at(column));
        EXPECT_EQ(table.tableView()->columnWidth(column), widths[column]);
    }
    EXPECT_FALSE(table.tableView()->horizontalHeader()->isEnabled());
    EXPECT_TRUE(table.tableView()->verticalHeader()->isHidden());
    EXPECT_EQ(table.tableView()->selectionMode(), QAbstractItemView::NoSelection);
}

TEST(DeviceTable, rebuildListsPortsInByteOrder)
{
    DeviceTableInfoWidget table;
    TableSignals recorded(table);
    table.slot_updateDeviceTableWidget(kThreePorts, false);

    ASSERT_EQ(table.model()->rowCount(), 3);
    struct Expected
    {
        const char *port;
        const char *type;
        const char *count;
        bool icon;
    };
    // '1' < 'Z' < 'a': plain byte order of the keys.
    const Expected rows[] = {
        {"127.0.0.1:5200@Win_H_221", "X7", "1", true},
        {"Zed@Win_H_221", "", "0", true},
        {"abc:5200@Win_H_221", "1AB", "3", true},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColPort), QString::fromLatin1(rows[row].port));
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColEquipType), QString::fromLatin1(rows[row].type));
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColCount), QString::fromLatin1(rows[row].count));
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColStatus), QStringLiteral("Complete"));
        ASSERT_NE(reconnectButton(table, row), nullptr);
        EXPECT_EQ(reconnectButton(table, row)->text(), QStringLiteral("Reconnect"));
        EXPECT_TRUE(reconnectButton(table, row)->isEnabled());
        ASSERT_NE(iconLabel(table, row), nullptr);
        EXPECT_FALSE(iconLabel(table, row)->pixmap(Qt::ReturnByValue).isNull());
    }
    EXPECT_EQ(table.titleText(), QStringLiteral("Serial total : 3"));
    EXPECT_EQ(recorded.events, QStringList{"reset:1"});
}

TEST(DeviceTable, aStatusWithoutPictureShowsAnEmptyIcon)
{
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(makeTable({{"p1", "T", 7, 1}, {"p2", "T", -1, 1}}), false);
    ASSERT_EQ(table.model()->rowCount(), 2);
    EXPECT_TRUE(iconLabel(table, 0)->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(iconLabel(table, 1)->pixmap(Qt::ReturnByValue).isNull());
}

TEST(DeviceTable, anEmptyTableClearsTheRows)
{
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(kThreePorts, false);
    table.slot_updateDeviceTableWidget(Map_UIDeviceInfo(), false);
    EXPECT_EQ(table.model()->rowCount(), 0);
    EXPECT_EQ(table.titleText(), QStringLiteral("Serial total : 0"));
}

TEST(DeviceTable, reconnectMarksOnlyItsRowAndSignalsInOrder)
{
    LogCapture log;
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(kThreePorts, false);
    TableSignals recorded(table);

    reconnectButton(table, 1)->click();

    EXPECT_EQ(recorded.events, (QStringList{"reset:0", "reconnect:Zed@Win_H_221"}));
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const bool clicked = row == 1;
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColStatus),
                  clicked ? QStringLiteral("Connecting") : QStringLiteral("Complete"));
        EXPECT_EQ(reconnectButton(table, row)->isEnabled(), !clicked);
    }
    EXPECT_TRUE(log.contains("One Port Reconnect ,row: 1,column:5,strPort:Zed@Win_H_221", 1));
}

TEST(DeviceTable, anUnchangedTableKeepsRowsAndResetsThem)
{
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(kThreePorts, false);
    QPushButton *const before = reconnectButton(table, 2);
    reconnectButton(table, 2)->click();
    TableSignals recorded(table);

    // The map is ignored when it is reported unchanged.
    table.slot_updateDeviceTableWidget(Map_UIDeviceInfo(), true);

    EXPECT_EQ(table.model()->rowCount(), 3);
    EXPECT_EQ(reconnectButton(table, 2), before);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColStatus), QStringLiteral("Complete"));
        EXPECT_TRUE(reconnectButton(table, row)->isEnabled());
    }
    EXPECT_EQ(table.titleText(), QStringLiteral("Serial total : 3"));
    EXPECT_EQ(recorded.events, QStringList{"reset:1"});
}

TEST(DeviceTable, setAllPortStatusSetsEveryRow)
{
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(kThreePorts, false);
    reconnectButton(table, 0)->click();
    table.setAllPortStatus(false);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColStatus), QStringLiteral("Connecting"));
        EXPECT_TRUE(reconnectButton(table, row)->isEnabled());
    }
}

TEST(DeviceTable, clicksThatNameNoPortAreIgnored)
{
    LogCapture log;
    DeviceTableInfoWidget table;
    table.slot_updateDeviceTableWidget(makeTable({{"", "T", 2, 1}}), false);
    TableSignals recorded(table);

    reconnectButton(table, 0)->click();
    EXPECT_TRUE(log.contains("m_strCurSelectDevicePort is empty!", 3));
    EXPECT_EQ(cellText(table, 0, DeviceTableInfoWidget::ColStatus), QStringLiteral("Complete"));

    // Not sent by a button: nothing happens.
    table.slot_OnBtnClicked();
    QPushButton stray(QStringLiteral("Reconnect"));
    QObject::connect(&stray, &QPushButton::clicked, &table, &DeviceTableInfoWidget::slot_OnBtnClicked);
    stray.click();
    EXPECT_TRUE(recorded.events.isEmpty());

    // A row whose port cell was taken away names no port either.
    table.slot_updateDeviceTableWidget(makeTable({{"p1", "T", 2, 1}}), false);
    recorded.events.clear();
    delete table.model()->takeItem(0, DeviceTableInfoWidget::ColPort);
    reconnectButton(table, 0)->click();
    EXPECT_TRUE(reconnectButton(table, 0)->isEnabled());
    EXPECT_TRUE(recorded.events.isEmpty());
}

TEST(DeviceTable, closeButtonAsksToClose)
{
    DeviceTableInfoWidget table;
    TableSignals recorded(table);
    auto *close = table.findChild<QToolButton *>(QStringLiteral("closeBtn"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(recorded.events, QStringList{"close"});
}

TEST(DeviceTable, hoverShowsTextCellsOnly)
{
    DeviceTableInfoWidget table;
    table.show();
    table.slot_updateDeviceTableWidget(kThreePorts, false);
    struct Case
    {
        int column;
        const char *tip; // nullptr: hidden
    };
    const Case cases[] = {
        {DeviceTableInfoWidget::ColPort, "127.0.0.1:5200@Win_H_221"},
        {DeviceTableInfoWidget::ColResult, nullptr},
        {DeviceTableInfoWidget::ColEquipType, "X7"},
        {DeviceTableInfoWidget::ColReconnect, nullptr},
        {DeviceTableInfoWidget::ColCount, "1"},
        {DeviceTableInfoWidget::ColStatus, "Complete"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        table.slot_tableWidgetEntered(table.model()->index(0, c.column));
        if (c.tip) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QString::fromLatin1(c.tip));
        } else {
            // Qt lets a tip fade out after a moment.
            EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
        }
    }
    table.slot_tableWidgetEntered(table.model()->index(2, DeviceTableInfoWidget::ColPort));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("abc:5200@Win_H_221"));
    table.slot_tableWidgetEntered(QModelIndex());
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
}

} // namespace
