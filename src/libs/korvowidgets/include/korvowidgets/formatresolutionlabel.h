#pragma once
// The resolution label of the input and output pages: one formatter for the library.

#include <korvowidgets/resolutionformat.h>

namespace Korvo {
namespace Widgets {

inline QString formatResolutionLabel(const QSize& size, float rate, bool interlaced)
{
    return resolutionText(size, double(rate), interlaced);
}

} // namespace Widgets
} // namespace Korvo
