/*
 * A label that shortens its text with three dots to fit its width and keeps the full text, so a
 * wider label can show more again.
 */
#include <korvowidgets/qwraplabel.h>

#include <QFontMetrics>

namespace Korvo {
namespace Widgets {

QWrapLabel::QWrapLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

QString QWrapLabel::fittedText(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) < width)
        return text;
    // Starts three characters short to make room for the dots: 8 characters first try 5. Empty
    // when not even one character and the dots fit.
    for (int n = text.size() - 3; n >= 1; --n) {
        const QString candidate = QStringLiteral("%1...").arg(text.left(n));
        if (metrics.horizontalAdvance(candidate) < width)
            return candidate;
    }
    return QString();
}

void QWrapLabel::setText(const QString& text)
{
    m_fullText = text;
    refit();
}

void QWrapLabel::refit()
{
    QLabel::setText(fittedText(m_fullText, fontMetrics(), width()));
}

void QWrapLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

} // namespace Widgets
} // namespace Korvo
