#pragma once
// The project file page of the settings section: the project folder in the user's
// Documents folder listed newest first, the device choice, export of a device into a
// new project file, import of project files into the folder, copies out of it,
// deletion, name and comment editing, and applying a project file to a device with an
// optional backup first.

#include "engineerpacketinfo.h"

#include <korvowidgets/icenterwidget.h>

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QRecursiveMutex>
#include <QStringList>

#include <atomic>
#include <functional>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Harrowk {
namespace Internal {

class EngineerDocBackup;
class EngineerDocLoad;

class EngineerDocOperWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    enum OperatorType { ImportRunning = 0, ExportRunning = 1, NoRun = 2 };

    explicit EngineerDocOperWidget(QWidget* parent = nullptr);
    ~EngineerDocOperWidget() override;

    void retranslateUi() override;

    void initDevice();
    static quint64 getDiskAvailableSize(const QString& path);
    QString createDefaultProjectName() const;
    QStringList selectProjectFiles(bool multiple);
    void saveAsProjectFile(const QStringList& files, const QString& dest, bool isDir);
    static QString saveAsConcurrent(const QStringList& files, const QString& dest, bool isDir);
    static QString importConcurrent(const QStringList& files, const QString& folder);

    // The folder scan of one generation; a scan older than the latest is dropped.
    void scanProjectFiles(const QString& folder, int generation);
    int startScanGeneration() { return ++m_scanGeneration; }

    QList<EngineerPacketInfo> projectList() const;
    QString defaultPath() const { return m_strDefaultPath; }
    QString deviceIP() const { return m_strDeviceIP; }
    int operatorType() const { return m_nOperatorType; }
    QTableWidget* table() const { return m_pTable; }
    QComboBox* deviceBox() const { return m_pDeviceBox; }
    EngineerDocBackup* backupThread() const { return m_pEngineerDocBackup; }
    EngineerDocLoad* loadThread() const { return m_pEngineerDocLoad; }
    Korvo::Widgets::WaitingDialog* waitingDialog() const { return m_pWaitingDialog; }

    // How the page reads a device back from the hardware: 0 on success. The device
    // server by default.
    using DeviceSync = std::function<int(const QString& ip, const QString& sn)>;
    void setDeviceSync(DeviceSync sync) { m_deviceSync = std::move(sync); }

    bool startBackup(const QString& name, const QString& comment);
    // Starts an import: the checks run behind the waiting dialog (the archive's on a
    // worker, the model's on the GUI thread), and the import thread starts when they
    // pass. False when nothing was started.
    bool startLoad(const QString& path);
    // True from the start of an import's checks until their end is handled here, also
    // between two checks and while a finished check's report waits in the event queue.
    bool isCheckingImport() const { return m_checkingImport; }
    void applyProjectFile(const QString& path);
    quint64 estimateProjectFileSize();

signals:
    // A folder scan has been applied to the table.
    void projectTableUpdated();

public slots:
    void slot_projectFilesChanged();
    void slot_changeDevice(const QString& text);
    void slot_importProject();
    void slot_saveasProject();
    void slot_singleFileSaveas();
    void slot_deleteProject();
    void slot_deleteAllProject();
    void slot_editProjectInfo();
    void slot_saveProject();
    void slot_applyOtherProject();
    void slot_applyPoject();
    void slot_backupFinished();
    void slot_loadFinished();
    void slot_operatorChanged(const QString& strOperType);
    void slot_backupOperatorChanged(const QString& strOperInfo);
    void slot_cancelOperator();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createLayout();
    void updateProjectTable();
    void updateBatchButtons();
    bool readCurrentDeviceData();
    bool readDeviceData();
    bool restoreFactory();
    void showBackupResult(int code);
    void showLoadResult(int code, bool online = false);
    // The import checks: the worker's parts, and what follows each on the GUI thread.
    enum ImportCheck { CheckArchive, CheckDescription };
    void runImportCheck(ImportCheck step);
    void importCheckEnded();
    // The second half of startLoad, on the GUI thread once the checks have ended.
    void continueLoad(bool passed);
    // Special mode off and automatic sync on again for a run that did not start.
    void endFailedLoad();
    Korvo::Widgets::WaitingDialog* waiting();
    void showWaiting(const QString& text);
    void hideWaiting();
    void connectWatcher(bool on);
    QString elided(const QString& text) const;
    static QString nowComment();

    QString m_strDocumentPath;
    QString m_strDefaultPath;
    QString m_strDeviceIP;
    QList<EngineerPacketInfo> m_projectList;
    mutable QRecursiveMutex m_mutex;
    QFileSystemWatcher* m_pFileWatcher = nullptr;
    QFuture<QString> m_importFuture;
    QFutureWatcher<QString>* m_pImportWatcher = nullptr;
    QFuture<QString> m_saveAsFuture;
    QFutureWatcher<QString>* m_pSaveAsWatcher = nullptr;
    QFutureWatcher<bool>* m_pCheckWatcher = nullptr;
    ImportCheck m_importCheck = CheckArchive;
    bool m_checkingImport = false;
    Korvo::Widgets::WaitingDialog* m_pWaitingDialog = nullptr;
    int m_nOperatorType = NoRun;
    QString m_strLoadFilePath;
    EngineerDocBackup* m_pEngineerDocBackup = nullptr;
    EngineerDocLoad* m_pEngineerDocLoad = nullptr;
    std::atomic<int> m_scanGeneration{0};
    QList<QFuture<void>> m_scans;
    bool m_backupRunsOnline = false;
    bool m_loadRunsOnline = false;
    DeviceSync m_deviceSync;

    QLabel* m_pLabel = nullptr;
    QComboBox* m_pDeviceBox = nullptr;
    QPushButton* m_pSaveProjectBtn = nullptr;
    QPushButton* m_pImportProjectBtn = nullptr;
    QPushButton* m_pApplyOthersBtn = nullptr;
    QPushButton* m_pAllSaveAsBtn = nullptr;
    QPushButton* m_pAllDeleteBtn = nullptr;
    QTableWidget* m_pTable = nullptr;
};

} // namespace Internal
} // namespace Harrowk
