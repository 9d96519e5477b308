#pragma once

// Export macro of the JSON kit; AJSON_LIBRARY is defined by the library's own target.
#if defined(AJSON_LIBRARY)
#define AJSON_EXPORT __attribute__((visibility("default")))
#else
#define AJSON_EXPORT __attribute__((visibility("default")))
#endif
