// BKG and logo materials bound to the PVW and PGM buses.

#include <tarvik/screencontrol.h>

#include <tarvik/layercontrol.h>

#include "screencontrolparts.h"

#include <QDebug>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Internal::sendScreenBatch;

// Reads straight from the model without a check, so the screen must exist. bindMaterial and
// unbindMaterial both test m_pScreenInfo before they call it.
Model::weak_materail ScreenControl::boundMaterial(Bus bus, Material kind) const
{
    if (bus == Bus::PVW)
        return kind == Material::BKG ? m_pScreenInfo->getPVWBKG() : m_pScreenInfo->getPVWLogo();
    return kind == Material::BKG ? m_pScreenInfo->getPGMBKG() : m_pScreenInfo->getPGMLogo();
}

// Fills one of four slots, chosen by bus and kind. The bind is sent first and the model follows on
// success, so after a refused bind the model does not show the new material.
void ScreenControl::bindMaterial(Bus bus, Material kind, const Model::weak_materail& material)
{
    if (!m_pScreenInfo) {
        qCritical() << (bus == Bus::PVW ? "screen is nullptr." : "m_pScreenInfo is nullptr.");
        return;
    }
    // A slot that is already taken is emptied first, so replacing a material sends two updates:
    // the unbind of the old one, then the bind of the new one.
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

// Empties one slot in the same order as binding: send, then change the model. An empty slot sends
// nothing, so calling this twice is harmless.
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
    // Fetched before anything changes, because the message has to carry the material that is
    // leaving.
    const auto material = boundMaterial(bus, kind);
    if (material.isNull())
        return;
    ScreenParameters map;
    map[bus == Bus::PVW ? (bkg ? Screen::UnbindPVWBKG : Screen::UnbindPVWLogo)
                        : (bkg ? Screen::UnbindPGMBKG : Screen::UnbindPGMLogo)] = material;
    // The batch holds a bare pointer to the screen and must not outlive m_pScreenInfo; here it
    // ends with the function.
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

// Turns off the background role of the layers in one scene. Layers of the other scene and layers
// without the flag are left alone.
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
        // The window keeps its top left corner and takes the default size: a window at (100, 50)
        // stays there, whatever size it had as a background.
        map[Layer::WindowRect] = QRect(layer->getWindowRect().topLeft(), control.getDefulatSize());
        control.updateLayerData(map, true);
    }
}

} // namespace Tarvik
