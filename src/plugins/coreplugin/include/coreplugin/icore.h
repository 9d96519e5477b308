#pragma once
// Core services for every desktop plug-in: installation and user folders, settings,
// status-bar messages, the waiting dialog, screens, language, operator state and the
// version texts. The main window creates the one object and destroys it with itself.

#include <coreplugin/core_global.h>

#include <QObject>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>

class QStatusBar;
class QWidget;

namespace ControlStruct {
struct ST_OperationRes;
}
namespace Model {
class Device;
class Input;
}
namespace Strell {
template<typename T>
class weak_refrence;
}
class QPixmap;

namespace Core {

namespace Internal {
class MainWindow;
}

class CORE_EXPORT ICore : public QObject
{
    Q_OBJECT
public:
    // 2: no long operation runs.
    enum OperatorDeviceType { ImportOperation = 0, ExportOperation = 1, NoOperation = 2 };
    Q_ENUM(OperatorDeviceType)

    explicit ICore(Internal::MainWindow* mainWindow);
    ~ICore() override;

    static ICore* instance();
    static QWidget* mainWindow();
    static QWidget* dialogParent();
    static void raiseWindow(QWidget* widget);
    static QStatusBar* statusBar();

    // Folders.
    static QString resourcePath();
    static QString documentationPath();
    static QString libexecPath();
    static QString trPath();
    static QString configResourcePath();
    static QString templatesResourcePath();
    static QString EDIDTemplatesResourcePath();
    static QString alphaMapTemplatesResourcePath();
    static QString userResourcePath();
    static QString userTemplatesResourcePath();
    static QString userEDIDTemplatesResourcePath();
    static QString userEDIDTemplatesResourcePath(int connectorType);
    static QString deviceConfigFilePath();
    static QString onlineDeviceConfigFilePath();
    static QString ExtractJsonPath();

    // Settings.
    static QSettings* settings(QSettings::Scope scope = QSettings::UserScope);
    static void saveSettings();
    static QString overrideLanguage();
    static void setOverrideLanguage(const QString& language);
    static QString userInterfaceLanguage();
    static std::weak_ptr<Model::Device> lastActivatedDevice();
    static void setLastActivatedDevice(std::shared_ptr<Model::Device> device);

    // Status bar.
    static void showStatusBarMsg(const QString& text, const QColor& color, int ms);
    static void showNormalStatusBarMsg(const QString& text, int ms);
    static void showWarningStatusBarMsg(const QString& text, int ms);
    static void showErrorStatusBarMsg(const QString& text, int ms);

    // Waiting dialog.
    static void showWaitingDialog(const QString& message, QWidget* parent = nullptr);
    static void showBlankWaitingDialog(const QString& message, int blankTime, QWidget* parent = nullptr);
    static void hideWaitingDialog();

    // Screens.
    static int primaryScreenIndex();
    static QRect primaryScreenRect();
    static int firstAuxiliaryScreenIndex();
    static QRect firstAuxiliaryScreenRect();
    static bool isScreenExtendedMode() { return false; }

    // Main-window states and requests.
    static bool getReadDeviceDataStatusOf();
    static int notAddedDeviceNumber();
    static bool isHaveInputVideoSignal() { return true; }
    static void restartPemoServer();
    static void savelockpanelStatus(bool locked);
    static void setMainToolBarEanble(bool enabled);
    static void setNavigationFrameEnabled(bool enabled);
    static void setPropertyPopupDisable(bool disabled);
    static void setPropertyPopupVisible(bool visible);
    static void setSystemTimeType(int type);
    static void addPreCloseListener(const std::function<bool()>& listener);
    static void appendAboutInformation(const QString& line);
    static QStringList additionalAboutInformation();

    // Operator state.
    static void setOperatorType(OperatorDeviceType type, const QString& comment);
    OperatorDeviceType operatorDeviceType() const { return m_operatorDeviceType; }
    void setOperatorDeviceType(OperatorDeviceType type) { m_operatorDeviceType = type; }
    QString operatcontent() const { return m_operatContent; }
    void setOperatContent(const QString& content) { m_operatContent = content; }
    static void setMouseEffectEnabel(bool enabled);

    // Texts.
    static QString versionString();
    static QString buildCompatibilityString();
    static QString revisionText();
    static QString systemInformation();
    static QString msgShowOptionsDialog();
    static QString msgShowOptionsDialogToolTip();
    static bool showOptionsDialog(const QString& pageId, QWidget* parent = nullptr);
    static bool showWarningWithOptions(const QString& title, const QString& text, const QString& details = QString(),
                                       const QString& settingsId = QString(), QWidget* parent = nullptr);

signals:
    void mouseEffectChanged(bool enabled);
    void inputVideoImageCopyFinished();
    void signal_OperatorChanged(Core::ICore::OperatorDeviceType type, const QString& comment);
    void coreAboutToOpen();
    void coreOpened();
    void saveSettingsRequested();
    void optionsDialogRequested();
    void coreAboutToClose();
    void waitingDialogShowed(const QString& message, QWidget* parent = nullptr);
    void blankWaitingDialogShowed(const QString& message, int blankTime, QWidget* parent = nullptr);
    void waitingDialogHided();
    void signal_deviceConnectedStateChanged();
    void signalECKeyClicked(unsigned int key);
    void updateOperatorProcess(const QString& text);

public slots:
    void slot_transferProgress(const ControlStruct::ST_OperationRes& result);
    bool getReadDeviceDataStatus();

private:
    QString m_operatContent;
    OperatorDeviceType m_operatorDeviceType = NoOperation;

public:
    // The latest echo frame of the input; false with a placeholder when there is none.
    static bool getInputVideoFrame(const Strell::weak_refrence<Model::Input>& input, QPixmap& pixmap);
    // The same, the frame brought to the size it is shown at before it becomes a pixmap,
    // so a tile never converts a full-size picture (placeholders stay 2 by 2).
    static bool getInputVideoFrame(const Strell::weak_refrence<Model::Input>& input, QPixmap& pixmap,
                                   const QSize& displaySize);
};

} // namespace Core
