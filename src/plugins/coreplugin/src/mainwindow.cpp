// The main window's construction: the global actions, the status bar and the language
// menu, its connections, start-up and shutdown, and its texts.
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
#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

#include <mutex>

using Zelk::ActionMgr::ActionManager;
using Zelk::ActionMgr::Command;
using Zelk::ExtensionSystem::PluginManager;

namespace Core {
namespace Internal {

namespace {
const char kGlobalContext[] = "Global Context";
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
    m_shuttingDown = true;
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

} // namespace Internal
} // namespace Core
