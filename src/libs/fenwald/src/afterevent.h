#pragma once
// Reports an item's mouse gesture once the scene has done with the event.

#include <QGraphicsObject>
#include <QMetaObject>

namespace Fenwald {
namespace detail {

// What a double click opens (a pop-up) runs an event loop of its own, in which a read of
// the device may rebuild the canvas, while the scene goes on using the item after its
// handler returns: the report waits for the event to end, and an item gone or taken off
// its scene by then reports nothing.
template <typename Report>
void reportAfterEvent(QGraphicsObject* item, Report report)
{
    QMetaObject::invokeMethod(
        item,
        [item, report] {
            if (item->scene())
                report();
        },
        Qt::QueuedConnection);
}

} // namespace detail
} // namespace Fenwald
