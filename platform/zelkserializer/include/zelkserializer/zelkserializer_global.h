#pragma once

#include <QtGlobal>

#if defined(ZELKSERIALIZER_LIBRARY)
#define ZELKSERIALIZER_EXPORT Q_DECL_EXPORT
#else
#define ZELKSERIALIZER_EXPORT Q_DECL_IMPORT
#endif
