#pragma once
// What screens and AUX screens do alike with their outputs.

#include <model/output.h>
#include <model/screenbase.h>
#include <publicfiles/parameter.h>

#include <QList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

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

// The device batch of removing outputs from a screen: one map per live output, in list
// order, naming its key number; a dead reference names no output, so nothing is sent for it.
template<class E, class S>
std::vector<std::pair<std::map<E, any>, std::shared_ptr<S>>>
outputRemovalBatch(const QList<Model::weak_ROutput>& outputs, E key, const std::shared_ptr<S>& screen)
{
    std::vector<std::pair<std::map<E, any>, std::shared_ptr<S>>> batch;
    for (const auto& output : outputs) {
        if (!output.data())
            continue;
        std::map<E, any> map;
        map[key] = uchar(output->getKeyNo());
        batch.emplace_back(std::move(map), screen);
    }
    return batch;
}

// The model side once the device removed the batch: each live output leaves the screen
// and is reset (then `removed` runs on it), the first that stays stops with false; a dead
// reference only leaves the list and makes the result false.
template<class Removed>
bool dropRemovedOutputs(Model::ScreenBase& screen, const QList<Model::weak_ROutput>& outputs, Removed removed)
{
    bool all = true;
    for (const auto& output : outputs) {
        screen.removeOutput(output);
        if (!output.data()) {
            all = false;
            continue;
        }
        if (screen.containsOutput(output))
            return false;
        output->resetOutputParams();
        removed();
    }
    return all;
}

} // namespace Internal
} // namespace Tarvik
