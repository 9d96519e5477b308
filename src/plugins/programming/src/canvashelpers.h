#pragma once
// Small operations that the screen operation widget's canvas code shares: marking and
// gridding output rectangles, the scene and movement rectangles of a canvas, the PGM
// editing state on items, following a layer's input, the input part of a layer's video
// record, repainting a canvas and lowering the video load while a layer is held.

#include <fenwald/panel.h>

#include <model/input.h>
#include <model/layervideoconfig.h>
#include <model/output.h>

#include <QMetaObject>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Fenwald {
class BoundingRectItem;
class ImageItem;
class LayerItemWidget;
} // namespace Fenwald

namespace Model {
class Layer;
class LayerVideoManager;
class Screen;
} // namespace Model

namespace Programming {
namespace Internal {

using CanvasPanel = Fenwald::Panel<2>;
// One layer's connection to its input's state signal.
using InputStateConnection = std::pair<std::weak_ptr<Model::Layer>, QMetaObject::Connection>;

namespace CanvasHelpers {

// Clears the "out of resources" mark of every output rectangle, PVW first.
void clearOutputRectsInvalid(const std::shared_ptr<CanvasPanel>& pvw, const std::shared_ptr<CanvasPanel>& pgm);

// The division lines of an output rectangle from the output's mix type; unknown mix
// types leave the grid as it is.
void setOutputGrid(Fenwald::BoundingRectItem* item, const Model::weak_ROutput& output);

// Four screen sizes of margin on every side of a screen drawn w by h.
QRectF canvasSceneRect(int w, int h);

// The screen's real rectangle grown by one screen size on every side; all zero when the
// screen is gone.
QRect layerMoveBounds(const std::weak_ptr<Model::Screen>& screen);
QRect layerMoveBounds(const QRect& realRect);

void applyPGMEditToImageItem(const std::weak_ptr<Model::Screen>& screen, Fenwald::ImageItem* item);
void applyPGMEditToLayerItem(const std::weak_ptr<Model::Screen>& screen, Fenwald::LayerItemWidget* item);

// Drops the layer's input-state connection, keeping the order of the others.
void disconnectInputState(std::vector<InputStateConnection>& connections, const std::weak_ptr<Model::Layer>& layer);

// The input part of a layer's video record: frame size, crop and the input's name and
// key number; nothing unless all four are there.
void fillVideoConfigFromInput(const std::weak_ptr<Model::Layer>& layer, Fenwald::LayerItemWidget* item,
                              Model::sLayerVideoConfig* record, const Model::weak_RInput& input);

void repaintPanel(const std::shared_ptr<CanvasPanel>& panel);

// While a layer item is held, layer video stops and the echo-video reader runs at half
// the manager's rate; both come back on release.
void onLayerItemPressed(const std::weak_ptr<Model::LayerVideoManager>& manager, bool pressed,
                        const std::function<void(int)>& setReaderFps);

// Status-bar messages of the canvases go to the main window; an observer (tests) sees
// each one as well.
enum class StatusKind { Warning, Error };
using StatusObserver = std::function<void(StatusKind kind, const QString& text, int ms)>;
void showStatus(StatusKind kind, const QString& text, int ms);
void setStatusObserver(StatusObserver observer);

} // namespace CanvasHelpers
} // namespace Internal
} // namespace Programming
