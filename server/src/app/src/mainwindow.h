#pragma once

// MainWindow: the server's tray presence. It owns the tray icon with its menu
// (ReconnectAll, Exit) and a small frameless panel above the task bar that shows the
// device table. It is also the core's UI accessor: the core emits signal_UIDeviceChange
// on its own threads and the queued connection brings a copy of the table to the panel
// on the GUI thread.

#include <pemoservercore/iuiaccesser.h>
#include <pemoservercore/uideviceinfo.h>

#include <QMainWindow>
#include <QSystemTrayIcon>

#include <memory>

class DeviceTableInfoWidget;
class PemoServerStub;
class QAction;
class QMenu;

class MainWindow : public QMainWindow, public IUIAccesser
{
    Q_OBJECT

public:
    explicit MainWindow(std::shared_ptr<PemoServerStub> pServerStub, QWidget *parent = nullptr);
    ~MainWindow() override;

    DeviceTableInfoWidget *deviceTable() const { return m_pDeviceTable; }
    QSystemTrayIcon *trayIcon() const { return m_pTrayIcon; }
    QAction *reconnectAllAction() const { return m_pReconnectAllAction; }
    QAction *exitAction() const { return m_pExitAction; }

signals:
    // The UI accessor operation: emitted on server-core threads.
    void signal_UIDeviceChange(const Map_UIDeviceInfo &map, bool bIsSame);

public slots:
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);
    void slot_reConnectAllPort();
    void slot_exit();
    void slot_ReConnectOnePort(const QString &strPort);
    void slot_close();
    void slot_resetActionMenu(bool bIsReConnectEnable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<PemoServerStub> m_pServerStub;
    QSystemTrayIcon *m_pTrayIcon = nullptr;
    QAction *m_pReconnectAllAction = nullptr;
    QAction *m_pExitAction = nullptr;
    QMenu *m_pContextMenu = nullptr;
    DeviceTableInfoWidget *m_pDeviceTable = nullptr;
    bool m_bExiting = false;
};
