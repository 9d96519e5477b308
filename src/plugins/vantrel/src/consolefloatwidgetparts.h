#pragma once
// Pieces the console float widget's source files share.

#include <QString>

namespace Vantrel {
namespace Internal {
namespace ConsoleFloatParts {

// The console's two network ports.
const QString s_eth0 = QStringLiteral("eth0");
const QString s_eth2 = QStringLiteral("eth2");

} // namespace ConsoleFloatParts
} // namespace Internal
} // namespace Vantrel
