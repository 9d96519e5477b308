#include <korvowidgets/navislidercontentbutton.h>

namespace Korvo {
namespace Widgets {

NaviSliderContentButton::NaviSliderContentButton(QWidget* parent) : QToolButton(parent) {}

} // namespace Widgets
} // namespace Korvo
