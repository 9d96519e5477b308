/*
 * Applies model state to canvas items and computes canvas rectangles for the screen operation
 * widget. The helpers lock the weak model pointers they get and do nothing, or return an empty
 * rectangle, when the object is gone. Nothing is kept between calls except the status observer,
 * which showStatus calls after the main window got the message.
 */
#include "canvashelpers.h"

#include <coreplugin/icore.h>

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>

#include <model/layer.h>
#include <model/layervideomanager.h>
#include <model/screen.h>

#include <algorithm>

namespace Programming {
namespace Internal {
namespace CanvasHelpers {

void clearOutputRectsInvalid(const std::shared_ptr<CanvasPanel>& pvw, const std::shared_ptr<CanvasPanel>& pgm)
{
    for (const auto& panel : {pvw, pgm}) {
        if (!panel)
            continue;
        // The cast relies on getItems returning just items of the type asked for.
        for (QGraphicsItem* item : panel->getItems(Fenwald::BoundingRectItemType))
            static_cast<Fenwald::BoundingRectItem*>(item)->setInvalidFlag(false);
    }
}

void setOutputGrid(Fenwald::BoundingRectItem* item, const Model::weak_ROutput& output)
{
    const auto out = output.lock();
    if (!item || !out)
        return;
    // Indexed by mix type, so the order of the pairs must follow that enumeration: mix type 3
    // gives setGrid(1, 3) and 7 gives setGrid(2, 2).
    static const int grids[8][2] = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}, {2, 2}};
    const int mix = int(out->getMixType());
    if (mix < 0 || mix > 7)
        return;
    item->setGrid(grids[mix][0], grids[mix][1]);
}

QRectF canvasSceneRect(int w, int h)
{
    // For 1920 by 1080 this starts at (-7680, -4320) and is 17280 by 9720: the screen at the
    // origin plus four widths or heights on each side.
    return QRectF(-4.0 * w, -4.0 * h, 9.0 * w, 9.0 * h);
}

QRect layerMoveBounds(const std::weak_ptr<Model::Screen>& screen)
{
    const auto s = screen.lock();
    if (!s)
        return QRect(0, 0, 0, 0);
    return layerMoveBounds(s->getScreenRealRect());
}

QRect layerMoveBounds(const QRect& real)
{
    // A screen at (100, 0) of 1920 by 1080 gives (-1820, -1080) and 5760 by 3240.
    return QRect(real.left() - real.width(), real.top() - real.height(), 3 * real.width(), 3 * real.height());
}

void applyPGMEditToImageItem(const std::weak_ptr<Model::Screen>& screen, Fenwald::ImageItem* item)
{
    const auto s = screen.lock();
    if (!s || !item)
        return;
    const bool edit = s->getPGMEditEnable();
    item->setFlag(QGraphicsItem::ItemIsMovable, edit);
    item->setCircleEnable(edit);
    // The item stays selectable when PGM editing is off; just moving and the circle follow the
    // setting.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->lockCircle(true);
}

void applyPGMEditToLayerItem(const std::weak_ptr<Model::Screen>& screen, Fenwald::LayerItemWidget* item)
{
    const auto s = screen.lock();
    if (!s || !item)
        return;
    const bool edit = s->getPGMEditEnable();
    item->setFlag(QGraphicsItem::ItemIsMovable, edit);
    item->setAcceptHoverEvents(edit);
    if (edit)
        item->grabGesture(Qt::PinchGesture);
    else
        item->ungrabGesture(Qt::PinchGesture);
    item->setPGMEditEnable(edit);
    item->ungrabGesture(Qt::PanGesture);
    item->ungrabGesture(Qt::SwipeGesture);
}

void disconnectInputState(std::vector<InputStateConnection>& connections, const std::weak_ptr<Model::Layer>& layer)
{
    const auto l = layer.lock();
    if (!l)
        return;
    // Compares locked pointers, so an entry whose layer is gone cannot match, l being non-null
    // here.
    const auto it = std::find_if(connections.begin(), connections.end(),
                                 [&](const InputStateConnection& entry) { return entry.first.lock() == l; });
    if (it == connections.end())
        return;
    // Erasing the handle alone would leave the signal connected, so it is disconnected first.
    QObject::disconnect(it->second);
    connections.erase(it);
}

void fillVideoConfigFromInput(const std::weak_ptr<Model::Layer>& layer, Fenwald::LayerItemWidget* item,
                              Model::sLayerVideoConfig* record, const Model::weak_RInput& input)
{
    const auto l = layer.lock();
    const auto in = input.lock();
    if (!item || !record || !in || !l)
        return;
    const QSize frame = in->isActive() ? in->getActualFrameRate() : in->getFrameRate();
    QRectF crop = in->getIntercept();
    bool cropEnabled = false;
    if (in->getInterceptEnable()) {
        cropEnabled = true;
        // Limits the size to the frame and keeps the position: a crop 2000 wide on a 1920 frame
        // becomes 1920 wide.
        crop.setWidth(qMin(crop.width(), qreal(frame.width())));
        crop.setHeight(qMin(crop.height(), qreal(frame.height())));
    } else {
        crop.setSize(QSizeF(frame));
    }
    // An enabled crop of the layer itself replaces the input's crop, even when the input has
    // cropping off.
    const Model::Layer::LayerInputCrop own = l->getSourceCrop(input);
    if (own.isEnabled()) {
        crop = own.crop;
        cropEnabled = true;
    }
    record->sourceType = 1;
    record->cropEnabled = cropEnabled;
    record->cropRect = crop.toRect();
    record->inputName = in->getName();
    record->inputKeyNo = in->getKeyNo();
    record->inputFrameSize = frame;
}

void repaintPanel(const std::shared_ptr<CanvasPanel>& panel)
{
    if (panel && panel->m_scene)
        panel->m_scene->update(panel->m_scene->sceneRect());
}

void onLayerItemPressed(const std::weak_ptr<Model::LayerVideoManager>& manager, bool pressed,
                        const std::function<void(int)>& setReaderFps)
{
    const auto m = manager.lock();
    if (!m)
        return;
    m->setRenderEnable(!pressed);
    // At a manager rate of 60 the reader gets 30 on press and 60 on release, read afresh from the
    // manager each time.
    if (setReaderFps)
        setReaderFps(pressed ? m->fps() / 2 : m->fps());
}

namespace {
StatusObserver& statusObserver()
{
    static StatusObserver observer;
    return observer;
}
} // namespace

void showStatus(StatusKind kind, const QString& text, int ms)
{
    if (kind == StatusKind::Error)
        Core::ICore::showErrorStatusBarMsg(text, ms);
    else
        Core::ICore::showWarningStatusBarMsg(text, ms);
    if (statusObserver())
        statusObserver()(kind, text, ms);
}

void setStatusObserver(StatusObserver observer)
{
    // An empty function switches observing off, since showStatus tests it before the call.
    statusObserver() = std::move(observer);
}

} // namespace CanvasHelpers
} // namespace Internal
} // namespace Programming
