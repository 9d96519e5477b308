#pragma once

// Export macro of the device frame library. Symbols are hidden by default; the
// library's own target defines PEMOSERVERPROTOANALYZE_LIBRARY.
#if defined(PEMOSERVERPROTOANALYZE_LIBRARY)
#define PEMOSERVERPROTOANALYZE_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERPROTOANALYZE_EXPORT __attribute__((visibility("default")))
#endif
