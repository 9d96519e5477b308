/*
 * Selects whether the library's public symbols are exported or imported.
 */
#pragma once

#include <QtGlobal>

#if defined(KORVOECHOVIDEO_LIBRARY)
#define KORVOECHOVIDEO_EXPORT Q_DECL_EXPORT
#else
#define KORVOECHOVIDEO_EXPORT Q_DECL_IMPORT
#endif
