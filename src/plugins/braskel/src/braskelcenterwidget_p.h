/*
 * Declares the object that holds the device page's widgets and handles its events, together with
 * the dialog used for the power tip. The panel members take the sub-card layout from the scene and
 * bring the active device's model into line with it. A capacity switch passes through the type
 * selector instead, which remembers the slot and capacity group that the later selection slots
 * read back. The members find their device through the active device, not through a stored
 * pointer, so they must cope with there being none.
 */
#pragma once
// The device page's form and logic; the panel editing members live in
// braskelpanelediting.cpp.

#include "braskelcenterwidget.h"

#include <QDialog>
#include <QObject>

#include <memory>

class QAbstractButton;
class QLabel;
class QToolButton;
class TypeSelectedWidget;

namespace Model {
class Connector;
class Device;
class Slot;
} // namespace Model
namespace Korvo {
namespace Widgets {
class NumberTipWidget;
}
} // namespace Korvo

namespace Braskel {
namespace Internal {

// The bubble with the panel's power tip.
class BRASKEL_EXPORT PopBackgroundWidget : public QDialog
{
    Q_OBJECT
public:
    explicit PopBackgroundWidget(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_label = nullptr;
};

// Without Q_OBJECT this class has no meta-object of its own: signals are connected by member
// function pointer, since SLOT() strings would not find these methods. An inherited tr() would
// look texts up under QObject, which is why the panel editing code names its translation context
// explicitly.
class BRASKEL_EXPORT BraskelCenterWidgetPrivate : public QObject
{
public:
    explicit BraskelCenterWidgetPrivate(BraskelCenterWidget *owner);
    ~BraskelCenterWidgetPrivate() override;

    void initUi();
    void createConnections();
    void retranslateForm();
    // The property button's tool tip: "Properties" and its key.
    void setDetailToolTip();
    void slotActiveDeviceChanged();
    void updateUIFromDeviceGeneral();
    void updateActiveDeviceItem();
    void updateNotAddedDeviceTip();
    // Where the not-added badge goes: over the add button's top-right corner.
    static QPoint badgeCorner(const QWidget *add);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void checkInputsAndOutputs(const std::shared_ptr<Model::Device> &device);
    void slotDeviceButtonToggled(QAbstractButton *button, bool checked);
    void slotDeviceNameEditingFinished();
    void slotDeviceCountChanged();
    void slotDeviceOnlineStatusChanged(std::weak_ptr<Model::Device> device);
    void slotUpdateDeviceLoadStatus(std::weak_ptr<Model::Device> device);
    void slotDeviceModelChanged(std::weak_ptr<Model::Device> device);
    void slotRemoved(std::weak_ptr<Model::Device> device);
    void slotRedrawWhenActive(std::weak_ptr<Model::Device> device);
    void slotUpdateGenlockStatus(std::weak_ptr<Model::Device> device);
    void slotShowMessageBox(const QString &text);
    void slotSwitchDiagnosticsMode();
    bool checkNextStep();
    void slotShowPowerTips(const QString &text, const QRectF &rect);

    // Panel editing.
    void slotSubcardsChanged();
    void slotCancelEditClicked();
    void slotMVRButtonClicked();
    // The model id argument is ignored; the id is read from the slot in the device model.
    void slotSwitchSubCardMode(QRectF rect, int slotPos, unsigned int modelId, int capacityGroup);
    void slotCapacityModeChanged(int capacityMode);
    // Needs typeSelector to exist, because the slot position and capacity group come from it and
    // not from the arguments.
    void slotConnectorSelectionChanged(int capacityMode, int connectorGroup);
    void slotConnectorSignalChanged(std::weak_ptr<Model::Connector> connector);
    void enableMVR(bool enable);
    // Can only switch the multiviewer on; switching off goes through enableMVR(false).
    void resetMVRStatus();
    void initCapacityModeSwitchWidget(int slotPos, const unsigned int &modelId, int capacityGroup);
    void addConnector(const unsigned short &modelId, const unsigned char &slotPos);
    void addSubcard(const unsigned short &modelId, const unsigned char &slotPos);
    void removeSubcard(const unsigned char &slotPos);
    void changeSubcard(const unsigned short &modelId, const unsigned char &slotPos);
    // Frees the output or input on one connector of the slot.
    void releaseConnector(const unsigned char &slotPos, const unsigned char &connectorPos);
    // Unbinds every VPU of the slot once; true when there was one.
    bool releaseVPUs(const std::shared_ptr<Model::Slot> &slot);
    void tellVPUsReleased(int slotPos);
    // Needs a non-null device, as its model id is read without a check.
    void redrawFromModel(const std::shared_ptr<Model::Device> &device);

    BraskelCenterWidget *owner;
    DeviceListWidget *frameDevice = nullptr;
    Quisp::DevicePanelGraphicsView *devicePanelView = nullptr;
    // Holds the edited layout, which reaches the device model only when slotSubcardsChanged()
    // compares the two.
    Quisp::DevicePanelGraphicsScene *scene = nullptr;
    // Stays null until slotSwitchSubCardMode() first runs, then the same widget is reused for
    // other slots.
    TypeSelectedWidget *typeSelector = nullptr;
    PopBackgroundWidget *powerTip = nullptr;
    Korvo::Widgets::FixedBitLineEditEx *txtDeviceName = nullptr;
    QLabel *lblDeviceName = nullptr;
    QLabel *lblIP = nullptr;
    QLabel *lblIPValue = nullptr;
    QLabel *lblHWVersion = nullptr;
    QLabel *lblHWVersionValue = nullptr;
    QLabel *lblValidLayer = nullptr;
    QLabel *lblValidLayerCount = nullptr;
    QLabel *lblValidScreen = nullptr;
    QLabel *lblValidScreenCount = nullptr;
    QLabel *lblValidPreset = nullptr;
    QLabel *lblValidPresetCount = nullptr;
    QLabel *lblSyncStatus = nullptr;
    QLabel *lblSyncStatusValue = nullptr;
    QToolButton *btnDetail = nullptr;
    Korvo::Widgets::NumberTipWidget *badge = nullptr;
};

// Lets connector updates be dropped while another page is shown.
bool braskelPageIsCurrent();

} // namespace Internal
} // namespace Braskel
