// Setting up the PGM and PVW canvases: panels, output rectangles, the mapping between
// screen and canvas coordinates, the screen messages and finding items on a canvas.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"
#include "screenoperatewidgetparts.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <korvoechovideo/pixmapreader.h>
#include <coreplugin/icore.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/screencontrol.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <set>

using Fenwald::BoundingRectItem;
using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
using Programming::Internal::ScreenOperateParts::layerOf;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

const QColor kCanvasColour(23, 24, 26, 255);
// An alpha of 178 out of 255 leaves the fill about 70 % opaque, so what lies beneath an output
// rectangle shines through.
const QColor kOutputFill(54, 55, 62, 178);

} // namespace

// Connections go first, so that no layer signal reaches this widget for an item of the panel being
// emptied. The caller then has to lay out the outputs and load the layers, since the new panel
// starts without them.
void ScreenOperateWidget::createPGMPanel()
{
    disconnectAllLayerConnections(1);
    // There is no panel yet on the first call.
    if (m_pgmPanel)
        m_pgmPanel->clear(false);
    m_pgmPanel = std::make_shared<Panel>(ui->PGM);
    m_pgmPanel->setBackgroundColor(kCanvasColour);
}

// The same steps as for PGM, with side 0, so the layer connections of the PGM canvas survive a
// rebuild of this one.
void ScreenOperateWidget::createPVWPanel()
{
    disconnectAllLayerConnections(0);
    if (m_pvwPanel)
        m_pvwPanel->clear(false);
    m_pvwPanel = std::make_shared<Panel>(ui->PVM);
    m_pvwPanel->setBackgroundColor(kCanvasColour);
}

// Can be run again for the same screen: the view's connections are cut and rebuilt, while those
// from the screen are protected against doubling by Qt::UniqueConnection.
void ScreenOperateWidget::initPGM()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // Without a parent device the capture button keeps its present state and the virtual point
    // label stays hidden.
    const auto device = s->getParent();
    if (device)
        ui->toolButton_pgmCapture->setEnabled(device->getDeviceOnlineFlag());
    // Drops what the view sends to this widget. The lambdas connected below cannot use
    // Qt::UniqueConnection, so without this step a second set-up would handle one drop twice.
    QObject::disconnect(ui->PGM, nullptr, this, nullptr);
    createPGMPanel();
    // Must precede the loading of layers: it sets the PGM translation they are placed with and the
    // completeness flag tested next.
    initOutputRects(ui->PGM, m_pgmPanel);
    // Nothing but the tip is drawn for an incomplete screen.
    if (m_screenComplete)
        loadPGMLayers();
    ui->labelScreen->setText(s->getName());
    ui->labelScreen->hide();
    // The label shows when the physical size differs from the pixel size or is not measured in
    // pixels. A screen of 1920 x 1080 pixels with a physical size of 1920 x 1080 in pixels hides
    // it; the same numbers in another unit show it.
    const bool virtualPoints = device && device->deviceConfig().physicalSizeSupported &&
                               (s->getPhysicalScreenSize() != s->getScreenRealRect().size() ||
                                s->getPhysicalScreenUnit() != Model::ScreenBase::Pixel);
    ui->label_VirtualPointPGM->setVisible(virtualPoints);
    // Drops only onto a complete screen, and on PGM only while it may be edited.
    ui->PGM->setAcceptDrops(m_screenComplete && s->getPGMEditEnable());
    // The callback lives on the scene of the panel just created, so it has to be set after
    // createPGMPanel and again with each replacement.
    m_pgmPanel->m_scene->mouseReleaseCallback = [this] { slot_PGMMouseReleased(); };
    // The screen outlives repeated set-ups, so the unique flag makes a second connect to the same
    // slot fail without adding another call.
    connect(s.get(), &Model::Screen::signal_PGMBind, this, &ScreenOperateWidget::slot_PGMBinded,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PGMRemoved, this, &ScreenOperateWidget::slot_PGMRemoved,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PGMEditEnableChanged, this,
            &ScreenOperateWidget::slot_PGMEditEnableChanged, Qt::UniqueConnection);
    connect(ui->PGM, &PVMPanelView::focusChanged, this, &ScreenOperateWidget::slot_PGMfocusChanged);
    connect(ui->PGM, &PVMPanelView::dragEnter, this, &ScreenOperateWidget::slot_dragEnterPGM);
    connect(ui->PGM, &PVMPanelView::dragMove, this, &ScreenOperateWidget::slot_PGMdragMove);
    // The slot returns nothing, so the lambda supplies the bool result.
    connect(ui->PGM, &PVMPanelView::dragLeave, this, [this] {
        slot_dragLeavePGM();
        return true;
    });
    // Adds PGM to the signal's arguments, because slot_inputDropped serves both canvases and needs
    // to know where the drop landed.
    connect(ui->PGM, &PVMPanelView::signal_inputDropped, this,
            [this](const QString& name, const QPointF& pt, LayerItemWidget* item) {
                slot_inputDropped(name, pt, item, PGM);
            });
    connect(ui->PGM, &PVMPanelView::signal_materailDropped, this, &ScreenOperateWidget::slot_materailDroppedPGM);
}

// Mirrors initPGM in order and in its repeatability, but leaves the capture button alone and
// follows the PVW signals of the screen.
void ScreenOperateWidget::initPVW()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // As for PGM, the view's old connections must go before the lambdas below are connected again.
    QObject::disconnect(ui->PVM, nullptr, this, nullptr);
    createPVWPanel();
    initOutputRects(ui->PVM, m_pvwPanel);
    if (m_screenComplete)
        initPVWLayers();
    ui->labelCaption2->setText(s->getName());
    ui->labelCaption2->hide();
    const auto device = s->getParent();
    const bool virtualPoints = device && device->deviceConfig().physicalSizeSupported &&
                               (s->getPhysicalScreenSize() != s->getScreenRealRect().size() ||
                                s->getPhysicalScreenUnit() != Model::ScreenBase::Pixel);
    ui->label_VirtualPointPVW->setVisible(virtualPoints);
    // Unlike PGM, this canvas does not ask for the edit permission; it needs a complete screen
    // with at least one output.
    ui->PVM->setAcceptDrops(m_screenComplete && !s->getOutputs().isEmpty());
    m_pvwPanel->m_scene->mouseReleaseCallback = [this] { slot_PVWMouseReleased(); };
    connect(s.get(), &Model::Screen::signal_PVWBind, this, &ScreenOperateWidget::slot_PVWBinded,
            Qt::UniqueConnection);
    connect(s.get(), &Model::Screen::signal_PVWRemoved, this, &ScreenOperateWidget::slot_PVWRemoved,
            Qt::UniqueConnection);
    connect(ui->PVM, &PVMPanelView::focusChanged, this, &ScreenOperateWidget::slot_PVWfocusChanged);
    connect(ui->PVM, &PVMPanelView::dragEnter, this, &ScreenOperateWidget::slot_dragEnter);
    connect(ui->PVM, &PVMPanelView::dragMove, this, &ScreenOperateWidget::slot_PVWdragMove);
    connect(ui->PVM, &PVMPanelView::dragLeave, this, [this] {
        slot_dragLeave();
        return true;
    });
    connect(ui->PVM, &PVMPanelView::signal_inputDropped, this,
            [this](const QString& name, const QPointF& pt, LayerItemWidget* item) {
                slot_inputDropped(name, pt, item, PVW);
            });
    connect(ui->PVM, &PVMPanelView::signal_materailDropped, this, &ScreenOperateWidget::slot_materailDropped);
}

void ScreenOperateWidget::initPVWLayers()
{
    loadPVWLayers();
}

QSizeF ScreenOperateWidget::getScreenBoundSize(QGraphicsView* view) const
{
    const auto s = m_screen.lock();
    if (!s || !view)
        return QSizeF(-1, -1);
    const double m = view->rect().width() * 0.8;
    const double l = view->rect().height() * 0.9;
    const QRect pixels = s->getScreenRealRect();
    const double w = pixels.width();
    const double h = pixels.height();
    if (!(w > 0) || !(h > 0)) {
        // Nothing can be drawn for a screen without area; never divide by it.
        qWarning() << "screen size error, screen size is " << pixels.size();
        return QSizeF(-1, -1);
    }
    const double r = w / h;
    // At full width the screen would be too high, so the height is fixed and the width follows
    // from the ratio.
    if (m / r > l)
        return QSizeF(l * r, l);
    return QSizeF(m, m / r);
}

// Lays out one canvas anew in dependent steps: check the screen, compute the translation, draw the
// output rectangles, then place the layer items left on the panel and refresh BKG and logo. The
// later steps read the translation, so it has to be set before them. Runs on set-up and needs a
// live panel.
void ScreenOperateWidget::initOutputRects(QGraphicsView* view, const std::weak_ptr<Panel>& weakPanel)
{
    const auto s = m_screen.lock();
    const auto panel = weakPanel.lock();
    if (!s || !panel)
        return;
    const QSizeF bound = getScreenBoundSize(view);
    // A size of (-1, -1) from getScreenBoundSize ends here as well, so the translations are not
    // computed from an empty area.
    if (!Tarvik::ScreenControl(s).checkScreenComplete() || !(bound.width() > 0) || !(bound.height() > 0)) {
        // An incomplete screen, or one without area, shows the tip and nothing else.
        showScreenMessage(tr("screen is not complete , please complete at destation."));
        // Both views refuse drops, even though one canvas is being laid out, since the two show
        // the same screen.
        ui->PGM->setAcceptDrops(false);
        ui->PVM->setAcceptDrops(false);
        m_screenComplete = false;
        panel->clear(true);
        // Resets the area as well as its visibility, so the extent of an earlier layout does not
        // linger on the scene.
        panel->m_scene->outputArea = QRectF();
        panel->m_scene->outputAreaVisible = false;
        return;
    }
    // Removes the tip that an earlier layout of an incomplete screen may have left on the two
    // views.
    deleteScreenMessages();
    m_screenComplete = true;

    // Only the scene rectangle gets whole numbers. The translations below keep the fraction, so a
    // width of 303.75 gives 303 here and 303.75 there.
    const int w = int(bound.width());
    const int h = int(bound.height());
    const QRectF sceneRect = Helpers::canvasSceneRect(w, h);
    const QRectF real(s->getScreenRealRect());
    Fenwald::SizeTranslation* translation = nullptr;
    Fenwald::SizeTranslation unit;
    std::shared_ptr<Panel> areaPanel;
    if (view == ui->PVM) {
        // Pairs the screen's pixel width with the canvas width. For 3840 pixels on 800 units, a
        // distance of 960 pixels becomes 200.
        m_pvwTranslation.setPixelX(real.width(), bound.width());
        m_pvwTranslation.setPixelY(real.height(), bound.height());
        translation = &m_pvwTranslation;
        areaPanel = m_pvwPanel;
    } else if (view == ui->PGM) {
        m_pgmTranslation.setPixelX(real.width(), bound.width());
        m_pgmTranslation.setPixelY(real.height(), bound.height());
        translation = &m_pgmTranslation;
        areaPanel = m_pgmPanel;
    } else {
        // An unknown view is laid out with a default translation, and with no area panel chosen
        // its output area is not recorded.
        qWarning() << "Unknown graphicsView";
        translation = &unit;
    }
    panel->clear(true);
    panel->setSceneRect(sceneRect);

    // The old handles have to be cut before the list is cleared; once forgotten, their lambdas
    // would go on running at each state change of an output.
    auto& connections = m_outputConnections[view];
    for (const auto& c : connections)
        QObject::disconnect(c);
    connections.clear();

    QList<Model::weak_ROutput> outputs = s->getOutputs();
    // Rectangles are added from the lowest Z order upwards, and outputs with equal Z order keep
    // the sequence in which the screen lists them.
    std::stable_sort(outputs.begin(), outputs.end(), [](const auto& a, const auto& b) {
        const auto oa = a.lock();
        const auto ob = b.lock();
        return oa && ob && oa->getZOrder() < ob->getZOrder();
    });
    Tarvik::ScreenControl control(s);
    QRectF united;
    for (const auto& ref : outputs) {
        const auto output = ref.lock();
        if (!output)
            continue;
        const QRectF mosaic = s->getMosaicRect(ref);
        const QRectF physical = control.mosaicRect2PhysicalRect(mosaic);
        // The screen's own origin is taken off before scaling. With a screen starting at x 1000,
        // an output at physical x 2920 lies 1920 pixels in, which is 400 on a canvas that shows
        // 3840 pixels in 800 units. Width and height are scaled without an offset.
        const QRectF canvas(translation->map2PanelX(physical.x() - real.x()),
                            translation->map2PanelY(physical.y() - real.y()), translation->map2PanelX(physical.width()),
                            translation->map2PanelY(physical.height()));
        // A flat rectangle is only logged; the item is still added and the loop goes on.
        if (!(canvas.width() > 0) || !(canvas.height() > 0))
            qWarning() << "output size error, output mosaic rect, physicalRect, ui rect are" << mosaic << physical
                       << canvas;
        // Uniting with the initial null rectangle yields the other one, so the area starts at the
        // first output and does not stretch to the scene's origin.
        united = united.united(canvas);
        BoundingRectItem* item = panel->addHelpItem(canvas);
        item->setCaption(output->getName());
        // Stores the weak reference, so the item can be traced back to its output without keeping
        // the output alive.
        item->setProperty("output", QVariant::fromValue(ref));
        item->boundingLineDash(false);
        Helpers::setOutputGrid(item, ref);
        item->setColor(kOutputFill);
        updateOutputRectState(ref, item);
        // The item can be deleted while the output lives on. The guarded pointer then turns null,
        // and updateOutputRectState returns without touching it.
        QPointer<BoundingRectItem> guard = item;
        connections.push_back(connect(output.get(), &Model::IOProperty::signal_stateChanged, this,
                                      [this, ref, guard] { updateOutputRectState(ref, guard.data()); }));
    }
    // The area is published only after the loop, when it encloses all rectangles drawn.
    if (areaPanel) {
        areaPanel->m_scene->outputArea = united;
        areaPanel->m_scene->outputAreaVisible = true;
        areaPanel->m_scene->update();
    }

    // Layer items still on the panel carry positions from the previous scale, so each is placed
    // again with the new translation.
    for (LayerItemWidget* item : panel->getItems()) {
        // Silenced during the placement, so that repositioning by code is not handled as a drag by
        // the user.
        disconnect(item, &LayerItemWidget::moving, this, nullptr);
        // mapWidgetRect skips an item whose recorded rectangle equals the layer's. The layer has
        // not changed here but the scale may have, so the record is emptied to force a new
        // placement.
        item->setWindowRect(QRect());
        const auto layer = layerOf(item);
        if (layer) {
            QElapsedTimer timer;
            timer.start();
            qDebug() << "Selected screen: updateWidget start" << layer->getName();
            updateWidget(panel, item, layer);
            qDebug() << "Selected screen: updateWidget done,total time: " << timer.elapsed() << layer->getName();
            disconnect(item, &LayerItemWidget::moving, this, nullptr);
            connectItemMoving(item, layer->getSceneType());
        }
    }

    // BKG and logo depend on the new layout too. Each slot serves both buses, so a picture on
    // either of them is reason enough to call it.
    if (s->getPVWBKG().isValid())
        slot_BKGChanged();
    if (s->getPVWLogo().isValid())
        slot_LogoChanged();
    if (s->getPGMBKG().isValid())
        slot_BKGChanged();
    if (s->getPGMLogo().isValid())
        slot_LogoChanged();
}

// Accepts an expired output and a null item, because the state signal may arrive after the
// rectangle is gone.
void ScreenOperateWidget::updateOutputRectState(const Model::weak_ROutput& ref, BoundingRectItem* item)
{
    const auto output = ref.lock();
    if (!output || !item)
        return;
    const bool online = output->getIsOnline();
    // The tip text is set in both states and merely switched on while the output is offline; the
    // tooltip has no such switch and is emptied instead.
    item->setShowTipsEnable(!online);
    item->setTips(tr("The output card has been removed"));
    item->setToolTip(online ? QString() : tr("The output card has been removed"));
    item->update();
}

// Recognises a panel by pointer identity with the two current ones, so a panel replaced by a new
// set-up gets null and a warning.
const Fenwald::SizeTranslation* ScreenOperateWidget::translationFor(const std::weak_ptr<Panel>& weakPanel) const
{
    const auto panel = weakPanel.lock();
    if (panel && panel == m_pvwPanel)
        return &m_pvwTranslation;
    if (panel && panel == m_pgmPanel)
        return &m_pgmTranslation;
    qWarning() << "Invalid type.";
    return nullptr;
}

// Chooses by the layer's scene and needs no panel. An unknown scene type yields a default
// translation, so callers need no null check.
Fenwald::SizeTranslation ScreenOperateWidget::translationForScene(Model::Layer::SceneType type) const
{
    if (type == Layer::PVWScene)
        return m_pvwTranslation;
    if (type == Layer::PGMScene)
        return m_pgmTranslation;
    qWarning() << "Invalid layer type.";
    return Fenwald::SizeTranslation();
}

// The point counts from the screen's top left; no screen offset is removed here. With 3840 x 1080
// pixels shown at 800 x 225 and a panel origin of (100, 50), the point (1920, 540) scales to (400,
// 112.5) and lands on (500, 162.5).
QPointF ScreenOperateWidget::mapToPanel(const std::weak_ptr<Panel>& weakPanel, const QPointF& point) const
{
    const auto panel = weakPanel.lock();
    const QPointF origin = panel ? panel->getBoundingRect().topLeft() : QPointF();
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return origin + (t ? t->map2Panel(point) : point);
}

// Only the corner receives the panel's origin; the size is a distance and is merely scaled.
QRectF ScreenOperateWidget::mapToPanel(const std::weak_ptr<Panel>& weakPanel, const QRectF& rect) const
{
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return QRectF(mapToPanel(weakPanel, rect.topLeft()), t ? t->map2Panel(rect.size()) : rect.size());
}

// The origin must come off before scaling back, as it is in canvas units. With the same numbers,
// (500, 162.5) becomes (400, 112.5) and then (1920, 540).
QPointF ScreenOperateWidget::mapToScreen(const std::weak_ptr<Panel>& weakPanel, const QPointF& point) const
{
    const auto panel = weakPanel.lock();
    const QPointF origin = panel ? panel->getBoundingRect().topLeft() : QPointF();
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return t ? t->map2logic(point - origin) : point - origin;
}

QRectF ScreenOperateWidget::mapToScreen(const std::weak_ptr<Panel>& weakPanel, const QRectF& rect) const
{
    const Fenwald::SizeTranslation* t = translationFor(weakPanel);
    return QRectF(mapToScreen(weakPanel, rect.topLeft()), t ? t->map2logic(rect.size()) : rect.size());
}

// The lambda keeps the scene type it was given, so call this again when the item's layer belongs
// to a different scene.
void ScreenOperateWidget::connectItemMoving(LayerItemWidget* item, Model::Layer::SceneType type)
{
    // Exactly one moving connection per item, however often it is placed.
    disconnect(item, &LayerItemWidget::moving, this, nullptr);
    connect(item, &LayerItemWidget::moving, this,
            [this, type](LayerItemWidget* it, const QPointF& pos) { layerMoving(it, pos, type); });
}

void ScreenOperateWidget::layerMoving(LayerItemWidget* item, const QPointF& newPos, Model::Layer::SceneType type)
{
    slot_layerMoving(item, newPos, type);
}

// Moves a layer's window through three systems: mosaic to physical, physical to an offset from the
// screen's corner, offset to canvas units plus the panel's origin. The layer's scene type picks
// the translation, so the panel passed in should be the one for that scene. A missing item, panel,
// layer or screen leaves all unchanged.
void ScreenOperateWidget::mapWidgetRect(const std::weak_ptr<Panel>& weakPanel, LayerItemWidget* item)
{
    const auto panel = weakPanel.lock();
    const auto s = m_screen.lock();
    const auto layer = layerOf(item);
    if (!item || !panel || !layer || !s)
        return;
    const Fenwald::SizeTranslation t = translationForScene(layer->getSceneType());
    Tarvik::ScreenControl control(s);
    const QRectF p = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
    // The screen's top left is the zero point of the canvas, so it is subtracted from the window's
    // position before scaling.
    const QRectF q = control.getScreenMosaicRect();
    const QPointF origin = panel->getBoundingRect().topLeft();
    // Compares model rectangles, not canvas positions, so a mere change of scale goes unnoticed
    // unless the item's record was emptied beforehand.
    if (item->windowRect() == layer->getWindowRect())
        return;
    // Keeps the resize and move below from reaching slot_layerMoving as if the user had dragged
    // the item; the connection returns at the end.
    disconnect(item, &LayerItemWidget::moving, this, nullptr);
    item->resize(t.map2Panel(p.size()));
    item->setPos(origin + t.map2Panel(p.topLeft() - q.topLeft()));
    // Recorded once the item is in place, since this value makes the next call with the same
    // rectangle return early.
    item->setWindowRect(layer->getWindowRect());
    connectItemMoving(item, layer->getSceneType());
}

bool ScreenOperateWidget::checkScreenComplete()
{
    const auto s = m_screen.lock();
    if (!s)
        return false;
    // Completeness alone is not enough: a screen without width or height could not be scaled and
    // counts as incomplete here, just as in initOutputRects.
    const bool complete = Tarvik::ScreenControl(s).checkScreenComplete() && s->getScreenRealRect().width() > 0 &&
                          s->getScreenRealRect().height() > 0;
    if (!complete)
        showScreenMessage(tr("screen is not complete , please complete at destation."));
    return complete;
}

// Deleting a null pointer has no effect, and resetting both members keeps a second call from
// deleting the labels again.
void ScreenOperateWidget::deleteScreenMessages()
{
    delete m_pgmMessageLabel;
    m_pgmMessageLabel = nullptr;
    delete m_pvwMessageLabel;
    m_pvwMessageLabel = nullptr;
}

// The previous labels are removed first, because the members hold one label per view and would
// lose track of the older ones.
void ScreenOperateWidget::showScreenMessage(const QString& text)
{
    deleteScreenMessages();
    const auto make = [&text](QGraphicsView* view) {
        // The view is the label's parent, so the label moves with it and is destroyed along with
        // it.
        auto* label = new QLabel(text, view);
        label->move(0, 0);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->resize(view->width() - 20, view->height());
        // A child widget created under a parent that is already visible stays hidden until it is
        // shown explicitly.
        label->show();
        return label;
    };
    m_pvwMessageLabel = make(ui->PVM);
    m_pgmMessageLabel = make(ui->PGM);
}

// A hidden view is left out, so its scroll bars are not centred until it is shown and centred
// again.
void ScreenOperateWidget::centerViews()
{
    if (ui->PVM->isVisible())
        centerPVWView();
    if (ui->PGM->isVisible())
        centerPGMView();
}

namespace {
// Sets each bar to the middle of its range: with a minimum of -200 and a maximum of 600 the value
// becomes 200. The maximum alone would not do, as the scene may start at negative coordinates.
void centreBars(QGraphicsView* view)
{
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue((bar->maximum() + bar->minimum()) / 2);
}
} // namespace

void ScreenOperateWidget::centerPGMView()
{
    centreBars(ui->PGM);
    connectRangeChanges();
}

void ScreenOperateWidget::centerPVWView()
{
    centreBars(ui->PVM);
    connectRangeChanges();
}

// Follows the screen's frozen state and can be called repeatedly: the mask is created once,
// refitted on later calls and deleted when PGM is no longer frozen. The PGM selection is dropped
// in both cases.
void ScreenOperateWidget::updatePGMFrozenMask()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    if (s->isPGMFrozen()) {
        if (!m_pgmFrozenMask) {
            m_pgmFrozenMask = new QLabel(ui->PGM);
            m_pgmFrozenMask->setProperty("pgmFrozenMask", true);
            auto* picture = new QLabel(m_pgmFrozenMask);
            picture->setProperty("pgmFrozenMaskPic", true);
            picture->setFixedSize(50, 56);
            picture->move(16, 16);
        }
        // The size is fixed to the view's present one, so this has to run again after the view
        // changes size.
        m_pgmFrozenMask->setFixedSize(ui->PGM->rect().size());
        m_pgmFrozenMask->move(ui->PGM->rect().topLeft());
        m_pgmFrozenMask->show();
    } else {
        ui->PGM->setForegroundBrush(Qt::NoBrush);
        delete m_pgmFrozenMask;
        m_pgmFrozenMask = nullptr;
    }
    deselectPanel(m_pgmPanel);
}

// Clears the selection in two places: on the canvas items, and in the shared list that the rest of
// the program follows. The other canvas keeps its selected layers.
void ScreenOperateWidget::deselectPanel(const std::weak_ptr<Panel>& weakPanel)
{
    const auto panel = weakPanel.lock();
    const auto s = m_screen.lock();
    if (!panel || !s)
        return;
    for (LayerItemWidget* item : panel->getItems())
        item->setSelected(false);
    if (ImageItem* bkg = findBKGItem(panel))
        bkg->setSelected(false);
    if (ImageItem* logo = findLogoItem(panel))
        logo->setSelected(false);
    // A panel that is neither of the current two gets its items deselected, but the shared
    // selection stays as it is because no scene can be assigned to it.
    Layer::SceneType type;
    if (panel == m_pvwPanel)
        type = Layer::PVWScene;
    else if (panel == m_pgmPanel)
        type = Layer::PGMScene;
    else
        return;
    auto* hub = Model::object_brige::instance();
    // The shared list can hold layers of both scenes for this screen, so only those of the panel's
    // own scene are removed.
    for (const auto& layer : hub->selectedLayer(s))
        if (layer && layer->getSceneType() == type)
            hub->removeSelectedLayer(layer, s);
}

// Compares the layer objects themselves. The null check comes first, since an item without a layer
// would otherwise match an expired argument.
LayerItemWidget* ScreenOperateWidget::findLayerItem(const std::weak_ptr<Panel>& weakPanel,
                                                    const std::weak_ptr<Model::Layer>& weakLayer) const
{
    const auto panel = weakPanel.lock();
    const auto layer = weakLayer.lock();
    if (!panel || !layer)
        return nullptr;
    for (LayerItemWidget* item : panel->getItems())
        if (layerOf(item) == layer)
            return item;
    return nullptr;
}

LayerItemWidget* ScreenOperateWidget::findPGMItemByKeyNo(const std::weak_ptr<Model::Layer>& weakLayer) const
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pgmPanel)
        return nullptr;
    for (LayerItemWidget* item : m_pgmPanel->getItems()) {
        const QVariant key = item->property("PGMPtr");
        // The validity test matters for key number 0: a missing property converts to 0 and would
        // pass for that layer.
        if (key.isValid() && key.toUInt() == uint(layer->getKeyNo()))
            return item;
    }
    return nullptr;
}

namespace {
// Finds the first picture whose material has the given type; the callers pass 0 for BKG and 1 for
// the logo. A picture whose material has expired is passed over.
ImageItem* pictureOfType(const std::shared_ptr<Fenwald::Panel<2>>& panel, int type)
{
    if (!panel)
        return nullptr;
    for (QGraphicsItem* item : panel->getItems(Fenwald::ImageItemType)) {
        // The cast relies on the list having been requested for ImageItemType only.
        auto* image = static_cast<ImageItem*>(item);
        const auto material = image->property("shadowPtr").value<Model::weak_materail>().lock();
        if (material && int(material->getType()) == type)
            return image;
    }
    return nullptr;
}
} // namespace

ImageItem* ScreenOperateWidget::findBKGItem(const std::weak_ptr<Panel>& panel) const
{
    return pictureOfType(panel.lock(), 0);
}

ImageItem* ScreenOperateWidget::findLogoItem(const std::weak_ptr<Panel>& panel) const
{
    return pictureOfType(panel.lock(), 1);
}

QList<BoundingRectItem*> ScreenOperateWidget::outputRectItems(const std::weak_ptr<Panel>& weakPanel) const
{
    QList<BoundingRectItem*> result;
    const auto panel = weakPanel.lock();
    if (!panel)
        return result;
    // Lists from the bottom upwards and takes top-level rectangles only; one nested in another
    // item is left out.
    for (QGraphicsItem* item : panel->m_scene->items(Qt::AscendingOrder))
        if (item->type() == Fenwald::BoundingRectItemType && !item->parentItem())
            result.append(static_cast<BoundingRectItem*>(item));
    return result;
}

QList<BoundingRectItem*> ScreenOperateWidget::layoutItemsIn(const std::weak_ptr<Panel>& weakPanel,
                                                             const QRectF& rect) const
{
    QList<BoundingRectItem*> result;
    const auto panel = weakPanel.lock();
    if (!panel)
        return result;
    // Touching the given rectangle is enough; an item need not lie inside it. The order is from
    // the topmost item down.
    for (QGraphicsItem* item : panel->m_scene->items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() != Fenwald::BoundingRectItemType)
            continue;
        auto* rectItem = static_cast<BoundingRectItem*>(item);
        // Plain output rectangles have the same item type and are told apart by this property,
        // which reads as false where it was not set.
        if (rectItem->property("islayout").toBool())
            result.append(rectItem);
    }
    return result;
}

QList<LayerItemWidget*> ScreenOperateWidget::selectedLayerItems() const
{
    QList<LayerItemWidget*> result;
    // Items from PVW precede those from PGM. The list copies the shared pointers, so both panels
    // stay alive during the loop.
    for (const auto& panel : {m_pvwPanel, m_pgmPanel}) {
        if (!panel)
            continue;
        for (LayerItemWidget* item : panel->getItems())
            if (item->isSelected())
                result.append(item);
    }
    return result;
}

void ScreenOperateWidget::setPVWOutputRectsInvalid(bool invalid)
{
    // Before the PVW panel exists the list is empty and nothing is marked.
    for (BoundingRectItem* item : outputRectItems(m_pvwPanel))
        item->setInvalidFlag(invalid);
}

// Moves the focus to the canvas of the given scene. Operation target 1 blocks the move to PVW and
// 0 the move to PGM: with target 0 a PVW layer brings the focus to PVW, while a PGM layer changes
// nothing.
void ScreenOperateWidget::followLayerSide(int sceneType)
{
    const auto s = m_screen.lock();
    if (!s || Model::object_brige::instance()->activeScreen() != s)
        return;
    if (sceneType == Layer::PVWScene && int(s->getOperationTarget()) != 1) {
        // The opposite side gives up its focus state first, so that the two canvases are not both
        // marked as focused.
        clearFocusState(PGM);
        setFocusWindow(PVW);
    } else if (sceneType == Layer::PGMScene && int(s->getOperationTarget()) != 0) {
        clearFocusState(PVW);
        setFocusWindow(PGM);
    }
}
