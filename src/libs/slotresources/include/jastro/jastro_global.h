/*
 * JASTRO_LIBRARY is for building the library itself; its users import the symbols.
 */
#pragma once

#include <QtGlobal>

#if defined(JASTRO_LIBRARY)
#define JASTRO_EXPORT Q_DECL_EXPORT
#else
#define JASTRO_EXPORT Q_DECL_IMPORT
#endif
