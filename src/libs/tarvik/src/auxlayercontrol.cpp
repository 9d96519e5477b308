/*
 * Carries changes of one AUX layer to the device and, once accepted, into the model. A source
 * binding is turned into a parameter map and goes through updateLayerData, which asks the device
 * first and then lets updateLayerModel copy the entries into the layer. copySync fills the same
 * kind of map but writes it straight to the model. The create and delete requests go to the device
 * only and leave the model as it is.
 */
#include <tarvik/auxlayercontrol.h>

#include <control/controlproxyinterface.h>
#include <control/operationinterface.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>

namespace Tarvik {

using Model::AuxLayer;

namespace {

// The source entry of a map for a source kind; the other kinds add nothing.
void putSource(AuxLayerParameters& map, const Model::Device& device, uchar keyNo, AuxLayer::SourceType source)
{
    // A kind without a case leaves the map empty, and updateLayerData then reports success without
    // a device call.
    switch (source) {
    case AuxLayer::InputSource: map[AuxLayer::SourceInput] = device.findInput(keyNo); break;
    case AuxLayer::ScreenPGMSource: map[AuxLayer::SourceScreenPGM] = device.findScreen(keyNo); break;
    case AuxLayer::ScreenPVWSource: map[AuxLayer::SourceScreenPVW] = device.findScreen(keyNo); break;
    }
}

} // namespace

AuxLayerControl::AuxLayerControl(std::shared_ptr<Model::AuxLayer> layer) : m_pLayer(std::move(layer)) {}

AuxLayerControl::~AuxLayerControl() = default;

bool AuxLayerControl::updateLayerData(const AuxLayerParameters& map, bool send)
{
    const auto screen = m_pLayer ? m_pLayer->getParent() : nullptr;
    // The layer must sit in a screen that belongs to a device. This test also protects
    // updateLayerModel, which uses m_pLayer unchecked.
    if (!screen || !screen->getParent())
        return false;
    if (map.empty())
        return true;
    if (send) {
        QString error;
        if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pLayer, error)) {
            qCritical().noquote() << error;
            return false;
        }
    }
    // With `send` false this is reached without a device call, so only the model changes.
    updateLayerModel(map);
    return true;
}

void AuxLayerControl::updateLayerModel(const AuxLayerParameters& map)
{
    // Absent keys leave their property alone. Should a map hold several sources, they are applied
    // in the order input, PVW, PGM.
    if (hasParameter(map, AuxLayer::Name))
        m_pLayer->setName(getParameter<QString>(AuxLayer::Name, map));
    if (hasParameter(map, AuxLayer::SourceInput))
        m_pLayer->setLayerSourceRefrence(getParameter<Model::weak_RInput>(AuxLayer::SourceInput, map));
    if (hasParameter(map, AuxLayer::SourceScreenPVW))
        m_pLayer->setLayerSourceRefrence(getParameter<std::shared_ptr<Model::Screen>>(AuxLayer::SourceScreenPVW, map),
                                         AuxLayer::ScreenPVWSource);
    if (hasParameter(map, AuxLayer::SourceScreenPGM))
        m_pLayer->setLayerSourceRefrence(getParameter<std::shared_ptr<Model::Screen>>(AuxLayer::SourceScreenPGM, map),
                                         AuxLayer::ScreenPGMSource);
}

bool AuxLayerControl::bindLayerSource(uchar keyNo, Model::AuxLayer::SourceType source)
{
    const auto screen = m_pLayer ? m_pLayer->getParent() : nullptr;
    const auto device = screen ? screen->getParent() : nullptr;
    if (!device)
        return false;
    AuxLayerParameters map;
    putSource(map, *device, keyNo, source);
    return updateLayerData(map, true);
}

bool AuxLayerControl::sendCreatLayer2Device()
{
    if (!m_pLayer) {
        qCritical() << "layer model is nullptr, creat layer failed.";
        return false;
    }
    const auto screen = m_pLayer->getParent();
    if (!screen)
        return false;
    AuxLayerParameters map;
    map[AuxLayer::CreateLayer] = m_pLayer;
    QString error;
    // The request names both the layer and its parent, so the layer must already belong to a
    // screen.
    if (!OperationInterface::instance()->execCreateTask(map, m_pLayer, screen, error)) {
        qCritical().noquote() << error;
        return false;
    }
    return true;
}

bool AuxLayerControl::sendDeleteLayer2Device()
{
    if (!m_pLayer) {
        qCritical() << "layer model is nullptr, delete layer failed.";
        return false;
    }
    const auto screen = m_pLayer->getParent();
    if (!screen)
        return false;
    QString error;
    if (!OperationInterface::instance()->execRemoveTask(m_pLayer, screen, error)) {
        qCritical().noquote() << error;
        return false;
    }
    return true;
}

bool AuxLayerControl::copySync(std::shared_ptr<Model::AuxLayer> other, bool)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !m_pLayer || !other)
        return false;
    // Clearing comes before the comparisons, so they run against the cleared layer and not its
    // former values.
    m_pLayer->clear();
    AuxLayerParameters map;
    if (other->getName() != m_pLayer->getName())
        map[AuxLayer::Name] = other->getName();
    // Kind and id are compared together, since input 3 and screen 3 share an id. The source is
    // looked up on the active device, whereas bindLayerSource uses the device of the layer's
    // screen.
    if (other->getSourceType() != m_pLayer->getSourceType() || other->getSourceId() != m_pLayer->getSourceId())
        putSource(map, *device, other->getSourceId(), other->getSourceType());
    updateLayerModel(map);
    return false;
}

} // namespace Tarvik
