#pragma once
// What screens and AUX screens do alike with their outputs.

#include <model/output.h>
#include <model/screenbase.h>
#include <publicfiles/parameter.h>

#include <map>

namespace Tarvik {
namespace Internal {

// A present key's value goes to the screen and then to each of its outputs.
template<class T, class E, class Apply>
void applyToScreenAndOutputs(const std::map<E, any>& map, E key, Model::ScreenBase& screen, Apply apply)
{
    if (!hasParameter(map, key))
        return;
    const T value = getParameter<T>(key, map);
    apply(screen, value);
    for (const auto& output : screen.getOutputs()) {
        if (output.data())
            apply(*output.data(), value);
    }
}

// A joined output takes the screen's test pattern and colour, and the colour space and
// sample rate of the screen's first output.
inline void inheritScreenSettings(const Model::ScreenBase& screen, Model::Output& output)
{
    output.setTestPattern(screen.getTestPattern());
    output.setTestPatternBright(screen.getTestPatternBright());
    output.setTestPatternGrid(screen.getTestPatternGrid());
    output.setTestPatternSpeed(screen.getTestPatternSpeed());
    output.getColorProperty() = screen.getColorProperty();

    const auto outputs = screen.getOutputs();
    const auto first = outputs.isEmpty() ? Model::weak_ROutput() : outputs.first();
    if (first.data() && first.data() != &output) {
        output.setColorSpace(first->getColorSpace());
        output.setSampleRate(first->getSampleRate());
    }
}

} // namespace Internal
} // namespace Tarvik
