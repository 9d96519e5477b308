/*
 * Marks classes as exported while the library is built, imported otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(KORVOUTILS_LIBRARY)
#define KORVOUTILS_EXPORT Q_DECL_EXPORT
#else
#define KORVOUTILS_EXPORT Q_DECL_IMPORT
#endif
