#pragma once
// Style-sheet helpers for common controls.

#include <korvoutils/korvoutils_global.h>

#include <QColor>

class QSlider;

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT QSShelper
{
public:
    // Styles a slider: the groove, the filled part up to the handle, the handle, and the
    // handle's border, in that order.
    static void setSlider(QSlider* slider, const QColor& groove, const QColor& fill, const QColor& handle,
                          const QColor& border);
};

} // namespace Utils
} // namespace Korvo
