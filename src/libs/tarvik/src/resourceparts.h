#pragma once
// The pieces of the resource accounting that the checks reuse inside one check.

#include <model/layer.h>
#include <model/output.h>
#include <model/screenbase.h>
#include <model/slot.h>

#include <QRectF>

#include <vector>

namespace Tarvik {
namespace Internal {

// The screen's outputs that have a connector on the slot, in the screen's order.
std::vector<const Model::Output*> outputsOnSlot(const Model::ScreenBase& screen, const Model::Slot* slot);
// What a window costs on those outputs: its full cost at the first one it touches.
int costOn(const std::vector<const Model::Output*>& outputs, const QRectF& rect, Model::Layer::Type type,
           Model::CapacityMode mode);

} // namespace Internal
} // namespace Tarvik
