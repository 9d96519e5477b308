#pragma once
// A press in the widget's middle whose held mouse slides off the widget and back onto it
// before it is let go there, as an unsteady hand does. Header only, for tests and drivers.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace tiventest {

inline void slideClickAt(QWidget* widget)
{
    if (!widget)
        return;
    const QPoint middle = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, middle);
    for (const QPoint to : {QPoint(widget->width() + 20, middle.y()), middle}) {
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, middle);
}

} // namespace tiventest
