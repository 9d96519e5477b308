#pragma once
// The AUX plug-in builds with hidden visibility; the classes its tests reach are exported.

#include <QtGlobal>

#if defined(DOVRIN_LIBRARY)
#define DOVRIN_TEST_EXPORT Q_DECL_EXPORT
#else
#define DOVRIN_TEST_EXPORT Q_DECL_IMPORT
#endif
