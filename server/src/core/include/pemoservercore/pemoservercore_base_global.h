#pragma once

// Export macro of the server core's base library (client registry, deadline timer).
// PEMOSERVERCORE_BASE_LIBRARY is defined by the library's own target.
#if defined(PEMOSERVERCORE_BASE_LIBRARY)
#define PEMOSERVERCORE_BASE_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERCORE_BASE_EXPORT __attribute__((visibility("default")))
#endif
