// The page's runs on a device: Save Project (export), applying a project file (import,
// optionally after a backup export), the factory reset before an online import, cancel
// and the result messages.
#include "engineerdocoperwidget.h"

#include "engineerdocbackup.h"
#include "engineerdocload.h"
#include "engineerpropertysettingwidget.h"
#include "zippackagehandle.h"

#include <control/controlstruct.h>
#include <control/operationadapter.h>
#include <coreplugin/icore.h>
#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QLocale>
#include <QtConcurrent>
#include <QDateTime>
#include <QFileInfo>
#include <QToolButton>
#include <QtDebug>

#include <climits>

using Zelk::Widgets::FramelessMessageBox;

namespace Harrowk {
namespace Internal {

namespace {

constexpr int kSpecialModeValue = 268435455;
// Item data role of the device box under which an entry keeps a string list. slot_saveProject
// needs exactly four strings there and shows the first as the box's tooltip.
constexpr int kDeviceRole = Qt::UserRole + 1;

// Looks up the device this page works on. The result can be null even where a device was found
// earlier in the same run, so callers test it each time instead of keeping the pointer between
// slots.
std::shared_ptr<Model::Device> deviceByIP(const QString& ip)
{
    Model::DeviceList* list = Model::DeviceList::instance();
    return list ? list->getDeviceByIPAddr(ip) : nullptr;
}

// The device that is active in the whole program, which can differ from the one at m_strDeviceIP.
// Methods that go on to use the active device first compare addresses and switch it where needed;
// null when the hub has no instance.
std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance() ? Model::object_brige::instance()->activeDevice() : nullptr;
}

// Switches the device's project file mode. Each run that turns it on has to turn it off on every
// way out, success, failure or cancel. Callers check the result when switching on and ignore it
// when switching off.
bool setSpecialMode(const std::shared_ptr<Model::Device>& device, bool on)
{
    Tarvik::DeviceControler control(device);
    return control.setDeviceSpecialMode(on, kSpecialModeValue, ControlEnum::SOT_ProjectFile);
}

// Local time in 24-hour form, used as the proposed comment of an export: 5 March 2024, 14:07:09
// gives "20240305_140709".
QString currentComment()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

} // namespace

// Runs all checks before the name dialog opens: a device chosen, its box entry complete, and for
// an online device a fresh read and enough disk space. Nothing on the device or in the folder is
// changed until startBackup is reached.
void EngineerDocOperWidget::slot_saveProject()
{
    if (m_strDeviceIP.isEmpty()) {
        FramelessMessageBox::warning(this, tr("Warning"), tr("Please select a device."));
        return;
    }
    auto device = activeDevice();
    if (!device)
        return;
    // readDeviceData and startBackup take the active device, not the address, so the chosen device
    // has to become the active one before either is called.
    if (device->getIPAddress() != m_strDeviceIP) {
        device = deviceByIP(m_strDeviceIP);
        if (!device)
            return;
        Model::object_brige::instance()->setActiveDevice(device);
    }
    const QStringList data = m_pDeviceBox->currentData(kDeviceRole).toStringList();
    if (data.isEmpty()) {
        qCritical() << "parameter is empty!!!";
        return;
    }
    m_pDeviceBox->setToolTip(data.first());
    if (data.size() != 4)
        return;
    // Fetched again because the active device may just have been switched. An offline device skips
    // both the read and the space test and goes straight to the name.
    device = activeDevice();
    if (device && device->getDeviceOnlineFlag()) {
        if (!readDeviceData()) {
            FramelessMessageBox::warning(this, tr("Warning"), tr("Failed to get device information"));
            return;
        }
        // The estimate comes after the read, as it counts logos and used capacity from the model.
        // It is in MiB, so the free size has to be in MiB too for the comparison to hold. Equal
        // values already count as too little room.
        const quint64 need = estimateProjectFileSize();
        const quint64 free = getDiskAvailableSize(m_strDefaultPath);
        if (need >= free) {
            qCritical() << "m_strDefaultPath:" << m_strDefaultPath << "  project file size:" << need
                        << "  available space size:" << free;
            FramelessMessageBox::warning(this, tr("Warning"),
                                         tr("Insufficient default path space to perform current operation"));
            return;
        }
    }
    const QString name = createDefaultProjectName();
    if (name.isEmpty()) {
        FramelessMessageBox::warning(this, tr("Warning"), tr("No default project name is free in the project folder."));
        return;
    }
    auto* dialog = new EngineerPropertySettingWidget(this, QString(), QString());
    dialog->setProjectName(name);
    dialog->setComment(currentComment());
    // A result of 0 means the dialog was dismissed, and then no export starts.
    if (dialog->exec() != 0) {
        // The dialog lets a name through that is taken on disk in a case other than its
        // proposal's; the export would replace that project file.
        const QString chosen = dialog->projectName();
        if (QFileInfo::exists(m_strDefaultPath + chosen + QStringLiteral(".korvopro")))
            FramelessMessageBox::warning(
                this, tr("Remind"),
                tr("Project File [%1] already exist. Please change file name and try again").arg(chosen));
        else
            startBackup(chosen, dialog->comment());
    }
    // The dialog has the page as its parent and would otherwise stay in memory until the page is
    // destroyed, one more for each save.
    dialog->deleteLater();
}

// Estimates the project file in MiB from the logos and the used capacity of the device. One 1920 x
// 1080 logo is 8294400 bytes; with 104857600 bytes in use the sum is 113152000, which shifts down
// to 107 and gives 117 with the reserve. An unknown device gives 0.
quint64 EngineerDocOperWidget::estimateProjectFileSize()
{
    const auto device = deviceByIP(m_strDeviceIP);
    if (!device)
        return 0;
    Tarvik::DeviceControler control(device);
    // Logos are counted in bytes as the BKG pictures are (4 bytes a pixel).
    quint64 logoBytes = 0;
    // An invalid size has a width and height of -1, which would turn into a huge number as
    // quint64; qMax makes it 0. Both sides are widened before the multiplication so that large
    // pictures don't overflow int.
    for (const Model::weak_materail& logo : device->getLogos())
        if (logo.data())
            logoBytes += quint64(qMax(0, logo.data()->size().width())) * quint64(qMax(0, logo.data()->size().height())) * 4;
    // The shift by 20 turns bytes into MiB and drops the fraction; the 10 MiB added on top cover
    // that loss and leave a margin.
    return ((logoBytes + control.usedCapacity()) >> 20) + 10;
}

// Works only as the slot of a tool button that carries the project's path in its "FilePath"
// property. Called directly, or from another kind of sender, it returns without doing anything.
void EngineerDocOperWidget::slot_applyPoject()
{
    QToolButton* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    if (m_strDeviceIP.isEmpty()) {
        FramelessMessageBox::warning(this, tr("Warning"), tr("Please select a device."));
        return;
    }
    const QString path = button->property("FilePath").toString();
    // The path was stored when the button was set up, and the file may have been deleted or
    // renamed on disk since then.
    if (QFileInfo::exists(path))
        applyProjectFile(path);
    else
        FramelessMessageBox::warning(this, tr("Remind"), tr("The file does not exist."));
}

void EngineerDocOperWidget::slot_applyOtherProject()
{
    if (m_strDeviceIP.isEmpty()) {
        FramelessMessageBox::warning(this, tr("Warning"), tr("Please select a device."));
        return;
    }
    const QStringList files = selectProjectFiles(false);
    if (files.isEmpty())
        return;
    EngineerPacketInfo info;
    info.m_strFilePath = files.first();
    // Reading the project information out of the archive serves as a first test of the file, so a
    // wrong one is refused before the user is asked about a backup.
    if (ZipPackageHandle::getZipFileEngineerInfo(info))
        applyProjectFile(files.first());
    else
        FramelessMessageBox::warning(this, tr("Remind"), tr("The file does not exist or the file format is incorrect."));
}

void EngineerDocOperWidget::applyProjectFile(const QString& path)
{
    // The import resets an online device first: it goes on only after Yes (a backup
    // first) or No (no backup). Cancel and a closed box import nothing, and no answer
    // is the default.
    FramelessMessageBox box(this);
    box.setWindowTitle(tr("Remind"));
    box.setText(tr("Whether the current configuration needs to be backed up before the project file is imported?"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::NoButton);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) {
        const QString name = createDefaultProjectName();
        if (name.isEmpty()) {
            FramelessMessageBox::warning(this, tr("Warning"),
                                         tr("No default project name is free in the project folder."));
            return;
        }
        // The path is what makes slot_backupFinished go on with the import. It is set only if the
        // backup started, and still in time: the thread's finished signal is queued to the GUI
        // thread and can't be handled before control returns to the event loop.
        if (startBackup(name, currentComment()))
            m_strLoadFilePath = path;
    } else if (answer == QMessageBox::No) {
        startLoad(path);
    }
}

// Starts the export thread and returns at once; the outcome arrives in slot_backupFinished. False
// means that no thread was started and that the device's mode and sync have been put back.
bool EngineerDocOperWidget::startBackup(const QString& name, const QString& comment)
{
    // The thread object of the previous run is kept after its end, because its error code and file
    // path are read then, and is released only here. It must have stopped by now, since destroying
    // a running QThread aborts the program.
    if (m_pEngineerDocBackup) {
        m_pEngineerDocBackup->deleteLater();
        m_pEngineerDocBackup = nullptr;
    }
    const auto device = activeDevice();
    if (!device)
        return false;
    // Remembered for the whole run: the device may go offline or come back meanwhile, and
    // slot_backupFinished has to undo what was done at the start, not what the flag says at the
    // end.
    m_backupRunsOnline = device->getDeviceOnlineFlag();
    if (m_backupRunsOnline) {
        // Automatic sync is off while the thread reads the device, so the data doesn't change
        // under the export. If the mode can't be switched on, both settings are reverted before
        // leaving.
        const bool on = setSpecialMode(device, true);
        device->setAutoSyncDataEnabled(false);
        if (!on) {
            setSpecialMode(device, false);
            device->setAutoSyncDataEnabled(true);
            return false;
        }
    }
    Core::ICore::setOperatorType(Core::ICore::ExportOperation, QString());
    m_nOperatorType = ExportRunning;
    m_pEngineerDocBackup = new EngineerDocBackup(nullptr, QString());
    m_pEngineerDocBackup->setSavePath(m_strDefaultPath);
    m_pEngineerDocBackup->setDeviceIP(m_strDeviceIP);
    m_pEngineerDocBackup->setProjectInfo(name, comment);
    waiting()->setCanelVisible(true);
    waiting()->setButtonText(tr("Cancel"));
    showWaiting(tr("Please wait while the project file is exported"));
    // The waiting dialog is reused between runs. Without the unique connection a connection left
    // from an earlier run would make one click call the cancel slot twice.
    connect(waiting(), &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, &EngineerDocOperWidget::slot_cancelOperator,
            Qt::UniqueConnection);
    // QThread emits finished however the run ends, so success, failure and cancel all pass through
    // the same cleanup.
    connect(m_pEngineerDocBackup, &QThread::finished, this, &EngineerDocOperWidget::slot_backupFinished);
    connect(m_pEngineerDocBackup, &EngineerDocBackup::signal_operatoerChanged, this,
            &EngineerDocOperWidget::slot_backupOperatorChanged);
    m_pEngineerDocBackup->start(QThread::InheritPriority);
    return true;
}

void EngineerDocOperWidget::slot_backupOperatorChanged(const QString& strOperInfo)
{
    qDebug() << "Load project: backup show waitingdialog";
    showWaiting(strOperInfo);
    waiting()->setCanelVisible(true);
    waiting()->setButtonText(tr("Cancel"));
}

// Ends an export in a fixed order: cancel is disconnected and the dialog hidden, the running state
// is reset, the device is released, and only then is the result judged. A message box or a
// following import therefore starts from an idle page.
void EngineerDocOperWidget::slot_backupFinished()
{
    if (m_pWaitingDialog)
        disconnect(m_pWaitingDialog, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this,
                   &EngineerDocOperWidget::slot_cancelOperator);
    hideWaiting();
    if (m_pWaitingDialog)
        m_pWaitingDialog->setCanelVisible(false);
    Core::ICore::setOperatorType(Core::ICore::NoOperation, QString());
    m_nOperatorType = NoRun;
    slot_projectFilesChanged();
    // The device leaves the run here only, after the thread has stopped reading it.
    if (const auto device = activeDevice()) {
        if (m_backupRunsOnline)
            setSpecialMode(device, false);
        device->setAutoSyncDataEnabled(true);
    }
    const int code = m_pEngineerDocBackup ? m_pEngineerDocBackup->m_nErrorCode : EngineerDocBackup::DeviceMissing;
    const QString backup = m_pEngineerDocBackup ? m_pEngineerDocBackup->projectFilePath() : QString();
    // An import follows its backup only when the backup file is there and sound.
    const bool backupSound = code == 0 && ZipPackageHandle::checkEngineervalid(backup);
    // Three outcomes: an error code shows its message and drops a waiting import; code 0 with an
    // unsound file and an import waiting reports that nothing was imported; only code 0 with a
    // sound file and a waiting path leads to startLoad.
    if (!backupSound || m_strLoadFilePath.isEmpty()) {
        const bool pending = !m_strLoadFilePath.isEmpty();
        m_strLoadFilePath.clear();
        if (code == 0 && pending)
            FramelessMessageBox::information(
                this, tr("Remind"), tr("The backup project file is missing or damaged; nothing was imported."));
        else
            showBackupResult(code);
    } else {
        // The member is cleared before the import starts, or the next plain Save Project would be
        // followed by an import of this old path.
        const QString path = m_strLoadFilePath;
        m_strLoadFilePath.clear();
        startLoad(path);
    }
    slot_projectFilesChanged();
    updateBatchButtons();
}

// Prepares the thread object and the device, then hands over to the checks. True means only that
// the checks have begun; a bad file is reported later from continueLoad.
bool EngineerDocOperWidget::startLoad(const QString& path)
{
    // During the checks a worker uses m_pEngineerDocLoad through a raw pointer, so the object must
    // not be replaced below until they have ended.
    if (isCheckingImport())
        return false;
    if (m_pEngineerDocLoad) {
        m_pEngineerDocLoad->deleteLater();
        m_pEngineerDocLoad = nullptr;
    }
    auto device = activeDevice();
    if (!device)
        return false;
    if (device->getIPAddress() != m_strDeviceIP) {
        device = deviceByIP(m_strDeviceIP);
        if (!device)
            return false;
        Model::object_brige::instance()->setActiveDevice(device);
    }
    m_pEngineerDocLoad = new EngineerDocLoad(nullptr);
    m_pEngineerDocLoad->setDeviceIP(m_strDeviceIP);
    m_pEngineerDocLoad->setFilePath(path);
    // Decides later whether continueLoad resets the device and whether slot_loadFinished reads it
    // back, even if the device's online flag changes in between.
    m_loadRunsOnline = device->getDeviceOnlineFlag();
    if (m_loadRunsOnline) {
        device->setAutoSyncDataEnabled(false);
        if (!setSpecialMode(device, true)) {
            qCritical() << "setDeviceSpecialMode start failed.";
            endFailedLoad();
            return false;
        }
        qDebug() << "Load project: read device data to check data";
        // The checks compare the project with the model, so the model is first brought in line
        // with the hardware. If that fails, the mode and the sync are restored here and no check
        // runs.
        if (!readCurrentDeviceData()) {
            setSpecialMode(device, false);
            device->setAutoSyncDataEnabled(true);
            qWarning() << "Import project file failed, as sync device from hardware failed.";
            return false;
        }
    }
    // The archive walk and the reading of the description run on a worker behind the
    // waiting dialog; what reads the model (the device, the room test, the description's
    // checks) runs here on the GUI thread between them.
    showWaiting(tr("Checking the project file, please wait."));
    runImportCheck(CheckArchive);
    return true;
}

// Runs one check on a worker thread. The step is recorded before the future is set because
// importCheckEnded learns from m_importCheck alone which check has finished. The load object must
// outlive the worker, which the guard at the top of startLoad ensures against a second import.
void EngineerDocOperWidget::runImportCheck(ImportCheck step)
{
    // A single watcher serves both steps and all later imports. It is created and connected once,
    // so each finished check is reported once.
    if (!m_pCheckWatcher) {
        m_pCheckWatcher = new QFutureWatcher<bool>(this);
        connect(m_pCheckWatcher, &QFutureWatcher<bool>::finished, this, &EngineerDocOperWidget::importCheckEnded);
    }
    m_importCheck = step;
    m_checkingImport = true;
    EngineerDocLoad* load = m_pEngineerDocLoad;
    m_pCheckWatcher->setFuture(step == CheckArchive ? QtConcurrent::run([load] { return load->checkDocIsvalid(); })
                                                   : QtConcurrent::run([load] { return load->extractDescription(); }));
}

// Moves the import from step to step on the GUI thread: archive valid, room to unpack, description
// extracted, description accepted. The first failure goes to continueLoad(false). Each path either
// starts the next check or calls continueLoad, which is what clears m_checkingImport.
void EngineerDocOperWidget::importCheckEnded()
{
    if (!m_pEngineerDocLoad || !m_pCheckWatcher->result()) {
        continueLoad(false);
        return;
    }
    if (m_importCheck == CheckArchive) {
        // The free space has to be tested between the two workers, since the second one unpacks
        // data from the archive.
        if (m_pEngineerDocLoad->checkUnpackRoom())
            runImportCheck(CheckDescription);
        else
            continueLoad(false);
        return;
    }
    continueLoad(m_pEngineerDocLoad->checkDescription());
}

// Looks the device up by address, because the active device may have changed while the checks ran.
// The scratch data is cleared even if the device is gone.
void EngineerDocOperWidget::endFailedLoad()
{
    if (const auto device = deviceByIP(m_strDeviceIP)) {
        setSpecialMode(device, false);
        device->setAutoSyncDataEnabled(true);
    }
    EngineerDocLoad::clearScratch();
}

// Everything that can refuse the file has already run when this is called with true. That order
// matters, as the factory reset below can't be undone: a file that fails its checks leaves the
// device's configuration as it was.
void EngineerDocOperWidget::continueLoad(bool passed)
{
    m_checkingImport = false;
    hideWaiting();
    const auto device = deviceByIP(m_strDeviceIP);
    if (!m_pEngineerDocLoad || !device) {
        endFailedLoad();
        return;
    }
    if (!passed) {
        // The code is read from the load object, which stays alive until the next startLoad.
        showLoadResult(m_pEngineerDocLoad->errorCode());
        endFailedLoad();
        return;
    }
    if (m_loadRunsOnline) {
        qDebug() << "Load project: restore factory device";
        if (!restoreFactory()) {
            FramelessMessageBox::warning(this, tr("Warning"), tr(" Restore factory failed "));
            endFailedLoad();
            return;
        }
        qDebug() << "Load project: read device to creat input and output";
        // After the reset the model still describes the old configuration. It is read again so
        // that the import builds on the inputs and outputs the device has now.
        if (!readCurrentDeviceData()) {
            qWarning() << "Import project file failed, as sync device from hardware failed.";
            endFailedLoad();
            return;
        }
    }
    // From here on slot_cancelOperator treats the run as an import. During the checks the type is
    // still NoRun.
    m_nOperatorType = ImportRunning;
    showWaiting(tr("Start save project file"));
    Core::ICore::setOperatorType(Core::ICore::ImportOperation, QString());
    connect(waiting(), &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, &EngineerDocOperWidget::slot_cancelOperator,
            Qt::UniqueConnection);
    connect(m_pEngineerDocLoad, &EngineerDocLoad::signal_operatoerChanged, this,
            &EngineerDocOperWidget::slot_operatorChanged);
    // Connected before start, so that even a very short run is noticed. startLoad creates a new
    // object for each import, so this connection is made once per object.
    connect(m_pEngineerDocLoad, &QThread::finished, this, &EngineerDocOperWidget::slot_loadFinished);
    m_pEngineerDocLoad->start(QThread::InheritPriority);
}

// Reads the page's own device by address, whichever device is active. Used before and after the
// reset in an import; readDeviceData does the same for the active device.
bool EngineerDocOperWidget::readCurrentDeviceData()
{
    const auto device = deviceByIP(m_strDeviceIP);
    if (!device)
        return false;
    const QString ip = device->getIPAddress();
    const QString sn = device->getSN();
    // The flag is kept because the read itself may change the online state, and the dialog should
    // be hidden exactly when it was shown here.
    const bool shown = device->getDeviceOnlineFlag();
    if (shown)
        showWaiting(tr("Sync device data , please wait."));
    // A function given to setDeviceSync replaces the device server entirely; both follow the same
    // convention, 0 for success.
    const int code = m_deviceSync ? m_deviceSync(ip, sn)
                                  : OperationAdapter::instance()->updateOnlineDevice(ip, sn, ControlStruct::defaultCallBack);
    if (shown)
        hideWaiting();
    return code == 0;
}

// Reads the active device, so the caller must have made the wanted device active. An empty weak
// pointer locks to null and ends in false.
bool EngineerDocOperWidget::readDeviceData()
{
    const std::weak_ptr<Model::Device> weak = activeDevice();
    const auto device = weak.lock();
    if (!device) {
        qWarning() << "Load project: device is nullptr";
        return false;
    }
    const bool shown = device->getDeviceOnlineFlag();
    if (shown)
        showWaiting(tr("Sync device data , please wait."));
    const int code = m_deviceSync ? m_deviceSync(device->getIPAddress(), device->getSN())
                                  : OperationAdapter::instance()->updateOnlineDevice(
                                        device->getIPAddress(), device->getSN(), ControlStruct::defaultCallBack);
    if (shown)
        hideWaiting();
    return code == 0;
}

// Sends a single parameter, the reset order, and returns whether the update was accepted. The
// model isn't refreshed here; continueLoad reads the device afterwards.
bool EngineerDocOperWidget::restoreFactory()
{
    // The device being imported into: the active one may have changed during the checks.
    const auto device = deviceByIP(m_strDeviceIP);
    if (!device)
        return false;
    Tarvik::DeviceControler control(device);
    Tarvik::DeviceParameters map;
    map[Model::Device::ResetOrder] = Model::Device::FactoryReset;
    if (device->getDeviceOnlineFlag())
        showWaiting(tr("Restore factory,please wait..."));
    const bool result = control.updateDeviceInfo(map);
    hideWaiting();
    return result;
}

void EngineerDocOperWidget::slot_operatorChanged(const QString& strOperType)
{
    qDebug() << "Load project: operator Changed show waitingdialog";
    showWaiting(strOperType);
}

// Ends an import thread, however it ended, and brings the rest of the program back to the imported
// device. The device is looked up by address; if it is gone, only the result is shown and the
// selection stays untouched.
void EngineerDocOperWidget::slot_loadFinished()
{
    qDebug() << "Load project: end to load project" << QDateTime::currentDateTime();
    Core::ICore::setOperatorType(Core::ICore::NoOperation, QString());
    if (m_pWaitingDialog)
        disconnect(m_pWaitingDialog, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this,
                   &EngineerDocOperWidget::slot_cancelOperator);
    if (m_pEngineerDocLoad)
        disconnect(m_pEngineerDocLoad, &EngineerDocLoad::signal_operatoerChanged, this,
                   &EngineerDocOperWidget::slot_operatorChanged);
    m_nOperatorType = NoRun;
    const int code = m_pEngineerDocLoad ? m_pEngineerDocLoad->errorCode() : EngineerDocLoad::DeviceMissing;
    const auto device = deviceByIP(m_strDeviceIP);
    if (!device) {
        showLoadResult(code);
        qDebug() << "Load project: end to load project failed device is nullptr";
        hideWaiting();
        return;
    }
    if (m_loadRunsOnline) {
        qDebug() << "Load project: setDeviceSpecialMode " << QDateTime::currentDateTime();
        // The device leaves its special mode before the message box, which waits for the user.
        // Then the model is read back from the hardware, and automatic sync returns only after
        // that read.
        setSpecialMode(device, false);
        showLoadResult(code, true);
        readDeviceData();
        device->setAutoSyncDataEnabled(true);
    } else {
        showLoadResult(code);
        qDebug() << "Load project: end to load project device offline";
    }
    Model::object_brige* hub = Model::object_brige::instance();
    // The import may have replaced the device's screens, so the page and the shared selection are
    // rebuilt: the first screen becomes both the active and the selected one. With no screens the
    // list is just cleared, with true passed to say so.
    hub->setActiveDevice(device);
    initDevice();
    const auto screens = device->getScreens();
    hub->clearScreenList(screens.empty());
    if (!screens.empty()) {
        hub->setActivedScreen(screens.front());
        hub->appendSelectedScreen(std::weak_ptr<Model::Screen>(screens.front()));
    }
    qDebug() << "Load project: end to load project all finished";
    hideWaiting();
}

// Only asks the running thread to stop. The state is reset in slot_loadFinished or
// slot_backupFinished, which follow once the thread has ended. With no run in progress, all that
// happens is that automatic sync is switched on again.
void EngineerDocOperWidget::slot_cancelOperator()
{
    const auto device = deviceByIP(m_strDeviceIP);
    // The device leaves its special mode and gets its sync back in the finished
    // handlers, once the thread no longer reads it.
    if (m_nOperatorType == ImportRunning && m_pEngineerDocLoad) {
        qDebug() << "Load project: cancel load project";
        m_pEngineerDocLoad->cancel();
        if (device)
            Tarvik::DeviceControler::cancelCurrentTask();
    } else if (m_nOperatorType == ExportRunning && m_pEngineerDocBackup) {
        qDebug() << "Load project: cancel backup project";
        m_pEngineerDocBackup->cancel();
        // A cancelled backup must not be followed by its import, not even if the export had
        // already succeeded when the click arrived.
        m_strLoadFilePath.clear();
        if (device) {
            Tarvik::DeviceControler control(device);
            control.cancelOperator({4, 10});
        }
    } else if (device) {
        device->setAutoSyncDataEnabled(true);
    }
}

// Turns the export thread's error code into a message. Code 0 and any code without a case return
// silently, so the caller can pass a success through as well. The numbers have to match those the
// thread sets.
void EngineerDocOperWidget::showBackupResult(int code)
{
    QString text;
    switch (code) {
    case 1:
        text = tr("Failed to export bkg");
        break;
    case 3:
        text = tr("Offline device resource file is incomplete");
        break;
    case 4:
        text = tr("User cancels current operation");
        break;
    case 5:
        text = tr("Failed to encrypt file");
        break;
    case 6:
        text = tr("Failed to save json file");
        break;
    case 7:
        text = tr("Failed to get device information");
        break;
    case 8:
        text = tr("Failed to export preset");
        break;
    default:
        return;
    }
    FramelessMessageBox::information(this, tr("Remind"), text, QMessageBox::Ok);
}

// Uses the import thread's own numbering, which differs from the export's: a cancel is 1 here and
// 4 in showBackupResult. Only slot_loadFinished passes online as true; failures reported from
// continueLoad come before the reset, where the added note about the factory state would be wrong.
void EngineerDocOperWidget::showLoadResult(int code, bool online)
{
    QString text;
    // Formats a byte count for the user's locale, such as 1536 as "1.50 KiB" in English. The cap
    // keeps values above LLONG_MAX from turning negative in the conversion to qint64.
    const auto size = [](quint64 bytes) { return QLocale().formattedDataSize(qint64(qMin<quint64>(bytes, LLONG_MAX))); };
    switch (code) {
    case 1:
        text = tr("User cancels current operation");
        break;
    case 2:
    case 11:
        text = tr("Incorrect file content");
        break;
    case 3:
        text = tr("Input or output card mismatch");
        break;
    case 5:
        text = tr("Failed to get device information");
        break;
    case 6:
        text = tr("Failed to decompress file");
        break;
    case 7:
    case 9:
        text = tr("Project file import failed");
        break;
    case 8:
        text = tr("Incorrect JSON file");
        break;
    case 10:
        text = tr("Device type mismatch");
        break;
    case 12:
        text = tr("Protocol version mismatch");
        break;
    case 14:
        text = tr("apply gallery failed");
        break;
    case 15:
        text = tr("Incorrect gallery file.");
        break;
    case 16:
        text = tr("The project file unpacks to more than %1, the limit of unpacked size; nothing was imported.")
                   .arg(size(ZipPackageHandle::maxUnpackedBytes()));
        break;
    case 17:
        text = tr("The project file, or an entry of it, unpacks to more than %1 times its packed size; nothing was "
                  "imported.")
                   .arg(ZipPackageHandle::kMaxPackingRatio);
        break;
    case 18:
        // Both sizes are those kept by the load object from its room check, so the message shows
        // the figures that led to the refusal.
        text = tr("Not enough free disk space to unpack the project file: %1 needed, %2 free; nothing was imported.")
                   .arg(size(m_pEngineerDocLoad ? m_pEngineerDocLoad->neededBytes() : 0),
                        size(m_pEngineerDocLoad ? m_pEngineerDocLoad->freeBytes() : 0));
        break;
    default:
        return;
    }
    // What reached the device before a failure stays there.
    if (online)
        text += QStringLiteral("\n\n")
                + tr("Nothing already sent to the device is rolled back: it was restored to its factory state before "
                     "the import and now holds only part of the project.");
    FramelessMessageBox::warning(this, tr("Remind"), text, QMessageBox::Ok);
}

} // namespace Internal
} // namespace Harrowk
