// Reading device state back (connectors, genlock, power supplies, every input and
// output) and the consistency pass after a device's data was loaded.

#include <tarvik/devicecontroler.h>

#include <tarvik/auxscreencontrol.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>

#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/deviceconfigmanager.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Device;

namespace {

// Lets removeDuplicates log any object through one call; the overload below covers presets, whose
// name comes from getPresetName.
template<class P>
QString name(const P& p)
{
    return p->getName();
}

// This has to stand above removeDuplicates: look-up through the argument's type searches Model and
// std, not this namespace, so a later overload would not be found.
QString name(const std::shared_ptr<Model::Preset>& p)
{
    return p->getPresetName();
}

// Keeps the first object of each number and removes the later ones. Entries already
// gone from the model (removed earlier in the pass) are skipped, so a removed copy never
// takes the survivor with it.
template<class List, class Alive, class Number, class Remove>
void removeDuplicates(const List& snapshot, Alive alive, Number number, const char* text, Remove remove)
{
    for (auto a = snapshot.begin(); a != snapshot.end(); ++a) {
        if (!alive(*a))
            continue;
        for (auto b = std::next(a); b != snapshot.end(); ++b) {
            // A removed input's handle no longer reaches it: test that before reading it.
            if (*b == *a || !*b || number(*b) != number(*a) || !alive(*b))
                continue;
            qCritical().noquote() << text << number(*a) << "" << name(*a) << " and " << number(*b) << ""
                                  << name(*b);
            remove(*b);
        }
    }
}

// The device's getters return both QList and std::vector, so these two overloads give the liveness
// tests in refreshModelInfo a single spelling.
template<class T>
bool contains(const QList<T>& list, const T& item)
{
    return list.contains(item);
}

template<class T>
bool contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// The read methods of this file that address the device itself go through here. It does not test
// m_pDevice, so callers do that first. The error text goes to the log and callers see only false.
bool DeviceControler::queryDevice(const DeviceParameters& map)
{
    QString error;
    if (OperationInterface::instance()->execQueryTask<Device::ParameterType, Device>(map, m_pDevice, error))
        return true;
    qCritical().noquote() << error;
    return false;
}

bool DeviceControler::readDeviceGenlockInfo()
{
    if (!m_pDevice)
        return false;
    DeviceParameters map;
    map[Device::GenlockQuery] = true;
    return queryDevice(map);
}

// Sends one query per power supply and stops at the first failure, leaving the later ones unread.
// A device without power supplies gives true.
bool DeviceControler::readDevicePowerInfo()
{
    if (!m_pDevice)
        return false;
    for (const auto& power : m_pDevice->powers()) {
        DeviceParameters map;
        map[Device::PowerQuery] = (unsigned char)power.getPos();
        if (!queryDevice(map))
            return false;
    }
    return true;
}

// Each connector gets a map of its own, because a map holds just one value under ConnectorRead.
// The first failure ends the loop; an empty list succeeds without a query.
bool DeviceControler::readDeviceConnectorInfo(std::vector<std::shared_ptr<Model::Connector>> connectors)
{
    if (!m_pDevice)
        return false;
    for (const auto& connector : connectors) {
        DeviceParameters map;
        map[Device::ConnectorRead] = connector;
        if (!queryDevice(map))
            return false;
    }
    return true;
}

// Gathers the connectors of all slots, used or not, and leaves the reading and the stop at the
// first failure to readDeviceConnectorInfo.
bool DeviceControler::readDeviceInterfaceInfo()
{
    if (!m_pDevice)
        return false;
    std::vector<std::shared_ptr<Model::Connector>> connectors;
    for (const auto& slot : m_pDevice->getSlots())
        for (const auto& connector : slot->getConnectors())
            connectors.push_back(connector);
    return readDeviceConnectorInfo(connectors);
}

// Works in two passes: first the connectors of all given inputs are read, then the inputs take
// over the new state. Null handles are skipped in both.
bool DeviceControler::readInputConnectorInfo(std::vector<Model::weak_RInput> inputs)
{
    if (!m_pDevice)
        return false;
    std::vector<std::shared_ptr<Model::Connector>> connectors;
    for (const auto& input : inputs)
        if (input)
            for (const auto& connector : input->getConnectors())
                connectors.push_back(connector);
    // After a failed read no input is updated, even if some of its connectors were already read.
    if (!readDeviceConnectorInfo(connectors))
        return false;
    for (const auto& input : inputs)
        if (input)
            input->updateFromConnectors();
    return true;
}

// True means only that there was a device to work on; the outcome of the single reads is not part
// of the result. readAllOutput follows the same rule.
bool DeviceControler::readAllInput()
{
    if (!m_pDevice)
        return false;
    for (const auto& input : m_pDevice->getInputs()) {
        if (!input)
            continue;
        InputParameters map;
        map[Model::Input::FullDetail] = input;
        InputControl(input.data()).readGernalProperty(map);
    }
    return true;
}

bool DeviceControler::readAllOutput()
{
    if (!m_pDevice)
        return false;
    for (const auto& output : m_pDevice->getOutputs()) {
        if (!output)
            continue;
        OutputParameters map;
        map[Model::Output::FullDetail] = output;
        OutputControl(output.data()).readFullDetail(map);
    }
    return true;
}

// Brings the loaded model into a consistent state in a fixed order: slots, inputs, outputs,
// screens, aux screens, multiviewer, missing inputs and outputs, presets, genlock. False means no
// device or no configuration, and then nothing has been changed. True means the pass ran to its
// end, not that every repair succeeded, since failures on the way are only logged.
bool DeviceControler::refreshModelInfo()
{
    if (!m_pDevice) {
        qCritical().noquote() << "[DeviceControler] check device is nullptr";
        return false;
    }
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "The device modelid [" << m_pDevice->getModelID() << "] is not exist ";
        return false;
    }
    Device& d = *m_pDevice;

    for (const auto& slot : d.getSlots())
        checkSlotData(slot);

    // The copy keeps iteration valid while removeInput shortens the device's list, and the
    // liveness test asks for the current list on each call. Outputs, screens, aux screens and
    // presets repeat this pattern.
    const auto inputs = d.getInputs();
    const auto inputAlive = [&d](const Model::weak_RInput& in) { return in && contains(d.getInputs(), in); };
    removeDuplicates(inputs, inputAlive, [](const Model::weak_RInput& in) { return int(in->getKeyNo()); },
                     "[DeviceControler] remove same input:",
                     [this](const Model::weak_RInput& in) { removeInput(in); });
    // The copy still holds the handles of inputs just removed, so each one is tested again before
    // it is checked.
    for (const auto& input : inputs)
        if (inputAlive(input))
            checkInputData(input);

    const auto outputs = d.getOutputs();
    const auto outputAlive = [&d](const Model::weak_ROutput& o) { return o && contains(d.getOutputs(), o); };
    removeDuplicates(outputs, outputAlive, [](const Model::weak_ROutput& o) { return int(o->getKeyNo()); },
                     "[DeviceControler] remove same output:",
                     [this](const Model::weak_ROutput& o) { removeOutput(o); });
    for (const auto& output : outputs)
        if (outputAlive(output))
            checkOutputData(output);

    const auto screens = d.getScreens();
    const auto screenAlive = [&d](const std::shared_ptr<Model::Screen>& s) { return s && contains(d.getScreens(), s); };
    removeDuplicates(screens, screenAlive, [](const auto& s) { return int(s->getKeyNo()); },
                     "[DeviceControler] remove same screen:",
                     [this](const std::shared_ptr<Model::Screen>& s) { removeScreen(s); });
    for (const auto& screen : screens)
        if (screenAlive(screen))
            checkScreenData(screen);

    const auto auxScreens = d.getAuxScreens();
    const auto auxAlive = [&d](const std::shared_ptr<Model::AuxScreen>& s) {
        return s && contains(d.getAuxScreens(), s);
    };
    removeDuplicates(auxScreens, auxAlive, [](const auto& s) { return int(s->getKeyNo()); },
                     "[DeviceControler] remove same screen:",
                     [this](const std::shared_ptr<Model::AuxScreen>& s) { removeAuxScreen(s); });
    for (const auto& aux : auxScreens)
        if (auxAlive(aux))
            checkAuxScreenData(aux);

    // The multiviewer data is checked only while it is enabled. If the check fails it is switched
    // off through enableMVR, and if that fails too, the flag is cleared in the model alone.
    if (d.getMVREnabled() && !checkMvrData()) {
        qCritical().noquote() << "checkAuxData m_mvrEnabled: " << d.getMVREnabled();
        if (!enableMVR(false, int(cfg->mvrSlotStart))) {
            qCritical().noquote() << "enableMVR error!";
            d.setMVREnabled(false);
        }
    }
    if (!checkAuxData())
        qCritical().noquote() << "checkAuxData error!";
    // This has to follow the removal of duplicates: removeInput and removeOutput release
    // connectors, which may then be free for a new input or output.
    if (needAddInputOutput())
        addAllInputOutput();

    // Presets are handled after the steps above have removed and added objects, so their check
    // sees the resulting inputs, outputs and screens.
    const auto presets = d.getPresets();
    const auto presetAlive = [&d](const std::shared_ptr<Model::Preset>& p) { return p && contains(d.getPresets(), p); };
    removeDuplicates(presets, presetAlive, [](const auto& p) { return int(p->getKeyNo()); },
                     "[DeviceControler] remove same preset:",
                     [this](const std::shared_ptr<Model::Preset>& p) { removePreset(p); });
    for (const auto& preset : presets)
        if (presetAlive(preset))
            checkPresetData(preset);

    // Genlock depends on an input only when it is enabled and set to SyncInput. That input may
    // have been removed earlier in this pass, and in that case genlock is switched off through
    // updateDeviceInfo.
    if (d.getGenlockEnabled() && d.getGenLockValue() == Device::SyncInput) {
        qDebug().noquote() << "[DeviceControler] check genlock,getGenlockEnabled:" << d.getGenlockEnabled()
                           << "getGenLockValue:" << int(d.getGenLockValue());
        if (!d.containsInput(d.getSyncInputID())) {
            DeviceParameters map;
            map[Device::GenlockEnable] = false;
            updateDeviceInfo(map);
        }
    }
    return true;
}

} // namespace Tarvik
