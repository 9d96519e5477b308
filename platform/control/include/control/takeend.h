#pragma once
// The device reports the end of a take: an accepted screen update (single or batch)
// that carries a switch effect (screen key 6) posts one "take finished" report
// (operation 223, result 2, error 0) on OperationAdapter::signal_NotifyCompletedApply,
// after the effect's speed in seconds, or at once for a cut. The desktop ends the
// device's take on it. On by default; a refused call posts nothing.

#include <control/control_global.h>

namespace control {

CONTROL_EXPORT void setTakeEndReports(bool on);
CONTROL_EXPORT bool takeEndReports();
// A fixed delay in milliseconds instead of the effect's speed; negative restores it.
CONTROL_EXPORT void setTakeEndDelay(int ms);

} // namespace control
