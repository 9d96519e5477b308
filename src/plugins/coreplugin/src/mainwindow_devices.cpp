// The main window's following of the active device (its signals, the echo source and
// the per-input echo frames) and the console's locks and standard keys.
#include "mainwindow.h"

#include "fancytabwidget.h"
#include "lockscreendialog.h"
#include "workthread.h"

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <gulvar/commandmanager.h>
#include <korvoechovideo/pixmapreader.h>
#include <korvowidgets/videopreviewwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>
#include <control/controlunit.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMutex>
#include <QReadLocker>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QWriteLocker>
#include <QtDebug>

#include <atomic>

namespace Core {
namespace Internal {

namespace {
const char kLockPanelKey[] = "lockpanel";
const char kLockTbarKey[] = "LockTbar";
constexpr unsigned kLockResponseKey = 106;
// Automatic reads when a device comes online must not nest.
std::atomic<bool> g_onlineReading{false};
QMutex g_onlineReadMutex;

QPixmap filled(const QColor& colour)
{
    QPixmap pixmap(2, 2);
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

MainWindow::EchoCut MainWindow::echoCutFor(const Model::Device* device)
{
    EchoCut cut;
    if (!device)
        return cut;
    const Model::s_DeviceConfig& config = device->deviceConfig();
    const quint8 count = quint8(config.echoRows * config.echoCols);
    cut.active = true;
    cut.firstKey = quint8(config.echoFirstKeyBase * config.echoCols);
    cut.cells.reserve(count);
    for (int i = 0; i < count; ++i)
        cut.cells.append(Model::DeviceList::getEchoVideoRect(device->getModelID(), i));
    return cut;
}

void MainWindow::cutEchoFrames(const QImage& picture, const EchoCut& cut, QMap<quint8, QImage>& frames)
{
    for (int i = 0; i < cut.cells.size(); ++i)
        frames.insert(quint8(cut.firstKey + i), picture.copy(cut.cells.at(i)));
}

void MainWindow::slot_DeviceChange()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_deviceConnections))
        disconnect(connection);
    m_deviceConnections.clear();
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    m_inputVideoRefreshPending = true;
    if (device) {
        m_activeDeviceOnline = device->getDeviceOnlineFlag();
        Model::Device* raw = device.get();
        disconnect(raw, nullptr, this, nullptr);
        m_deviceConnections << connect(raw, &Model::Device::signal_deviceIPChanged, this, &MainWindow::slot_DeviceIPChanged)
                            << connect(raw, &Model::Device::signal_onlineChanged, this,
                                       &MainWindow::slot_DeviceOnlineStatusChanged)
                            << connect(raw, &Model::Device::signal_updateDeviceLoadStatus, this,
                                       &MainWindow::slot_updateDeviceLoadStatus, Qt::UniqueConnection);
    } else {
        m_activeDeviceOnline = false;
    }
    // The frames of the previous device must not show as this one's inputs.
    {
        QWriteLocker lock(&m_framesLock);
        m_echoFrames.clear();
        m_echoCut = echoCutFor(device.get());
        ++m_echoGeneration;
    }
    updateEchoVideoSource();
    refreshDeviceLoadViews();
    if (PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance()) {
        popup->setWindowTitle(device ? QStringLiteral("%1 %2").arg(device->getName(), device->getIPAddress()) : QString());
        popup->updateDeviceLoadStatus();
    }
    if (device && device->getDeviceOnlineFlag() && !device->isSyncDataSuccess() && device->getDeviceStatus() == 1) {
        if (m_syncing)
            m_waitingDialog->hideWaitingDialog();
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"), tr("The device has not been synchronized, please click Sync device data first"),
            QMessageBox::Ok);
        if (m_syncing)
            m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
    }
}

void MainWindow::refreshDeviceLoadViews()
{
    if (m_body && m_body->currentCenterWidget())
        m_body->updateDeviceLoadStatus();
}

void MainWindow::updateDeviceStatus()
{
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    m_inputVideoRefreshPending = true;
    if (device && device->getDeviceOnlineFlag()) {
        m_activeDeviceOnline = true;
    } else {
        m_activeDeviceOnline = false;
        refreshDeviceLoadViews();
        if (PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance()) {
            popup->setWindowTitle(device ? QStringLiteral("%1 %2").arg(device->getName(), device->getIPAddress()) : QString());
            popup->updateDeviceLoadStatus();
        }
    }
    updateEchoVideoSource();
}

void MainWindow::slot_DeviceIPChanged()
{
    updateDeviceStatus();
}

void MainWindow::updateEchoVideoSource()
{
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    Model::s_EchoVideoConfig* source = nullptr;
    if (device && device->getDeviceOnlineFlag()) {
        source = &device->deviceConfig().echo;
        if (source->sourceType == 3)
            source->sourceText = QStringLiteral("127.0.0.1");
        else if (source->sourceType == 4)
            source->sourceText = device->getIPAddress();
    }
    // A new source starts with no frames of the old one.
    const QString key = source ? QStringLiteral("%1|%2|%3|%4")
                                     .arg(quintptr(device.get()))
                                     .arg(source->sourceType)
                                     .arg(source->sourceText)
                                     .arg(source->port)
                               : QString();
    if (key != m_echoSourceKey) {
        m_echoSourceKey = key;
        QWriteLocker lock(&m_framesLock);
        m_echoFrames.clear();
        ++m_echoGeneration;
    }
    Korvo::EchoVideo::PixmapReader::instance()->setPixmapSourceInfo(source);
}

void MainWindow::slot_InputVideoImageChanged()
{
    cutInputVideoFrames(Korvo::EchoVideo::PixmapReader::instance()->image());
}

void MainWindow::cutInputVideoFrames(const QImage& picture)
{
    EchoCut cut;
    quint64 generation = 0;
    {
        QReadLocker lock(&m_framesLock);
        cut = m_echoCut;
        generation = m_echoGeneration;
    }
    if (!cut.active) {
        qWarning() << "Receive Input Video Image Changed, but there is no active device.";
        return;
    }
    // Cut without the lock, so that pages asking for frames wait only for the hand-over.
    QMap<quint8, QImage> frames;
    cutEchoFrames(picture, cut, frames);
    {
        QWriteLocker lock(&m_framesLock);
        // The device or its source changed meanwhile: these frames are not its.
        if (generation != m_echoGeneration)
            return;
        for (auto it = frames.cbegin(); it != frames.cend(); ++it)
            m_echoFrames.insert(it.key(), it.value());
    }
    emit inputVideoImageCopyFinished();
}

void MainWindow::slot_InputVideoImageCopyFinished()
{
    if (!m_activeDeviceOnline) {
        if (!m_inputVideoRefreshPending)
            return;
        m_inputVideoRefreshPending = false;
    }
    if (IMode* mode = ModeManager::findMode(ModeManager::currentMode()))
        mode->updateInputVideo();
    emit m_coreImpl->inputVideoImageCopyFinished();
}

bool MainWindow::getInputVideoFrame(const Model::weak_RInput& input, QPixmap& pixmap, const QSize& displaySize)
{
    // Only the thumbnail's pixels are read and converted, however large the frame is.
    const auto shown = [&displaySize](const QImage& frame) {
        return QPixmap::fromImage(displaySize.isValid() && !displaySize.isEmpty()
                                      ? Korvo::Widgets::VideoPreviewWidget::thumbnailOf(frame, displaySize)
                                      : frame);
    };
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    Model::Input* in = input.data();
    if (!in || !device) {
        pixmap = filled(QColor(23, 24, 26));
        return false;
    }
    if (!in->isActive()) {
        pixmap = filled(QColor(23, 24, 26));
        return true;
    }
    if (device->deviceConfig().echo.sourceType != 0) {
        QReadLocker lock(&m_framesLock);
        const auto it = m_echoFrames.constFind(in->getKeyNo());
        if (it == m_echoFrames.constEnd()) {
            pixmap = filled(Qt::black);
            return false;
        }
        // Pixmaps are made here, on the GUI thread.
        pixmap = shown(it.value());
        return true;
    }
    pixmap = shown(in->getPixmap());
    return true;
}

void MainWindow::slot_selectedLayersChanged()
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Screen> screen = hub->activeScreen();
    const std::shared_ptr<Model::Device> device = hub->activeDevice();
    if (screen && device)
        Tarvik::DeviceControler(device).mvrScreenLayerSelectChanged(screen);
}

void MainWindow::slot_DeviceOnlineStatusChanged()
{
    updateDeviceStatus();
    if (g_onlineReading.exchange(true))
        return;
    QMutexLocker lock(&g_onlineReadMutex);
    const auto clear = qScopeGuard([] { g_onlineReading = false; });
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (device && device->getDeviceOnlineFlag() && m_readAction) {
        qDebug() << "Device online state changed online: begin to sync device data, auto sync enable is"
                 << device->getAutoSyncDataEnabled();
        if (device->getAutoSyncDataEnabled())
            slot_ReadCurrentDeviceData();
    } else {
        qDebug() << "Device online state changed offline";
    }
}

void MainWindow::slot_updateDeviceLoadStatus()
{
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device || sender() != device.get())
        return;
    refreshDeviceLoadViews();
    if (PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance())
        popup->updateDeviceLoadStatus();
    if (device->getDeviceStatus() == 1 && device->getDeviceOnlineFlag() && m_readAction) {
        qDebug() << "Sync device data: Device is ready.auto sync enable is" << device->getAutoSyncDataEnabled();
        // A device is ready once the control library has read its data: read again, the
        // data would come a second time (and every console key bound after a read would
        // be bound again); its information is still read.
        if (device->getAutoSyncDataEnabled())
            readActiveDevice(device->isSyncDataSuccess());
    }
}

void MainWindow::readLockpanelStatus()
{
    QSettings* settings = ICore::settings(QSettings::UserScope);
    const bool locked = settings && settings->value(QLatin1String(kLockPanelKey), false).toBool();
    Gulvar::CommandManager::instance()->setLockPanel(locked);
    slotScreenLocked(locked);
    qDebug() << "read lockpanel status is " << locked;
}

void MainWindow::readTbarStatus()
{
    QSettings* settings = ICore::settings(QSettings::UserScope);
    const bool locked = settings && settings->value(QLatin1String(kLockTbarKey), false).toBool();
    Gulvar::CommandManager::instance()->setLockTbar(locked);
    qDebug() << "read Tbar Status is " << locked;
}

void MainWindow::savelockpanelStatus(bool locked)
{
    if (QSettings* settings = ICore::settings(QSettings::UserScope))
        settings->setValue(QLatin1String(kLockPanelKey), locked);
    qDebug() << "save lockpanel status is " << locked;
}

void MainWindow::saveTbarStatus(bool locked)
{
    if (QSettings* settings = ICore::settings(QSettings::UserScope)) {
        settings->setValue(QLatin1String(kLockTbarKey), locked);
        settings->sync();
    }
    qDebug() << "save Tbar Status is " << locked;
}

void MainWindow::slotLockTbarStatus(bool locked)
{
    // The console may report from its own thread; the settings are the GUI thread's.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, locked] { slotLockTbarStatus(locked); }, Qt::QueuedConnection);
        return;
    }
    qDebug() << "slotLockTbarStatus is " << locked;
    saveTbarStatus(locked);
}

void MainWindow::slotStandardKeyPressed(unsigned key, const QString& text)
{
    qDebug() << Q_FUNC_INFO;
    m_standardKeyTexts.insert(key, text);
    if (QObject* focus = QGuiApplication::focusObject()) {
        QKeyEvent event(QEvent::KeyPress, int(key), Qt::NoModifier, text, false, 1);
        QCoreApplication::sendEvent(focus, &event);
    }
}

void MainWindow::slotStandardKeyReleased(unsigned key)
{
    qDebug() << Q_FUNC_INFO;
    // The release carries the press's key and text, so the focus widget sees a pair.
    const QString text = m_standardKeyTexts.take(key);
    if (QObject* focus = QGuiApplication::focusObject()) {
        QKeyEvent event(QEvent::KeyRelease, int(key), Qt::NoModifier, text, false, 1);
        QCoreApplication::sendEvent(focus, &event);
    }
}

void MainWindow::slot_updateDevices()
{
    loadOnlineDeviceInfor();
}

void MainWindow::loadOnlineDeviceInfor()
{
    if (!OperationMiddleAdapter::instance()->isConnectHW()) {
        const QString text = tr("Connect PemoServer failed! Please try again");
        Zelk::Widgets::FramelessMessageBox::information(this, tr("Remind"), text, QMessageBox::Ok);
        qDebug().noquote() << text;
        return;
    }
    const ControlEnum::enum_ErrorCode code =
        OperationAdapter::instance()->updateOnlineDeviceGeneral(std::function<void()>(ControlStruct::defaultCallBack));
    if (code != 0) {
        const QString text = tr("Device update error : %1\nplease restart Server and App");
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text.arg(ControlUnit::errorCodeToString(code)),
                                                    QMessageBox::Ok);
        qDebug().noquote() << text.arg(ControlUnit::errorCodeToPairString(code));
    }
}

void MainWindow::slot_showDeviceDataExceptionMessageBox()
{
    auto* box = new Zelk::Widgets::FramelessMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setText(tr("detected abnormal device data"));
    box->setInformativeText(
        tr("The system detects device data anomalies. Please reset the device or contact technical support."));
    if (box->standardButtons() == QMessageBox::NoButton)
        box->setStandardButtons(QMessageBox::Ok);
    const int result = box->exec();
    qWarning() << "showDeviceDataExceptionMessageBox-QDialogButtonBox::ButtonRole" << result;
    box->close();
}

void MainWindow::connectModelChecks()
{
    ModelDataCheck* check = ModelDataCheck::instance();
    if (!check)
        return;
    connect(check, &ModelDataCheck::signal_refreshDeviceInfoBegin, this,
            [this](std::shared_ptr<Model::Device> device) {
                if (device && device->getDeviceOnlineFlag())
                    m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
            },
            Qt::DirectConnection);
    connect(check, &ModelDataCheck::signal_refreshDeviceInfoEnd, this, [this] { m_waitingDialog->hideWaitingDialog(); },
            Qt::DirectConnection);
    connect(check, &ModelDataCheck::signal_showDeviceDataExceptionMessageBox, this,
            &MainWindow::slot_showDeviceDataExceptionMessageBox);
}

} // namespace Internal
} // namespace Core
