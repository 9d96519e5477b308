/*
 * Keeps one AUX screen in step with the device: its outputs, its layers on the PVW and PGM buses,
 * and its picture parameters. An edit is first sent as a request, and the model follows only if
 * the device accepts. New layers get a free key number, pass through createLayer and only then
 * join a bus, while every single-layer deletion ends in removeLayer. syncPGM is different: it
 * rebuilds PGM from PVW in the model and sends nothing. refreshModelInfo uses removeLayer to drop
 * duplicate and broken layers, so its clean-up reaches the device too.
 */
#include <tarvik/auxscreencontrol.h>

#include <tarvik/outputcontrol.h>

#include "screenbaseparts.h"

#include <control/controlproxyinterface.h>
#include <control/operationinterface.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::AuxLayer;
using Model::AuxScreen;
using AuxLayerList = std::vector<std::shared_ptr<AuxLayer>>;

using Internal::applyToScreenAndOutputs;

AuxScreenControl::AuxScreenControl(std::shared_ptr<Model::AuxScreen> screen) : m_pScreenInfo(std::move(screen)) {}

AuxScreenControl::~AuxScreenControl() = default;

// Used only to name the screen in log messages; empty when there is no screen.
QString AuxScreenControl::identity() const
{
    return m_pScreenInfo ? m_pScreenInfo->getName() + QLatin1Char(' ') + QString::number(m_pScreenInfo->getKeyNo())
                         : QString();
}

// A screen named "Wall" gives "Wall-PGM" or "Wall-PVW", so layers showing its two buses can be
// told apart. Other sources keep their plain name.
QString AuxScreenControl::getAuxLayerName(const QString& sourceName, Model::AuxLayer::SourceType source)
{
    switch (source) {
    case AuxLayer::ScreenPGMSource: return sourceName + QStringLiteral("-PGM");
    case AuxLayer::ScreenPVWSource: return sourceName + QStringLiteral("-PVW");
    default: return sourceName;
    }
}

// Returns the lowest key number not used on the given bus. With keys 0, 1 and 3 taken the result
// is 2. 255 is never handed out as a free key: it means that 0 to 254 are all taken or that the
// scene is neither PVW nor PGM. Each bus is numbered on its own, so a PVW and a PGM layer may
// share a number.
uchar AuxScreenControl::getLayerNextKeyNo(Model::AuxLayer::SceneType scene) const
{
    if (!m_pScreenInfo)
        return 0;
    AuxLayerList layers;
    if (scene == AuxLayer::PVWScene)
        layers = m_pScreenInfo->getPVWLayers();
    else if (scene == AuxLayer::PGMScene)
        layers = m_pScreenInfo->getPGMLayers();
    else
        return 255;
    std::vector<uchar> keys;
    keys.reserve(layers.size());
    for (const auto& layer : layers)
        keys.push_back(layer->getKeyNo());
    // binary_search below needs the keys in ascending order, and the layer list promises none.
    std::sort(keys.begin(), keys.end());
    for (int key = 0; key < 255; ++key) {
        if (!std::binary_search(keys.begin(), keys.end(), uchar(key)))
            return uchar(key);
    }
    return 255;
}

// The layer already carries its data; it enters the bus only when the device made it.
bool AuxScreenControl::createLayer(const std::shared_ptr<Model::AuxLayer>& layer, Model::AuxLayer::SceneType scene)
{
    std::map<AuxLayer::ParameterType, any> map;
    map[AuxLayer::CreateLayer] = layer;
    QString error;
    if (!OperationInterface::instance()->execCreateTask(map, layer, m_pScreenInfo, error)) {
        // The callers obtained the layer from the screen's addLayer(), so a refused one has to be
        // taken out of the screen's full list again. It has not been bound to a bus yet at this
        // point.
        m_pScreenInfo->removeFromAllList(layer);
        qCritical().noquote() << error;
        return false;
    }
    if (scene == AuxLayer::PVWScene)
        m_pScreenInfo->bind2PVW(layer);
    else if (scene == AuxLayer::PGMScene)
        m_pScreenInfo->bind2PGM(layer);
    return true;
}

bool AuxScreenControl::addLayer(Model::weak_RInput& input, const QRect& rect, Model::AuxLayer::SceneType scene)
{
    if (!m_pScreenInfo || !m_pScreenInfo->getParent() || !input.data())
        return false;
    auto layer = m_pScreenInfo->addLayer();
    layer->setName(getAuxLayerName(input->getName(), AuxLayer::InputSource));
    // The key is picked before createLayer binds the layer, so the search covers the layers
    // already on the bus.
    layer->setKeyNo(getLayerNextKeyNo(scene));
    layer->setSceneType(scene);
    layer->setWindowRect(rect);
    // Id and kind are set before the request, because the request carries the layer itself. The
    // reference to the input object follows only after the device has accepted.
    layer->setSourceId(input->getKeyNo());
    layer->setSourceType(AuxLayer::InputSource);
    if (!createLayer(layer, scene))
        return false;
    layer->setLayerSourceRefrence(input);
    return true;
}

bool AuxScreenControl::addLayer(std::weak_ptr<Model::Screen> weakScreen, Model::AuxLayer::SourceType source,
                                const QRect& rect, Model::AuxLayer::SceneType scene)
{
    const auto screen = weakScreen.lock();
    if (!screen || !m_pScreenInfo || !m_pScreenInfo->getParent())
        return false;
    // Same sequence as for an input, except that the caller chooses which bus of the source screen
    // is shown, and that choice also decides the suffix of the name.
    auto layer = m_pScreenInfo->addLayer();
    layer->setName(getAuxLayerName(screen->getName(), source));
    layer->setKeyNo(getLayerNextKeyNo(scene));
    layer->setSceneType(scene);
    layer->setWindowRect(rect);
    layer->setSourceId(screen->getKeyNo());
    layer->setSourceType(source);
    if (!createLayer(layer, scene))
        return false;
    layer->setLayerSourceRefrence(screen, source);
    return true;
}

// ---- Outputs ----------------------------------------------------------------------

bool AuxScreenControl::addOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    Model::Output& o = *output.data();
    AuxScreenParameters map;
    map[AuxScreen::OutputAdded] = o.getKeyNo();
    // getFrameRate returns a size here, not a rate; together with the origin it forms the
    // rectangle the output covers. The origin must therefore be right before this method runs.
    map[AuxScreen::AddedOutputRect] = QRect(o.getOrgPoint(), o.getFrameRate());
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << o.getName() << o.getKeyNo();
        return false;
    }
    m_pScreenInfo->addOutput(output);
    // Confirms that the model really took the output. The device has already accepted it by now,
    // so a false from here does not mean a refusal by the device.
    if (!m_pScreenInfo->containsOutput(output)) {
        qCritical() << "Failed to add output to screen data model.";
        return false;
    }
    Internal::inheritScreenSettings(*m_pScreenInfo, o);
    return true;
}

// Moves the output to its origin first and joins it second. The order matters because addOutput
// reads the origin back from the output to build the rectangle it sends.
bool AuxScreenControl::placeAndJoin(const Model::weak_ROutput& output, const QPoint& origin)
{
    if (!output.data())
        return false;
    std::map<Model::Output::ParameterType, any> map;
    map[Model::Output::OrgPoint] = origin;
    if (!OutputControl(output.data()).updateGeneralData(map)) {
        qCritical() << "Update output location information failed.";
        return false;
    }
    if (!addOutput(output)) {
        qCritical() << "Failed to add output to screen.";
        return false;
    }
    return true;
}

bool AuxScreenControl::addOutput(Model::weak_ROutput output, int row, int column)
{
    if (!m_pScreenInfo || !output.data())
        return false;
    output->setOrder(qMakePair(row, column));
    const QSize size = output->getFrameRate();
    // The origin is computed from this output's own size. For a 1920x1080 output, row 1 and column
    // 2 give the point (3840, 1080).
    return placeAndJoin(output, QPoint(column * size.width(), row * size.height()));
}

bool AuxScreenControl::addOutput(Model::weak_ROutput output, QPoint origin, bool)
{
    if (!m_pScreenInfo || !placeAndJoin(output, origin))
        return false;
    // This form also pushes the recalculated mosaic once the output has joined; the grid form
    // returns without doing so. The flag parameter is ignored.
    return updateScreenMosaicData();
}

bool AuxScreenControl::removeOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    Model::Output& o = *output.data();
    AuxScreenParameters map;
    map[AuxScreen::OutputRemoved] = o.getKeyNo();
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << o.getName() << o.getKeyNo();
        return false;
    }
    // The position and interception belong to the place on this screen, so they are reset on
    // leaving. The remaining parameters are reset only after the model confirms that the output is
    // gone.
    o.setOrgPoint(QPoint(0, 0));
    o.setInterceptEnable(false);
    m_pScreenInfo->removeOutput(output);
    if (m_pScreenInfo->containsOutput(output))
        return false;
    o.resetOutputParams();
    return true;
}

bool AuxScreenControl::removeOutputs(QList<Model::weak_ROutput> outputs)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    const auto batch = Internal::outputRemovalBatch(outputs, AuxScreen::OutputRemoved, m_pScreenInfo);
    QString error;
    // All removals travel in one call. If it is refused, the method returns before any output is
    // dropped from the model.
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error << identity();
        return false;
    }
    return Internal::dropRemovedOutputs(*m_pScreenInfo, outputs, [] {});
}

// ---- Layers -----------------------------------------------------------------------

bool AuxScreenControl::removeLayer(std::weak_ptr<Model::AuxLayer> weakLayer)
{
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return false;
    QString error;
    if (!OperationInterface::instance()->execRemoveTask(layer, m_pScreenInfo, error)) {
        qCritical().noquote() << error;
        return false;
    }
    // The device has deleted the layer: it leaves the model from whatever bus holds it.
    // A layer that a project file left on no bus is no exception, or it would stay drawn
    // and block every later clear of the AUX screen.
    m_pScreenInfo->removeFromPVW(layer);
    m_pScreenInfo->removeFromPGM(layer);
    // The result depends on the full list alone. The outcome of the two bus removals is not looked
    // at, since the layer need not be on either bus.
    return m_pScreenInfo->removeFromAllList(layer);
}

bool AuxScreenControl::removeAllLayer(std::vector<std::shared_ptr<Model::AuxLayer>> layers)
{
    if (!m_pScreenInfo)
        return false;
    // Stops at the first layer that cannot be removed; those before it are already gone from
    // device and model. The list is taken by value, so removals do not disturb the loop.
    for (const auto& layer : layers) {
        if (!removeLayer(layer))
            return false;
    }
    return true;
}

bool AuxScreenControl::clearLayers()
{
    return m_pScreenInfo && removeAllLayer(m_pScreenInfo->getLayers());
}

// Makes PGM show what PVW holds: the old PGM layers are discarded and each PVW layer is duplicated
// onto PGM. PVW itself keeps its layers.
bool AuxScreenControl::syncPGM()
{
    if (!m_pScreenInfo || !m_pScreenInfo->getParent())
        return false;
    AuxScreen& s = *m_pScreenInfo;
    s.setScreenTakeState(true);
    // Both lists are copied up front, because the loops below change the screen's own lists while
    // they run.
    const auto pvw = s.getPVWLayers();
    const auto pgm = s.getPGMLayers();
    for (const auto& layer : pgm) {
        s.removeFromPGM(layer);
        s.removeFromAllList(layer);
        // A discarded layer must also leave the selection, or the selection would go on referring
        // to a layer the screen no longer has.
        Model::object_brige::instance()->removeSelectedAuxLayer(layer, m_pScreenInfo);
    }
    for (const auto& layer : pvw) {
        // PGM gets a separate object rather than the PVW layer itself, so the two buses do not
        // share one layer. Binding follows the assignment, which would otherwise overwrite
        // anything binding sets on the copy.
        auto copy = s.addLayer(layer);
        *copy = *layer;
        s.bind2PGM(copy);
    }
    s.setScreenTakeState(false);
    s.setScreenBeenTaked(true);
    return true;
}

// ---- Parameters -------------------------------------------------------------------

bool AuxScreenControl::updateModelData(const AuxScreenParameters& map, bool send)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    if (map.empty())
        return true;
    // A refusal returns before the first setter, so the model keeps all its old values. With
    // `send` false the map is applied directly, as the batch form needs.
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
            qCritical().noquote() << "Update screen params failed, because" << error << identity();
            return false;
        }
    }
    AuxScreen& s = *m_pScreenInfo;
    const auto has = [&](AuxScreen::ParameterType key) { return hasParameter(map, key); };
    // Only the keys tested below reach the model. Others, such as Outputs and FullDetail, serve
    // the device request alone.
    if (has(AuxScreen::Name))
        s.setName(getParameter<QString>(AuxScreen::Name, map));
    if (has(AuxScreen::Rect))
        s.setRect(getParameter<QRect>(AuxScreen::Rect, map));
    if (has(AuxScreen::MosaicRect))
        s.setScreenMosaicRect(getParameter<QRect>(AuxScreen::MosaicRect, map));
    if (has(AuxScreen::RefreshRate))
        s.setRefreshRate(getParameter<float>(AuxScreen::RefreshRate, map));
    if (has(AuxScreen::FollowPreset))
        s.setFollowedPreset(getParameter<bool>(AuxScreen::FollowPreset, map));
    // The lambdas are generic because one body has to work on the screen as well as on its
    // outputs, which offer the same setters. The template argument names the type the value is
    // read as.
    applyToScreenAndOutputs<double>(map, AuxScreen::Gamma, s, [](auto& t, double v) { t.getColorProperty().setGamma(v); });
    applyToScreenAndOutputs<int>(map, AuxScreen::Saturation, s,
                                 [](auto& t, int v) { t.getColorProperty().setSaturation(v); });
    applyToScreenAndOutputs<int>(map, AuxScreen::Tone, s, [](auto& t, int v) { t.getColorProperty().setTone(v); });
    applyToScreenAndOutputs<s_RGBAll>(map, AuxScreen::RgbBrightness, s,
                                      [](auto& t, const s_RGBAll& v) { t.getColorProperty().setRgbBrightness(v); });
    applyToScreenAndOutputs<s_RGBAll>(map, AuxScreen::RgbContrast, s,
                                      [](auto& t, const s_RGBAll& v) { t.getColorProperty().setRgbContrast(v); });
    applyToScreenAndOutputs<unsigned int>(map, AuxScreen::TestPatternKey, s,
                                          [](auto& t, unsigned int v) { t.setTestPattern(v); });
    applyToScreenAndOutputs<int>(map, AuxScreen::TestPatternGrid, s, [](auto& t, int v) { t.setTestPatternGrid(v); });
    applyToScreenAndOutputs<int>(map, AuxScreen::TestPatternSpeed, s, [](auto& t, int v) { t.setTestPatternSpeed(v); });
    applyToScreenAndOutputs<int>(map, AuxScreen::TestPatternBright, s, [](auto& t, int v) { t.setTestPatternBright(v); });
    return true;
}

bool AuxScreenControl::updateModelData(
    const std::vector<std::pair<AuxScreenParameters, std::shared_ptr<Model::AuxScreen>>>& batch)
{
    QString error;
    // The whole batch goes to the device in a single call, and no model is touched if that call
    // fails.
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error;
        return false;
    }
    for (const auto& entry : batch) {
        if (!entry.second)
            continue;
        // `send` is false because the batch has already been sent; true would send each entry a
        // second time.
        if (!AuxScreenControl(entry.second).updateModelData(entry.first, false)) {
            qCritical().noquote() << "failed, because" << error;
            return false;
        }
    }
    return true;
}

bool AuxScreenControl::updateScreenFullDatail()
{
    AuxScreenParameters map;
    // A null screen is caught by updateModelData. As FullDetail has no setter there, this sends
    // the screen's full state without altering the model.
    map[AuxScreen::FullDetail] = m_pScreenInfo;
    return updateModelData(map, true);
}

bool AuxScreenControl::updateScreenMosaicData()
{
    if (!m_pScreenInfo)
        return false;
    AuxScreenParameters map;
    // The rectangle is calculated afresh from the model and is stored there by updateModelData
    // only after the device accepts it. The outputs are sent along but not written back.
    map[AuxScreen::MosaicRect] = m_pScreenInfo->calcScreenMosaicRect();
    map[AuxScreen::Outputs] = m_pScreenInfo->getOutputs();
    return updateModelData(map, true);
}

QRectF AuxScreenControl::getScreenMosaicRect() const
{
    if (!m_pScreenInfo) {
        qCritical() << "m_pScreenInfo is nullptr!";
        return QRectF();
    }
    // Starts from a null rectangle, which united() ignores, so the first output defines the
    // initial area. Two 1920x1080 outputs side by side give 3840x1080; without outputs the result
    // stays null. Each rectangle is rounded to whole numbers before it is joined.
    QRectF result;
    for (const auto& output : m_pScreenInfo->getOutputs())
        result = result.united(QRectF(m_pScreenInfo->getMosaicRect(output).toRect()));
    return result;
}

// ---- Consistency pass -------------------------------------------------------------

bool AuxScreenControl::holds(const std::shared_ptr<Model::AuxLayer>& layer) const
{
    // Compares the objects and not their key numbers, since duplicates share a key. The removal
    // steps need this test because they walk snapshots that may still list layers already removed.
    const auto layers = m_pScreenInfo->getLayers();
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// Of layers sharing a key number the first stays; the later ones leave device and model.
void AuxScreenControl::removeDuplicates(const std::vector<std::shared_ptr<Model::AuxLayer>>& snapshot)
{
    // With keys 4, 7, 4 the third layer goes. If three layers share a key, the first one removes
    // the other two, and the outer loop then skips them because the screen no longer holds them.
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const auto& layer = snapshot[i];
        if (!holds(layer))
            continue;
        for (size_t j = i + 1; j < snapshot.size(); ++j) {
            const auto& other = snapshot[j];
            if (other->getKeyNo() != layer->getKeyNo() || !holds(other))
                continue;
            qCritical().noquote() << "[AuxScreenControl] remove same aux layer:" << layer->getKeyNo() << " "
                                  << layer->getName() << "and" << other->getKeyNo() << " " << other->getName();
            removeLayer(other);
        }
    }
}

void AuxScreenControl::removeBroken(const std::vector<std::shared_ptr<Model::AuxLayer>>& snapshot, bool all,
                                    const char* message)
{
    for (const auto& layer : snapshot) {
        // Already taken out by the duplicate step.
        if (!holds(layer))
            continue;
        // A layer that passes checkData stays unless `all` is set, in which case sound layers are
        // removed as well.
        if (layer->checkData() && !all)
            continue;
        qCritical().noquote() << message << layer->getKeyNo() << " " << layer->getName();
        removeLayer(layer);
    }
}

void AuxScreenControl::refreshModelInfo()
{
    if (!m_pScreenInfo) {
        qCritical() << "m_pScreenInfo is nullptr.";
        return;
    }
    // Without outputs nothing can show a layer, so both buses are emptied entirely.
    const bool all = m_pScreenInfo->getOutputs().isEmpty();
    if (all)
        qDebug() << "[AuxScreenControl] AuxScreen output is empty";
    // Duplicates are searched for within one bus at a time, because key numbers are only distinct
    // per bus. They go first so that removeBroken can pass over them.
    const auto pvw = m_pScreenInfo->getPVWLayers();
    removeDuplicates(pvw);
    removeBroken(pvw, all, "[AuxScreenControl] remove aux layer from pvw:");
    // Read only after the PVW pass: removeLayer takes a layer off both buses, so this list no
    // longer contains anything removed above.
    const auto pgm = m_pScreenInfo->getPGMLayers();
    removeDuplicates(pgm);
    removeBroken(pgm, all, "[AuxScreenControl] remove aux layer from pgm:");
}

} // namespace Tarvik
