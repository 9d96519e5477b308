// Connecting and disconnecting a layer item to its layer, its input and the canvas.
#include "screenoperatewidget.h"

#include "pvmpanelview.h"
#include "screenoperatewidgetform.h"
#include "screenoperatewidgetparts.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>

#include <korvoechovideo/pixmapreader.h>
#include <coreplugin/icore.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <algorithm>
#include <set>

using Fenwald::LayerItemWidget;
using Model::Layer;
using Programming::Internal::ScreenOperateParts::layerOf;
namespace Helpers = Programming::Internal::CanvasHelpers;

// Ties canvas items to their layer, to the input that feeds them and to this widget's slots, and
// takes the layer and input ties down again. The two add methods get an item from addLayer, set it
// up for its canvas, then call connectInputState and connectLayerSignals. The handles go into
// m_layerConnections and m_inputStateConnections beside a weak layer reference, so the lists never
// keep a layer alive. The disconnect methods here sweep those lists, one by layer and the other by
// canvas.
void ScreenOperateWidget::disconnectLayerSignals(const std::shared_ptr<Model::Layer>& layer)
{
    if (!layer)
        return;
    // Cuts every connection from this layer to this widget, recorded or not. The sweep below then
    // keeps the list in step.
    QObject::disconnect(layer.get(), nullptr, this, nullptr);
    m_layerConnections.erase(std::remove_if(m_layerConnections.begin(), m_layerConnections.end(),
                                            [&](const LayerConnection& e) {
                                                // An entry goes if its layer is the given one or no
                                                // longer exists, so stale entries are cleared
                                                // whichever layer is passed. Only entries of other
                                                // living layers stay.
                                                const auto l = e.layer.lock();
                                                if (l && l != layer)
                                                    return false;
                                                QObject::disconnect(e.connection);
                                                return true;
                                            }),
                             m_layerConnections.end());
}

// Side 0 drops the PVW connections, side 1 the PGM ones, and any other value drops both. Layer
// entries are picked by their stored pgm flag; input-state entries have no such flag, so the
// layer's current scene type decides.
void ScreenOperateWidget::disconnectAllLayerConnections(int side)
{
    m_layerConnections.erase(std::remove_if(m_layerConnections.begin(), m_layerConnections.end(),
                                            [&](const LayerConnection& e) {
                                                if (side == 0 && e.pgm)
                                                    return false;
                                                if (side == 1 && !e.pgm)
                                                    return false;
                                                QObject::disconnect(e.connection);
                                                return true;
                                            }),
                             m_layerConnections.end());
    // The input-state connections of that side's layers go with the canvas.
    m_inputStateConnections.erase(
        std::remove_if(m_inputStateConnections.begin(), m_inputStateConnections.end(),
                       [&](const Programming::Internal::InputStateConnection& e) {
                           // A destroyed layer can't be asked for its scene type, so its entry is
                           // dropped for every side. With side 0, a living PGM layer keeps its
                           // entry.
                           const auto l = e.first.lock();
                           const bool pgm = l && l->getSceneType() == Layer::PGMScene;
                           if (l && side == 0 && pgm)
                               return false;
                           if (l && side == 1 && !pgm)
                               return false;
                           QObject::disconnect(e.second);
                           return true;
                       }),
        m_inputStateConnections.end());
}

// The layer must not be null, which both add methods check first. Its old connections are removed
// before new ones are made, so a layer has one set at a time, and calling again with the other pgm
// value moves it to the other canvas.
void ScreenOperateWidget::connectLayerSignals(const std::shared_ptr<Model::Layer>& layer, bool pgm)
{
    disconnectLayerSignals(layer);
    const std::weak_ptr<Model::Layer> weak = layer;
    // The handlers capture the weak pointer because a shared one, stored in a connection of the
    // layer itself, would keep that layer alive.
    const auto changed = [this, weak, pgm] {
        if (pgm)
            slot_PGMLayerChanged(weak);
        else
            slot_PVWLayerChanged(weak);
    };
    // The item is looked up when the signal comes: the layer's item may have been
    // recycled for another layer meanwhile.
    const auto redraw = [this, weak, pgm] {
        const auto panel = pgm ? m_pgmPanel : m_pvwPanel;
        if (LayerItemWidget* item = findLayerItem(panel, weak))
            updateWidget(panel, item, weak);
    };
    Layer* l = layer.get();
    // Model and crop changes go through the slot of the layer's canvas, while border, mask and
    // colour changes only update the item. Each handle is recorded with its canvas so that
    // disconnectAllLayerConnections can select it.
    for (auto connection : {connect(l, &Layer::signal_ModelChanged, this, changed),
                            connect(l, &Layer::signal_sourceCropChanged, this, changed),
                            connect(l, &Layer::signal_sourceCropEnabledChanged, this, changed),
                            connect(l, &Layer::signal_BorderChanged, this, redraw),
                            connect(l, &Layer::signal_maskRectChanged, this, redraw),
                            connect(l, &Layer::signal_layerColorChanged, this, redraw)})
        m_layerConnections.push_back({weak, pgm, connection});
}

// Refreshes the layer's item when its input changes state. The item's data type must be set before
// this call, since it fixes which panel the handler searches later. Without a living input or a
// layer on the item, nothing changes and an earlier entry stays.
void ScreenOperateWidget::connectInputState(const Model::weak_RInput& ref, LayerItemWidget* item)
{
    const auto input = ref.lock();
    const auto layer = layerOf(item);
    if (!input || !layer)
        return;
    const std::weak_ptr<Model::Layer> weak = layer;
    const bool pgm = item->dataType() == LayerItemWidget::PGMData;
    const auto connection = connect(input.get(), &Model::IOProperty::signal_stateChanged, this, [this, weak, pgm] {
        if (LayerItemWidget* current = findLayerItem(pgm ? m_pgmPanel : m_pvwPanel, weak))
            updateWidgetByOnlineState(current);
    });
    // Keeps one entry per layer. If a layer goes from one input to another, the old input's handle
    // is disconnected and overwritten, so the old input no longer triggers updates for it.
    for (auto& entry : m_inputStateConnections) {
        if (entry.first.lock() == layer) {
            QObject::disconnect(entry.second);
            entry.second = connection;
            return;
        }
    }
    m_inputStateConnections.emplace_back(weak, connection);
}

namespace {
// The helper gets the frame rate setter as a callback, so the rate arrives as its argument. It is
// set on the shared PixmapReader instance, not on a single layer.
void throttleVideo(const std::weak_ptr<Model::LayerVideoManager>& manager, bool pressed)
{
    Helpers::onLayerItemPressed(manager, pressed,
                                [](int fps) { Korvo::EchoVideo::PixmapReader::instance()->setFPS(fps); });
}
} // namespace

// Returns null if addLayer gives no item or the layer is gone. Otherwise the item comes back fully
// wired.
LayerItemWidget* ScreenOperateWidget::addPGMLayerItem(const std::weak_ptr<Model::Layer>& weakLayer, uchar keyNo)
{
    LayerItemWidget* item = addLayer(m_pgmPanel, weakLayer);
    const auto layer = weakLayer.lock();
    if (!item || !layer)
        return nullptr;
    item->setProperty("PGMPtr", int(keyNo));
    // Has to come before connectInputState, which reads the data type to choose between the PGM
    // and PVW panels.
    item->setDataType(LayerItemWidget::PGMData);
    Helpers::applyPGMEditToLayerItem(m_screen, item);
    connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
    connect(item, &LayerItemWidget::closed, this, &ScreenOperateWidget::slot_itemClosedPGM);
    connect(item, &LayerItemWidget::resized, this, &ScreenOperateWidget::slot_itemResized);
    connect(item, &LayerItemWidget::gestureResized, this, &ScreenOperateWidget::slot_itemGestureResized);
    connect(item, &LayerItemWidget::fullScreen, this, &ScreenOperateWidget::slot_fullscreen);
    connect(item, &LayerItemWidget::lockClicked, this, &ScreenOperateWidget::slot_itemLocked);
    connect(item, &LayerItemWidget::autoFillClicked, this, &ScreenOperateWidget::slot_itemAutoFillClicked);
    connectItemMoving(item, layer->getSceneType());
    connect(item, &LayerItemWidget::resizing, this, &ScreenOperateWidget::slot_itemResizing);
    connect(item, &LayerItemWidget::doubleClicked, this, &ScreenOperateWidget::signal_layerDoubleClicked);
    const auto source = layer->getLayerSource();
    // Only a layer fed by an input has a state to follow. Without an active device this step is
    // skipped and the item is still returned.
    const auto device = Model::object_brige::instance()->activeDevice();
    if (source.first == Layer::InputSource && device)
        connectInputState(device->findInput(source.second), item);
    connectLayerSignals(layer, true);
    // A direct connection runs the handler inside the signal itself, so the frame rate is adjusted
    // before the item carries on with the press or release.
    connect(item, &LayerItemWidget::mousePressedChanged, this,
            [this](bool pressed) { throttleVideo(m_videoManager, pressed); }, Qt::DirectConnection);
    return item;
}

// Needs a living screen as well as the layer, because the item's maximum size is derived from it.
// Unlike PGM items, these get size limits here and no lock or auto-fill connections.
LayerItemWidget* ScreenOperateWidget::addPVWLayerItem(const std::weak_ptr<Model::Layer>& weakLayer)
{
    LayerItemWidget* item = addLayer(m_pvwPanel, weakLayer);
    const auto layer = weakLayer.lock();
    const auto s = m_screen.lock();
    if (!item || !layer || !s)
        return nullptr;
    connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
    connect(item, &LayerItemWidget::gestureResized, this, &ScreenOperateWidget::slot_itemGestureResized);
    connect(item, &LayerItemWidget::resized, this, &ScreenOperateWidget::slot_itemResized);
    connect(item, &LayerItemWidget::closed, this, &ScreenOperateWidget::slot_itemClosed);
    connect(item, &LayerItemWidget::fullScreen, this, &ScreenOperateWidget::slot_fullscreen);
    connectItemMoving(item, layer->getSceneType());
    connect(item, &LayerItemWidget::resizing, this, &ScreenOperateWidget::slot_itemResizing);
    connect(item, &LayerItemWidget::doubleClicked, this, &ScreenOperateWidget::signal_layerDoubleClicked);
    // Set before connectInputState below, so that state changes look for the item on the PVW
    // panel.
    item->setDataType(LayerItemWidget::PVWData);
    const auto source = layer->getLayerSource();
    if (source.first == Layer::InputSource) {
        // The layer's minimum size is translated into panel units, since the item is sized on the
        // panel. Only input layers get this limit.
        item->setMiniumSize(m_pvwTranslation.map2Panel(QSizeF(Tarvik::LayerControl::getLayerMinumSize(layer))));
        if (const auto device = Model::object_brige::instance()->activeDevice())
            connectInputState(device->findInput(source.second), item);
    }
    // The maximum is three times the screen in each direction, then mapped to the panel: a 1920 x
    // 1080 screen gives 5760 x 3240 before mapping.
    const QRect real = s->getScreenRealRect();
    item->setMaxSize(m_pvwTranslation.map2Panel(QSizeF(qRound(3.0 * real.width()), qRound(3.0 * real.height()))));
    connectLayerSignals(layer, false);
    connect(item, &LayerItemWidget::mousePressedChanged, this,
            [this](bool pressed) { throttleVideo(m_videoManager, pressed); }, Qt::DirectConnection);
    return item;
}
