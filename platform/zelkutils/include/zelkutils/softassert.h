#pragma once
// Soft assertions: a warning instead of an abort, each text written once per process.

#include <zelkutils/zelkutils_global.h>

namespace Zelk {
namespace Utils {

ZELKUTILS_EXPORT void writeAssertLocation(const char* msg);

} // namespace Utils
} // namespace Zelk
