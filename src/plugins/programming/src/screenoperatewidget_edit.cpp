// Moving, resizing, aligning and expanding layers on the canvases, and the logo drag.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <korvoutils/icon.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <cmath>

using Fenwald::BoundingRectItem;
using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

// Gives an empty pointer for a null item as well as for an item that carries no layer, so testing
// the result also covers the item.
std::shared_ptr<Layer> dataLayer(const QGraphicsObject* item)
{
    return item ? item->property("DataPtr").value<std::shared_ptr<Layer>>() : std::shared_ptr<Layer>();
}

// Placing and committing go through one mosaic corner: that of the screen's outputs.
QPointF mosaicCorner(const std::shared_ptr<Model::Screen>& s)
{
    return Tarvik::ScreenControl(s).getScreenMosaicRect().topLeft();
}

// The text is looked up in the "Model" translation context, not in this class's own, so tr() would
// not find the same entry.
QString notEnoughResources()
{
    return QCoreApplication::translate("Model", "Not enough resources.");
}

} // namespace

// Every scene type other than PGMScene, NoScene included, leads to the preview panel.
std::shared_ptr<ScreenOperateWidget::Panel> ScreenOperateWidget::panelForScene(Layer::SceneType scene) const
{
    return scene == Layer::PGMScene ? m_pgmPanel : m_pvwPanel;
}

// Turns a canvas rectangle into the coordinates of a layer's window: to screen units, then shifted
// by the corner, then to mosaic units. A rectangle that maps to (10, 20) with the corner at (1920,
// 0) is converted from (1930, 20). The corner is passed in so that loops fetch it once. A null
// rectangle comes back when the screen is gone.
QRectF ScreenOperateWidget::itemMosaicRect(const std::shared_ptr<Panel>& panel, const QRectF& canvasRect,
                                           const QPointF& corner) const
{
    const auto s = m_screen.lock();
    if (!s)
        return QRectF();
    QRectF r = mapToScreen(panel, canvasRect);
    r.translate(corner);
    return Tarvik::ScreenControl(s).physicalRect2MosaicRect(r);
}

// Places an item again from its layer after a change was refused or came to nothing. The item's
// stored window is emptied first, so that updateWidget does not start from the rectangle the user
// dragged out. A null item is accepted, which lets callers pass the result of findLayerItem
// directly.
void ScreenOperateWidget::putBack(const std::shared_ptr<Panel>& panel, LayerItemWidget* item,
                                  const std::shared_ptr<Layer>& layer)
{
    if (!item)
        return;
    item->setWindowRect(QRect());
    updateWidget(panel, item, layer);
}

QList<LayerItemWidget*> ScreenOperateWidget::selectedPGMLayerItems() const
{
    QList<LayerItemWidget*> items;
    if (m_pgmPanel)
        for (LayerItemWidget* item : m_pgmPanel->getItems())
            if (item->isSelected())
                items.append(item);
    return items;
}

// Feedback during a drag: it marks the outputs that could not carry the layer at newPos and sends
// nothing to the device. The move itself is committed, or undone, in mouseReleased.
void ScreenOperateWidget::slot_layerMoving(LayerItemWidget* item, QPointF newPos, Layer::SceneType layerType)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(item);
    if (!s || !layer)
        return;
    Tarvik::ScreenControl control(s);
    const QPointF corner = mosaicCorner(s);
    const QRectF before = item->sceneBoundingRect();
    // The item still stands at its old place here, so the new rectangle is built from newPos and
    // the unchanged size.
    const QRectF after(newPos, before.size());
    std::shared_ptr<Panel> panel;
    if (layerType == Layer::PVWScene) {
        panel = m_pvwPanel;
    } else if (layerType == Layer::PGMScene) {
        panel = m_pgmPanel;
    } else {
        qCritical() << "Invalid layer type:" << layerType;
        return;
    }
    const QRectF oldM = itemMosaicRect(panel, before, corner);
    const QRectF newM = itemMosaicRect(panel, after, corner);
    if (m_skipResourceCheck || !control.needCheckResource(oldM, newM))
        return;
    // Each output is set to valid or invalid on every pass, so a mark disappears by itself once
    // its output can carry the layer again.
    for (BoundingRectItem* rect : outputRectItems(panel)) {
        const auto output = rect->property("output").value<Model::weak_ROutput>();
        const bool ok = CheckOperationResources(s, output, newM, layer->getEnumType(), layer->getCapacity(), layer,
                                                false, false, layerType);
        rect->setInvalidFlag(!ok);
        if (!ok) {
            qWarning() << "Layer resource out, while moving layer,layer type is " << layerType;
            Helpers::showStatus(Helpers::StatusKind::Warning, notEnoughResources(), 5000);
        }
    }
}

// The counterpart of slot_layerMoving for a resize in progress. It marks outputs and warns, but
// neither commits nor refuses; slot_itemResized does that at the end.
void ScreenOperateWidget::slot_itemResizing(LayerItemWidget* item)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(item);
    if (!s || !layer)
        return;
    const auto panel = panelForScene(layer->getSceneType());
    const QRectF newM = itemMosaicRect(panel, item->sceneBoundingRect(), mosaicCorner(s));
    const auto candidates = layoutItemsIn(panel, item->rect());
    // The loop below visits just the outputs found for the item's current rectangle and sets marks
    // without removing them. Without this clearing, an output that the layer no longer reaches
    // would keep the mark of an earlier step.
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
    for (BoundingRectItem* rect : candidates) {
        const auto output = rect->property("output").value<Model::weak_ROutput>();
        if (!CheckOperationResources(s, output, newM, layer->getEnumType(), layer->getCapacity(), layer, false, false,
                                     layer->getSceneType())) {
            rect->setInvalidFlag(true);
            Helpers::showStatus(Helpers::StatusKind::Warning, tr("not enough resources,can not be done."), 5000);
        }
    }
}

// Commits a finished resize. Lack of resources and an unchanged rectangle both end with the item
// put back and nothing sent. Otherwise the window goes to the device, and the item is put back if
// the device refuses. The marks left by slot_itemResizing are cleared on each of these paths as
// long as the widget exists.
void ScreenOperateWidget::slot_itemResized(LayerItemWidget* item)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(item);
    if (!item || !s || !layer)
        return;
    const auto panel = panelForScene(layer->getSceneType());
    const QRectF newM = itemMosaicRect(panel, item->rect(), mosaicCorner(s));
    LayerMoves moves{{layer, newM}};
    std::vector<Model::weak_ROutput> failed;
    if (!CheckOperationResources(s, moves, failed, layer->getSceneType())) {
        qWarning() << "Layer resource out, failed to resize layer.";
        Helpers::showStatus(Helpers::StatusKind::Warning, notEnoughResources(), 5000);
        putBack(panel, item, layer);
        Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
        return;
    }
    if (newM == QRectF(layer->getWindowRect())) {
        putBack(panel, item, layer);
        Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
        return;
    }
    // A resize by hand ends full screen: the saved rectangle becomes the new window and the flag
    // is dropped. The next full screen command then expands the layer instead of restoring an
    // older window.
    Tarvik::LayerParameters map;
    map[Layer::WindowRect] = newM.toRect();
    map[Layer::OriginalWindowRect] = newM.toRect();
    map[Layer::FullScreen] = false;
    // The widget may be destroyed while the device is being updated, so self is tested before
    // panels or items are used again.
    const QPointer<ScreenOperateWidget> self(this);
    const bool sent = Tarvik::LayerControl(layer).updateLayerData(map, true);
    if (!self)
        return;
    if (!sent) {
        // The item may have been recycled while the device answered.
        if (LayerItemWidget* current = findLayerItem(panel, layer))
            putBack(panel, current, layer);
    }
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
}

// Finishes a gesture that may have moved the item, resized it or both. With the size unchanged
// just the point is sent through updateLayerPoint; otherwise the whole window goes through
// slot_itemResized. Without enough resources neither runs and the item is put back.
void ScreenOperateWidget::slot_itemGestureResized(LayerItemWidget* pWidget)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(pWidget);
    if (!pWidget || !s || !layer)
        return;
    const auto panel = panelForScene(layer->getSceneType());
    const QRectF newM = itemMosaicRect(panel, pWidget->sceneBoundingRect(), mosaicCorner(s));
    LayerMoves moves{{layer, newM}};
    std::vector<Model::weak_ROutput> failed;
    if (CheckOperationResources(s, moves, failed, layer->getSceneType())) {
        const QRect w = layer->getWindowRect();
        // qFuzzyCompare forgives floating point noise and no more: 400.0000000001 counts as 400,
        // while 400.5 is a resize.
        if (qFuzzyCompare(newM.width(), double(w.width())) && qFuzzyCompare(newM.height(), double(w.height())))
            updateLayerPoint(pWidget);
        else
            slot_itemResized(pWidget);
    } else {
        Helpers::showStatus(Helpers::StatusKind::Warning, notEnoughResources(), 5000);
        qWarning() << "Layer resource out, failed to gesture resized layer.";
        putBack(panel, pWidget, layer);
    }
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
}

// Commits a move by sending the corner of the window and nothing else. The point is limited to the
// allowed area, converted and rounded. A point equal to the current one just places the item
// again, and a refusal by the device puts the item back and warns the user.
void ScreenOperateWidget::updateLayerPoint(LayerItemWidget* item)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(item);
    if (!item || !layer || !s)
        return;
    const auto panel = layer->getSceneType() == Layer::PGMScene ? m_pgmPanel : m_pvwPanel;
    QRectF r = mapToScreen(panel, item->rect());
    const QRect bounds = Helpers::layerMoveBounds(s);
    const QPointF c = mosaicCorner(s);
    // The limit holds for the top left corner, not for the whole window. With bounds from 0 and
    // 3840 wide, -50 becomes 0 and 4000 becomes 3840. The upper end is left plus width because
    // QRect::right() would be one less. The mosaic corner is added here, so r needs no further
    // shift before the conversion.
    const double x = std::min(std::max(r.left() + c.x(), double(bounds.left())), double(bounds.left() + bounds.width()));
    const double y = std::min(std::max(r.top() + c.y(), double(bounds.top())), double(bounds.top() + bounds.height()));
    r.moveTopLeft(QPointF(x, y));
    // The device works in whole units: a point that rounds to the current one is no move.
    const QPoint p = Tarvik::ScreenControl(s).physicalRect2MosaicRect(r).topLeft().toPoint();
    const QPointF o = layer->getOrgPoint();
    // The item is still placed again, because it may lie a fraction of a unit away from where the
    // model has its layer.
    if (p == o.toPoint()) {
        updateWidget(panel, item, layer);
        return;
    }
    // A full screen layer ignores a shift of less than 5 units on both axes, so a slightly shaky
    // click does not move it. From (0, 0), a drop at (4, 3) is ignored and one at (5, 0) is sent.
    if (std::abs(o.x() - p.x()) < 5 && std::abs(o.y() - p.y()) < 5 && layer->getFullScreen())
        return;
    Tarvik::LayerParameters map;
    map[Layer::OrgPoint] = QPointF(p);
    const QPointer<ScreenOperateWidget> self(this);
    const bool sent = Tarvik::LayerControl(layer).updateLayerData(map, true);
    if (!self || sent)
        return;
    // The item is where the mouse left it, not where its window is: placed anew.
    if (LayerItemWidget* current = findLayerItem(panel, layer))
        putBack(panel, current, layer);
    // One change connection for the layer, to its own bus, however often this is refused.
    connectLayerSignals(layer, layer->getSceneType() == Layer::PGMScene);
    warnBox(tr("Fail to update the layer point!"));
}

// Ends a drag of one or more selected items in two passes. The first collects and checks all the
// moves, the second commits them one by one. When the check fails, no layer is sent and each
// collected item is put back, so a group is not left half moved for lack of resources.
void ScreenOperateWidget::mouseReleased(bool pgm)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const QList<LayerItemWidget*> items = pgm ? selectedPGMLayerItems() : selectedLayerItems();
    const QPointF corner = mosaicCorner(s);
    // Each item is mapped and checked on its own layer's canvas.
    LayerMoves pvwMoves;
    LayerMoves pgmMoves;
    // Layers of both buses in the order of the selection, used for the commit or for the way back.
    // Items are not kept here, just layers, since the items have to be looked up again.
    std::vector<std::pair<std::shared_ptr<Layer>, QRectF>> entries;
    for (LayerItemWidget* item : items) {
        const auto layer = dataLayer(item);
        if (!layer)
            continue;
        const QRectF m = itemMosaicRect(panelForScene(layer->getSceneType()), item->sceneBoundingRect(), corner);
        entries.emplace_back(layer, m);
        (layer->getSceneType() == Layer::PGMScene ? pgmMoves : pvwMoves).emplace_back(layer, m);
    }
    std::vector<Model::weak_ROutput> failed;
    bool ok = true;
    if (!pvwMoves.empty())
        ok = CheckOperationResources(s, pvwMoves, failed, Layer::PVWScene);
    // The second check is skipped once the first has failed, so a later success cannot hide the
    // failure.
    if (ok && !pgmMoves.empty())
        ok = CheckOperationResources(s, pgmMoves, failed, Layer::PGMScene);
    const QPointer<ScreenOperateWidget> self(this);
    if (ok) {
        for (const auto& entry : entries) {
            const auto panel = panelForScene(entry.first->getSceneType());
            // Looked up again: a commit before may have rebuilt the canvas.
            LayerItemWidget* item = findLayerItem(panel, entry.first);
            if (!item)
                continue;
            const QRect w = entry.first->getWindowRect();
            // Measured again from the item just found, since committing an earlier layer may have
            // moved or replaced it.
            const QRectF m = itemMosaicRect(panel, item->sceneBoundingRect(), corner);
            // Sizes are compared after rounding to whole units: 400.4 by 300.2 still matches a 400
            // by 300 window and is a move, while 400.6 rounds to 401 and is a resize.
            if (m.size().toSize() == w.size())
                updateLayerPoint(item);
            else
                slot_itemResized(item);
            if (!self)
                return;
        }
        // A logo selected on the PGM canvas is committed with the same release. One that has not
        // moved is filtered out in logoMoved.
        if (pgm) {
            ImageItem* logo = findLogoItem(m_pgmPanel);
            if (logo && logo->isSelected())
                slot_logoMovedPGM(logo);
        }
    } else {
        qWarning() << "Layer resource out, failed to resize layer or set layer position.";
        Helpers::showStatus(Helpers::StatusKind::Warning, notEnoughResources(), 5000);
        for (const auto& entry : entries) {
            const auto panel = panelForScene(entry.first->getSceneType());
            putBack(panel, findLayerItem(panel, entry.first), entry.first);
        }
    }
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
}

void ScreenOperateWidget::slot_PVWMouseReleased()
{
    mouseReleased(false);
}

void ScreenOperateWidget::slot_PGMMouseReleased()
{
    mouseReleased(true);
}

// Sets a window given in mosaic coordinates. The resource check is skipped when needCheckResource
// finds that this change does not call for one; otherwise a failed check puts the item back and
// shows an error. The saved rectangle and the full screen flag are not sent.
void ScreenOperateWidget::updatePosition(const std::weak_ptr<Layer>& weakLayer, const QRect& rect)
{
    const auto s = m_screen.lock();
    const auto layer = weakLayer.lock();
    if (!s || !layer)
        return;
    Tarvik::ScreenControl control(s);
    Tarvik::LayerParameters map;
    map[Layer::WindowRect] = rect;
    if (!control.needCheckResource(QRectF(layer->getWindowRect()), QRectF(rect)) ||
        CheckOperationResources(s, QRectF(rect), layer, layer->getSceneType())) {
        Tarvik::LayerControl(layer).updateLayerData(map, true);
        return;
    }
    // The item stays where the model has it, on the layer's own canvas.
    const auto panel = panelForScene(layer->getSceneType());
    putBack(panel, findLayerItem(panel, layer), layer);
    qWarning() << "Layer resource out, failed to set layer position.";
    Helpers::showStatus(Helpers::StatusKind::Error, notEnoughResources(), 3000);
}

// Differs from updatePosition in that resources are checked on every call, with no shortcut for
// changes that would not need it.
void ScreenOperateWidget::comitPosition(const std::weak_ptr<Layer>& weakLayer, const QRect& rect)
{
    const auto s = m_screen.lock();
    const auto layer = weakLayer.lock();
    if (!s || !layer)
        return;
    if (CheckOperationResources(s, QRectF(rect), layer, layer->getSceneType())) {
        Tarvik::LayerParameters map;
        map[Layer::WindowRect] = rect;
        Tarvik::LayerControl(layer).updateLayerData(map, true);
        return;
    }
    const auto panel = panelForScene(layer->getSceneType());
    putBack(panel, findLayerItem(panel, layer), layer);
    qWarning() << "Layer resource out, failed to set layer position.";
    Helpers::showStatus(Helpers::StatusKind::Error, notEnoughResources(), 3000);
}

// Sends the logo's new corner to the device. Just the top left point counts, as a logo has no
// window of its own to send.
void ScreenOperateWidget::logoMoved(ImageItem* picture, bool pgm)
{
    const auto s = m_screen.lock();
    if (!picture || !s)
        return;
    const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
    const QRectF m = itemMosaicRect(panel, picture->sceneBoundingRect(), mosaicCorner(s));
    const QPoint position = m.topLeft().toPoint();
    // A click that left the logo where it stands is no move: nothing goes to the device.
    if (position == (pgm ? s->getPGMLogoPos() : s->getPVWLogoPos()))
        return;
    // The item already lies where the user left it, so the slot that would place it is cut off
    // while the update runs. It is connected again whatever the device answers, and
    // UniqueConnection prevents a second connection.
    disconnect(s.get(), &Model::Screen::signal_logoPosChanged, this, &ScreenOperateWidget::slot_logoPosChanged);
    Tarvik::ScreenParameters map;
    map[pgm ? Model::Screen::PGMLogoPos : Model::Screen::PVWLogoPos] = position;
    Tarvik::ScreenControl(s).updateModelData(map, true);
    connect(s.get(), &Model::Screen::signal_logoPosChanged, this, &ScreenOperateWidget::slot_logoPosChanged,
            Qt::UniqueConnection);
}

void ScreenOperateWidget::slot_logoMoved(ImageItem* picture)
{
    logoMoved(picture, false);
}

void ScreenOperateWidget::slot_logoMovedPGM(ImageItem* picture)
{
    logoMoved(picture, true);
}

// Runs the conversion of itemMosaicRect backwards for the logos on both canvases: mosaic to
// physical units, minus the mosaic corner, scaled to the panel, plus the panel's own origin. A
// logo at physical (2020, 50) with the corner at (1920, 0) is scaled from (100, 50). A canvas
// without a logo is skipped.
void ScreenOperateWidget::slot_logoPosChanged()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    Tarvik::ScreenControl control(s);
    const QRectF q = control.getScreenMosaicRect();
    for (const bool pgm : {false, true}) {
        const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
        ImageItem* logo = findLogoItem(panel);
        if (!logo)
            continue;
        const QRectF a = panel->getBoundingRect();
        const QRectF p = control.mosaicRect2PhysicalRect(QRectF(QPointF(pgm ? s->getPGMLogoPos() : s->getPVWLogoPos()),
                                                                QSizeF()));
        const Fenwald::SizeTranslation& t = pgm ? m_pgmTranslation : m_pvwTranslation;
        logo->setPos(a.topLeft() + t.map2Panel(p.topLeft() - q.topLeft()));
    }
}

// --- Align, expand, full screen and restore --------------------------------------------------

bool ScreenOperateWidget::checkAlignResources(const std::vector<std::shared_ptr<Layer>>& layers,
                                              const AlignRule& rule)
{
    const auto s = m_screen.lock();
    if (!s)
        return false;
    const QRectF a(s->getScreenMosaicRect());
    // The moves are checked as one list, so the layers are judged at their new places together and
    // not one at a time against the old windows of the others.
    LayerMoves moves;
    for (const auto& layer : layers)
        moves.emplace_back(layer, rule(a, QRectF(layer->getWindowRect())));
    // An empty list falls back to PVWScene, which keeps front() from being called on it.
    const Layer::SceneType scene = layers.empty() ? Layer::PVWScene : layers.front()->getSceneType();
    std::vector<Model::weak_ROutput> failed;
    return CheckOperationResources(s, moves, failed, scene);
}

// Applies one rule to all selected layers. The rule gets the screen rectangle and a layer's window
// and returns the new window. It is called once for the check and again for the commit, so it must
// give the same answer for the same input and keep no state.
void ScreenOperateWidget::align(AlignRule rule)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const auto layers = Model::object_brige::instance()->selectedLayer(s);
    if (layers.empty()) {
        qWarning() << "Selected layers is empty, failed to align layers.";
        return;
    }
    const QRectF a(s->getScreenMosaicRect());
    if (!checkAlignResources(layers, rule)) {
        qWarning() << "Layer resource out, failed to align layer.";
        Helpers::showStatus(Helpers::StatusKind::Error, notEnoughResources(), 3000);
        return;
    }
    // All windows go out in one batch. Nothing on the canvas has been moved by this method, so a
    // failed send needs no item put back and is just logged.
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>> batch;
    for (const auto& layer : layers) {
        Tarvik::LayerParameters map;
        map[Layer::WindowRect] = rule(a, QRectF(layer->getWindowRect())).toRect();
        batch.emplace_back(map, layer);
    }
    if (!Tarvik::LayerControl::updateLayerData(batch, true))
        qCritical() << "Send command to device failed, failed to align layers.";
}

// The rules below are easiest to follow with a screen at (0, 0) of 1920 by 1080 and a window at
// (300, 200) of 400 by 300. Here x becomes 0, while the size and y stay as they were.
void ScreenOperateWidget::slot_AlignLeft()
{
    align([](const QRectF& a, const QRectF& w) { QRectF r = w; r.moveLeft(a.x()); return r; });
}

void ScreenOperateWidget::slot_AlignRight()
{
    // The left edge is moved so that the right edges meet: 0 + 1920 - 400 gives x = 1520.
    align([](const QRectF& a, const QRectF& w) { QRectF r = w; r.moveLeft(a.x() + a.width() - w.width()); return r; });
}

void ScreenOperateWidget::slot_AlignTop()
{
    align([](const QRectF& a, const QRectF& w) { QRectF r = w; r.moveTop(a.y()); return r; });
}

void ScreenOperateWidget::slot_AlignBottom()
{
    // The same for the lower edge: 0 + 1080 - 300 gives y = 780.
    align([](const QRectF& a, const QRectF& w) { QRectF r = w; r.moveTop(a.y() + a.height() - w.height()); return r; });
}

void ScreenOperateWidget::slot_AlignHCenter()
{
    // The middle of the screen less half the window: 960 - 200 gives x = 760, and y stays 200.
    align([](const QRectF& a, const QRectF& w) {
        QRectF r = w;
        r.moveLeft(a.x() + a.width() * 0.5 - w.width() * 0.5);
        return r;
    });
}

void ScreenOperateWidget::slot_AlignVCenter()
{
    // Vertically that is 540 - 150, so y = 390 and x stays 300.
    align([](const QRectF& a, const QRectF& w) {
        QRectF r = w;
        r.moveTop(a.y() + a.height() * 0.5 - w.height() * 0.5);
        return r;
    });
}

void ScreenOperateWidget::slot_AlignCenter()
{
    // Both centres at once, so the example window lands at (760, 390) with its size unchanged.
    align([](const QRectF& a, const QRectF& w) {
        QRectF r = w;
        r.moveTopLeft(QPointF(a.x() + a.width() * 0.5 - w.width() * 0.5, a.y() + a.height() * 0.5 - w.height() * 0.5));
        return r;
    });
}

void ScreenOperateWidget::slot_HExpand()
{
    // moveLeft keeps the width and setWidth keeps the left edge, so the window ends at x = 0 with
    // a width of 1920; y and height are untouched.
    align([](const QRectF& a, const QRectF& w) {
        QRectF r = w;
        r.moveLeft(a.x());
        r.setWidth(a.width());
        return r;
    });
}

void ScreenOperateWidget::slot_VExpand()
{
    // The vertical twin: y = 0 and a height of 1080, with x and width untouched.
    align([](const QRectF& a, const QRectF& w) {
        QRectF r = w;
        r.moveTop(a.y());
        r.setHeight(a.height());
        return r;
    });
}

// Expands each selected layer to the whole screen, one after the other. The first layer without
// enough resources ends the loop: if the second of three is refused, the first stays expanded and
// the third is not tried.
void ScreenOperateWidget::slot_expandClick()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    auto layers = Model::object_brige::instance()->selectedLayer(s);
    // Lower layers go first, so when resources run out it is the upper ones that are left as they
    // were. Layers with equal z order keep the order of the selection.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    const QRectF a(s->getScreenMosaicRect());
    const QPointer<ScreenOperateWidget> self(this);
    for (const auto& layer : layers) {
        Tarvik::LayerParameters map;
        // The present window is saved with the expansion, so that fullscreenItem can bring it back
        // later.
        map[Layer::OriginalWindowRect] = layer->getWindowRect();
        map[Layer::WindowRect] = a.toRect();
        map[Layer::FullScreen] = true;
        if (!CheckOperationResources(s, a, layer, layer->getSceneType())) {
            Helpers::showStatus(Helpers::StatusKind::Warning, tr("This operation will cause resources overflow."),
                                5000);
            break;
        }
        Tarvik::LayerControl(layer).updateLayerData(map, true);
        if (!self)
            return;
    }
}

void ScreenOperateWidget::slot_fullscreen(LayerItemWidget* item)
{
    qDebug() << "Full screen layer: full layer widget done";
    const auto layer = dataLayer(item);
    if (!layer) {
        qWarning() << "Full screen layer: layer model is nullptr";
        return;
    }
    fullscreenItem(m_pvwPanel, item);
    qDebug() << "Full screen layer: full layer widget done" << layer->getName();
}

// Switches a layer between full screen and its saved window. The panel argument is not used:
// canvas and scene come from the layer itself, so the PVW panel passed by slot_fullscreen does not
// keep a PGM layer from being handled. A layer that lies on no output is left alone.
void ScreenOperateWidget::fullscreenItem(const std::weak_ptr<Panel>&, LayerItemWidget* item)
{
    qDebug() << "Full screen layer: full layer widget start.";
    const auto s = m_screen.lock();
    if (!s) {
        qWarning() << "Full screen layer: screen model is nullptr";
        return;
    }
    const auto layer = dataLayer(item);
    if (!layer) {
        qWarning() << "Full screen layer: layer model is nullptr";
        return;
    }
    Tarvik::ScreenControl control(s);
    const auto outputs = control.getOutputsUnderLayer(layer);
    if (outputs.isEmpty()) {
        qWarning() << "Full screen layer: layer is not in screen";
        return;
    }
    Tarvik::LayerParameters map;
    QRect target;
    // On the way back the saved rectangle is read and not written; on the way out the current
    // window is saved in the same update that replaces it.
    if (layer->getFullScreen()) {
        target = layer->getOriginalWindowRect();
        map[Layer::WindowRect] = target;
        map[Layer::FullScreen] = false;
    } else {
        // The target is the union of the outputs under the layer, not the whole screen. It starts
        // as a null rectangle, which adds nothing to a union. Two outputs of 1920 by 1080 side by
        // side give 3840 by 1080, and a third one that the layer does not touch stays out.
        for (const auto& output : outputs)
            target = target | s->getMosaicRect(output).toRect();
        map[Layer::OriginalWindowRect] = layer->getWindowRect();
        map[Layer::WindowRect] = target;
        map[Layer::FullScreen] = true;
    }
    // Going back to the saved rectangle may need resources that are taken meanwhile.
    if (!CheckOperationResources(s, QRectF(target), layer, layer->getSceneType())) {
        const QString text = tr("not enough resources,can not be done.");
        Helpers::showStatus(Helpers::StatusKind::Warning, text, 5000);
        qWarning() << "Full screen layer:" << text;
        return;
    }
    const QPointer<ScreenOperateWidget> self(this);
    const QPointer<LayerItemWidget> held(item);
    // While the update runs, movements of the item must not be taken for a drag by the user, so
    // this widget stops listening to them.
    disconnect(item, &LayerItemWidget::moving, this, nullptr);
    const bool sent = Tarvik::LayerControl(layer).updateLayerData(map, true);
    if (!self)
        return;
    // The update may have replaced the item, so the one that shows the layer now is connected, or
    // else the old one if it still exists. This comes before the test of sent, because a refused
    // update has to leave the item movable too.
    if (LayerItemWidget* current = findLayerItem(panelForScene(layer->getSceneType()), layer))
        connectItemMoving(current, layer->getSceneType());
    else if (held)
        connectItemMoving(held, layer->getSceneType());
    (layer->getSceneType() == Layer::PGMScene ? ui->PGM : ui->PVM)->viewport()->update();
    if (!sent)
        warnBox(tr("Fail to update the layer!"));
    qDebug() << "Full screen layer: full layer widget done";
}

// Sets the window to the area that getAutoFillRect finds for the layer. Unlike fullscreenItem it
// sends neither a saved rectangle nor the full screen flag, so it is not a state to switch back
// from.
void ScreenOperateWidget::slot_itemAutoFillClicked(LayerItemWidget* item)
{
    const auto s = m_screen.lock();
    const auto layer = dataLayer(item);
    if (!s || !layer)
        return;
    const QRectF r = Tarvik::ScreenControl(s).getAutoFillRect(layer);
    if (r.isEmpty()) {
        // A layer on no output has nothing to fill.
        qWarning() << "Auto fill layer: layer is not in screen";
        return;
    }
    if (CheckOperationResources(s, r, layer, layer->getSceneType())) {
        Tarvik::LayerParameters map;
        map[Layer::WindowRect] = r.toRect();
        Tarvik::LayerControl(layer).updateLayerData(map, true);
    } else {
        Helpers::showStatus(Helpers::StatusKind::Warning, tr("This operation will cause resources overflow."), 5000);
    }
}

// Gives each selected layer its default size and puts it at the top left corner of the screen. All
// of them change in one batch or, when the check fails, none does.
void ScreenOperateWidget::restorePVW()
{
    const auto s = m_screen.lock();
    if (!s || !Model::object_brige::instance()->activeDevice())
        return;
    const auto layers = Model::object_brige::instance()->selectedLayer(s);
    if (layers.empty()) {
        qWarning() << "Selected layers list is empty, failed to reset layer.";
        return;
    }
    const QPoint t = s->getScreenRealRect().topLeft();
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>> batch;
    // Describes the whole bus as it would be afterwards, not just the changed layers. With four
    // layers on the bus and one selected, it holds one default rectangle and three current
    // windows.
    LayerAdditions capacities;
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        const QRect r(t, Tarvik::LayerControl(layer).getDefulatSize());
        Tarvik::LayerParameters map;
        map[Layer::WindowRect] = r;
        batch.emplace_back(map, layer);
        capacities.emplace_back(layer->getCapacity(), QRectF(r));
    }
    // The scene of the first layer is used for the check and for the reconnection. The loop above
    // skips null entries, so the first one has to be tested here too.
    const Layer::SceneType b = layers.front() ? layers.front()->getSceneType() : Layer::PVWScene;
    // Selected layers are left out because they are already listed with their new rectangles; they
    // would otherwise be counted a second time with their old windows.
    for (const auto& layer : s->getLayers())
        if (layer->getSceneType() == b && std::find(layers.begin(), layers.end(), layer) == layers.end())
            capacities.emplace_back(layer->getCapacity(), QRectF(layer->getWindowRect()));
    if (!CheckOperationResources(s, capacities, b, false)) {
        Helpers::showStatus(Helpers::StatusKind::Warning, tr("This operation will cause resources overflow."), 5000);
        qWarning() << "Resource out, failed to set layer ratio.";
        return;
    }
    // Changes made by the batch must not arrive here as drags. Below, the selected items are
    // fetched again and not taken from this list, since the update may have replaced them, and
    // they are connected before the result is looked at.
    for (LayerItemWidget* item : selectedLayerItems())
        disconnect(item, &LayerItemWidget::moving, this, nullptr);
    const QPointer<ScreenOperateWidget> self(this);
    const bool sent = Tarvik::LayerControl::updateLayerData(batch, true);
    if (!self)
        return;
    for (LayerItemWidget* item : selectedLayerItems())
        connectItemMoving(item, b);
    if (!sent)
        qCritical() << "Send command to device failed, failed to reset layer.";
}

// Shows or hides the PGM view while keeping one of the two views on display. When the PVW view is
// not visible, expand is ignored and the views change places, as hiding PGM alone would leave
// nothing to see. The stretch is updated last, once it is settled which views are shown.
void ScreenOperateWidget::slot_PgmExpanding(bool expand)
{
    if (!ui->PVM->isVisible()) {
        hidePGMView();
        showPVWView();
    } else if (expand) {
        showPGMView();
    } else {
        hidePGMView();
    }
    updateViewStretch();
}

// The mirror image of slot_PgmExpanding: with the PGM view not visible, either value of expand
// hides PVW and brings PGM back.
void ScreenOperateWidget::slot_PvwExpanding(bool expand)
{
    if (!ui->PGM->isVisible()) {
        hidePVWView();
        showPGMView();
    } else if (expand) {
        showPVWView();
    } else {
        hidePVWView();
    }
    updateViewStretch();
}
