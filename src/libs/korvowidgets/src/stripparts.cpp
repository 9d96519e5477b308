#include "stripparts.h"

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

} // namespace Widgets
} // namespace Korvo
