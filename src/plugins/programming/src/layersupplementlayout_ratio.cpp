// The aspect-ratio controls of the layout page: the fixed-ratio buttons, the custom
// ratio and the resource check they share.

#include "layersupplementlayout.h"

#include "canvashelpers.h"
#include "layersupplementshared.h"

#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Programming {
namespace Internal {

using Model::Layer;

namespace {

using Batch = std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Layer>>>;

// Indexed by ratio button id. Entry 0 only fills the place of id 0, which has no fixed ratio. The
// order has to match the stored aspect-ratio types, because a button's type is saved as id - 1:
// button 4 applies 16:9 and is stored as type 3.
const double kButtonRatios[] = {0.0, 1.0, 1.25, 1.5, 16.0 / 9.0, 1.6};

// The stored ratios follow only once the device took the new rectangles.
void storeZoom(const Batch& batch, double ratio)
{
    for (const auto& entry : batch)
        entry.second->setZoom(ratio);
}

} // namespace

// Works in physical units. For each selected layer it keeps the height and derives the width, or
// keeps the width and derives the height if that width is out of range. A layer that fits neither
// way is left out, and the rest go to the device as one batch.
void LayerSupplementLayout::slot_ButtonClicked(int id)
{
    if (id <= 0 || id > 5)
        return;
    highlightRatioButton(id);
    m_ratio = kButtonRatios[id];
    const auto c = currentLayer();
    const auto screen = c ? c->getParent() : nullptr;
    if (!c || !screen)
        return;
    // Both sets of signals stay off while the model and the editors are changed, so the page does
    // not take its own updates for new edits. Every way out below has to connect them again.
    disconnectModelSignals();
    disconnectEditorSignals();
    const Tarvik::ScreenControl control(screen);
    // Limits in physical units, as the rectangles are.
    const QRectF bounds = control.mosaicRect2PhysicalRect(control.getScreenMosaicRect());
    Batch batch;
    for (const auto& layer : selectedLayers()) {
        QRectF p = QRectF(control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect())).toRect());
        const QSize minimum = Tarvik::LayerControl(layer).getMinRange();
        const QRectF m = control.mosaicRect2PhysicalRect(QRectF(QPointF(0, 0), QSizeF(minimum)));
        // A height of 1080 at 16:9 gives a width of 1920. The width may run from the layer's own
        // minimum up to three times the screen's width.
        const int f = int(std::round(p.height() * m_ratio));
        if (m.width() <= f && f <= 3 * bounds.width()) {
            p.setWidth(f);
        } else {
            // On a screen 1920 wide, a layer of 3200 x 4000 at 1.6 would need a width of 6400,
            // above the limit of 5760, so the width stays and the height becomes 2000.
            const int g = int(std::round(p.width() / m_ratio));
            if (m.height() <= g && g <= 3 * bounds.height())
                p.setHeight(g);
            else
                continue;
        }
        const QRect r = control.physicalRect2MosaicRect(p).toRect();
        // The check returns true when the resources suffice. One refusal drops the whole batch,
        // including layers already gathered, and the highlight returns to this layer's stored
        // type, or to button 0 for a type beyond the fixed five.
        if (!checkOperResourcesIsOverload(r)) {
            highlightRatioButton(int(layer->getAspectRatio()) + 1 > 5 ? 0 : int(layer->getAspectRatio()) + 1);
            connectModelSignals();
            connectEditorSignals();
            return;
        }
        Tarvik::LayerParameters map;
        map[Layer::WindowRect] = r;
        map[Layer::AspectRatio] = Layer::AspectRatioType(id - 1);
        batch.emplace_back(std::move(map), layer);
    }
    const bool ok = batch.empty() || Tarvik::LayerControl::updateLayerData(batch, true);
    if (ok) {
        storeZoom(batch, m_ratio);
        // The editor counts in hundredths and the fraction is cut off, so 16:9 shows as 177.
        m_customRatio->setCurValue(int(m_ratio * 100));
        if (selectedLayers().size() == 1)
            m_rectEditor->setCurRectValue(shownRect(c));
    } else {
        qCritical() << "Send command to device failed, failed to set layer AspectRatio.";
    }
    connectEditorSignals();
    connectModelSignals();
    if (!ok)
        reloadAfterRefusal();
}

void LayerSupplementLayout::slot_cusAspectRationValueChanged(int nValue)
{
    if (!currentLayer())
        return;
    // The editor's value is in hundredths: 250 means 2.5. Values below 10 are raised to a ratio of
    // 0.1.
    const double x = std::max(0.1, nValue / 100.0);
    aspectRationValue(x);
    m_ratio = x;
}

// Changes only the width of each selected layer. A width out of range is clamped to the nearest
// limit, where the fixed buttons would turn to the height instead.
void LayerSupplementLayout::aspectRationValue(double x)
{
    disconnectModelSignals();
    disconnectEditorSignals();
    Batch batch;
    bool refused = false;
    for (const auto& layer : selectedLayers()) {
        const auto screen = layer->getParent();
        if (!screen)
            continue;
        const Tarvik::ScreenControl control(screen);
        // The ratio is the shown (physical) one: width from height and its limits in
        // physical units.
        QRectF p = control.mosaicRect2PhysicalRect(QRectF(layer->getWindowRect()));
        const int maxW = int(3 * control.mosaicRect2PhysicalRect(control.getScreenMosaicRect()).width());
        const int minW = int(control.mosaicRect2PhysicalRect(QRectF(QPointF(0, 0), QSizeF(m_minSize))).width());
        int w = int(p.height() * x);
        if (w >= maxW)
            w = maxW;
        else if (w <= minW)
            w = minW;
        p.setWidth(w);
        QRect r = control.physicalRect2MosaicRect(p).toRect();
        // Position and height are taken back from the model, so rounding in the conversion to
        // physical units and back cannot move the layer or alter its height.
        r.moveTopLeft(layer->getWindowRect().topLeft());
        r.setHeight(layer->getWindowRect().height());
        if (!checkOperResourcesIsOverload(r)) {
            m_customRatio->setSync(false);
            m_customRatio->setCurValue(int(m_lastCustomRatio * 100));
            refused = true;
            break;
        }
        m_customRatio->setSync(true);
        batch.emplace_back(LayerPages::windowRectParameters(r), layer);
    }
    if (refused) {
        connectModelSignals();
        connectEditorSignals();
        return;
    }
    const bool ok = batch.empty() || Tarvik::LayerControl::updateLayerData(batch, true);
    if (ok) {
        // Kept only after the device accepted it, since this is the value the editor falls back to
        // when a later ratio is refused.
        m_lastCustomRatio = x;
        storeZoom(batch, x);
        if (selectedLayers().size() == 1)
            m_rectEditor->setCurRectValue(shownRect(currentLayer()));
    } else {
        qCritical() << "Send command to device failed, failed to set layer ratio.";
    }
    connectModelSignals();
    connectEditorSignals();
    if (ok)
        applyAspectRatioType(matchRatioButton(x));
    else
        reloadAfterRefusal();
}

// Tests the scene as it would be after the edit: every selected layer counted with curRect, the
// others with their present rectangles. Without a screen or a selection it returns false and shows
// no message.
bool LayerSupplementLayout::checkOperResourcesIsOverload(QRect curRect, Model::Layer::AspectRatioType)
{
    const auto screen = LayerPages::activeScreen();
    const auto selection = LayerPages::selectedLayers();
    if (!screen || selection.empty())
        return false;
    LayerAdditions list;
    for (const auto& layer : selection)
        list.emplace_back(layer->getCapacity(), QRectF(curRect));
    const Layer::SceneType scene = selection.front()->getSceneType();
    for (const auto& layer : screen->getLayers()) {
        // Selected layers are already in the list with the new rectangle, so adding them here
        // would count them twice.
        if (layer->getSceneType() != scene ||
            std::find(selection.begin(), selection.end(), layer) != selection.end())
            continue;
        list.emplace_back(layer->getCapacity(), QRectF(layer->getWindowRect()));
    }
    if (CheckOperationResources(screen, list, scene, false))
        return true;
    CanvasHelpers::showStatus(CanvasHelpers::StatusKind::Error,
                              QCoreApplication::translate("Model", "Not enough resources."), 3000);
    qWarning() << "Resource out, failed to set layer ratio.";
    return false;
}

} // namespace Internal
} // namespace Programming
