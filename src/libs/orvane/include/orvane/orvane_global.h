/*
 * Exports the library's symbols while ORVANE_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(ORVANE_LIBRARY)
#define ORVANE_EXPORT Q_DECL_EXPORT
#else
#define ORVANE_EXPORT Q_DECL_IMPORT
#endif
