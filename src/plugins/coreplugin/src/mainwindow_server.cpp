// Reading the configuration and the catalogues, starting the device server and the
// control layer, and the server's connection state.
#include "mainwindow.h"
#include "lockscreendialog.h"

#include "coreplugin.h"
#include "fancytabwidget.h"
#include "versiondialog.h"
#include "workthread.h"

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/controlconfig.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/operationmiddleadapter.h>
#include <gulvar/commandmanager.h>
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
#include <tamsuproxyclient/clientconnectinfo.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>
#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QtDebug>

#include <mutex>

namespace Core {
namespace Internal {

namespace {

const char kServerRelativePath[] = "/PemoServer/KorvoServer";
// The first device sync happens once per process, whatever starts the server.
std::once_flag g_firstDeviceSync;

} // namespace

// The catalogues of the model and the timing lists; a file a reader rejects shows the
// reader's error text, and the next reader still runs.
void MainWindow::readConfiguration(const QString& config, const QString& templates)
{
    auto remind = [this](const QString& text) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text, QMessageBox::Ok);
    };
    QString error;
    if (!Model::ConnectorConfig::instance()->readConfig(QStringLiteral("%1/%2").arg(config, QStringLiteral("KorvoConnectorCfg.xml")),
                                                        error))
        remind(error);
    error.clear();
    if (!Model::DeviceConfigManager::instance()->readConfig(QStringLiteral("%1/%2").arg(config, QStringLiteral("devices")),
                                                            error)) {
        qCritical().noquote() << "Read device xml Error." << error;
        remind(error);
    }
    error.clear();
    if (!Zelk::VESA::DMTManager::instance()->readDMTFromDir(QStringLiteral("%1/%2").arg(templates, QStringLiteral("dmt")),
                                                            error))
        remind(error);
    Model::EdidTemplateManager::instance()->setEDIDTemplatesResourcePath(ICore::userEDIDTemplatesResourcePath());
    Model::Alphamap::instance()->init(config);
    Model::ScreenLayout::instance()->load(QStringLiteral("%1/screenlayout/").arg(templates));
    Model::LayerLayout::instance()->load(QStringLiteral("%1/layerlayout/").arg(templates));
    Model::MvrLayout::instance()->load(QStringLiteral("%1/mvrlayout/").arg(templates));
}

void MainWindow::initConfig()
{
    readConfiguration(ICore::configResourcePath(), ICore::templatesResourcePath());

    Model::Layer::loadDefaultPixmap(ICore::resourcePath() + QLatin1String("/images/programming_input_default-1.png"));
    Model::Layer::loadScalePixmap(ICore::resourcePath() + QLatin1String("/images/programming_input_default.png"));

    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setDeviceConfigFilePath(ICore::deviceConfigFilePath());
    console->loadConfig(QStringLiteral("%1/%2").arg(ICore::configResourcePath(), QStringLiteral("keypad_config.xml")));
    m_waitingDialog->showWaitingDialog(tr("Initializing the system,please wait..."));
    console->run();
    readTbarStatus();
    readLockpanelStatus();
    m_waitingDialog->hideWaitingDialog();

    Korvo::EchoVideo::PixmapReader::instance()->start();

    qDebug() << "[MainWindow] load device cache data begin";
    loadDevicesInfor(ICore::deviceConfigFilePath());
    qDebug() << "[MainWindow] load device cache data end";

    qDebug() << "[MainWindow] init control begin";
    initControl();
    qDebug() << "[MainWindow] init control end";

    if (!m_autoSave) {
        m_autoSave = new WorkThread;
        // The thread keeps time only: the save itself runs on the GUI thread, never
        // beside an edit of the model.
        m_autoSave->setCallback([this] { QMetaObject::invokeMethod(this, &MainWindow::slot_autoSaveModel, Qt::QueuedConnection); });
        m_autoSave->start(QThread::InheritPriority);
    }
}

QString MainWindow::serverExecutablePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1String(kServerRelativePath);
}

quint16 MainWindow::serverListenPort(const QString& serverPath)
{
    const QString file = QFileInfo(serverPath).absolutePath() + QLatin1String("/korvoserver.ini");
    if (!QFileInfo::exists(file))
        return 0;
    QSettings settings(file, QSettings::IniFormat);
    bool ok = false;
    const uint port = settings.value(QStringLiteral("ClientCommunicationCFG/ListenPort")).toUInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : quint16(0);
}

void MainWindow::initControl()
{
    QString path = serverExecutablePath();
    if (!QFileInfo::exists(path)) {
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"), tr("The path \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok);
        path = QString();
    }
    OperationAdapter::instance();
    OperationMiddleAdapter::instance();
    // A server set up on another port than the client's default is reached there.
    const quint16 port = serverListenPort(serverExecutablePath());
    if (port != 0 && port != PemoServerMessageProxy::kDefaultServerPort && !m_serverClient) {
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = port;
        m_serverClient = std::make_shared<PemoServerMessageProxy>(info);
        m_serverClient->initHandle();
        ControlConfig::instance()->setServerProxy(m_serverClient.get());
    }
    ControlConfig::instance()->setConfigureWindowsOrMacServer(path);
    ControlConfig::instance()->setOnlineBraskelFilePath(ICore::onlineDeviceConfigFilePath());
    startPemoServer(false);
    m_controlInitialised = true;
    int online = 0;
    for (const auto& device : Model::DeviceList::instance()->getDevices())
        online += device && device->getDeviceOnlineFlag();
    m_initOnlineCount = online;
    qDebug() << "[Mainwindow] init ok, online device count:" << online;
}

void MainWindow::startPemoServer(bool restart)
{
    qDebug() << "[MainWindow] start pemoserver begin";
    m_startingServer = true;
    retranslateUi();
    m_waitingDialog->showWaitingDialog(tr("Starting server , please wait."));
    OperationMiddleAdapter::instance()->startServer(restart);
    // The server process gets this time to come up.
    QThread::msleep(1000);
    m_waitingDialog->hideWaitingDialog();
    qDebug() << "[MainWindow] start pemoserver end";
    std::call_once(g_firstDeviceSync, [this] {
        OperationMiddleAdapter::instance()->deviceListResponse(this, 11);
        m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
        m_syncing = true;
        const auto code =
            OperationAdapter::instance()->updateOnlineDevice(std::function<void()>(ControlStruct::defaultCallBack));
        if (code == 0) {
            for (const auto& device : Model::DeviceList::instance()->getDevices())
                if (device && device->getDeviceOnlineFlag())
                    device->setSyncDataSuccess(true);
        }
        // A device of the cache that the server has not found yet is read when it comes
        // online; asked now, each read would only report it missing.
        if (const auto device = Model::object_brige::instance()->activeDevice(); device && device->getDeviceOnlineFlag())
            readDeviceInformation(device);
        m_syncing = false;
        m_waitingDialog->hideWaitingDialog();
    });
    m_startingServer = false;
}

void MainWindow::slot_reconnectServer()
{
    m_reconnecting = true;
    slot_startServer();
    m_reconnecting = false;
}

void MainWindow::slot_startServer()
{
    qDebug() << "Restart Server";
    startPemoServer(true);
}

void MainWindow::slot_requestDeviceList()
{
    qDebug() << "Request Server";
    OperationMiddleAdapter::instance()->requestDeviceList();
}

void MainWindow::slot_ServerVersionDisable(const QString&, const QString&)
{
    const int answer = Zelk::Widgets::FramelessMessageBox::warning(
        this, tr("Remind"),
        tr("The service in the current system is incompatible with the software version, please click to confirm the "
           "restart service, click Cancel will not operate the normal device, click close to exit the software."),
        QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) {
        m_waitingDialog->showWaitingDialog(tr("Starting server , please wait."));
        OperationMiddleAdapter::instance()->restartServer();
        m_waitingDialog->hideWaitingDialog();
    } else if (answer == QMessageBox::Close) {
        QCoreApplication::exit(0);
    }
}

void MainWindow::slot_closeServer()
{
    ICore::showNormalStatusBarMsg(tr("The server is being closed."), 2000);
    m_serverButton->setToolTip(tr("Pemo Server:Unconnected,click the button to connect the server."));
    m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
}

} // namespace Internal
} // namespace Core
