#include "stripparts.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QTimer>

namespace Korvo {
namespace Widgets {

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
