#include "mainwindow.h"
#include "lockscreendialog.h"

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
#include <tamsuproxyclient/clientconnectinfo.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>
#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QReadLocker>
#include <QWriteLocker>
#include <QGuiApplication>
#include <QPainter>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <mutex>

using Zelk::ActionMgr::ActionManager;
using Zelk::ActionMgr::Command;
using Zelk::ExtensionSystem::PluginManager;

namespace Core {
namespace Internal {

namespace {
const char kGlobalContext[] = "Global Context";
const char kMainWindowGroup[] = "MainWindow";
const char kGeometryKey[] = "WindowGeometry";
const char kStateKey[] = "WindowState";
const char kServerRelativePath[] = "/PemoServer/KorvoServer";
// The first device sync happens once per process, whatever starts the server.
std::once_flag g_firstDeviceSync;
std::once_flag g_firstOnlineRead;
// Device reads that pump events must not nest.
std::atomic<bool> g_reading{false};
QMutex g_readMutex;
// The last operation result, for the status-bar message.
ControlStruct::ST_OperationRes g_lastOperationResult;

// Replaces to with a copy of the folder from.
bool copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = QDir().mkpath(to);
    while (ok && files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target);
    }
    return ok;
}

bool isSuccessCode(int code)
{
    return code == 0 || code == 9081;
}

QString errorText(int code)
{
    return ControlUnit::errorCodeToString(static_cast<ControlEnum::enum_ErrorCode>(code));
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : FramelessWindow(parent)
{
    m_coreImpl = new ICore(this);
    m_mouseEffectLabel = new QLabel(this);
    m_mouseEffectLabel->resize(50, 50);
    m_mouseEffectLabel->setScaledContents(true);
    m_mouseEffectLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mouseEffectLabel->hide();
    setFocusPolicy(Qt::ClickFocus);

    m_versionText = QStringLiteral("V%1.%2.%3").arg(2).arg(1).arg(1);
    qInfo().noquote() << "Software version is " + m_versionText + QStringLiteral(" From revision %1").arg("62075");

    m_body = new FancyTabWidget(this);
    FramelessWindow::setCentralWidget(m_body, false);
    m_body->setVersionText(m_versionText);
    setWindowTitle(QStringLiteral("Tiven ") + m_versionText);
    setWindowIcon(QIcon(QStringLiteral("://%1.ico").arg(QStringLiteral("Tiven").toLower())));

    m_modeManager = new ModeManager(this, m_body);
    if (ActionManager* actions = ActionManager::instance())
        actions->setContext(QLatin1String(kGlobalContext));
    createActions();
    m_body->setupNavigationAndCenter();
    m_waitingDialog = new Korvo::Widgets::WaitingDialog(this);
    createStatusBar();
    createConnects();
    createCommandManager();
    installEventFilter(this);
    retranslateUi();

    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::updateShowTime);
    m_clockTimer->start(1000);
}

MainWindow::~MainWindow()
{
    m_clockTimer->stop();
    Gulvar::CommandManager::instance()->stop();
    PluginManager::removeObject(m_coreImpl);
    if (m_serverClient) {
        ControlConfig::instance()->setServerProxy(nullptr);
        m_serverClient.reset();
    }
    delete m_autoSave;
    m_autoSave = nullptr;
    PropertyPopupPlaceHolder::destroyInstance();
    delete m_modeManager;
    m_modeManager = nullptr;
    delete m_waitingDialog;
    delete m_coreImpl;
}

// The console layer's signals: the panel lock shows the lock dialog, the T-bar lock is
// stored, standard keys become key events of the focus object.
void MainWindow::createCommandManager()
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    connect(console, &Gulvar::CommandManager::signal_LockTbar, this, &MainWindow::slotLockTbarStatus,
            Qt::DirectConnection);
    connect(console, &Gulvar::CommandManager::signalStandardKeyPressed, this, &MainWindow::slotStandardKeyPressed);
    connect(console, &Gulvar::CommandManager::signalStandardKeyReleased, this, &MainWindow::slotStandardKeyReleased);
    connect(console, &Gulvar::CommandManager::signalECKeyClicked, m_coreImpl, &ICore::signalECKeyClicked,
            Qt::DirectConnection);
    connect(console, &Gulvar::CommandManager::signalScreenLocked, this, &MainWindow::slotScreenLocked);
    connect(console, &Gulvar::CommandManager::signal_PropertyPopupVisible, this, &MainWindow::setPropertyPopupVisible);
    connect(console, &Gulvar::CommandManager::signal_PropertyPopupDisable, this, &MainWindow::setPropertyPopupDisable);
    connect(console, &Gulvar::CommandManager::signalShowWaitingDialog, this, [this](const QString& text) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->metaObject() == &Korvo::Widgets::WaitingDialog::staticMetaObject) {
            qDebug().noquote() << QStringLiteral("Has activeModalWidget, objectname is %1, classname is %2")
                                      .arg(modal->objectName(), QLatin1String(modal->metaObject()->className()));
            return;
        }
        m_waitingDialog->showWaitingDialog(text);
    });
    connect(console, &Gulvar::CommandManager::signalHideWaitingDialog, this, [this] {
        m_waitingDialog->hideWaitingDialog();
        setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::slotScreenLocked(bool locked)
{
    if (!locked)
        return;
    // Without an installed unlock password a lock could never be lifted.
    if (!LockPrimaryScreenDialog::hasUnlockDigests(ICore::settings(QSettings::SystemScope))) {
        const QString why = tr("The panel cannot be locked: no unlock password is installed.");
        qWarning().noquote() << why;
        ICore::showErrorStatusBarMsg(why, 5000);
        Gulvar::CommandManager::instance()->setLockPanel(false);
        savelockpanelStatus(false);
        return;
    }
    if (!m_lockDialog) {
        m_lockDialog = new LockPrimaryScreenDialog(this);
        m_lockDialog->setFixedSize(ICore::primaryScreenRect().size());
    }
    if (m_lockDialog->isHidden()) {
        Gulvar::CommandManager::instance()->setResponseKey(false, 106);
        m_lockDialog->setWindowModality(Qt::ApplicationModal);
        m_lockDialog->show();
    }
    savelockpanelStatus(true);
}

void MainWindow::createActions()
{
    ActionManager* manager = ActionManager::instance();
    auto make = [&](QAction*& action, const char* id, const char* icon, void (MainWindow::*slot)(), bool flags) {
        action = new QAction(this);
        if (icon)
            action->setIcon(Korvo::Utils::Icon::fromTheme(QLatin1String(icon), QString()));
        connect(action, &QAction::triggered, this, slot);
        Command* command = manager ? manager->registerAction(action, id, QLatin1String(kGlobalContext), false) : nullptr;
        if (command && flags) {
            command->setAttribute(Command::CA_UpdateText);
            command->setAttribute(Command::CA_UpdateIcon);
        }
        if (!manager)
            addAction(action);
        return command;
    };
    make(m_reconnectAction, "Korvo.ReConnectServer", "pemoserver_disconnected_normal", &MainWindow::slot_reconnectServer,
         false);
    make(m_readAction, "Korvo.ReadDeviceData", "backboard_refurbish", &MainWindow::slot_ReadCurrentDeviceData, true);
    make(m_saveAction, "Korvo.SaveData", nullptr, &MainWindow::slot_SaveCurrentDeviceData, true);
    Command* popup = make(m_propertyAction, "Korvo.PropertyPopup", "ico_moresetting_normal", &MainWindow::slot_PropertyPopup,
                          true);
    if (popup)
        popup->setDefaultKeySequence(QKeySequence(QStringLiteral("Ctrl+Q")));
    else
        m_propertyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
}

void MainWindow::createStatusBar()
{
    auto framed = [this](QToolButton* button) {
        auto* frame = new QFrame;
        auto* layout = new QHBoxLayout(frame);
        layout->setSpacing(0);
        layout->setContentsMargins(6, 0, 6, 0);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        layout->addWidget(button);
        frame->setProperty("statusButton", true);
        button->installEventFilter(this);
        return frame;
    };
    auto separator = [] {
        auto* line = new QFrame;
        line->setFixedWidth(1);
        line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        line->setStyleSheet(QStringLiteral("background-color:#49494e;"));
        return line;
    };

    m_serverButton = new QToolButton;
    m_serverButton->setObjectName(QStringLiteral("ServerButton"));
    m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
    m_serverButton->setText(tr("Services"));
    connect(m_serverButton, &QToolButton::clicked, this, &MainWindow::slot_reconnectServer);

    m_languageMenu = createLanguageMenu();
    m_languageMenu->setProperty("isLanguageMenu", true);
    QAction* current = m_languageGroup->checkedAction();
    m_languageButton = new QToolButton;
    m_languageButton->setObjectName(QStringLiteral("LanguageButton"));
    m_languageButton->setProperty("isStatusBarLanguageButton", true);
    m_languageButton->setText(current ? current->text() : QString());
    m_languageButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("languageBtn"), QString()));
    m_languageButton->setPopupMode(QToolButton::InstantPopup);
    // With a single language there is nothing to choose.
    if (m_languageMenu->actions().size() > 1)
        m_languageButton->setMenu(m_languageMenu);
    m_languageButton->setProperty("isLanguageToolBut", true);

    m_clockLabel = new QLabel;
    m_clockLabel->setObjectName(QStringLiteral("ClockLabel"));
    m_clockLabel->setStyleSheet(QStringLiteral("margin-left:12px;margin-right:12px;"));
    updateShowTime();

    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->addStretch();
    layout->addWidget(framed(m_serverButton));
    layout->addWidget(separator());
    layout->addWidget(framed(m_languageButton));
    layout->addWidget(separator());
    layout->addWidget(m_clockLabel);
    // The bar paints its message left of its permanent widgets: the container keeps to
    // its own width (its stretch would otherwise claim half the bar) and leaves the rest
    // to the message.
    container->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_body->statusBar()->addPermanentWidget(container, 0);
}

QMenu* MainWindow::createLanguageMenu()
{
    QString language = ICore::overrideLanguage();
    if (language.isEmpty()) {
        language = QStringLiteral("en");
        ICore::setOverrideLanguage(language);
    }
    auto* menu = new QMenu(this);
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainWindow::languageChanged);
    const QString folder = ICore::trPath();
    const QStringList files = QDir(folder).entryList({QStringLiteral("%1*.qm").arg(QLatin1String("core"))}, QDir::Files);
    for (const QString& file : files) {
        const int first = file.indexOf(QLatin1Char('_'));
        const int last = file.lastIndexOf(QLatin1Char('.'));
        const QString locale = file.mid(first + 1, last - first - 1);
        if (!QFileInfo::exists(folder + QStringLiteral("/%1_%2.qm").arg(QLatin1String("core"), locale)))
            continue;
        QString text = QLocale::languageToString(QLocale(locale).language());
        if (locale == QLatin1String("zh_CN") && QLocale::system().uiLanguages().contains(QLatin1String("zh-CN")))
            text = QStringLiteral("简体中文");
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(locale);
        m_languageGroup->addAction(action);
        action->setChecked(locale == language);
    }
    if (files.isEmpty()) {
        const QString english = QStringLiteral("en");
        ICore::setOverrideLanguage(english);
        const QLocale en(english);
        QAction* action = menu->addAction(QLocale::languageToString(en.language()) + QLatin1String(" (")
                                          + QLocale::countryToString(en.country()) + QLatin1Char(')'));
        action->setCheckable(true);
        action->setData(english);
        m_languageGroup->addAction(action);
        action->setChecked(english == ICore::overrideLanguage());
        qDebug() << english << ICore::overrideLanguage();
    }
    return menu;
}

void MainWindow::languageChanged(QAction* action)
{
    const QString language = action->data().toString();
    if (language == ICore::overrideLanguage())
        return;
    if (CorePlugin* core = CorePlugin::instance())
        core->installTranslator(language);
    QVector<QObject*> pool;
    {
        QReadLocker lock(PluginManager::listLock());
        pool = PluginManager::allObjects();
    }
    for (QObject* object : qAsConst(pool)) {
        auto* plugin = qobject_cast<Zelk::ExtensionSystem::IPlugin*>(object);
        if (plugin && !plugin->installTranslator(language))
            qWarning().noquote() << QLatin1String("Load ")
                                        + (plugin->pluginSpec() ? plugin->pluginSpec()->name() : QString())
                                        + QLatin1String(" Language failed!");
    }
    ICore::setOverrideLanguage(language);
    ICore::showNormalStatusBarMsg(tr("Application language switching completed."), 0);
    for (QAction* entry : m_languageMenu->actions())
        entry->setChecked(false);
    action->setChecked(true);
    qApp->setProperty("korvo_locale", language);
    m_languageButton->setText(action->text());
}

void MainWindow::createConnects()
{
    if (Model::object_brige* hub = Model::object_brige::instance()) {
        connect(hub, &Model::object_brige::signal_showStatusBarMsg, this, &MainWindow::showHubStatusBarMsg);
        // The box's answer is the signal's return value, so the connection is direct.
        connect(hub, &Model::object_brige::signal_framelessmessageboxShowMsg, this, &MainWindow::showHubMessageBox,
                Qt::DirectConnection);
    }
    connect(QApplication::desktop(), &QDesktopWidget::screenCountChanged, this, &MainWindow::fitToPrimaryScreen);
    if (OperationAdapter* adapter = OperationAdapter::instance())
        connect(adapter, &OperationAdapter::signal_transferProgress, m_coreImpl, &ICore::slot_transferProgress);
    if (OperationAdapter* adapter = OperationAdapter::instance())
        connect(adapter, &OperationAdapter::signal_NotifyCompletedApply, this, &MainWindow::slot_NotifyCompletedApply,
                Qt::QueuedConnection);
    if (OperationMiddleAdapter* middle = OperationMiddleAdapter::instance()) {
        connect(middle, &OperationMiddleAdapter::signal_NotifyCompletedApply, this, &MainWindow::slot_NotifyCompletedApply);
        connect(middle, &OperationMiddleAdapter::signal_ServerVersionDisable, this, &MainWindow::slot_ServerVersionDisable,
                Qt::QueuedConnection);
    }
    connect(m_coreImpl, &ICore::waitingDialogShowed, this,
            [this](const QString& text, QWidget*) { m_waitingDialog->showWaitingDialog(text); });
    connect(m_coreImpl, &ICore::mouseEffectChanged, this, [this](bool on) {
        if (!on)
            m_mouseEffectLabel->hide();
    });
    connect(m_coreImpl, &ICore::waitingDialogHided, m_waitingDialog, &Korvo::Widgets::WaitingDialog::hideWaitingDialog);
    connectModelChecks();
    // Cut on the reader's thread, handled on the GUI thread.
    connect(this, &MainWindow::inputVideoImageCopyFinished, this, &MainWindow::slot_InputVideoImageCopyFinished);
    connect(Korvo::EchoVideo::PixmapReader::instance(), &Korvo::EchoVideo::PixmapReader::imageChanged, this,
            &MainWindow::slot_InputVideoImageChanged, Qt::DirectConnection);
    if (Model::object_brige* hub = Model::object_brige::instance()) {
        connect(hub, &Model::object_brige::signal_deviceChanged, this, &MainWindow::slot_DeviceChange);
        connect(hub, &Model::object_brige::signal_selectedLayersChanged, this, &MainWindow::slot_selectedLayersChanged,
                Qt::UniqueConnection);
    }
    connect(m_coreImpl, &ICore::signal_OperatorChanged, this, &MainWindow::slotOperatorChanged, Qt::DirectConnection);
    mouseStatusChanged();
    slot_mousePlugin(QString());
    connect(PluginManager::instance(), &PluginManager::global_touchBegin, this, [](QPointF point) {
        qDebug() << "Touch screen pos is" << point << " mouse pos is " << QCursor::pos();
    });
}

void MainWindow::mouseStatusChanged()
{
    qDebug() << "Mouse Status changed______________________________________________________________________________";
}

bool MainWindow::init(QString* errorMessage)
{
    Q_UNUSED(errorMessage)
    PluginManager::addObject(m_coreImpl);
    ModeManager::init();
    retranslateUi();
    return true;
}

void MainWindow::extensionsInitialized()
{
    emit m_coreImpl->coreAboutToOpen();
    QTimer::singleShot(0, this, &MainWindow::restoreWindowState);
    QTimer::singleShot(0, m_coreImpl, [this] { emit m_coreImpl->coreOpened(); });
    // The configuration, the device file and the server follow 50 ms later, and never
    // before every plug-in ran its delayed initialisation (the device page opens there).
    // On a loaded machine the 50 ms pass first: the page would then open on a device of
    // the file with the server connected already, and its lamps and key bindings would
    // go to a device the server has not found yet.
    connect(PluginManager::instance(), &PluginManager::initializationDone, this, [this] {
        m_pluginsInitialised = true;
        if (m_configDue)
            QTimer::singleShot(0, this, &MainWindow::initConfigOnce);
    });
    QTimer::singleShot(50, this, [this] {
        m_configDue = true;
        if (m_pluginsInitialised)
            initConfigOnce();
    });
}

void MainWindow::initConfigOnce()
{
    if (m_configStarted)
        return;
    m_configStarted = true;
    initConfig();
}

void MainWindow::aboutToShutdown()
{
    qDebug() << "[MainWindow] close ";
    Korvo::EchoVideo::PixmapReader::instance()->stopThread();
    OperationInterface::deleteInstance();
    OperationAdapter::deleteInstance();
    if (m_autoSave)
        m_autoSave->stopRun();
    saveDevicesInfor();
    // The device server ends with the window, also one it started that never answered
    // (its port held by another program).
    if (m_controlInitialised) {
        OperationMiddleAdapter::instance()->closeServer();
        if (PemoServerMessageProxy* client = serverClient())
            client->terminateStartedServer();
    }
    hide();
}

PemoServerMessageProxy* MainWindow::serverClient() const
{
    return m_serverClient ? m_serverClient.get() : InstanceServer::getInstance();
}

QString MainWindow::serverPortTakenText() const
{
    PemoServerMessageProxy* client = m_controlInitialised ? serverClient() : nullptr;
    if (!client || client->getErrorCode() != PROXY_SERVER_PORT_TAKEN)
        return QString();
    const qint64 pid = client->serverPortHolderPid();
    const QString holder = pid > 0 ? tr("process %1").arg(pid) : tr("a process of user %1").arg(client->serverPortHolderUid());
    return tr("The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.")
        .arg(client->serverPort())
        .arg(holder);
}

QString MainWindow::clockText(const QTime& time, const QDate& date, int clockType)
{
    QString timePart = QLatin1Char(' ') + time.toString(Qt::TextDate);
    if (clockType == 1) {
        const int hour = time.hour();
        auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        if (hour >= 13) {
            timePart = QStringLiteral("%1:%2:%3").arg(twoDigits(hour - 12), twoDigits(time.minute()), twoDigits(time.second()))
                       + QLatin1String(" PM");
        } else if (hour == 0 || hour == 12) {
            // Midnight is 12 AM and noon 12 PM, in the form of the afternoon hours.
            timePart = QStringLiteral("12:%1:%2").arg(twoDigits(time.minute()), twoDigits(time.second()))
                       + QLatin1String(hour == 0 ? " AM" : " PM");
        } else {
            timePart += QLatin1String(" AM");
        }
    }
    return QStringLiteral("%1\n%2").arg(timePart, date.toString(QStringLiteral("dd/MM/yyyy")));
}

void MainWindow::updateShowTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_clockLabel->setText(clockText(now.time(), now.date(), m_clockType));
}

QStatusBar* MainWindow::statusBar() const
{
    return m_body ? m_body->statusBar() : nullptr;
}

void MainWindow::saveSettings()
{
    if (ActionManager* manager = ActionManager::instance())
        manager->saveSettings();
}

void MainWindow::setMainToolBarEanble(bool enabled)
{
    m_body->setEnabled(enabled);
    m_serverButton->setEnabled(enabled);
    m_languageButton->setEnabled(enabled);
}

void MainWindow::setPropertyPopupVisible(bool visible)
{
    qDebug() << Q_FUNC_INFO;
    if (PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance())
        popup->setVisible(visible);
}

void MainWindow::setPropertyPopupDisable(bool disabled)
{
    qDebug() << Q_FUNC_INFO;
    if (PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance())
        popup->setEnabled(!disabled);
}

void MainWindow::setSystemTimeType(int type)
{
    m_clockType = type;
    updateShowTime();
}

void MainWindow::slot_PropertyPopup()
{
    if (ICore::isScreenExtendedMode())
        return;
    PropertyPopupPlaceHolder::destroyInstance();
    auto* popup = new PropertyPopupPlaceHolder(false, this);
    popup->resetLayout();
}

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

void MainWindow::slot_ReadCurrentDeviceData()
{
    if (g_reading.exchange(true))
        return;
    QMutexLocker lock(&g_readMutex);
    const auto clear = qScopeGuard([] { g_reading = false; });
    if (m_startingServer)
        return;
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
    const ControlEnum::enum_ErrorCode code = OperationAdapter::instance()->updateOnlineDevice(
        device->getIPAddress(), device->getSN(), std::function<void()>(ControlStruct::defaultCallBack));
    if (code != 0) {
        qCritical().noquote() << "Test Sync Device:" << ControlUnit::errorCodeToPairString(code);
    } else {
        device->setSyncDataSuccess(true);
        qDebug() << "Test Sync Device: sync device interface genlock power info";
        m_waitingDialog->showWaitingDialog(tr("Sync device data , please wait."));
        readDeviceInformation(device);
    }
    if (!QzObject::instance()->getPixmapReaderEnable())
        QzObject::instance()->setPixmapReaderEnable(true);
    m_syncing = false;
    qDebug() << "Test Sync Device: sync device hide dialog";
    m_waitingDialog->hideWaitingDialog();
    qDebug() << "Test Sync Device: sync device end";
}

void MainWindow::slot_SaveCurrentDeviceData()
{
    // A request while a save runs leaves that save and its waiting dialog alone.
    if (Tarvik::DeviceControler::isSaving()) {
        ICore::showWarningStatusBarMsg(tr("Saving device data , please wait."), 3000);
        return;
    }
    saveDevicesInfor();
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    if (device->getDeviceOnlineFlag() && device->getDeviceStatus() != 1) {
        qDebug() << "device status is not ready";
        return;
    }
    if (device->getDeviceOnlineFlag())
        m_waitingDialog->showWaitingDialog(tr("Saving device data , please wait."));
    const bool saved = Tarvik::DeviceControler(device).deviceSave();
    m_waitingDialog->hideWaitingDialog();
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

void MainWindow::slot_NotifyCompletedApply(ControlStruct::ST_OperationRes result)
{
    qDebug().noquote() << QStringLiteral("[MainWindow] exec [%1] [%2]")
                              .arg(ControlUnit::optTypeToString(result.m_nOperType),
                                   ControlUnit::optResTypeToString(result.m_nResType));
    switch (result.m_nOperType) {
    case 2:
    case 5: {
        QString text = tr("Services");
        if (result.m_nResType == 2 && result.m_nErrorCode != 0) {
            qCritical() << "Pemo Server:Unconnected";
            m_serverButton->setToolTip(tr("Pemo Server:Unconnected,click the button to connect the server."));
            m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
        } else if (result.m_nResType == 2) {
            qInfo() << "Pemo Server:Connect";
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
            changeDeviceOnlineStatus();
            if (ControlDataManage::getDevicesCount() != 0 && m_controlInitialised && m_initOnlineCount == 0
                && !m_firstOnlineRefreshDone.exchange(true)) {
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
        qDebug() << "Take operator: Receive device response, take end.";
        if (const auto device = Model::object_brige::instance()->activeDevice())
            device->endTake();
        break;
    default:
        break;
    }
    g_lastOperationResult = result;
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

void MainWindow::operationResRetranslate()
{
    qDebug() << "MainWindow::operationResRetranslate";
    const ControlStruct::ST_OperationRes& last = g_lastOperationResult;
    const int type = last.m_nOperType;
    const int sub = last.m_nSubOperType;
    if (type == 0 || type == 3 || type == 4 || type == 8 || type == 9 || sub == 8 || sub == 9)
        return;
    const QString typeText = ControlUnit::optTypeToString(type);
    const QString subText = ControlUnit::optTypeToString(sub);
    if (isSuccessCode(last.m_nErrorCode)) {
        QString text = tr("%1").arg(typeText);
        if (sub != 0)
            text += tr(":%1").arg(subText);
        ICore::showNormalStatusBarMsg(text, 0);
        qDebug().noquote() << text << "nCurClock: " << last.m_nCurClock;
        return;
    }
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
    QString text = last.m_nErrorCode == 3054
                       ? tr("%1, failure reason: device %2 %3 %4")
                             .arg(typeText, ControlUnit::optSpecialOperTypeToString(last.m_nSpecialOperType),
                                  errorText(last.m_nErrorCode))
                             .arg(last.m_nErrorCode)
                       : tr("%1, failure reason: %2 %3").arg(typeText, errorText(last.m_nErrorCode)).arg(last.m_nErrorCode);
    if (sub != 0 && sub != type)
        text += tr("(%1)").arg(subText);
    // "Server not connected" tells nothing new while the server is being reconnected, nor
    // for a call made before it was first connected (the console's start-up writes, say):
    // the server button says so already. Such a report may be handled after the report of
    // the connection, so the report's own clock stamp tells when the call was made.
    const bool beforeServer = !m_serverConnectedOnce || last.m_nCurClock <= m_serverConnectedAt;
    if (!((m_reconnecting || beforeServer) && last.m_nErrorCode == 9074)) {
        ICore::showErrorStatusBarMsg(text, 0);
        if (type == 14) {
            qDebug() << "Test Sync Device: show yellow font";
            m_waitingDialog->setInformativeText(tr("Sync failed, updating synchronized device data, please wait ..."),
                                                Korvo::Widgets::WaitingDialog::WarningLevel);
        }
    }
    qCritical().noquote() << text << "nCurClock: " << last.m_nCurClock;
}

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

void MainWindow::slot_closeServer()
{
    ICore::showNormalStatusBarMsg(tr("The server is being closed."), 2000);
    m_serverButton->setToolTip(tr("Pemo Server:Unconnected,click the button to connect the server."));
    m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_disconnected_normal"), QString()));
}

void MainWindow::slot_UpdateStatusBarMsg(const QString& text)
{
    ICore::showStatusBarMsg(text, Qt::green, 0);
}

void MainWindow::slotOperatorChanged(ICore::OperatorDeviceType type, const QString& content)
{
    m_coreImpl->setOperatorDeviceType(type);
    m_coreImpl->setOperatContent(content);
    if (m_autoSave)
        m_autoSave->setPaused(type != ICore::NoOperation);
}

void MainWindow::slot_autoSaveModel()
{
    saveDevicesInfor();
}

void MainWindow::saveDevicesInfor()
{
    Model::Serailizer serializer(ICore::deviceConfigFilePath());
    const bool ok = serializer.serailize();
    if (!ok)
        qDebug() << "Fail to serailize model data.";
    emit devicesSaved(ok);
}

void MainWindow::loadDevicesInfor(const QString& path)
{
    Model::DeviceList::instance()->clear();
    Model::Serailizer serializer(path);
    QString error;
    if (!serializer.unserailize(error) || !error.isEmpty()) {
        // The next save rewrites the folder; what could not be read is kept aside first.
        const QString backup = path + QLatin1String(".backup");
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
    const auto devices = Model::DeviceList::instance()->getDevices();
    if (!devices.isEmpty())
        Model::object_brige::instance()->setActiveDevice(devices.first());
}

void MainWindow::showVersionDialog()
{
    if (m_versionDialog) {
        ICore::raiseWindow(m_versionDialog);
        return;
    }
    m_versionDialog = new VersionDialog(this);
    connect(m_versionDialog, &QDialog::finished, m_versionDialog, &QObject::deleteLater);
    m_versionDialog->show();
}

int MainWindow::showHubMessageBox(int type, const QString& text)
{
    const QString title = tr("Remind");
    switch (type) {
    case 0:
        return Zelk::Widgets::FramelessMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No);
    case 1:
        return Zelk::Widgets::FramelessMessageBox::warning(this, title, text, QMessageBox::Ok);
    case 2:
        return Zelk::Widgets::FramelessMessageBox::information(this, title, text, QMessageBox::Ok);
    default:
        return QMessageBox::No;
    }
}

void MainWindow::showHubStatusBarMsg(int type, const QString& text, int ms)
{
    switch (type) {
    case 0: ICore::showNormalStatusBarMsg(text, ms); break;
    case 1: ICore::showWarningStatusBarMsg(text, ms); break;
    case 2: ICore::showErrorStatusBarMsg(text, ms); break;
    default: break;
    }
}

void MainWindow::fitToPrimaryScreen()
{
    const QRect screen = ICore::primaryScreenRect();
    resize(qMin(width(), screen.width()), qMin(height(), screen.height()));
}

void MainWindow::retranslateUi()
{
    if (m_body)
        m_body->updateDeviceMenuText();
    if (titleBar())
        titleBar()->retranslateUi();
    Gulvar::CommandManager::instance()->retranslateUi();
    if (m_modeManager)
        m_modeManager->retranslateUi();
    if (m_languageButton && m_languageButton->menu())
        m_languageButton->menu()->setTitle(tr("Language"));
    m_propertyAction->setText(QCoreApplication::translate("Core", "Properties"));
    m_propertyAction->setToolTip(tr("Property (Ctrl+Q)"));
    if (m_languageButton)
        m_languageButton->setToolTip(tr("Switching the current language of software"));
    m_readAction->setText(tr("Read Device Data"));
    m_readAction->setToolTip(tr("Sync device data"));
    m_saveAction->setText(tr("Save Device Data"));
    m_saveAction->setToolTip(tr("Save device data"));
    m_reconnectAction->setText(tr("Reconnect Server"));
    // The server button keeps its state: the server's version while connected, "Services"
    // otherwise.
    if (m_serverButton) {
        OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
        const bool connected = middle && middle->isConnectHW();
        const QString version = connected ? middle->getServerVersion() : QString();
        m_serverButton->setText(version.isEmpty() ? tr("Services") : version);
        m_serverButton->setToolTip(connected ? tr("Pemo Server:Connected,click the button to reconnect the server.")
                                             : tr("Pemo Server:Unconnected,click the button to connect the server."));
    }
}

void MainWindow::restoreWindowState()
{
    QSettings* settings = PluginManager::settings();
    bool restored = false;
    if (settings) {
        settings->beginGroup(QLatin1String(kMainWindowGroup));
        restored = restoreGeometry(settings->value(QLatin1String(kGeometryKey)).toByteArray());
        restoreState(settings->value(QLatin1String(kStateKey)).toByteArray(), 0);
        settings->endGroup();
    }
    if (!restored)
        resize(1260, 700);
    if (titleBar())
        titleBar()->setMaximized(isMaximized());
    show();
    raiseWindow();
}

void MainWindow::saveWindowState()
{
    QSettings* settings = PluginManager::settings();
    if (!settings)
        return;
    settings->beginGroup(QLatin1String(kMainWindowGroup));
    settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings->setValue(QLatin1String(kStateKey), saveState(0));
    settings->endGroup();
    settings->sync();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    ICore::saveSettings();
    for (const auto& listener : qAsConst(m_preCloseListeners)) {
        if (!listener()) {
            event->ignore();
            return;
        }
    }
    emit m_coreImpl->coreAboutToClose();
    saveTbarStatus(Gulvar::CommandManager::instance()->getLockTbarStatus());
    saveWindowState();
    event->accept();
}

bool MainWindow::eventFilter(QObject* object, QEvent* event)
{
    if (object != this) {
        auto* button = qobject_cast<QToolButton*>(object);
        QWidget* frame = button ? button->parentWidget() : nullptr;
        if (frame && (button == m_serverButton || button == m_languageButton)) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                frame->setStyleSheet(QStringLiteral("background-color:rgb(22,22,26);"));
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::Leave:
            case QEvent::HoverLeave:
                frame->setStyleSheet(QStringLiteral("background-color:transparent;"));
                break;
            case QEvent::HoverEnter:
                frame->setStyleSheet(QStringLiteral("background-color:rgb(57,57,66);"));
                break;
            default:
                break;
            }
        }
    }
    return FramelessWindow::eventFilter(object, event);
}

bool MainWindow::inDragArea(const QPoint& pos) const
{
    const QPoint local = m_body->mapFrom(this, pos);
    return m_body->topBarRect().contains(local) || m_body->statusBarRect().contains(local);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !isMaximized() && inDragArea(event->pos())) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - pos();
        event->accept();
        return;
    }
    FramelessWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    FramelessWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    FramelessWindow::mouseReleaseEvent(event);
    m_dragging = false;
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && inDragArea(event->pos()))
        m_body->switchMaxMin();
    FramelessWindow::mouseDoubleClickEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier) && (event->modifiers() & Qt::ShiftModifier))
        showVersionDialog();
    FramelessWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    FramelessWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    FramelessWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace Internal
} // namespace Core
