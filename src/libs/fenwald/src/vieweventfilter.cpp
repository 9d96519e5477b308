/*
 * Passes the resize events of a watched object to a callback.
 */
#include <fenwald/vieweventfilter.h>

#include <QEvent>
#include <QResizeEvent>

namespace Fenwald {

ViewEventFilter::ViewEventFilter(std::function<void(QResizeEvent*)> onResize, QObject* parent)
    : QObject(parent), m_onResize(std::move(onResize))
{
}

bool ViewEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_onResize)
        m_onResize(static_cast<QResizeEvent*>(event));
    // The base version returns false, so the watched object still receives the event after the
    // callback.
    return QObject::eventFilter(watched, event);
}

} // namespace Fenwald
