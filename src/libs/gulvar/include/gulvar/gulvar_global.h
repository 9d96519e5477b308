/*
 * Marks symbols exported when GULVAR_LIBRARY is defined, imported in code using the library.
 */
#pragma once

#include <QtGlobal>

#if defined(GULVAR_LIBRARY)
#define GULVAR_EXPORT Q_DECL_EXPORT
#else
#define GULVAR_EXPORT Q_DECL_IMPORT
#endif
