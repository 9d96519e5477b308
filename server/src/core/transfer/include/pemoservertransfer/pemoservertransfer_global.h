#pragma once

// Export macro of the request transfer part of the server core. It is built as a
// static library and linked into the core's shared library, whose users call it.
#define PEMOSERVERTRANSFER_EXPORT __attribute__((visibility("default")))
