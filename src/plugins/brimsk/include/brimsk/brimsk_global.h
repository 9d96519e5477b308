/*
 * Exports the library's marked symbols while it is built and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(BRIMSK_LIBRARY)
#define BRIMSK_EXPORT Q_DECL_EXPORT
#else
#define BRIMSK_EXPORT Q_DECL_IMPORT
#endif
