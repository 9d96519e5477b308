#pragma once
// The resolution label of inputs, screens and editors: "%1x%2@%3Hz", or "%1x%2i@%3Hz"
// when interlaced; the rate with 0 decimals when whole, else 2.

#include <korvowidgets/korvowidgets_global.h>

#include <QSize>
#include <QString>

namespace Korvo {
namespace Widgets {

KORVOWIDGETS_EXPORT QString refreshRateText(double rate);
KORVOWIDGETS_EXPORT QString resolutionText(const QSize& size, double rate, bool interlaced = false);
// The same label for a rate held as float (widened to double before printing).
KORVOWIDGETS_EXPORT QString resolutionString(const QSize& size, const float& refreshRate, bool interlaced);

} // namespace Widgets
} // namespace Korvo
