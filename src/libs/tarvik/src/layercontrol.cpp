#include <tarvik/layercontrol.h>

#include <tarvik/modeldatamanager.h>

#include <control/controlproxyinterface.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QDebug>

#include <cmath>

namespace Tarvik {

using Model::Layer;

namespace {

QSize inputFrameSize(const Model::Input& input)
{
    return input.isActive() ? input.getActualFrameRate() : input.getFrameRate();
}

std::shared_ptr<Model::Device> deviceOf(const Layer& layer)
{
    const auto screen = layer.getParent();
    return screen ? screen->getParent() : nullptr;
}

int roundHalfAway(double value)
{
    return int(std::round(value));
}

} // namespace

LayerControl::LayerControl(std::shared_ptr<Model::Layer> layer) : m_pLayer(std::move(layer)) {}

LayerControl::~LayerControl() = default;

bool LayerControl::hasDevice() const
{
    return m_pLayer && deviceOf(*m_pLayer);
}

bool LayerControl::updateLayerData(const LayerParameters& map, bool send)
{
    if (!hasDevice())
        return false;
    LayerParameters checked = map;
    ModelDataManager::instance()->checkModelData(checked, m_pLayer.get());
    if (checked.empty())
        return true;
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(checked, m_pLayer, error)) {
            qCritical().noquote() << error;
            return false;
        }
    }
    // The mask follows the window only once the device took the new window.
    if (hasParameter(checked, Layer::WindowRect))
        updateMaskRect(getParameter<QRect>(Layer::WindowRect, checked));
    updateLayerModel(checked);
    return true;
}

bool LayerControl::updateLayerData(const LayerParameters& map, const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                   bool send)
{
    if (send) {
        std::vector<std::pair<LayerParameters, std::shared_ptr<Layer>>> batch;
        batch.reserve(layers.size());
        for (const auto& layer : layers)
            batch.emplace_back(map, layer);
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
            qCritical().noquote() << error;
            return false;
        }
    }
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        if (!LayerControl(layer).updateLayerData(map, false))
            return false;
    }
    return true;
}

bool LayerControl::updateLayerData(const std::vector<std::pair<LayerParameters, std::shared_ptr<Model::Layer>>>& batch,
                                   bool send)
{
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
            qCritical().noquote() << error;
            return false;
        }
    }
    for (const auto& entry : batch) {
        if (!entry.second)
            continue;
        if (!LayerControl(entry.second).updateLayerData(entry.first, false))
            return false;
    }
    return true;
}

void LayerControl::updateMaskRect(const QRect& windowRect)
{
    const QRect old = m_pLayer->getWindowRect();
    // A window without area gives no scale to follow.
    if (old.width() == 0 || old.height() == 0)
        return;
    const double horizontal = double(windowRect.width()) / old.width();
    const double vertical = double(windowRect.height()) / old.height();
    const QRect mask = m_pLayer->getMaskRect();
    QRect scaled;
    scaled.setTop(roundHalfAway(mask.top() * vertical));
    scaled.setBottom(roundHalfAway(mask.bottom() * vertical));
    scaled.setLeft(roundHalfAway(mask.left() * horizontal));
    scaled.setRight(roundHalfAway(mask.right() * horizontal));
    m_pLayer->setMaskRect(scaled);
}

void LayerControl::updateLayerModel(const LayerParameters& map)
{
    Layer& l = *m_pLayer;
    const auto has = [&](Layer::ParameterType key) { return hasParameter(map, key); };
    const auto color = [&](Layer::ParameterType key) { return getParameter<QColor>(key, map); };
    const auto rect = [&](Layer::ParameterType key) { return getParameter<QRect>(key, map); };
    const auto integer = [&](Layer::ParameterType key) { return getParameter<int>(key, map); };
    const auto flag = [&](Layer::ParameterType key) { return getParameter<bool>(key, map); };

    if (has(Layer::SourceCropEnable))
        l.setSourceCropEnabled(flag(Layer::SourceCropEnable));
    if (has(Layer::LayerCrop))
        l.setLayerCrop(rect(Layer::LayerCrop));
    if (has(Layer::MaskRect))
        l.setMaskRect(rect(Layer::MaskRect));
    if (has(Layer::MaskEnable))
        l.setMaskEnable(flag(Layer::MaskEnable));
    if (has(Layer::MonoEnable))
        l.setMonoEnabled(flag(Layer::MonoEnable));
    if (has(Layer::ReverseEnable))
        l.setReverseEnabled(flag(Layer::ReverseEnable));
    if (has(Layer::HorImageEnable))
        l.setHorImageEnabled(flag(Layer::HorImageEnable));
    if (has(Layer::VertImageEnable))
        l.setVertImageEnabled(flag(Layer::VertImageEnable));
    if (has(Layer::Name))
        l.setName(getParameter<QString>(Layer::Name, map));
    if (has(Layer::EnumType))
        l.setEnumType(getParameter<Layer::Type>(Layer::EnumType, map));
    if (has(Layer::Capacity))
        l.setCapacity(getParameter<Model::CapacityMode>(Layer::Capacity, map));
    if (has(Layer::Flip))
        l.setFlipType(getParameter<Layer::FlipType>(Layer::Flip, map));
    if (has(Layer::BorderUnit))
        l.setBorderUnitType(getParameter<Layer::BorderUnitType>(Layer::BorderUnit, map));
    if (has(Layer::BorderColor))
        l.setBorderColor(color(Layer::BorderColor));
    if (has(Layer::BorderTypeKey))
        l.setBorderType(getParameter<Layer::BorderType>(Layer::BorderTypeKey, map));
    if (has(Layer::BorderWidth))
        l.setBorderWidth(integer(Layer::BorderWidth));
    if (has(Layer::BorderHeight))
        l.setBorderHeight(integer(Layer::BorderHeight));
    if (has(Layer::BorderLock))
        l.setBorderLock(integer(Layer::BorderLock) != 0);
    if (has(Layer::BorderZoom))
        l.setBorderZoom(double(integer(Layer::BorderZoom)));
    if (has(Layer::ShadowColor))
        l.setshadowColor(color(Layer::ShadowColor));
    if (has(Layer::ShadowRect))
        l.setShadowRect(rect(Layer::ShadowRect));
    if (has(Layer::ShadowFeather))
        l.setShadowFeather(integer(Layer::ShadowFeather));
    if (has(Layer::AspectRatio))
        l.setAspectRatio(getParameter<Layer::AspectRatioType>(Layer::AspectRatio, map));
    // The origin point is the window's top-left corner: a new window carries the origin
    // point along, and a move (the origin point alone) carries the window.
    if (has(Layer::WindowRect)) {
        l.setWindowRect(rect(Layer::WindowRect));
        if (!has(Layer::OrgPoint))
            l.setOrgPoint(QPointF(rect(Layer::WindowRect).topLeft()));
    }
    if (has(Layer::ColorContrastRgb))
        l.setColorContrastRgb(getParameter<s_RGBAll>(Layer::ColorContrastRgb, map));
    if (has(Layer::ColorBrightnessRgb))
        l.setColorBrightnessRgb(getParameter<s_RGBAll>(Layer::ColorBrightnessRgb, map));
    if (has(Layer::OrgPoint)) {
        const QPointF origin = getParameter<QPointF>(Layer::OrgPoint, map);
        l.setOrgPoint(origin);
        if (!has(Layer::WindowRect)) {
            QRect window = l.getWindowRect();
            window.moveTopLeft(origin.toPoint());
            l.setWindowRect(window);
        }
    }
    if (has(Layer::FrozenEnable))
        l.setFrozenEnable(flag(Layer::FrozenEnable));
    if (has(Layer::BackgroundEnable))
        l.setBackgroundEnable(flag(Layer::BackgroundEnable));
    if (has(Layer::ShadowEnable))
        l.setShadowEnable(flag(Layer::ShadowEnable));
    if (has(Layer::SourceInput)) {
        const auto input = getParameter<Model::weak_RInput>(Layer::SourceInput, map);
        if (!input.isNull() && input.data())
            l.setLayerSource(Layer::InputSource, input->getKeyNo());
    }
    if (has(Layer::SourcePassive))
        l.setLayerSource(Layer::PassiveSource, getParameter<uchar>(Layer::SourcePassive, map), Layer::LayerInputCrop());
    if (has(Layer::ZOrder))
        l.setZOrder(integer(Layer::ZOrder));
    if (has(Layer::LayerTrans))
        l.setLayerTrans(integer(Layer::LayerTrans));
    if (has(Layer::ColorBasic))
        l.setColorBasic(flag(Layer::ColorBasic));
    if (has(Layer::Shape))
        l.setShape(integer(Layer::Shape));
    if (has(Layer::LayerColor))
        l.setLayerColor(color(Layer::LayerColor));
    if (has(Layer::ColorHue))
        l.setColorHue(integer(Layer::ColorHue));
    if (has(Layer::ColorSaturation))
        l.setColorSaturation(integer(Layer::ColorSaturation));
    if (has(Layer::FullScreen))
        l.setFullScreen(flag(Layer::FullScreen));
    if (has(Layer::CutoutColor))
        l.setCutoutColor(color(Layer::CutoutColor));
    if (has(Layer::DefaultColor))
        l.setDefaultColor(color(Layer::DefaultColor));
    using KeyPage = QPair<unsigned int, unsigned int>;
    if (has(Layer::KeyPageAdd))
        l.setECKeyPageNo(getParameter<KeyPage>(Layer::KeyPageAdd, map));
    if (has(Layer::LedBlink))
        l.setIsLedBlink(flag(Layer::LedBlink));
    if (has(Layer::LedColor))
        l.setLedColor(getParameter<Model::QzLedColor>(Layer::LedColor, map));
    if (has(Layer::KeyPageRemove))
        l.resetECKeyPageNo(getParameter<KeyPage>(Layer::KeyPageRemove, map));
    if (has(Layer::ShapeEnable))
        l.setShapeEnable(flag(Layer::ShapeEnable));
    if (has(Layer::OriginalWindowRect))
        l.setOriginalWindowRect(rect(Layer::OriginalWindowRect));
}

void LayerControl::freeSource(bool send)
{
    if (!m_pLayer)
        return;
    LayerParameters map;
    map[Layer::SourcePassive] = m_pLayer->getLayerSource().second;
    updateLayerData(map, send);
}

bool LayerControl::bindInput(Model::weak_RInput input)
{
    return bindInput(input, {});
}

bool LayerControl::bindInput(Model::weak_RInput input, LayerParameters map)
{
    if (!hasDevice())
        return false;
    Layer::LayerSourceType oldType;
    uchar oldKey;
    Layer::LayerInputCrop oldCrop;
    m_pLayer->getLayerSource(oldType, oldKey, oldCrop);
    const Model::weak_RInput oldRef = m_pLayer->getLayerSourceRefrence();

    freeSource(false);
    // The window's check sizes it by the source: the input is the source it is checked by.
    if (!map.empty() && input.data())
        m_pLayer->setLayerSource(Layer::InputSource, input->getKeyNo());
    map[Layer::SourceInput] = input;
    if (!updateLayerData(map, true)) {
        // The device still shows the old source: so does the model.
        m_pLayer->setLayerSource(oldType, oldKey, oldCrop);
        if (!oldRef.isNull())
            m_pLayer->setLayerSourceRefrence(oldRef);
        return false;
    }
    m_pLayer->setLayerSourceRefrence(input);
    return true;
}

Model::weak_RInput LayerControl::getSourceInput() const
{
    if (!m_pLayer)
        return {};
    // The layer's own device: the active one may be another device.
    const auto device = deviceOf(*m_pLayer);
    const auto source = m_pLayer->getLayerSource();
    if (!device || source.first != Layer::InputSource)
        return {};
    for (const auto& input : device->getInputs()) {
        if (input.data() && input->getKeyNo() == source.second)
            return input;
    }
    return {};
}

void LayerControl::resetLayer()
{
    if (!m_pLayer)
        return;
    Layer& l = *m_pLayer;
    l.setWindowRect(QRect(l.getWindowRect().topLeft(), QSize(800, 600)));
    l.setFullScreen(false);
    l.setLayerColor(Qt::black);
    l.setBackgroundEnable(false);
    l.setLayerSource(Layer::PassiveSource, 0, Layer::LayerInputCrop());
    l.setZOrder(-1);
    l.setFrozenEnable(false);
    l.setTakeFlag(false);
}

bool LayerControl::copy(std::shared_ptr<Model::Layer> source)
{
    if (!m_pLayer || !source)
        return false;
    *m_pLayer = *source;
    return true;
}

Model::KeyFrame* LayerControl::createKeyFrame()
{
    return m_pLayer ? m_pLayer->setKeyframe(Model::KeyFrame()) : nullptr;
}

void LayerControl::clearKeyFrame()
{
    if (m_pLayer)
        m_pLayer->clearKeyframe();
}

QSize LayerControl::getDefulatSize() const
{
    if (!m_pLayer)
        return {};
    const auto source = m_pLayer->getLayerSource();
    if (source.first == Layer::PassiveSource)
        return QSize(960, 540);
    if (source.first != Layer::InputSource)
        return {};
    const auto device = deviceOf(*m_pLayer);
    if (!device)
        return {};
    const auto input = device->findInput(source.second);
    return input.isNull() ? QSize() : getDefulatSize(input);
}

QSize LayerControl::getDefulatSize(Model::weak_RInput input)
{
    if (!input.data())
        return {};
    const QSize size = inputFrameSize(*input.data());
    return QSize(size.width() / 2, size.height() / 2);
}

QSize LayerControl::getLayerMinumSize(std::weak_ptr<Model::Layer> weakLayer)
{
    QSize minimum(4, 4);
    const auto layer = weakLayer.lock();
    if (!layer)
        return minimum;
    const auto source = layer->getLayerSource();
    const auto device = deviceOf(*layer);
    if ((source.first != Layer::PassiveSource && source.first != Layer::InputSource) || !device)
        return minimum;
    const auto input = device->findInput(source.second);
    if (!input.data())
        return minimum;
    const QSize frame = inputFrameSize(*input.data());
    minimum.setWidth(std::max(minimum.width(), int(std::ceil(frame.width() / 64.0)) + 1));
    minimum.setHeight(std::max(minimum.height(), int(std::ceil(frame.height() / 64.0)) + 1));
    if (layer->getBorderType() != Layer::BorderNone) {
        minimum.setWidth(std::max(minimum.width(), 2 * layer->getBorderWidth()));
        minimum.setHeight(std::max(minimum.height(), 2 * layer->getBorderHeight()));
    }
    return minimum;
}

QSize LayerControl::getMinRange() const
{
    if (!hasDevice())
        return QSize(64, 64);
    QSize size(64, 64);
    int widthAdd = 1;
    int heightAdd = 1;
    const auto source = m_pLayer->getLayerSource();
    if (source.first == Layer::PassiveSource) {
        switch (int(m_pLayer->getCapacity())) {
        case 1:
            size = QSize(3840, 1080);
            heightAdd = 2;
            break;
        case 2:
            size = QSize(3840, 2160);
            widthAdd = heightAdd = 2;
            break;
        default:
            size = QSize(1920, 1080);
            break;
        }
    } else if (source.first == Layer::InputSource) {
        const auto input = deviceOf(*m_pLayer)->findInput(source.second);
        if (!input.data())
            return QSize(64, 64);
        size = inputFrameSize(*input.data());
        const auto mix = input->getMixFrame();
        widthAdd = mix.second == 0 ? 1 : mix.second;
        heightAdd = mix.first == 0 ? 1 : mix.first;
    }
    if (size.width() == 0)
        size.setWidth(64);
    if (size.height() == 0)
        size.setHeight(64);
    return QSize(int(std::ceil(size.width() / 64.0) + widthAdd), int(std::ceil(size.height() / 64.0) + heightAdd));
}

} // namespace Tarvik
