#include "layersupplementshared.h"

#include "canvashelpers.h"

#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QCoreApplication>

namespace Programming {
namespace Internal {
namespace LayerPages {

std::shared_ptr<Model::Screen> activeScreen()
{
    auto* hub = Model::object_brige::instance();
    return hub ? hub->activeScreen() : nullptr;
}

std::vector<std::shared_ptr<Model::Layer>> selectedLayers()
{
    auto* hub = Model::object_brige::instance();
    const auto screen = activeScreen();
    if (!hub || !screen)
        return {};
    return hub->selectedLayer(screen);
}

std::shared_ptr<Model::Layer> firstSelectedLayer()
{
    const auto layers = selectedLayers();
    return layers.empty() ? nullptr : layers.front();
}

const Model::s_DeviceConfig* activeDeviceConfig()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub ? hub->activeDevice() : nullptr;
    if (!device)
        return nullptr;
    return Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
}

bool isLayerEditable(const std::shared_ptr<Model::Layer>& layer, const std::shared_ptr<Model::Screen>& screen)
{
    if (!layer || !screen)
        return true;
    if (layer->getSceneType() != Model::Layer::PGMScene)
        return true;
    return screen->getPGMEditEnable() && !screen->isPGMFrozen();
}

Tarvik::LayerParameters windowRectParameters(const QRect& rect)
{
    Tarvik::LayerParameters map;
    map[Model::Layer::WindowRect] = rect;
    map[Model::Layer::OriginalWindowRect] = rect;
    map[Model::Layer::FullScreen] = false;
    return map;
}

QString refusedEditMessage()
{
    return QCoreApplication::translate("Programming::Internal::LayerPages",
                                       "The device did not take the change; the page shows the current values.");
}

void reportRefusedEdit()
{
    CanvasHelpers::showStatus(CanvasHelpers::StatusKind::Error, refusedEditMessage(), 3000);
}

} // namespace LayerPages
} // namespace Internal
} // namespace Programming
