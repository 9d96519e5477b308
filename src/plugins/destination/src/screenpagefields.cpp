/*
 * Translates page fields into the parameter keys of a regular or an AUX screen and sends them
 * through the controller that fits the screen. The screen's type picks the branch, the cast
 * confirms the class, and screenFieldKey supplies each key for the map. The remaining helpers test
 * the frozen state, scale a gamma for the editors and register the pictures.
 */
#include "screenpagefields.h"

#include <model/auxscreen.h>
#include <model/screen.h>

#include <tarvik/auxscreencontrol.h>
#include <tarvik/screencontrol.h>

#include <QtMath>

namespace Destination {
namespace Internal {

int screenFieldKey(ScreenField field, bool aux)
{
    // There is no default case, so compilers that check enum switches can point out a new field
    // without a key. A value outside the enum falls through to -1.
    switch (field) {
    case ScreenField::Name:
        return aux ? int(Model::AuxScreen::Name) : int(Model::Screen::Name);
    case ScreenField::TestPattern:
        return aux ? int(Model::AuxScreen::TestPatternKey) : int(Model::Screen::TestPatternKey);
    case ScreenField::TestPatternBright:
        return aux ? int(Model::AuxScreen::TestPatternBright) : int(Model::Screen::TestPatternBright);
    case ScreenField::TestPatternGrid:
        return aux ? int(Model::AuxScreen::TestPatternGrid) : int(Model::Screen::TestPatternGrid);
    case ScreenField::TestPatternSpeed:
        return aux ? int(Model::AuxScreen::TestPatternSpeed) : int(Model::Screen::TestPatternSpeed);
    case ScreenField::Hue:
        // The one field whose key is named differently on the two kinds: Tone on an AUX screen,
        // Hue on a regular one.
        return aux ? int(Model::AuxScreen::Tone) : int(Model::Screen::Hue);
    case ScreenField::Gamma:
        return aux ? int(Model::AuxScreen::Gamma) : int(Model::Screen::Gamma);
    case ScreenField::Saturation:
        return aux ? int(Model::AuxScreen::Saturation) : int(Model::Screen::Saturation);
    case ScreenField::RgbBrightness:
        return aux ? int(Model::AuxScreen::RgbBrightness) : int(Model::Screen::RgbBrightness);
    case ScreenField::RgbContrast:
        return aux ? int(Model::AuxScreen::RgbContrast) : int(Model::Screen::RgbContrast);
    }
    return -1;
}

ScreenSend sendScreenFields(const std::shared_ptr<Model::ScreenBase>& screen, const ScreenFieldValues& values)
{
    if (!screen)
        return ScreenSend::OtherKind;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return ScreenSend::OtherKind;
        Tarvik::ScreenParameters map;
        // A field listed twice is sent once, with its last value. An empty list still reaches the
        // controller, as an empty map.
        for (const auto& value : values)
            map[Model::Screen::ParameterType(screenFieldKey(value.first, false))] = value.second;
        return Tarvik::ScreenControl(regular).updateModelData(map, true) ? ScreenSend::Sent : ScreenSend::Refused;
    }
    if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return ScreenSend::OtherKind;
        Tarvik::AuxScreenParameters map;
        for (const auto& value : values)
            map[Model::AuxScreen::ParameterType(screenFieldKey(value.first, true))] = value.second;
        return Tarvik::AuxScreenControl(aux).updateModelData(map, true) ? ScreenSend::Sent : ScreenSend::Refused;
    }
    return ScreenSend::OtherKind;
}

bool isFrozenRegularScreen(const std::shared_ptr<Model::ScreenBase>& screen)
{
    if (!screen || screen->getScreenType() != Model::ScreenBase::NormalScreen)
        return false;
    const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
    return regular && regular->isPGMFrozen();
}

int gammaToEditor(double gamma)
{
    return qRound(gamma * 100.0);
}

} // namespace Internal
} // namespace Destination

void initDestinationPageResources()
{
    // The macro declares an external function, so it has to be used outside any namespace. That is
    // why this function stands after the closing braces.
    Q_INIT_RESOURCE(destinationpages);
}
