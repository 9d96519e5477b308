#pragma once
// The desktop application's single top-level window: the window body inside the
// frameless shell, the core services, the mode manager, the global actions, the status
// bar items and clock, the property pop-up, the about dialog, start-up and shutdown.

#include "framelesswindow.h"
#include "versiondialog.h"

#include <coreplugin/core_global.h>
#include <coreplugin/icore.h>

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Core {

class ModeManager;

namespace Internal {

class FancyTabWidget;
class VersionDialog;

class CORE_EXPORT MainWindow : public FramelessWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool init(QString* errorMessage);
    void extensionsInitialized();
    void aboutToShutdown();

    // The clock label's text: "%1\n%2" with the time part and "dd/MM/yyyy". Type 1 is the
    // twelve-hour clock.
    static QString clockText(const QTime& time, const QDate& date, int clockType);

    QStatusBar* statusBar() const;
    FancyTabWidget* body() const { return m_body; }
    ModeManager* modeManager() const { return m_modeManager; }
    Korvo::Widgets::WaitingDialog* waitingDialog() const { return m_waitingDialog; }
    VersionDialog* versionDialog() const { return m_versionDialog; }
    QToolButton* serverButton() const { return m_serverButton; }
    QToolButton* languageButton() const { return m_languageButton; }
    QLabel* clockLabel() const { return m_clockLabel; }
    void addPreCloseListener(const std::function<bool()>& listener) { m_preCloseListeners.append(listener); }
    void appendAboutInformation(const QString& line) { m_aboutInformation.append(line); }
    QStringList additionalAboutInformation() const { return m_aboutInformation; }
    void saveSettings();
    void setMainToolBarEanble(bool enabled);
    void setPropertyPopupVisible(bool visible);
    void setPropertyPopupDisable(bool disabled);
    void setSystemTimeType(int type);
    int systemTimeType() const { return m_clockType; }
    bool getReadDeviceDataStatus() const { return m_syncing; }
    void restartPemoServer() {}
    void savelockpanelStatus(bool) {}
    int notAddedDeviceNumber() const { return m_notAddedDevices; }
    void showVersionDialog();
    // The answer of the hub's message-box request.
    int showHubMessageBox(int type, const QString& text);
    void showHubStatusBarMsg(int type, const QString& text, int ms);

signals:
    void inputVideoImageCopyFinished();

public slots:
    void slot_PropertyPopup();
    void slot_reconnectServer();
    void slot_ReadCurrentDeviceData() {}
    void slot_SaveCurrentDeviceData() {}
    void updateShowTime();
    void mouseStatusChanged();
    void slot_mousePlugin(const QString&) {}
    void getMouseCount() { m_mouseCount = 1; }
    void slot_mouseMove() {}
    void slot_touchEnd() {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void createStatusBar();
    void createConnects();
    void createCommandManager();
    void retranslateUi();
    void restoreWindowState();
    void saveWindowState();
    void fitToPrimaryScreen();
    bool inDragArea(const QPoint& pos) const;

    ICore* m_coreImpl = nullptr;
    QStringList m_aboutInformation;
    QList<std::function<bool()>> m_preCloseListeners;
    ModeManager* m_modeManager = nullptr;
    FancyTabWidget* m_body = nullptr;
    QPointer<VersionDialog> m_versionDialog;
    int m_devicesCount = 0;
    int m_notAddedDevices = 0;
    QToolButton* m_serverButton = nullptr;
    QToolButton* m_languageButton = nullptr;
    QMenu* m_languageMenu = nullptr;
    QLabel* m_clockLabel = nullptr;
    QTimer* m_clockTimer = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_readAction = nullptr;
    QAction* m_propertyAction = nullptr;
    QAction* m_reconnectAction = nullptr;
    QLabel* m_mouseEffectLabel = nullptr;
    int m_mouseCount = 0;
    bool m_dragging = false;
    QPoint m_dragOffset;
    int m_clockType = 0;
    Korvo::Widgets::WaitingDialog* m_waitingDialog = nullptr;
    bool m_syncing = false;
    QString m_versionText;
};

} // namespace Internal
} // namespace Core
