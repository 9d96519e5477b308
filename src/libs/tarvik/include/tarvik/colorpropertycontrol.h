#pragma once
// Edits of a colour property (tone, gamma, saturation, RGB brightness and contrast), in
// the model only.

#include <tarvik/tarvik_global.h>

#include <model/colorproperty.h>
#include <publicfiles/parameter.h>

#include <map>

namespace Tarvik {

class TARVIK_EXPORT ColorPropertyControl
{
public:
    enum ParameterType { Tone = 0, Gamma = 1, Saturation = 2, RgbBrightness = 3, RgbContrast = 4 };

    bool updateRgbData(Model::ColorProperty& property, std::map<ParameterType, any> map);
};

} // namespace Tarvik
