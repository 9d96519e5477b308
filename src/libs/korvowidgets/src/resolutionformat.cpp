#include <korvowidgets/resolutionformat.h>

#include <cmath>

namespace Korvo {
namespace Widgets {

QString refreshRateText(double rate)
{
    const bool whole = std::floor(rate) == rate;
    return QString::number(rate, 'f', whole ? 0 : 2);
}

QString resolutionText(const QSize& size, double rate, bool interlaced)
{
    if (interlaced) {
        return QStringLiteral("%1x%2%3@%4Hz")
            .arg(size.width())
            .arg(size.height())
            .arg(QStringLiteral("i"))
            .arg(refreshRateText(rate));
    }
    return QStringLiteral("%1x%2@%3Hz").arg(size.width()).arg(size.height()).arg(refreshRateText(rate));
}

} // namespace Widgets
} // namespace Korvo
