#pragma once
// What the screen property pages send: one field table for both screen kinds, so a page
// names a field once and the key of a regular or an AUX screen is looked up here.

#include <model/screenbase.h>
#include <publicfiles/any.h>

#include <memory>
#include <utility>
#include <vector>

namespace Destination {
namespace Internal {

enum class ScreenField {
    Name,
    TestPattern,
    TestPatternBright,
    TestPatternGrid,
    TestPatternSpeed,
    Hue,
    Gamma,
    Saturation,
    RgbBrightness,
    RgbContrast
};

using ScreenFieldValues = std::vector<std::pair<ScreenField, any>>;

enum class ScreenSend { Sent, Refused, OtherKind };

// The parameter key of a field on a regular screen (aux false) or an AUX screen.
int screenFieldKey(ScreenField field, bool aux);

// Sends the fields through the controller of the screen's kind, device first, the model
// only when the device accepted. A screen that is neither a regular nor an AUX screen
// (or does not convert to its class) gets nothing: OtherKind.
ScreenSend sendScreenFields(const std::shared_ptr<Model::ScreenBase>& screen, const ScreenFieldValues& values);

// The active screen is a regular screen whose PGM is frozen.
bool isFrozenRegularScreen(const std::shared_ptr<Model::ScreenBase>& screen);

// A gamma as the integer the pages' editors show (gamma x 100, rounded: a stored 2.3 is
// 229.999... in binary and must read 230).
int gammaToEditor(double gamma);

} // namespace Internal
} // namespace Destination

// Registers the pages' pictures (":/darkstyle/icon_emergence_*.png", the size arrow); the
// pages live in a static library, whose resources are not registered by themselves.
void initDestinationPageResources();
