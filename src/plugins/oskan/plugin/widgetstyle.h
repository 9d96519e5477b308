#pragma once
// Re-applies the style sheet after a dynamic property that selects the look changed.

#include <QStyle>
#include <QWidget>

namespace Oskan {
namespace Internal {

inline void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace Internal
} // namespace Oskan
