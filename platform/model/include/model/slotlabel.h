#pragma once
// The display label of a slot of a device model: "In<n>" for input slots, "Out<n>"
// for output slots ("MVR" for the multiviewer slot when asked for), "Exp" for
// expansion slots, and "invalid slot type." for any other slot (or an unknown model).

#include <model/model_global.h>

#include <QString>

namespace Model {

struct s_DeviceConfig;

MODEL_EXPORT QString slotLabel(const s_DeviceConfig* config, int slot, bool multiviewer);
// The same for a model id, through the device model catalogue.
MODEL_EXPORT QString slotLabel(quint16 modelId, int slot, bool multiviewer);

} // namespace Model
