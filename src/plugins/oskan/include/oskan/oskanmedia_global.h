/*
 * Keyed on OSKANMEDIA_LIBRARY alone, so code defining just OSKAN_LIBRARY still imports these
 * symbols.
 */
#pragma once

#include <QtGlobal>

#if defined(OSKANMEDIA_LIBRARY)
#define OSKANMEDIA_EXPORT Q_DECL_EXPORT
#else
#define OSKANMEDIA_EXPORT Q_DECL_IMPORT
#endif
