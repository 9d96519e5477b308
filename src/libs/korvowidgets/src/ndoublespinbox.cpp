/*
 * Leaves wheel events unaccepted, so scrolling over these controls goes to the parent widget
 * instead of changing their value.
 */
#include <korvowidgets/ndoublespinbox.h>

#include <QWheelEvent>

namespace Korvo {
namespace Widgets {

void NDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void NSliderEX::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace Widgets
} // namespace Korvo
