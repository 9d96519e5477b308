#include <tarvik/screencontrol.h>

#include <tarvik/layercontrol.h>
#include <tarvik/modeldatamanager.h>
#include <tarvik/outputcontrol.h>

#include "screenbaseparts.h"

#include <control/controlproxyinterface.h>
#include <control/operationinterface.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <orvane/orvaner.h>

#include <QDebug>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Model::weak_ROutput;
using LayerList = std::vector<std::shared_ptr<Layer>>;

namespace {

QList<QList<QColor>> buildPalette()
{
    static const std::vector<std::vector<QRgb>> groups = {
        {0xcc4412, 0xb93c91, 0xe29abe, 0xac0202, 0xda1962, 0xcf4715, 0xa03939, 0xcc5858, 0xcc7070, 0xd1536e,
         0xd25c91, 0xe64572, 0xbc3b73, 0xdc0b9f, 0xcf58bb, 0xd6699f},
        {0x23b7d7, 0x0088d1, 0x536dfe, 0xe0727c, 0xa095ee, 0xd69985, 0x0acccc, 0x32a8c5, 0x0567bd, 0x029eed,
         0x5088fb, 0xd48a90, 0xa46ba5, 0x884689, 0xbe9dd9, 0xa977ca},
        {0xd37d0e, 0xd9af83, 0xf9a725, 0xb44d05, 0xb57713, 0xed7b00, 0xd66808, 0xe86705, 0xbf9001, 0xeaaa75,
         0xab634b, 0xad7962, 0x9c5106, 0x915d29, 0xd5a84d, 0xdc8c2b},
        {0x0242fa, 0x8253f2, 0xa904ff, 0x7569c5, 0x5e49e6, 0x0523e8, 0x0351fa, 0x0260d4, 0x214dcb, 0x253cc3,
         0x095bd6, 0x2850e0, 0x8952c8, 0x614bcc, 0x6a41ca, 0x6101ff},
        {0xb0b618, 0xd4a311, 0xccc200, 0xd8b62f, 0xb5af0d, 0xdeb331, 0xc9d12e, 0xb0b618, 0xd7b667, 0x927825,
         0xb18836, 0xc3a034, 0xb18836, 0x96940a, 0xd1bc02, 0xd1ae80},
        {0x41b741, 0x00a39b, 0x47c0a2, 0x019d01, 0x75a3d4, 0x9aba45, 0x02cc6a, 0x89a32a, 0x43ba79, 0x2ea061,
         0x85a62b, 0x439c6d, 0x19e0ae, 0x225c93, 0x347d81, 0x188127},
        {0xc30ed3, 0xab6fe7, 0xa329c2, 0xbc47c7},
    };
    QList<QList<QColor>> palette;
    for (const auto& group : groups) {
        QList<QColor> colors;
        for (QRgb rgb : group)
            colors.append(QColor(rgb));
        palette.append(colors);
    }
    return palette;
}

template<class Pairs>
LayerList layersOf(const Pairs& pairs)
{
    LayerList layers;
    layers.reserve(pairs.size());
    for (const auto& entry : pairs)
        layers.push_back(entry.first);
    return layers;
}

bool isOnPGMOf(const Model::Screen& screen, const std::shared_ptr<Model::Layer>& layer)
{
    const auto pgm = screen.getPGMLayers();
    return std::any_of(pgm.begin(), pgm.end(), [&](const auto& entry) { return entry.first == layer; });
}

bool sameSize(const QSizeF& a, const QSizeF& b)
{
    return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

void markKeyLed(Layer& layer, bool onlyWhenDifferent)
{
    if (layer.isBindKeyPad() && (!onlyWhenDifferent || layer.getLedColor() != Model::Led_Yellow))
        layer.setLedColor(Model::Led_Yellow);
}

using Internal::applyToScreenAndOutputs;

// One device call for a batch of screen maps; a refusal is logged with the details.
bool sendScreenBatch(const std::vector<std::pair<ScreenParameters, Screen*>>& batch, const QString& details = QString())
{
    QString error;
    if (OperationInterface::instance()->execUpdateTask(batch, error))
        return true;
    qCritical().noquote() << "failed, because" << error << details;
    return false;
}

// The union of one area per output, each rounded to whole pixels first.
template<class AreaOf>
QRectF uniteOutputAreas(const Screen* screen, AreaOf areaOf)
{
    if (!screen) {
        qCritical() << "m_pScreenInfo is nullptr!";
        return QRectF();
    }
    QRectF result;
    for (const auto& output : screen->getOutputs()) {
        if (output.data())
            result = result.united(QRectF(areaOf(output).toRect()));
    }
    return result;
}

} // namespace

QColor getDefaultLayerColor(int n)
{
    static const QList<QList<QColor>> palette = buildPalette();
    // Negative numbers wrap like the unsigned key numbers they stand for.
    const unsigned value = unsigned(n);
    const auto& group = palette.at(int(value % 7u));
    return group.at(int((value / 7u) % unsigned(group.size())));
}

ScreenControl::ScreenControl(std::shared_ptr<Model::Screen> screen) : m_pScreenInfo(std::move(screen)) {}

ScreenControl::~ScreenControl() = default;

bool ScreenControl::hasDevice() const
{
    return m_pScreenInfo && m_pScreenInfo->getParent();
}

QString ScreenControl::identity() const
{
    if (!m_pScreenInfo)
        return QString();
    return m_pScreenInfo->getName() + QLatin1Char(' ') + QString::number(m_pScreenInfo->getKeyNo());
}

bool ScreenControl::sendScreenMap(const ScreenParameters& map, const QString& details)
{
    QString error;
    if (OperationInterface::instance()->execUpdateTask(map, *m_pScreenInfo, error))
        return true;
    qCritical().noquote() << "failed, because" << error << identity() << details;
    return false;
}

// ---- General update -------------------------------------------------------------

bool ScreenControl::updateModelData(const ScreenParameters& map, bool send)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    ScreenParameters checked = map;
    ModelDataManager::instance()->checkModelData(checked, m_pScreenInfo.get());
    if (checked.empty())
        return true;
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(checked, m_pScreenInfo, error)) {
            qCritical().noquote() << "failed, because" << error << identity();
            return false;
        }
    }

    Screen& s = *m_pScreenInfo;
    const auto has = [&](Screen::ParameterType key) { return hasParameter(checked, key); };
    using KeyPage = QPair<unsigned int, unsigned int>;

    if (has(Screen::Name))
        s.setName(getParameter<QString>(Screen::Name, checked));
    if (has(Screen::Resolution))
        s.setFrameRate(getParameter<QSize>(Screen::Resolution, checked));
    if (has(Screen::RefreshRate))
        s.setRefreshRate(getParameter<float>(Screen::RefreshRate, checked));
    if (has(Screen::CanvasRect))
        s.setRect(getParameter<QRect>(Screen::CanvasRect, checked));
    if (has(Screen::WindowPos))
        s.setWindowPos(getParameter<QPoint>(Screen::WindowPos, checked));
    if (has(Screen::EffectType))
        s.setSwitchEffect(getParameter<Model::ScreenswitchEffect::Type>(Screen::EffectType, checked));
    if (has(Screen::RestoreEffectType))
        s.setSwitchEffect(getParameter<Model::ScreenswitchEffect::Type>(Screen::RestoreEffectType, checked));
    if (has(Screen::TimeLine))
        s.setSwitchTimeLine(getParameter<Model::ScreenswitchEffect::TimeLine>(Screen::TimeLine, checked));
    if (has(Screen::SwitchSpeed))
        s.setSwitchSpeed(getParameter<double>(Screen::SwitchSpeed, checked));
    if (has(Screen::Grid)) {
        const auto grid = getParameter<QPair<int, int>>(Screen::Grid, checked);
        s.setGrid(grid.first, grid.second);
    }
    if (has(Screen::KeyPageAdd))
        s.setECKeyPageNo(getParameter<KeyPage>(Screen::KeyPageAdd, checked));
    if (has(Screen::LedBlink))
        s.setIsLedBlink(getParameter<bool>(Screen::LedBlink, checked));
    if (has(Screen::LedColor))
        s.setLedColor(getParameter<Model::QzLedColor>(Screen::LedColor, checked));
    if (has(Screen::KeyPageRemove))
        s.resetECKeyPageNo(getParameter<KeyPage>(Screen::KeyPageRemove, checked));
    if (has(Screen::PVWLogoPos))
        s.setPVWLogoPos(getParameter<QPoint>(Screen::PVWLogoPos, checked));
    if (has(Screen::PGMLogoPos))
        s.setPGMLogoPos(getParameter<QPoint>(Screen::PGMLogoPos, checked));
    if (has(Screen::FadeToBlack))
        s.setFtbEnable(getParameter<bool>(Screen::FadeToBlack, checked));
    if (has(Screen::PGMFrozen))
        s.setPGMFrozen(getParameter<bool>(Screen::PGMFrozen, checked));
    if (has(Screen::PGMEditEnable))
        s.setPGMEditEnable(getParameter<bool>(Screen::PGMEditEnable, checked));
    if (has(Screen::PhysicalSize))
        s.setPhysicalScreenSize(getParameter<QSize>(Screen::PhysicalSize, checked));
    if (has(Screen::PhysicalUnit))
        s.setPhysicalScreenUnit(getParameter<Model::ScreenBase::UnitType>(Screen::PhysicalUnit, checked));
    if (has(Screen::MosaicRect))
        s.setScreenMosaicRect(getParameter<QRect>(Screen::MosaicRect, checked));
    if (has(Screen::FollowPreset))
        s.setFollowedPreset(getParameter<bool>(Screen::FollowPreset, checked));
    // Colour and test pattern go to the screen and to each of its outputs.
    using Target = Screen::ParameterType;
    applyToScreenAndOutputs<double>(checked, Target::Gamma, s, [](auto& t, double v) { t.getColorProperty().setGamma(v); });
    applyToScreenAndOutputs<int>(checked, Target::Saturation, s,
                                 [](auto& t, int v) { t.getColorProperty().setSaturation(v); });
    applyToScreenAndOutputs<int>(checked, Target::Hue, s, [](auto& t, int v) { t.getColorProperty().setTone(v); });
    applyToScreenAndOutputs<s_RGBAll>(checked, Target::RgbBrightness, s,
                                      [](auto& t, const s_RGBAll& v) { t.getColorProperty().setRgbBrightness(v); });
    applyToScreenAndOutputs<s_RGBAll>(checked, Target::RgbContrast, s,
                                      [](auto& t, const s_RGBAll& v) { t.getColorProperty().setRgbContrast(v); });
    applyToScreenAndOutputs<unsigned int>(checked, Target::TestPatternKey, s,
                                          [](auto& t, unsigned int v) { t.setTestPattern(v); });
    applyToScreenAndOutputs<int>(checked, Target::TestPatternGrid, s, [](auto& t, int v) { t.setTestPatternGrid(v); });
    applyToScreenAndOutputs<int>(checked, Target::TestPatternSpeed, s, [](auto& t, int v) { t.setTestPatternSpeed(v); });
    applyToScreenAndOutputs<int>(checked, Target::TestPatternBright, s, [](auto& t, int v) { t.setTestPatternBright(v); });
    return true;
}

bool ScreenControl::updateModelData(const std::vector<std::pair<ScreenParameters, std::shared_ptr<Model::Screen>>>& batch)
{
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error;
        return false;
    }
    for (const auto& entry : batch) {
        if (entry.second)
            ScreenControl(entry.second).updateModelData(entry.first, false);
    }
    return true;
}

bool ScreenControl::updateScreenFullDatail()
{
    ScreenParameters map;
    map[Screen::FullDetail] = m_pScreenInfo;
    return updateModelData(map, true);
}

bool ScreenControl::checkScreenComplete() const
{
    if (!hasDevice() || m_pScreenInfo->getOutputs().isEmpty())
        return false;
    if (m_pScreenInfo->getParent()->deviceConfig().freeOutputPlacement)
        return true;
    const auto grid = m_pScreenInfo->getGrid();
    return m_pScreenInfo->getOutputs().size() == grid.first * grid.second;
}

// ---- Layers ---------------------------------------------------------------------

std::shared_ptr<Model::Layer> ScreenControl::createLayer(const ScreenParameters& map, bool, Model::Layer::SceneType scene)
{
    if (!hasDevice())
        return nullptr;
    const auto type = getParameter<Layer::Type>(Screen::NewLayerType, map);
    const auto capacity = getParameter<Model::CapacityMode>(Screen::NewLayerCapacity, map);
    auto layer = m_pScreenInfo->addLayer();
    if (!layer)
        return nullptr;
    layer->setParent(m_pScreenInfo);
    layer->setName(newLayerName(capacity, type, scene));
    layer->setCapacity(capacity);
    layer->setEnumType(type);
    return layer;
}

QString ScreenControl::newLayerName(Model::CapacityMode, Model::Layer::Type type, Model::Layer::SceneType scene) const
{
    QString candidate = tr("Layer %1").arg(1);
    int n = 1;
    for (const auto& layer : m_pScreenInfo->getLayers()) {
        if (layer->getEnumType() != type)
            continue;
        if (!m_pScreenInfo->isExsitLayer(candidate, scene))
            return candidate;
        if (layer->getSceneType() != scene)
            continue;
        ++n;
        candidate = tr("layer %1").arg(n);
    }
    return candidate;
}

uchar ScreenControl::getLayerNextKeyNo(Model::Layer::SceneType scene) const
{
    if (!m_pScreenInfo)
        return 0;
    LayerList layers;
    if (scene == Layer::PVWScene)
        layers = m_pScreenInfo->getPVWLayers();
    else if (scene == Layer::PGMScene)
        layers = layersOf(m_pScreenInfo->getPGMLayers());
    else
        return 255;
    bool taken[256] = {};
    for (const auto& layer : layers) {
        if (layer)
            taken[layer->getKeyNo()] = true;
    }
    for (int i = 0; i < 255; ++i) {
        if (!taken[i])
            return uchar(i);
    }
    return 255;
}

uchar ScreenControl::getPGMLayerNextKeyNo() const
{
    return hasDevice() ? getLayerNextKeyNo(Layer::PGMScene) : 255;
}

uchar ScreenControl::getPVWLayerNextKeyNo() const
{
    return hasDevice() ? getLayerNextKeyNo(Layer::PVWScene) : 255;
}

bool ScreenControl::addLayer2PVW(std::shared_ptr<Model::Layer> layer, bool send, bool newKey, bool givenKey, uchar keyNo)
{
    if (!layer || !hasDevice()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    return addLayerToBus(layer, Layer::PVWScene, send, newKey, givenKey, keyNo);
}

bool ScreenControl::addLayer2PGM(std::shared_ptr<Model::Layer> layer, bool send, bool newKey, bool givenKey, uchar keyNo)
{
    if (!layer || !m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    if (!m_pScreenInfo->getParent())
        return false;
    return addLayerToBus(layer, Layer::PGMScene, send, newKey, givenKey, keyNo);
}

bool ScreenControl::addLayerToBus(const std::shared_ptr<Model::Layer>& layer, Model::Layer::SceneType scene, bool send,
                                  bool newKey, bool givenKey, uchar keyNo)
{
    const auto device = m_pScreenInfo->getParent();
    const bool toPVW = scene == Layer::PVWScene;
    const uchar oldKey = layer->getKeyNo();
    const QColor oldColor = layer->getDefaultColor();
    const Layer::SceneType oldScene = layer->getSceneType();
    const auto restore = [&] {
        layer->setKeyNo(oldKey);
        layer->setDefaultColor(oldColor);
        layer->setSceneType(oldScene);
    };

    if (givenKey) {
        layer->setKeyNo(keyNo);
    } else if (newKey) {
        const uchar next = toPVW ? getPVWLayerNextKeyNo() : getPGMLayerNextKeyNo();
        // 255 means the bus is full: a second layer with that number would make the
        // refresh pass treat both as duplicates.
        if (next == 255) {
            qCritical().noquote() << "no free layer key number on" << (toPVW ? "PVW" : "PGM") << identity();
            return false;
        }
        layer->setKeyNo(next);
    }
    layer->setDefaultColor(getDefaultLayerColor(toPVW ? layer->getKeyNo() : device->getPVWLayerId(layer->getKeyNo())));
    layer->setSceneType(scene);

    LayerParameters layerMap;
    layerMap[Layer::ZOrder] = layer->getZOrder();
    layerMap[Layer::WindowRect] = layer->getWindowRect();
    const auto source = layer->getLayerSource();
    if (source.first == Layer::InputSource) {
        const auto screenDevice = layer->getParent() ? layer->getParent()->getParent() : nullptr;
        layerMap[Layer::SourceInput] = screenDevice ? screenDevice->findInput(source.second) : Model::weak_RInput();
    } else if (source.first == Layer::PassiveSource) {
        layerMap[Layer::SourcePassive] = source.second;
    }
    if (!LayerControl(layer).updateLayerData(layerMap, false)) {
        qCritical() << (toPVW ? "layer to pvw and update data error" : "layer to pgm and update data error");
        restore();
        return false;
    }

    if (send) {
        ScreenParameters map;
        map[toPVW ? Screen::PutOnPVW : Screen::PutOnPGM] = layer;
        if (!sendScreenMap(map, layer->getName() + QLatin1Char(' ') + QString::number(layer->getKeyNo()) +
                                    QLatin1Char(' ') + QString::number(int(scene)))) {
            restore();
            return false;
        }
    }

    // A single layer with the take flag is shared by both buses: one object, one entry on
    // each. Its scene is the bus it was put on, so the bus renumbers it with the others.
    const bool onPGM = isOnPGMOf(*m_pScreenInfo, layer);
    if (toPVW) {
        m_pScreenInfo->bind2PVW(layer);
        if (layer->getEnumType() == Layer::SingleLayer && layer->takeFlag() && !onPGM)
            m_pScreenInfo->bind2PGM(layer, layer);
        layer->setSceneType(Layer::PVWScene);
    } else if (!onPGM) {
        m_pScreenInfo->bind2PGM(layer, nullptr);
    }

    LayerParameters border;
    border[Layer::BorderWidth] = layer->getBorderWidth();
    border[Layer::BorderHeight] = layer->getBorderHeight();
    border[Layer::BorderColor] = layer->getBorderColor();
    LayerControl::updateLayerData(border, LayerList{layer}, send);
    return true;
}

bool ScreenControl::removeLayer(std::weak_ptr<Model::Layer> weakLayer)
{
    const auto layer = weakLayer.lock();
    if (!layer || !hasDevice())
        return false;
    Model::object_brige::instance()->removeSelectedLayer(layer, m_pScreenInfo);
    return m_pScreenInfo->removeLayer(layer);
}

bool ScreenControl::removeLayerFromPVW(std::vector<std::shared_ptr<Model::Layer>> layers, bool send)
{
    return removeLayersFromBus(layers, Layer::PVWScene, send);
}

bool ScreenControl::removeLayerFromPGM(std::vector<std::shared_ptr<Model::Layer>> layers, bool send)
{
    return removeLayersFromBus(layers, Layer::PGMScene, send);
}

bool ScreenControl::removeLayersFromBus(const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                        Model::Layer::SceneType scene, bool send)
{
    if (layers.empty())
        return true;
    if (!hasDevice()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    const bool fromPVW = scene == Layer::PVWScene;
    if (send) {
        std::vector<std::pair<ScreenParameters, Screen*>> batch;
        batch.reserve(layers.size());
        for (const auto& layer : layers) {
            ScreenParameters map;
            map[fromPVW ? Screen::TakeOffPVW : Screen::TakeOffPGM] = layer;
            batch.emplace_back(std::move(map), m_pScreenInfo.get());
        }
        if (!sendScreenBatch(batch, identity()))
            return false;
    }
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        layer->setSceneType(Layer::NoScene);
        bool removed;
        if (fromPVW) {
            if (layer->getEnumType() == Layer::SingleLayer) {
                for (const auto& entry : m_pScreenInfo->getPGMLayers()) {
                    if (entry.second == layer->getKeyNo()) {
                        m_pScreenInfo->removeFromPGM(entry.first);
                        break;
                    }
                }
            }
            removed = m_pScreenInfo->removeFromPVW(layer);
        } else {
            LayerControl(layer).freeSource(false);
            removed = m_pScreenInfo->removeFromPGM(layer);
        }
        if (!removed) {
            qCritical().noquote() << (fromPVW ? "remove layer from pvw error" : "remove layer from PGM error :")
                                  << layer->getName() + QStringLiteral("  ") + QString::number(layer->getKeyNo());
            return false;
        }
    }
    return true;
}

bool ScreenControl::selectLayers(std::vector<std::shared_ptr<Model::Layer>> layers)
{
    if (layers.empty())
        qCritical() << "vector<Layer> objects is empty";
    std::vector<std::pair<ScreenParameters, Screen*>> batch;
    std::vector<std::shared_ptr<Screen>> screens;
    for (const auto& layer : layers) {
        const auto screen = layer ? layer->getParent() : nullptr;
        if (!screen)
            continue;
        const auto found = std::find(screens.begin(), screens.end(), screen);
        if (found != screens.end()) {
            auto& entry = batch[size_t(found - screens.begin())].first[Screen::SelectLayers];
            auto list = entry.cast<LayerList>();
            list.push_back(layer);
            entry = list;
            continue;
        }
        ScreenParameters map;
        map[Screen::SelectLayers] = LayerList{layer};
        batch.emplace_back(std::move(map), screen.get());
        screens.push_back(screen);
    }
    return sendScreenBatch(batch);
}

bool ScreenControl::cancelSelectLayers(std::vector<std::shared_ptr<Model::Layer>> layers)
{
    if (layers.empty())
        qCritical() << "vector<Layer> objects is empty";
    std::vector<std::pair<ScreenParameters, Screen*>> batch;
    ScreenParameters map;
    map[Screen::CancelLayerSelection] = LayerList{std::shared_ptr<Layer>()};
    batch.emplace_back(std::move(map), nullptr);
    return sendScreenBatch(batch);
}

std::shared_ptr<Model::Layer> ScreenControl::getNextSelectedLayer(std::shared_ptr<Model::Layer> layer) const
{
    if (!m_pScreenInfo)
        return nullptr;
    const auto pvw = m_pScreenInfo->getPVWLayers();
    const int n = int(pvw.size());
    const int i = int(std::find(pvw.begin(), pvw.end(), layer) - pvw.begin());
    if (i < n - 1)
        return pvw[size_t(i + 1)];
    if (i == n - 1 && i - 1 >= 0)
        return pvw[size_t(i - 1)];
    return nullptr;
}

QRectF ScreenControl::getAutoFillRect(std::weak_ptr<Model::Layer> weakLayer) const
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return QRectF();
    const QRectF window(layer->getWindowRect());
    QRectF result;
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (!output.data())
            continue;
        const QRectF area(output->getOrgPoint(), output->getFrameRate());
        if (area.intersects(window))
            result = result.isEmpty() ? area : result.united(area);
    }
    return result;
}

bool ScreenControl::needCheckResource(const QRectF& oldRect, const QRectF& newRect) const
{
    if (!m_pScreenInfo)
        return false;
    QList<int> oldKeys;
    QList<int> newKeys;
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (!output.data())
            continue;
        const QRectF mosaic = m_pScreenInfo->getMosaicRect(output);
        if (mosaic.intersects(oldRect))
            oldKeys.append(output->getKeyNo());
        if (mosaic.intersects(newRect))
            newKeys.append(output->getKeyNo());
    }
    if (oldKeys.size() != newKeys.size())
        return true;
    std::sort(oldKeys.begin(), oldKeys.end());
    std::sort(newKeys.begin(), newKeys.end());
    return oldKeys != newKeys;
}

// ---- Z-order --------------------------------------------------------------------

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

// ---- Outputs and geometry -------------------------------------------------------

void ScreenControl::pushPhysicalSize()
{
    // The stored mosaic rectangle changes only with the mosaic push, so joining several
    // outputs gives the same size each time: what the screen already holds is not sent.
    const QSize size = getScreenMosaicSize().toSize();
    if (m_pScreenInfo->getPhysicalScreenSize() == size)
        return;
    ScreenParameters map;
    map[Screen::PhysicalSize] = size;
    updateModelData(map, true);
}

bool ScreenControl::addOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    Model::Output& o = *output.data();
    ScreenParameters map;
    map[Screen::OutputJoined] = o.getKeyNo();
    map[Screen::JoinedOutputRect] = QRect(o.getOrgPoint(), o.getFrameRate());
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << o.getName() << o.getKeyNo();
        return false;
    }
    m_pScreenInfo->addOutput(output);
    if (!m_pScreenInfo->containsOutput(output)) {
        qCritical() << "Failed to add output to screen data model.";
        return false;
    }
    pushPhysicalSize();

    Internal::inheritScreenSettings(*m_pScreenInfo, o);
    return true;
}

bool ScreenControl::placeAndJoinOutput(const Model::weak_ROutput& output, const std::optional<QPair<int, int>>& cell,
                                       const QPoint& origin)
{
    if (!m_pScreenInfo || !output.data())
        return false;
    if (m_pScreenInfo->getOutputs().isEmpty())
        updateScreenResolution(output);
    if (cell)
        output->setOrder(*cell);
    std::map<Model::Output::ParameterType, any> map;
    map[Model::Output::OrgPoint] = origin;
    // An output already at that origin has nothing to tell the device.
    if (output->getOrgPoint() != origin && !OutputControl(output.data()).updateGeneralData(map)) {
        qCritical() << "Update output location information failed.";
        return false;
    }
    if (!addOutput(output)) {
        qCritical() << "Failed to add output to screen.";
        return false;
    }
    return true;
}

bool ScreenControl::addOutput(Model::weak_ROutput output, int row, int column)
{
    // Every cell is taken to be as large as this output.
    const QSize size = output.data() ? output->getFrameRate() : QSize();
    return placeAndJoinOutput(output, qMakePair(row, column), QPoint(column * size.width(), row * size.height()));
}

bool ScreenControl::addOutput(Model::weak_ROutput output, QPoint origin, bool reorder)
{
    if (!placeAndJoinOutput(output, std::nullopt, origin))
        return false;
    return reorder ? reorderOutputZorder(output) : true;
}

void ScreenControl::updateScreenResolution(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data())
        return;
    const auto grid = m_pScreenInfo->getGrid();
    const QSize size = output->getFrameRate();
    ScreenParameters map;
    map[Screen::Resolution] = QSize(grid.second * size.width(), grid.first * size.height());
    map[Screen::RefreshRate] = output->getRefreshRate();
    updateModelData(map, false);
}

bool ScreenControl::removeOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    ScreenParameters map;
    map[Screen::OutputRemoved] = output->getKeyNo();
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << output->getName() << output->getKeyNo();
        return false;
    }
    m_pScreenInfo->removeOutput(output);
    if (m_pScreenInfo->containsOutput(output))
        return false;
    output->resetOutputParams();
    pushPhysicalSize();
    return true;
}

bool ScreenControl::removeOutputs(QList<Model::weak_ROutput> outputs)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    const auto batch = Internal::outputRemovalBatch(outputs, Screen::OutputRemoved, m_pScreenInfo);
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error << identity();
        return false;
    }
    return Internal::dropRemovedOutputs(*m_pScreenInfo, outputs, [this] { pushPhysicalSize(); });
}

bool ScreenControl::reorderOutputZorder(Model::weak_ROutput top)
{
    if (!hasDevice())
        return false;
    if (!m_pScreenInfo->getParent()->deviceConfig().outputZOrderSupported)
        return true;
    auto outputs = m_pScreenInfo->getOutputs();
    if (outputs.isEmpty())
        return true;
    const bool hasTop = !top.isNull();
    if (hasTop)
        outputs.removeAll(top);
    outputs.erase(std::remove_if(outputs.begin(), outputs.end(), [](const auto& o) { return !o.data(); }), outputs.end());
    std::stable_sort(outputs.begin(), outputs.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    if (hasTop && top.data())
        outputs.append(top);
    std::vector<std::pair<int, int>> changes;
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs[i]->getZOrder() != i)
            changes.emplace_back(outputs[i]->getKeyNo(), i);
    }
    ScreenParameters map;
    map[Screen::OutputZOrders] = changes;
    if (!sendScreenMap(map))
        return false;
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs[i]->getZOrder() != i)
            outputs[i]->setZOrder(i);
    }
    return true;
}

bool ScreenControl::contatinsOutput(int row, int column) const
{
    if (!m_pScreenInfo)
        return false;
    const auto cell = qMakePair(row, column);
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (output.data() && output->getOrder() == cell)
            return true;
    }
    return false;
}

Model::weak_ROutput ScreenControl::getOutputByPoint(const QPointF& position) const
{
    if (!m_pScreenInfo)
        return {};
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (!output.data())
            continue;
        const auto order = output->getOrder();
        // The point holds (row, column).
        if (double(order.first) == position.x() && double(order.second) == position.y())
            return output;
    }
    return {};
}

QList<Model::weak_ROutput> ScreenControl::getOutputsUnderLayer(std::weak_ptr<Model::Layer> weakLayer) const
{
    QList<weak_ROutput> result;
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return result;
    const QRect window = layer->getWindowRect();
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (output.data() && m_pScreenInfo->getMosaicRect(output).toRect().intersects(window))
            result.append(output);
    }
    return result;
}

QPair<double, double> ScreenControl::getPhysicalMosaicSizeRate() const
{
    const QPair<double, double> unit(1.0, 1.0);
    if (!hasDevice() || !m_pScreenInfo->getParent()->deviceConfig().freeOutputPlacement)
        return unit;
    const QSize physical = m_pScreenInfo->getPhysicalScreenSize();
    const QRect mosaic = m_pScreenInfo->getScreenMosaicRect();
    // No mosaic area, or no physical size: nothing to scale by.
    if (mosaic.width() <= 0 || mosaic.height() <= 0 || physical.width() <= 0 || physical.height() <= 0)
        return unit;
    if (sameSize(QSizeF(physical), QSizeF(mosaic.size())) && m_pScreenInfo->getPhysicalScreenUnit() == 0)
        return unit;
    return qMakePair(double(physical.width()) / mosaic.width(), double(physical.height()) / mosaic.height());
}

QRectF ScreenControl::getScreenMosaicRect() const
{
    return uniteOutputAreas(m_pScreenInfo.get(), [this](const Model::weak_ROutput& output) {
        return m_pScreenInfo->getMosaicRect(output);
    });
}

QRectF ScreenControl::getScreenRealRect() const
{
    return uniteOutputAreas(m_pScreenInfo.get(), [](const Model::weak_ROutput& output) {
        return QRectF(output->getOrgPoint(), output->getFrameRate());
    });
}

QSizeF ScreenControl::getScreenMosaicSize() const
{
    return m_pScreenInfo ? QSizeF(m_pScreenInfo->getScreenMosaicRect().size()) : QSizeF();
}

QRectF ScreenControl::getScreenPhysicalRect() const
{
    if (!m_pScreenInfo)
        return QRectF();
    QRectF rect(m_pScreenInfo->getScreenMosaicRect());
    const auto device = m_pScreenInfo->getParent();
    if (device && device->deviceConfig().physicalSizeSupported)
        rect.setSize(QSizeF(m_pScreenInfo->getPhysicalScreenSize()));
    return rect;
}

QRectF ScreenControl::mosaicRect2PhysicalRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF();
    const auto rate = getPhysicalMosaicSizeRate();
    const QPointF m = m_pScreenInfo->getScreenMosaicRect().topLeft();
    return QRectF(m.x() + (r.x() - m.x()) * rate.first, m.y() + (r.y() - m.y()) * rate.second, r.width() * rate.first,
                  r.height() * rate.second);
}

QRectF ScreenControl::physicalRect2MosaicRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF();
    const auto rate = getPhysicalMosaicSizeRate();
    const QPointF m = m_pScreenInfo->getScreenMosaicRect().topLeft();
    return QRectF(m.x() + (r.x() - m.x()) / rate.first, m.y() + (r.y() - m.y()) / rate.second, r.width() / rate.first,
                  r.height() / rate.second);
}

QRectF ScreenControl::mosaicRect2ScreenInnerRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF(0, 0, 0, 0);
    const QRectF physical = mosaicRect2PhysicalRect(r);
    return physical.translated(-QPointF(m_pScreenInfo->getScreenMosaicRect().topLeft()));
}

QRectF ScreenControl::screenInnerRect2MosaicRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF(0, 0, 0, 0);
    return physicalRect2MosaicRect(r.translated(QPointF(m_pScreenInfo->getScreenMosaicRect().topLeft())));
}

void ScreenControl::disableBorderFuse(const QList<Model::weak_ROutput>& outputs)
{
    for (const auto& output : outputs) {
        if (!output.data())
            continue;
        auto list = output->getBorderFuseList();
        for (auto& fuse : list)
            fuse.setEnable(false);
        output->setBorderFuse(list);
    }
}

// ---- Mosaic push and the consistency pass ---------------------------------------

bool ScreenControl::updateScreenMosaicData()
{
    if (!m_pScreenInfo)
        return false;
    const QRect mosaic = getScreenMosaicRect().toRect();
    ScreenParameters map;
    map[Screen::MosaicRect] = mosaic;
    map[Screen::PhysicalSize] = mosaic.size();
    map[Screen::PhysicalUnit] = Model::ScreenBase::Pixel;
    map[Screen::OutputList] = m_pScreenInfo->getOutputs();
    // The physical size becomes the mosaic size only once the device took it.
    if (!updateModelData(map, true))
        return false;
    m_pScreenInfo->setPhysicalScreenEnable(false);
    return true;
}

void ScreenControl::takeLayersOff(const std::vector<std::shared_ptr<Model::Layer>>& layers, Model::Layer::SceneType scene)
{
    if (scene == Layer::PVWScene)
        removeLayerFromPVW(layers, true);
    else
        removeLayerFromPGM(layers, true);
    for (const auto& layer : layers)
        removeLayer(layer);
    reorderBus(scene);
}

void ScreenControl::removeDuplicateLayers(Model::Layer::SceneType scene)
{
    // The first layer with a key number stays; only later ones with the same number go.
    const auto snapshot = busLayers(scene);
    std::vector<bool> removed(snapshot.size(), false);
    for (size_t i = 0; i < snapshot.size(); ++i) {
        if (removed[i])
            continue;
        for (size_t j = i + 1; j < snapshot.size(); ++j) {
            // Another layer with the same number; a second entry of the same object is
            // not one (removing it would take the layer off both buses).
            if (removed[j] || snapshot[j] == snapshot[i] || snapshot[j]->getKeyNo() != snapshot[i]->getKeyNo())
                continue;
            qCritical().noquote() << "[ScreenControl] remove same layer:"
                                  << QString::number(snapshot[i]->getKeyNo()) + QStringLiteral("  ") +
                                         snapshot[i]->getName() + QStringLiteral(" and ") +
                                         QString::number(snapshot[j]->getKeyNo()) + QStringLiteral("  ") +
                                         snapshot[j]->getName();
            takeLayersOff({snapshot[j]}, scene);
            removed[j] = true;
        }
    }
}

void ScreenControl::removeInvalidLayers(Model::Layer::SceneType scene, bool all)
{
    const char* text = scene == Layer::PVWScene ? "[ScreenControl] remove layer from pvw:"
                                                : "[ScreenControl] remove layer from pgm:";
    for (const auto& layer : busLayers(scene)) {
        if (!all && layer->checkData(true))
            continue;
        qCritical().noquote() << text
                              << QString::number(layer->getKeyNo()) + QStringLiteral("  ") + layer->getName();
        takeLayersOff({layer}, scene);
    }
}

void ScreenControl::refreshModelInfo()
{
    if (!m_pScreenInfo) {
        qCritical() << "m_pScreenInfo is nullptr.";
        return;
    }
    // A free-layout device places outputs without a grid: such a screen is consistent.
    const bool freeLayout = hasDevice() && m_pScreenInfo->getParent()->deviceConfig().freeOutputPlacement;
    const auto grid = m_pScreenInfo->getGrid();
    const int outputCount = m_pScreenInfo->getOutputs().size();
    const bool inconsistent = !freeLayout && outputCount != grid.first * grid.second;
    if (inconsistent)
        qDebug() << "[ScreenControl] Screen output amount and splicing mode are not consistent, grid:" << grid
                 << "  output size:" << outputCount;
    removeDuplicateLayers(Layer::PVWScene);
    removeInvalidLayers(Layer::PVWScene, inconsistent);
    removeDuplicateLayers(Layer::PGMScene);
    removeInvalidLayers(Layer::PGMScene, inconsistent);
}

// ---- BKG and logo materials -----------------------------------------------------

Model::weak_materail ScreenControl::boundMaterial(Bus bus, Material kind) const
{
    if (bus == Bus::PVW)
        return kind == Material::BKG ? m_pScreenInfo->getPVWBKG() : m_pScreenInfo->getPVWLogo();
    return kind == Material::BKG ? m_pScreenInfo->getPGMBKG() : m_pScreenInfo->getPGMLogo();
}

void ScreenControl::bindMaterial(Bus bus, Material kind, const Model::weak_materail& material)
{
    if (!m_pScreenInfo) {
        qCritical() << (bus == Bus::PVW ? "screen is nullptr." : "m_pScreenInfo is nullptr.");
        return;
    }
    if (!boundMaterial(bus, kind).isNull())
        unbindMaterial(bus, kind);
    const bool bkg = kind == Material::BKG;
    ScreenParameters map;
    map[bus == Bus::PVW ? (bkg ? Screen::BindPVWBKG : Screen::BindPVWLogo)
                        : (bkg ? Screen::BindPGMBKG : Screen::BindPGMLogo)] = material;
    if (!sendScreenMap(map))
        return;
    if (bus == Bus::PVW)
        bkg ? m_pScreenInfo->bindBKG2PVW(material) : m_pScreenInfo->bindLogo2PVW(material);
    else
        bkg ? m_pScreenInfo->bindBKG2PGM(material) : m_pScreenInfo->bindLogo2PGM(material);
}

void ScreenControl::unbindMaterial(Bus bus, Material kind)
{
    const bool bkg = kind == Material::BKG;
    if (!m_pScreenInfo) {
        // The PVW background alone is unbound silently when there is no screen.
        if (bus == Bus::PGM)
            qCritical() << "m_pScreenInfo is nullptr.";
        else if (!bkg)
            qCritical() << "screen is nullptr.";
        return;
    }
    const auto material = boundMaterial(bus, kind);
    if (material.isNull())
        return;
    ScreenParameters map;
    map[bus == Bus::PVW ? (bkg ? Screen::UnbindPVWBKG : Screen::UnbindPVWLogo)
                        : (bkg ? Screen::UnbindPGMBKG : Screen::UnbindPGMLogo)] = material;
    std::vector<std::pair<ScreenParameters, Screen*>> batch;
    batch.emplace_back(std::move(map), m_pScreenInfo.get());
    if (!sendScreenBatch(batch, identity()))
        return;
    if (bus == Bus::PVW)
        bkg ? m_pScreenInfo->unbindPVWBKG() : m_pScreenInfo->unbindPVWLogo();
    else
        bkg ? m_pScreenInfo->unbindPGMBKG() : m_pScreenInfo->unbindPGMLogo();
}

void ScreenControl::bindPVWBKG(Model::weak_materail material)
{
    bindMaterial(Bus::PVW, Material::BKG, material);
}

void ScreenControl::bindPGMBKG(Model::weak_materail material)
{
    bindMaterial(Bus::PGM, Material::BKG, material);
}

void ScreenControl::bindPVWLogo(Model::weak_materail material)
{
    bindMaterial(Bus::PVW, Material::Logo, material);
}

void ScreenControl::bindPGMLogo(Model::weak_materail material)
{
    bindMaterial(Bus::PGM, Material::Logo, material);
}

void ScreenControl::unbindPVWBKG()
{
    unbindMaterial(Bus::PVW, Material::BKG);
}

void ScreenControl::unbindPGMBKG()
{
    unbindMaterial(Bus::PGM, Material::BKG);
}

void ScreenControl::unbindPVWLogo()
{
    unbindMaterial(Bus::PVW, Material::Logo);
}

void ScreenControl::unbindPGMLogo()
{
    unbindMaterial(Bus::PGM, Material::Logo);
}

void ScreenControl::releaseBKGLayer(Model::Layer::SceneType scene)
{
    if (!m_pScreenInfo)
        return;
    for (const auto& layer : m_pScreenInfo->getLayers()) {
        if (layer->getSceneType() != scene || !layer->getBackgroundEnable())
            continue;
        LayerControl control(layer);
        LayerParameters map;
        map[Layer::BackgroundEnable] = false;
        map[Layer::WindowRect] = QRect(layer->getWindowRect().topLeft(), control.getDefulatSize());
        control.updateLayerData(map, true);
    }
}

// ---- PGM after a switch, match and clearing -------------------------------------

bool ScreenControl::syncPGM()
{
    if (!hasDevice())
        return false;
    Screen& s = *m_pScreenInfo;
    const auto device = s.getParent();
    if (s.isPGMFrozen())
        qDebug() << "Take Operation, PGM is Frozen!" << s.getName();
    qDebug() << "Take Operation, swap enable: " << device->isSwapPgmPvw();
    if (device->isSwapPgmPvw())
        return swapPGM();

    s.setScreenTakeState(true);
    const auto pvw = s.getPVWLayers();
    const auto pgm = s.getPGMLayers();
    qDebug() << "copy mode start, PVWListSize = " << pvw.size() << "PGMListSize = " << pgm.size();
    auto* hub = Model::object_brige::instance();
    for (const auto& entry : pgm) {
        qDebug() << "copy mode remove all PGM Layer, cur PGMLayer" << entry.first->getName() << entry.first->getKeyNo();
        s.removeFromPGM(entry.first);
        // A layer shared with PVW stays: PVW is left as it was.
        if (std::find(pvw.begin(), pvw.end(), entry.first) != pvw.end())
            continue;
        s.removeLayer(entry.first);
        hub->removeSelectedLayer(entry.first, m_pScreenInfo);
    }
    for (const auto& layer : pvw) {
        qDebug() << "copy mode add PVW Layer To PGM, cur PVWLayer" << layer->getName() << layer->getKeyNo();
        const auto copy = s.addLayer(layer);
        s.bind2PGM(copy, nullptr);
        markKeyLed(*layer, true);
    }
    qDebug() << "copy mode end!!! PVWlayerSize = " << s.getPVWLayers().size() << "PGMlayerSize = "
             << s.getPGMLayers().size() << "alllayerSize = " << s.getLayers().size();

    const auto bkg = s.getPVWBKG();
    s.unbindPGMBKG();
    s.bindBKG2PGM(bkg);
    const auto logo = s.getPVWLogo();
    const QPoint logoPos = s.getPVWLogoPos();
    s.unbindPGMLogo();
    s.bindLogo2PGM(logo);
    s.setPGMLogoPos(logoPos);
    s.setScreenTakeState(false);
    return true;
}

bool ScreenControl::swapPGM()
{
    if (!hasDevice())
        return false;
    Screen& s = *m_pScreenInfo;
    auto* hub = Model::object_brige::instance();
    s.setScreenTakeState(true);
    const auto pvw = s.getPVWLayers();
    const auto pgm = s.getPGMLayers();
    qDebug() << "swap start, PVWListSize = " << pvw.size() << "PGMListSize = " << pgm.size();
    for (const auto& layer : pvw) {
        qDebug() << "swap add PVW Layer To PGM, cur PVWLayer" << layer->getName() << layer->getKeyNo();
        s.removeFromPVW(layer);
        hub->removeSelectedLayer(layer, m_pScreenInfo);
        addLayer2PGM(layer, false, false, false, 255);
        markKeyLed(*layer, true);
    }
    for (const auto& entry : pgm) {
        qDebug() << "swap add PGM Layer To PVW, cur PGMLayer" << entry.first->getName() << entry.first->getKeyNo();
        s.removeFromPGM(entry.first);
        hub->removeSelectedLayer(entry.first, m_pScreenInfo);
        addLayer2PVW(entry.first, false, false, false, 255);
    }
    qDebug() << "swap end!!! PVWlayerSize = " << s.getPVWLayers().size()
             << "swap end!!! PGMlayerSize = " << s.getPGMLayers().size()
             << "swap end!!! alllayerSize = " << s.getLayers().size();

    const auto pvwBKG = s.getPVWBKG();
    const auto pgmBKG = s.getPGMBKG();
    s.unbindPVWBKG();
    s.unbindPGMBKG();
    s.bindBKG2PGM(pvwBKG);
    s.bindBKG2PVW(pgmBKG);
    const auto pvwLogo = s.getPVWLogo();
    const auto pgmLogo = s.getPGMLogo();
    const QPoint pvwPos = s.getPVWLogoPos();
    const QPoint pgmPos = s.getPGMLogoPos();
    s.unbindPVWLogo();
    s.unbindPGMLogo();
    s.bindLogo2PGM(pvwLogo);
    s.bindLogo2PVW(pgmLogo);
    s.setPGMLogoPos(pvwPos);
    s.setPVWLogoPos(pgmPos);
    s.setScreenTakeState(false);
    return true;
}

bool ScreenControl::matchPGM()
{
    if (!m_pScreenInfo) {
        qCritical() << "Operation is not allowed because the screen object is empty.";
        return false;
    }
    if (!m_pScreenInfo->getParent()) {
        qCritical() << "Operation is not allowed because the device object is empty.";
        return false;
    }
    ScreenParameters map;
    map[Screen::MatchPGM] = true;
    if (!sendScreenMap(map))
        return false;

    Screen& s = *m_pScreenInfo;
    auto* hub = Model::object_brige::instance();
    s.setScreenTakeState(true);
    const auto pvw = s.getPVWLayers();
    const auto pgm = s.getPGMLayers();
    for (const auto& layer : pvw) {
        s.removeFromPVW(layer);
        removeLayer(layer);
        hub->removeSelectedLayer(layer, m_pScreenInfo);
    }
    for (const auto& entry : pgm) {
        const uint unique = s.getLayerNextUniqueNo();
        const auto copy = s.addLayer(entry.first);
        copy->setUniqueNo(unique);
        addLayer2PVW(copy, false, false, false, 255);
        markKeyLed(*copy, false);
    }
    matchPGMBKG();
    matchPGMLogo();
    s.setScreenTakeState(false);
    return true;
}

bool ScreenControl::matchPGMBKG()
{
    m_pScreenInfo->unbindPVWBKG();
    const auto bkg = m_pScreenInfo->getPGMBKG();
    if (!bkg.isNull())
        m_pScreenInfo->bindBKG2PVW(bkg);
    return true;
}

bool ScreenControl::matchPGMLogo()
{
    m_pScreenInfo->unbindPVWLogo();
    const auto logo = m_pScreenInfo->getPGMLogo();
    if (!logo.isNull()) {
        m_pScreenInfo->bindLogo2PVW(logo);
        m_pScreenInfo->setPVWLogoPos(m_pScreenInfo->getPGMLogoPos());
    }
    return true;
}

std::shared_ptr<Model::Layer> ScreenControl::copyLayer2PGM(std::shared_ptr<Model::Layer> layer)
{
    if (!m_pScreenInfo || !layer)
        return nullptr;
    if (layer->getEnumType() == Layer::SingleLayer)
        return m_pScreenInfo->bind2PGM(layer, layer);
    auto copy = std::make_shared<Layer>();
    *copy = *layer;
    return m_pScreenInfo->bind2PGM(copy, layer);
}

bool ScreenControl::clear()
{
    return clearPGM() && clearPVW(true) && clearLayers(true) && clearScreenInfo();
}

bool ScreenControl::clearLayers(bool withFrozen)
{
    if (!m_pScreenInfo)
        return false;
    for (const auto& layer : m_pScreenInfo->getLayers()) {
        if (!withFrozen && layer->getFrozenEnable())
            continue;
        if (!removeLayer(layer))
            return false;
    }
    return true;
}

bool ScreenControl::clearPGM()
{
    if (!m_pScreenInfo) {
        qCritical() << "Operation is not allowed because the screen object is empty.";
        return false;
    }
    unbindPGMBKG();
    unbindPGMLogo();
    const auto layers = layersOf(m_pScreenInfo->getPGMLayers());
    if (!removeLayerFromPGM(layers, true)) {
        qCritical() << "delete layer from pgm error";
        return false;
    }
    for (const auto& layer : layers) {
        if (!removeLayer(layer)) {
            qCritical() << "delete layer error";
            return false;
        }
    }
    return true;
}

bool ScreenControl::clearPVW(bool withFrozen)
{
    if (!m_pScreenInfo) {
        qCritical() << "Operation is not allowed because the screen object is empty.";
        return false;
    }
    unbindPVWBKG();
    unbindPVWLogo();
    const auto layers = m_pScreenInfo->getPVWLayers();
    if (!removeLayerFromPVW(layers, true)) {
        qCritical() << "delete layer from pvw error";
        return false;
    }
    for (const auto& layer : layers) {
        if (!withFrozen && layer->getFrozenEnable())
            continue;
        if (!removeLayer(layer)) {
            qCritical() << "delete layer error";
            return false;
        }
    }
    return true;
}

bool ScreenControl::clearScreenInfo()
{
    if (!m_pScreenInfo)
        return false;
    if (!m_pScreenInfo->isPGMFrozen())
        return true;
    ScreenParameters map;
    map[Screen::PGMFrozen] = false;
    return updateModelData(map, true);
}

// ---- Pictures -------------------------------------------------------------------

QPixmap ScreenControl::generatePixmap(Model::ScreenBase::OperationTarget target) const
{
    return target == Model::ScreenBase::TargetPGM ? generatePGMPixmap() : generatePVWPixmap();
}

QPixmap ScreenControl::generatePGMPixmap() const
{
    if (!hasDevice())
        return QPixmap();
    return generateScreenMosaicPixmap(layersOf(m_pScreenInfo->getPGMLayers()), PGMPixmap);
}

QPixmap ScreenControl::generatePVWPixmap() const
{
    if (!hasDevice())
        return QPixmap();
    return generateScreenMosaicPixmap(m_pScreenInfo->getPVWLayers(), PVWPixmap);
}

QPixmap ScreenControl::generateScreenMosaicPixmap(const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                                  GeneratePixmapType type) const
{
    const Screen& s = *m_pScreenInfo;
    const QRect mosaic = s.getScreenMosaicRect();
    QRect canvas = mosaic;
    for (const auto& layer : layers)
        canvas = canvas.united(layer->getWindowRect());
    const QPoint origin = canvas.topLeft();
    const auto thumb = [&](const QRect& r) {
        return QRect((r.x() - origin.x()) / 5 + 40, (r.y() - origin.y()) / 5 + 40, r.width() / 5, r.height() / 5);
    };

    QImage image(canvas.width() / 5 + 80, canvas.height() / 5 + 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(23, 24, 26, 255));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    QPen pen(QColor(255, 255, 255, 255), 1, Qt::SolidLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    painter.save();
    const QRect outline = thumb(mosaic);
    painter.drawRects(&outline, 1);
    painter.restore();

    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    for (const auto& output : s.getOutputs()) {
        if (!output.data())
            continue;
        QRect area(output->getOrgPoint(), output->getFrameRate());
        if (output->getInterceptEnable()) {
            const QRect cut = output->getIntercept();
            area = QRect(output->getOrgPoint() + cut.topLeft(), cut.size());
        }
        const QRect t = thumb(area);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(t, QColor(45, 45, 51, 50));
        painter.drawRect(t);
        painter.drawText(t, Qt::AlignCenter, output->getName());
        painter.restore();
    }

    const auto bkg = type == PVWPixmap ? s.getPVWBKG() : s.getPGMBKG();
    if (bkg.data()) {
        const QPixmap picture = Orvaner::instance()->load(bkg->thumbKey(), QImage::Format_RGB32);
        if (!picture.isNull())
            painter.drawPixmap(outline, picture);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Stable by z-order: layers of equal z-order are all drawn, in list order.
    auto ordered = layers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    const auto device = s.getParent();
    for (const auto& layer : ordered) {
        const QRect t = thumb(layer->getWindowRect());
        const auto source = layer->getLayerSource();
        if (source.first == Layer::InputSource) {
            painter.drawPixmap(t, Layer::defaultPixmap());
            const auto input = device ? device->findInput(source.second) : Model::weak_RInput();
            if (input.data())
                painter.drawText(t, Qt::AlignCenter, input->getName());
        } else {
            painter.fillRect(t, Qt::black);
        }
        painter.save();
        painter.setPen(QPen(layer->getDefaultColor()));
        painter.drawRect(t);
        painter.restore();
    }

    const auto logo = type == PVWPixmap ? s.getPVWLogo() : s.getPGMLogo();
    if (logo.data()) {
        const QPoint pos = type == PVWPixmap ? s.getPVWLogoPos() : s.getPGMLogoPos();
        const QSize size = logo->size();
        const auto roundUp = [](double v) { return int(std::floor(v + 0.5)); };
        const QRect target(roundUp((pos.x() - origin.x()) / 5.0) + 40, roundUp((pos.y() - origin.y()) / 5.0) + 40,
                           roundUp(size.width() / 5.0), roundUp(size.height() / 5.0));
        const QPixmap picture = Orvaner::instance()->load(logo->thumbKey(), QImage::Format_ARGB32);
        if (!picture.isNull())
            painter.drawPixmap(target, picture);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

bool ScreenControl::capturePGM(QString& error)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    ScreenParameters map;
    map[Screen::PGMCapture] = true;
    if (!OperationInterface::instance()->execUpdateTask(map, *m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity();
        return false;
    }
    qDebug() << "PGM capture image :" << m_pScreenInfo->getLiveCaptureImage();
    return true;
}

} // namespace Tarvik
