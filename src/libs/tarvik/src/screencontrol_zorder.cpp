// The z-order of the layers on a bus: sorting, moving a layer in the stack, the
// background flag and pushing the order to the device.

#include <tarvik/screencontrol.h>

#include <tarvik/layercontrol.h>

#include "screencontrolparts.h"

#include <model/device.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Internal::LayerList;
using Internal::layersOf;

std::vector<std::shared_ptr<Model::Layer>> ScreenControl::busLayers(Model::Layer::SceneType scene) const
{
    if (scene == Layer::PGMScene)
        return layersOf(m_pScreenInfo->getPGMLayers());
    return m_pScreenInfo->getPVWLayers();
}

void ScreenControl::sortLayers(std::vector<std::shared_ptr<Model::Layer>>& layers) const
{
    // Stable, so that layers of equal z-order keep their list order on every move.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        if (a->getBackgroundEnable() != b->getBackgroundEnable())
            return a->getBackgroundEnable();
        if (a->getBackgroundEnable())
            return false;
        return a->getZOrder() < b->getZOrder();
    });
}

void ScreenControl::updateZOrders(const std::vector<std::shared_ptr<Model::Layer>>& layers)
{
    if (layers.empty())
        return;
    const auto scene = layers.front()->getSceneType();
    for (const auto& layer : layers) {
        if (layer->getSceneType() != scene)
            return;
    }
    bool changed = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i]->getZOrder() == int(i))
            continue;
        LayerParameters map;
        map[Layer::ZOrder] = int(i);
        LayerControl(layers[i]).updateLayerData(map, false);
        changed = true;
    }
    if (changed)
        updateZOrdersToHardware(scene);
}

bool ScreenControl::updateZOrdersToHardware(Model::Layer::SceneType scene)
{
    if (!hasDevice())
        return false;
    ScreenParameters map;
    map[scene == Layer::PVWScene ? Screen::PVWZOrder : Screen::PGMZOrder] = m_pScreenInfo->getKeyNo();
    return sendScreenMap(map);
}

void ScreenControl::moveInStack(std::weak_ptr<Model::Layer> weakLayer, const StackMove& move)
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return;
    auto layers = busLayers(layer->getSceneType());
    sortLayers(layers);
    const auto it = std::find(layers.begin(), layers.end(), layer);
    if (it == layers.end())
        return;
    if (move(layers, size_t(it - layers.begin())))
        updateZOrders(layers);
}

void ScreenControl::TopZOrder(std::weak_ptr<Model::Layer> layer)
{
    moveInStack(layer, [](LayerList& layers, size_t i) {
        std::rotate(layers.begin() + long(i), layers.begin() + long(i) + 1, layers.end());
        return true;
    });
}

void ScreenControl::BottomZOrder(std::weak_ptr<Model::Layer> layer, bool veryBottom)
{
    moveInStack(layer, [veryBottom](LayerList& layers, size_t i) {
        const auto moved = layers[i];
        layers.erase(layers.begin() + long(i));
        auto at = layers.begin();
        if (!veryBottom)
            at = std::find_if(layers.begin(), layers.end(), [](const auto& l) { return !l->getBackgroundEnable(); });
        layers.insert(at, moved);
        return true;
    });
}

void ScreenControl::incrZOrder(std::weak_ptr<Model::Layer> layer)
{
    moveInStack(layer, [](LayerList& layers, size_t i) {
        if (i + 1 < layers.size())
            std::swap(layers[i], layers[i + 1]);
        return true;
    });
}

void ScreenControl::decrZOrder(std::weak_ptr<Model::Layer> layer)
{
    // Never below a background layer; nothing is renumbered when the layer stays.
    moveInStack(layer, [](LayerList& layers, size_t i) {
        if (i == 0 || layers[i - 1]->getBackgroundEnable())
            return false;
        std::swap(layers[i], layers[i - 1]);
        return true;
    });
}

void ScreenControl::backgroundLayer(std::weak_ptr<Model::Layer> weakLayer, bool on)
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return;
    const QRect mosaic = m_pScreenInfo->getScreenMosaicRect();
    LayerParameters map;
    if (on) {
        map[Layer::WindowRect] = mosaic;
        map[Layer::BackgroundEnable] = true;
        BottomZOrder(layer, true);
    } else {
        map[Layer::WindowRect] = QRect(mosaic.topLeft(), QSize(800, 600));
        map[Layer::BackgroundEnable] = false;
    }
    map[Layer::FullScreen] = false;
    LayerControl(layer).updateLayerData(map, true);
}

void ScreenControl::reorderBus(Model::Layer::SceneType scene)
{
    if (!m_pScreenInfo)
        return;
    auto layers = busLayers(scene);
    for (const auto& layer : layers) {
        if (layer->getBackgroundEnable()) {
            BottomZOrder(layer, true);
            return;
        }
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    updateZOrders(layers);
}

void ScreenControl::reorderPGM()
{
    reorderBus(Layer::PGMScene);
}

void ScreenControl::reorderPVW()
{
    reorderBus(Layer::PVWScene);
}

} // namespace Tarvik
