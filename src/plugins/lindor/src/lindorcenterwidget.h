#pragma once
// The centre page of the input mode: a tile per online input of the active device and
// the properties bar (name, current and preset resolution, refresh, properties).

#include "lindor_global.h"

#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/presupposedialolg.h>

#include <model/input.h>

#include <zelkvesa/dmtschemadata.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace Model {
class Device;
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

namespace Lindor {
namespace Internal {

class InputItemPushButton;

class LINDOR_EXPORT LindorCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit LindorCenterWidget(QWidget* parent = nullptr);
    ~LindorCenterWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    QRect getMaskRect() override;

    void updateInputVideo();

    // Where the preset dialog goes: its left edge on the button's, 10 px above it, then
    // moved onto the desktop at its top, right and left edges, in that order.
    static QPoint presetDialogPosition(const QPoint& buttonTopLeft, const QSize& dialogSize, const QRect& desktop);

    // What a test or a reviewer looks at.
    QList<InputItemPushButton*> tiles() const { return m_tiles; }
    QList<InputItemPushButton*> visibleTiles() const;
    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_nameEdit; }
    QLabel* resolutionValue() const { return m_resolutionValue; }
    QToolButton* presetButton() const { return m_presetButton; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QToolButton* propertiesButton() const { return m_propertiesButton; }
    QToolButton* emptyStateButton() const { return m_emptyState; }
    QWidget* propertiesBar() const { return m_bar; }
    Korvo::Widgets::PresupposeDialolg* presetDialog() const { return m_presetDialog; }
    bool isPresetMatched() const { return m_presetMatched; }
    bool isWaiting() const { return m_waiting; }

public slots:
    void slot_ActiveDeviceChanged();
    void slot_ActiveDeviceChangedBegin();
    void slot_DeviceModelChanged(std::weak_ptr<Model::Device> pDevice);
    void slot_DeviceInputAdded(std::weak_ptr<Model::Device> pDevice, Model::weak_RInput pInput);
    void slot_DeviceInputRemoved(std::weak_ptr<Model::Device> pDevice, Model::Input* pInput);
    void slot_SelectedInputChanged();
    void slot_LineEditInputNameEditingFinished();
    void slot_ButtonPresetResolutionClicked();
    void slot_ButtonRefreshClicked();
    void slot_ButtonPropertySettingClicked();
    void slot_SelectPresuppose(QSize frameRate, float fRefreshRate);
    void slot_InputModelChanged();
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);
    void clearuidata();
    void setEnable(bool bEnable);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void initInputItems();
    void setInputNameToolTip();
    static bool isValidInputName(const QString& name);
    void createWidgets();
    void createConnects();
    bool modeGuard() const;

    QList<InputItemPushButton*> m_tiles;
    Zelk::Utils::FlowLayout* m_tileLayout = nullptr;
    bool m_presetMatched = false;
    QFrame* m_tilesFrame = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_nameEdit = nullptr;
    QLabel* m_nameCaption = nullptr;
    QLabel* m_resolutionValue = nullptr;
    QLabel* m_resolutionCaption = nullptr;
    QLabel* m_presetCaption = nullptr;
    QToolButton* m_presetButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QToolButton* m_propertiesButton = nullptr;
    QPointer<Korvo::Widgets::PresupposeDialolg> m_presetDialog;
    QScrollArea* m_scrollArea = nullptr;
    QToolButton* m_emptyState = nullptr;
    QWidget* m_bar = nullptr;
    // A timing wait is running: a second preset choice is refused until it ends.
    bool m_waiting = false;
};

} // namespace Internal
} // namespace Lindor
