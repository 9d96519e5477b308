/*
 * A label as wide as its text that signals left clicks, entering and leaving.
 */
#include <korvowidgets/labelex.h>

#include <QMouseEvent>

namespace Korvo {
namespace Widgets {

LabelEx::LabelEx(QWidget* parent) : QLabel(parent) {}

// QLabel::setText() is not virtual: a call through a QLabel pointer bypasses this and leaves
// m_text and the width unchanged.
void LabelEx::setText(const QString& text)
{
    m_text = text;
    const int w = fontMetrics().horizontalAdvance(text);
    setToolTip(width() < w ? text : QString());
    setFixedWidth(w);
    QLabel::setText(text);
}

void LabelEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseclicked(m_text);
    QLabel::mousePressEvent(event);
}

void LabelEx::enterEvent(QEvent*)
{
    emit signal_mouseenter();
}

void LabelEx::leaveEvent(QEvent*)
{
    emit signal_mouseleave();
}

} // namespace Widgets
} // namespace Korvo
