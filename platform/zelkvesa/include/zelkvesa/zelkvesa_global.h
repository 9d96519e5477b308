/*
 * Makes a symbol exported while the library is built, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(ZELKVESA_LIBRARY)
#define ZELKVESA_EXPORT Q_DECL_EXPORT
#else
#define ZELKVESA_EXPORT Q_DECL_IMPORT
#endif
