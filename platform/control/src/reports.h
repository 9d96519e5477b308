#pragma once

#include <control/controlstruct.h>

namespace control {
namespace detail {

// A report stamped with the monotonic clock in milliseconds.
ControlStruct::ST_OperationRes makeReport(int operation, int result, int error);

} // namespace detail
} // namespace control
