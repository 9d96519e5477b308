// PGM after a switch (sync, swap, match) and clearing the buses.

#include <tarvik/screencontrol.h>

#include <tarvik/layercontrol.h>

#include "screencontrolparts.h"

#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Internal::layersOf;

namespace {

// Affects layers bound to a key pad. With onlyWhenDifferent set, a layer whose LED is already
// yellow is not written again.
void markKeyLed(Layer& layer, bool onlyWhenDifferent)
{
    if (layer.isBindKeyPad() && (!onlyWhenDifferent || layer.getLedColor() != Model::Led_Yellow))
        layer.setLedColor(Model::Led_Yellow);
}

} // namespace

// Brings the model's PGM in line after a take. Depending on the device setting, PVW is either
// copied and kept, or exchanged with PGM through swapPGM.
bool ScreenControl::syncPGM()
{
    if (!hasDevice())
        return false;
    Screen& s = *m_pScreenInfo;
    const auto device = s.getParent();
    if (s.isPGMFrozen())
        qDebug() << "Take Operation, PGM is Frozen!" << s.getName();
    qDebug() << "Take Operation, swap enable: " << device->isSwapPgmPvw();
    // Leaves before the take state is set, since swapPGM sets and clears it itself.
    if (device->isSwapPgmPvw())
        return swapPGM();

    // Stays set until the end of the copy. A new early return in between would have to clear it as
    // well.
    s.setScreenTakeState(true);
    // Both lists are copies, so the loops can take layers off the buses while walking through
    // them.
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
        // PGM gets what addLayer returns, and PVW is not unbound, so its layers remain there after
        // the copy.
        const auto copy = s.addLayer(layer);
        s.bind2PGM(copy, nullptr);
        markKeyLed(*layer, true);
    }
    qDebug() << "copy mode end!!! PVWlayerSize = " << s.getPVWLayers().size() << "PGMlayerSize = "
             << s.getPGMLayers().size() << "alllayerSize = " << s.getLayers().size();

    // Background and logo follow PVW too. If PVW has none, PGM loses its own, because the unbind
    // happens in either case.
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

// Exchanges layers, backgrounds, logos and logo positions between the buses. The take state covers
// the whole exchange.
bool ScreenControl::swapPGM()
{
    if (!hasDevice())
        return false;
    Screen& s = *m_pScreenInfo;
    auto* hub = Model::object_brige::instance();
    s.setScreenTakeState(true);
    // Both lists must be read before the first loop. If PGM were read later, it would already
    // contain the layers from PVW, and the second loop would send them straight back.
    const auto pvw = s.getPVWLayers();
    const auto pgm = s.getPGMLayers();
    qDebug() << "swap start, PVWListSize = " << pvw.size() << "PGMListSize = " << pgm.size();
    for (const auto& layer : pvw) {
        qDebug() << "swap add PVW Layer To PGM, cur PVWLayer" << layer->getName() << layer->getKeyNo();
        // A layer leaves its old bus and the selection before it is added to the other bus.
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

    // Both backgrounds are held before either slot is cleared; otherwise the second bind would
    // have nothing left to use. The logos and their positions below follow the same pattern.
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

// Makes PVW a match of PGM, the reverse direction of a take. The request is sent first, and a
// refusal leaves both buses as they were.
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
    // Old PVW layers are removed from the bus, the screen and the selection before any new ones
    // arrive, so the loop cannot hit a layer that was just added.
    for (const auto& layer : pvw) {
        s.removeFromPVW(layer);
        removeLayer(layer);
        hub->removeSelectedLayer(layer, m_pScreenInfo);
    }
    for (const auto& entry : pgm) {
        // Read before addLayer and then set on the layer it returns, so each new PVW layer has its
        // own number.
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

// Expects an existing screen, which matchPGM has checked. PVW is cleared first, so it ends up
// without a background when PGM has none. The result is true in either case.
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
    // The position is copied along with a logo; without one, the PVW position is not written.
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
    // A SingleLayer is bound as the object itself, with itself as the source. Other types get a
    // new Layer assigned from the original, which is passed along as the source.
    if (layer->getEnumType() == Layer::SingleLayer)
        return m_pScreenInfo->bind2PGM(layer, layer);
    auto copy = std::make_shared<Layer>();
    *copy = *layer;
    return m_pScreenInfo->bind2PGM(copy, layer);
}

// The steps run from left to right and stop at the first failure. Once both buses are cleared,
// clearLayers removes the layers still on the screen, and the frozen state goes last.
bool ScreenControl::clear()
{
    return clearPGM() && clearPVW(true) && clearLayers(true) && clearScreenInfo();
}

// Frozen layers are kept unless withFrozen is set. A failed removal ends the loop, and layers
// already removed stay removed.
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
    // Kept from before the bus is emptied, since the second loop needs these layers to remove them
    // from the screen.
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

// Takes the layers off the PVW bus in any case. With withFrozen false, frozen ones leave the bus
// but remain on the screen; clear() passes true to remove those as well.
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

// Lifts the freeze on PGM, the one setting reset here. If PGM is not frozen, nothing is sent and
// the call succeeds.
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

} // namespace Tarvik
