#pragma once

// Export macro of the server tools library; PEMOCOMMONTOOLSINTERFACE_LIBRARY is defined
// by the library's own target.
#if defined(PEMOCOMMONTOOLSINTERFACE_LIBRARY)
#define PEMOCOMMONTOOLSINTERFACE_EXPORT __attribute__((visibility("default")))
#else
#define PEMOCOMMONTOOLSINTERFACE_EXPORT __attribute__((visibility("default")))
#endif
