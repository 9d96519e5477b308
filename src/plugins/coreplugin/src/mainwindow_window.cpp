// The window itself: the version dialog and the hub's messages, its saved geometry and
// state, closing, dragging the frameless window and the key and change events.
#include "mainwindow.h"
#include "lockscreendialog.h"

#include "coreplugin.h"
#include "fancytabwidget.h"
#include "versiondialog.h"

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/controlconfig.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/operationmiddleadapter.h>
#include <gulvar/commandmanager.h>
#include <korvoechovideo/pixmapreader.h>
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
#include <tarvik/modeldatacheck.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QToolButton>
#include <QtDebug>

#include <mutex>

using Zelk::ExtensionSystem::PluginManager;

namespace Core {
namespace Internal {

namespace {

const char kMainWindowGroup[] = "MainWindow";
const char kGeometryKey[] = "WindowGeometry";
const char kStateKey[] = "WindowState";

} // namespace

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
