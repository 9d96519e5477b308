#pragma once
// Reading of Qt resource files (style sheets and the like).

#include <zelkutils/zelkutils_global.h>

#include <QByteArray>
#include <QString>

namespace Zelk {
namespace Utils {

class ZELKUTILS_EXPORT FileReader
{
public:
    // The bytes of a resource file; empty (and one soft assertion) when it is missing.
    static QByteArray fetchQrc(const QString& resourcePath);
};

} // namespace Utils
} // namespace Zelk
