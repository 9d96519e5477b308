/*
 * Binds one weakly held screen model to two canvases, each with its own panel, translation, scale
 * and signal connections. Setting up a canvas follows a fixed order: the panel is replaced, the
 * output rectangles are laid out while the pixel-to-canvas translation is computed from the view
 * size, and then the layers are loaded, since placing them reads that translation. The
 * completeness flag written during the layout decides whether layers are loaded and drops
 * accepted. Model signals and canvas gestures both arrive in slots here, and the stored
 * connections let one canvas be rebuilt without cutting the other off from the model.
 */
#pragma once
// The working surface for one screen on the programming page: the PGM canvas (on air)
// above the PVW canvas (prepared). It draws the screen's outputs, layers, BKG and logo
// on both, follows the model's changes and the shared layer selection, publishes which
// canvas has the focus, and zooms and links the two views.

#include "canvashelpers.h"
#include "pvmpanelview.h"

#include <fenwald/sizetranslation.h>

#include <model/layer.h>

#include <QFrame>
#include <QMap>
#include <QPointer>

#include <functional>

#include <memory>
#include <vector>

class QGraphicsView;
class QLabel;
class LiveCaptureDialog;

namespace Fenwald {
class BoundingRectItem;
class CutstomPropertyAnimation;
class EffectBase;
class ImageItem;
class LayerItemWidget;
} // namespace Fenwald

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Model {
class LayerInput;
class LayerVideoManager;
class Screen;
struct sLayerVideoConfig;
} // namespace Model

namespace Tarvik {
class ScreenControl;
}

namespace Ui {
class ScreenOperateWidget;
}

class ScreenOperateWidget : public QFrame
{
    Q_OBJECT
public:
    // PVW and PGM share their numbers with the side argument of disconnectAllLayerConnections: 0
    // addresses PVW and 1 PGM. None stands for no focused canvas and is the value a new widget
    // starts with.
    enum WindowType { PVW = 0, PGM = 1, None = 2 };
    Q_ENUM(WindowType)

    using Panel = Fenwald::Panel<2>;

    // Both models are kept as weak pointers, so this widget does not prolong their lives; methods
    // have to lock them and cope with a null result.
    ScreenOperateWidget(const std::weak_ptr<Model::Screen>& screen,
                        const std::weak_ptr<Model::LayerVideoManager>& videoManager, QWidget* parent = nullptr);
    // Has to be defined where CutstomPropertyAnimation is a complete type, because the unique_ptr
    // member deletes an object that is only forward declared here.
    ~ScreenOperateWidget() override;

    // The result may already have expired, so lock it and test it before use.
    std::weak_ptr<Model::Screen> screen() const { return m_screen; }

    // Page operations.
    void reload();
    void connectScreenSignals();
    // followLayerSide calls this after clearFocusState for the opposite canvas; keep that order
    // when switching sides.
    void setFocusWindow(WindowType type);
    WindowType focusWindow() const { return m_focusWindow; }
    void clearFocusState(WindowType side);
    void setLocked(bool locked);
    void setScreenNameVisible(bool visible);
    void setAdsorptEnable(bool enable);
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    void setSkipResourceCheck(bool skip) { m_skipResourceCheck = skip; }
    void setDeviceChanged(bool changed) { m_deviceChanged = changed; }
    void setScrolling(bool scrolling) { m_scrolling = scrolling; }
    void zoomIn();
    void zoomOut();
    void retranslateUi();
    void disconnectAllLayerSlots(Model::Layer::SceneType sceneType);
    void setSwitchEffect(int effect);
    void setSwitchTimeLine(int timeLine);
    void setSwitchSpeed(int ms);
    // Effect, switch time and time line at once: with `send` one screen update carries
    // whichever of them changed; without, only this widget keeps them.
    void setSwitchSettings(int effect, int ms, int timeLine, bool send);
    void setViewsLinked(bool linked);

    // Showing and hiding one view; a hidden view's frame keeps only its head.
    void showPGMView();
    void showPVWView();
    void hidePGMView();
    void hidePVWView();
    void updateViewStretch();

    // Canvas set-up and mapping.
    void initPGM();
    void initPVW();
    // The panel must exist before the call. Besides drawing rectangles it writes the view's
    // translation and m_screenComplete, so layers can be loaded only afterwards.
    void initOutputRects(QGraphicsView* view, const std::weak_ptr<Panel>& panel);
    // Gives the largest size with the screen's aspect ratio that fits 80 % of the view's width and
    // 90 % of its height. Without a screen, a view or a pixel area the result is (-1, -1), so
    // callers test for sizes above zero.
    QSizeF getScreenBoundSize(QGraphicsView* view) const;
    // Scales by the panel's translation and then adds the top left of the panel's bounding
    // rectangle. For a panel that is not one of the two current ones no scaling takes place and a
    // warning is logged.
    QPointF mapToPanel(const std::weak_ptr<Panel>& panel, const QPointF& point) const;
    QRectF mapToPanel(const std::weak_ptr<Panel>& panel, const QRectF& rect) const;
    // Reverses mapToPanel: the panel's origin is subtracted first and the remainder scaled back to
    // screen units.
    QPointF mapToScreen(const std::weak_ptr<Panel>& panel, const QPointF& point) const;
    QRectF mapToScreen(const std::weak_ptr<Panel>& panel, const QRectF& rect) const;
    // Does nothing when the item already records the layer's window rectangle. After a change of
    // scale that record must be reset first, or the item keeps its old place.
    void mapWidgetRect(const std::weak_ptr<Panel>& panel, Fenwald::LayerItemWidget* item);
    // Tests the screen as it is now and puts the tip on both canvases on failure, but leaves
    // m_screenComplete as the last layout set it.
    bool checkScreenComplete();
    void showScreenMessage(const QString& text);
    void centerViews();
    void centerPGMView();
    void centerPVWView();
    void updatePGMFrozenMask();
    void deselectPanel(const std::weak_ptr<Panel>& panel);
    // Matches by identity of the layer object and returns null when no item on the panel shows it.
    // Compare findPGMItemByKeyNo, which accepts a different layer object with the same key number.
    Fenwald::LayerItemWidget* findLayerItem(const std::weak_ptr<Panel>& panel,
                                            const std::weak_ptr<Model::Layer>& layer) const;
    Fenwald::LayerItemWidget* findPGMItemByKeyNo(const std::weak_ptr<Model::Layer>& layer) const;
    Fenwald::ImageItem* findBKGItem(const std::weak_ptr<Panel>& panel) const;
    Fenwald::ImageItem* findLogoItem(const std::weak_ptr<Panel>& panel) const;
    QList<Fenwald::BoundingRectItem*> outputRectItems(const std::weak_ptr<Panel>& panel) const;
    // Topmost rectangles come first, so the first entry is the one the user sees on top;
    // outputRectItems lists from the bottom up instead.
    QList<Fenwald::BoundingRectItem*> layoutItemsIn(const std::weak_ptr<Panel>& panel, const QRectF& rect) const;
    QList<Fenwald::LayerItemWidget*> selectedLayerItems() const;
    void setPVWOutputRectsInvalid(bool invalid);
    // Acts only while this widget's screen is the active one, and leaves the focus alone when the
    // screen's operation target rules the switch out.
    void followLayerSide(int sceneType);
    // Reports the outcome of the last layout, not a fresh test; it stays false until
    // initOutputRects has succeeded once.
    bool isScreenComplete() const { return m_screenComplete; }

    // Layer items, BKG and logo.
    Fenwald::LayerItemWidget* addLayer(const std::weak_ptr<Panel>& panel, const std::weak_ptr<Model::Layer>& layer);
    void updateWidget(const std::weak_ptr<Panel>& panel, Fenwald::LayerItemWidget* item,
                      const std::weak_ptr<Model::Layer>& layer);
    void updateWidgetByOnlineState(Fenwald::LayerItemWidget* item);
    void updatePGM();
    void updatePVW();
    void updatePGMBKG();
    void updatePVWBKG();
    void updatePGMLogo();
    void updatePVWLogo();
    void applyPGMEditEnable();
    Fenwald::LayerItemWidget* addPGMLayerItem(const std::weak_ptr<Model::Layer>& layer, uchar keyNo);
    Fenwald::LayerItemWidget* addPVWLayerItem(const std::weak_ptr<Model::Layer>& layer);

    // Each initPGM puts a new panel in place. A caller that keeps this pointer holds the replaced
    // panel, which translationFor no longer recognises, so fetch it again after a rebuild.
    std::shared_ptr<Panel> pgmPanel() const { return m_pgmPanel; }
    std::shared_ptr<Panel> pvwPanel() const { return m_pvwPanel; }
    PVMPanelView* pgmView() const;
    PVMPanelView* pvwView() const;
    // Refers to the member itself, whose ratios change with the next layout of the canvas; copy it
    // if old and new scale are both needed.
    const Fenwald::SizeTranslation& pvwTranslation() const { return m_pvwTranslation; }
    const Fenwald::SizeTranslation& pgmTranslation() const { return m_pgmTranslation; }
    double pgmScale() const { return m_pgmScale; }
    double pvwScale() const { return m_pvwScale; }
    bool viewsLinked() const { return m_viewsLinked; }
    int inputStateConnectionCount() const { return int(m_inputStateConnections.size()); }
    // A view without an entry counts as zero, since value() returns an empty list and adds nothing
    // to the map.
    int outputConnectionCount(QGraphicsView* view) const { return m_outputConnections.value(view).size(); }
    int layerConnectionCount() const { return int(m_layerConnections.size()); }
    Ui::ScreenOperateWidget* form() const { return ui; }

signals:
    void signal_layerSelected(std::weak_ptr<Model::Screen> screen, std::weak_ptr<Model::Layer> layer, bool selected);
    void signal_focusChanged(ScreenOperateWidget* widget, ScreenOperateWidget::WindowType type, bool focused);
    void signal_layerDoubleClicked();
    void signal_resourceChanged(ScreenOperateWidget* widget);
    // A captured picture became a material of the device, with its name and picture.
    void signal_materialStored();
    // The 2000 ms marking of the PVW output rectangles after a state-2 report ended.
    void signal_resourceMarkCleared();

public slots:
    void slot_layerSelected(Fenwald::LayerItemWidget* item, bool selected);
    void slot_ZUp();
    void slot_ZDown();
    void slot_ZTop();
    void slot_ZBottom();
    void slot_selectAll(bool all = true);
    void slot_itemLocked(Fenwald::LayerItemWidget* item);
    void slot_itemZOrderChanged(Fenwald::LayerItemWidget* item, int z);
    void slot_PVWLayerChanged(std::weak_ptr<Model::Layer> layer);
    void slot_PGMLayerChanged(std::weak_ptr<Model::Layer> layer);
    void slot_layerInputRemoved(std::weak_ptr<Model::LayerInput> input);
    void slot_PVWBinded(std::weak_ptr<Model::Layer> layer);
    void slot_PVWRemoved(std::shared_ptr<Model::Layer> layer);
    void slot_PGMBinded(std::weak_ptr<Model::Layer> layer, std::weak_ptr<Model::Layer> second);
    void slot_PGMRemoved(std::shared_ptr<Model::Layer> layer);
    void slot_PVWfocusChanged(bool focused);
    void slot_PGMfocusChanged(bool focused);
    void slot_PGMZoomIn();
    void slot_PGMZoomOut();
    void slot_PGMZoomReset();
    void slot_PVWZoomIn();
    void slot_PVWZoomOut();
    void slot_PVWZoomReset();
    void slot_selectedLayerChanged();
    void slot_BKGChanged();
    void slot_LogoChanged();
    void slot_stateChanged();
    void slot_PGMEditEnableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum ZStep { ZUp, ZDown, ZTop, ZBottom };

    void connectGlobalSignals();
    // Cuts the PGM layer connections before it empties and replaces the panel. The new panel has
    // no output rectangles yet; initOutputRects adds them.
    void createPGMPanel();
    void createPVWPanel();
    void loadPGMLayers();
    void initPVWLayers();
    void loadPVWLayers();
    void updateOutputRectState(const Model::weak_ROutput& output, Fenwald::BoundingRectItem* item);
    // Leaves both label pointers null, so it can be called when no message is showing.
    void deleteScreenMessages();
    void repolishHeads();
    void zoomView(double scale, QGraphicsView* view);
    void resetViewZoom(QGraphicsView* view);
    void connectRangeChanges();
    void disconnectRangeChanges();
    // Points at one of the two translation members, or is null for a foreign or expired panel;
    // callers must handle null. The scene type variant below returns a copy and a default
    // translation instead.
    const Fenwald::SizeTranslation* translationFor(const std::weak_ptr<Panel>& panel) const;
    Fenwald::SizeTranslation translationForScene(Model::Layer::SceneType type) const;
    bool isOwnPanel(const std::shared_ptr<Panel>& panel) const;
    void connectInputState(const Model::weak_RInput& input, Fenwald::LayerItemWidget* item);
    void connectLayerSignals(const std::shared_ptr<Model::Layer>& layer, bool pgm);
    void disconnectLayerSignals(const std::shared_ptr<Model::Layer>& layer);
    // side: 0 PVW, 1 PGM, anything else both.
    void disconnectAllLayerConnections(int side = -1);
    // The scene type is fixed when connecting, so an item whose layer changes to the other scene
    // has to be connected again.
    void connectItemMoving(Fenwald::LayerItemWidget* item, Model::Layer::SceneType type);
    void updateLayerBorder(const std::shared_ptr<Model::Layer>& layer, Fenwald::LayerItemWidget* item,
                           Model::sLayerVideoConfig* record);
    void updateLayerWidgetByInput(const std::shared_ptr<Model::Layer>& layer, Fenwald::LayerItemWidget* item,
                                  Model::sLayerVideoConfig* record, const Model::weak_RInput& input);
    void updateLayerMirror(const std::shared_ptr<Model::Layer>& layer, Model::sLayerVideoConfig* record);
    void updateLayerMask(const std::shared_ptr<Model::Layer>& layer, Fenwald::LayerItemWidget* item,
                         Model::sLayerVideoConfig* record);
    void updateBKG(bool pgm);
    void updateLogo(bool pgm);
    void moveSelectedZ(ZStep step);
    void layerMoving(Fenwald::LayerItemWidget* item, const QPointF& newPos, Model::Layer::SceneType type);

    std::weak_ptr<Model::Screen> m_screen;
    Ui::ScreenOperateWidget* ui;
    // Starts without a focused canvas, so neither side counts as focused until one is chosen.
    WindowType m_focusWindow = None;
    int m_index = 0;
    // Written by initOutputRects for whichever canvas was laid out last; initPGM and initPVW read
    // it right after that call to decide on loading layers and accepting drops.
    bool m_screenComplete = false;
    bool m_skipResourceCheck = false;
    bool m_clearing = false;
    bool m_scrolling = false;
    double m_pgmScale = 1.0;
    double m_pvwScale = 1.0;
    // Replaced as a whole when its canvas is set up. Code that compares panels by pointer relies
    // on this member being the current one.
    std::shared_ptr<Panel> m_pgmPanel;
    std::shared_ptr<Panel> m_pvwPanel;
    Fenwald::LayerItemWidget* m_dropTargetItem = nullptr;
    std::weak_ptr<Model::LayerVideoManager> m_videoManager;
    int m_switchTimeLine = 0;
    int m_switchEffect = 0;
    int m_switchTime = 1;
    // This label and the PGM one are created and deleted as a pair, each a child of its own view;
    // null means that no message is showing.
    QLabel* m_pvwMessageLabel = nullptr;
    QLabel* m_pgmMessageLabel = nullptr;
    // Exists only while the screen reports a frozen PGM; updatePGMFrozenMask creates, refits and
    // deletes it.
    QLabel* m_pgmFrozenMask = nullptr;
    // Holds the ratio between screen pixels and canvas units for each axis. With a screen 3840
    // pixels wide on a canvas 800 wide, pixel 1920 corresponds to canvas position 400.
    Fenwald::SizeTranslation m_pvwTranslation;
    Fenwald::SizeTranslation m_pgmTranslation;
    std::vector<Programming::Internal::InputStateConnection> m_inputStateConnections;
    // Keyed by view, so a new layout of one canvas drops its own output connections and keeps
    // those of the other. The stored handles are needed because lambdas cannot be disconnected by
    // a member function pointer.
    QMap<QObject*, std::vector<QMetaObject::Connection>> m_outputConnections;
    bool m_deviceChanged = false;
    Korvo::Widgets::WaitingDialog* m_waitingDialog = nullptr;
    // Connections from layers to this widget, one list per layer, so a layer that leaves
    // its bus or a replaced canvas takes all of them along.
    struct LayerConnection
    {
        // Weak, so an entry left in the list does not keep a removed layer alive.
        std::weak_ptr<Model::Layer> layer;
        // Tells the two canvases apart, so that rebuilding PGM can drop the entries marked true
        // and leave those for PVW in place.
        bool pgm;
        QMetaObject::Connection connection;
    };
    std::vector<LayerConnection> m_layerConnections;
    std::vector<QMetaObject::Connection> m_linkConnections;
    std::vector<QMetaObject::Connection> m_rangeConnections;
    bool m_viewsLinked = false;
    // --- Creating, editing, removing, taking and capturing -----------------------------------
public:
    using AlignRule = std::function<QRectF(const QRectF& screenRect, const QRectF& windowRect)>;

    bool dragMove_Input(const std::shared_ptr<Panel>& panel, const QPointF& scenePt, const QString& inputName);
    std::weak_ptr<Model::Layer> createModelLayer(Model::CapacityMode capacity, const QString& type,
                                                 Model::Layer::SceneType scene);
    void updateLayerPoint(Fenwald::LayerItemWidget* item);
    void updatePosition(const std::weak_ptr<Model::Layer>& layer, const QRect& rect);
    void comitPosition(const std::weak_ptr<Model::Layer>& layer, const QRect& rect);
    QList<Fenwald::LayerItemWidget*> selectedPGMLayerItems() const;
    void align(AlignRule rule);
    bool checkAlignResources(const std::vector<std::shared_ptr<Model::Layer>>& layers, const AlignRule& rule);
    void fullscreenItem(const std::weak_ptr<Panel>& panel, Fenwald::LayerItemWidget* item);
    void restorePVW();
    void clearPVW();
    void matchPGM();
    void updateResourceState(WindowType side, bool notify);
    static QList<QPair<int, QString>> timeLines();
    bool isClearing() const { return m_clearing; }
    Korvo::Widgets::WaitingDialog* waitingDialog() const { return m_waitingDialog; }
    // Borrowed: the widget owns the animation, and the pointer is null while none exists.
    Fenwald::CutstomPropertyAnimation* tbarAnimation() const { return m_tbarAnimation.get(); }
    int switchEffect() const { return m_switchEffect; }
    int switchSpeed() const { return m_switchTime; }

public slots:
    bool slot_dragEnter(const QPointF& scenePt, PVMPanelView::DragType type, QString layerType);
    bool slot_dragEnterPGM(const QPointF& scenePt, PVMPanelView::DragType type, QString layerType);
    bool slot_PVWdragMove(const QPointF& scenePt, const QString& payload, PVMPanelView::DragType type);
    bool slot_PGMdragMove(const QPointF& scenePt, const QString& payload, PVMPanelView::DragType type);
    void slot_dragLeave();
    void slot_dragLeavePGM();
    // The view's signal carries no canvas, so initPGM and initPVW each connect a lambda that adds
    // the window argument.
    void slot_inputDropped(const QString& inputName, const QPointF& scenePt, Fenwald::LayerItemWidget* item,
                           ScreenOperateWidget::WindowType window);
    void slot_materailDropped(uchar keyNo, uchar type, QPointF scenePt, Fenwald::LayerItemWidget* item);
    void slot_materailDroppedPGM(uchar keyNo, uchar type, QPointF scenePt, Fenwald::LayerItemWidget* item);

    // Receives its scene type from the connection made in connectItemMoving, not from the item
    // that is being dragged.
    void slot_layerMoving(Fenwald::LayerItemWidget* item, QPointF newPos, Model::Layer::SceneType layerType);
    void slot_itemResizing(Fenwald::LayerItemWidget* item);
    void slot_itemResized(Fenwald::LayerItemWidget* item);
    void slot_itemGestureResized(Fenwald::LayerItemWidget* pWidget);
    // Reached through a callback stored on the PVW panel's scene and not through a Qt signal, so
    // it has to be installed again with each new panel.
    void slot_PVWMouseReleased();
    void slot_PGMMouseReleased();
    void slot_logoMoved(Fenwald::ImageItem* picture);
    void slot_logoMovedPGM(Fenwald::ImageItem* picture);
    void slot_logoPosChanged();

    void slot_AlignLeft();
    void slot_AlignRight();
    void slot_AlignTop();
    void slot_AlignBottom();
    void slot_AlignHCenter();
    void slot_AlignVCenter();
    void slot_AlignCenter();
    void slot_HExpand();
    void slot_VExpand();
    void slot_expandClick();
    void slot_fullscreen(Fenwald::LayerItemWidget* item);
    void slot_itemAutoFillClicked(Fenwald::LayerItemWidget* item);
    void slot_PgmExpanding(bool expand);
    void slot_PvwExpanding(bool expand);

    void slot_removeClick();
    void slot_itemClosed(Fenwald::LayerItemWidget* item);
    void slot_itemClosedPGM(Fenwald::LayerItemWidget* item);
    void slot_BKGClosed(Fenwald::ImageItem* item);
    void slot_BKGClosedPGM(Fenwald::ImageItem* item);
    void slot_LogoClosed(Fenwald::ImageItem* item);
    void slot_LogoClosedPGM(Fenwald::ImageItem* item);

    void slot_tbarPercentChanged(double percent, double prev);
    void slot_tbarStart();
    void slot_tbarStop();

    void slot_PGMEditToggled(bool checked);
    void slot_followPresetClicked(bool checked);
    void on_toolButton_pgmCapture_clicked();

private slots:
    void slot_takeFinished(bool bIsSwapMode);
    void slotUpdateOperatorProcess(const QString& process);

private:
    void playTakeEffect(Fenwald::CutstomPropertyAnimation* animation);
    Fenwald::EffectBase* createEffect(int id, int timeLine, int durationMs, Fenwald::CutstomPropertyAnimation* animation);
    void createMaterail(LiveCaptureDialog* dialog);
    Korvo::Widgets::WaitingDialog* ensureWaitingDialog();
    // The status text and log line of a refusal because the screen is busy; true when busy.
    bool refuseBusyScreen(const std::shared_ptr<Model::Screen>& screen, const char* logText);
    bool askYes(const QString& text);
    void warnBox(const QString& text, const QString& title = QString());
    void clearDropTarget();
    void dropEnded(const std::shared_ptr<Panel>& panel);
    bool dragEnterScreen(PVMPanelView* view, const QString& layerType, bool pgm);
    bool dragMoveScreen(const QPointF& scenePt, const QString& payload, PVMPanelView::DragType type, bool pgm);
    void materailDropped(uchar keyNo, uchar type, const QPointF& scenePt, bool pgm);
    std::shared_ptr<Panel> panelForScene(Model::Layer::SceneType scene) const;
    QRectF itemMosaicRect(const std::shared_ptr<Panel>& panel, const QRectF& canvasRect, const QPointF& corner) const;
    void putBack(const std::shared_ptr<Panel>& panel, Fenwald::LayerItemWidget* item,
                 const std::shared_ptr<Model::Layer>& layer);
    void mouseReleased(bool pgm);
    void logoMoved(Fenwald::ImageItem* picture, bool pgm);
    void closeItem(Fenwald::LayerItemWidget* item, bool pgm);
    void unbindPicture(void (Tarvik::ScreenControl::*unbind)());
    void placeTakeLogo(const std::shared_ptr<Model::Screen>& screen);
    void wireCanvasEditing();
    void wirePicture(Fenwald::ImageItem* item, bool pgm, bool logo);

    std::unique_ptr<Fenwald::CutstomPropertyAnimation> m_tbarAnimation;
    QMetaObject::Connection m_pointRefusedConnection;
};

// Has to follow the class at global scope, because it specialises a Qt template for the nested
// enum.
Q_DECLARE_METATYPE(ScreenOperateWidget::WindowType)
