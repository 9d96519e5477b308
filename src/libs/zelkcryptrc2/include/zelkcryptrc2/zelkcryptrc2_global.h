#pragma once

#include <QtGlobal>

#if defined(ZELKCRYPTRC2_LIBRARY)
#define ZELKCRYPTRC2_EXPORT Q_DECL_EXPORT
#else
#define ZELKCRYPTRC2_EXPORT Q_DECL_IMPORT
#endif
