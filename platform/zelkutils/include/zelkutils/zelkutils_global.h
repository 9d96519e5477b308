/*
 * Makes a symbol exported while the library is built, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(ZELKUTILS_LIBRARY)
#define ZELKUTILS_EXPORT Q_DECL_EXPORT
#else
#define ZELKUTILS_EXPORT Q_DECL_IMPORT
#endif
