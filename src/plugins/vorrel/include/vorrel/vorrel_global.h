/*
 * Exports the plug-in's classes while it is built, imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(VORREL_LIBRARY)
#define VORREL_EXPORT Q_DECL_EXPORT
#else
#define VORREL_EXPORT Q_DECL_IMPORT
#endif
