/*
 * Takes a snapshot of an output's timing, sample rate and colour space with of() and writes it
 * back in two separate steps, the timing through the output control and the rest straight into the
 * model.
 */
#include "outputformat.h"

#include <tarvik/outputcontrol.h>

#include <QDebug>

namespace Destination {
namespace Internal {

OutputFormat OutputFormat::of(const Model::weak_ROutput& output)
{
    OutputFormat format;
    format.output = output;
    if (Model::Output* o = output.get()) {
        format.timing = o->getFrameTiming();
        format.sampleRate = o->getSampleRate();
        format.colourSpace = o->getColorSpace();
    }
    return format;
}

bool OutputFormat::restoreTiming() const
{
    Model::Output* o = output.get();
    // An output that is gone or already has the kept timing counts as restored, so nothing is
    // sent.
    if (!o || o->getFrameTiming() == timing)
        return true;
    Tarvik::OutputParameters map;
    map[Model::Output::FrameTiming] = timing;
    if (Tarvik::OutputControl(o).updateFrameTimingData(map))
        return true;
    qCritical().noquote() << "Failed to give the output its timing back:" << o->getName();
    return false;
}

void OutputFormat::restoreSampling() const
{
    if (Model::Output* o = output.get()) {
        o->setSampleRate(sampleRate);
        o->setColorSpace(colourSpace);
    }
}

} // namespace Internal
} // namespace Destination
