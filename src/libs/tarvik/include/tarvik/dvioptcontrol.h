#pragma once
// Writes the DVI options of an output connector into the model after the device took
// them.

#include <tarvik/tarvik_global.h>

#include <model/dviopt.h>
#include <publicfiles/parameter.h>

#include <map>

namespace Tarvik {

class TARVIK_EXPORT DVIOptControl
{
public:
    enum ParameterType { ColorSpaceBit = 0, ColorRange = 1, ConnectorCapacity = 2 };

    DVIOptControl() = default;
    DVIOptControl& operator=(const DVIOptControl&) { return *this; }

    bool updateDviData(Model::DVIOpt& dvi, const std::map<ParameterType, any>& map);
};

} // namespace Tarvik
