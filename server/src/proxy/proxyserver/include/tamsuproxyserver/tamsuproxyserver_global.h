#pragma once

// Export macro of the server's RPC library. Symbols are hidden by default; the
// library's own target defines TAMSUPROXYSERVER_LIBRARY.
#if defined(TAMSUPROXYSERVER_LIBRARY)
#define TAMSUPROXYSERVER_EXPORT __attribute__((visibility("default")))
#else
#define TAMSUPROXYSERVER_EXPORT __attribute__((visibility("default")))
#endif
