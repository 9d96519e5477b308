#include <tarvik/dvioptcontrol.h>

namespace Tarvik {

bool DVIOptControl::updateDviData(Model::DVIOpt& dvi, const std::map<ParameterType, any>& map)
{
    if (hasParameter(map, ColorSpaceBit))
        dvi.setColorSpaceBit(getParameter<Model::DVIOpt::ColorSpaceBit>(ColorSpaceBit, map));
    if (hasParameter(map, ColorRange))
        dvi.setColorRange(getParameter<Model::DVIOpt::ColorRange>(ColorRange, map));
    if (hasParameter(map, ConnectorCapacity))
        dvi.setConnectorCapacity(getParameter<Model::DVIOpt::ConnectorCapacity>(ConnectorCapacity, map));
    return true;
}

} // namespace Tarvik
