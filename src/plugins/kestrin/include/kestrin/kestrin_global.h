/*
 * Exports marked classes when KESTRIN_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(KESTRIN_LIBRARY)
#define KESTRIN_EXPORT Q_DECL_EXPORT
#else
#define KESTRIN_EXPORT Q_DECL_IMPORT
#endif
