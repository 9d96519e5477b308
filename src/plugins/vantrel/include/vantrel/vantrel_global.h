/*
 * Classes marked VANTREL_EXPORT are exported where VANTREL_LIBRARY is defined and imported
 * elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(VANTREL_LIBRARY)
#define VANTREL_EXPORT Q_DECL_EXPORT
#else
#define VANTREL_EXPORT Q_DECL_IMPORT
#endif
