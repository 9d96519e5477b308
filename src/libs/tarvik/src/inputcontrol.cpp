#include <tarvik/inputcontrol.h>

#include <tarvik/modeldatamanager.h>

#include <control/operationinterface.h>
#include <model/device.h>

#include <QDebug>
#include <QImage>

#include <cmath>

namespace Tarvik {

using Model::Input;

InputControl::InputControl(Model::Input* input) : m_pInput(input) {}

InputControl::~InputControl() = default;

bool InputControl::hasDevice() const
{
    return m_pInput && m_pInput->getParent();
}

bool InputControl::normalise(InputParameters& map) const
{
    ModelDataManager::instance()->checkModelData(map, m_pInput);
    ModelDataManager::instance()->checkModelData(map, static_cast<Model::IOProperty*>(m_pInput));
    return !map.empty();
}

InputControl::Sent InputControl::sendChecked(InputParameters& map, bool query)
{
    if (!hasDevice())
        return Sent::Refused;
    if (!normalise(map))
        return Sent::Nothing;
    QString error;
    auto* operations = OperationInterface::instance();
    const bool ok = query ? operations->execQueryTask<Input::ParameterType, Input>(map, *m_pInput, error)
                          : operations->execUpdateTask<Input::ParameterType, Input>(map, *m_pInput, error);
    if (ok)
        return Sent::Accepted;
    if (query)
        qWarning().noquote() << "read input failed:" << error;
    else
        qCritical().noquote() << "update input failed:" << error << m_pInput->getName();
    return Sent::Refused;
}

bool InputControl::updateGernalProperty(const InputParameters& given)
{
    InputParameters map = given;
    const Sent sent = sendChecked(map, false);
    if (sent != Sent::Accepted)
        return sent == Sent::Nothing;
    Input& i = *m_pInput;
    const auto has = [&](Input::ParameterType key) { return hasParameter(map, key); };
    using KeyPage = QPair<unsigned int, unsigned int>;
    if (has(Input::Name))
        i.setName(getParameter<QString>(Input::Name, map));
    if (has(Input::ColorSpaceKey))
        i.setColorSpace(getParameter<Model::IOProperty::ColorSpace>(Input::ColorSpaceKey, map));
    if (has(Input::MixTypeKey))
        i.setMixType(getParameter<Model::IOProperty::MixType>(Input::MixTypeKey, map));
    if (has(Input::HDCP))
        i.setHDCPEncrypted(getParameter<bool>(Input::HDCP, map));
    if (has(Input::BitDepthKey))
        i.setBitDepth(getParameter<Model::IOProperty::BitDepth>(Input::BitDepthKey, map));
    if (has(Input::TestPatternKey))
        i.setTestPattern(getParameter<unsigned int>(Input::TestPatternKey, map));
    if (has(Input::TestPatternGrid))
        i.setTestPatternGrid(getParameter<int>(Input::TestPatternGrid, map));
    if (has(Input::TestPatternSpeed))
        i.setTestPatternSpeed(getParameter<int>(Input::TestPatternSpeed, map));
    if (has(Input::CustomImagePath)) {
        QImage image;
        if (image.load(getParameter<QString>(Input::CustomImagePath, map)))
            i.setCustomTestImage(image);
    }
    if (has(Input::CustomImageName))
        i.setCustomTestImageName(getParameter<QString>(Input::CustomImageName, map));
    if (has(Input::TestPatternBright))
        i.setTestPatternBright(getParameter<int>(Input::TestPatternBright, map));
    if (has(Input::CropEnable))
        i.setInterceptEnable(getParameter<bool>(Input::CropEnable, map));
    if (has(Input::Crop))
        i.setIntercept(getParameter<QRect>(Input::Crop, map));
    if (has(Input::CropRatio))
        i.setInterceptRatio(getParameter<QRect>(Input::CropRatio, map));
    if (has(Input::KeyPageAdd))
        i.setECKeyPageNo(getParameter<KeyPage>(Input::KeyPageAdd, map));
    if (has(Input::LedBlink))
        i.setIsLedBlink(getParameter<bool>(Input::LedBlink, map));
    if (has(Input::LedColor))
        i.setLedColor(getParameter<Model::QzLedColor>(Input::LedColor, map));
    if (has(Input::KeyPageRemove))
        i.resetECKeyPageNo(getParameter<KeyPage>(Input::KeyPageRemove, map));
    if (has(Input::MattingEnable))
        i.setEnableMatting(getParameter<bool>(Input::MattingEnable, map));
    if (has(Input::MattingTypeKey))
        i.setMattingType(getParameter<Model::MattingParamer::EnMattingType>(Input::MattingTypeKey, map));
    if (has(Input::MattingParam))
        i.setMattingParam(getParameter<Model::MattingParamer>(Input::MattingParam, map));
    if (has(Input::MattingPos))
        i.setMattingPos(getParameter<QPoint>(Input::MattingPos, map));
    return true;
}

bool InputControl::readGernalProperty(const InputParameters& given)
{
    InputParameters map = given;
    return sendChecked(map, true) != Sent::Refused;
}

bool InputControl::updateColorData(const InputParameters& map)
{
    if (!hasDevice())
        return false;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Input::ParameterType, Input>(map, *m_pInput, error)) {
        qCritical().noquote() << "update input colour failed:" << error;
        return false;
    }
    auto& color = m_pInput->getColorProperty();
    if (hasParameter(map, Input::Gamma))
        color.setGamma(getParameter<double>(Input::Gamma, map));
    if (hasParameter(map, Input::Saturation))
        color.setSaturation(getParameter<int>(Input::Saturation, map));
    if (hasParameter(map, Input::Tone))
        color.setTone(getParameter<int>(Input::Tone, map));
    if (hasParameter(map, Input::RgbBrightness))
        color.setRgbBrightness(getParameter<s_RGBAll>(Input::RgbBrightness, map));
    if (hasParameter(map, Input::RgbContrast))
        color.setRgbContrast(getParameter<s_RGBAll>(Input::RgbContrast, map));
    return true;
}

bool InputControl::updateFrameTimingData(const InputParameters& map)
{
    if (!hasDevice() || !hasParameter(map, Input::FrameTiming))
        return false;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask<Input::ParameterType, Input>(map, *m_pInput, error)) {
        qCritical().noquote() << "update input timing failed:" << error;
        return false;
    }
    m_pInput->setFrameTiming(getParameter<Zelk::VESA::s_DMTSchemaData>(Input::FrameTiming, map));
    return true;
}

bool InputControl::updateCutoutColor()
{
    if (!m_pInput)
        return false;
    InputParameters map;
    map[Input::CutoutColorQuery] = true;
    QString error;
    if (!OperationInterface::instance()->execQueryTask<Input::ParameterType, Input>(map, *m_pInput, error)) {
        qCritical().noquote() << "query cut-out colour failed:" << error;
        return false;
    }
    return true;
}

bool InputControl::liveCapture(QString& error)
{
    if (!m_pInput)
        return false;
    InputParameters map;
    map[Input::LiveCapture] = true;
    if (!OperationInterface::instance()->execUpdateTask<Input::ParameterType, Input>(map, *m_pInput, error)) {
        qCritical().noquote() << "live capture failed:" << error;
        return false;
    }
    qDebug() << "input image :before";
    qDebug() << "input image :" << m_pInput->getLiveCaptureImage();
    qDebug() << "input image :end";
    return true;
}

bool InputControl::updateInputFullDetail()
{
    if (!m_pInput)
        return false;
    InputParameters map;
    map[Input::FrameTiming] = m_pInput->getFrameTiming();
    map[Input::FullDetail] = m_pInput;
    return updateGernalProperty(map);
}

bool InputControl::updateInputCrop(const QRect&, const QSize& previousSize)
{
    if (!m_pInput)
        return false;
    const QSize size = m_pInput->isActive() ? m_pInput->getActualFrameRate() : m_pInput->getFrameRate();
    if (previousSize == size)
        return true;
    const QRect ratio = m_pInput->getInterceptRatio();
    const double W = size.width();
    const double H = size.height();
    int w = int(std::floor(W * ratio.width() / 10000.0 + 0.5));
    int h = int(std::floor(H * ratio.height() / 10000.0 + 0.5));
    const int x = int(std::floor(W * ratio.x() / 10000.0 + 0.5));
    const int y = int(std::floor(H * ratio.y() / 10000.0 + 0.5));
    if (x + w > size.width())
        w = size.width() - x;
    if (y + h > size.height())
        h = size.height() - y;
    InputParameters map;
    map[Input::Crop] = QRect(x, y, w, h);
    return updateGernalProperty(map);
}

Model::CapacityMode InputControl::getLayerCapacity(const std::vector<std::shared_ptr<Model::Connector>>& connectors)
{
    if (connectors.empty() || !connectors.front())
        return Model::CapacityMode(0);
    return connectors.front()->getCapacityMode();
}

Model::CapacityMode InputControl::getLayerCapacity(Model::weak_RInput input)
{
    if (!input.data())
        return Model::CapacityMode(0);
    const int capacity = int(input->getConnectCapacity());
    return capacity == 1 || capacity == 2 ? Model::CapacityMode(capacity) : Model::CapacityMode(0);
}

std::shared_ptr<Model::LayerInput> InputControl::appendLayerInput(Model::Input*)
{
    return nullptr;
}

bool InputControl::isLayerInputExist(const QString&) const
{
    return false;
}

bool InputControl::isLayerInputExist(Model::LayerInput*) const
{
    return false;
}

} // namespace Tarvik
