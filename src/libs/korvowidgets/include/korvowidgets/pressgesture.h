#pragma once
// One press and one release for each use of a button. Qt's buttons emit released() when the
// held mouse slides off them and pressed() again when it slides back on, so a console key
// or device action bound to pressed() would go out once per slide. connectPressGesture
// calls onPress when the button goes down (mouse, double click or space key) and onRelease
// once when that use ends: the mouse let go, on the button or off it, the key released, or
// the button hidden or disabled while down.

#include <korvowidgets/korvowidgets_global.h>

#include <functional>

class QAbstractButton;
class QObject;

namespace Korvo {
namespace Widgets {

// The calls stop with `context` (and with the button).
KORVOWIDGETS_EXPORT void connectPressGesture(QAbstractButton* button, QObject* context, std::function<void()> onPress,
                                             std::function<void()> onRelease = {});

} // namespace Widgets
} // namespace Korvo
