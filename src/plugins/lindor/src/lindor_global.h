/*
 * Makes LINDOR_EXPORT export symbols inside the library and import them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(LINDOR_LIBRARY)
#define LINDOR_EXPORT Q_DECL_EXPORT
#else
#define LINDOR_EXPORT Q_DECL_IMPORT
#endif
