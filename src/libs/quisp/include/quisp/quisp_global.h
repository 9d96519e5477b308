/*
 * Exports marked classes while building the library and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(QUISP_LIBRARY)
#define QUISP_EXPORT Q_DECL_EXPORT
#else
#define QUISP_EXPORT Q_DECL_IMPORT
#endif
