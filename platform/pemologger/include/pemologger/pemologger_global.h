#pragma once

// Export macro of the server logger library. Symbols are hidden by default; the
// library's own target defines PEMOLOGGER_LIBRARY.
#if defined(PEMOLOGGER_LIBRARY)
#define PEMOLOGGER_EXPORT __attribute__((visibility("default")))
#else
#define PEMOLOGGER_EXPORT __attribute__((visibility("default")))
#endif
