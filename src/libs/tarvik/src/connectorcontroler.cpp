/*
 * Copies values from a parameter map into a model object: a key that is present is read with the
 * type its setter takes and written, and an absent key leaves that property as it was. The
 * connector and the colour property updates follow the same pattern but share no state. Both take
 * the map by value, so the caller's map stays unchanged.
 */
#include <tarvik/colorpropertycontrol.h>
#include <tarvik/connectorcontroler.h>

#include <model/slot.h>

namespace Tarvik {

using Model::Connector;

ConnectorControler::ConnectorControler(std::shared_ptr<Model::Connector> connector) : m_pConnector(std::move(connector))
{
}

ConnectorControler::~ConnectorControler() = default;

bool ConnectorControler::updateObject(std::map<Model::Connector::ParameterType, any> map)
{
    const auto slot = m_pConnector ? m_pConnector->getParent() : nullptr;
    // A connector is written only while it sits in a slot that has a parent itself. Otherwise the
    // answer is false and nothing changes, while an empty map on an attached connector still gives
    // true.
    if (!slot || !slot->parent())
        return false;
    if (hasParameter(map, Connector::FrameRate))
        m_pConnector->setFrameRate(getParameter<QSize>(Connector::FrameRate, map));
    if (hasParameter(map, Connector::RefreshRate))
        m_pConnector->setRefreshRate(getParameter<float>(Connector::RefreshRate, map));
    if (hasParameter(map, Connector::Type))
        m_pConnector->setType(getParameter<Model::ConnectorType>(Connector::Type, map));
    if (hasParameter(map, Connector::Enabled))
        m_pConnector->setEnabled(getParameter<bool>(Connector::Enabled, map));
    return true;
}

bool ColorPropertyControl::updateRgbData(Model::ColorProperty& property, std::map<ParameterType, any> map)
{
    if (hasParameter(map, Gamma))
        property.setGamma(getParameter<double>(Gamma, map));
    if (hasParameter(map, Saturation))
        property.setSaturation(getParameter<int>(Saturation, map));
    if (hasParameter(map, Tone))
        property.setTone(getParameter<int>(Tone, map));
    if (hasParameter(map, RgbBrightness))
        property.setRgbBrightness(getParameter<s_RGBAll>(RgbBrightness, map));
    if (hasParameter(map, RgbContrast))
        property.setRgbContrast(getParameter<s_RGBAll>(RgbContrast, map));
    return true;
}

} // namespace Tarvik
