#include "mainwindow.h"

#include "devicetableinfowidget.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/pemoserverstub.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaType>
#include <QScreen>

namespace {

constexpr int kPanelWidth = 540;
constexpr int kPanelHeight = 320;

QString readStyleSheet()
{
    QFile file(QStringLiteral(":/Resource/Qss/PemoServer.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

MainWindow::MainWindow(std::shared_ptr<PemoServerStub> pServerStub, QWidget *parent)
    : QMainWindow(parent), m_pServerStub(std::move(pServerStub))
{
    setStyleSheet(readStyleSheet());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("KorvoServer"));

    setFixedSize(kPanelWidth, kPanelHeight);
    // Bottom-right corner of the primary screen's free area, just above the task bar.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.x() + available.width() - kPanelWidth - 1,
             available.y() + available.height() - kPanelHeight - 3);
    }

    m_pTrayIcon = new QSystemTrayIcon(this);
    m_pTrayIcon->setIcon(QIcon(QStringLiteral(":/Resource/Image/tray.png")));
    m_pTrayIcon->setToolTip(tr("KorvoServer"));
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayiconActivated);

    m_pReconnectAllAction = new QAction(tr("ReconnectAll"), this);
    connect(m_pReconnectAllAction, &QAction::triggered, this, &MainWindow::slot_reConnectAllPort);
    m_pExitAction = new QAction(tr("Exit"), this);
    connect(m_pExitAction, &QAction::triggered, this, &MainWindow::slot_exit);
    m_pContextMenu = new QMenu(this);
    m_pContextMenu->addAction(m_pReconnectAllAction);
    m_pContextMenu->addAction(m_pExitAction);
    m_pTrayIcon->setContextMenu(m_pContextMenu);

    m_pDeviceTable = new DeviceTableInfoWidget(this);
    connect(m_pDeviceTable, &DeviceTableInfoWidget::signal_Close, this, &MainWindow::slot_close);
    connect(m_pDeviceTable, &DeviceTableInfoWidget::signal_ReconnectOnePort, this, &MainWindow::slot_ReConnectOnePort);
    connect(m_pDeviceTable, &DeviceTableInfoWidget::signal_ResetMainWindow, this, &MainWindow::slot_resetActionMenu);
    setCentralWidget(m_pDeviceTable);

    // Without a tray host (a desktop without a notification area) the server runs on
    // and is ended by SIGTERM or SIGINT instead of the tray's Exit.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_pTrayIcon->show();
    else
        PEMO_LOG(2, "no system tray available, KorvoServer runs without its tray icon");
    installEventFilter(this);

    qRegisterMetaType<Map_UIDeviceInfo>("Map_UIDeviceInfo");
    connect(this, &MainWindow::signal_UIDeviceChange, m_pDeviceTable,
            &DeviceTableInfoWidget::slot_updateDeviceTableWidget, Qt::AutoConnection);

    if (m_pServerStub)
        m_pServerStub->setUIAccesser(this);
}

MainWindow::~MainWindow()
{
    disconnect(m_pDeviceTable, nullptr, this, nullptr);
    // The core must not reach a destroyed window through its stored pointer.
    if (m_pServerStub)
        m_pServerStub->setUIAccesser(nullptr);
    m_pServerStub.reset();
}

void MainWindow::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger) {
        setVisible(!isVisible());
        if (isVisible())
            activateWindow();
        return;
    }
    PEMO_LOG(0, "QSystemTrayIcon::ActivationReason :%d is unknown ", static_cast<int>(reason));
}

void MainWindow::slot_reConnectAllPort()
{
    PEMO_LOG(1, "ReconnectAll... from Contextmenu");
    m_pDeviceTable->setAllPortStatus(false);
    m_pReconnectAllAction->setEnabled(false);
    if (m_pServerStub)
        m_pServerStub->reConnectAllPort();
}

void MainWindow::slot_exit()
{
    // Exit and SIGTERM may both arrive; the core is stopped once.
    if (m_bExiting)
        return;
    m_bExiting = true;
    PEMO_LOG(1, "********************************Manual exit KorvoServer********************************!\n\n");
    if (m_pServerStub)
        m_pServerStub->stopServer();
    PemoSpdLog::getLoger().flush_log();
    QCoreApplication::exit(0);
}

void MainWindow::slot_ReConnectOnePort(const QString &strPort)
{
    if (m_pServerStub)
        m_pServerStub->reConnectOnePort(strPort.toStdString());
}

void MainWindow::slot_close()
{
    hide();
}

void MainWindow::slot_resetActionMenu(bool bIsReConnectEnable)
{
    m_pReconnectAllAction->setEnabled(bIsReConnectEnable);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
