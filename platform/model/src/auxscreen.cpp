/*
 * Manages the layers of an AUX screen in three lists: all its layers, those bound to PVW and those
 * bound to PGM. A layer enters the first list through addLayer() and joins a bus by a separate
 * bind call. Each change to a list emits its specific signal first and signal_ModelChanged last.
 * The geometry methods derive the screen's area from its outputs on demand.
 */
#include "layerlist.h"

#include <model/auxscreen.h>

#include <algorithm>

namespace Model {

AuxScreen::AuxScreen(QObject* parent) : ScreenBase(parent)
{
    // Has to be set before an output is added, since uses are counted under this kind and the base
    // class starts with the one for normal screens.
    m_outputKind = QByteArrayLiteral("Model::AuxScreen");
    setScreenType(AuxScreenType);
}

AuxScreen::~AuxScreen() = default;

std::shared_ptr<AuxScreen> AuxScreen::self() const
{
    // The const_pointer_cast is needed because weak_from_this() in a const method yields a pointer
    // to const. The result is null while no shared_ptr owns the screen.
    return std::static_pointer_cast<AuxScreen>(std::const_pointer_cast<ScreenBase>(weak_from_this().lock()));
}

std::shared_ptr<AuxLayer> AuxScreen::adopt(const std::shared_ptr<AuxLayer>& layer)
{
    // The parent is set before the signals go out, so a listener finds the layer already attached.
    layer->setParent(self());
    layer->setSceneType(AuxLayer::NoScene);
    m_layers.push_back(layer);
    emit signal_layerAdded();
    emit signal_ModelChanged();
    return layer;
}

std::shared_ptr<AuxLayer> AuxScreen::addLayer()
{
    return adopt(std::make_shared<AuxLayer>());
}

std::shared_ptr<AuxLayer> AuxScreen::addLayer(const std::shared_ptr<AuxLayer>& stored)
{
    // Stores a copy, so later edits to the passed layer do not reach the screen; a null argument
    // gives a default layer.
    return adopt(stored ? std::make_shared<AuxLayer>(*stored) : std::make_shared<AuxLayer>());
}

std::shared_ptr<AuxLayer> AuxScreen::findLayer(uchar keyNo, AuxLayer::SceneType scene) const
{
    // Any scene other than PGMScene or PVWScene searches the full layer list.
    const auto& list = scene == AuxLayer::PGMScene ? m_pgm : scene == AuxLayer::PVWScene ? m_pvw : m_layers;
    for (const auto& l : list)
        if (l->getKeyNo() == keyNo)
            return l;
    return {};
}

uchar AuxScreen::getLayerNextKeyNo(AuxLayer::SceneType scene) const
{
    const auto& list = scene == AuxLayer::PGMScene ? m_pgm : m_pvw;
    // Picks the lowest free number: with 0, 1 and 3 taken it returns 2. The result 255 means that
    // 0 to 254 are all in use.
    for (int key = 0; key < 255; ++key)
        if (std::none_of(list.begin(), list.end(), [&](const auto& l) { return l->getKeyNo() == key; }))
            return uchar(key);
    return 255;
}

// Leaves the PGM list alone, so moving a layer between buses also needs removeFromPGM().
void AuxScreen::bind2PVW(const std::shared_ptr<AuxLayer>& layer)
{
    if (!Internal::appendOnce(m_pvw, layer))
        return;
    layer->setSceneType(AuxLayer::PVWScene);
    emit signal_PVWBind(layer);
    emit signal_ModelChanged();
}

bool AuxScreen::removeFromPVW(const std::shared_ptr<AuxLayer>& layer)
{
    if (!Internal::eraseOne(m_pvw, layer))
        return false;
    emit signal_PVWRemoved(layer);
    emit signal_ModelChanged();
    return true;
}

void AuxScreen::bind2PGM(const std::shared_ptr<AuxLayer>& layer)
{
    if (!Internal::appendOnce(m_pgm, layer))
        return;
    layer->setSceneType(AuxLayer::PGMScene);
    emit signal_PGMBind(layer);
    emit signal_ModelChanged();
}

bool AuxScreen::removeFromPGM(const std::shared_ptr<AuxLayer>& layer)
{
    if (!Internal::eraseOne(m_pgm, layer))
        return false;
    emit signal_PGMRemoved(layer);
    emit signal_ModelChanged();
    return true;
}

bool AuxScreen::removeFromAllList(const std::shared_ptr<AuxLayer>& layer)
{
    // Acts as the gate: a layer that is not in the full list is not taken off the buses either.
    if (!Internal::eraseOne(m_layers, layer))
        return false;
    removeFromPVW(layer);
    removeFromPGM(layer);
    emit signal_layerRemoved();
    emit signal_ModelChanged();
    return true;
}

QRectF AuxScreen::getMosaicRect(const weak_ROutput& output) const
{
    return QRectF(getOutputRect(output));
}

QRect AuxScreen::getOutputRect(const weak_ROutput& output) const
{
    Output* out = output.data();
    // An output that has gone gives a null rectangle.
    return out ? QRect(out->getOrgPoint(), out->getFrameRate()) : QRect();
}

QRect AuxScreen::calcScreenMosaicRect() const
{
    QRect united;
    // Uniting with a null rectangle changes nothing, so vanished outputs drop out. Outputs of
    // 1920x1080 at (0,0) and (1920,0) give 3840x1080 at (0,0).
    for (const auto& o : getOutputs())
        united = united.united(getOutputRect(o));
    return united;
}

bool AuxScreen::checkData() const
{
    if (getKeyNo() >= 255)
        return false;
    const auto me = self();
    // A screen without layers passes; otherwise each layer must be non-null and name this screen
    // as its parent.
    return std::all_of(m_layers.begin(), m_layers.end(), [&](const auto& l) { return l && l->getParent() == me; });
}

} // namespace Model
