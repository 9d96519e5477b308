#pragma once
// The centre page of the programming mode: the screen buttons of the active device, up
// to four screen operation widgets side by side, the layer tool bar, the switch bar
// (take, cut, T-bar, effect and speed), the bus buttons and the input and material tabs.

#include "layerlayoutwidget.h"
#include "screenoperatewidget.h"

#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/tbar.h>

#include <model/input.h>
#include <model/layer.h>
#include <model/layout.h>
#include <model/materail.h>

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;

namespace Korvo {
namespace Widgets {
class MaterailCutDialog;
class ZelkSliderLineEditWidget;
}
} // namespace Korvo

namespace Model {
class Device;
class LayerVideoManager;
class Screen;
} // namespace Model

namespace Ui {
class FenwaldWidget;
}

namespace Programming {
namespace Internal {

// True when a and b are equal within e, absolutely or relative to the larger, or when
// their hundredfold integer parts differ by at most one.
bool isRatioEqual(double a, double b, double e);

// The switch effects the page offers: display name and themed icon of an effect type.
class EffectWidget
{
public:
    static QString effectName(int type);
    static QIcon effectIcon(int type);
    // Every effect a take may use (the cut is a button of its own), in menu order.
    static QList<int> takeEffects();
};

class FenwaldWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    using ScreenWidgetPtr = std::shared_ptr<ScreenOperateWidget>;

    explicit FenwaldWidget(QWidget* parent = nullptr);
    ~FenwaldWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::FenwaldWidget* form() const { return ui; }
    void setOperationAreaEnabled(bool enabled);
    // Blocking operations that keep the event loop running hold the page busy: a device
    // refresh asked for meanwhile runs once the last of them ends, so no screen widget
    // is rebuilt under the operation.
    void beginBusy() { ++m_busyCount; }
    void endBusy();
    bool busy() const { return m_busyCount > 0; }

    // The screen strip.
    void rebuildScreenButtons();
    void clearScreens();
    ScreenWidgetPtr createScreenWidget(const std::shared_ptr<Model::Screen>& screen);
    bool addScreenWidget(const ScreenWidgetPtr& widget);
    bool removeScreenWidget(const ScreenWidgetPtr& widget);
    ScreenWidgetPtr screenWidgetForScreen(const std::weak_ptr<Model::Screen>& screen) const;
    void relayoutScreenWidgets();
    bool updateScreenPaging();
    void updateScreenArrows();
    void updateScreenButtonStrip();
    void updateScreenWidgetsAfterLoadPreset();
    QList<QToolButton*> screenButtons() const;
    const std::vector<ScreenWidgetPtr>& screenWidgets() const { return m_screenWidgets; }
    const QList<ScreenWidgetPtr>& allScreenWidgets() const { return m_allScreenWidgets; }
    bool presetLoading() const { return m_bPresetLoading; }
    ScreenWidgetPtr activeScreenWidget() const { return m_activeScreenWidget.lock(); }
    QWidget* noScreenWidget() const { return m_noScreenWidget; }
    QToolButton* refreshDataButton() const { return m_refreshDataButton; }
    QToolButton* selectScreenButton() const { return m_selectScreenButton; }
    QButtonGroup* screenButtonGroup() { return &m_screenButtonGroup; }
    int screenButtonOffset() const { return m_screenButtonOffset; }
    int switchEffectType() const { return m_switchEffectType; }
    QMenu* effectMenu() const { return m_effectMenu; }
    Korvo::Widgets::tbar* tbarDialog() const { return m_tbar; }
    LayerLayoutWidget* layoutSelector() const { return m_layoutSelector; }

    // Take controls.
    void initTakeButtonStatus();
    void setTakeControlsLocked(bool locked);
    void syncFtbButton();
    void syncPGMFreezeButton();
    void setEditButtonsEnabled(bool enabled);
    void setPositionControlsEnabled(bool enabled);
    void setSizeControlsEnabled(bool enabled);
    void setZOrderButtonsEnabled(bool enabled);
    void refreshInputVideo();
    void reloadInputTiles();
    // Adds a BKG picture to the active device's library; bytesLeft is the library's
    // remaining capacity. False when refused or failed.
    bool addMaterail(const QString& path, quint64 bytesLeft, Model::Materail::Type type);
    // Adds a logo; a picture larger than maxSize is first cropped or scaled in the
    // picture crop dialog. False when refused, cancelled or failed.
    bool addMaterail(const QString& path, const QSize& maxSize, Model::Materail::Type type);
    // Where pictures added while the device is offline are kept, named by checksum.
    static QString offlineMaterialFolder();

    // The BKG and logo bars of the "Gallery" tab: one tile per material, then the "add"
    // tile.
    void clearBKGBar();
    void clearLogoBar();
    void refreshMaterialBars();
    QToolButton* bkgAddTile() const { return m_bkgAddTile; }
    QToolButton* logoAddTile() const { return m_logoAddTile; }

    // Test hooks: the file dialog and the picture crop dialog are answered by these when
    // set (the crop dialog's runner returns what exec() would).
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;
    static void setFileChooser(FileChooser chooser);
    using CutDialogRunner = std::function<int(Korvo::Widgets::MaterailCutDialog& dialog)>;
    static void setCutDialogRunner(CutDialogRunner runner);

    // Layout templates: the inputs for k new windows (exactly k entries) and a
    // template's window rectangles on the active screen.
    QList<Model::weak_RInput> layoutInputs(int count) const;
    QList<QRectF> layoutCellRects(const Model::Layout& layout) const;
    static QList<QRectF> layoutCellRects(const Model::Layout& layout, const QRect& mosaic);
    std::vector<std::shared_ptr<Model::Layer>> focusedCanvasLayers() const;
    // Applies the template of that name to the focused canvas; false when refused.
    bool setLayerLayout(const QString& name);

public slots:
    void slot_deviceChanged();
    void slot_selectedScreensChanged();
    void slot_buttonToggled(QAbstractButton* button, bool checked);
    void slot_scroll(int offset);
    void slot_activeScreenChanged();
    void slot_activeScreenOperationTargetChanged();
    void slot_screenStateChanged();
    void slot_focusChanged(ScreenOperateWidget* widget, ScreenOperateWidget::WindowType type, bool focused);
    void slot_screenResourceChanged(ScreenOperateWidget* sender);
    void slot_screenRemoved(std::shared_ptr<Model::Screen> screen);
    void slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens, int flags);
    void slot_selectAllToggled(bool all);
    QList<Model::Screen*> slot_getSelectedScreens();
    void slot_layerChanged();
    // True while the model loads a preset: the hub's selection changes are not followed.
    void slot_loadPresetSchedule(bool loading) { m_bPresetLoading = loading; }
    void slot_expandClick();
    void slot_removeClick();
    void slot_buttonGroupPropertyClicked(QAbstractButton* button);
    void slot_takemodeChanged(int) {}

    void slot_buttonFTB_toggled(bool checked);
    void slot_buttonPGMFreeze_toggled(bool checked);
    void slot_buttonSwapPgm_toggled(bool checked);
    void slot_qzFtbEnableChanged(bool enable);
    void slot_qzfreezePGMEnableChanged(bool enable);
    void slot_addBKG();
    void slot_addLogo();
    void on_buttonBKGExpand_clicked();
    void on_buttonLogoExpand_clicked();
    void on_toolButton_arrow_top_3_clicked();
    void on_toolButton_arrow_down_3_clicked();
    void on_buttonRatio_clicked();
    // The effect menu of buttonEffect; a choice becomes the take's effect.
    void on_buttonEffect_clicked();
    void setSwitchEffectType(int type);

    void on_cboxMulti_toggled(bool checked);
    void on_buttonLeft_clicked();
    void on_buttonRight_clicked();
    void on_toolButton_arrow_left_clicked();
    void on_toolButton_arrow_right_clicked();
    void on_buttonAlignLeft_clicked();
    void on_buttonAlignTop_clicked();
    void on_buttonAlignRight_clicked();
    void on_buttonAlignBottom_clicked();
    void on_buttonAlignHCenter_clicked();
    void on_buttonAlignVCenter_clicked();
    void on_buttonAlignCenter_clicked();
    void on_buttonZUp_clicked();
    void on_buttoZDown_clicked();
    void on_buttonZTop_clicked();
    void on_buttonZBottom_clicked();
    void on_buttonHExpand_clicked();
    void on_buttonVExpand_clicked();
    void on_buttonZoomIn_clicked();
    void on_buttonZoomOut_clicked();
    void on_buttonClear_clicked();
    void on_buttonMatch_clicked();
    void on_buttonReset_clicked();
    void on_buttonLock_toggled(bool checked);
    void on_editSpeed_editingFinished();
    void on_buttonDecr_clicked();
    void on_buttonIncr_clicked();
    void on_buttonTake_clicked();
    void on_buttonCut_clicked();
    void on_tbar_clicked();
    // A move of the T-bar dialog's lever (fractions 0 to 1 of its travel).
    void slot_tbarMoved(double cur, double prev);
    void on_buttonAllTake_clicked();
    void on_buttonAllCut_clicked();
    void on_buttonLayout_clicked();

    // Geometry panel: live edits while a value changes, commits when the edit ends.
    void slot_xValueChanged(int value);
    void slot_yValueChanged(int value);
    void slot_WidthValueChanged(int iValue);
    void slot_HeightValueChanged(int iValue);
    void slot_xValueComit(int value);
    void slot_yValueComit(int value);
    void slot_widthValueComit(int value);
    void slot_heightValueComit(int value);
    void slot_ratioButtonGroupToggled(QAbstractButton* button, bool checked);
    bool slot_ratioChanged(double ratio, Model::Layer::AspectRatioType type);

public:
    void updatePositionControls(const std::weak_ptr<Model::Layer>& layer);
    void updateRatioButtons(const std::weak_ptr<Model::Layer>& layer);
    void updateSizeControls(const std::weak_ptr<Model::Layer>& layer);
    void updateScaleLabel();
    QDialog* ratioPopup() const { return m_ratioPopup; }
    // Where a pop-up of that size opens for an anchor (global rectangles): under it when
    // it fits in the bounds, above it otherwise, always inside the bounds. The widget
    // form bounds the pop-up by the anchor's window within the screen area.
    static QPoint popupPosition(const QSize& popup, const QRect& anchor, const QRect& bounds);
    static QPoint popupPosition(const QSize& popup, QWidget* anchor, const QRect& screen);
    QButtonGroup* ratioGroup() const { return m_ratioGroup; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectModelSignals();
    void initPropertyButtons();
    QToolButton* buttonForScreen(const std::shared_ptr<Model::Screen>& screen) const;
    ScreenWidgetPtr ensureButtonWidget(QAbstractButton* button);
    void syncStripToSelection(bool logChecks);
    void showDeviceChangedState();
    bool isCurrentPage() const;
    // Take or cut of the given screens with the effect; false when refused or failed.
    bool switchScreens(std::vector<std::shared_ptr<Model::Screen>> screens, bool cut);
    std::vector<std::shared_ptr<Model::Screen>> allScreens() const;
    void applySwitchSettings(const std::shared_ptr<Model::Screen>& screen, int effect, bool send);
    void updateSpeed(double seconds);

    Ui::FenwaldWidget* ui;
    QButtonGroup m_screenButtonGroup;
    QButtonGroup m_propertyButtonGroup;
    QList<ScreenWidgetPtr> m_allScreenWidgets;
    std::vector<ScreenWidgetPtr> m_screenWidgets;
    std::weak_ptr<ScreenOperateWidget> m_activeScreenWidget;
    QList<QMetaObject::Connection> m_deviceConnections;
    QList<QMetaObject::Connection> m_activeScreenConnections;
    std::shared_ptr<Model::LayerVideoManager> m_videoManager;
    int m_switchEffectType = 1;
    int m_screenButtonOffset = 0;
    int m_firstVisible = 0;
    bool m_bPresetLoading = false;
    bool m_enterRetried = false;
    bool m_reloadingTiles = false;
    int m_busyCount = 0;
    bool m_refreshPending = false;
    QWidget* m_noScreenWidget = nullptr;
    QToolButton* m_selectScreenButton = nullptr;
    QToolButton* m_refreshDataButton = nullptr;
    QPointer<Korvo::Widgets::tbar> m_tbar;
    // The device back at the start of a stroke left half-way, and the canvases out of it.
    void abandonTBarStroke();
    // The transition's position of the last T-bar move the device took, whether the
    // lever now travels back from the top, and whether the device failed a position of
    // the current stroke (its remaining moves send nothing).
    double m_tbarPosition = 0.0;
    bool m_tbarReversed = false;
    bool m_tbarStrokeFailed = false;
    QPointer<LayerLayoutWidget> m_layoutSelector;

    // Material bars.
    void fillMaterialBar(QFrame* bar, const std::vector<Model::weak_materail>& materials, QToolButton*& addTile);
    bool tapOnAddTile(QObject* watched, QEvent* event);
    // The library checks before a picture is chosen, then the file dialog; empty when
    // refused or cancelled.
    QString chooseMaterialFile(Model::Materail::Type type);
    bool storeMaterial(const QImage& image, Model::Materail::Type type);
    QToolButton* m_bkgAddTile = nullptr;
    QToolButton* m_logoAddTile = nullptr;
    QMenu* m_effectMenu = nullptr;
    QList<QMetaObject::Connection> m_materialConnections;
    QPoint m_pressPos;

    // Geometry panel.
    enum class Edge { X, Y, Width, Height };
    void initRatioPopup();
    void connectGeometryEditor(Korvo::Widgets::ZelkSliderLineEditWidget* editor, void (FenwaldWidget::*live)(int),
                               void (FenwaldWidget::*commit)(int));
    void applyGeometryValue(Edge edge, int value, bool commit);
    Korvo::Widgets::ZelkSliderLineEditWidget* geometryEditor(Edge edge) const;
    // Live edits of a held slider reach the device at this pace.
    static constexpr int kLivePaceMs = 100;
    void liveGeometryValue(Edge edge, int value);
    void flushLiveGeometry();
    struct PendingLive
    {
        Edge edge;
        int value;
    };
    std::optional<PendingLive> m_pendingLive;
    QTimer* m_livePace = nullptr;
    QElapsedTimer m_liveClock;
    bool m_bGeometryEditing = false;
    QMetaObject::Connection m_layerConnection;
    QDialog* m_ratioPopup = nullptr;
    QButtonGroup* m_ratioGroup = nullptr;
};

} // namespace Internal
} // namespace Programming

Q_DECLARE_METATYPE(std::shared_ptr<ScreenOperateWidget>)
