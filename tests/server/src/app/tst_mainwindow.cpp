// The tray window with the stand-in facade: construction, the cross-thread table feed,
// the tray clicks, ReconnectAll, single-port reconnects, hiding and Exit.
#include "fakeserverstub.h"
#include "mainwindow.h"
#include "tablefixture.h"
#include "waituntil.h"

#include <logcapture.h>
#include <pemoservercore/pemoserverstub.h>
#include <testoutput.h>

#include <gtest/gtest.h>

#include <QToolButton>

#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <thread>

using namespace testhelpers;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fakeServerStubState().reset();
        m_stub = std::make_shared<PemoServerStub>();
        m_window = std::make_unique<MainWindow>(m_stub);
    }
    void TearDown() override
    {
        m_window.reset();
        m_stub.reset();
    }

    // Feeds the table as the core does: from a thread of its own, through the accesser.
    void feedFromCoreThread(const Map_UIDeviceInfo &map, bool bIsSame)
    {
        IUIAccesser *accesser = fakeServerStubState().uiAccesser;
        ASSERT_NE(accesser, nullptr);
        std::thread core([accesser, map, bIsSame] {
            Map_UIDeviceInfo local = map;
            accesser->signal_UIDeviceChange(local, bIsSame);
            // The window got a copy: the core may drop its table at once.
            local.clear();
        });
        core.join();
    }

    DeviceTableInfoWidget &table() { return *m_window->deviceTable(); }

    std::shared_ptr<PemoServerStub> m_stub;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(MainWindowTest, constructionRegistersAndSetsUpThePanel)
{
    EXPECT_EQ(fakeServerStubState().uiAccesser, static_cast<IUIAccesser *>(m_window.get()));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("KorvoServer"));
    EXPECT_EQ(m_window->minimumSize(), QSize(540, 320));
    EXPECT_EQ(m_window->maximumSize(), QSize(540, 320));
    const Qt::WindowFlags flags = m_window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(m_window->testAttribute(Qt::WA_AlwaysShowToolTips));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->centralWidget(), m_window->deviceTable());
    EXPECT_TRUE(m_window->styleSheet().contains(QStringLiteral("QLabel#titleLabel")));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(m_window->pos(), QPoint(available.right() + 1 - 540 - 1, available.bottom() + 1 - 320 - 3));

    EXPECT_EQ(m_window->trayIcon()->toolTip(), QStringLiteral("KorvoServer"));
    EXPECT_FALSE(m_window->trayIcon()->icon().isNull());
    QMenu *menu = m_window->trayIcon()->contextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("ReconnectAll"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(m_window->reconnectAllAction()->isEnabled());
}

TEST_F(MainWindowTest, aTableFromACoreThreadReachesTheHiddenPanel)
{
    feedFromCoreThread(makeTable({{"127.0.0.1:5200@Win_H_221", "1AB", 2, 1}}), false);
    // Queued: nothing changes until the GUI thread runs its events.
    EXPECT_EQ(table().model()->rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return table().model()->rowCount() == 1; }));
    EXPECT_EQ(cellText(table(), 0, DeviceTableInfoWidget::ColPort), QStringLiteral("127.0.0.1:5200@Win_H_221"));
    EXPECT_EQ(cellText(table(), 0, DeviceTableInfoWidget::ColStatus), QStringLiteral("Complete"));
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MainWindowTest, trayClickTogglesThePanelOtherReasonsOnlyLog)
{
    LogCapture log;
    m_window->trayiconActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(m_window->isVisible());
    for (QSystemTrayIcon::ActivationReason reason : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                                                     QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown})
        m_window->trayiconActivated(reason);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(log.count("QSystemTrayIcon::ActivationReason :", 0), 4);
    EXPECT_TRUE(log.contains("QSystemTrayIcon::ActivationReason :1 is unknown ", 0));
    m_window->trayiconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MainWindowTest, deactivationAndTheCloseButtonHideThePanel)
{
    m_window->show();
    QEvent deactivate(QEvent::WindowDeactivate);
    EXPECT_TRUE(QCoreApplication::sendEvent(m_window.get(), &deactivate));
    EXPECT_FALSE(m_window->isVisible());

    m_window->show();
    table().findChild<QToolButton *>(QStringLiteral("closeBtn"))->click();
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MainWindowTest, reconnectAllIsDisabledUntilTheNextTable)
{
    table().slot_updateDeviceTableWidget(makeTable({{"a", "T", 2, 1}, {"b", "T", 2, 2}}), false);
    m_window->reconnectAllAction()->trigger();
    EXPECT_EQ(fakeServerStubState().count("reConnectAllPort"), 1);
    // The menu does not offer a disabled entry.
    EXPECT_FALSE(m_window->reconnectAllAction()->isEnabled());
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(cellText(table(), row, DeviceTableInfoWidget::ColStatus), QStringLiteral("Connecting"));

    feedFromCoreThread(Map_UIDeviceInfo(), true);
    ASSERT_TRUE(waitUntil([&] { return m_window->reconnectAllAction()->isEnabled(); }));
    EXPECT_EQ(cellText(table(), 0, DeviceTableInfoWidget::ColStatus), QStringLiteral("Complete"));
}

// The Port column takes the free room to the table's right: a port the window can hold
// shows whole, the other columns keep their widths, and a port too long for the window
// stays within the table and shows whole in its tip.
TEST_F(MainWindowTest, aPortTheWindowCanHoldShowsWhole)
{
    const std::string fits = "127.0.0.2:5200@Win_lab-vm_221";
    const std::string tooLong = "192.168.100.200:5200@Win_korvo-build-host-of-the-lab_221";
    // The table arrives while the panel is hidden, as it does until the tray icon is clicked.
    feedFromCoreThread(makeTable({{fits, "7506", 2, 2}, {tooLong, "7506", 2, 2}}), false);
    ASSERT_TRUE(waitUntil([&] { return table().model()->rowCount() == 2; }));
    m_window->show();
    QCoreApplication::processEvents();
    QTableView *view = table().tableView();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const auto textWidth = [&](int row) {
        const QModelIndex cell = table().model()->index(row, DeviceTableInfoWidget::ColPort);
        const QFontMetrics metrics(cell.data(Qt::FontRole).value<QFont>());
        return metrics.horizontalAdvance(cell.data().toString()) + 2 * margin;
    };
    const int portWidth = view->columnWidth(DeviceTableInfoWidget::ColPort);
    EXPECT_GT(textWidth(0), 140) << "the case needs more than the Port column's own width";
    EXPECT_LE(textWidth(0), portWidth) << "a port the window can hold shows whole";
    EXPECT_GT(textWidth(1), portWidth);

    const int others[] = {53, 0, 78, 45, 70, 72};
    for (int column = 0; column < DeviceTableInfoWidget::ColumnCount; ++column) {
        if (column != DeviceTableInfoWidget::ColPort) {
            EXPECT_EQ(view->columnWidth(column), others[column]) << column;
        }
    }
    const QHeaderView *header = view->horizontalHeader();
    EXPECT_LE(header->sectionViewportPosition(DeviceTableInfoWidget::ColReconnect) +
                  view->columnWidth(DeviceTableInfoWidget::ColReconnect),
              view->viewport()->width())
        << "Reconnect stays whole in the table";
    const QString picture = tiventest::testOutputFile(QStringLiteral("korvoserverapp"), QStringLiteral("tray-long-ports.png"));
    EXPECT_TRUE(m_window->grab().save(picture));

    table().slot_tableWidgetEntered(table().model()->index(1, DeviceTableInfoWidget::ColPort));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(tooLong));

    // Short ports leave the Port column at its own width.
    feedFromCoreThread(makeTable({{"COM3@Win_H_221", "T", 2, 1}}), false);
    ASSERT_TRUE(waitUntil([&] { return table().model()->rowCount() == 1; }));
    EXPECT_EQ(view->columnWidth(DeviceTableInfoWidget::ColPort), 140);
}

TEST_F(MainWindowTest, aRowReconnectGoesToTheCore)
{
    table().slot_updateDeviceTableWidget(makeTable({{"COM3@Win_H_221", "T", 2, 1}}), false);
    reconnectButton(table(), 0)->click();
    EXPECT_EQ(fakeServerStubState().count("reConnectOnePort:COM3@Win_H_221"), 1);
    // A single-port reconnect blocks ReconnectAll too until the next table.
    EXPECT_FALSE(m_window->reconnectAllAction()->isEnabled());
}

TEST_F(MainWindowTest, exitStopsTheCoreOnceAndEndsTheLoopWithZero)
{
    LogCapture log;
    QEventLoop loop;
    QTimer::singleShot(0, m_window->exitAction(), &QAction::trigger);
    QTimer::singleShot(0, m_window.get(), &MainWindow::slot_exit);
    QTimer::singleShot(kWaitMs, &loop, [&loop] { loop.exit(99); });
    EXPECT_EQ(loop.exec(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fakeServerStubState().count("stopServer"), 1);
    EXPECT_TRUE(log.contains("Manual exit KorvoServer", 1));
}

TEST_F(MainWindowTest, destructionWithdrawsTheAccesser)
{
    m_window.reset();
    EXPECT_EQ(fakeServerStubState().uiAccesser, nullptr);
    // The facade's owners are the entry and the window: the window's copy is gone.
    EXPECT_EQ(m_stub.use_count(), 1);
}

TEST_F(MainWindowTest, withoutTrayHostTheIconStaysHiddenAndIsLogged)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "a tray host is running";
    LogCapture log;
    MainWindow second(m_stub);
    EXPECT_FALSE(second.trayIcon()->isVisible());
    EXPECT_TRUE(log.contains("no system tray available", 2));
}

} // namespace
