#include "inputvideopreviewwidget.h"

#include <QResizeEvent>

namespace Programming {
namespace Internal {

InputVideoPreviewWidget::InputVideoPreviewWidget(QWidget* parent) : Korvo::Widgets::VideoPreviewWidget(parent) {}

void InputVideoPreviewWidget::resizeEvent(QResizeEvent* event)
{
    Korvo::Widgets::VideoPreviewWidget::resizeEvent(event);
    // Our own geometry change below sends another resize; it is already 5:3.
    if (m_adjusting)
        return;
    const int h = event->size().height();
    const int w = h * 5 / 3;
    QRect r(0, 0, w, h);
    if (QWidget* parent = parentWidget())
        r.moveCenter(parent->rect().center());
    else
        r.moveTopLeft(geometry().topLeft());
    m_adjusting = true;
    setGeometry(r);
    m_adjusting = false;
}

} // namespace Internal
} // namespace Programming
