#include <tarvik/keyframecontrol.h>
#include <tarvik/userkeycontrol.h>

#include <QDebug>

namespace Tarvik {

using Model::UserKey;

bool KeyFrameControl::updateKeyFrameData(std::map<ParameterType, any>& map)
{
    if (!m_pKeyFrame)
        return false;
    if (hasParameter(map, Timing))
        m_pKeyFrame->setTiming(getParameter<Model::KeyFrame::timing>(Timing, map));
    if (hasParameter(map, Speed))
        m_pKeyFrame->setSpeed(getParameter<double>(Speed, map));
    return true;
}

// Keys 11, 22 and 32 are carried by the device form only.
bool UserKeyControl::updateUserKeyData(std::map<Model::UserKey::ParameterType, any> map)
{
    if (!m_pUserKey)
        return false;
    if (hasParameter(map, UserKey::Name))
        m_pUserKey->setName(getParameter<QString>(UserKey::Name, map));
    if (hasParameter(map, UserKey::ShapeSelected))
        m_pUserKey->setShapeSelected(getParameter<bool>(UserKey::ShapeSelected, map));
    if (hasParameter(map, UserKey::ColorSelected))
        m_pUserKey->setColorSelected(getParameter<bool>(UserKey::ColorSelected, map));
    if (hasParameter(map, UserKey::BorderSelected))
        m_pUserKey->setBorderSelected(getParameter<bool>(UserKey::BorderSelected, map));
    if (hasParameter(map, UserKey::ShadowSelected))
        m_pUserKey->setShadowSelected(getParameter<bool>(UserKey::ShadowSelected, map));
    if (hasParameter(map, UserKey::PullColorSelected))
        m_pUserKey->setPullColorSelected(getParameter<bool>(UserKey::PullColorSelected, map));
    if (hasParameter(map, UserKey::PosSelected))
        m_pUserKey->setPosSelected(getParameter<bool>(UserKey::PosSelected, map));
    if (hasParameter(map, UserKey::SizeSelected))
        m_pUserKey->setSizeSelected(getParameter<bool>(UserKey::SizeSelected, map));
    if (hasParameter(map, UserKey::MaskSelected))
        m_pUserKey->setMaskSelected(getParameter<bool>(UserKey::MaskSelected, map));
    if (hasParameter(map, UserKey::KeyFrameSelected))
        m_pUserKey->setKeyFrameSelected(getParameter<bool>(UserKey::KeyFrameSelected, map));
    if (hasParameter(map, UserKey::SourceSelected))
        m_pUserKey->setSourceSelected(getParameter<bool>(UserKey::SourceSelected, map));
    if (hasParameter(map, UserKey::LayerShape))
        m_pUserKey->setLayerShape(getParameter<int>(UserKey::LayerShape, map));
    if (hasParameter(map, UserKey::ContrastColor))
        m_pUserKey->setContrastColor(getParameter<QColor>(UserKey::ContrastColor, map));
    if (hasParameter(map, UserKey::BrightnessColor))
        m_pUserKey->setBrightnessColor(getParameter<QColor>(UserKey::BrightnessColor, map));
    if (hasParameter(map, UserKey::HueColor))
        m_pUserKey->setHueColor(getParameter<int>(UserKey::HueColor, map));
    if (hasParameter(map, UserKey::SaturationColor))
        m_pUserKey->setSaturationColor(getParameter<int>(UserKey::SaturationColor, map));
    if (hasParameter(map, UserKey::LayerColor))
        m_pUserKey->setLayerColor(getParameter<QColor>(UserKey::LayerColor, map));
    if (hasParameter(map, UserKey::BorderColor))
        m_pUserKey->setBorderColor(getParameter<QColor>(UserKey::BorderColor, map));
    if (hasParameter(map, UserKey::BorderType))
        m_pUserKey->setBorderType(getParameter<int>(UserKey::BorderType, map));
    if (hasParameter(map, UserKey::BorderWidth))
        m_pUserKey->setBorderWidth(getParameter<int>(UserKey::BorderWidth, map));
    if (hasParameter(map, UserKey::BorderHeight))
        m_pUserKey->setBorderHeight(getParameter<int>(UserKey::BorderHeight, map));
    if (hasParameter(map, UserKey::ShadowColor))
        m_pUserKey->setShadowColor(getParameter<QColor>(UserKey::ShadowColor, map));
    if (hasParameter(map, UserKey::ShadowRect))
        m_pUserKey->setShadowRect(getParameter<QRect>(UserKey::ShadowRect, map));
    if (hasParameter(map, UserKey::ShadowFeather))
        m_pUserKey->setShadowFeather(getParameter<int>(UserKey::ShadowFeather, map));
    if (hasParameter(map, UserKey::ShadowOpenFlag))
        m_pUserKey->setShadowOpenFlag(getParameter<bool>(UserKey::ShadowOpenFlag, map));
    if (hasParameter(map, UserKey::PullColor))
        m_pUserKey->setPullColor(getParameter<QColor>(UserKey::PullColor, map));
    if (hasParameter(map, UserKey::OrgPoint))
        m_pUserKey->setOrgPoint(getParameter<QPointF>(UserKey::OrgPoint, map));
    if (hasParameter(map, UserKey::LayerSize))
        m_pUserKey->setLayerSize(getParameter<QRect>(UserKey::LayerSize, map));
    if (hasParameter(map, UserKey::MaskRect))
        m_pUserKey->setMaskRect(getParameter<QRect>(UserKey::MaskRect, map));
    if (hasParameter(map, UserKey::SourceRect))
        m_pUserKey->setSourceRect(getParameter<QRect>(UserKey::SourceRect, map));
    if (hasParameter(map, UserKey::LayerNo))
        m_pUserKey->setLayerNo(getParameter<uchar>(UserKey::LayerNo, map));
    if (hasParameter(map, UserKey::KeyFrameSpeed))
        m_pUserKey->setKeyFrameSpeed(getParameter<double>(UserKey::KeyFrameSpeed, map));
    if (hasParameter(map, UserKey::KeyFrameTiming))
        m_pUserKey->setKeyFrameTiming(getParameter<int>(UserKey::KeyFrameTiming, map));
    if (hasParameter(map, UserKey::SourceId))
        m_pUserKey->setSourceId(getParameter<uchar>(UserKey::SourceId, map));
    if (hasParameter(map, UserKey::SourceType))
        m_pUserKey->setSourceType(getParameter<int>(UserKey::SourceType, map));
    return true;
}

void UserKeyControl::updateKeyFramePoints(QList<QPointF> points)
{
    if (!m_pUserKey) {
        qDebug() << "m_pUserKey is nullptr, can't update the keyframe's data which in userkey";
        return;
    }
    m_pUserKey->clearKeyframePoints();
    for (const auto& point : points)
        m_pUserKey->setKeyFramePoint(point);
}

} // namespace Tarvik
