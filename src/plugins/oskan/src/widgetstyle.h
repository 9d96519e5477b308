#pragma once
// Re-applies the style sheet after a dynamic property that selects the look changed.

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>

namespace Oskan {
namespace Internal {

inline void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Names come from media servers on the network: they are shown as text, never as markup.
inline void showAsText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

inline QString textToolTip(const QString& text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

// Shows a button's text whole when it fits in the given width, else elided with the
// whole text as its tool tip.
inline void fitButtonText(QAbstractButton* button, const QString& text, int width)
{
    button->setText(text);
    button->ensurePolished();
    const int chrome = button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text);
    const QString shown = button->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width - chrome));
    button->setText(shown);
    button->setToolTip(shown == text ? QString() : textToolTip(text));
}

} // namespace Internal
} // namespace Oskan
