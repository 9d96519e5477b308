/*
 * Marks classes as exported while the library builds, imported elsewhere.
 */
#pragma once

#include <QtGlobal>
#include <QVariant>

#if defined(KORVOWIDGETS_LIBRARY)
#define KORVOWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define KORVOWIDGETS_EXPORT Q_DECL_IMPORT
#endif
