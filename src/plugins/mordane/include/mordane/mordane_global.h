#pragma once
// Export macro of the preset plug-in's shared library; everything else stays hidden.

#include <QtGlobal>

#if defined(MORDANE_LIBRARY)
#define MORDANE_EXPORT Q_DECL_EXPORT
#else
#define MORDANE_EXPORT Q_DECL_IMPORT
#endif
