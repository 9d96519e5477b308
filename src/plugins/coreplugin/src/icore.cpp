#include <coreplugin/icore.h>

#include "fancytabwidget.h"
#include "mainwindow.h"

#include <control/controlstruct.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QtDebug>

using Zelk::ExtensionSystem::PluginManager;

namespace Core {

namespace {
ICore* m_instance = nullptr;
Internal::MainWindow* m_mainwindow = nullptr;
const char kProductName[] = "Tiven";
const char kRevision[] = "\"62075\"";
} // namespace

ICore::ICore(Internal::MainWindow* mainWindow)
{
    m_instance = this;
    m_mainwindow = mainWindow;
    if (PluginManager* manager = PluginManager::instance()) {
        connect(manager, &PluginManager::initializationDone, this, &ICore::saveSettings);
        connect(manager, &PluginManager::testsFinished, this, [this](int failedTests) {
            emit coreAboutToClose();
            QCoreApplication::exit(failedTests);
        });
    }
}

ICore::~ICore()
{
    m_instance = nullptr;
    m_mainwindow = nullptr;
}

ICore* ICore::instance() { return m_instance; }
QWidget* ICore::mainWindow() { return m_mainwindow; }

QWidget* ICore::dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_mainwindow;
}

void ICore::raiseWindow(QWidget* widget)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    if (!window)
        return;
    if (window == m_mainwindow) {
        m_mainwindow->raiseWindow();
    } else {
        window->raise();
        window->activateWindow();
    }
}

QStatusBar* ICore::statusBar()
{
    return m_mainwindow ? m_mainwindow->statusBar() : nullptr;
}

QString ICore::resourcePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../share"));
}

QString ICore::documentationPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../share/doc"));
}

QString ICore::libexecPath() { return QDir::cleanPath(QCoreApplication::applicationDirPath()); }
QString ICore::trPath() { return QDir::cleanPath(resourcePath() + QLatin1String("/translations")); }
QString ICore::configResourcePath() { return QDir::cleanPath(resourcePath() + QLatin1String("/config")); }
QString ICore::templatesResourcePath() { return QDir::cleanPath(resourcePath() + QLatin1String("/templates")); }
QString ICore::EDIDTemplatesResourcePath() { return QDir::cleanPath(templatesResourcePath() + QLatin1String("/edid")); }

QString ICore::alphaMapTemplatesResourcePath()
{
    return QDir::cleanPath(templatesResourcePath() + QLatin1String("/alphamap"));
}

QString ICore::userResourcePath()
{
    QSettings* user = settings(QSettings::UserScope);
    const QString folder = user ? QFileInfo(user->fileName()).path() : QDir::homePath();
    const QString path = folder + QDir::separator() + QLatin1String(kProductName);
    if (!QDir().mkpath(path))
        qWarning() << "could not create" << path;
    return path;
}

QString ICore::userTemplatesResourcePath() { return QDir::cleanPath(userResourcePath() + QLatin1String("/templates")); }

QString ICore::userEDIDTemplatesResourcePath()
{
    return QDir::cleanPath(userTemplatesResourcePath() + QLatin1String("/edid"));
}

QString ICore::userEDIDTemplatesResourcePath(int connectorType)
{
    const QString path = userEDIDTemplatesResourcePath() + QString::number(connectorType);
    return QDir().mkpath(path) ? path : QString();
}

static QString userFile(const char* name)
{
    const QString folder = ICore::userResourcePath();
    return QStringLiteral("%1/%2").arg(folder, QLatin1String(name));
}

QString ICore::deviceConfigFilePath() { return userFile("Devices"); }
QString ICore::onlineDeviceConfigFilePath() { return userFile("DevicesOfOnline"); }
QString ICore::ExtractJsonPath() { return userFile("Extract"); }

QSettings* ICore::settings(QSettings::Scope scope)
{
    return scope == QSettings::UserScope ? PluginManager::settings() : PluginManager::globalSettings();
}

void ICore::saveSettings()
{
    if (m_instance)
        emit m_instance->saveSettingsRequested();
    if (m_mainwindow)
        m_mainwindow->saveSettings();
    if (QSettings* global = settings(QSettings::SystemScope))
        global->sync();
    if (QSettings* user = settings(QSettings::UserScope))
        user->sync();
}

QString ICore::overrideLanguage()
{
    QSettings* user = settings();
    return user ? user->value(QStringLiteral("General/OverrideLanguage")).toString() : QString();
}

void ICore::setOverrideLanguage(const QString& language)
{
    QSettings* user = settings();
    if (!user)
        return;
    if (language.isEmpty())
        user->remove(QStringLiteral("General/OverrideLanguage"));
    else
        user->setValue(QStringLiteral("General/OverrideLanguage"), language);
}

QString ICore::userInterfaceLanguage()
{
    return qApp->property("korvo_locale").toString();
}

std::weak_ptr<Model::Device> ICore::lastActivatedDevice()
{
    QSettings* user = settings();
    const QString ip = user ? user->value(QStringLiteral("Devices/lastDeivceIP")).toString() : QString();
    if (ip.isEmpty())
        return {};
    Model::DeviceList* list = Model::DeviceList::instance();
    if (!list)
        return {};
    for (const std::shared_ptr<Model::Device>& device : list->getDevices()) {
        if (device && device->getIPAddress() == ip)
            return device;
    }
    return {};
}

void ICore::setLastActivatedDevice(std::shared_ptr<Model::Device> device)
{
    if (QSettings* user = settings())
        user->setValue(QStringLiteral("Devices/lastDeivceIP"), device ? device->getIPAddress() : QString());
}

void ICore::showStatusBarMsg(const QString& text, const QColor& color, int ms)
{
    QStatusBar* bar = statusBar();
    if (!bar)
        return;
    QPalette palette = bar->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, color);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->showMessage(text, ms);
}

void ICore::showNormalStatusBarMsg(const QString& text, int ms) { showStatusBarMsg(text, Qt::white, ms); }
void ICore::showWarningStatusBarMsg(const QString& text, int ms) { showStatusBarMsg(text, Qt::yellow, ms); }
void ICore::showErrorStatusBarMsg(const QString& text, int ms) { showStatusBarMsg(text, Qt::red, ms); }

void ICore::showWaitingDialog(const QString& message, QWidget* parent)
{
    if (m_instance)
        emit m_instance->waitingDialogShowed(message, parent);
}

void ICore::showBlankWaitingDialog(const QString& message, int blankTime, QWidget* parent)
{
    if (m_instance)
        emit m_instance->blankWaitingDialogShowed(message, blankTime, parent);
}

void ICore::hideWaitingDialog()
{
    if (m_instance)
        emit m_instance->waitingDialogHided();
}

int ICore::primaryScreenIndex() { return QApplication::desktop()->primaryScreen(); }
QRect ICore::primaryScreenRect() { return QApplication::desktop()->screenGeometry(primaryScreenIndex()); }

int ICore::firstAuxiliaryScreenIndex()
{
    const int primary = primaryScreenIndex();
    return primary > 0 ? primary - 1 : 1;
}

QRect ICore::firstAuxiliaryScreenRect()
{
    QRect rect = QApplication::desktop()->screenGeometry(firstAuxiliaryScreenIndex());
    rect.setWidth(1920);
    return rect;
}

bool ICore::getReadDeviceDataStatusOf() { return m_mainwindow && m_mainwindow->getReadDeviceDataStatus(); }
bool ICore::getReadDeviceDataStatus() { return getReadDeviceDataStatusOf(); }
int ICore::notAddedDeviceNumber() { return m_mainwindow ? m_mainwindow->notAddedDeviceNumber() : 0; }
void ICore::restartPemoServer() { if (m_mainwindow) m_mainwindow->restartPemoServer(); }
void ICore::savelockpanelStatus(bool locked) { if (m_mainwindow) m_mainwindow->savelockpanelStatus(locked); }
void ICore::setMainToolBarEanble(bool enabled) { if (m_mainwindow) m_mainwindow->setMainToolBarEanble(enabled); }

void ICore::setNavigationFrameEnabled(bool enabled)
{
    if (m_mainwindow && m_mainwindow->body())
        m_mainwindow->body()->setNavigationFrameEnabled(enabled);
}

void ICore::setPropertyPopupDisable(bool disabled) { if (m_mainwindow) m_mainwindow->setPropertyPopupDisable(disabled); }
void ICore::setPropertyPopupVisible(bool visible) { if (m_mainwindow) m_mainwindow->setPropertyPopupVisible(visible); }
void ICore::setSystemTimeType(int type) { if (m_mainwindow) m_mainwindow->setSystemTimeType(type); }

void ICore::addPreCloseListener(const std::function<bool()>& listener)
{
    if (m_mainwindow)
        m_mainwindow->addPreCloseListener(listener);
}

void ICore::appendAboutInformation(const QString& line)
{
    if (m_mainwindow)
        m_mainwindow->appendAboutInformation(line);
}

QStringList ICore::additionalAboutInformation()
{
    return m_mainwindow ? m_mainwindow->additionalAboutInformation() : QStringList();
}

void ICore::setOperatorType(OperatorDeviceType type, const QString& comment)
{
    if (m_instance)
        emit m_instance->signal_OperatorChanged(type, comment);
}

void ICore::setMouseEffectEnabel(bool enabled)
{
    if (m_instance)
        emit m_instance->mouseEffectChanged(enabled);
}

QString ICore::versionString()
{
    const QString version = QStringLiteral("V%1.%2.%3%4").arg(2).arg(1).arg(1).arg(QString());
    return tr("%1 %2 %3").arg(version, QLatin1String(kProductName), QString());
}

QString ICore::buildCompatibilityString()
{
#if defined(__clang__)
    const QString compiler = QStringLiteral("Clang %1.%2").arg(__clang_major__).arg(__clang_minor__);
#elif defined(__GNUC__)
    const QString compiler = QStringLiteral("GCC %1.%2").arg(__GNUC__).arg(__GNUC_MINOR__);
#else
    const QString compiler = QStringLiteral("unknown compiler");
#endif
    return tr("Based on Qt %1 (%2, %3 bit)").arg(QLatin1String(qVersion()), compiler).arg(QT_POINTER_SIZE * 8);
}

QString ICore::revisionText()
{
    return QString::fromLatin1(kRevision).left(10);
}

QString ICore::systemInformation()
{
    return PluginManager::systemInformation() + QLatin1Char('\n') + versionString() + QLatin1Char('\n')
           + buildCompatibilityString() + QLatin1Char('\n') + QStringLiteral("From revision %1\n").arg(revisionText());
}

QString ICore::msgShowOptionsDialog()
{
    return QCoreApplication::translate("Core", "Configure...", "msgShowOptionsDialog");
}

QString ICore::msgShowOptionsDialogToolTip()
{
    return QCoreApplication::translate("Core", "Open Options dialog.", "msgShowOptionsDialogToolTip (non-mac version)");
}

bool ICore::showOptionsDialog(const QString&, QWidget*) { return false; }

bool ICore::showWarningWithOptions(const QString&, const QString&, const QString&, const QString&, QWidget*)
{
    return false;
}

void ICore::slot_transferProgress(const ControlStruct::ST_OperationRes& result)
{
    qDebug() << QStringLiteral("[MainWindow] transfer progress [%1]").arg(result.m_nPercent);
    QString text;
    switch (result.m_nOperType) {
    case 17:
    case 301:
    case 310:
        text = m_operatorDeviceType == NoOperation
                   ? tr("Picture loading,Progress: %1%").arg(result.m_nPercent)
                   : tr("Picture loading[%1]: %2%").arg(m_operatContent).arg(result.m_nPercent);
        break;
    case 75:
    case 105:
        text = tr("Capturing pictures,Progress: %1%").arg(result.m_nPercent);
        break;
    default:
        return;
    }
    Model::object_brige* hub = Model::object_brige::instance();
    std::shared_ptr<Model::Device> device = hub ? hub->activeDevice() : nullptr;
    if (device && device->deviceConfig().progressTextsAllowed)
        emit updateOperatorProcess(text);
}

} // namespace Core

namespace Core {

bool ICore::getInputVideoFrame(const Strell::weak_refrence<Model::Input>& input, QPixmap& pixmap)
{
    return m_mainwindow && m_mainwindow->getInputVideoFrame(input, pixmap, QSize());
}

bool ICore::getInputVideoFrame(const Strell::weak_refrence<Model::Input>& input, QPixmap& pixmap,
                               const QSize& displaySize)
{
    return m_mainwindow && m_mainwindow->getInputVideoFrame(input, pixmap, displaySize);
}

} // namespace Core
