#include <korvowidgets/resolutionformat.h>

namespace Korvo {
namespace Widgets {

namespace {

// Whole when the rate equals its truncation to a 32-bit integer; NaN and rates whose
// truncation does not fit in 32 bits are not whole.
bool isWholeRate(double rate)
{
    if (!(rate > -2147483648.0 && rate < 2147483648.0))
        return false;
    return double(qint32(rate)) == rate;
}

} // namespace

QString refreshRateText(double rate)
{
    return QString::number(rate, 'f', isWholeRate(rate) ? 0 : 2);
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

QString resolutionString(const QSize& size, const float& refreshRate, bool interlaced)
{
    return resolutionText(size, double(refreshRate), interlaced);
}

} // namespace Widgets
} // namespace Korvo
