/*
 * Draws a line of text that is centred when it fits and otherwise loses one leading character per
 * second, driven by a timer that advances a shared index.
 */
#include <korvowidgets/textticker.h>

#include <QPainter>

namespace Korvo {
namespace Widgets {

TextTicker::TextTicker(QWidget* parent) : QLabel(parent)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TextTicker::updateIndex);
    m_timer->start();
}

void TextTicker::setText(const QString& text)
{
    m_text = text;
    update();
}

// The index wraps around the text, so it may exceed the text's length without reading past the
// end.
int TextTicker::scrolledOffWidth() const
{
    if (m_text.isEmpty())
        return 0;
    const QFontMetrics fm = fontMetrics();
    int sum = 0;
    for (int i = 0; i < m_index; ++i)
        sum += fm.horizontalAdvance(m_text.at(i % m_text.size()));
    return sum;
}

void TextTicker::updateIndex()
{
    if (m_text.isEmpty())
        return;
    update();
    ++m_index;
    // With 10-pixel characters and a width of 100, the index restarts on reaching 11, as 110
    // exceeds 100.
    if (width() < scrolledOffWidth())
        m_index = 0;
}

void TextTicker::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    if (textWidth > width())
        painter.drawText(0, 26, m_text.mid(m_index));
    else
        painter.drawText((width() - textWidth) / 2, 26, m_text);
}

} // namespace Widgets
} // namespace Korvo
