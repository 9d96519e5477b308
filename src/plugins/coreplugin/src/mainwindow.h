#pragma once
// The desktop application's single top-level window: the window body inside the
// frameless shell, the core services, the mode manager, the global actions, the status
// bar items and clock, the property pop-up, the about dialog, start-up and shutdown.

#include "framelesswindow.h"
#include "versiondialog.h"

#include <coreplugin/core_global.h>
#include <coreplugin/icore.h>

#include <control/controlstruct.h>
#include <model/input.h>

#include <QDate>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QRect>
#include <QVector>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class PemoServerMessageProxy;

namespace Model {
class Device;
}

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Core {

class ModeManager;

namespace Internal {

class FancyTabWidget;
class LockPrimaryScreenDialog;
class VersionDialog;
class WorkThread;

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
    QMenu* languageMenu() const { return m_languageMenu; }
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
    void restartPemoServer() { startPemoServer(false); }
    void savelockpanelStatus(bool locked);
    // Recounts, then the online devices the model does not hold.
    unsigned notAddedDeviceNumber();
    void changeDeviceOnlineStatus();
    // Shows the last operation result in the status bar.
    void operationResRetranslate();
    int knownDevicesCount() const { return m_devicesCount; }
    void showVersionDialog();
    // The answer of the hub's message-box request.
    int showHubMessageBox(int type, const QString& text);
    void showHubStatusBarMsg(int type, const QString& text, int ms);

    // Start-up: configuration, console, echo reader, device cache, server hand-over and
    // the auto-save thread. Run once (initConfigOnce), 50 ms after extensionsInitialized
    // and after the plug-ins' delayed initialisation.
    void initConfig();
    void initConfigOnce();
    void initControl();
    void startPemoServer(bool restart);
    // <application folder>/PemoServer/KorvoServer.
    static QString serverExecutablePath();
    // The port the server's own settings file beside the executable ("korvoserver.ini",
    // "ClientCommunicationCFG/ListenPort") names; 0 when it names none.
    static quint16 serverListenPort(const QString& serverPath);
    void saveDevicesInfor();
    void loadDevicesInfor(const QString& path);
    WorkThread* autoSaveThread() const { return m_autoSave; }
    bool isStartingServer() const { return m_startingServer; }

signals:
    void inputVideoImageCopyFinished();
    // After every device-file write, with its result.
    void devicesSaved(bool ok);

public slots:
    // The console locked or unlocked the panel: a lock covers the primary screen with the
    // lock dialog, which unlocks by itself.
    void slotScreenLocked(bool locked);
    LockPrimaryScreenDialog* lockDialog() const { return m_lockDialog; }
    void slot_PropertyPopup();
    void slot_reconnectServer();
    void slot_startServer();
    void slot_requestDeviceList();
    void slot_ServerVersionDisable(const QString& current, const QString& minimum);
    void slot_autoSaveModel();
    void slot_ReadCurrentDeviceData();
    void slot_SaveCurrentDeviceData();
    void slot_NotifyCompletedApply(ControlStruct::ST_OperationRes result);
    void slot_closeServer();
    void slot_UpdateStatusBarMsg(const QString& text);
    void languageChanged(QAction* action);
    // Records the operator in the core services; auto-save pauses unless no operator
    // holds the device data (type 2).
    void slotOperatorChanged(Core::ICore::OperatorDeviceType type, const QString& content);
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
    QMenu* createLanguageMenu();
    void createConnects();
    void createCommandManager();
    void retranslateUi();
    void restoreWindowState();
    void saveWindowState();
    void fitToPrimaryScreen();
    bool inDragArea(const QPoint& pos) const;
    void readDeviceInformation(const std::shared_ptr<Model::Device>& device);
    // Reads the active device's data and then its information (genlock, power,
    // connectors); with dataJustRead the data read is left out.
    void readActiveDevice(bool dataJustRead);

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
    QActionGroup* m_languageGroup = nullptr;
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
    std::atomic<bool> m_syncing{false};
    std::atomic<bool> m_startingServer{false};
    // From the start of the shutdown: no device is read any more.
    bool m_shuttingDown = false;
    std::atomic<bool> m_controlInitialised{false};
    // initConfig waits for both: the plug-ins' delayed initialisation and its 50 ms.
    bool m_pluginsInitialised = false;
    bool m_configDue = false;
    bool m_configStarted = false;
    bool m_reconnecting = false;
    // Set by the first report of a connected server, with that report's clock stamp.
    bool m_serverConnectedOnce = false;
    qint64 m_serverConnectedAt = 0;
    std::atomic<bool> m_firstOnlineRefreshDone{false};
    int m_initOnlineCount = 0;
    WorkThread* m_autoSave = nullptr;
    // The device-server client when the server listens on a port of its own settings.
    std::shared_ptr<PemoServerMessageProxy> m_serverClient;
    // The device-server client the operation library uses: the window's own for a server
    // on another port than the default, else the process-wide one.
    PemoServerMessageProxy* serverClient() const;
    // Why the last server start failed when another program holds the server's port;
    // empty otherwise.
    QString serverPortTakenText() const;
    QString m_versionText;
    LockPrimaryScreenDialog* m_lockDialog = nullptr;

public:
    // What the echo cutter needs of the active device, handed over on the GUI thread:
    // the cells of the echo picture and the key of the first one.
    struct EchoCut
    {
        bool active = false;
        quint8 firstKey = 0;
        QVector<QRect> cells;
    };
    static EchoCut echoCutFor(const Model::Device* device);
    // Cuts the cells out of the picture into frames keyed first key + i (modulo 256).
    static void cutEchoFrames(const QImage& picture, const EchoCut& cut, QMap<quint8, QImage>& frames);
    // The cutting step of an echo picture (the reader's worker thread calls it).
    void cutInputVideoFrames(const QImage& picture);
    // With a valid display size the frame is brought to it before it becomes a pixmap.
    bool getInputVideoFrame(const Model::weak_RInput& input, QPixmap& pixmap, const QSize& displaySize = QSize());
    void updateEchoVideoSource();
    int deviceConnectionCount() const { return m_deviceConnections.size(); }
    QList<quint8> echoFrameKeys() const
    {
        QReadLocker lock(&m_framesLock);
        return m_echoFrames.keys();
    }
    bool isActiveDeviceOnline() const { return m_activeDeviceOnline; }

    void readConfiguration(const QString& configFolder, const QString& templatesFolder);
    void readLockpanelStatus();
    void readTbarStatus();
    void saveTbarStatus(bool locked);

public slots:
    void slot_DeviceChange();
    void updateDeviceStatus();
    void slot_DeviceIPChanged();
    void slot_DeviceOnlineStatusChanged();
    void slot_updateDeviceLoadStatus();
    void slot_InputVideoImageChanged();
    void slot_InputVideoImageCopyFinished();
    void slot_selectedLayersChanged();
    // Runs on the GUI thread whatever thread the console signal came from.
    void slotLockTbarStatus(bool locked);
    void slotStandardKeyPressed(unsigned key, const QString& text);
    void slotStandardKeyReleased(unsigned key);
    void slot_updateDevices();
    void slot_showDeviceDataExceptionMessageBox();

public:
    // Refreshes the general data of the online devices.
    void loadOnlineDeviceInfor();

private:
    void refreshDeviceLoadViews();
    void connectModelChecks();

    QList<QMetaObject::Connection> m_deviceConnections;
    bool m_activeDeviceOnline = false;
    bool m_inputVideoRefreshPending = false;
    // Guards the echo frames and the cut handed to the cutter.
    mutable QReadWriteLock m_framesLock;
    QMap<quint8, QImage> m_echoFrames;
    EchoCut m_echoCut;
    // Counts the device and source changes, so a cut begun before one is dropped.
    quint64 m_echoGeneration = 0;
    // The echo source last handed to the reader: device, kind and address.
    QString m_echoSourceKey;
    // The text each console key was pressed with, for its release.
    QHash<unsigned, QString> m_standardKeyTexts;
};

} // namespace Internal
} // namespace Core
