#include <korvoutils/stringutils.h>

namespace Korvo {
namespace Utils {

QString StringUtils::formatFixBitString(const QString& text, int width)
{
    int used = 0;
    int end = 0;
    const int size = text.size();
    while (end < size) {
        // A surrogate pair is one character of two places.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < size && text.at(end + 1).isLowSurrogate();
        const int places = text.at(end).unicode() < 0x80 ? 1 : 2;
        if (used + places > width)
            break;
        used += places;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

} // namespace Utils
} // namespace Korvo
