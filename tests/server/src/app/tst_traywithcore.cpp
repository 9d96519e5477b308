// The tray window on the real server core with emulated devices: the devices the core
// finds appear in the table as "Complete" with their type and count, a row's Reconnect
// searches the port again, and ReconnectAll brings every row and the menu entry back
// once the core has answered. A picture of the panel is left beside the test for a look.
#include "mainwindow.h"
#include "privatenetwork.h"
#include "tablefixture.h"
#include "waituntil.h"

#include <deviceemu/deviceemulator.h>
#include <logcapture.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/pemoserverstub.h>
#include <testoutput.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace testhelpers;

namespace {

constexpr int kFindMs = 60000;
constexpr std::size_t kCascade = 2;

std::string describe(const DeviceTableInfoWidget &table)
{
    std::string text = table.titleText().toStdString();
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        text += "\n";
        for (int column = DeviceTableInfoWidget::ColPort; column <= DeviceTableInfoWidget::ColStatus; ++column)
            text += cellText(table, row, column).toStdString() + " | ";
        text += reconnectButton(table, row)->isEnabled() ? "enabled" : "disabled";
    }
    return text;
}

bool allComplete(const DeviceTableInfoWidget &table, int rows)
{
    if (table.model()->rowCount() != rows)
        return false;
    for (int row = 0; row < rows; ++row) {
        if (cellText(table, row, DeviceTableInfoWidget::ColStatus) != QStringLiteral("Complete") ||
            !reconnectButton(table, row)->isEnabled())
            return false;
    }
    return true;
}

TEST(TrayWithCore, emulatedDevicesAreListedAndReconnect)
{
    const QString skip = enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    const QString settings = root.filePath(QStringLiteral("korvoserver.ini"));
    {
        QFile in(QStringLiteral(KORVOSERVER_INI));
        QFile out(settings);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        // LAN only: the machine's serial ports and USB devices stay out of the test.
        out.write(in.readAll().replace("SupportLinkMode=0|1|2", "SupportLinkMode=0"));
    }
    ASSERT_TRUE(ServerCfg::instance().loadCfg(QFile::encodeName(settings).toStdString()));

    DeviceEmu::DeviceConfig config;
    config.cascade.resize(kCascade);
    DeviceEmu::DeviceEmulator devices;
    ASSERT_TRUE(devices.start(2, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses)) << devices.error();

    std::shared_ptr<PemoServerStub> stub(new PemoServerStub());
    MainWindow window(stub);
    DeviceTableInfoWidget &table = *window.deviceTable();
    ASSERT_TRUE(stub->startServer());

    ASSERT_TRUE(waitUntil([&] { return allComplete(table, 2); }, kFindMs)) << describe(table);
    const QString desc = QString::fromStdString(ServerCfg::instance().getDevicePortServerDesc());
    EXPECT_EQ(cellText(table, 0, DeviceTableInfoWidget::ColPort), QStringLiteral("127.0.0.2:5200@") + desc);
    EXPECT_EQ(cellText(table, 1, DeviceTableInfoWidget::ColPort), QStringLiteral("127.0.0.3:5200@") + desc);
    for (int row = 0; row < 2; ++row) {
        EXPECT_FALSE(cellText(table, row, DeviceTableInfoWidget::ColEquipType).isEmpty());
        EXPECT_EQ(cellText(table, row, DeviceTableInfoWidget::ColCount), QString::number(kCascade));
        EXPECT_FALSE(iconLabel(table, row)->pixmap(Qt::ReturnByValue).isNull());
    }
    EXPECT_EQ(table.titleText(), QStringLiteral("Serial total : 2"));

    window.show();
    const QString picture = tiventest::testOutputFile(QStringLiteral("korvoserverapp"), QStringLiteral("korvoserver-tray.png"));
    EXPECT_TRUE(window.grab().save(picture));
    std::cout << "tray panel picture: " << picture.toStdString() << std::endl;
    window.hide();

    // One row: the row waits for the core, which has the port in hand.
    LogCapture log;
    reconnectButton(table, 0)->click();
    EXPECT_EQ(cellText(table, 0, DeviceTableInfoWidget::ColStatus), QStringLiteral("Connecting"));
    EXPECT_FALSE(reconnectButton(table, 0)->isEnabled());
    EXPECT_FALSE(window.reconnectAllAction()->isEnabled());
    EXPECT_TRUE(log.waitFor("port:127.0.0.2:5200@" + desc.toStdString()));
    // The linked port is searched again, and its row comes back with the next table.
    EXPECT_TRUE(waitUntil([&] { return window.reconnectAllAction()->isEnabled() && allComplete(table, 2); }, kFindMs))
        << describe(table);

    // All rows: every row and the menu entry come back once the core has answered.
    window.reconnectAllAction()->trigger();
    EXPECT_FALSE(window.reconnectAllAction()->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return window.reconnectAllAction()->isEnabled() && allComplete(table, 2); }, kFindMs))
        << describe(table);

    stub->stopServer();
    devices.stop();
}

} // namespace
