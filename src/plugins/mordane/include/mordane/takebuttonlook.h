#pragma once
// The look of the take, cut and bus buttons ("programState", "programToolbutton"), which
// the preset pane and the AUX page share.

#include "mordane_global.h"

#include <QString>

namespace Mordane {

MORDANE_EXPORT QString takeButtonSheet();

} // namespace Mordane
