/*
 * Turns Qt focus and drag events over a canvas into signals that carry scene coordinates and a
 * decoded payload. The MIME format decides the kind of drag, and the bool returned by the
 * connected slot decides whether an enter or a move is accepted. An accepted enter leaves layer
 * video slowed until the matching leave or drop, so each way out of a drag has to call
 * resumeLayerVideo.
 */
#include "pvmpanelview.h"

#include "canvashelpers.h"

#include <fenwald/layeritemwidget.h>
#include <korvoechovideo/pixmapreader.h>

#include <QDebug>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QMetaEnum>
#include <QMimeData>

const char* const PVMPanelView::kCapacityFormat = "application/tiven.capacity.type";
const char* const PVMPanelView::kInputFormat = "application/tiven.interface.input";
const char* const PVMPanelView::kMaterailFormat = "application/tiven.interface.materail";

namespace {

// The value layerItemAt compares with QGraphicsItem::type() before its static_cast. It is 65536 +
// 4, which lies in the range Qt reserves for custom items from UserType upwards.
constexpr int kLayerItemType = 65540;

QString eventTypeName(const QEvent* event)
{
    const QMetaEnum e = QMetaEnum::fromType<QEvent::Type>();
    const char* key = e.valueToKey(event->type());
    // valueToKey returns null for values outside the enum, such as custom event types; those are
    // logged as plain numbers.
    return key ? QString::fromLatin1(key) : QString::number(int(event->type()));
}

} // namespace

PVMPanelView::PVMPanelView(QWidget* parent) : Korvo::Widgets::TouchGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The static makes the registration run once per process, however many views are built.
    // Registering the enum by name lets it travel as an argument through queued connections.
    static const int registered = qRegisterMetaType<PVMPanelView::DragType>("PVMPanelView::DragType");
    (void)registered;
}

PVMPanelView::~PVMPanelView()
{
    m_videoManager.reset();
    m_screen.reset();
}

void PVMPanelView::focusInEvent(QFocusEvent* event)
{
    // Focus gained by Tab or a shortcut is not reported, while losing focus is reported whatever
    // the reason. Receivers can therefore see a false without a preceding true.
    if (event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::OtherFocusReason)
        emit focusChanged(true);
}

void PVMPanelView::focusOutEvent(QFocusEvent*)
{
    emit focusChanged(false);
}

void PVMPanelView::pauseLayerVideo()
{
    // The helper decides on the frame rate and hands it to the callback. PixmapReader is a
    // process-wide instance, so the new rate is not limited to this view.
    Programming::Internal::CanvasHelpers::onLayerItemPressed(
        m_videoManager, true, [](int fps) { Korvo::EchoVideo::PixmapReader::instance()->setFPS(fps); });
}

void PVMPanelView::resumeLayerVideo()
{
    Programming::Internal::CanvasHelpers::onLayerItemPressed(
        m_videoManager, false, [](int fps) { Korvo::EchoVideo::PixmapReader::instance()->setFPS(fps); });
}

QString PVMPanelView::payloadOf(const QMimeData* mime, const char* format)
{
    return QString::fromUtf8(mime->data(QLatin1String(format)));
}

QStringList PVMPanelView::splitPayload(const QString& payload)
{
    // "a,b" gives two fields and "a," gives "a" plus an empty one, whereas "a" or an empty payload
    // gives an empty list. Callers can thus index fields 0 and 1 after a single isEmpty check.
    const QStringList fields = payload.split(QLatin1Char(','), Qt::KeepEmptyParts);
    return fields.size() < 2 ? QStringList() : fields;
}

bool PVMPanelView::parseMaterailPayload(const QString& payload, uchar& keyNo, uchar& type)
{
    const QStringList fields = splitPayload(payload);
    if (fields.isEmpty())
        return false;
    // The outputs are written only after both numbers pass: "12,1" yields 12 and 1, while "256,1"
    // or "x,1" returns false and leaves keyNo and type as they were. Fields after the second are
    // ignored.
    bool keyOk = false;
    bool typeOk = false;
    const int key = fields.at(0).toInt(&keyOk, 10);
    const int kind = fields.at(1).toInt(&typeOk, 10);
    // A value that does not fit a byte names no material: it is refused, not cut.
    if (!keyOk || !typeOk || key < 0 || key > 255 || kind < 0 || kind > 255)
        return false;
    keyNo = uchar(key);
    type = uchar(kind);
    return true;
}

Fenwald::LayerItemWidget* PVMPanelView::layerItemAt(const QPointF& scenePt) const
{
    if (!scene())
        return nullptr;
    // Descending order puts the topmost item first, so the loop meets layers in the order the user
    // sees them stacked.
    const auto items = scene()->items(scenePt, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* item : items) {
        if (item->type() != kLayerItemType)
            continue;
        auto* layerItem = static_cast<Fenwald::LayerItemWidget*>(item);
        // Only the topmost layer under the point is considered. If the point misses its centre
        // rectangle the result is null, even when a lower layer's centre would contain it.
        return layerItem->mapRectToScene(layerItem->centerRect()).contains(scenePt) ? layerItem : nullptr;
    }
    return nullptr;
}

void PVMPanelView::dragEnterEvent(QDragEnterEvent* event)
{
    pauseLayerVideo();
    const QMimeData* mime = event->mimeData();
    bool answered = false;
    bool result = false;
    if (mime) {
        const QPointF pt = mapToScene(event->pos());
        if (mime->hasFormat(QLatin1String(kCapacityFormat))) {
            const QStringList fields = splitPayload(payloadOf(mime, kCapacityFormat));
            if (!fields.isEmpty()) {
                // The result is whatever the connected slot returns; with no slot connected the
                // signal yields false and the drag is refused. The slot has to be connected
                // directly, since a queued call cannot return a value.
                result = emit dragEnter(pt, DragType::layer, fields.at(1));
                answered = true;
            }
        } else if (mime->hasFormat(QLatin1String(kInputFormat))) {
            result = emit dragEnter(pt, DragType::input, QStringLiteral("mix"));
            answered = true;
        } else if (mime->hasFormat(QLatin1String(kMaterailFormat))) {
            result = emit dragEnter(pt, DragType::materail, QStringLiteral("mix"));
            answered = true;
        } else {
            qWarning() << "drag to add layer:drageType invalid; dragEventType is " << eventTypeName(event);
        }
    }
    if (answered && result) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
    // No leave is promised after an ignored enter: layer video must not stay paused.
    resumeLayerVideo();
}

void PVMPanelView::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime) {
        event->ignore();
        return;
    }
    DragType type;
    const char* format;
    if (mime->hasFormat(QLatin1String(kCapacityFormat))) {
        type = DragType::layer;
        format = kCapacityFormat;
    } else if (mime->hasFormat(QLatin1String(kInputFormat))) {
        type = DragType::input;
        format = kInputFormat;
    } else if (mime->hasFormat(QLatin1String(kMaterailFormat))) {
        type = DragType::materail;
        format = kMaterailFormat;
    } else {
        qWarning() << "drag to add layer:drageType invalid; dragEventType is " << eventTypeName(event);
        event->ignore();
        return;
    }
    // Asked again on every move, because the answer may depend on the position; a refused move
    // does not end the drag.
    const bool result = emit dragMove(mapToScene(event->pos()), payloadOf(mime, format), type);
    if (result)
        event->setDropAction(Qt::MoveAction);
    event->setAccepted(result);
}

void PVMPanelView::dragLeaveEvent(QDragLeaveEvent* event)
{
    resumeLayerVideo();
    emit dragLeave();
    event->accept();
}

void PVMPanelView::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Tells whether the format is recognised, not whether the payload is valid. A malformed
    // payload of a known format emits no signal, yet the drop is still accepted.
    bool known = true;
    const QPointF pt = mapToScene(event->pos());
    if (mime && mime->hasFormat(QLatin1String(kInputFormat))) {
        emit signal_inputDropped(payloadOf(mime, kInputFormat), pt, layerItemAt(pt));
    } else if (mime && mime->hasFormat(QLatin1String(kMaterailFormat))) {
        uchar keyNo = 0;
        uchar type = 0;
        if (parseMaterailPayload(payloadOf(mime, kMaterailFormat), keyNo, type))
            emit signal_materailDropped(keyNo, type, pt, layerItemAt(pt));
        else
            qWarning() << "drag to add layer:invalid material payload" << payloadOf(mime, kMaterailFormat);
    } else if (mime && mime->hasFormat(QLatin1String(kCapacityFormat))) {
        const QStringList fields = splitPayload(payloadOf(mime, kCapacityFormat));
        if (!fields.isEmpty())
            emit signal_layerDropped(fields.at(0), fields.at(1), pt);
    } else {
        known = false;
    }
    if (known) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
        qWarning() << "drag to add layer:drageType Invalid; dragEventType is " << eventTypeName(event);
    }
    // Qt sends no leave event after a drop, so the video has to be resumed here as well.
    resumeLayerVideo();
}
