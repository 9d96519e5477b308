#pragma once

// Export macro of the device discovery part of the server core. It is built as a
// static library and linked into the core's shared library pemoservercore.
#if defined(PEMOSERVERDISCOVERY_LIBRARY)
#define PEMOSERVERDISCOVERY_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERDISCOVERY_EXPORT __attribute__((visibility("default")))
#endif
