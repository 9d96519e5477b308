/*
 * Graphics view and table that accept touch events; the table also swallows right-button presses
 * and releases on its viewport, so they neither select nor activate a cell.
 */
#include <korvowidgets/touchgraphicsview.h>

#include <QMouseEvent>

namespace Korvo {
namespace Widgets {

TouchGraphicsView::TouchGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}

TouchTableWidget::TouchTableWidget(QWidget* parent) : QTableWidget(parent)
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->installEventFilter(this);
}

bool TouchTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The type tests must come before the cast, since the event is a QMouseEvent only for those
    // types.
    if (watched == viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return QTableWidget::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
