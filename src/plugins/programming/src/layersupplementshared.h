#pragma once
// What the layer property pages share: the active screen's selected layers as the hub
// holds them, and the message shown when the device refuses an edit (the page then
// shows the model's values again).

#include <tarvik/layercontrol.h>

#include <model/screen.h>

#include <QMetaObject>
#include <QRect>

#include <memory>
#include <vector>

class QString;

namespace Model {
class Device;
class Layer;
class Screen;
struct s_DeviceConfig;
} // namespace Model

namespace Programming {
namespace Internal {
namespace LayerPages {

std::shared_ptr<Model::Screen> activeScreen();
// Every selected layer of the active screen, element 0 the edited one; empty without a
// hub or an active screen.
std::vector<std::shared_ptr<Model::Layer>> selectedLayers();
std::shared_ptr<Model::Layer> firstSelectedLayer();
// The description of the active device's model; null without a device or description.
const Model::s_DeviceConfig* activeDeviceConfig();
// A PGM layer of a screen whose PGM is frozen or not editable may not be changed.
bool isLayerEditable(const std::shared_ptr<Model::Layer>& layer, const std::shared_ptr<Model::Screen>& screen);

// {22: rect, 51: rect, 33: false}: a new window rectangle (mosaic) for a layer.
Tarvik::LayerParameters windowRectParameters(const QRect& rect);

// Points the connection at the active screen's PGM-edit switch (the old one dropped).
template<class Page>
void followPgmEdit(QMetaObject::Connection& connection, Page* page, void (Page::*slot)())
{
    QObject::disconnect(connection);
    if (const auto screen = activeScreen())
        connection = QObject::connect(screen.get(), &Model::Screen::signal_PGMEditEnableChanged, page, slot);
}

QString refusedEditMessage();
// Shows refusedEditMessage() in the status bar.
void reportRefusedEdit();

} // namespace LayerPages
} // namespace Internal
} // namespace Programming
