/*
 * Pushes parameter changes for one output or a list of outputs to the device and mirrors them in
 * the model. An update first checks that the output can be used, then hands the whole parameter
 * map to a device task, and writes to the model only after that task has succeeded, so a refused
 * change leaves the model as it was. The map is sparse: a key that is absent leaves its property
 * alone. The list versions share one device task and then run the same model step for each output.
 * The remaining methods query the device or answer from the model alone.
 */
#include <tarvik/outputcontrol.h>

#include <control/operationinterface.h>
#include <model/borderfuse.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/slot.h>

#include <QDebug>
#include <QImage>

namespace Tarvik {

using Model::Output;

namespace {

// The custom test picture a request names, read once however many outputs it goes to.
QImage customImageOf(const OutputParameters& map)
{
    // The image stays null when no path was given or the file could not be loaded.
    // updateGeneralDataHelper tests for null, so in both cases the output keeps the test picture
    // it already has.
    QImage image;
    if (hasParameter(map, Output::CustomImagePath))
        image.load(getParameter<QString>(Output::CustomImagePath, map));
    return image;
}

} // namespace

// A null output is accepted here; hasDevice reports it as unusable, which lets the list versions
// wrap each pointer before testing it.
OutputControl::OutputControl(Model::Output* output) : m_pOutput(output) {}

OutputControl::~OutputControl() = default;

// The parent stands for the device, so an output that has not been attached to one counts as
// having no device.
bool OutputControl::hasDevice() const
{
    return m_pOutput && m_pOutput->getParent();
}

// Dereferences the output without a test, so callers must have checked the pointer first. The map
// goes out as a single task, and its keys succeed or fail together as far as the caller can tell.
bool OutputControl::send(const OutputParameters& map)
{
    QString error;
    if (OperationInterface::instance()->execUpdateTask<Output::ParameterType, Output>(map, *m_pOutput, error))
        return true;
    qCritical().noquote() << "update output failed:" << error << m_pOutput->getName();
    return false;
}

// Sends one task for the whole list. Each entry gets its own copy of the map, and the model is not
// touched here.
bool OutputControl::sendBatch(const std::vector<Model::Output*>& outputs, const OutputParameters& map)
{
    std::vector<std::pair<OutputParameters, Output*>> batch;
    for (Output* output : outputs) {
        // One null or unattached output refuses the whole list before anything is sent, so callers
        // never have to handle a list that was only partly submitted.
        if (!OutputControl(output).hasDevice())
            return false;
        batch.emplace_back(map, output);
    }
    QString error;
    if (OperationInterface::instance()->execUpdateTask(batch, error))
        return true;
    qCritical().noquote() << "update outputs failed:" << error;
    return false;
}

bool OutputControl::updateGeneralData(const OutputParameters& map)
{
    // The order matters: hasDevice must come first because send dereferences the output, and the
    // model step must come last because it assumes the device has taken the values.
    if (!hasDevice() || !send(map))
        return false;
    return updateGeneralDataHelper(map, customImageOf(map));
}

bool OutputControl::updateGeneralData(const std::vector<Model::Output*>& outputs, const OutputParameters& map)
{
    if (!sendBatch(outputs, map))
        return false;
    // Loaded after the send, so a refused request does not cost a file read, and outside the loop,
    // so ten outputs still mean one read.
    const QImage customImage = customImageOf(map);
    for (Output* output : outputs)
        OutputControl(output).updateGeneralDataHelper(map, customImage);
    return true;
}

// Model half of the general update, with no device access and no check of the pointer. Both
// callers have run hasDevice on the output before this point. It returns true whichever keys were
// present.
bool OutputControl::updateGeneralDataHelper(const OutputParameters& map, const QImage& customImage)
{
    Output& o = *m_pOutput;
    const auto has = [&](Output::ParameterType key) { return hasParameter(map, key); };
    if (has(Output::Name))
        o.setName(getParameter<QString>(Output::Name, map));
    if (has(Output::SampleRate))
        o.setSampleRate(getParameter<Output::enumSampleRate>(Output::SampleRate, map));
    if (has(Output::ColorSpaceKey))
        o.setColorSpace(getParameter<Output::enumColorSpace>(Output::ColorSpaceKey, map));
    if (has(Output::TestPatternKey))
        o.setTestPattern(getParameter<unsigned int>(Output::TestPatternKey, map));
    if (has(Output::TestPatternGrid))
        o.setTestPatternGrid(getParameter<int>(Output::TestPatternGrid, map));
    if (has(Output::TestPatternSpeed))
        o.setTestPatternSpeed(getParameter<int>(Output::TestPatternSpeed, map));
    // Depends on the loaded image and not on the path key, because a path that gave no picture
    // must not replace the current one.
    if (!customImage.isNull())
        o.setCustomTestImage(customImage);
    if (has(Output::Crop))
        o.setIntercept(getParameter<QRect>(Output::Crop, map));
    if (has(Output::OrgPoint))
        o.setOrgPoint(getParameter<QPoint>(Output::OrgPoint, map));
    if (has(Output::FeatherWidth))
        o.setFeatherWidth(getParameter<int>(Output::FeatherWidth, map));
    if (has(Output::FeatherGamma))
        o.setFeatherGamma(getParameter<double>(Output::FeatherGamma, map));
    if (has(Output::CustomImageName))
        o.setCustomTestImageName(getParameter<QString>(Output::CustomImageName, map));
    if (has(Output::TestPatternBright))
        o.setTestPatternBright(getParameter<int>(Output::TestPatternBright, map));
    if (has(Output::HDCP))
        o.setHDCPEncrypted(getParameter<bool>(Output::HDCP, map));
    if (has(Output::CropEnable))
        o.setInterceptEnable(getParameter<bool>(Output::CropEnable, map));
    // The crop again after its flag, so the rectangle is taken as the enabled one.
    if (has(Output::Crop))
        o.setIntercept(getParameter<QRect>(Output::Crop, map));
    if (has(Output::BorderFuseList))
        o.setBorderFuse(getParameter<std::vector<Model::BorderFuse>>(Output::BorderFuseList, map));
    if (has(Output::ZOrder))
        o.setZOrder(getParameter<int>(Output::ZOrder, map));
    // The bit depth reached the device too; the model follows it.
    if (has(Output::BitDepthKey))
        o.setBitDepth(getParameter<Model::IOProperty::BitDepth>(Output::BitDepthKey, map));
    return true;
}

bool OutputControl::updateColorData(const OutputParameters& map)
{
    // Same gate as the general update; only the set of keys copied afterwards differs. Keys that
    // the colour helper does not know are still sent but change nothing in the model.
    if (!hasDevice() || !send(map))
        return false;
    return updateColorDataHelper(map);
}

bool OutputControl::updateColorData(const std::vector<Model::Output*>& outputs, const OutputParameters& map)
{
    if (!sendBatch(outputs, map))
        return false;
    for (Output* output : outputs)
        OutputControl(output).updateColorDataHelper(map);
    return true;
}

bool OutputControl::updateColorDataHelper(const OutputParameters& map)
{
    // Taken by reference so that the setters below change the output's own colour settings and not
    // a copy.
    auto& color = m_pOutput->getColorProperty();
    if (hasParameter(map, Output::Gamma))
        color.setGamma(getParameter<double>(Output::Gamma, map));
    if (hasParameter(map, Output::Saturation))
        color.setSaturation(getParameter<int>(Output::Saturation, map));
    if (hasParameter(map, Output::Tone))
        color.setTone(getParameter<int>(Output::Tone, map));
    if (hasParameter(map, Output::RgbBrightness))
        color.setRgbBrightness(getParameter<s_RGBAll>(Output::RgbBrightness, map));
    if (hasParameter(map, Output::RgbContrast))
        color.setRgbContrast(getParameter<s_RGBAll>(Output::RgbContrast, map));
    return true;
}

bool OutputControl::updateGernalProperty(const OutputParameters& map)
{
    if (!hasDevice() || !send(map))
        return false;
    // Only mix type, SDI type and crop are copied back on this path. Another key in the same map
    // would reach the device task without changing the model.
    if (hasParameter(map, Output::MixTypeKey))
        m_pOutput->setMixType(getParameter<Model::IOProperty::MixType>(Output::MixTypeKey, map));
    if (hasParameter(map, Output::SDITypeKey))
        m_pOutput->setSDIType(getParameter<Output::SDIType>(Output::SDITypeKey, map));
    // A crop rectangle sent this way reached the device; the model follows it.
    if (hasParameter(map, Output::Crop))
        m_pOutput->setIntercept(getParameter<QRect>(Output::Crop, map));
    return true;
}

bool OutputControl::updateFrameTimingData(const OutputParameters& map)
{
    // The timing key is required, since everything after the send is derived from it. A map
    // without it is refused before the device is involved.
    if (!hasParameter(map, Output::FrameTiming) || !hasDevice() || !send(map))
        return false;
    const auto timing = getParameter<Zelk::VESA::s_DMTSchemaData>(Output::FrameTiming, map);
    m_pOutput->setFrameTiming(timing);
    const QSize size(int(timing.hActive), int(timing.vActive));
    const float refresh = float(timing.refreshRate);
    // Each connector gets the same size and refresh rate, both as its actual and as its set
    // values, so the two agree after a timing change. A timing with 1920 active columns and 1080
    // active rows gives every connector 1920 x 1080.
    for (const auto& connector : m_pOutput->getConnectors()) {
        if (!connector)
            continue;
        connector->setActualFrameRate(size);
        connector->setActualRefresh(refresh);
        connector->setFrameRate(size);
        connector->setRefreshRate(refresh);
    }
    return true;
}

bool OutputControl::updateDviConnector(const std::map<DVIOptControl::ParameterType, any>& dviMap)
{
    if (!m_pOutput)
        return false;
    // The request may name just one of the three DVI values, but the device is sent all three.
    // Those not named are filled in from the current model: a request with only a colour range
    // goes out with the present bit depth and capacity.
    const Model::DVIOpt& dvi = m_pOutput->getDvi();
    OutputParameters map;
    map[Output::BitDepthKey] = hasParameter(dviMap, DVIOptControl::ColorSpaceBit)
        ? getParameter<Model::DVIOpt::ColorSpaceBit>(DVIOptControl::ColorSpaceBit, dviMap)
        : dvi.getColorSpaceBit();
    map[Output::ColorSpaceKey] = hasParameter(dviMap, DVIOptControl::ColorRange)
        ? getParameter<Model::DVIOpt::ColorRange>(DVIOptControl::ColorRange, dviMap)
        : dvi.getColorRange();
    map[Output::DviCapacity] = hasParameter(dviMap, DVIOptControl::ConnectorCapacity)
        ? getParameter<Model::DVIOpt::ConnectorCapacity>(DVIOptControl::ConnectorCapacity, dviMap)
        : dvi.getConnectorCapacity();
    if (!send(map))
        return false;
    // The model is given the caller's map and not the completed one, so only the values that were
    // asked for are written. A failure here is reported even though the device task has already
    // succeeded.
    if (!DVIOptControl().updateDviData(m_pOutput->getDvi(), dviMap)) {
        qDebug() << "modify DVI data failure";
        return false;
    }
    return true;
}

bool OutputControl::updateFullDatail()
{
    OutputParameters map;
    // The output itself is the value, so the task can take what it needs from it. The general
    // helper has no branch for this key, so the model stays unchanged.
    map[Output::FullDetail] = m_pOutput;
    return updateGeneralData(map);
}

bool OutputControl::readFullDetail(const OutputParameters& map)
{
    if (!hasDevice())
        return false;
    // Nothing asked for counts as success, without a query.
    if (map.empty())
        return true;
    QString error;
    if (OperationInterface::instance()->execQueryTask<Output::ParameterType, Output>(map, *m_pOutput, error))
        return true;
    qCritical().noquote() << "read output failed:" << error;
    return false;
}

QRect OutputControl::getOutpoutActiveRect() const
{
    if (!m_pOutput)
        return QRect(0, 0, 0, 0);
    // An enabled crop wins over the timing. With the crop off, a 1920 x 1080 timing gives the
    // rectangle 0, 0, 1920, 1080; with no output the rectangle is empty.
    if (m_pOutput->getInterceptEnable())
        return m_pOutput->getIntercept();
    const auto timing = m_pOutput->getFrameTiming();
    return QRect(0, 0, int(timing.hActive), int(timing.vActive));
}

bool OutputControl::containsVPU() const
{
    if (!m_pOutput)
        return false;
    // Only the first slot and connector pair is examined. No pairs, or a first pair without a
    // slot, means no VPU.
    const auto pairs = m_pOutput->getSlotConnectors();
    if (pairs.isEmpty() || !pairs.first().first)
        return false;
    return !pairs.first().first->getVPUs().empty();
}

} // namespace Tarvik
