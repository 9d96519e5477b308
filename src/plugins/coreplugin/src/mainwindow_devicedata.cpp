// Reading and saving the active device's data, the results of device operations and
// their status-bar texts, the online state of the device list and the project's
// device information.
#include "mainwindow.h"

#include "coreplugin.h"
#include "fancytabwidget.h"
#include "versiondialog.h"
#include "workthread.h"

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/controlunit.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/operationmiddleadapter.h>
#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>
#include <korvoechovideo/pixmapreader.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/alphamap.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/edidtemplatemanager.h>
#include <model/layerlayout.h>
#include <model/mvrlayout.h>
#include <model/screenlayout.h>
#include <model/devicelist.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QtDebug>

#include <algorithm>
#include <mutex>

namespace Core {
namespace Internal {

namespace {

// The first device sync happens once per process, whatever starts the server.
std::once_flag g_firstOnlineRead;
// Device reads that pump events must not nest.
std::atomic<bool> g_reading{false};
// Held for the length of a read. g_reading is tested before it, so a nested call returns at once
// instead of waiting for a mutex that its own thread already holds.
QMutex g_readMutex;
// The last operation result, for the status-bar message.
ControlStruct::ST_OperationRes g_lastOperationResult;

// Replaces to with a copy of the folder from.
bool copyFolder(const QString& from, const QString& to)
{
    // The target is emptied first because QFile::copy refuses to overwrite an existing file, and
    // files left from an earlier copy would mix with the new ones. The earlier copy is therefore
    // gone even when the new one fails.
    QDir(to).removeRecursively();
    // The iterator yields files only, hidden ones included, so empty subfolders are not
    // reproduced.
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The target folder is made up front, so a source without files still gives an empty target
    // and the result true.
    bool ok = QDir().mkpath(to);
    while (ok && files.hasNext()) {
        const QString file = files.next();
        // The path below the source is kept: with from "cfg" and to "cfg.backup", the file
        // "cfg/a/b.ini" goes to "cfg.backup/a/b.ini".
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        // QFile::copy does not create folders, so the parent comes first. The first failure ends
        // the loop and leaves the partial copy in place.
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target);
    }
    return ok;
}

// Shared by the log and the status bar, so that both judge an operation result alike.
bool isSuccessCode(int code)
{
    return code == 0 || code == 9081;
}

QString errorText(int code)
{
    return ControlUnit::errorCodeToString(static_cast<ControlEnum::enum_ErrorCode>(code));
}

} // namespace

void MainWindow::slot_ReadCurrentDeviceData()
{
    readActiveDevice(false);
}

// The checks come first and return silently or with a log line; after them the waiting dialog, the
// data read, the information reads and the clean-up follow in that order. Every path past the
// checks reaches the clean-up, so a failed read leaves neither the dialog nor m_syncing on.
void MainWindow::readActiveDevice(bool dataJustRead)
{
    // A device that comes online while the window closes (the server is asked to exit and
    // waited for) is not read: the pages and the layer it would be read into are going.
    if (m_shuttingDown)
        return;
    // Testing and setting are one atomic step, so only one of two simultaneous callers gets
    // through. The other request is dropped, not queued.
    if (g_reading.exchange(true))
        return;
    QMutexLocker lock(&g_readMutex);
    // Declared ahead of the remaining checks, so each early return below also frees the flag.
    // Without it, one refused read would block every later one.
    const auto clear = qScopeGuard([] { g_reading = false; });
    if (m_startingServer)
        return;
    // The shared pointer keeps this device alive to the end of the read, even if another one
    // becomes active while events are pumped.
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    if (device->getDeviceStatus() != 1) {
        qDebug() << "Test Sync Device: sync device failed as device is not ready.";
        return;
    }
    if (!device->getDeviceOnlineFlag()) {
        qDebug() << "Test Sync Device: sync device failed as device is offline.";
        return;
    }
    m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
    qDebug() << "Test Sync Device: sync device begin";
    m_syncing = true;
    // With dataJustRead no call is made and the code is simply success, so the branch below still
    // marks the device as synchronised and reads its information.
    const ControlEnum::enum_ErrorCode code =
        dataJustRead ? ControlEnum::EC_Success
                     : OperationAdapter::instance()->updateOnlineDevice(device->getIPAddress(), device->getSN(),
                                                                        std::function<void()>(ControlStruct::defaultCallBack));
    // A failed data read is only logged: the success flag of the device is not set here and its
    // information is not read.
    if (code != 0) {
        qCritical().noquote() << "Test Sync Device:" << ControlUnit::errorCodeToPairString(code);
    } else {
        device->setSyncDataSuccess(true);
        qDebug() << "Test Sync Device: sync device interface genlock power info";
        // Shown a second time because an operation result of type 4 handled during the data read
        // hides the dialog, see slot_NotifyCompletedApply.
        m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
        readDeviceInformation(device);
    }
    // Done after a failed read as well, so the pixmap reader is enabled whichever way the read
    // ended.
    if (!QzObject::instance()->getPixmapReaderEnable())
        QzObject::instance()->setPixmapReaderEnable(true);
    m_syncing = false;
    qDebug() << "Test Sync Device: sync device hide dialog";
    m_waitingDialog->hideWaitingDialog();
    qDebug() << "Test Sync Device: sync device end";
}

// Saves in two steps: the model to the configuration folder, then the active device through its
// controler. An offline device takes the second step too, but without the waiting dialog and the
// result box.
void MainWindow::slot_SaveCurrentDeviceData()
{
    // A request while a save runs leaves that save and its waiting dialog alone.
    if (Tarvik::DeviceControler::isSaving()) {
        ICore::showWarningStatusBarMsg(tr("Saving device data , please wait."), 3000);
        return;
    }
    // Comes before the device checks, so the model is written even when there is no active device
    // or the device is not ready.
    saveDevicesInfor();
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The status counts only for an online device; an offline one goes on to deviceSave whatever
    // its status.
    if (device->getDeviceOnlineFlag() && device->getDeviceStatus() != 1) {
        qDebug() << "device status is not ready";
        return;
    }
    if (device->getDeviceOnlineFlag())
        m_waitingDialog->showWaitingDialog(tr("Saving device data , please wait."));
    const bool saved = Tarvik::DeviceControler(device).deviceSave();
    m_waitingDialog->hideWaitingDialog();
    // The flag is asked again after the save, so a device that went offline meanwhile brings up no
    // result box.
    if (device->getDeviceOnlineFlag())
        Zelk::Widgets::FramelessMessageBox::information(
            this, tr("Remind"), saved ? tr("save data successed") : tr("save data failure"), QMessageBox::Ok);
}

// Interface, genlock and power information of the device, and no multiviewer layer left
// selected; each read stands alone, so their results are not looked at.
void MainWindow::readDeviceInformation(const std::shared_ptr<Model::Device>& device)
{
    Tarvik::DeviceControler controler(device);
    controler.readDeviceInterfaceInfo();
    controler.readDeviceGenlockInfo();
    controler.readDevicePowerInfo();
    controler.clearMVRScreensLayerSelected();
}

// Takes in the operation results: the switch does what the operation type calls for, then the
// result is stored, logged and shown. No case returns early, so the last part runs for every type.
void MainWindow::slot_NotifyCompletedApply(ControlStruct::ST_OperationRes result)
{
    qDebug().noquote() << QStringLiteral("[MainWindow] exec [%1] [%2]")
                              .arg(ControlUnit::optTypeToString(result.m_nOperType),
                                   ControlUnit::optResTypeToString(result.m_nResType));
    switch (result.m_nOperType) {
    case 2:
    case 5: {
        QString text = tr("Services");
        // Result type 2 means connected with code 0 and unconnected with another code; type 3
        // means unconnected. Other result types leave icon and tool tip as they are, and the
        // button text goes back to "Services".
        if (result.m_nResType == 2 && result.m_nErrorCode != 0) {
            qCritical() << "Pemo Server:Unconnected";
            m_serverButton->setToolTip(tr("Pemo Server:Unconnected,click the button to connect the server."));
            m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
        } else if (result.m_nResType == 2) {
            qInfo() << "Pemo Server:Connect";
            // Only the first connection sets the stamp; a later reconnect does not move it.
            // operationResRetranslate compares the stamps of failed calls with it.
            if (!m_serverConnectedOnce)
                m_serverConnectedAt = result.m_nCurClock;
            m_serverConnectedOnce = true;
            const QString version = OperationMiddleAdapter::instance()->getServerVersion();
            if (!version.isEmpty())
                text = version;
            m_serverButton->setToolTip(tr("Pemo Server:Connected,click the button to reconnect the server."));
            m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_connected_normal"), QString()));
        } else if (result.m_nResType == 3) {
            qCritical() << "Pemo Server:Unconnected";
            m_serverButton->setToolTip(tr("Pemo Server:Unconnected,click the button to connect the server."));
            m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
        }
        m_serverButton->setText(text);
        break;
    }
    case 3:
        m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
        break;
    case 4:
        qDebug() << "hideDialog";
        m_waitingDialog->hideWaitingDialog();
        break;
    case 8:
    case 9:
        if (result.m_nResType == 2 && !isSuccessCode(result.m_nErrorCode)) {
            qCritical() << "[MainWindow] Device list refresh error";
        } else if (result.m_nResType == 2) {
            qInfo() << "[MainWindow] Device list refresh";
            // The counts are renewed before signal_deviceConnectedStateChanged goes out, so
            // directly connected slots that ask for them get the new values.
            changeDeviceOnlineStatus();
            // The exchange stands last, so the flag is used up only when the other conditions
            // hold. A refresh with 0 devices leaves it false, and a later one with 2 devices can
            // still start the first read.
            if (ControlDataManage::getDevicesCount() != 0 && m_controlInitialised && m_initOnlineCount == 0
                && !m_firstOnlineRefreshDone.exchange(true)) {
                // The member flag is already set here. A list refresh handled while this read
                // pumps events therefore stays out of call_once, which would deadlock if entered
                // again from its own function.
                std::call_once(g_firstOnlineRead, [this] {
                    OperationMiddleAdapter::instance()->deviceListResponse(this, 11);
                    qInfo() << "[MainWindow] one device online, need refresh";
                    slot_ReadCurrentDeviceData();
                    qInfo() << "[MainWindow] one device online, refresh ok";
                });
            }
            emit m_coreImpl->signal_deviceConnectedStateChanged();
        } else {
            qDebug().noquote() << "[MainWindow] DevicesUpdate/DevicesChangeAutoReport"
                               << ControlUnit::optResTypeToString(result.m_nResType);
        }
        break;
    case 223:
        // The take is ended whatever the result type and error code, so a failed take does not
        // leave the device in it.
        qDebug() << "Take operator: Receive device response, take end.";
        if (const auto device = Model::object_brige::instance()->activeDevice())
            device->endTake();
        break;
    default:
        break;
    }
    // Must precede operationResRetranslate, which takes no argument and builds its message from
    // this copy. That also lets the message be built again later.
    g_lastOperationResult = result;
    // Failures are logged here even when the status bar later leaves them out.
    if (result.m_nOperType != 0) {
        if (!isSuccessCode(result.m_nErrorCode))
            qCritical().noquote() << QStringLiteral("%1, failure reason: device %2 %3 %4")
                                         .arg(ControlUnit::optTypeToString(result.m_nOperType),
                                              ControlUnit::optSpecialOperTypeToString(result.m_nSpecialOperType),
                                              errorText(result.m_nErrorCode))
                                         .arg(result.m_nErrorCode);
        else
            qInfo().noquote() << QStringLiteral("%1 : %2\n")
                                     .arg(ControlUnit::optTypeToString(result.m_nOperType),
                                          ControlUnit::optTypeToString(result.m_nSubOperType));
    }
    operationResRetranslate();
}

// The cases are tried in order and the first match ends the method: types without a message,
// success, code 9005, a taken server port, then the general failure text.
void MainWindow::operationResRetranslate()
{
    qDebug() << "MainWindow::operationResRetranslate";
    const ControlStruct::ST_OperationRes& last = g_lastOperationResult;
    const int type = last.m_nOperType;
    const int sub = last.m_nSubOperType;
    // For these types and sub types the message already in the status bar stays.
    if (type == 0 || type == 3 || type == 4 || type == 8 || type == 9 || sub == 8 || sub == 9)
        return;
    const QString typeText = ControlUnit::optTypeToString(type);
    const QString subText = ControlUnit::optTypeToString(sub);
    if (isSuccessCode(last.m_nErrorCode)) {
        // Type text "A" and sub type text "B" give "A:B"; with sub type 0 it is "A" alone.
        QString text = tr("%1").arg(typeText);
        if (sub != 0)
            text += tr(":%1").arg(subText);
        ICore::showNormalStatusBarMsg(text, 0);
        qDebug().noquote() << text << "nCurClock: " << last.m_nCurClock;
        return;
    }
    // Shown as a normal message, not as an error, and without the code number. It is tested before
    // the port check, so it also applies to types 2 and 5.
    if (last.m_nErrorCode == 9005) {
        QString text = QStringLiteral("%1,%2").arg(typeText, errorText(last.m_nErrorCode));
        if (sub != 0)
            text += tr("(%1)").arg(subText);
        ICore::showNormalStatusBarMsg(text, 0);
        qDebug().noquote() << text;
        return;
    }
    // A server start that found its port taken says so, instead of the bare code.
    if (type == 2 || type == 5) {
        const QString taken = serverPortTakenText();
        if (!taken.isEmpty()) {
            ICore::showErrorStatusBarMsg(taken, 0);
            qCritical().noquote() << taken << "nCurClock: " << last.m_nCurClock;
            return;
        }
    }
    // Code 3054 additionally names the special operation type. The texts fill the first places in
    // one call, and the separate arg puts the number into the place left over: %4 here, %3 in the
    // other form.
    QString text = last.m_nErrorCode == 3054
                       ? tr("%1, failure reason: device %2 %3 %4")
                             .arg(typeText, ControlUnit::optSpecialOperTypeToString(last.m_nSpecialOperType),
                                  errorText(last.m_nErrorCode))
                             .arg(last.m_nErrorCode)
                       : tr("%1, failure reason: %2 %3").arg(typeText, errorText(last.m_nErrorCode)).arg(last.m_nErrorCode);
    // A sub type equal to the type is left out, since it would repeat the same text in brackets.
    if (sub != 0 && sub != type)
        text += tr("(%1)").arg(subText);
    // "Server not connected" tells nothing new while the server is being reconnected, nor
    // for a device call made before it was first connected (the console's start-up writes,
    // say): the server button says so already. Such a report may be handled after the
    // report of the connection, so the report's own clock stamp tells when the call was
    // made. The server connection's own failure is always told: a first start that fails
    // would say nothing otherwise.
    const bool serverConnection = type == 2 || type == 5;
    // With the connection stamped 500, a report stamped 480 or 500 counts as made before it, even
    // if handled afterwards; one stamped 520 does not.
    const bool beforeServer =
        !serverConnection && (!m_serverConnectedOnce || last.m_nCurClock <= m_serverConnectedAt);
    // Only code 9074 is ever held back; any other failure is shown. The log line at the end is
    // written in both cases.
    if (!((m_reconnecting || beforeServer) && last.m_nErrorCode == 9074)) {
        ICore::showErrorStatusBarMsg(text, 0);
        // Stands inside the branch, so a report that is held back does not change the waiting
        // dialog either.
        if (type == 14) {
            qDebug() << "Test Sync Device: show yellow font";
            m_waitingDialog->setInformativeText(tr("Sync failed, updating synchronized device data, please wait ..."),
                                                Korvo::Widgets::WaitingDialog::WarningLevel);
        }
    }
    qCritical().noquote() << text << "nCurClock: " << last.m_nCurClock;
}

// Recounts from nothing, so both numbers are 0 when there is no adapter. The first is the
// library's own count; the second compares the library's device map with the model by IP address.
// If the map lists A, B and C and the model holds only B, the second becomes 2.
void MainWindow::changeDeviceOnlineStatus()
{
    m_devicesCount = 0;
    m_notAddedDevices = 0;
    if (OperationMiddleAdapter::instance()) {
        m_devicesCount = ControlDataManage::getDevicesCount();
        const auto devices = Model::DeviceList::instance()->getDevices();
        const auto map = ControlDataManage::getDeviceInfoMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            for (const ControlStruct::ST_DeviceBaseInfo& info : it.value()) {
                // Empty pointers in the model's list are passed over and match nothing.
                const bool added = std::any_of(devices.cbegin(), devices.cend(), [&](const std::shared_ptr<Model::Device>& d) {
                    return d && d->getIPAddress() == info.deviceIPAddress();
                });
                m_notAddedDevices += !added;
            }
        }
    }
    qDebug() << "All online device count is" << m_devicesCount << "and online but not added device count is "
             << m_notAddedDevices;
}

unsigned MainWindow::notAddedDeviceNumber()
{
    changeDeviceOnlineStatus();
    return unsigned(m_notAddedDevices);
}

void MainWindow::slot_UpdateStatusBarMsg(const QString& text)
{
    ICore::showStatusBarMsg(text, Qt::green, 0);
}

void MainWindow::slotOperatorChanged(ICore::OperatorDeviceType type, const QString& content)
{
    m_coreImpl->setOperatorDeviceType(type);
    m_coreImpl->setOperatContent(content);
    // The thread does not exist until start-up has created it; before that the operator is only
    // recorded. A change to NoOperation lifts the pause again.
    if (m_autoSave)
        m_autoSave->setPaused(type != ICore::NoOperation);
}

void MainWindow::slot_autoSaveModel()
{
    saveDevicesInfor();
}

// Shared by auto-save and the user's save. devicesSaved goes out after failures too, so a listener
// must look at its argument.
void MainWindow::saveDevicesInfor()
{
    Model::Serailizer serializer(ICore::deviceConfigFilePath());
    const bool ok = serializer.serailize();
    if (!ok)
        qDebug() << "Fail to serailize model data.";
    emit devicesSaved(ok);
}

// Replaces the model's devices by those stored under path: clear, read, check, then choose the
// active device. A failed read does not stop the later steps; they work with whatever the model
// holds by then.
void MainWindow::loadDevicesInfor(const QString& path)
{
    Model::DeviceList::instance()->clear();
    Model::Serailizer serializer(path);
    QString error;
    // A non-empty error text counts as a failure even when the call returns true, so a partly read
    // folder is kept aside as well.
    if (!serializer.unserailize(error) || !error.isEmpty()) {
        // The next save rewrites the folder; what could not be read is kept aside first.
        const QString backup = path + QLatin1String(".backup");
        // Copied before the message box opens, so a save that happens while the box waits for its
        // answer cannot overwrite the unread files first. An older backup is replaced.
        if (copyFolder(path, backup))
            qWarning().noquote() << "The device data could not be read completely; kept as" << backup;
        else
            qWarning().noquote() << "The device data could not be read completely, and no backup could be written to"
                                 << backup;
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), error, QMessageBox::Ok);
    }
    // The cached devices are checked before the server starts: what the model cannot
    // hold together is mended or dropped, and the online flags follow the library's
    // device list (empty until the server answers).
    if (ModelDataCheck* check = ModelDataCheck::instance())
        for (const auto& device : Model::DeviceList::instance()->getDevices())
            check->refreshDeviceInfo(device);
    // The list is fetched again because the check may have dropped devices. The first one left
    // becomes active; with an empty list the active device is not set here.
    const auto devices = Model::DeviceList::instance()->getDevices();
    if (!devices.isEmpty())
        Model::object_brige::instance()->setActiveDevice(devices.first());
}

} // namespace Internal
} // namespace Core
