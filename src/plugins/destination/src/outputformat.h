#pragma once
// What a drop copies from a screen's first output onto a dragged output (frame timing,
// sample rate and colour space), kept beforehand so that an output which does not join
// the screen gets its own back.

#include <model/output.h>

#include <zelkvesa/dmtschemadata.h>

namespace Destination {
namespace Internal {

struct OutputFormat
{
    Model::weak_ROutput output;
    Zelk::VESA::s_DMTSchemaData timing;
    Model::Output::enumSampleRate sampleRate = Model::Output::Sample444;
    Model::Output::enumColorSpace colourSpace = Model::Output::RGB;

    static OutputFormat of(const Model::weak_ROutput& output);
    // Sends the kept timing to the device when the output's differs from it; false when
    // the device refused it.
    bool restoreTiming() const;
    // Sample rate and colour space: model only, as the drop set them.
    void restoreSampling() const;
};

} // namespace Internal
} // namespace Destination
