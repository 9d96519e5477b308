#include <tarvik/slotcontroler.h>

#include <tarvik/resources.h>

#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mvr.h>

#include <QDebug>

namespace Tarvik {

using Model::Slot;

SlotControler::SlotControler(std::shared_ptr<Model::Slot> slot) : m_pSlot(std::move(slot)) {}

SlotControler::~SlotControler() = default;

bool SlotControler::isConnectorBusy(const int& slotPos, const int& connector) const
{
    const auto device = m_pSlot ? m_pSlot->parent() : nullptr;
    if (!device)
        return true;
    const auto slot = device->getSlot(slotPos);
    if (!slot)
        return false;
    switch (int(slot->getType())) {
    case 2: {
        const auto input = getInputsOfConnector(slot, connector);
        if (!input.data())
            return false;
        if (device->isInputUsed(input->getKeyNo()))
            return true;
        if (!device->getGenlockEnabled() || device->getGenLockValue() != Model::Device::SyncInput)
            return false;
        const auto sync = device->findInput(device->getSyncInputID());
        return sync.data() == input.data();
    }
    case 3:
    case 6: {
        const auto output = getOutputsOfConnector(slot, connector);
        const auto* counter = output.data() ? output.counter() : nullptr;
        return counter && counter->totalCount() != 0;
    }
    case 5: {
        if (!device->getMVREnabled())
            return false;
        const auto has = [](const std::shared_ptr<Model::MVR>& mvr) { return mvr && !mvr->getItems().isEmpty(); };
        return has(device->getMVR1()) || has(device->getMVR2());
    }
    default:
        return false;
    }
}

bool SlotControler::updateObject(const SlotParameters& map)
{
    if (!m_pSlot || !m_pSlot->parent())
        return false;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Slot::ParameterType, Slot>(map, *m_pSlot, error)) {
        qCritical().noquote() << "update slot failed:" << error;
        return false;
    }
    if (hasParameter(map, Slot::SwitchInfos)) {
        for (const auto& info : getParameter<std::vector<Slot::SwitchInfo>>(Slot::SwitchInfos, map)) {
            const auto connector = m_pSlot->getConnector(info.connPos);
            if (!connector)
                continue;
            connector->setType(Model::ConnectorType(info.connType));
            connector->setCapacityMode(Model::CapacityMode(info.capacityMode));
            connector->setWorkMode(Model::WorkMode(info.workMode));
        }
    }
    return true;
}

bool SlotControler::updateFullDatail()
{
    SlotParameters map;
    map[Slot::FullDetail] = m_pSlot;
    return updateObject(map);
}

} // namespace Tarvik
