/*
 * Defines QTLOCKEDFILE_EXPORT, which exports symbols in the library's build and imports them
 * elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(QTLOCKEDFILE_LIBRARY)
#define QTLOCKEDFILE_EXPORT Q_DECL_EXPORT
#else
#define QTLOCKEDFILE_EXPORT Q_DECL_IMPORT
#endif
