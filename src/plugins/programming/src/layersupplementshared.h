#pragma once
// What the layer property pages share: the active screen's selected layers as the hub
// holds them, and the message shown when the device refuses an edit (the page then
// shows the model's values again).

#include <tarvik/layercontrol.h>

#include <model/screen.h>

#include <QMetaObject>
#include <QRect>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace Korvo {
namespace Widgets {
class SupplememtInterceptWidget;
} // namespace Widgets
} // namespace Korvo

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

// The height of a slider row in the pages' editors, as the colour editor's rows are.
constexpr int kSliderRowHeight = 44;
// Keeps the captions of `column` level with the slider rows of an editor beside it: each
// time a slider, a caption or the editor moves or changes size, every caption takes its slider's
// height and the room above it, so the caption's text stands at the slider's middle
// whatever spacing the editor's own layout gives its rows. The column's spacing is 0;
// a hidden slider leaves its caption as it is.
void levelCaptions(QVBoxLayout* column, QWidget* editor, const std::vector<std::pair<QLabel*, QWidget*>>& rows);
// The same for a crop editor's X, Y, width and height captions, whose rows keep the colour
// rows' height (as they had beside captions of that height).
void levelCropCaptions(QVBoxLayout* column, Korvo::Widgets::SupplememtInterceptWidget* editor, QLabel* x, QLabel* y,
                       QLabel* width, QLabel* height);

QString refusedEditMessage();
// Shows refusedEditMessage() in the status bar.
void reportRefusedEdit();

} // namespace LayerPages
} // namespace Internal
} // namespace Programming
