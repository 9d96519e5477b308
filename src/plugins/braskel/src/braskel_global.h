/*
 * Makes BRASKEL_EXPORT export while BRASKEL_LIBRARY is defined, and import otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(BRASKEL_LIBRARY)
#define BRASKEL_EXPORT Q_DECL_EXPORT
#else
#define BRASKEL_EXPORT Q_DECL_IMPORT
#endif
