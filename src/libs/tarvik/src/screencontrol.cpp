// The screen controller's general updates of the screen and the layers on its PVW and PGM
// buses: creating, adding, removing and selecting them.
#include <tarvik/screencontrol.h>

#include <tarvik/layercontrol.h>
#include <tarvik/modeldatamanager.h>
#include <tarvik/outputcontrol.h>

#include "screenbaseparts.h"
#include "screencontrolparts.h"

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
using Internal::LayerList;
using Internal::layersOf;
using Internal::sendScreenBatch;

namespace {

// Builds the colour groups that getDefaultLayerColor indexes. Its modulus of 7 must stay equal to
// the number of groups here, and no group may be empty, because the group size is used as a
// divisor. The groups may differ in length: six hold 16 colours and the last holds 4.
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

// Compares the layer object itself, not its key number, with the first member of each PGM entry;
// the second member is a number, which removeLayersFromBus compares with key numbers.
bool isOnPGMOf(const Model::Screen& screen, const std::shared_ptr<Model::Layer>& layer)
{
    const auto pgm = screen.getPGMLayers();
    return std::any_of(pgm.begin(), pgm.end(), [&](const auto& entry) { return entry.first == layer; });
}

using Internal::applyToScreenAndOutputs;

} // namespace

namespace Internal {

// One device call for a batch of screen maps; a refusal is logged with the details.
bool sendScreenBatch(const std::vector<std::pair<ScreenParameters, Screen*>>& batch, const QString& details)
{
    // The batch holds raw screen pointers, so the caller has to keep those screens alive until
    // this call returns.
    QString error;
    if (OperationInterface::instance()->execUpdateTask(batch, error))
        return true;
    qCritical().noquote() << "failed, because" << error << details;
    return false;
}

} // namespace Internal

// Steps through the groups first and through the colours of a group second, so neighbouring
// numbers get colours from different groups. Number 8 gives group 8 % 7 = 1 and colour 8 / 7 = 1.
// The short last group repeats sooner: 6 and 34 both land on its first colour, since 34 / 7 = 4
// and 4 % 4 = 0.
QColor getDefaultLayerColor(int n)
{
    // The palette is built on the first call and then shared by later ones.
    static const QList<QList<QColor>> palette = buildPalette();
    // Negative numbers wrap like the unsigned key numbers they stand for.
    const unsigned value = unsigned(n);
    const auto& group = palette.at(int(value % 7u));
    return group.at(int((value / 7u) % unsigned(group.size())));
}

ScreenControl::ScreenControl(std::shared_ptr<Model::Screen> screen) : m_pScreenInfo(std::move(screen)) {}

ScreenControl::~ScreenControl() = default;

// True only when there is a screen and it has a parent device; the bus operations rely on both
// being present.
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

// Dereferences the screen without a test, so callers must have made sure that it exists. Nothing
// in the model changes here; a caller that gets false has to undo its own preparations.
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
    // The check works on a copy, so the caller's map stays as it was. A copy that is empty
    // afterwards counts as success, with no device call and no model change.
    ScreenParameters checked = map;
    ModelDataManager::instance()->checkModelData(checked, m_pScreenInfo.get());
    if (checked.empty())
        return true;
    // The device comes first: if it refuses, the function returns before any setter below has run,
    // and the model keeps its old values. Callers pass false for send when the device already has
    // the change, as the batch overload does.
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(checked, m_pScreenInfo, error)) {
            qCritical().noquote() << "failed, because" << error << identity();
            return false;
        }
    }

    Screen& s = *m_pScreenInfo;
    // Each key is tested before it is read, so a map may carry any subset of them and the absent
    // settings stay untouched.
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
    // This writes the same property as EffectType, so with both keys in one map the restored
    // effect is the one that stays.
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
    // Runs after KeyPageAdd, so a map with both keys sets the key page first and resets the given
    // one afterwards.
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
    // These lambdas take their target as auto because the same one runs on the screen and then on
    // each live output, which are different types sharing these setters.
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

// Sends the whole batch in one device call and then brings each screen's model up to date through
// a temporary controller. That second step passes send as false, otherwise each map would reach
// the device twice. If the device refuses the batch, no screen's model is touched.
bool ScreenControl::updateModelData(const std::vector<std::pair<ScreenParameters, std::shared_ptr<Model::Screen>>>& batch)
{
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error;
        return false;
    }
    for (const auto& entry : batch) {
        // An entry without a screen has no model to update and is passed over.
        if (entry.second)
            ScreenControl(entry.second).updateModelData(entry.first, false);
    }
    return true;
}

bool ScreenControl::updateScreenFullDatail()
{
    ScreenParameters map;
    // The setters in updateModelData have no branch for this key, so it serves the device call
    // alone and changes no screen property there.
    map[Screen::FullDetail] = m_pScreenInfo;
    return updateModelData(map, true);
}

// Decides whether the screen has all the outputs its layout asks for. A screen without a device or
// without outputs is never complete. With free placement one output is enough; otherwise the count
// must equal the grid, so a 2 by 3 grid needs exactly 6 outputs.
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
    // Type and capacity are read without a presence test, so the map has to carry both keys.
    const auto type = getParameter<Layer::Type>(Screen::NewLayerType, map);
    const auto capacity = getParameter<Model::CapacityMode>(Screen::NewLayerCapacity, map);
    auto layer = m_pScreenInfo->addLayer();
    if (!layer)
        return nullptr;
    layer->setParent(m_pScreenInfo);
    // The scene only steers the choice of the name. The layer is not on a bus yet; addLayerToBus
    // sets its scene and key number later.
    layer->setName(newLayerName(capacity, type, scene));
    layer->setCapacity(capacity);
    layer->setEnumType(type);
    return layer;
}

// Looks for a name that isExsitLayer does not report for the given scene. The number rises by one
// for each layer of the same type and scene while the candidate is taken: with numbers 1 and 2
// held by two such layers, the loop ends with 3. The capacity has no influence on the name.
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
    // The count can end on a name a layer of another type holds on this bus: go on to
    // the next free one.
    while (m_pScreenInfo->isExsitLayer(candidate, scene)) {
        ++n;
        candidate = tr("layer %1").arg(n);
    }
    return candidate;
}

// Returns the lowest key number that no layer on the bus uses: with 0, 1 and 3 taken it returns 2.
// The result 255 means that there is none, either because 0 to 254 are all in use or because the
// scene is neither PVW nor PGM. A controller without a screen returns 0, so the two public
// wrappers test for the device first.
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
    // There is a place for each uchar value, so a layer that carries 255 can be marked too,
    // although the search below stops at 254.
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

// Without a device this gives 255, the same answer as for a full bus, so addLayerToBus needs only
// one test.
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

// Shared path for both buses; the callers have already checked the layer, the screen and its
// device. The layer gets its number, colour and scene first, because the map sent to the device
// carries the layer object itself. The bus lists change only after the device has accepted it, so
// up to that point restoring three fields is enough to undo the move.
bool ScreenControl::addLayerToBus(const std::shared_ptr<Model::Layer>& layer, Model::Layer::SceneType scene, bool send,
                                  bool newKey, bool givenKey, uchar keyNo)
{
    const auto device = m_pScreenInfo->getParent();
    const bool toPVW = scene == Layer::PVWScene;
    const uchar oldKey = layer->getKeyNo();
    const QColor oldColor = layer->getDefaultColor();
    const Layer::SceneType oldScene = layer->getSceneType();
    // Puts back exactly the fields changed below before the send. A new field that is changed in
    // that stretch has to be saved and restored here as well.
    const auto restore = [&] {
        layer->setKeyNo(oldKey);
        layer->setDefaultColor(oldColor);
        layer->setSceneType(oldScene);
    };

    // A given number wins over a new one and is not compared with the numbers on the bus, so the
    // caller answers for it being free. With neither flag the layer keeps the number it has.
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
    // The colour depends on the key number, so it has to follow the numbering above. A PGM number
    // is first turned into its PVW number, which gives a layer the same default colour on both
    // buses.
    layer->setDefaultColor(getDefaultLayerColor(toPVW ? layer->getKeyNo() : device->getPVWLayerId(layer->getKeyNo())));
    layer->setSceneType(scene);

    // Passes the layer's own order, window and source through LayerControl without sending them.
    // An input source is looked up again by its number on the device of the layer's parent screen;
    // a layer without one gets an empty input reference.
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
    // A shared layer may already have its PGM entry, so the second bind is made only when the
    // layer was not found there.
    if (toPVW) {
        m_pScreenInfo->bind2PVW(layer);
        if (layer->getEnumType() == Layer::SingleLayer && layer->takeFlag() && !onPGM)
            m_pScreenInfo->bind2PGM(layer, layer);
        layer->setSceneType(Layer::PVWScene);
    } else if (!onPGM) {
        m_pScreenInfo->bind2PGM(layer, nullptr);
    }

    // The border goes out last, once the layer is on its bus, and reaches the device only if the
    // caller asked for sending.
    LayerParameters border;
    border[Layer::BorderWidth] = layer->getBorderWidth();
    border[Layer::BorderHeight] = layer->getBorderHeight();
    border[Layer::BorderColor] = layer->getBorderColor();
    LayerControl::updateLayerData(border, LayerList{layer}, send);
    return true;
}

// Takes the layer out of the selection before the screen drops it, so the selection does not keep
// a layer the screen no longer has. The locked pointer keeps the layer alive through both steps.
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

// Takes the layers off one bus without deleting them from the screen. The device gets all of them
// in one call, and a refusal leaves every layer and both buses as they were. An empty list is a
// success and sends nothing.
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
        // Marks the layer as being on no bus before the lists are changed.
        layer->setSceneType(Layer::NoScene);
        bool removed;
        if (fromPVW) {
            // A single layer on PVW can have a partner on PGM, found by the number stored in the
            // PGM entry. Taking the layer with key number 3 off PVW also takes off the first PGM
            // entry whose number is 3.
            if (layer->getEnumType() == Layer::SingleLayer) {
                for (const auto& entry : m_pScreenInfo->getPGMLayers()) {
                    if (entry.second == layer->getKeyNo()) {
                        m_pScreenInfo->removeFromPGM(entry.first);
                        // Leaves the loop right after the removal, so it does not go on through a
                        // list that has just changed.
                        break;
                    }
                }
            }
            removed = m_pScreenInfo->removeFromPVW(layer);
        } else {
            // The source is released in the model only, since the device was already told to take
            // the layer off if sending was wanted.
            LayerControl(layer).freeSource(false);
            removed = m_pScreenInfo->removeFromPGM(layer);
        }
        if (!removed) {
            qCritical().noquote() << (fromPVW ? "remove layer from pvw error" : "remove layer from PGM error :")
                                  << layer->getName() + QStringLiteral("  ") + QString::number(layer->getKeyNo());
            // Stops at the first layer the bus does not give up; the layers before it stay
            // removed.
            return false;
        }
    }
    return true;
}

// Groups the layers by their screen, so each screen gets one map with its full selection. Layers
// a1, b1, a2 of screens A and B give two maps: a1 and a2 for A, b1 for B. Layers without a screen
// are left out.
bool ScreenControl::selectLayers(std::vector<std::shared_ptr<Model::Layer>> layers)
{
    if (layers.empty())
        qCritical() << "vector<Layer> objects is empty";
    std::vector<std::pair<ScreenParameters, Screen*>> batch;
    // Runs parallel to the batch: the screen at index i belongs to the map at index i, so both
    // must grow together. It also holds the screens alive while the batch refers to them by raw
    // pointer.
    std::vector<std::shared_ptr<Screen>> screens;
    for (const auto& layer : layers) {
        const auto screen = layer ? layer->getParent() : nullptr;
        if (!screen)
            continue;
        const auto found = std::find(screens.begin(), screens.end(), screen);
        if (found != screens.end()) {
            auto& entry = batch[size_t(found - screens.begin())].first[Screen::SelectLayers];
            // The list is taken out of the stored value as a copy, so it has to be written back
            // after the new layer is added.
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
    // The request holds one null layer and no screen, so it does not depend on which layers were
    // passed in; they matter only for the message above.
    map[Screen::CancelLayerSelection] = LayerList{std::shared_ptr<Layer>()};
    batch.emplace_back(std::move(map), nullptr);
    return sendScreenBatch(batch);
}

// Picks the neighbour to select after the given layer: the following one in PVW order, or the one
// before it for the last. With a, b, c on PVW, a gives b and c gives b. The only layer on the bus
// has no neighbour and gives null.
std::shared_ptr<Model::Layer> ScreenControl::getNextSelectedLayer(std::shared_ptr<Model::Layer> layer) const
{
    if (!m_pScreenInfo)
        return nullptr;
    const auto pvw = m_pScreenInfo->getPVWLayers();
    const int n = int(pvw.size());
    // A layer that is not on PVW gets the index n, which fails both tests below and ends in null.
    const int i = int(std::find(pvw.begin(), pvw.end(), layer) - pvw.begin());
    if (i < n - 1)
        return pvw[size_t(i + 1)];
    if (i == n - 1 && i - 1 >= 0)
        return pvw[size_t(i - 1)];
    return nullptr;
}

// Returns the rectangle around all outputs the layer's window overlaps. With two 1920 by 1080
// outputs side by side, a window from x 1800 to 2000 gives 3840 by 1080. A window that overlaps no
// output gives an empty rectangle.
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
        // getFrameRate supplies the width and height of the output's area here, not a rate.
        const QRectF area(output->getOrgPoint(), output->getFrameRate());
        // Sharing just an edge is no overlap: a window starting at x 1920 does not take in an
        // output that ends there. The first hit replaces the empty result instead of being united
        // with it.
        if (area.intersects(window))
            result = result.isEmpty() ? area : result.united(area);
    }
    return result;
}

// Tells whether moving a window changes the set of outputs it touches. Moving within outputs 1 and
// 2 gives false; moving from output 1 to output 2 gives true, although the count stays the same.
// Without a screen the answer is false.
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
    // Different counts already prove different sets, so the sorting is needed only for equal ones.
    if (oldKeys.size() != newKeys.size())
        return true;
    std::sort(oldKeys.begin(), oldKeys.end());
    std::sort(newKeys.begin(), newKeys.end());
    return oldKeys != newKeys;
}

} // namespace Tarvik
