// What the pages ask the device controller before they offer an operation; all of it
// reads the model only, except the source test and the device store look-up.

#include <tarvik/devicecontroler.h>

#include <tarvik/screencontrol.h>

#include <control/controldatamanage.h>
#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Device;
using Model::Output;

namespace {

// Busy as the output's reference counter sums its counts.
bool isBusy(const Model::weak_ROutput& output)
{
    // An output without a counter passes as idle, so the searches below may offer it. With one, it
    // is idle only at a total count of 0.
    const auto* counter = output.counter();
    return counter && counter->totalCount() != 0;
}

Model::ConnectorType firstConnectorType(const Model::weak_ROutput& output)
{
    // An empty list and a null first connector both give CT_None, so two outputs without
    // connectors compare as the same type in the searches below.
    const auto connectors = output->getConnectors();
    return connectors.isEmpty() || !connectors.first() ? Model::CT_None : connectors.first()->getType();
}

bool listContains(const QList<Model::s_SubCardEntry>& list, unsigned short id)
{
    return std::any_of(list.begin(), list.end(), [id](const Model::s_SubCardEntry& e) { return e.modelId == id; });
}

} // namespace

// Gives the output searches below their common candidates: present, online and in rising key
// number. Keys 5, 2 and 9 come back as 2, 5, 9, so a search that stops at its first match returns
// the lowest fitting key.
QList<Model::weak_ROutput> DeviceControler::onlineOutputsByKey() const
{
    QList<Model::weak_ROutput> outputs;
    // Null handles are dropped here because the sort comparator dereferences both of its arguments
    // without a test.
    for (const auto& output : m_pDevice->getOutputs())
        if (output && output->getIsOnline())
            outputs.append(output);
    // The stable sort leaves outputs with equal key numbers in the device's own order, so repeated
    // calls on an unchanged device give the same sequence.
    std::stable_sort(outputs.begin(), outputs.end(),
                     [](const Model::weak_ROutput& a, const Model::weak_ROutput& b) { return a->getKeyNo() < b->getKeyNo(); });
    return outputs;
}

// Looks the device up in the device store by IP address and serial number. The record found is
// dropped; only whether there was one is reported.
bool DeviceControler::findDeviceBaseInfo()
{
    ControlStruct::ST_DeviceBaseInfo info;
    return ControlDataManage::findDeviceBaseInfo(m_pDevice->getIPAddress(), m_pDevice->getSN(), info);
}

// Collects the layers of the normal screens that show this input, matching on key number; aux
// screens are not searched. There is one entry per matching crop, so a layer with two crops of the
// same input is listed twice. A null input gives an empty list.
QList<std::shared_ptr<Model::Layer>> DeviceControler::findInpurLayers(Model::weak_RInput input)
{
    QList<std::shared_ptr<Model::Layer>> layers;
    if (!input)
        return layers;
    const uchar keyNo = input->getKeyNo();
    for (const auto& screen : m_pDevice->getScreens())
        for (const auto& layer : screen->getLayers())
            for (const auto& crop : layer->getLayerCrops())
                if (crop.inputKeyNo == keyNo)
                    layers.append(layer);
    return layers;
}

// True as long as no layer showing the input has its shape enabled; one such layer is enough for
// false. An input shown nowhere gives an empty list and therefore true.
bool DeviceControler::interceptEnabled(Model::weak_RInput input)
{
    const auto layers = findInpurLayers(input);
    return std::none_of(layers.begin(), layers.end(), [](const auto& l) { return l->getShapeEnable(); });
}

// Returns the idle online output with the lowest key number whose first connector has the same
// type as the reference's. The reference itself is not excluded, so it can be the answer when it
// is online and idle. A null handle means no match or no reference.
Model::weak_ROutput DeviceControler::findOutputCompare(Model::weak_ROutput reference)
{
    if (!reference)
        return {};
    const auto type = firstConnectorType(reference);
    for (const auto& output : onlineOutputsByKey())
        if (!isBusy(output) && firstConnectorType(output) == type)
            return output;
    return {};
}

// Picks by output type, aux or screen, where findOutputCompare picks by connector type. The lowest
// key number wins, and a null handle means that no online output of that type is free.
Model::weak_ROutput DeviceControler::findOutputfirstNoBusy(bool aux)
{
    const auto wanted = aux ? Output::AuxOutput : Output::ScreenOutput;
    for (const auto& output : onlineOutputsByKey())
        if (!output->refrenceCounter()->isBusy() && output->getOutputType() == wanted)
            return output;
    return {};
}

// Works like findOutputCompare but returns all matches, still in key order, and also looks at the
// output type.
QList<Model::weak_ROutput> DeviceControler::findOutputsNoBusy(Model::weak_ROutput reference)
{
    QList<Model::weak_ROutput> outputs;
    if (!reference)
        return outputs;
    // The type rule works one way only: an aux reference accepts aux outputs alone, while a
    // reference of another type accepts any output with the same connector type.
    const bool auxOnly = reference->getOutputType() == Output::AuxOutput;
    const auto type = firstConnectorType(reference);
    for (const auto& output : onlineOutputsByKey())
        if (!isBusy(output) && firstConnectorType(output) == type
            && (!auxOnly || output->getOutputType() == Output::AuxOutput))
            outputs.append(output);
    return outputs;
}

// Sums the program or the preview layers over the normal screens. Without a device the result is
// -1, which keeps that case apart from a device with 0 layers.
int DeviceControler::getLayerCounts(Model::Layer::SceneType scene)
{
    if (!m_pDevice)
        return -1;
    int count = 0;
    for (const auto& screen : m_pDevice->getScreens()) {
        if (scene == Model::Layer::PGMScene)
            count += int(screen->getPGMLayers().size());
        else if (scene == Model::Layer::PVWScene)
            count += int(screen->getPVWLayers().size());
        else
            qWarning().noquote() << "Invalid layer type.";
    }
    return count;
}

int DeviceControler::getLayerCounts()
{
    if (!m_pDevice)
        return -1;
    int count = 0;
    for (const auto& screen : m_pDevice->getScreens())
        count += int(screen->getLayers().size());
    return count;
}

// Unlike getLayerCounts, this includes the aux screens and takes each normal screen's own
// getLayerCount figure. It needs a device.
int DeviceControler::getValidLayerCount()
{
    int count = 0;
    for (const auto& screen : m_pDevice->getScreens())
        count += screen->getLayerCount();
    // An aux screen counts with the larger of its two scenes, not their sum: 3 program and 2
    // preview layers add 3.
    for (const auto& aux : m_pDevice->getAuxScreens())
        count += int(std::max(aux->getPGMLayers().size(), aux->getPVWLayers().size()));
    return count;
}

// A normal screen counts only when ScreenControl finds it complete, whereas aux screens are added
// without that test.
int DeviceControler::getValidScreenCount()
{
    int count = 0;
    for (const auto& screen : m_pDevice->getScreens())
        count += ScreenControl(screen).checkScreenComplete() ? 1 : 0;
    return count + int(m_pDevice->getAuxScreens().size());
}

// Asks whether one more layer in this scene would exceed the configured maximum. With a maximum of
// 16, 15 layers give 16 < 16, so there is room; 16 layers give 16 < 17, so the limit is reached.
// No device counts as limited, but a device without configuration does not.
bool DeviceControler::isLayerLimited(Model::Layer::SceneType scene)
{
    if (!m_pDevice)
        return true;
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found.The devcie ModelId="
                             << m_pDevice->getModelID();
        return false;
    }
    return int(cfg->maxLayerCount) < getLayerCounts(scene) + 1;
}

// Applies the same test to the layers of all scenes together, using the overload of getLayerCounts
// without a scene.
bool DeviceControler::isLayerLimited()
{
    if (!m_pDevice)
        return true;
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found.The devcie ModelId="
                             << m_pDevice->getModelID();
        return false;
    }
    return int(cfg->maxLayerCount) < getLayerCounts() + 1;
}

// Each screen is weighed against one screen output interface: 8 screens on 8 interfaces is the
// limit. A device without configuration has 0 interfaces here and so counts as limited, the
// opposite of isLayerLimited.
bool DeviceControler::isScreenLimited()
{
    if (!m_pDevice)
        return true;
    const int interfaces = getOutputInterfaceCount(Output::ScreenOutput, Model::CT_None, false);
    return int(m_pDevice->getScreens().size()) >= interfaces;
}

// Answers three different questions: the interfaces left for screens, the presence of the fixed
// aux slot, or the number of aux outputs with a given connector type. The connector type matters
// only in the last case, and the fixed flag only for aux outputs.
int DeviceControler::getOutputInterfaceCount(Model::Output::OutputType type, Model::ConnectorType connectorType,
                                             bool fixed)
{
    if (!m_pDevice)
        return 0;
    const auto* cfg = config();
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found.The devcie ModelId="
                             << m_pDevice->getModelID();
        return 0;
    }
    if (type != Output::AuxOutput) {
        // Each output slot counts as 4 interfaces, and a multiviewer that is open without being
        // exclusive, or enabled on the device, takes 4 of them. Three slots give 12, or 8 with the
        // reservation.
        const bool reserved = (cfg->mvrSupported && cfg->mvrOpenStatus != 0 && !cfg->mvrExclusive)
                              || m_pDevice->getMVREnabled();
        // A configuration that reserves more than it has leaves no interface, not a negative count.
        return std::max(0, 4 * int(cfg->outputSlotNumber) - (reserved ? 4 : 0));
    }
    if (fixed) {
        // Only the first configured entry is looked at, so the fixed case yields 1 when its slot
        // exists on the device and 0 otherwise.
        if (cfg->fixedSlotConnectors.isEmpty())
            return 0;
        return m_pDevice->getSlot(cfg->fixedSlotConnectors.first().second) ? 1 : 0;
    }
    // This counts output objects in the model, whether online or not, rather than slots from the
    // configuration.
    int count = 0;
    for (const auto& output : m_pDevice->getOutputs())
        if (output && output->getOutputType() == Output::AuxOutput && firstConnectorType(output) == connectorType)
            ++count;
    return count;
}

// Takes the largest of the fixed, DVI and HDMI counts rather than their sum: 1, 2 and 0 give 2.
// CT_None is only a filler in the first call, since the fixed branch does not read it.
int DeviceControler::getMaxAuxOutputInterfaceCount()
{
    return std::max({getOutputInterfaceCount(Output::AuxOutput, Model::CT_None, true),
                     getOutputInterfaceCount(Output::AuxOutput, Model::CT_AuxDVI, false),
                     getOutputInterfaceCount(Output::AuxOutput, Model::CT_AuxHDMI, false)});
}

// The lists are tried in the order input, output, aux, expansion, so an id found in more than one
// takes the first type. An id in none of them gives None.
Model::Slot::Type DeviceControler::getSubcardType(unsigned short subcardId)
{
    const auto* catalogue = Model::ConnectorConfig::instance();
    if (listContains(catalogue->inputSubCards(), subcardId))
        return Model::Slot::InputCard;
    if (listContains(catalogue->outputSubCards(), subcardId))
        return Model::Slot::OutputCard;
    if (listContains(catalogue->auxCards(), subcardId))
        return Model::Slot::AuxOutputCard;
    if (listContains(catalogue->expansionSubCards(), subcardId))
        return Model::Slot::Expansion;
    return Model::Slot::None;
}

// Runs the source test as a device query and treats the success of that task as the result. A
// false can therefore also mean that there is no device; when the task itself fails, its error is
// logged.
bool DeviceControler::getSourceTestResult()
{
    if (!m_pDevice)
        return false;
    DeviceParameters map;
    map[Device::SourceTestQuery] = true;
    QString error;
    if (OperationInterface::instance()->execQueryTask<Device::ParameterType, Device>(map, m_pDevice, error))
        return true;
    qCritical().noquote() << error;
    return false;
}

bool DeviceControler::isInputExist(QString name)
{
    const auto inputs = m_pDevice->getInputs();
    return std::any_of(inputs.begin(), inputs.end(), [&name](const auto& in) { return in && in->getName() == name; });
}

// Compares addresses, not names or key numbers. The null test comes first so that a null argument
// cannot match an empty handle in the list.
bool DeviceControler::isInputExist(Model::Input* input)
{
    const auto inputs = m_pDevice->getInputs();
    return input && std::any_of(inputs.begin(), inputs.end(), [input](const auto& in) { return in.data() == input; });
}

bool DeviceControler::isOutputExist(QString name)
{
    return !m_pDevice->findOutput(name).isNull();
}

bool DeviceControler::isOutputExist(Model::Output* output)
{
    const auto outputs = m_pDevice->getOutputs();
    return output
           && std::any_of(outputs.begin(), outputs.end(), [output](const auto& out) { return out.data() == output; });
}

// The name alone decides; the screen type is accepted but not used.
bool DeviceControler::isScreenExist(QString name, Model::ScreenBase::ScreenType)
{
    return m_pDevice->containsScreen(name);
}

bool DeviceControler::isScreenExist(std::shared_ptr<Model::Screen> screen)
{
    const auto screens = m_pDevice->getScreens();
    return screen && std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// The binding is read from the slot's own VPU list, which setVPU and resetVPU maintain. If either
// slot has expired the answer is false.
bool DeviceControler::isVPUBindTo(std::weak_ptr<Model::Slot> vpu, std::weak_ptr<Model::Slot> slot)
{
    const auto v = vpu.lock();
    const auto s = slot.lock();
    if (!v || !s)
        return false;
    const auto vpus = s->getVPUs();
    return std::find(vpus.begin(), vpus.end(), v) != vpus.end();
}

// Stops at the first connector that could still take an input or output. refreshModelInfo uses the
// answer to decide whether to call addAllInputOutput.
bool DeviceControler::needAddInputOutput()
{
    for (const auto& slot : m_pDevice->getSlots()) {
        const auto type = slot->getType();
        // Slots of other types are passed over, and so is a slot bound as a VPU, even when its
        // type is one of the four.
        if ((type != Model::Slot::InputCard && type != Model::Slot::OutputCard && type != Model::Slot::MVRCard
             && type != Model::Slot::AuxOutputCard)
            || slot->isVPU())
            continue;
        // Only a connector that adding all inputs and outputs would still fill counts:
        // one the add refuses (the multiviewer's own, disabled, invalid) would be asked
        // for again at every refresh.
        for (const auto& connector : slot->getConnectors()) {
            const auto pos = connector->getPosition();
            // For an input card the enabled test is made here, before canAddInputForConnector; for
            // the other three types canAddOutputForConnector alone decides.
            const bool addable = type == Model::Slot::InputCard
                                     ? connector->IsEnabled() && canAddInputForConnector(slot->getPos(), pos, false)
                                     : canAddOutputForConnector(slot->getPos(), pos, false);
            if (addable) {
                qDebug().noquote() << Q_FUNC_INFO << "rConnector is not used,slot is:" << slot->getPos()
                                   << ",rConnector is:" << connector->getPosition();
                return true;
            }
        }
    }
    return false;
}

} // namespace Tarvik
