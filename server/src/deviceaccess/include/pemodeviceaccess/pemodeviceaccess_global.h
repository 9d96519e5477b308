#pragma once

// Export macro of the device link library. Symbols are hidden by default; the
// library's own target defines PEMODEVICEACCESS_LIBRARY.
#if defined(PEMODEVICEACCESS_LIBRARY)
#define PEMODEVICEACCESS_EXPORT __attribute__((visibility("default")))
#else
#define PEMODEVICEACCESS_EXPORT __attribute__((visibility("default")))
#endif
