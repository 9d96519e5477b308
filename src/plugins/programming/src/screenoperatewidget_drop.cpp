// Creating layers and binding pictures by dragging tiles onto a canvas.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/dragrect.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

using Fenwald::BoundingRectItem;
using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

// The layer travels on the item as the dynamic property "DataPtr". A null item, an item without
// that property and a property of another type all give an empty pointer, so callers test just the
// result and need no separate null test on the item.
std::shared_ptr<Layer> dataLayer(const QGraphicsObject* item)
{
    return item ? item->property("DataPtr").value<std::shared_ptr<Layer>>() : std::shared_ptr<Layer>();
}

} // namespace

// Takes the highlight off the item that dragMove_Input remembered and forgets the item. With
// nothing remembered it does nothing, so both the leave and the drop paths may call it at any
// time.
void ScreenOperateWidget::clearDropTarget()
{
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem->update();
        m_dropTargetItem = nullptr;
    }
}

// Returns true when the caller has to stop, and in that case the user has already been told and
// the state logged. State 0 is the one state that lets work go on. State 5 gets its own wording,
// and every other state is reported as a screen take.
bool ScreenOperateWidget::refuseBusyScreen(const std::shared_ptr<Model::Screen>& s, const char* logText)
{
    if (s->getState() == 0)
        return false;
    QString text = tr("The current operation cannot be completed during the screen taking.");
    if (s->getState() == 5)
        text = tr("The current operation cannot be completed while matching the PGM.");
    Helpers::showStatus(Helpers::StatusKind::Warning, text, 5000);
    qWarning() << logText << s->getStateString();
    return true;
}

// Shared by both views; pgm changes nothing but the log text. A screen without outputs refuses the
// drag, which also keeps outputs.first() valid below. The layer type is compared in lower case, so
// "Single" and "SINGLE" are refused alike when the first output contains a VPU.
bool ScreenOperateWidget::dragEnterScreen(PVMPanelView* view, const QString& layerType, bool pgm)
{
    qDebug() << "Create layer: Drag enter view start.";
    // Focus moves to the view before any test, so it is taken even when the drag is then refused.
    view->setFocus(Qt::OtherFocusReason);
    const auto s = m_screen.lock();
    if (!s)
        return false;
    const auto outputs = s->getOutputs();
    if (outputs.isEmpty()) {
        qWarning() << "Create layer: Screen output count is 0";
        return false;
    }
    Tarvik::OutputControl control(outputs.first().data());
    if (control.containsVPU() && layerType.toLower() == QLatin1String("single")) {
        qWarning() << (pgm ? "Create layer: layer type is single and containsVPU "
                           : "Create layer: layer type is single and containsVPU");
        return false;
    }
    qDebug() << "Create layer: Drag enter view done";
    return true;
}

bool ScreenOperateWidget::slot_dragEnter(const QPointF&, PVMPanelView::DragType, QString layerType)
{
    return dragEnterScreen(ui->PVM, layerType, false);
}

bool ScreenOperateWidget::slot_dragEnterPGM(const QPointF&, PVMPanelView::DragType, QString layerType)
{
    return dragEnterScreen(ui->PGM, layerType, true);
}

// Judges each move of a drag. An input goes through the full placement check in dragMove_Input, a
// picture is accepted at every point because it is placed or refused later in materailDropped, and
// other drag types are refused.
bool ScreenOperateWidget::dragMoveScreen(const QPointF& scenePt, const QString& payload,
                                         PVMPanelView::DragType type, bool pgm)
{
    const auto s = m_screen.lock();
    if (!s)
        return false;
    // Asked again on each move, since the state of the screen can change after the drag has
    // entered the view.
    if (refuseBusyScreen(s, pgm ? "can not add PGM layer, Screen state is" : "can not add pvw layer, Screen state is"))
        return false;
    switch (type) {
    case PVMPanelView::DragType::input:
        return dragMove_Input(pgm ? m_pgmPanel : m_pvwPanel, scenePt, payload);
    case PVMPanelView::DragType::materail:
        return true;
    default:
        return false;
    }
}

bool ScreenOperateWidget::slot_PVWdragMove(const QPointF& scenePt, const QString& payload,
                                           PVMPanelView::DragType type)
{
    return dragMoveScreen(scenePt, payload, type, false);
}

bool ScreenOperateWidget::slot_PGMdragMove(const QPointF& scenePt, const QString& payload,
                                           PVMPanelView::DragType type)
{
    return dragMoveScreen(scenePt, payload, type, true);
}

// Answers whether the input could be placed at scenePt and draws the feedback for it: the preview
// rectangle, the highlighted item and the invalid marks on outputs. slot_inputDropped runs it once
// more at the drop point, so its result also decides the drop. The marks stay after it returns;
// slot_dragLeave or the drop takes them away.
bool ScreenOperateWidget::dragMove_Input(const std::shared_ptr<Panel>& panel, const QPointF& scenePt,
                                         const QString& inputName)
{
    qDebug() << "Create layer: Drag move start.";
    const auto s = m_screen.lock();
    const auto device = s ? s->getParent() : nullptr;
    if (!s || !device || !panel)
        return false;
    Tarvik::DeviceControler deviceControl(device);
    Layer::SceneType scene = Layer::NoScene;
    Fenwald::SizeTranslation t;
    if (panel == m_pvwPanel) {
        scene = Layer::PVWScene;
        t = m_pvwTranslation;
    } else if (panel == m_pgmPanel) {
        scene = Layer::PGMScene;
        t = m_pgmTranslation;
    } else {
        qWarning() << "Create layer: Invalid type.";
    }
    if (deviceControl.isLayerLimited(scene)) {
        Helpers::showStatus(Helpers::StatusKind::Error,
                            QCoreApplication::translate("Model", "The number of layers exceeds the limit."), 5000);
        qWarning() << "Create layer: can not add layer, layer number is bigger than the max.";
        return false;
    }
    const auto active = Model::object_brige::instance()->activeDevice();
    const Model::weak_RInput input = active ? active->findInput(inputName) : Model::weak_RInput();
    // A name that the active device does not know gives no input, and without one there is neither
    // a default size nor a capacity to check.
    if (input.isNull() || !input.data()) {
        qDebug() << "Create layer: an invalid input drag to pvw.";
        return false;
    }
    LayerItemWidget* hovered = panel->getItem(scenePt);
    // The previous highlight goes off before the item now under the cursor is lit, so moving from
    // one item to its neighbour leaves just the newer one lit.
    if (m_dropTargetItem) {
        m_dropTargetItem->enableDragRect(false);
        m_dropTargetItem->update();
    }
    const Model::CapacityMode capacity = Tarvik::InputControl::getLayerCapacity(input);
    Tarvik::ScreenControl control(s);
    const QSize size = Tarvik::LayerControl::getDefulatSize(input);
    // The default size is converted from mosaic to physical units and then scaled to the panel.
    // Just the size of the converted rectangle is used; the corner of the preview is the cursor
    // point itself.
    const QRectF physical = control.mosaicRect2PhysicalRect(QRectF(scenePt, QSizeF(size)));
    const QRectF preview(scenePt, t.map2Panel(physical.size()));
    // The preview now goes the other way, from canvas to screen, then shifted by the mosaic
    // corner, then into mosaic units. That puts candidate in the same coordinates as a layer's
    // window rectangle, which replaces it further down when an existing layer is the target.
    QRectF candidate = mapToScreen(panel, preview);
    candidate.translate(control.getScreenMosaicRect().topLeft());
    candidate = control.physicalRect2MosaicRect(candidate);

    const QList<BoundingRectItem*> outputs = outputRectItems(panel);
    // One rectangle serves the whole drag: the first move adds it, later moves shift it.
    if (panel->m_dragRect)
        panel->m_dragRect->setRect(QRectF(preview.toRect()));
    else
        panel->addDragRect(preview.toRect());
    // A panel without output rectangles has nothing to check against, so the move is accepted
    // here, before an item is highlighted or a mark changed.
    if (outputs.isEmpty())
        return true;
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);

    std::shared_ptr<Layer> target;
    if (hovered) {
        hovered->enableDragRect(true);
        hovered->update();
        m_dropTargetItem = hovered;
        // The centre of an item stands for its layer, the rest of it does not. Near the edge the
        // item is lit, but target stays empty and the check below is made for a new layer at the
        // cursor. The centre rectangle has to be mapped first, as scenePt is in scene coordinates.
        if (hovered->mapRectToScene(hovered->centerRect()).contains(scenePt))
            target = dataLayer(hovered);
        if (target) {
            // A layer with its shape enabled cannot take an input with interception enabled, so
            // the move is refused before resources are looked at.
            if (target->getShapeEnable() && input.data()->getInterceptEnable()) {
                Helpers::showStatus(Helpers::StatusKind::Warning,
                                    tr("Different window and input source interception are mutually exclusive!"),
                                    5000);
                return false;
            }
            // Binding to an existing layer keeps its window, so that window is what gets checked,
            // and the preview of a new one is removed.
            candidate = QRectF(target->getWindowRect());
            panel->removeDragRect();
        }
    }
    bool result = true;
    // The loop does not stop at the first failure, because each output needs its own mark. With
    // three outputs of which the second lacks resources, the second is marked, the others are
    // unmarked, and the result is false.
    for (BoundingRectItem* item : outputs) {
        const auto output = item->property("output").value<Model::weak_ROutput>();
        const bool ok = CheckOperationResources(s, output, candidate, Layer::MixLayer, capacity, target, false, false,
                                                scene);
        item->setInvalidFlag(!ok);
        if (!ok) {
            Helpers::showStatus(Helpers::StatusKind::Warning, tr("This operation will cause resources overflow."),
                                5000);
            result = false;
        }
    }
    qDebug() << "Create layer: Drag move end";
    return result;
}

// Undoes on both canvases what dragMove_Input may have left there, whichever view the drag came
// from. That is why the PGM slot can simply forward to it.
void ScreenOperateWidget::slot_dragLeave()
{
    if (m_pvwPanel)
        m_pvwPanel->removeDragRect();
    if (m_pgmPanel)
        m_pgmPanel->removeDragRect();
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
    clearDropTarget();
}

void ScreenOperateWidget::slot_dragLeavePGM()
{
    slot_dragLeave();
}

// Removes the preview and the highlight but leaves the invalid marks alone. After an accepted move
// the check has just unmarked each output it visited; after a refusal slot_inputDropped clears
// them itself.
void ScreenOperateWidget::dropEnded(const std::shared_ptr<Panel>& panel)
{
    if (panel && panel->m_dragRect)
        panel->removeDragRect();
    clearDropTarget();
}

// The type is compared in upper case: "single" in any spelling gives a single layer, and every
// other text, an empty one included, gives a mix layer. The result is empty when the screen is
// gone, so it has to be locked and tested.
std::weak_ptr<Layer> ScreenOperateWidget::createModelLayer(Model::CapacityMode capacity, const QString& type,
                                                           Layer::SceneType scene)
{
    const auto s = m_screen.lock();
    if (!s)
        return {};
    Tarvik::ScreenControl control(s);
    Tarvik::ScreenParameters map;
    map[Model::Screen::NewLayerCapacity] = capacity;
    map[Model::Screen::NewLayerType] =
        type.toUpper() == QLatin1String("SINGLE") ? Layer::SingleLayer : Layer::MixLayer;
    return control.createLayer(map, true, scene);
}

// A null item means a new layer at the drop point; otherwise the input is bound to the item's
// layer. The order matters: check the drop, prepare the layer, bind the source, put a new layer on
// its bus, and then select it.
void ScreenOperateWidget::slot_inputDropped(const QString& inputName, const QPointF& scenePt, LayerItemWidget* item,
                                            ScreenOperateWidget::WindowType window)
{
    qDebug() << "Create layer: Dropped start.";
    const auto s = m_screen.lock();
    if (!s) {
        qWarning() << "Create layer:screen model is nullptr.";
        return;
    }
    std::shared_ptr<Panel> panel;
    Layer::SceneType scene;
    if (window == PVW) {
        panel = m_pvwPanel;
        scene = Layer::PVWScene;
    } else if (window == PGM) {
        panel = m_pgmPanel;
        scene = Layer::PGMScene;
    } else {
        qWarning() << "Create layer:cur operator widget focus type is no target.";
        return;
    }
    // A take may have started between the last move and the drop.
    if (refuseBusyScreen(s, "Create layer:can not drop, Screen state is") || !dragMove_Input(panel, scenePt, inputName)) {
        dropEnded(panel);
        // A refused check may have marked outputs as invalid, and dropEnded does not touch those
        // marks.
        Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
        qWarning() << "Create layer:resource out.";
        return;
    }
    dropEnded(panel);
    const auto device = s->getParent();
    const Model::weak_RInput input = device ? device->findInput(inputName) : Model::weak_RInput();
    if (input.isNull() || !input.data()) {
        qWarning() << "Create layer:input source is nullptr.";
        return;
    }
    Tarvik::LayerParameters map;
    std::shared_ptr<Layer> layer;
    // Decides three things below: which keys are sent with the source, whether a failure removes
    // the layer, and whether the layer is added to a bus.
    const bool created = !item;
    if (created) {
        layer = createModelLayer(Tarvik::InputControl::getLayerCapacity(input), QStringLiteral("mix"), scene).lock();
        if (layer) {
            Tarvik::LayerControl control(layer);
            control.resetLayer();
            const QSize size = Tarvik::LayerControl::getDefulatSize(input);
            QPointF at = mapToScreen(panel, scenePt);
            at += Tarvik::ScreenControl(s).getScreenMosaicRect().topLeft();
            // The conversion takes a rectangle, so the point is passed as the corner of a 1 by 1
            // one and just that corner is read back.
            const QPointF position =
                Tarvik::ScreenControl(s).physicalRect2MosaicRect(QRectF(at, QSizeF(1, 1))).topLeft();
            // The new layer gets the number of layers its bus lists now: with three listed it gets
            // 3.
            const int z = int(scene == Layer::PVWScene ? s->getPVWLayers().size() : s->getPGMLayers().size());
            const QRect rect(position.toPoint(), size);
            map[Layer::ZOrder] = z;
            map[Layer::WindowRect] = rect;
            map[Layer::OriginalWindowRect] = rect;
            map[Layer::FullScreen] = false;
        }
    } else {
        layer = dataLayer(item);
        if (layer) {
            // An existing layer receives a new capacity along with its source; its window and z
            // order are not in the map and so are not sent.
            map[Layer::Capacity] = Tarvik::InputControl::getLayerCapacity(input);
            connectInputState(input, item);
        }
    }
    if (!layer) {
        qWarning() << "Create layer:drop input to PVW , null_ptr got.";
        return;
    }
    // The widget may be gone when a call below returns. The pointer then turns null, and it is
    // tested before members are used again.
    const QPointer<ScreenOperateWidget> self(this);
    // The clean-up comes before the test of self, because it needs nothing but local pointers and
    // so works without the widget. The translated text and the message box need the widget and
    // come after it.
    const auto fail = [&] {
        // A layer made for this drop does not stay behind on no bus.
        if (created)
            Tarvik::ScreenControl(s).removeLayer(layer);
        if (!self)
            return;
        const QString text = tr("Unable to update source data to PVW!");
        qWarning() << "Create layer:" << text;
        warnBox(text);
    };
    // The source and the layer's other keys go to the device as one update of the layer.
    if (!Tarvik::LayerControl(layer).bindInput(input, map)) {
        fail();
        return;
    }
    if (!self)
        return;
    if (created) {
        Tarvik::ScreenControl screenControl(s);
        if (window == PVW)
            screenControl.addLayer2PVW(layer, true, true, false, 255);
        else
            screenControl.addLayer2PGM(layer, true, true, false, 255);
        if (!self)
            return;
    }
    // Looked up through the layer because a new layer came with no item. It may be null, in which
    // case everything is deselected and nothing takes its place.
    LayerItemWidget* placed = findLayerItem(window == PVW ? m_pvwPanel : m_pgmPanel, layer);
    for (const auto& p : {m_pvwPanel, m_pgmPanel})
        if (p)
            for (LayerItemWidget* other : p->getItems())
                other->setSelected(false);
    if (placed) {
        placed->setSelected(true);
        slot_layerSelected(placed, true);
    }
    // Background and logo are deselected on both canvases as well, so that the dropped layer is
    // the one thing selected.
    for (const auto& p : {m_pvwPanel, m_pgmPanel}) {
        if (ImageItem* bkg = findBKGItem(p))
            bkg->setSelected(false);
        if (ImageItem* logo = findLogoItem(p))
            logo->setSelected(false);
    }
    qDebug() << "Create layer: Dropped done";
}

// Binds a background or logo to one bus. The drop point matters for a logo alone; a background is
// bound without a position. An unknown key is logged and nothing is changed, and a type other than
// these two is ignored.
void ScreenOperateWidget::materailDropped(uchar keyNo, uchar type, const QPointF& scenePt, bool pgm)
{
    const auto s = m_screen.lock();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!s || !device)
        return;
    if (refuseBusyScreen(s, "can not bind material, Screen state is"))
        return;
    Tarvik::ScreenControl control(s);
    const std::shared_ptr<Panel> panel = pgm ? m_pgmPanel : m_pvwPanel;
    const Fenwald::SizeTranslation& t = pgm ? m_pgmTranslation : m_pvwTranslation;
    const QPointF m = control.getScreenMosaicRect().topLeft();
    const QPointF l = t.map2logic(scenePt);
    // The canvas point becomes a screen point, is moved by the mosaic corner and then converted.
    // With the corner at (1920, 0) and a screen point of (100, 50), the point to convert is (2020,
    // 50).
    const QPointF position = control.physicalRect2MosaicRect(QRectF(m + l, QSizeF(1, 1))).topLeft();
    if (type == Model::Materail::BKG) {
        const Model::weak_materail material = device->findBKG(keyNo);
        if (material.expired()) {
            qWarning() << "Create layer: no BKG with the key" << keyNo;
            return;
        }
        if (pgm)
            control.bindPGMBKG(material);
        else
            control.bindPVWBKG(material);
        Model::object_brige::instance()->clearLayerList();
        if (ImageItem* bkg = findBKGItem(panel))
            bkg->setSelected(true);
        if (ImageItem* logo = findLogoItem(panel))
            logo->setSelected(false);
        control.releaseBKGLayer(pgm ? Layer::PGMScene : Layer::PVWScene);
    } else if (type == Model::Materail::LOGO) {
        const Model::weak_materail material = device->findLogo(keyNo);
        if (material.expired()) {
            qWarning() << "Create layer: no logo with the key" << keyNo;
            return;
        }
        // The device places the logo where it was dropped: the position goes to the device
        // (and then the model) before the bind; a logo the bus already shows only moves.
        const bool bound = (pgm ? s->getPGMLogo() : s->getPVWLogo()).data() == material.data();
        Tarvik::ScreenParameters map;
        map[pgm ? Model::Screen::PGMLogoPos : Model::Screen::PVWLogoPos] = position.toPoint();
        // The position slot is cut off while this widget's own update runs, so it does not move
        // the logo item in the middle of it. The reconnection comes before the test of placed, so
        // a refused update does not leave the slot cut off, and UniqueConnection keeps it from
        // being connected twice.
        disconnect(s.get(), &Model::Screen::signal_logoPosChanged, this, &ScreenOperateWidget::slot_logoPosChanged);
        const bool placed = control.updateModelData(map, true);
        connect(s.get(), &Model::Screen::signal_logoPosChanged, this, &ScreenOperateWidget::slot_logoPosChanged,
                Qt::UniqueConnection);
        if (!placed)
            return;
        // A logo that is already bound is not bound again. The signal for its new position was
        // missed while disconnected, so the slot is called by hand to move the item.
        if (bound)
            slot_logoPosChanged();
        else if (pgm)
            control.bindPGMLogo(material);
        else
            control.bindPVWLogo(material);
        Model::object_brige::instance()->clearLayerList();
        if (ImageItem* logo = findLogoItem(panel))
            logo->setSelected(true);
        if (ImageItem* bkg = findBKGItem(panel))
            bkg->setSelected(false);
    }
}

// The item under the cursor is ignored, because a picture is bound to the bus and not to a layer.
void ScreenOperateWidget::slot_materailDropped(uchar keyNo, uchar type, QPointF scenePt, LayerItemWidget*)
{
    materailDropped(keyNo, type, scenePt, false);
}

void ScreenOperateWidget::slot_materailDroppedPGM(uchar keyNo, uchar type, QPointF scenePt, LayerItemWidget*)
{
    materailDropped(keyNo, type, scenePt, true);
}
