// Device-wide settings, the background-picture store, connector information and
// output naming.

#include <tarvik/devicecontroler.h>

#include <tarvik/modeldatamanager.h>

#include <control/controldatamanage.h>
#include <control/operationaccessor.h>
#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QDebug>

#include <cmath>

namespace Tarvik {

using Model::Device;

bool DeviceControler::updateDeviceInfo(const DeviceParameters& request)
{
    if (!m_pDevice)
        return false;
    DeviceParameters map = request;
    ModelDataManager::instance()->checkModelData(map, m_pDevice.get());
    if (map.empty())
        return false;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qCritical().noquote() << error;
        return false;
    }
    Device& d = *m_pDevice;
    if (hasParameter(map, Device::Name))
        d.setName(getParameter<QString>(Device::Name, map));
    if (hasParameter(map, Device::IPAddress))
        d.setIPAddress(getParameter<QString>(Device::IPAddress, map));
    if (hasParameter(map, Device::GateWay))
        d.setGateWay(getParameter<QString>(Device::GateWay, map));
    if (hasParameter(map, Device::NetMask))
        d.setNetMask(getParameter<QString>(Device::NetMask, map));
    if (hasParameter(map, Device::GenlockEnable))
        d.setGenlockEnabled(getParameter<bool>(Device::GenlockEnable, map));
    if (hasParameter(map, Device::GenlockValue))
        d.setGenLockValue(getParameter<Device::GenLockEnum>(Device::GenlockValue, map));
    if (hasParameter(map, Device::SyncInputKey))
        d.setSyncInpurID(getParameter<unsigned char>(Device::SyncInputKey, map));
    if (hasParameter(map, Device::ResetOrder))
        d.setDeviceResetOrder(getParameter<Device::DevicResetOrder>(Device::ResetOrder, map));
    if (hasParameter(map, Device::SwapPgmPvw))
        d.setSwapPgmPvw(getParameter<bool>(Device::SwapPgmPvw, map));
    return true;
}

bool DeviceControler::updateDeviceFullDetail()
{
    DeviceParameters map;
    map[Device::FullDetail] = m_pDevice;
    return updateDeviceInfo(map);
}

bool DeviceControler::updateDeviceFirwareVersion(QString& error)
{
    if (!m_pDevice) {
        error = QStringLiteral("Invalid device object");
        return false;
    }
    DeviceParameters map;
    map[Device::FirmwareUpdate] = (unsigned char)m_pDevice->getId();
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qDebug().noquote() << "Error:" << error;
        return false;
    }
    return true;
}

bool DeviceControler::updateDeviceSelfChecking(QString& error)
{
    if (!m_pDevice) {
        error = QStringLiteral("Invalid device object");
        return false;
    }
    DeviceParameters map;
    map[Device::SelfCheck] = (unsigned char)m_pDevice->getId();
    map[Device::SelfCheckArgument] = 255;
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qDebug().noquote() << "Error:" << error;
        return false;
    }
    return true;
}

bool DeviceControler::setDeviceSpecialMode(bool on, int value, ControlEnum::enum_SpecialOperType type)
{
    ControlStruct::ST_DeviceBaseInfo info;
    ControlDataManage::getCurrentDeviceBaseInfo(info);
    return OperationAccessor::instance()->setDeviceSpecialMode(info.m_strDeviceString, value, on, type);
}

void DeviceControler::setPresetAutoTakeFlag(bool on)
{
    if (m_pDevice)
        m_pDevice->setPresetAutoTakeFlag(on);
}

void DeviceControler::sortInputs()
{
    if (m_pDevice)
        m_pDevice->sortInputs();
}

void DeviceControler::sortOutput()
{
    if (m_pDevice)
        m_pDevice->sortOutput();
}

bool DeviceControler::updateBKGCapacity()
{
    if (!m_pDevice)
        return false;
    DeviceParameters map;
    map[Device::BKGCapacityQuery] = true;
    QString error;
    if (!OperationInterface::instance()->execQueryTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qCritical().noquote() << error;
        return false;
    }
    return true;
}

quint64 DeviceControler::usedCapacity()
{
    if (!m_pDevice)
        return 0;
    quint64 used = 0;
    for (const auto& bkg : m_pDevice->getBKGs()) {
        if (!bkg)
            continue;
        const QSize size = bkg->size();
        const quint64 width = quint64(std::max(0, size.width()));
        const quint64 height = quint64(std::max(0, size.height()));
        // 64-bit products: a large picture must not wrap and read as a small one.
        used += (width + 15) / 16 * 16 * height * 4;
    }
    return used;
}

quint64 DeviceControler::getBkgLeftCap()
{
    const quint64 used = usedCapacity();
    return used >= kBkgStoreBytes ? 0 : kBkgStoreBytes - used;
}

void DeviceControler::setConnectorInfo(const unsigned char& slotPos, QMap<unsigned char, Model::s_ConnectorInfo> infos,
                                       QMap<unsigned char, Model::s_CardConnector> cards)
{
    const auto slot = m_pDevice ? m_pDevice->getSlot(slotPos) : nullptr;
    if (!slot)
        return;
    for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
        const unsigned char number = it.key();
        const Model::s_ConnectorInfo& info = it.value();
        Model::s_CardConnector card;
        if (cards.contains(number)) {
            card = cards.value(number);
        } else {
            card.capacityMode = 255;
            card.workMode = 0;
        }
        const auto type = Model::ConnectorType(info.connectorType);
        if (const auto connector = slot->getConnector(number)) {
            connector->setCapacityMode(Model::CapacityMode(card.capacityMode));
            connector->setWorkMode(Model::WorkMode(card.workMode));
            connector->setType(type);
            connector->setEnabled(card.enabled);
            connector->setPrintKeyNo(card.printKeyNo);
            connector->setVisible(card.visible);
            Model::s_ConnectorInfo known;
            if (Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardSlotConnector, type, known)) {
                connector->setFrameRate(known.frameSize);
                connector->setRefreshRate(known.refreshRate);
                connector->setParent(slot);
            }
        } else {
            addConnector(slotPos, number, number, type, Model::CapacityMode(card.capacityMode),
                         Model::WorkMode(card.workMode), card.margin, card.printKeyNo, card.visible);
        }
    }
}

void DeviceControler::updateConnectorsInfo(const unsigned short& slotPos,
                                           QMap<unsigned char, Model::s_CardConnector>& cards)
{
    QMap<unsigned char, Model::s_ConnectorInfo> infos;
    const auto known = Model::ConnectorConfig::instance()->connectorInfos();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        for (const auto& info : known)
            if (info.connectorType == it.value().connectorType) {
                infos.insert(it.value().number, info);
                break;
            }
    }
    setConnectorInfo((unsigned char)(slotPos & 0xff), infos, cards);
}

void DeviceControler::setOutputType(Model::weak_ROutput output, int slotPos, int connectorIndex)
{
    if (!output)
        return;
    const auto* cfg = config();
    if (!cfg)
        return;
    const int first = cfg->outputSlotStart;
    const bool inAuxRange = slotPos >= cfg->auxSlotStart && slotPos <= int(cfg->auxSlotStart) + int(cfg->auxSlotCount);
    const bool auxConnector = slotPos == cfg->auxMvrSlotPos && cfg->auxMvrEnabled && !cfg->auxOutputConnectors.isEmpty()
                              && connectorIndex == cfg->auxOutputConnectors.first().first;
    const bool aux = inAuxRange || auxConnector;
    const QString name = Model::Output::tr(aux ? "AUX %1-%2" : "Output %1-%2").arg(slotPos - first + 1).arg(connectorIndex + 1);
    output->setOutputType(aux ? Model::Output::AuxOutput : Model::Output::ScreenOutput);
    output->setName(name);
}

bool DeviceControler::slotContainsOutput(int slotPos)
{
    if (!m_pDevice)
        return false;
    for (const auto& output : m_pDevice->getOutputs()) {
        if (!output)
            continue;
        for (const auto& pair : output->getSlotConnectors())
            if (pair.first && pair.first->getPos() == slotPos)
                return true;
    }
    return false;
}

void DeviceControler::setTimingRefreshRate(Zelk::VESA::s_DMTSchemaData& timing, float rate)
{
    const quint64 hTotal = quint64(timing.hFrontPorch) + timing.hSync + timing.hBackPorch + timing.hActive;
    const quint64 vTotal = quint64(timing.vFrontPorch) + timing.vSync + timing.vBackPorch + timing.vActive;
    // Without a clock or with empty totals there is nothing to derive a rate from.
    if (rate > 0 || !(timing.pixelClock > 0) || hTotal == 0 || vTotal == 0) {
        timing.refreshRate = rate;
        return;
    }
    const float v = timing.pixelClock * 1000000.0f / float(hTotal) / float(vTotal);
    timing.refreshRate = std::floor(v + 0.5f);
}

} // namespace Tarvik
