// The device controller itself, its refresh checks, and creating slots, connectors,
// inputs, outputs, screens, AUX screens and user keys.

#include <tarvik/devicecontroler.h>

#include "devicecontrolerparts.h"

#include <tarvik/resources.h>
#include <tarvik/screencontrol.h>
#include <tarvik/auxscreencontrol.h>

#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkvesa/dmtmanager.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Connector;
using Model::Device;
using Model::Slot;

DeviceControler::DeviceControler(std::shared_ptr<Model::Device> device) : QObject(nullptr), m_pDevice(std::move(device))
{
}

DeviceControler::~DeviceControler() = default;

// Null both without a device and when the model ID has no configuration, so callers must test the
// result before they read from it.
const Model::s_DeviceConfig* DeviceControler::config() const
{
    return m_pDevice ? Model::DeviceConfigManager::instance()->findDeviceConfigByID(m_pDevice->getModelID()) : nullptr;
}

ControlStruct::ST_AdapterSetting DeviceControler::createReadDeviceRequest(unsigned char)
{
    ControlStruct::ST_AdapterSetting setting;
    setting.m_vecDeviceIds = {m_pDevice->getId()};
    setting.m_vecOperCodes = {0, 1};
    return setting;
}

// Tells a clash of key numbers, not identity: two different objects with the same key number give
// true, while a screen compared with itself or with null gives false.
bool DeviceControler::isSameScreen(const std::shared_ptr<Model::Screen>& a, const std::shared_ptr<Model::Screen>& b)
{
    return a && b && a != b && a->getKeyNo() == b->getKeyNo();
}

bool DeviceControler::isSameAuxScreen(const std::shared_ptr<Model::AuxScreen>& a,
                                      const std::shared_ptr<Model::AuxScreen>& b)
{
    return a && b && a != b && a->getKeyNo() == b->getKeyNo();
}

bool DeviceControler::isSamePreset(const std::shared_ptr<Model::Preset>& a, const std::shared_ptr<Model::Preset>& b)
{
    return a && b && a != b && a->getKeyNo() == b->getKeyNo();
}

// Unlike the screen and preset comparisons, this one has no test for a != b, so a slot is the same
// as itself. Two objects also match when type and position agree, whatever their IDs are.
bool DeviceControler::isSameSlot(const std::shared_ptr<Model::Slot>& a, const std::shared_ptr<Model::Slot>& b)
{
    return a && b && a->getType() == b->getType() && a->getPos() == b->getPos();
}

void DeviceControler::sortScreensByZOrder(std::vector<std::shared_ptr<Model::Screen>>& screens)
{
    // The stable sort keeps the present order of screens with equal Z order: A(2), B(1), C(2)
    // becomes B, A, C and never B, C, A.
    std::stable_sort(screens.begin(), screens.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
}

// ---------------------------------------------------------------- refresh checks

void DeviceControler::checkSlotData(const std::shared_ptr<Model::Slot>& slot)
{
    qDebug().noquote() << "[DeviceControler] check slot:" << slot->getPos();
    slot->checkData();
}

// An input that fails its own check is removed from the device, so a caller that walks the
// device's inputs must allow for the list changing during this call. The input must not be null,
// because it is read for the log before anything is tested.
void DeviceControler::checkInputData(const Model::weak_RInput& input)
{
    qDebug().noquote() << "[DeviceControler] check input:" << input->getKeyNo() << "" << input->getName();
    if (input->checkData())
        return;
    qCritical().noquote() << "[DeviceControler] remove input:" << input->getKeyNo() << "" << input->getName();
    removeInput(input);
}

// Works as checkInputData does, with removal as the result of a failed check. Nothing is returned,
// so the caller learns of a removal only from the model or the log.
void DeviceControler::checkOutputData(const Model::weak_ROutput& output)
{
    qDebug().noquote() << "[DeviceControler] check output:" << output->getKeyNo() << "" << output->getName();
    if (output->checkData())
        return;
    qCritical().noquote() << "[DeviceControler] remove output:" << output->getKeyNo() << "" << output->getName();
    removeOutput(output);
}

void DeviceControler::checkScreenData(const std::shared_ptr<Model::Screen>& screen)
{
    qDebug().noquote() << "[DeviceControler] check screen:" << screen->getKeyNo() << "" << screen->getName();
    // A screen that fails its own check is kept: removing it would drop the user's layout.
    if (!screen->checkData())
        qCritical().noquote() << "[DeviceControler] remove screen:" << screen->getKeyNo() << "" << screen->getName();
    // Runs after a failed check as well, because the screen stays in the model and its derived
    // data has to be brought up to date either way.
    ScreenControl(screen).refreshModelInfo();
}

void DeviceControler::checkAuxScreenData(const std::shared_ptr<Model::AuxScreen>& screen)
{
    qDebug().noquote() << "[DeviceControler] check screen:" << screen->getKeyNo() << "" << screen->getName();
    // As with normal screens, a failed check is only logged and the AUX screen stays, so the
    // refresh below runs in both cases.
    if (!screen->checkData())
        qCritical().noquote() << "[DeviceControler] remove screen:" << screen->getKeyNo() << "" << screen->getName();
    AuxScreenControl(screen).refreshModelInfo();
}

// Presets follow the rule of inputs and outputs, not that of screens: one that fails its check is
// removed.
void DeviceControler::checkPresetData(const std::shared_ptr<Model::Preset>& preset)
{
    qDebug().noquote() << "[DeviceControler] check preset:" << preset->getKeyNo() << ""
                       << preset->getPresetName();
    if (preset->checkData())
        return;
    qCritical().noquote() << "[DeviceControler] remove preset:" << preset->getKeyNo() << ""
                          << preset->getPresetName();
    removePreset(preset);
}

// ---------------------------------------------------------------- slots and connectors

std::shared_ptr<Model::Slot> DeviceControler::addSlot(int pos, Model::Slot::Type type, unsigned short id)
{
    auto slot = m_pDevice->addSlot(pos, type, id);
    // The slot gets the device as a weak pointer, so that passing the parent does not make the
    // slot an owner of the device that holds it. A null slot from the device is handed on to the
    // caller.
    if (slot)
        slot->setParent(std::weak_ptr<Device>(m_pDevice));
    return slot;
}

// Fills a new connector of an existing slot from the arguments first and takes its frame size and
// refresh rate from the connector configuration last, looked up by type. The answer is true only
// when the slot exists and the configuration knows the type.
bool DeviceControler::addConnector(int slotPos, int position, int connectorNumber, Model::ConnectorType type,
                                   Model::CapacityMode capacity, Model::WorkMode workMode, const unsigned int& margin,
                                   int printKeyNo, bool visible)
{
    const auto slot = m_pDevice->getSlot(slotPos);
    if (!slot)
        return false;
    const auto connector = slot->addConnector();
    connector->setPosition(uchar(position));
    connector->setType(type);
    connector->setParent(slot);
    // Only the low eight bits of the number are used, for the interface ID and for the number
    // alike: 260 is 0x104 and becomes 4.
    connector->setInterfaceId(uchar(connectorNumber & 0xff));
    connector->setNumber(uchar(connectorNumber & 0xff));
    connector->setCapacityMode(capacity);
    connector->setWorkMode(workMode);
    connector->setMargin(margin);
    connector->setPrintKeyNo(printKeyNo);
    connector->setVisible(visible);
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardSlotConnector, type, info))
        return false;
    connector->setFrameRate(info.frameSize);
    connector->setRefreshRate(info.refreshRate);
    connector->setParent(slot);
    return true;
}

// The mix type follows from the number of claimed connectors alone: three of them give Mix3x1. An
// empty list or more than four end in the default branch, with MixUnknown and a log entry.
Model::IOProperty::MixType DeviceControler::getMixType(const QList<SlotConnector>& connectors)
{
    switch (connectors.size()) {
    case 1:
        return Model::IOProperty::Mix1x1;
    case 2:
        return Model::IOProperty::Mix2x1;
    case 3:
        return Model::IOProperty::Mix3x1;
    case 4:
        return Model::IOProperty::Mix4x1;
    default:
        qCritical().noquote() << "unknown cons.size:" << connectors.size();
        return Model::IOProperty::MixUnknown;
    }
}

namespace {

// Binds each model type to the device call that gives its key number, since inputs and outputs
// have separate lookups. Using it with a type that has no specialization does not compile.
template<class IO>
struct IOTraits;
template<>
struct IOTraits<Model::Input>
{
    static int keyNo(Device& d, int slot, int conn) { return d.getInputKeyNo(uchar(slot), uchar(conn)); }
};
template<>
struct IOTraits<Model::Output>
{
    static int keyNo(Device& d, int slot, int conn) { return d.getOutputKeyNo(uchar(slot), uchar(conn)); }
};

// Looks up the standard timing for the frame size and refresh rate of the object's connectors, so
// these must be attached before the call. Without a match the object keeps the timing it has.
void setTimingFromConnectors(Model::IOProperty& io)
{
    Zelk::VESA::s_DMTSchemaData timing;
    if (Zelk::VESA::DMTManager::instance()->GetDMTData(io.getConnectorFrameRate(), io.getConnectorRefreshRate(),
                                                        timing))
        io.setFrameTiming(timing);
}

} // namespace

// The steps addInput and addOutput share once the object has its name: timing, mix
// type, intercept and the device creation. False when the device refused.
template<class IO>
bool DeviceControler::createInterface(IO& io, const std::vector<QPair<int, int>>&, bool keepTiming)
{
    // A restored output brings its own timing, which the lookup from the connectors would
    // overwrite, so keepTiming skips it.
    if (!keepTiming)
        setTimingFromConnectors(io);
    // The list is built again from the object itself rather than from the arguments, so the mix
    // type and a later release cover exactly the connectors the object holds.
    QList<SlotConnector> claimed;
    for (const auto& pair : io.getSlotConnectors())
        claimed.append({pair.first, pair.second});
    io.setMixType(getMixType(claimed));
    // The intercept starts as the whole picture: a frame of 1920 by 1080 gives a rectangle at 0,0
    // of that size. It has to follow the timing step, because it is taken from the object's frame
    // size.
    io.setIntercept(QRect(QPoint(0, 0), io.getFrameRate()));
    QString error;
    if (OperationInterface::instance()->execCreateTask<typename IO::ParameterType, IO, Device>(
            std::map<typename IO::ParameterType, any>(), io, m_pDevice, error))
        return true;
    qCritical().noquote() << (std::is_same<IO, Model::Input>::value ? "add input failed:" : "add output failed:")
                          << error;
    // A refused object never reaches the model, so its connectors are given back here; otherwise
    // they would stay claimed by something that does not exist.
    releaseConnectors(std::vector<SlotConnector>(claimed.begin(), claimed.end()));
    return false;
}

// Builds the input in a fixed order: claim the connectors, attach them, derive key number and
// name, create it on the device, and only then add it to the model. An empty result means there is
// no device, no connector could be claimed, or the device refused.
Model::weak_RInput DeviceControler::addInput(const std::vector<QPair<int, int>>& connectors)
{
    if (!m_pDevice)
        return {};
    auto input = Strell::object_container<Model::Input>::create();
    input->setParent(m_pDevice->shared_from_this());
    input->setKeyNo(0);
    // Claiming comes before anything is derived, as all later steps read from the claimed
    // connectors. An empty claim ends the call before the device is asked, and it also keeps
    // first() below from running on an empty list.
    const QList<SlotConnector> claimed = roberConnectors(connectors);
    if (claimed.isEmpty())
        return {};
    for (const auto& pair : claimed)
        input->addConnector(pair.first, pair.second);
    const auto first = claimed.first();
    // The first claimed connector decides the key number, so for an input spanning several
    // connectors their order matters. This replaces the 0 set above.
    input->setKeyNo(uchar(IOTraits<Model::Input>::keyNo(*m_pDevice, first.first->getPos(), first.second->getPosition())));
    input->setName(m_pDevice->getInputName(uchar(connectors.front().first), uchar(connectors.front().second)));
    const auto type = first.second->getType();
    // HDCP is switched off explicitly for these three connector types only; an input of another
    // type keeps the setting it was created with.
    if (type == Model::CT_DVI || type == Model::CT_HDMI14 || type == Model::CT_DP11)
        input->setHDCPEncrypted(false);
    if (!createInterface(*input.get(), connectors))
        return {};
    // The model takes the input only after the device has accepted it, so the model does not list
    // an input the device refused.
    return m_pDevice->addInput(input);
}

Model::weak_ROutput DeviceControler::addOutput(const std::vector<QPair<int, int>>& connectors)
{
    return addOutputFrom(connectors, nullptr);
}

// With a copy the output is created as it was before it was deleted: the copy's key
// number, name and timing instead of those the connectors give.
Model::weak_ROutput DeviceControler::addOutputFrom(const std::vector<QPair<int, int>>& connectors,
                                                   const OutputCopy* copy)
{
    if (!m_pDevice)
        return {};
    auto output = Strell::object_container<Model::Output>::create();
    output->setParent(m_pDevice->shared_from_this());
    output->setKeyNo(0);
    // Same order as in addInput: without a claimed connector nothing is attached, and the device
    // is not asked to create anything.
    const QList<SlotConnector> claimed = roberConnectors(connectors);
    if (claimed.isEmpty())
        return {};
    int printKeyNo = 0;
    // The print key number of the last claimed connector wins: with print keys 5 and 6 the name is
    // made from 6, while the position in the name comes from the first connector.
    for (const auto& pair : claimed) {
        output->addConnector(pair.first, pair.second);
        printKeyNo = pair.second->getPrintKeyNo();
    }
    const auto first = claimed.first();
    output->setKeyNo(
        uchar(IOTraits<Model::Output>::keyNo(*m_pDevice, first.first->getPos(), first.second->getPosition())));
    // The card type of the first connector's slot sets both the kind of output and the way it is
    // named. For another card type both stay as they were created.
    switch (first.first->getType()) {
    case Slot::OutputCard:
        output->setOutputType(Model::Output::ScreenOutput);
        output->setName(m_pDevice->getOutputName(uchar(connectors.front().first), printKeyNo,
                                                 first.second->getPosition()));
        break;
    case Slot::MVRCard:
    case Slot::AuxOutputCard:
        output->setOutputType(Model::Output::AuxOutput);
        output->setName(m_pDevice->getAuxOutputName());
        break;
    default:
        break;
    }
    // This must come after the derived values, so that the copy's key number, name and timing
    // replace them. The output type is not part of this and still follows the card.
    if (copy) {
        output->setKeyNo(copy->keyNo);
        output->setName(copy->name);
        output->setFrameTiming(copy->timing);
    }
    // A copy also sets keepTiming, or createInterface would replace the timing just restored with
    // the one found for the connectors.
    if (!createInterface(*output.get(), connectors, copy != nullptr))
        return {};
    return m_pDevice->addOutput(output);
}

// The checks run from slot to connector, each relying on the one before: the slot is known to
// exist before its type is read, and the connector before its state is. The report flag only
// switches the log messages and does not change the answer.
bool DeviceControler::canAddInputForConnector(unsigned short slotPos, unsigned short connectorPos,
                                              bool report) const
{
    const auto slot = m_pDevice->getSlot(slotPos);
    if (!slot) {
        if (report)
            qWarning().noquote() << "cannot find slot,slot pos:" << slotPos;
        return false;
    }
    if (slot->getType() != Slot::InputCard) {
        if (report)
            qWarning().noquote() << "slot type is not input,slot type:" << int(slot->getType());
        return false;
    }
    if (slot->getOnline() != Slot::Normal) {
        if (report)
            qWarning().noquote() << "slot is abnormal,slot pos:" << slotPos << ";error type is"
                                 << int(slot->getOnline());
        return false;
    }
    const auto connector = slot->getConnector(connectorPos);
    if (!connector) {
        if (report)
            qWarning().noquote() << "cannot find pConnector,slot pos:" << slotPos << ";connector pos:" << connectorPos;
        return false;
    }
    if (connector->used()) {
        if (report)
            qWarning().noquote() << "connector has been used,slot pos:" << slotPos << ";connector pos:" << connectorPos;
        return false;
    }
    // A capacity mode of 255 rules the connector out for an input, even when it is free and its
    // slot works normally.
    if (connector->getCardConnector().capacityMode == 255) {
        if (report)
            qWarning().noquote() << "connector capacityMode is invaild,slot pos:" << slotPos
                                 << ";connector pos:" << connectorPos;
        return false;
    }
    return true;
}

// Follows the steps of canAddInputForConnector, but accepts three card types and adds a test of
// its own for the multiviewer card. Here too report affects logging only.
bool DeviceControler::canAddOutputForConnector(unsigned short slotPos, unsigned short connectorPos,
                                               bool report) const
{
    const auto slot = m_pDevice->getSlot(slotPos);
    if (!slot) {
        if (report)
            qWarning().noquote() << "cannot find slot,slot pos:" << slotPos;
        return false;
    }
    const auto type = slot->getType();
    if (type != Slot::OutputCard && type != Slot::MVRCard && type != Slot::AuxOutputCard) {
        if (report)
            qWarning().noquote() << Q_FUNC_INFO << "slot type is not right,slot type:" << int(type);
        return false;
    }
    if (slot->getOnline() != Slot::Normal) {
        if (report)
            qWarning().noquote() << "slot is abnormal,slot pos:" << slotPos << ";error type is"
                                 << int(slot->getOnline());
        return false;
    }
    const auto connector = slot->getConnector(connectorPos);
    if (!connector) {
        if (report)
            qWarning().noquote() << "cannot find pConnector,slot pos:" << slotPos << ";connector pos:" << connectorPos;
        return false;
    }
    // A free connector is not enough for an output: it must be enabled too, which the input check
    // does not ask for.
    if (connector->used() || !connector->IsEnabled()) {
        if (report)
            qWarning().noquote() << "connector has been used,slot pos:" << slotPos << ";connector pos:" << connectorPos;
        return false;
    }
    if (connector->getCardConnector().workMode == 1) {
        if (report)
            qWarning().noquote() << "connector capacityMode is invaild,slot pos:" << slotPos
                                 << ";connector pos:" << connectorPos;
        return false;
    }
    if (type == Slot::MVRCard) {
        // The configuration is needed only for the multiviewer card, so output and AUX output
        // cards pass without one. The comparison below tests the connector list for being empty
        // before it calls first(), which needs at least one entry.
        const auto* cfg = config();
        if (!cfg) {
            if (report)
                qDebug().noquote() << Q_FUNC_INFO << "Device xml is not find.";
            return false;
        }
        // Only the configured AUX connector of the multiviewer card carries an output;
        // the others belong to the multiviewer.
        const bool auxConnector = slotPos == cfg->auxMvrSlotPos && cfg->auxMvrEnabled
                                  && !cfg->auxOutputConnectors.isEmpty()
                                  && connectorPos == cfg->auxOutputConnectors.first().first;
        if (!auxConnector) {
            if (report)
                qDebug().noquote() << Q_FUNC_INFO << "Connector is used in MVR.";
            return false;
        }
    }
    return true;
}

// Checks with logging on, then creates an input of this single connector. The inputs are sorted
// whether or not the creation succeeded, and the answer tells only about the creation.
bool DeviceControler::addInputForConnector(unsigned short slotPos, unsigned short connectorPos)
{
    if (!canAddInputForConnector(slotPos, connectorPos, true))
        return false;
    const bool created = !addInput({qMakePair(int(slotPos), int(connectorPos))}).isNull();
    sortInputs();
    return created;
}

bool DeviceControler::addOutputputForConnector(unsigned short slotPos, unsigned short connectorPos)
{
    if (!canAddOutputForConnector(slotPos, connectorPos, true))
        return false;
    const bool created = !addOutput({qMakePair(int(slotPos), int(connectorPos))}).isNull();
    sortOutput();
    return created;
}

bool DeviceControler::addAllInput()
{
    bool any = false;
    // The call stands to the left of || so that it runs for each connector. With any in front, the
    // first success would short-circuit the rest and only one input would be created.
    for (const auto& slot : m_pDevice->getSlots())
        for (const auto& connector : slot->getConnectors())
            any = addInputForConnector(slot->getPos(), connector->getPosition()) || any;
    sortInputs();
    return any;
}

// Tries each connector of every slot and leaves the choice to canAddOutputForConnector, so input
// cards are simply refused and logged. True means that at least one output was created, not that
// all were.
bool DeviceControler::addAllOutput()
{
    bool any = false;
    for (const auto& slot : m_pDevice->getSlots())
        for (const auto& connector : slot->getConnectors())
            any = addOutputputForConnector(slot->getPos(), connector->getPosition()) || any;
    return any;
}

bool DeviceControler::addAllInputOutput()
{
    // Being static, the flag is shared by all controllers, not just by calls on this object. A
    // call that finds another one running returns false, the same answer as when nothing could be
    // added.
    static std::atomic<bool> busy{false};
    const OperationGuard guard(busy);
    if (!guard.entered())
        return false;
    return addAllInputOutputWork();
}

bool DeviceControler::addAllInputOutputWork()
{
    // Both results are stored before they are combined: written as one || expression, a successful
    // input run would skip the outputs.
    const bool inputs = addAllInput();
    const bool outputs = addAllOutput();
    if (inputs)
        Model::DeviceList::instance()->setIsAddInput(true);
    if (outputs)
        Model::DeviceList::instance()->setIsAddOutput(true);
    return inputs || outputs;
}

// Undoes what uses one connector, in a fixed order: the slot's VPUs are reset first, then the
// output and the input on the connector are removed if there are any. An unknown slot means there
// is nothing to do.
void DeviceControler::deleteInterface(unsigned char slotPos, unsigned char connectorPos)
{
    const auto slot = m_pDevice->getSlot(slotPos);
    if (!slot)
        return;
    DeviceControler other(m_pDevice);
    // This covers all VPUs of the slot, not only those related to the given connector.
    for (const auto& vpu : slot->getVPUs())
        other.resetVPU(vpu, slot);
    const auto output = getOutputsOfConnector(slot, connectorPos);
    if (!output.isNull())
        other.removeOutput(output);
    const auto input = getInputsOfConnector(slot, connectorPos);
    if (!input.isNull())
        other.removeInput(input);
}

bool DeviceControler::auxOutputSortName()
{
    if (!m_pDevice)
        return false;
    // The counter rises only for AUX outputs, so their names have no gaps: in the order screen,
    // AUX, screen, AUX the second output becomes AUX 1 and the fourth AUX 2. Earlier names are
    // overwritten.
    int n = 0;
    for (const auto& output : m_pDevice->getOutputs())
        if (output && output->getOutputType() == Model::Output::AuxOutput)
            output->setName(QStringLiteral("AUX %1").arg(++n));
    return true;
}

// ---------------------------------------------------------------- screens and user keys

std::shared_ptr<Model::Screen> DeviceControler::addScreen(bool fixedIdentity, unsigned char keyNo, QString name,
                                                          unsigned int page, unsigned int key)
{
    // A screen of a fixed key takes the place of the one holding that key.
    const auto replaced = fixedIdentity ? m_pDevice->findScreen(keyNo) : nullptr;
    auto screen = m_pDevice->addScreen(fixedIdentity, keyNo, name, page, key);
    if (!screen)
        return {};
    // The screen is already in the model while the device is asked to create it, so a refusal has
    // to be undone below.
    QString error;
    if (OperationInterface::instance()->execCreateTask<Model::Screen::ParameterType, Model::Screen, Device>(
            std::map<Model::Screen::ParameterType, any>(), screen, m_pDevice, error))
        return screen;
    qCritical().noquote() << "add screen failed" << error;
    const auto screens = m_pDevice->getScreens();
    // The position must be taken before removeScreen, as the screen cannot be found in the list
    // afterwards. It is the index at which a replaced screen is put back, for example 2 for the
    // third screen.
    const auto place = std::size_t(std::find(screens.begin(), screens.end(), screen) - screens.begin());
    m_pDevice->removeScreen(screen);
    // The device still holds the replaced screen, so the model gets it back where it was.
    if (replaced)
        m_pDevice->restoreScreen(place, replaced);
    return {};
}

namespace {

// Shared end of both addAuxScreen overloads: the screen is already in the model when it arrives
// here. Success sorts the AUX screens, and a refusal takes the new one out again, so that model
// and device agree. A null screen gives null without asking the device.
std::shared_ptr<Model::AuxScreen> createAuxOnDevice(const std::shared_ptr<Device>& device,
                                                    const std::shared_ptr<Model::AuxScreen>& screen,
                                                    const char* failure)
{
    if (!screen)
        return {};
    std::map<Model::AuxScreen::ParameterType, any> map;
    map[Model::AuxScreen::ParameterType(9)] = screen;
    QString error;
    if (OperationInterface::instance()->execCreateTask<Model::AuxScreen::ParameterType, Model::AuxScreen, Device>(
            map, screen, device, error)) {
        device->sortAuxScreens();
        return screen;
    }
    qCritical().noquote() << failure << error;
    device->removeAuxScreen(screen);
    return {};
}

} // namespace

std::shared_ptr<Model::AuxScreen> DeviceControler::addAuxScreen(std::weak_ptr<Model::AuxScreen> templ)
{
    if (!m_pDevice)
        return {};
    // Locking keeps the template alive for the whole creation. One that has expired, or was never
    // set, arrives at the device as an empty weak pointer.
    const auto locked = templ.lock();
    return createAuxOnDevice(m_pDevice, m_pDevice->addAuxScreen(std::weak_ptr<Model::AuxScreen>(locked)),
                             "add aux screen failed");
}

std::shared_ptr<Model::AuxScreen> DeviceControler::addAuxScreen(bool fixedIdentity, unsigned char keyNo, QString name)
{
    return createAuxOnDevice(m_pDevice, m_pDevice->addAuxScreen(fixedIdentity, keyNo, name), "add screen failed");
}

// Creates a screen, lays the outputs out row by row and makes it the active and selected screen.
// If the device refuses the screen, neither the outputs nor the selection are touched.
void DeviceControler::createScreen(QList<Model::weak_ROutput> outputs, int rows, int cols)
{
    const auto screen = addScreen(false, 255, QString(), 255, 255);
    if (!screen)
        return;
    ScreenControl control(screen);
    // The grid size goes in before the outputs, because they are then placed by row and column
    // within it.
    ScreenParameters grid;
    grid[Model::Screen::ParameterType(11)] = qMakePair(rows, cols);
    control.updateModelData(grid, true);
    int next = 0;
    // Five outputs on 2 rows and 3 columns fill (0,0) to (0,2), then (1,0) and (1,1), and the last
    // cell stays empty. Outputs beyond rows times cols are left out.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols && next < outputs.size(); ++j) {
            // A null entry still uses up its cell, so the outputs after it keep their places in
            // the grid.
            const auto output = outputs.at(next++);
            if (output)
                output->setOrder(qMakePair(i, j));
            control.addOutput(output, i, j);
        }
    if (!control.updateScreenMosaicData())
        qDebug().noquote() << Q_FUNC_INFO << "Update screen mosic failed.";
    auto* hub = Model::object_brige::instance();
    // The list is cleared before the new screen is appended; the other way round the clear would
    // come after the selection it is meant to prepare.
    hub->setActivedScreen(screen);
    hub->clearScreenList(false);
    hub->appendSelectedScreen(screen);
}

QString DeviceControler::getNextScreenName(Model::ScreenBase::ScreenType type)
{
    switch (type) {
    case Model::ScreenBase::NormalScreen:
        return m_pDevice->getNextScreenName();
    case Model::ScreenBase::AuxScreenType:
        return m_pDevice->getNextAuxScreenName();
    default:
        return QStringLiteral("N/A");
    }
}

// Takes the lowest free number: with the default names for 1 and 2 in use, the result is the
// default name for 3. A gap left by a deleted key is filled first.
QString DeviceControler::newUserKeyName()
{
    int n = 1;
    QString name = Model::UserKey::defaultName(n);
    while (m_pDevice->isUserKeyExsits(name))
        name = Model::UserKey::defaultName(++n);
    return name;
}

Model::UserKey* DeviceControler::createUserKey()
{
    Model::UserKey key;
    key.setName(newUserKeyName());
    return m_pDevice->addUserKey(key);
}

} // namespace Tarvik
