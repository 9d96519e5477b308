/*
 * Draws the row of caption bar buttons and turns mouse releases on them into signals. layOut picks
 * the buttons from the current state and gives them rectangles; paint draws these and stores them
 * in buttonRects, which hover and click handling then search. A state change therefore reaches the
 * mouse only with the next paint. The bar's rectangle starts out empty, so resetBoundingRect has
 * to run once the item is in its scene.
 */
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/constants.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <korvoutils/icon.h>

#include <model/device.h>
#include <model/deviceconfigmanager.h>

#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

namespace Quisp {
namespace Internal {

class CaptionButtonsGraphicsItemPrivate
{
public:
    // Rewritten by each layOut call, hence also by buttonsLeft although that method is const;
    // buttonRects changes only in paint.
    int visibleButtons = 0;
    std::weak_ptr<Model::Device> device;
    quint16 modelId = Constants::kNoModelId;
    quint32 itemTypes = 0;
    QRectF boundingRect = QRectF(0, 0, 0, 0);
    // Keyed by ButtonId. The rectangles are in item coordinates but buttonAt compares them with
    // scene positions, so the item has to stay untransformed at the scene's origin.
    QMap<int, QRectF> buttonRects;
    int hoveredButton = 0;
    bool editing = false;
    int workMode = 0;
    QPixmap mvrChecked, mvrNormal, mvrDisable, sync, edit;

    struct LaidButton
    {
        int id;
        QString label;
        // Points to a pixmap member of the enclosing object, so a laid button must not outlive it;
        // null means a button with text only.
        const QPixmap* icon;
        QRectF rect;
    };
    // Chooses the buttons the state shows and places them right to left in the bar.
    QVector<LaidButton> layOut();
};

} // namespace Internal

namespace {

// A file that does not load gives a null pixmap of width 0, so the button still appears with its
// label.
QPixmap picture(const char* name)
{
    return QPixmap(Korvo::Utils::Icon::imageFileName(QString::fromLatin1(name), QString()));
}

} // namespace

CaptionButtonsGraphicsItem::CaptionButtonsGraphicsItem(std::weak_ptr<Model::Device> device, const quint16& modelId,
                                                       const quint32& itemTypes, const int& workMode,
                                                       QGraphicsItem* parent)
    : QGraphicsObject(parent), d(new Internal::CaptionButtonsGraphicsItemPrivate)
{
    d->mvrChecked = picture("btn_mvr_checked_normal");
    d->mvrNormal = picture("btn_mvr_normal");
    d->mvrDisable = picture("btn_mvr_disable");
    d->sync = picture("backboard_refurbish");
    d->edit = picture("edit_normal");
    d->device = device;
    d->modelId = modelId;
    d->itemTypes = itemTypes;
    // Set here alone: redrawItem leaves the work mode as it is, so another mode needs a new item.
    d->workMode = workMode;
    // Needed for clicks: the base press handler ignores the press on an item that is neither
    // selectable nor movable, and the release would then never arrive.
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

CaptionButtonsGraphicsItem::~CaptionButtonsGraphicsItem()
{
    delete d;
}

QRectF CaptionButtonsGraphicsItem::boundingRect() const
{
    return d->boundingRect;
}

int CaptionButtonsGraphicsItem::type() const
{
    return Constants::eCaptionItemType;
}

int CaptionButtonsGraphicsItem::visibleButtons() const
{
    return d->visibleButtons;
}

QMap<int, QRectF> CaptionButtonsGraphicsItem::buttonRects() const
{
    return d->buttonRects;
}

bool CaptionButtonsGraphicsItem::isEditing() const
{
    return d->editing;
}

int CaptionButtonsGraphicsItem::hoveredButton() const
{
    return d->hoveredButton;
}

void CaptionButtonsGraphicsItem::redrawItem(std::weak_ptr<Model::Device> device, const quint16& modelId,
                                            const quint32& itemTypes)
{
    d->device = device;
    d->modelId = modelId;
    d->itemTypes = itemTypes;
    // Leaves edit mode without emitting editableChanged, so the caller has to bring the edit state
    // of other items in line.
    d->editing = false;
    resetBoundingRect();
}

void CaptionButtonsGraphicsItem::resetBoundingRect()
{
    // Has to come before the rectangle changes, because the scene still indexes the item by its
    // old bounds.
    prepareGeometryChange();
    QRectF panel(0, 0, 0, 0);
    if (auto* s = qobject_cast<DevicePanelGraphicsScene*>(scene()))
        panel = s->panelBoundingRect();
    const auto caption = DevicePanelDrawHelper::getInstance()->findPanelCaptionBoundingRectCallback(d->modelId);
    // Outside a DevicePanelGraphicsScene the routine gets an empty panel; a model without a
    // caption routine gets an empty bar.
    d->boundingRect = caption ? caption(panel, d->itemTypes) : QRectF(0, 0, 0, 0);
    update();
}

// Gives NoButton before the first paint and in the gaps between buttons.
int CaptionButtonsGraphicsItem::buttonAt(const QPointF& scenePos) const
{
    for (auto it = d->buttonRects.cbegin(); it != d->buttonRects.cend(); ++it)
        if (it.value().contains(scenePos))
            return it.key();
    return NoButton;
}

QVector<Internal::CaptionButtonsGraphicsItemPrivate::LaidButton> Internal::CaptionButtonsGraphicsItemPrivate::layOut()
{
    // A device that no longer exists counts as offline.
    const auto dev = device.lock();
    const bool online = dev && dev->getDeviceOnlineFlag();
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    const bool mvrCapable = config && config->mvrSupported;
    // Both bits are required, eTestMode (0x04) and eSelectConnectorMode (0x10); 0x04 alone falls
    // through to the other cases. The order of the tests matters too: online wins over editing, so
    // Cancel and Save appear only offline.
    if ((workMode & 0x14) == 0x14) {
        visibleButtons = CaptionButtonsGraphicsItem::NextButton;
    } else if (online) {
        visibleButtons = CaptionButtonsGraphicsItem::SyncButton | (mvrCapable ? CaptionButtonsGraphicsItem::MvrButton : 0);
    } else if (editing) {
        visibleButtons = CaptionButtonsGraphicsItem::CancelButton | CaptionButtonsGraphicsItem::SaveButton;
    } else {
        visibleButtons = CaptionButtonsGraphicsItem::EditButton | (mvrCapable ? CaptionButtonsGraphicsItem::MvrButton : 0);
    }

    const QRectF& r = boundingRect;
    QRectF running;
    // Centres a strip 32 pixels high in the bar: with top 0 and height 48 it runs from 8 to 40.
    running.setTop(r.top() + r.height() / 2 - 16);
    running.setBottom(r.bottom() - r.height() / 2 + 16);
    running.setLeft(r.right() - 16);
    running.setWidth(76);
    struct Button
    {
        int id;
        QString label;
    };
    using Item = CaptionButtonsGraphicsItem;
    // The first entry shown lands rightmost. Labels are translated on each call, so a new language
    // shows at the next paint.
    const Button order[] = {{Item::MvrButton, CaptionButtonsGraphicsItem::tr("MVR")},
                            {Item::SyncButton, CaptionButtonsGraphicsItem::tr("Sync")},
                            {Item::EditButton, CaptionButtonsGraphicsItem::tr("Edit")},
                            {Item::CancelButton, CaptionButtonsGraphicsItem::tr("Cancel")},
                            {Item::SaveButton, CaptionButtonsGraphicsItem::tr("Save")},
                            {Item::NextButton, CaptionButtonsGraphicsItem::tr("Next")}};
    QFont font;
    // paint sets the same pixel size; change both together, or the measured widths no longer suit
    // the drawn text.
    font.setPixelSize(14);
    const QFontMetrics fm(font);
    QVector<LaidButton> laid;
    for (const Button& b : order) {
        if (!(visibleButtons & b.id))
            continue;
        const QPixmap* icon = nullptr;
        if (b.id == Item::MvrButton)
            icon = &mvrNormal;
        else if (b.id == Item::EditButton)
            icon = &edit;
        else if (b.id == Item::SyncButton)
            icon = &sync;
        const int textWidth = fm.horizontalAdvance(b.label);
        // With a 24 pixel icon and 40 pixels of text the width is 88; a 20 pixel icon with 30
        // pixels of text needs 74 and is raised to 76.
        const int width = qMax(76, icon ? icon->width() + textWidth + 24 : textWidth + 16);
        // Each button ends 8 pixels left of the previous one (the first 24 pixels left of
        // the bar's end), so buttons of any width never overlap.
        const qreal right = running.left() - 8;
        // setLeft keeps the right edge and so alters the width, which is why setWidth follows.
        // With the bar ending at 800, running starts at 784; a first button 76 wide spans 700 to
        // 776 and the next one ends at 692.
        running.setLeft(right - width);
        running.setWidth(width);
        laid.append({b.id, b.label, icon, running});
    }
    return laid;
}

qreal CaptionButtonsGraphicsItem::buttonsLeft() const
{
    // Lays out afresh instead of reading buttonRects, so the answer fits the current state even
    // before it is painted.
    const auto laid = d->layOut();
    qreal left = d->boundingRect.right();
    for (const auto& b : laid)
        left = qMin(left, b.rect.left());
    return left;
}

void CaptionButtonsGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Drops the old rectangles first, so that a button no longer shown cannot be hit.
    d->buttonRects.clear();
    const auto device = d->device.lock();
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(d->modelId);
    if ((d->workMode & 0x14) == 0x14)
        qDebug() << Q_FUNC_INFO << "panel is in test mode";
    for (const auto& b : d->layOut()) {
        const QRectF& running = b.rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        QFont font = painter->font();
        font.setPixelSize(14);
        painter->setFont(font);
        painter->setPen(d->hoveredButton == b.id ? QColor(230, 112, 7) : QColor(222, 222, 222));
        painter->setBrush(b.id == MvrButton || b.id == SyncButton || b.id == EditButton ? QColor(50, 69, 97)
                                                                                        : QColor(35, 37, 42));
        painter->drawRoundedRect(running, 14, 14, Qt::AbsoluteSize);
        painter->setPen(QColor(222, 222, 222));
        if (b.icon) {
            const QPixmap* shown = b.icon;
            const QPixmap* metric = b.icon;
            if (b.id == MvrButton) {
                // Placement uses the checked picture's size whichever picture is shown, so icon
                // and label stay put when the MVR state changes.
                metric = &d->mvrChecked;
                if (device && device->getMVREnabled())
                    shown = &d->mvrChecked;
                else if (config && device && device->isExistSlot(config->mvrSlotPos))
                    shown = &d->mvrNormal;
                else
                    shown = &d->mvrDisable;
            }
            QRectF label = running;
            // Moves the left edge past the icon, so the label is centred in the space that
            // remains.
            label.setLeft(running.left() + metric->width() + 8);
            painter->drawText(label, Qt::AlignCenter, b.label);
            painter->drawPixmap(QPointF(running.left() + 8, int(running.center().y()) - metric->height() / 2), *shown);
        } else {
            painter->drawText(running, Qt::AlignCenter, b.label);
        }
        // From here on the mouse handlers can find this button.
        d->buttonRects.insert(b.id, running);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->restore();
    }
}

void CaptionButtonsGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    d->hoveredButton = buttonAt(event->scenePos());
    update();
    QGraphicsObject::hoverEnterEvent(event);
}

void CaptionButtonsGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    d->hoveredButton = buttonAt(event->scenePos());
    update();
    QString tip;
    switch (d->hoveredButton) {
    case MvrButton:
        tip = tr("enable/disable MVR feature");
        break;
    case CancelButton:
        tip = tr("Cancel current operation");
        break;
    case SaveButton:
        tip = tr("Save current configuration");
        break;
    case EditButton:
        tip = tr("Edit input/output card");
        break;
    case SyncButton:
        tip = tr("Synchronize device data");
        break;
    case NextButton:
        tip = tr("Select next interface");
        break;
    default:
        break;
    }
    // Off the buttons the tip is empty, which removes the previous tooltip.
    setToolTip(tip);
    QGraphicsObject::hoverMoveEvent(event);
}

void CaptionButtonsGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    d->hoveredButton = NoButton;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

void CaptionButtonsGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mousePressEvent(event);
}

void CaptionButtonsGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseMoveEvent(event);
}

void CaptionButtonsGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The position of the release decides, not that of the press, so dragging from one button to
    // another triggers the second.
    switch (buttonAt(event->scenePos())) {
    case MvrButton:
        emit mvrButtonClicked();
        break;
    case CancelButton:
        // The flag changes before the signals go out, so slots that call isEditing see the new
        // value; editableChanged comes before the specific signal, for Save as well.
        d->editing = false;
        emit editableChanged(false);
        emit cancelEditClicked();
        break;
    case SaveButton:
        d->editing = false;
        emit editableChanged(false);
        emit saveButtonClicked();
        break;
    case EditButton:
        d->editing = true;
        emit editableChanged(true);
        break;
    case SyncButton:
        emit syncButtonClicked();
        break;
    case NextButton:
        emit nextButtonClicked();
        break;
    default:
        break;
    }
    // Runs after directly connected slots have returned, so such a slot must not delete this item.
    update();
    QGraphicsObject::mouseReleaseEvent(event);
}

} // namespace Quisp
