#pragma once

#include <QtGlobal>
#include <QVariant>

#if defined(ZELKWIDGETS_LIBRARY)
#define ZELKWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define ZELKWIDGETS_EXPORT Q_DECL_IMPORT
#endif
