#pragma once
// The preset pages' own theme rules (keyed on their dynamic properties).

#include <QString>

namespace Mordane {
namespace Internal {
QString themeSheet();
} // namespace Internal
} // namespace Mordane
