#pragma once

// The logger layer has no Qt dependency, so it exports with the compiler attribute directly.
#if defined(WEXASPDLOG_LIBRARY)
#define WEXASPDLOG_EXPORT __attribute__((visibility("default")))
#else
#define WEXASPDLOG_EXPORT __attribute__((visibility("default")))
#endif
