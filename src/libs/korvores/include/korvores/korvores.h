#pragma once
// The application's resource trees: ":/darkstyle/" (style sheets and pictures),
// ":/languageicon/" (language flags), ":/shape/" (layer-mask shapes) and ":/icons/"
// (shared pictures such as the test patterns). Loading the library registers them all;
// the calls below keep the library linked where nothing
// else refers to it.

#include <QtGlobal>

#if defined(KORVORES_LIBRARY)
#define KORVORES_EXPORT Q_DECL_EXPORT
#else
#define KORVORES_EXPORT Q_DECL_IMPORT
#endif

namespace Korvo {
namespace Resources {

// Registers the resource trees; safe to call more than once.
KORVORES_EXPORT void initialize();

} // namespace Resources
} // namespace Korvo

// The core plug-in's call, made before any style sheet or picture is read.
KORVORES_EXPORT void initKorvoResource();
