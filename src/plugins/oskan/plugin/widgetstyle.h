#pragma once
// Re-applies the style sheet after a dynamic property that selects the look changed.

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

} // namespace Internal
} // namespace Oskan
