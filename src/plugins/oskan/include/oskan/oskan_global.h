/*
 * Switches OSKAN_EXPORT to export under OSKAN_LIBRARY, which only the library's own build should
 * define.
 */
#pragma once

#include <QtGlobal>

#if defined(OSKAN_LIBRARY)
#define OSKAN_EXPORT Q_DECL_EXPORT
#else
#define OSKAN_EXPORT Q_DECL_IMPORT
#endif
