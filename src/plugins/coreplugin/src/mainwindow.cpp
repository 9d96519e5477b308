#include "mainwindow.h"

#include "fancytabwidget.h"
#include "versiondialog.h"

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/operationmiddleadapter.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/objectbrige.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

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
    PluginManager::removeObject(m_coreImpl);
    PropertyPopupPlaceHolder::destroyInstance();
    delete m_modeManager;
    m_modeManager = nullptr;
    delete m_waitingDialog;
    delete m_coreImpl;
}

// Seam: the console layer's command manager is created here once that layer exists;
// until then the window runs without a console.
void MainWindow::createCommandManager()
{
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

    // The language menu and its entries come with the translations; until then it holds
    // the running language alone.
    m_languageMenu = new QMenu(this);
    m_languageMenu->setProperty("isLanguageMenu", true);
    QAction* current = m_languageMenu->addAction(QStringLiteral("English"));
    current->setCheckable(true);
    current->setChecked(true);
    m_languageButton = new QToolButton;
    m_languageButton->setObjectName(QStringLiteral("LanguageButton"));
    m_languageButton->setProperty("isStatusBarLanguageButton", true);
    m_languageButton->setText(current->text());
    m_languageButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("languageBtn"), QString()));
    m_languageButton->setPopupMode(QToolButton::InstantPopup);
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
    m_body->statusBar()->addPermanentWidget(container, 1);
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
    connect(m_coreImpl, &ICore::waitingDialogShowed, this,
            [this](const QString& text, QWidget*) { m_waitingDialog->showWaitingDialog(text); });
    connect(m_coreImpl, &ICore::mouseEffectChanged, this, [this](bool on) {
        if (!on)
            m_mouseEffectLabel->hide();
    });
    connect(m_coreImpl, &ICore::waitingDialogHided, m_waitingDialog, &Korvo::Widgets::WaitingDialog::hideWaitingDialog);
    connect(this, &MainWindow::inputVideoImageCopyFinished, m_coreImpl, &ICore::inputVideoImageCopyFinished);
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
    // Seam: the start-up configuration (device files, console, server hand-over) runs
    // here once it exists; until then the window has no device.
    QTimer::singleShot(50, this, [] {});
}

void MainWindow::aboutToShutdown()
{
    qDebug() << "[MainWindow] close ";
    OperationInterface::deleteInstance();
    OperationAdapter::deleteInstance();
    hide();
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

void MainWindow::slot_reconnectServer()
{
    // Seam: the device-server hand-over of the start-up configuration reconnects here.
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
    m_reconnectAction->setText(tr("Reconnect Server"));
    m_readAction->setText(tr("Read Device Data"));
    m_saveAction->setText(tr("Save Device Data"));
    m_propertyAction->setText(tr("Property"));
    m_propertyAction->setToolTip(tr("Property (Ctrl+Q)"));
    if (m_serverButton)
        m_serverButton->setText(tr("Services"));
    if (titleBar())
        titleBar()->retranslateUi();
    if (m_modeManager)
        m_modeManager->retranslateUi();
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
