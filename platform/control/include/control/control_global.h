#pragma once

#include <QtGlobal>

#if defined(CONTROL_LIBRARY)
#define CONTROL_EXPORT Q_DECL_EXPORT
#else
#define CONTROL_EXPORT Q_DECL_IMPORT
#endif
