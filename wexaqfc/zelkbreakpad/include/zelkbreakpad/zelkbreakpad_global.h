/*
 * Defines ZELKBREAKPAD_EXPORT, which exports symbols in the library's build and imports them
 * elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(ZELKBREAKPAD_LIBRARY)
#define ZELKBREAKPAD_EXPORT Q_DECL_EXPORT
#else
#define ZELKBREAKPAD_EXPORT Q_DECL_IMPORT
#endif
