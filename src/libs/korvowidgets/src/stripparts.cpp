#include "stripparts.h"

#include <korvoutils/icon.h>

#include <QAbstractSpinBox>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <QTimer>

namespace Korvo {
namespace Widgets {

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void selectAllOnEntry(QObject* edit, QEvent* event)
{
    auto* spin = qobject_cast<QAbstractSpinBox*>(edit);
    if (!spin || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::FocusIn))
        return;
    QTimer::singleShot(0, spin, [spin] {
        if (spin->isEnabled())
            spin->selectAll();
    });
}

void setStepButtonIcons(QToolButton* minus, QToolButton* plus)
{
    minus->setIcon(Utils::Icon::fromTheme(QStringLiteral("icon_step_minus"), QString()));
    plus->setIcon(Utils::Icon::fromTheme(QStringLiteral("icon_step_plus"), QString()));
    for (QToolButton* b : {minus, plus})
        b->setIconSize(QSize(16, 16));
}

} // namespace Widgets
} // namespace Korvo
