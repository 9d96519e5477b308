#pragma once

// Export macro of the server core library pemoservercore. The core is put together
// from static parts; the classes it offers to the server executable carry the macro.
// PEMOSERVERCORE_LIBRARY is defined while the core itself is compiled.
#if defined(PEMOSERVERCORE_LIBRARY)
#define PEMOSERVERCORE_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERCORE_EXPORT __attribute__((visibility("default")))
#endif
