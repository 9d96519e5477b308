/*
 * Exports the library's symbols while the library itself is built, and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(ZELKSPDLOG_LIBRARY)
#define ZELKSPDLOG_EXPORT Q_DECL_EXPORT
#else
#define ZELKSPDLOG_EXPORT Q_DECL_IMPORT
#endif
