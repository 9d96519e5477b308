#pragma once
// The device property page: basic information, rename, network address, sync mode,
// factory reset and restart / shut-down of the active device; and the pop-up wrapper.

#include "braskel_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
class AdaptButton;
} // namespace Widgets
} // namespace Korvo
namespace Zelk {
namespace Widgets {
class IPLineEdit;
}
} // namespace Zelk
namespace Model {
class Device;
}
namespace Quisp {
class LocalWidget;
}

namespace Braskel {
namespace Internal {

class BRASKEL_EXPORT DeviceSupplement : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceSupplement(QWidget* parent = nullptr);
    ~DeviceSupplement() override;

    void enterPage();
    void leavePage();
    void retranslateUi();

    // Address rules of the network group.
    static bool isValidIPAddress(const QString& ip);
    static bool isValidNetMask(const QString& mask);
    // An IPv4 host of the subnet of ip/mask, neither its network nor its broadcast address.
    static bool isValidGateway(const QString& ip, const QString& mask, const QString& gateway);

    // Wait limits in milliseconds; tests shorten them.
    int networkWaitMs = 15000;
    int shutDownWaitMs = 25000;
    int restartWaitMs = 100000;
    int resetWaitMs = 180000;

    bool isBusy() const { return m_busy; }

public slots:
    void slot_deviceAppend(std::weak_ptr<Model::Device> pDevice);
    void slot_deviceChanged();
    void slot_internetSettingChanged();
    void slot_restart(int id);
    void slot_syncToggled(int id);
    void slot_applyResore();
    void slot_systemNameSetToolTip();
    void resetSyncCheckBoxState();
    void slot_syncApply();
    void slot_rename();
    void showInputSelected();
    void slot_connectSelected(int slotPos, int connectorPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void updateDeviceData();
    void updateBasicInfo();
    void updateSyncInfo();
    void updateResetOrder();
    void clearDeviceData();
    void initConnections();
    void clearConnections();
    void listenTo(const std::shared_ptr<Model::Device>& device, bool on);
    // Counts changes of the device's online flag until `changes` or `limitMs`.
    void waitForOnlineChanges(const std::shared_ptr<Model::Device>& device, int changes, int limitMs);
    void readDeviceData();

public:
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* lineedit_name = nullptr;
    QLabel* label_hardware = nullptr;
    QLabel* label_screen = nullptr;
    QLabel* label_preset = nullptr;
    QLabel* label_mac = nullptr;
    QLabel* label_layer = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_ip = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_mask = nullptr;
    Zelk::Widgets::IPLineEdit* lineEdit_gateway = nullptr;
    QPushButton* pushButton_applyInternet = nullptr;
    QPushButton* pushButton_6 = nullptr;
    QCheckBox* checkBox_genlock = nullptr;
    QRadioButton* radioButton_genlock = nullptr;
    QRadioButton* radioButton_input = nullptr;
    QToolButton* toolbutton_input = nullptr;
    QPushButton* pushButton_applySync = nullptr;
    QRadioButton* radioButton_ip = nullptr;
    QRadioButton* radioButton_edid = nullptr;
    QRadioButton* radioButton_default = nullptr;
    QPushButton* pushButton_applyRestore = nullptr;
    QLabel* label_22 = nullptr;
    QPushButton* pushButton_restart = nullptr;
    Korvo::Widgets::AdaptButton* pushButton_shutDown = nullptr;
    QButtonGroup* m_resetGroup = nullptr;
    QButtonGroup* m_powerGroup = nullptr;
    QButtonGroup* m_syncGroup = nullptr;
    // The sync input picker, made on first use.
    Quisp::LocalWidget* m_connectorPicker = nullptr;

private:
    QList<QLabel*> m_captions;
    QList<QMetaObject::Connection> m_connections;
    bool m_connected = false;
    bool m_selectAll = true;
    bool m_suspended = true;
    bool m_busy = false;
};

class BRASKEL_EXPORT supplementwidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit supplementwidget(QWidget* parent = nullptr);

    DeviceSupplement* page() const { return m_page; }

public slots:
    void retranslateUi() override;
    QWidget* contentHolder() override;
    QSize propertyPopupSize() override { return QSize(1335, 600); }
    QString propertyPopupTitle() override;
    void enterWindow() override;
    void leaveWindow() override;
    bool beforeClose() override { return true; }
    void beforeShow() override {}

signals:
    void signal_changeResize();

protected:
    void showEvent(QShowEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    DeviceSupplement* m_page;
};

} // namespace Internal
} // namespace Braskel
