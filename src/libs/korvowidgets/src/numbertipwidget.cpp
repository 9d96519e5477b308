/*
 * Paints a number, at least two digits wide, centred on a rounded background. Setting the number
 * fits the widget's width to the text and schedules a repaint.
 */
#include <korvowidgets/numbertipwidget.h>

#include <QPainter>

namespace Korvo {
namespace Widgets {

NumberTipWidget::NumberTipWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

// Pads a single digit with a zero: 7 gives 07, while 12 and 345 stay as they are.
QString NumberTipWidget::text() const
{
    return m_number > 9 ? QString::number(m_number) : QStringLiteral("%1").arg(m_number, 2, 10, QLatin1Char('0'));
}

void NumberTipWidget::setNumber(const quint32& number)
{
    m_number = number;
    // Only the width follows the text, with 8 pixels to spare; the height is kept.
    resize(fontMetrics().horizontalAdvance(text()) + 8, height());
    update();
}

void NumberTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 90, 90, Qt::RelativeSize);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace Widgets
} // namespace Korvo
