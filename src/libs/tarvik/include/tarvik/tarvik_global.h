/*
 * Marks the library's public symbols as exported when TARVIK_LIBRARY is defined, imported
 * otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(TARVIK_LIBRARY)
#define TARVIK_EXPORT Q_DECL_EXPORT
#else
#define TARVIK_EXPORT Q_DECL_IMPORT
#endif
