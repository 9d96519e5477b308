#pragma once

#include <QtCore/qglobal.h>

#if defined(TAMSUPROXYCLIENT_LIBRARY)
#define TAMSUPROXYCLIENT_EXPORT Q_DECL_EXPORT
#else
#define TAMSUPROXYCLIENT_EXPORT Q_DECL_IMPORT
#endif
