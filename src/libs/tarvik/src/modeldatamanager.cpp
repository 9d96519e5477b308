/*
 * Adjusts a map of requested changes against the current model object before the map is used
 * further. Each checkModelData overload handles one kind of object and runs its leaf checks in
 * turn, all working on the same map. Some checks erase an entry that equals the model's value;
 * others correct a crop, window or border that is out of range, and may add entries the caller did
 * not ask for. The model itself is not changed, and a null object leaves the map as it is.
 */
#include <tarvik/modeldatamanager.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/mvr.h>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// A pair from getMixFrame()/getGrid() with 0 counting as 1.
int atLeastOne(int value)
{
    return value == 0 ? 1 : value;
}

// Widens `rect` to the minimum a window on a source of `source` size with the
// (height, width) margins can show; true when it changed.
bool widenToMinimum(QRect& rect, QSize source, int heightMargin, int widthMargin)
{
    // A side of 0 counts as 64, which makes its share of the minimum 1 before the margin is added.
    if (source.width() == 0)
        source.setWidth(64);
    if (source.height() == 0)
        source.setHeight(64);
    // One sixty-fourth of the source, rounded up, plus the margin. A 1920x1080 source with margins
    // of 1 gives 30 + 1 = 31 by 17 + 1 = 18, so a 10x50 rectangle becomes 31x50. The division must
    // be in floating point, or 1080 / 64 would be cut to 16 before rounding up.
    const int minWidth = int(std::ceil(source.width() / 64.0) + widthMargin);
    const int minHeight = int(std::ceil(source.height() / 64.0) + heightMargin);
    bool changed = false;
    if (rect.width() < minWidth) {
        // setWidth() and setHeight() move the right and bottom edges, so the top left corner stays
        // where it was asked for.
        rect.setWidth(minWidth);
        changed = true;
    }
    if (rect.height() < minHeight) {
        rect.setHeight(minHeight);
        changed = true;
    }
    return changed;
}

// An active input is measured by its actual frame, an inactive one by its configured frame.
QSize frameOf(const Model::Input& input)
{
    return input.isActive() ? input.getActualFrameRate() : input.getFrameRate();
}

} // namespace

ModelDataManager* ModelDataManager::instance()
{
    // The manager is created once, even when several threads make the first call together, and is
    // not deleted here.
    static std::once_flag once;
    static ModelDataManager* manager = nullptr;
    std::call_once(once, [] { manager = new ModelDataManager; });
    return manager;
}

// ---- device

template<>
void ModelDataManager::checkModelLeafData<Model::Device, Model::Device::ParameterType, Model::Device::Name>(
    std::map<Model::Device::ParameterType, any>& map, Model::Device* device)
{
    // Erasing a name that equals the current one leaves the rest of the request as it was.
    if (hasParameter(map, Model::Device::Name) && getParameter<QString>(Model::Device::Name, map) == device->getName())
        map.erase(Model::Device::Name);
}

void ModelDataManager::checkModelData(std::map<Model::Device::ParameterType, any>& map, Model::Device* device)
{
    if (!device)
        return;
    checkModelLeafData<Model::Device, Model::Device::ParameterType, Model::Device::Name>(map, device);
}

// ---- input

template<>
void ModelDataManager::checkModelLeafData<Model::Input, Model::Input::ParameterType, Model::Input::Crop>(
    std::map<Model::Input::ParameterType, any>& map, Model::Input* input)
{
    if (!hasParameter(map, Model::Input::Crop))
        return;
    QRect crop = getParameter<QRect>(Model::Input::Crop, map);
    // The lower bound comes first and the size of the live signal second, so the signal wins if
    // the two conflict. A 40x2000 crop on an active 1920x1080 input becomes 64x2000 and then
    // 64x1080.
    if (crop.width() < 64 || crop.height() < 64) {
        crop.setWidth(std::max(crop.width(), 64));
        crop.setHeight(std::max(crop.height(), 64));
        map[Model::Input::Crop] = crop;
    }
    // Without a live signal there is no actual size to compare with, so just the minimum of 64
    // applies.
    if (!input->isActive())
        return;
    const QSize actual = input->getActualConnectorFrameRate();
    if (actual.width() < crop.width()) {
        crop.setWidth(actual.width());
        map[Model::Input::Crop] = crop;
    }
    if (actual.height() < crop.height()) {
        crop.setHeight(actual.height());
        map[Model::Input::Crop] = crop;
    }
}

template<>
void ModelDataManager::checkModelLeafData<Model::IOProperty, Model::Input::ParameterType, Model::Input::Name>(
    std::map<Model::Input::ParameterType, any>& map, Model::IOProperty* input)
{
    if (hasParameter(map, Model::Input::Name) && getParameter<QString>(Model::Input::Name, map) == input->getName())
        map.erase(Model::Input::Name);
}

template<>
void ModelDataManager::checkModelLeafData<Model::IOProperty, Model::Input::ParameterType, Model::Input::FrameTiming>(
    std::map<Model::Input::ParameterType, any>& map, Model::IOProperty* input)
{
    // Equal in every field but the pixel clock.
    if (hasParameter(map, Model::Input::FrameTiming)
        && getParameter<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming, map) == input->getFrameTiming())
        map.erase(Model::Input::FrameTiming);
}

// The static type of the pointer chooses the overload: passed as Input the map gets the crop
// check, passed as IOProperty the name and timing checks. A caller who needs all three has to call
// both.
void ModelDataManager::checkModelData(std::map<Model::Input::ParameterType, any>& map, Model::Input* input)
{
    if (!input)
        return;
    checkModelLeafData<Model::Input, Model::Input::ParameterType, Model::Input::Crop>(map, input);
}

void ModelDataManager::checkModelData(std::map<Model::Input::ParameterType, any>& map, Model::IOProperty* input)
{
    if (!input)
        return;
    checkModelLeafData<Model::IOProperty, Model::Input::ParameterType, Model::Input::Name>(map, input);
    checkModelLeafData<Model::IOProperty, Model::Input::ParameterType, Model::Input::FrameTiming>(map, input);
}

// ---- screen

template<>
void ModelDataManager::checkModelLeafData<Model::Screen, Model::Screen::ParameterType, Model::Screen::Grid>(
    std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen)
{
    // The pair is compared as a whole, so a request that changes one of its two numbers stays in
    // the map.
    if (hasParameter(map, Model::Screen::Grid)
        && getParameter<QPair<int, int>>(Model::Screen::Grid, map) == screen->getGrid())
        map.erase(Model::Screen::Grid);
}

template<>
void ModelDataManager::checkModelLeafData<Model::Screen, Model::Screen::ParameterType, Model::Screen::EffectType>(
    std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen)
{
    if (hasParameter(map, Model::Screen::EffectType)
        && int(getParameter<Model::ScreenswitchEffect::Type>(Model::Screen::EffectType, map))
               == int(screen->getSwitchEffect().getType()))
        map.erase(Model::Screen::EffectType);
}

template<>
void ModelDataManager::checkModelLeafData<Model::Screen, Model::Screen::ParameterType, Model::Screen::SwitchSpeed>(
    std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen)
{
    if (!hasParameter(map, Model::Screen::SwitchSpeed))
        return;
    // The requested speed itself stays in the map; only the comparison is floored.
    const double speed = std::max(0.1, getParameter<double>(Model::Screen::SwitchSpeed, map));
    if (speed == screen->getSwitchEffect().getSpeed())
        map.erase(Model::Screen::SwitchSpeed);
}

template<>
void ModelDataManager::checkModelLeafData<Model::Screen, Model::Screen::ParameterType, Model::Screen::TimeLine>(
    std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen)
{
    if (hasParameter(map, Model::Screen::TimeLine)
        && int(getParameter<Model::ScreenswitchEffect::TimeLine>(Model::Screen::TimeLine, map))
               == int(screen->getSwitchEffect().getTimeLine()))
        map.erase(Model::Screen::TimeLine);
}

void ModelDataManager::checkModelData(std::map<Model::Screen::ParameterType, any>& map, Model::Screen* screen)
{
    if (!screen)
        return;
    using Model::Screen;
    checkModelLeafData<Screen, Screen::ParameterType, Screen::Grid>(map, screen);
    checkModelLeafData<Screen, Screen::ParameterType, Screen::EffectType>(map, screen);
    checkModelLeafData<Screen, Screen::ParameterType, Screen::SwitchSpeed>(map, screen);
    checkModelLeafData<Screen, Screen::ParameterType, Screen::TimeLine>(map, screen);
}

// ---- layer

template<>
void ModelDataManager::checkModelLeafData<Model::Layer, Model::Layer::ParameterType, Model::Layer::WindowRect>(
    std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer)
{
    using Model::Layer;
    // Nothing is checked for a layer outside a screen or a device, since the input behind it is
    // looked up through the device.
    if (!hasParameter(map, Layer::WindowRect))
        return;
    const auto screen = layer->getParent();
    const auto device = screen ? screen->getParent() : nullptr;
    if (!device)
        return;
    // The values for a layer that does not show an input: 64 / 64 + 1 gives a minimum window of
    // 2x2.
    QSize source(64, 64);
    int heightMargin = 1;
    int widthMargin = 1;
    Layer::LayerSourceType type;
    uchar inputKey;
    layer->getLayerSource(type, inputKey);
    if (type == Layer::InputSource) {
        const Model::weak_RInput input = device->findInput(inputKey);
        // If the input cannot be found its size is unknown, and the request goes on unchanged.
        if (!input.data())
            return;
        source = frameOf(*input.data());
        // The pair holds the height margin first and the width margin second, the reverse of QSize
        // order.
        const QPair<int, int> mix = input.data()->getMixFrame();
        heightMargin = atLeastOne(mix.first);
        widthMargin = atLeastOne(mix.second);
    }
    QRect rect = getParameter<QRect>(Layer::WindowRect, map);
    // The map is written just when the rectangle grew, so a window that is large enough keeps the
    // caller's own value.
    if (widenToMinimum(rect, source, heightMargin, widthMargin))
        map[Layer::WindowRect] = rect;
    // Two borders must leave at least one pixel between them: a width of 31 gives (31 - 1) / 2 =
    // 15, and 31 - 2 * 15 = 1.
    const int widthLimit = (rect.width() - 1) / 2;
    const int heightLimit = (rect.height() - 1) / 2;
    // A window made smaller can leave the layer's present border too thick, so a border entry is
    // added to the map even if the caller sent just a rectangle.
    if (layer->getBorderWidth() > widthLimit)
        map[Layer::BorderWidth] = widthLimit;
    if (layer->getBorderHeight() > heightLimit)
        map[Layer::BorderHeight] = heightLimit;
}

template<>
void ModelDataManager::checkModelLeafData<Model::Layer, Model::Layer::ParameterType, Model::Layer::BorderHeight>(
    std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer)
{
    using Model::Layer;
    if (!hasParameter(map, Layer::BorderHeight))
        return;
    // The limit is taken from the window rectangle the model holds now. A height of 20 allows (20
    // - 1) / 2 = 9.
    const int limit = (layer->getWindowRect().height() - 1) / 2;
    if (getParameter<int>(Layer::BorderHeight, map) > limit)
        map[Layer::BorderHeight] = limit;
}

template<>
void ModelDataManager::checkModelLeafData<Model::Layer, Model::Layer::ParameterType, Model::Layer::BorderWidth>(
    std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer)
{
    using Model::Layer;
    if (!hasParameter(map, Layer::BorderWidth))
        return;
    const int limit = (layer->getWindowRect().width() - 1) / 2;
    if (getParameter<int>(Layer::BorderWidth, map) > limit)
        map[Layer::BorderWidth] = limit;
}

template<>
void ModelDataManager::checkModelLeafData<Model::Layer, Model::Layer::ParameterType, Model::Layer::Shape>(
    std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer)
{
    using Model::Layer;
    if (hasParameter(map, Layer::Shape) && getParameter<int>(Layer::Shape, map) == layer->getShape())
        map.erase(Layer::Shape);
}

void ModelDataManager::checkModelData(std::map<Model::Layer::ParameterType, any>& map, Model::Layer* layer)
{
    if (!layer)
        return;
    using Model::Layer;
    // The rectangle goes first because its check can add border entries, which the two border
    // checks then see.
    checkModelLeafData<Layer, Layer::ParameterType, Layer::WindowRect>(map, layer);
    checkModelLeafData<Layer, Layer::ParameterType, Layer::BorderHeight>(map, layer);
    checkModelLeafData<Layer, Layer::ParameterType, Layer::BorderWidth>(map, layer);
    checkModelLeafData<Layer, Layer::ParameterType, Layer::Shape>(map, layer);
}

// ---- multiviewer window

template<>
void ModelDataManager::checkModelLeafData<Model::MVRItem, Model::MVRItem::ParameterType, Model::MVRItem::WindowRect>(
    std::map<Model::MVRItem::ParameterType, any>& map, Model::MVRItem* item)
{
    using Model::MVRItem;
    if (!hasParameter(map, MVRItem::WindowRect))
        return;
    const auto mvr = item->getParent();
    if (!mvr || !mvr->getParent())
        return;
    // The values used when the source cannot be determined: 4096 / 64 + 1 gives a minimum window
    // of 65x65.
    QSize source(4096, 4096);
    int heightMargin = 1;
    int widthMargin = 1;
    const any ptr = item->getPtr();
    // An empty source is logged, but the request is still checked against that default minimum.
    if (ptr.empty()) {
        qCritical() << "any object is emtpy!";
    } else if (item->getType() == MVRItem::InputWindow) {
        // An input window may refer to an input or to an output, and both are reached here through
        // their common base. The size then comes from the table entry for the type of the first
        // connector.
        Model::IOProperty* io = nullptr;
        if (ptr.holds<Model::weak_RInput>())
            io = ptr.cast<Model::weak_RInput>().data();
        else if (ptr.holds<Model::weak_ROutput>())
            io = ptr.cast<Model::weak_ROutput>().data();
        const auto connectors = io ? io->getConnectors() : QList<std::shared_ptr<Model::Connector>>();
        const Model::s_ConnectorInfo* info =
            !connectors.isEmpty() && connectors.first()
                ? Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, connectors.first()->getType())
                : nullptr;
        if (info) {
            source = info->sourceSize;
            heightMargin = atLeastOne(io->getMixFrame().first);
            widthMargin = atLeastOne(io->getMixFrame().second);
        }
    } else if (item->getType() == MVRItem::PGMWindow || item->getType() == MVRItem::PVWWindow) {
        // Both kinds of bus lead to their screen, whose frame and grid give the minimum. A
        // 1920x1080 frame with a grid of (2, 2) needs 30 + 2 = 32 by 17 + 2 = 19.
        std::shared_ptr<Model::Screen> screen;
        if (ptr.holds<Model::weak_RPGM>() && ptr.cast<Model::weak_RPGM>().data())
            screen = ptr.cast<Model::weak_RPGM>().data()->parent();
        else if (ptr.holds<Model::weak_RPVW>() && ptr.cast<Model::weak_RPVW>().data())
            screen = ptr.cast<Model::weak_RPVW>().data()->parent();
        if (screen) {
            source = screen->getFrameRate();
            heightMargin = atLeastOne(screen->getGrid().first);
            widthMargin = atLeastOne(screen->getGrid().second);
        }
    }
    QRect rect = getParameter<QRect>(MVRItem::WindowRect, map);
    if (widenToMinimum(rect, source, heightMargin, widthMargin))
        map[MVRItem::WindowRect] = rect;
}

void ModelDataManager::checkModelData(std::map<Model::MVRItem::ParameterType, any>& map, Model::MVRItem* item)
{
    if (!item)
        return;
    checkModelLeafData<Model::MVRItem, Model::MVRItem::ParameterType, Model::MVRItem::WindowRect>(map, item);
}
