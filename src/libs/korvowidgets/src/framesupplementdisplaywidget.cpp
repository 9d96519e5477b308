/*
 * Derives a label's width from its height through fiveThreeWidth() and centres it in its parent at
 * each resize.
 */
#include <korvowidgets/framesupplementdisplaywidget.h>

#include <QResizeEvent>

namespace Korvo {
namespace Widgets {

FrameSupplementDisplayWidget::FrameSupplementDisplayWidget(QWidget* parent) : QLabel(parent) {}

void FrameSupplementDisplayWidget::resizeEvent(QResizeEvent* event)
{
    const int h = event->size().height();
    const int w = fiveThreeWidth(h);
    // Once the size already matches, this triggers no further resize event.
    resize(w, h);
    if (QWidget* p = parentWidget())
        move((p->width() - w) / 2, (p->height() - h) / 2);
    QLabel::resizeEvent(event);
}

} // namespace Widgets
} // namespace Korvo
