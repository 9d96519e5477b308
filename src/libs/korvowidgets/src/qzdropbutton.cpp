/*
 * A tool button that takes drops of one MIME type from widgets in its own window and passes the
 * payload on in a signal. The same test runs on entering and again on dropping, so both steps
 * agree.
 */
#include <korvowidgets/qzdropbutton.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace Korvo {
namespace Widgets {

const char* const QzDropButton::MimeType = "application/tiven.eccommandItem.key";

QzDropButton::QzDropButton(QWidget* parent) : QToolButton(parent)
{
    setAcceptDrops(true);
    installEventFilter(this);
}

// Compares only the first comma-separated field, so "a,b,c" is matched as "a"; a true "Wipe"
// property lets any other entry through.
bool QzDropButton::hasSameEntry(const QString& text) const
{
    const QString first = text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive).value(0);
    if (first == property("entry").toString())
        return true;
    return property("Wipe").toBool();
}

bool QzDropButton::acceptsDrag(const QMimeData* data, const QObject* source) const
{
    // The source is null for drags from another application, so they fail here like drags from
    // another window.
    const auto* widget = qobject_cast<const QWidget*>(source);
    if (!data || !widget || widget->window() != window())
        return false;
    return hasSameEntry(QString::fromUtf8(data->data(QString::fromLatin1(MimeType))));
}

void QzDropButton::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MimeType))) {
        event->ignore();
        QWidget::dragEnterEvent(event);
        return;
    }
    event->setAccepted(acceptsDrag(event->mimeData(), event->source()));
}

void QzDropButton::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MimeType))
        || !acceptsDrag(event->mimeData(), event->source())) {
        event->ignore();
        QWidget::dropEvent(event);
        return;
    }
    emit signal_swapKey(QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(MimeType))));
    event->setDropAction(Qt::MoveAction);
    event->acceptProposedAction();
}

} // namespace Widgets
} // namespace Korvo
