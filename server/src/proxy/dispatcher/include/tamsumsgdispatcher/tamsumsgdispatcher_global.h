#pragma once

// Export macro of the message dispatcher library; TAMSUMSGDISPATCHER_LIBRARY is defined
// by the library's own target.
#if defined(TAMSUMSGDISPATCHER_LIBRARY)
#define TAMSUMSGDISPATCHER_EXPORT __attribute__((visibility("default")))
#else
#define TAMSUMSGDISPATCHER_EXPORT __attribute__((visibility("default")))
#endif
