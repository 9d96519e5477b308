#pragma once

// Export macro of the server message library: the INTER_ST message model and
// the device records. PEMOSERVERMESSAGE_LIBRARY is defined by the
// library's own target.
#if defined(PEMOSERVERMESSAGE_LIBRARY)
#define PEMOSERVERMESSAGE_EXPORT __attribute__((visibility("default")))
#else
#define PEMOSERVERMESSAGE_EXPORT __attribute__((visibility("default")))
#endif
