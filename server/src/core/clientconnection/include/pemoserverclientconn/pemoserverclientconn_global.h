#pragma once

// Export macro of the client-connection part of the server core. It is built as a
// static library and linked into the core's shared library, whose users call it.
#define PEMOSERVERCLIENTCONN_EXPORT __attribute__((visibility("default")))
