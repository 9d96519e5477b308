/*
 * Ties the tiles and the function bar to the model. The private slots take the changes of active
 * device, output, slot and selection; the tiles are rebuilt by refreshOutputItems(), which
 * scheduleRefresh() puts off to the next event-loop turn. Model objects arrive as weak or plain
 * pointers, and no member holds one. The inline accessors hand out the inner controls, so a caller
 * can drive and inspect the page directly.
 */
#pragma once
// The centre page of the output mode: the active device's online outputs as tiles in key
// order and the function bar (name, current and preset resolution, property and VPU
// buttons) for the first selected output.

#include "outputtiming.h"

#include <korvowidgets/icenterwidget.h>

#include <QList>

#include <memory>

class QLabel;
class QFrame;
class QScrollArea;
class QToolButton;

namespace Model {
// Pointers and weak_ptr parameters need no full type here; code that calls into these classes has
// to include their headers itself.
class Device;
class Output;
class Slot;
} // namespace Model

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
class PresupposeDialolg;
} // namespace Widgets
} // namespace Korvo

namespace Selvane {
namespace Internal {

class OutputItemPushButton;

class SelvaneCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit SelvaneCenterWidget(QWidget* parent = nullptr);
    ~SelvaneCenterWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    // The whole widget in its own coordinates, so the origin is (0, 0) wherever the page stands:
    // at 800 by 600 pixels the result is QRect(0, 0, 800, 600).
    QRect getMaskRect() override { return rect(); }

    // For tests and the window driver.
    const QList<OutputItemPushButton*>& tiles() const { return m_tiles; }
    // Returns a list by value, which later rebuilds leave alone, while tiles() refers to the live
    // member. The pointers in both are the page's own tiles, so do not keep them across a rebuild.
    QList<OutputItemPushButton*> visibleTiles() const;
    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_nameEdit; }
    QLabel* resolutionLabel() const { return m_resolutionValue; }
    QToolButton* presetButton() const { return m_presetButton; }
    QToolButton* propertyButton() const { return m_propertyButton; }
    QToolButton* vpuButton() const { return m_vpuButton; }
    QToolButton* emptyButton() const { return m_emptyButton; }
    Korvo::Widgets::PresupposeDialolg* presetDialog() const { return m_presetDialog; }
    int refreshCount() const { return m_refreshCount; }
    // Forwards to the inherited isLevave(); this class keeps no such state of its own.
    bool isLeft() const { return isLevave(); }
    OutputItemPushButton* findItem(int type, quint8 keyNo) const;

public slots:
    void slot_SelectPresuppose(QSize frame, float rate);

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void slot_ActiveDeviceChanged();
    void slot_ActiveDeviceChangedBegin();
    // The device may be gone by the time a slot runs: lock the weak_ptr and test the result before
    // use.
    void slot_DeviceModelChanged(std::weak_ptr<Model::Device> device);
    // Unlike the device, the plain output pointer cannot be tested for having expired.
    void slot_DeviceOutputAdded(std::weak_ptr<Model::Device> device, Model::Output* output);
    void slot_DeviceOutputRemoved(std::weak_ptr<Model::Device> device, Model::Output* output);
    void slot_SelectedOutputChanged();
    void slot_LineEditOutputNameEditingFinished();
    void slot_ButtonPresetResolutionClicked();
    void slot_OutputModelChanged();
    void slot_ButtonPropertySettingClicked();
    void slot_ButtonVPUSettingClicked();
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);

private:
    void initUi();
    void createConnects();
    void refreshOutputItems();
    // One rebuild on the next event-loop turn, however many requests come before it.
    void scheduleRefresh();
    void resetFunctionBar();
    void setFunctionBarEnabled(bool enabled);
    void updateNameToolTip();
    void applyFrameTiming(const s_DMTSchemaData& timing);
    bool isInView() const;

    // Clearing a list of plain pointers deletes nothing, so a rebuild has to dispose of the old
    // tiles separately.
    QList<OutputItemPushButton*> m_tiles;
    Zelk::Utils::FlowLayout* m_flow = nullptr;
    bool m_presetMatched = false;
    QFrame* m_tilesFrame = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_nameEdit = nullptr;
    QLabel* m_nameCaption = nullptr;
    QLabel* m_resolutionValue = nullptr;
    QLabel* m_currentCaption = nullptr;
    QLabel* m_presetCaption = nullptr;
    QToolButton* m_presetButton = nullptr;
    QToolButton* m_propertyButton = nullptr;
    QToolButton* m_vpuButton = nullptr;
    Korvo::Widgets::PresupposeDialolg* m_presetDialog = nullptr;
    QScrollArea* m_scroll = nullptr;
    QToolButton* m_emptyButton = nullptr;
    bool m_refreshPending = false;
    int m_refreshCount = 0;
};

} // namespace Internal
} // namespace Selvane
