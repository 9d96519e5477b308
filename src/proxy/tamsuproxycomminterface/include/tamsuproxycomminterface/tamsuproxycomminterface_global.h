#pragma once

// Export macro of the RPC interface code (generated structures and services and the
// server framework). The same sources are built into the server's RPC library and
// into the client library, so the macro does not depend on which library builds them.
#define TAMSUPROXYCOMMINTERFACE_EXPORT __attribute__((visibility("default")))
