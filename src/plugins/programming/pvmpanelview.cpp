/*
 * Reports gaining and losing keyboard focus through focusChanged, after the base view has handled
 * the event.
 */
#include "pvmpanelview.h"

#include <QFocusEvent>

PVMPanelView::PVMPanelView(QWidget* parent) : Korvo::Widgets::TouchGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void PVMPanelView::focusInEvent(QFocusEvent* event)
{
    Korvo::Widgets::TouchGraphicsView::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::OtherFocusReason)
        emit focusChanged(true);
}

void PVMPanelView::focusOutEvent(QFocusEvent* event)
{
    Korvo::Widgets::TouchGraphicsView::focusOutEvent(event);
    // The same reasons count as on gaining focus. A pop-up menu has its own reason, so opening one
    // does not report the canvas as unfocused.
    if (event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::OtherFocusReason)
        emit focusChanged(false);
}
