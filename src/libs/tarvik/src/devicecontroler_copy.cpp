// Replaying a whole model onto its device through the ordinary edit operations, the
// slot configuration and multiviewer windows, saving, device comparison, cancelling and
// progress.

#include <tarvik/devicecontroler.h>

#include "devicecontrolerparts.h"

#include <tarvik/auxscreencontrol.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/materialcontrol.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/mvritemcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>
#include <tarvik/slotcontroler.h>

#include <control/operationaccessor.h>
#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/objectbrige.h>
#include <model/pgm.h>
#include <model/pvw.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <set>

namespace Tarvik {

using Model::Device;

namespace {

// The screen whose PGM or PVW an AUX layer or a window shows, from its source reference.
// A screen the copy has replaced is found again by its key number, so nothing is left
// pointing at a screen that is no longer the device's.
std::shared_ptr<Model::Screen> busScreen(const Model::Device& device, const any& source, int type)
{
    // Callers pass their own enum as a plain int, and only 1 (PGM) and 2 (PVW) can lead to a
    // screen. Another type, a reference of another kind, an expired bus or a bus without a parent
    // gives null, so callers must expect it.
    std::shared_ptr<Model::Screen> screen;
    if (type == 1 && source.holds<Model::weak_RPGM>()) {
        const auto pgm = source.cast<Model::weak_RPGM>();
        screen = pgm ? pgm->parent() : nullptr;
    } else if (type == 2 && source.holds<Model::weak_RPVW>()) {
        const auto pvw = source.cast<Model::weak_RPVW>();
        screen = pvw ? pvw->parent() : nullptr;
    }
    if (!screen)
        return nullptr;
    const auto current = device.findScreen(screen->getKeyNo());
    // When the device holds no screen of that key number, the bus's own screen is used as it is.
    return current ? current : screen;
}

// The settings of a project's screen that its full detail gives the device (everything
// but outputs, layers and pictures, which the copy gives one by one): the new screen
// takes them too, so the model the copy leaves holds what the device holds.
void takeSettings(Model::ScreenBase& to, const Model::ScreenBase& from)
{
    to.setScreenType(from.getScreenType());
    to.setRect(from.rect());
    to.setScreenMosaicRect(from.getScreenMosaicRect());
    to.setWindowPos(from.getWindowPos());
    to.setFrameRate(from.getFrameRate());
    to.setRefreshRate(from.getRefreshRate());
    to.getColorProperty() = from.getColorProperty();
    to.setTestPattern(from.getTestPattern());
    to.setTestPatternGrid(from.getTestPatternGrid());
    to.setTestPatternSpeed(from.getTestPatternSpeed());
    to.setTestPatternBright(from.getTestPatternBright());
    to.setOperationTarget(from.getOperationTarget());
    to.setFollowedPreset(from.getFollowedPreset());
    static_cast<Model::ECCommandItem&>(to) = from;
}

void takeSettings(Model::Screen& to, const Model::Screen& from)
{
    // The cast picks the ScreenBase overload; passing the Screen itself would choose this same
    // function again and recurse without end.
    takeSettings(static_cast<Model::ScreenBase&>(to), from);
    const auto grid = from.getGrid();
    to.setGrid(grid.first, grid.second);
    to.setSwitchEffect(from.getSwitchEffect());
    to.setZOrder(from.getZOrder());
    to.setFtbEnable(from.getFtbEnable());
    to.setPGMFrozen(from.isPGMFrozen());
    to.setFrozen(from.isFrozen());
    to.setPGMEditEnable(from.getPGMEditEnable());
    to.setPhysicalScreenSize(from.getPhysicalScreenSize());
    to.setPhysicalScreenUnit(from.getPhysicalScreenUnit());
    to.setPhysicalScreenEnable(from.getPhysicalScreenEnable());
}

} // namespace

// Runs the steps in a fixed order and stops at the first that fails. What earlier steps sent stays
// on the device, as nothing is rolled back here. Multiviewer windows and slots are not among the
// steps; they have their own methods.
bool DeviceControler::copyModelToDevice()
{
    if (!copyDeviceAttributeToDevice()) {
        qWarning().noquote() << "fail to set device data to device.";
        return false;
    }
    auto inputs = m_pDevice->getInputs();
    auto outputs = m_pDevice->getOutputs();
    // The order matters: screens are given outputs, so outputs go first, and AUX layers find
    // screens by key number, so the screens must be in place before them. The entries are lambdas,
    // so a step reads the model when the loop reaches it and sees what the steps before it left.
    const std::pair<std::function<bool()>, const char*> steps[] = {
        {[&] { return copyInputDataToDevice(inputs); }, "fail to set input data to device."},
        {[&] { return copyOutputDataToDevice(outputs); }, "fail to set output data to device."},
        {[&] { return copyScreenDataToDevice(); }, "fail to set screen data to device."},
        {[&] { return copyAUXDataToDevice(); }, "fail to set screen data to device."},
        {[&] { return copyLayerDataToDevice(); }, "fail to set Layer data to device."},
        {[&] { return copyLogoAndBkgDataToDevice(); }, "fail to set bkg data to device."},
        {[&] { return copyPresetDataToDevice(); }, "fail to set preset data to device."},
    };
    for (const auto& step : steps)
        if (!step.first()) {
            qWarning().noquote() << step.second;
            return false;
        }
    return true;
}

bool DeviceControler::copyDeviceAttributeToDevice()
{
    return m_pDevice && updateDeviceFullDetail();
}

// One expired input fails the whole step and the inputs after it are not sent; an empty list
// counts as success.
bool DeviceControler::copyInputDataToDevice(QList<Model::weak_RInput>& inputs)
{
    for (const auto& input : inputs)
        if (!input || !InputControl(input.data()).updateInputFullDetail())
            return false;
    return true;
}

bool DeviceControler::copyOutputDataToDevice(QList<Model::weak_ROutput>& outputs)
{
    for (const auto& output : outputs)
        if (!output || !OutputControl(output.data()).updateFullDatail())
            return false;
    return true;
}

// Rebuilds the screens through the normal edit calls: a new screen, then its outputs, detail,
// layers, backgrounds and logos. Null screens are skipped, while a refused screen, output, layer
// or logo position ends the step and leaves the remaining screens unprocessed.
bool DeviceControler::copyScreenDataToDevice()
{
    if (!m_pDevice || !Model::object_brige::instance()->activeDevice())
        return false;
    for (const auto& source : m_pDevice->getScreens()) {
        if (!source)
            continue;
        // Keeping the key number is what lets busScreen get from an old reference to this new
        // screen.
        const auto target = addScreen(true, source->getKeyNo(), source->getName(), 255, 255);
        if (!target)
            return false;
        ScreenControl targetControl(target);
        ScreenControl sourceControl(source);
        for (const auto& output : source->getOutputs())
            if (!targetControl.addOutput(output))
                return false;
        // The detail is sent from the source, and the target takes the settings over only if that
        // succeeded. A failure here does not end the copy.
        if (sourceControl.updateScreenFullDatail())
            takeSettings(*target, *source);
        // The new screen owns its layers (a layer that sits on both buses stays one
        // object), so everything that walks a screen's layers later finds them.
        std::map<std::shared_ptr<Model::Layer>, std::shared_ptr<Model::Layer>> owned;
        // Gives one copy per source layer. For a layer on both buses the PVW loop creates the copy
        // and the PGM loop gets the same object back from the map, so addLayer runs once for it.
        // Writing through the reference is what stores the copy in the map.
        const auto ownedCopy = [&owned, &target](const std::shared_ptr<Model::Layer>& layer) {
            auto& copy = owned[layer];
            if (!copy)
                copy = target->addLayer(layer);
            return copy;
        };
        for (const auto& layer : source->getPVWLayers())
            if (!targetControl.addLayer2PVW(ownedCopy(layer), true, true, true, layer->getKeyNo()))
                return false;
        for (const auto& entry : source->getPGMLayers())
            if (!targetControl.addLayer2PGM(ownedCopy(entry.first), true, true, true, entry.first->getKeyNo()))
                return false;
        // The background is looked up on this device by key number instead of handing on the
        // source's pointer.
        if (const auto bkg = source->getPVWBKG())
            targetControl.bindPVWBKG(m_pDevice->findBKG(bkg->getKeyNo()));
        if (const auto bkg = source->getPGMBKG())
            targetControl.bindPGMBKG(m_pDevice->findBKG(bkg->getKeyNo()));
        // Both blocks below share this map and do not empty it: with both logos present, the first
        // update carries the PVW position and the second is given the PVW and PGM positions
        // together.
        ScreenParameters logos;
        if (const auto logo = source->getPVWLogo()) {
            logos[Model::Screen::PVWLogoPos] = source->getPVWLogoPos();
            targetControl.bindPVWLogo(m_pDevice->findLogo(logo->getKeyNo()));
            if (!sourceControl.updateModelData(logos, true))
                return false;
        }
        if (const auto logo = source->getPGMLogo()) {
            logos[Model::Screen::PGMLogoPos] = source->getPGMLogoPos();
            targetControl.bindPGMLogo(m_pDevice->findLogo(logo->getKeyNo()));
            if (!sourceControl.updateModelData(logos, true))
                return false;
        }
    }
    return true;
}

// Does for AUX screens what the screen step does, with the layers replayed by their source. It has
// to run after the screen step, or bus layers would be tied to screens that are still to be
// replaced.
bool DeviceControler::copyAUXDataToDevice()
{
    if (!m_pDevice || !Model::object_brige::instance()->activeDevice())
        return false;
    for (const auto& source : m_pDevice->getAuxScreens()) {
        if (!source)
            continue;
        const auto target = addAuxScreen(true, source->getKeyNo(), source->getName());
        if (!target)
            return false;
        AuxScreenControl control(target);
        for (const auto& output : source->getOutputs())
            if (!control.addOutput(output))
                return false;
        // Replays one bus of the source; false from it ends the whole AUX step. An empty reference
        // or a source type not handled here counts as failure, whereas a layer whose input has
        // gone is left out and the others go on.
        const auto replay = [this, &control](const std::vector<std::shared_ptr<Model::AuxLayer>>& layers,
                                       Model::AuxLayer::SceneType scene) {
            for (const auto& layer : layers) {
                const any reference = layer->getLayerSourceRefrence();
                if (reference.empty())
                    return false;
                const int type = layer->getSourceType();
                if (type == Model::AuxLayer::InputSource) {
                    auto input = reference.cast<Model::weak_RInput>();
                    if (!input)
                        continue;
                    if (!control.addLayer(input, layer->getWindowRect(), scene))
                        return false;
                } else if (type == Model::AuxLayer::ScreenPGMSource || type == Model::AuxLayer::ScreenPVWSource) {
                    const auto screen = busScreen(*m_pDevice, reference, type);
                    if (!control.addLayer(screen, Model::AuxLayer::SourceType(type), layer->getWindowRect(), scene))
                        return false;
                } else {
                    return false;
                }
            }
            return true;
        };
        if (!replay(source->getPVWLayers(), Model::AuxLayer::PVWScene)
            || !replay(source->getPGMLayers(), Model::AuxLayer::PGMScene))
            return false;
        if (AuxScreenControl(source).updateScreenFullDatail())
            takeSettings(*target, *source);
    }
    return true;
}

bool DeviceControler::copyLayerDataToDevice()
{
    if (!m_pDevice)
        return false;
    for (const auto& screen : m_pDevice->getScreens())
        for (const auto& layer : screen->getLayers()) {
            LayerParameters map;
            // The value is the layer object itself, not single settings of it.
            map[Model::Layer::ParameterType(57)] = layer;
            if (!LayerControl(layer).updateLayerData(map, true))
                return false;
        }
    return true;
}

bool DeviceControler::copyLogoAndBkgDataToDevice()
{
    if (!m_pDevice)
        return false;
    // The device knows a material by its kind and key: a second one of the same key
    // would send the same record again.
    for (const auto& list : {m_pDevice->getBKGs(), m_pDevice->getLogos()}) {
        // The set starts anew for each list, so a background and a logo may share key 3 and both
        // be sent, while a second background of key 3 is skipped.
        std::set<int> sent;
        for (const auto& material : list) {
            if (material && !sent.insert(material->getKeyNo()).second)
                continue;
            if (!MaterialControl(material).updateMaterialFullDetail())
                return false;
        }
    }
    return true;
}

bool DeviceControler::copyPresetDataToDevice()
{
    if (!m_pDevice)
        return false;
    for (const auto& preset : m_pDevice->getPresets())
        if (!PresetControl::updatePresetFullDetail(std::weak_ptr<Model::Preset>(preset)))
            return false;
    return true;
}

// Works through both multiviewers, passing over a null one. Windows whose screen or input can no
// longer be found, and windows of other types, are skipped without failing the copy; a window that
// cannot be created or updated ends it.
bool DeviceControler::copyMVRItemDataToDevice()
{
    if (!m_pDevice)
        return false;
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        if (!mvr)
            continue;
        MVRControl control(mvr);
        control.updateMVRFullDatail();
        for (const auto& window : mvr->getItems()) {
            if (!window)
                continue;
            // The model already holds the window: it is created on the device as it is,
            // a screen's bus window now showing the screen the device holds.
            const auto type = window->getType();
            if (type == Model::MVRItem::PGMWindow || type == Model::MVRItem::PVWWindow) {
                const auto screen = busScreen(*m_pDevice, window->getPtr(), type);
                if (!screen)
                    continue;
                // A window that already shows the device's screen is left untouched.
                if (window->getSourceScreen() != screen)
                    window->setPtr(screen, type);
            } else if (type == Model::MVRItem::InputWindow) {
                if (!window->getPtr().holds<Model::weak_RInput>() || !window->getPtr().cast<Model::weak_RInput>())
                    continue;
            } else {
                continue;
            }
            // Creation comes first, because the detail update that follows needs a window the
            // device already has.
            if (!control.createOnDevice(window)) {
                qCritical().noquote() << "mvrControl.addItem failed.";
                return false;
            }
            if (!MVRItemControl(window).updateMVRItemFullDatail())
                return false;
        }
    }
    return true;
}

// Gives the slots of this device the connector setup of the source's slots at the same positions,
// then rebuilds their interfaces to match. False means that one of the devices is gone. A slot
// without a counterpart or with a failed update is passed over, so true does not prove that every
// slot was changed.
bool DeviceControler::copySlotDataToDevice(std::weak_ptr<Model::Device> weakSource)
{
    const auto source = weakSource.lock();
    if (!m_pDevice || !source)
        return false;
    auto* catalogue = Model::ConnectorConfig::instance();
    for (const auto& slot : m_pDevice->getSlots()) {
        const auto from = source->getSlot(slot->getPos());
        if (!from)
            continue;
        // Equal keys of different capacity groups are all kept, in ascending key order.
        std::multimap<uchar, Model::s_CardConnector> united;
        for (const auto& group : catalogue->getCapacityGroup(from->getModelId())) {
            // Model, capacity and chosen connector group come from the source's slot, not from the
            // slot being configured.
            const auto cards = catalogue->getSubCardCardConnectors(from->getModelId(), group.id,
                                                                   from->getSlotCapacityEnum(),
                                                                   from->getCurrentConnectorGroup(group.id));
            for (auto it = cards.cbegin(); it != cards.cend(); ++it)
                united.emplace(it.key(), it.value());
        }
        std::vector<Model::Slot::SwitchInfo> infos;
        for (const auto& entry : united) {
            Model::Slot::SwitchInfo info;
            info.slotPos = slot->getPos();
            info.connPos = entry.second.position;
            info.connType = quint8(entry.second.connectorType);
            info.capacityMode = entry.second.capacityMode;
            info.workMode = entry.second.workMode;
            infos.push_back(info);
        }
        SlotParameters map;
        map[Model::Slot::SwitchInfos] = infos;
        // The switch is sent before any interface is touched, so a slot whose update fails keeps
        // its present inputs and outputs.
        if (!SlotControler(slot).updateObject(map))
            continue;
        // All positions are cleared before the first is filled. In a single loop, a position
        // listed in two capacity groups would have its new interface deleted on the second visit.
        for (const auto& entry : united)
            deleteInterface(slot->getPos(), entry.second.position);
        // Input cards get inputs, the three output kinds get outputs, and a slot of another type
        // is left without new interfaces.
        const auto type = slot->getType();
        for (const auto& entry : united) {
            if (type == Model::Slot::InputCard)
                addInputForConnector(slot->getPos(), entry.second.position);
            else if (type == Model::Slot::OutputCard || type == Model::Slot::MVRCard
                     || type == Model::Slot::AuxOutputCard)
                addOutputputForConnector(slot->getPos(), entry.second.position);
        }
    }
    return true;
}

namespace {

// One flag for the whole process, so a save through one DeviceControler also keeps others from
// saving.
std::atomic<bool> g_saving{false};

} // namespace

// Refuses instead of waiting: deviceSaveWork processes events, so a second save can start on the
// same thread inside the first, and waiting there would hang. The guard is a named local because
// it has to last until the work returns.
bool DeviceControler::deviceSave()
{
    const OperationGuard guard(g_saving);
    if (!guard.entered()) {
        qWarning().noquote() << "[DeviceControler] a save is running; this one is not sent.";
        return false;
    }
    return deviceSaveWork();
}

// Stays true during the wait at the end of an online save, not just while the command is sent.
bool DeviceControler::isSaving()
{
    return g_saving.load();
}

bool DeviceControler::deviceSaveWork()
{
    if (!m_pDevice)
        return false;
    if (m_pDevice->getDeviceStatus() != 1) {
        // Nothing was saved: the caller must not report success.
        qDebug().noquote() << "device status is not ready";
        return false;
    }
    DeviceParameters map;
    map[Device::SaveCommand] = true;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, m_pDevice, error)) {
        qCritical().noquote() << error;
        return false;
    }
    if (!m_pDevice->getDeviceOnlineFlag())
        return true;
    QElapsedTimer clock;
    clock.start();
    // Waits out the full 3000 ms in passes of about 10 ms, handling events so that the interface
    // stays responsive. Handlers run from here may call back into this object; nothing after the
    // loop uses its members.
    while (clock.elapsed() <= 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
    return true;
}

// Devices match when model and slot count agree and each slot of the first has an equal in the
// second, wherever it stands in the list. An expired pointer gives false, even when both have
// expired.
bool DeviceControler::compareDevice(std::weak_ptr<Model::Device> weakA, std::weak_ptr<Model::Device> weakB)
{
    const auto a = weakA.lock();
    const auto b = weakB.lock();
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    const auto slotsA = a->getSlots();
    const auto slotsB = b->getSlots();
    if (a->getModelID() != b->getModelID() || slotsA.size() != slotsB.size())
        return false;
    return std::all_of(slotsA.begin(), slotsA.end(), [&slotsB](const auto& s) {
        return std::any_of(slotsB.begin(), slotsB.end(), [&s](const auto& t) { return isSameSlot(s, t); });
    });
}

bool DeviceControler::cancelCurrentTask()
{
    return OperationAccessor::instance()->cancelCurrentTask();
}

// Asks for the running operation to be cancelled, provided the codes equal the accessor's current
// ones byte for byte. A request for an operation that is no longer the current one is logged and
// dropped.
void DeviceControler::cancelOperator(std::vector<unsigned char> codes)
{
    auto* accessor = OperationAccessor::instance();
    const auto current = accessor->getOperationSetting().m_vecOperCodes;
    // Empty codes have to be refused even when the current ones are empty too, since front and
    // back below are undefined on an empty vector.
    if (codes != current || codes.empty()) {
        auto text = [](const std::vector<unsigned char>& bytes) {
            QStringList parts;
            for (unsigned char b : bytes)
                parts << QString::number(b);
            return parts.join(QLatin1Char(','));
        };
        qDebug().noquote() << "cancel failed:" << text(codes) << text(current);
        return;
    }
    // The first and last bytes form the key: 18, 0, 3 gives (18, 3), and a single 7 gives (7, 7).
    // A key already registered is not added twice.
    const std::pair<unsigned char, unsigned char> key(codes.front(), codes.back());
    if (!accessor->findCancelOpertion(key))
        accessor->appendCancelOpertion(key);
}

// Reports the entry that is furthest behind: values of 100, 40 and 70 in d[2] give 40. Without a
// device or details the result is 0.
int DeviceControler::getCurrentProcess()
{
    if (!m_pDevice)
        return 0;
    const auto details = m_pDevice->getDeviceProcessDetail();
    if (details.isEmpty())
        return 0;
    int smallest = details.first()[2];
    for (const auto& d : details)
        smallest = std::min(smallest, d[2]);
    return smallest;
}

// Returns one more than the number of finished entries, where finished means d[2] at 100 and d[3]
// equal to d[4]. With three entries of which one is finished the result is 2; 0 means there is
// nothing to report.
int DeviceControler::getCurrentIndexOfFile()
{
    if (!m_pDevice)
        return 0;
    const auto details = m_pDevice->getDeviceProcessDetail();
    if (details.isEmpty())
        return 0;
    return 1 + int(std::count_if(details.begin(), details.end(),
                                 [](const Model::DeviceProcessDetail& d) { return d[2] == 100 && d[3] == d[4]; }));
}

} // namespace Tarvik
