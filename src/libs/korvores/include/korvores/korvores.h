#pragma once
// The application's resource trees (style sheets and pictures under ":/darkstyle/").

#include <QtGlobal>

#if defined(KORVORES_LIBRARY)
#define KORVORES_EXPORT Q_DECL_EXPORT
#else
#define KORVORES_EXPORT Q_DECL_IMPORT
#endif

namespace Korvo {
namespace Resources {

// Registers the resource trees; safe to call more than once. Loading the library
// registers them too; the call keeps the library linked where nothing else refers to it.
KORVORES_EXPORT void initialize();

} // namespace Resources
} // namespace Korvo
