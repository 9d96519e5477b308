/*
 * Translates drag and drop on the view into signals, and the listener's boolean reply back into
 * the event's acceptance. Enter, move and drop events all pass through draggedOutput first, and a
 * null name makes the event ignored without a signal. Points are mapped to scene coordinates
 * before they are handed out. Separately, an application-wide event filter watches for
 * right-button releases.
 */
#include "fenwaldview.h"

#include "flickoutputitem.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>

FenwaldView::FenwaldView(QWidget* parent)
    : Korvo::Widgets::TouchGraphicsView(parent)
{
    // Qt removes the filter by itself when the view is destroyed, so the destructor has nothing to
    // undo.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

FenwaldView::~FenwaldView() = default;

QString FenwaldView::draggedOutput(const QMimeData* data, const QObject* source)
{
    const QString format = QString::fromLatin1(OutputDrag::kMimeType);
    if (!data || !data->hasFormat(format))
        return QString();
    // A drag from another process has no source here; one from another widget of this
    // process is no output tile.
    if (!dynamic_cast<const flickOutputItem*>(source))
        return QString();
    const QString name = OutputDrag::decodeName(data->data(format));
    // Null means refusal to the callers, so a tile's drag whose name decodes to null gets an
    // empty, non-null name and still counts.
    return name.isNull() ? QString(QLatin1String("")) : name;
}

const QObject* FenwaldView::dragSource(const QDropEvent* event) const
{
    return event->source();
}

bool FenwaldView::eventFilter(QObject* watched, QEvent* event)
{
    // A release from the window system passes its window once and then each widget it
    // propagates to; listening at the window reports it once.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QWindow*>(watched)
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        emit focusOut();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void FenwaldView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
}

template<class Event>
void FenwaldView::answerDrag(Event* event, bool enter)
{
    const QPointF scenePt = mapToScene(event->pos());
    const QString name = draggedOutput(event->mimeData(), dragSource(event));
    if (name.isNull()) {
        event->ignore();
        return;
    }
    // The reply is the return value of the last slot called; with no slot connected it is false
    // and the drag is refused.
    const bool accepted = enter ? emit dragEnter(name, scenePt) : emit dragMove(name, scenePt);
    if (accepted)
        event->setDropAction(Qt::MoveAction);
    event->setAccepted(accepted);
}

void FenwaldView::dragEnterEvent(QDragEnterEvent* event)
{
    answerDrag(event, true);
}

void FenwaldView::dragMoveEvent(QDragMoveEvent* event)
{
    answerDrag(event, false);
}

void FenwaldView::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit dragLeave();
    event->accept();
}

void FenwaldView::dropEvent(QDropEvent* event)
{
    const QString name = draggedOutput(event->mimeData(), dragSource(event));
    if (name.isNull()) {
        event->ignore();
        return;
    }
    emit dropped(name, mapToScene(event->pos()));
    // accept() keeps this action, whereas acceptProposedAction() would put the source's proposal
    // back.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
