// Removing a device's objects (device first, then the model), claiming and releasing
// connectors, and VPU binding.

#include <tarvik/devicecontroler.h>

#include "devicecontrolerparts.h"

#include <tarvik/auxscreencontrol.h>

#include <control/operationaccessor.h>
#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/objectbrige.h>

#include <QDebug>

namespace Tarvik {

using Model::Device;

// The device is asked first. If it refuses, the model keeps the input and its connectors stay
// claimed. A false after that point means that the device has dropped the input but the model did
// not.
bool DeviceControler::removeInput(Model::weak_RInput input)
{
    if (!input || !m_pDevice) {
        qCritical().noquote() << "remove input failed, input model is nullptr";
        return false;
    }
    QString error;
    if (!OperationInterface::instance()->execRemoveTask<Model::Input, Device>(input, m_pDevice, error)) {
        qCritical().noquote() << "remove input failed:" << error << input->getName();
        return false;
    }
    // The connectors are collected and released while the input can still be reached, because its
    // handle no longer leads to it once the model has removed it.
    std::vector<SlotConnector> connectors;
    for (const auto& pair : input->getSlotConnectors())
        connectors.emplace_back(pair.first, pair.second);
    releaseConnectors(connectors);
    // The name is copied now because the failure message below is written after the removal
    // attempt, when the handle may be empty.
    const QString name = input->getName();
    if (m_pDevice->removeInput(input))
        return true;
    qCritical().noquote() << "remove input model failed" << name;
    return false;
}

// Keeps the order of removeInput: device, connectors, name, model. Releasing the connectors lets a
// later roberConnectors call claim them again.
bool DeviceControler::removeOutput(Model::weak_ROutput output)
{
    if (!output || !m_pDevice) {
        qCritical().noquote() << "remove output failed, output model is nullptr";
        return false;
    }
    QString error;
    if (!OperationInterface::instance()->execRemoveTask<Model::Output, Device>(output, m_pDevice, error)) {
        qCritical().noquote() << "remove output failed:" << error << output->getName();
        return false;
    }
    std::vector<SlotConnector> connectors;
    for (const auto& pair : output->getSlotConnectors())
        connectors.emplace_back(pair.first, pair.second);
    releaseConnectors(connectors);
    const QString name = output->getName();
    if (m_pDevice->removeOutput(output))
        return true;
    qCritical().noquote() << "remove output model failed" << name;
    return false;
}

// Backgrounds and logos share one type but have separate device tasks and separate model lists, so
// the material's type selects both.
bool DeviceControler::removeMaterail(Model::weak_materail material)
{
    if (!material || !m_pDevice) {
        qCritical().noquote() << "removeMaterail materail is nullptr.";
        return false;
    }
    QString error;
    const QString name = material->getName();
    switch (material->getType()) {
    case Model::Materail::BKG:
        // The last template argument selects the task, 0 for a background and 1 for a logo, and
        // has to agree with the model list used in the same case.
        if (!OperationInterface::instance()->execRemoveTask<Model::Materail, Device, 0>(material, m_pDevice, error)) {
            qCritical().noquote() << "remove BKG failed:" << error << name;
            return false;
        }
        if (m_pDevice->removeBKG(material))
            return true;
        // Leaving the switch this way means that the device removed the material but the model did
        // not; both cases share the message after the switch.
        break;
    case Model::Materail::LOGO:
        if (!OperationInterface::instance()->execRemoveTask<Model::Materail, Device, 1>(material, m_pDevice, error)) {
            qCritical().noquote() << "remove LOGO failed:" << error << name;
            return false;
        }
        if (m_pDevice->removeLogo(material))
            return true;
        break;
    default:
        // An unknown type is turned away before any task is sent, so device and model stay as they
        // were.
        qCritical().noquote() << "Invalid Materail type:" << int(material->getType());
        return false;
    }
    qCritical().noquote() << "remove materail model failed" << name;
    return false;
}

bool DeviceControler::removePreset(std::weak_ptr<Model::Preset> preset)
{
    // Being static, the flag is shared by all controllers, not just this one. A call that cannot
    // enter the guard returns false at once without waiting, and the preset is left alone.
    static std::atomic<bool> busy{false};
    const OperationGuard guard(busy);
    if (!guard.entered())
        return false;
    return removePresetWork(preset);
}

// Does the work for removePreset, which holds the guard during the call.
bool DeviceControler::removePresetWork(const std::weak_ptr<Model::Preset>& weakPreset)
{
    // The lock keeps the preset alive to the end of the method, so its name and number can still
    // be logged after the model has been asked to drop it.
    const auto preset = weakPreset.lock();
    if (!preset || !m_pDevice) {
        qCritical().noquote() << "remove preset failed, because preset is nullptr.";
        return false;
    }
    QString error;
    if (!OperationInterface::instance()->execRemoveTask<Model::Preset, Device>(preset, m_pDevice, error)) {
        qCritical().noquote() << "remove preset failed:" << error << preset->getPresetName() << preset->getKeyNo();
        return false;
    }
    // The preset is emptied only after the device has accepted the removal; a refusal leaves its
    // contents intact.
    preset->clear();
    if (m_pDevice->removePreset(preset))
        return true;
    qCritical().noquote() << "remove preset model failed" << preset->getPresetName() << preset->getKeyNo();
    return false;
}

// Removes the screen itself without clearing its layers or touching the selection; the ScreenBase
// overload does both around this call. refreshModelInfo comes here directly for duplicate screens.
bool DeviceControler::removeScreen(std::shared_ptr<Model::Screen> screen)
{
    if (!screen || !m_pDevice) {
        qCritical().noquote() << "remove screen failed because screen is nullprt.";
        return false;
    }
    QString error;
    if (!OperationInterface::instance()->execRemoveTask<Model::Screen, Device>(screen, m_pDevice, error)) {
        qCritical().noquote() << "remove screen failed because" << error << screen->getName() << screen->getKeyNo();
        return false;
    }
    qDebug().noquote() << "reset output param";
    // The outputs are reset before the model removal, while the screen still lists them, and only
    // once the device has let the screen go.
    for (const auto& output : screen->getOutputs())
        if (output)
            output->resetOutputParams();
    qDebug().noquote() << "remove screen in model";
    if (m_pDevice->removeScreen(screen))
        return true;
    qCritical().noquote() << "remove screen model failed" << screen->getName() << screen->getKeyNo();
    return false;
}

// The aux counterpart of removeScreen with the same order: device, output parameters, model. The
// locked pointer keeps the screen usable for the last message.
bool DeviceControler::removeAuxScreen(std::weak_ptr<Model::AuxScreen> weakScreen)
{
    const auto screen = weakScreen.lock();
    if (!screen || !m_pDevice)
        return false;
    QString error;
    if (!OperationInterface::instance()->execRemoveTask<Model::AuxScreen, Device>(screen, m_pDevice, error)) {
        qCritical().noquote() << "remove aux screen failed because" << error << screen->getName()
                              << screen->getKeyNo();
        return false;
    }
    for (const auto& output : screen->getOutputs())
        if (output)
            output->resetOutputParams();
    if (m_pDevice->removeAuxScreen(screen))
        return true;
    qCritical().noquote() << "remove aux screen model failed" << screen->getName() << screen->getKeyNo();
    return false;
}

// Removes a screen of either kind completely: contents, then the screen, then its traces in the
// shared selection. Each step runs only if the one before it succeeded, so a failed removal leaves
// the selection unchanged.
bool DeviceControler::removeScreen(std::shared_ptr<Model::ScreenBase> base)
{
    if (!base) {
        qWarning().noquote() << "ScreenBase model is nullptr.";
        return false;
    }
    auto* hub = Model::object_brige::instance();
    switch (base->getScreenType()) {
    case Model::ScreenBase::NormalScreen: {
        const auto screen = std::dynamic_pointer_cast<Model::Screen>(base);
        if (!screen) {
            qWarning().noquote() << "Transfer ScreenBase to Screen failed.";
            return false;
        }
        // Nothing is cleared for a screen this device does not hold.
        if (!isScreenExist(screen)) {
            qWarning().noquote() << "Remove screen failed.";
            return false;
        }
        // The contents go first, so if the removal after it fails, the screen remains on the
        // device without them.
        if (!clearScreenContents(screen)) {
            qWarning().noquote() << "Clear screen content failed.";
            return false;
        }
        // The argument's static type is Screen, which selects the other overload; passing the base
        // pointer here would call this method again.
        if (!removeScreen(screen)) {
            qWarning().noquote() << "Remove screen failed.";
            return false;
        }
        hub->removeSelectedScreen(screen);
        // The active screen is reset only when it is the one removed, so another active screen
        // stays active.
        if (hub->activeScreen() == screen)
            hub->setActivedScreen(std::weak_ptr<Model::Screen>());
        hub->clearOutputList(true);
        return true;
    }
    case Model::ScreenBase::AuxScreenType: {
        const auto screen = std::dynamic_pointer_cast<Model::AuxScreen>(base);
        if (!screen)
            return false;
        // Without a device the list is empty, so the membership test below fails and nothing is
        // cleared.
        const auto screens = m_pDevice ? m_pDevice->getAuxScreens() : std::vector<std::shared_ptr<Model::AuxScreen>>();
        if (std::find(screens.begin(), screens.end(), screen) == screens.end()) {
            qWarning().noquote() << "Remove aux screen failed.";
            return false;
        }
        // Same order as for a normal screen: the layers are removed first, and a failure here
        // leaves the aux screen in place.
        if (!AuxScreenControl(screen).removeAllLayer(screen->getLayers())) {
            qWarning().noquote() << "Clear aux screen content failed.";
            return false;
        }
        if (!removeAuxScreen(screen)) {
            qWarning().noquote() << "Remove aux screen failed.";
            return false;
        }
        hub->removeSelectedAuxScreen(screen);
        if (hub->activeAuxScreen() == screen)
            hub->setActivedAuxScreen(std::weak_ptr<Model::AuxScreen>());
        hub->clearOutputList(true);
        return true;
    }
    default:
        qWarning().noquote() << "Invalid screen type.";
        return false;
    }
}

// Changes the model only; no task is sent to the device. An expired slot or a lack of device gives
// false. removeConnector and removeUserKey work on the model in the same way.
bool DeviceControler::removeSlot(std::weak_ptr<Model::Slot> slot)
{
    const auto s = slot.lock();
    return m_pDevice && s && m_pDevice->removeSlot(s);
}

// The second number is an index into the slot's connector list, not the connector's own position.
// With 4 connectors, 0 to 3 are accepted; anything else gives false.
bool DeviceControler::removeConnector(int slotPos, int connectorIndex)
{
    const auto slot = m_pDevice ? m_pDevice->getSlot(slotPos) : nullptr;
    if (!slot)
        return false;
    const auto connectors = slot->getConnectors();
    if (connectorIndex < 0 || connectorIndex >= connectors.size())
        return false;
    return slot->removeConnector(connectors.at(connectorIndex));
}

bool DeviceControler::removeUserKey(Model::UserKey* key)
{
    return m_pDevice && m_pDevice->removeUserKey(key);
}

// A pair of codes that is not registered is ignored, so calling this twice does no harm.
void DeviceControler::removeCancelOpertion(std::pair<unsigned char, unsigned char> codes)
{
    auto* accessor = OperationAccessor::instance();
    if (accessor->findCancelOpertion(codes))
        accessor->removeCancelOpertion(codes);
}

// Gives back what roberConnectors claimed through tryUse. Null connectors are passed over, so
// pairs taken from an input or output need no filtering first.
void DeviceControler::releaseConnectors(const std::vector<SlotConnector>& connectors)
{
    for (const auto& pair : connectors)
        if (pair.second)
            pair.second->unuse();
}

// Claims all requested connectors or none. For slot 2 with connectors 0 and 1, where 1 is
// disabled, connector 0 is claimed, released again, and the list comes back empty. An empty
// request also gives an empty list, so the caller has to tell these cases apart. Each claim in the
// result stays held until unuse is called on it.
QList<SlotConnector> DeviceControler::roberConnectors(const std::vector<QPair<int, int>>& request)
{
    QList<SlotConnector> claimed;
    // Only connectors already in the list are released. The one that failed is not among them, so
    // a claim held by someone else is not disturbed.
    const auto undo = [&claimed]() {
        for (const auto& pair : claimed)
            pair.second->unuse();
        claimed.clear();
    };
    for (const auto& entry : request) {
        const auto slot = m_pDevice->getSlot(entry.first);
        const auto connector = slot ? slot->getConnector(entry.second) : nullptr;
        // A request naming a connector the device does not have claims nothing.
        if (!connector) {
            qDebug().noquote() << "roberConnectors" << "fail to rober all used connecotrs: missing connector"
                               << entry.first << entry.second;
            undo();
            return claimed;
        }
        const bool enabled = connector->IsEnabled();
        // tryUse is reached only for an enabled connector, so a disabled one is refused without
        // being claimed.
        const bool taken = enabled && connector->tryUse();
        if (!taken) {
            qDebug().noquote() << "roberConnectors" << "fail to rober all used connecotrs:" << taken << enabled
                               << entry.first << entry.second;
            undo();
            return claimed;
        }
        // Appending right after the claim keeps the list equal to what this call holds, which undo
        // relies on.
        claimed.append({slot, connector});
    }
    return claimed;
}

// Binds a VPU to a slot. The update is addressed to the slot that receives the VPU, and the VPU
// travels as the parameter.
bool DeviceControler::setVPU(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot)
{
    const auto v = vpu.lock();
    const auto s = slot.lock();
    if (!v || !s)
        return false;
    DeviceParameters map;
    map[Device::BindVPU] = std::weak_ptr<Model::Slot>(v);
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Model::Slot>(map, s, error)) {
        qDebug().noquote() << error;
        return false;
    }
    // Both sides change together, and only after the device has agreed: the flag makes
    // needAddInputOutput skip the VPU's slot, and the list is what isVPUBindTo searches.
    v->setVPU(true);
    s->addVPU(v);
    return true;
}

// The reverse of setVPU. If the device refuses, flag and list stay as they are and the VPU still
// counts as bound.
bool DeviceControler::resetVPU(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot)
{
    const auto v = vpu.lock();
    const auto s = slot.lock();
    if (!v || !s)
        return false;
    DeviceParameters map;
    map[Device::UnbindVPU] = std::weak_ptr<Model::Slot>(v);
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Model::Slot>(map, s, error)) {
        qDebug().noquote() << error;
        return false;
    }
    s->removeVPU(v);
    v->setVPU(false);
    return true;
}

} // namespace Tarvik
