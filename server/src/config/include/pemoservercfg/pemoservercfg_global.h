#pragma once

// Export macro of the server settings library; PEMOSERVERCFG_LIBRARY is defined by the
// library's own target.
#if defined(PEMOSERVERCFG_LIBRARY)
#define PEMOSERVERCFG_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERCFG_EXPORT __attribute__((visibility("default")))
#endif
