#pragma once

#include <control/callrecord.h>

#include <vector>

namespace control {
namespace detail {

// Posts the take-end report for an accepted call that carries a switch effect.
void postTakeEnd(const std::vector<CallRecord>& records);

} // namespace detail
} // namespace control
