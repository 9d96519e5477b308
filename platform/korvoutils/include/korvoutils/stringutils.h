#pragma once
// Text helpers for fixed-width labels.

#include <korvoutils/korvoutils_global.h>

#include <QString>

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT StringUtils
{
public:
    // The longest prefix of `text` that fits `width` places: an ASCII character takes
    // one place, any other character two. No padding.
    static QString formatFixBitString(const QString& text, int width);
};

} // namespace Utils
} // namespace Korvo
