/*
 * Draws one device panel and tracks the switch button under the mouse. The drawing and hit testing
 * come from callbacks that the shared DevicePanelDrawHelper looks up by model id, so a model
 * without a callback skips that part. The scene supplies the rectangle through
 * resetBoundingRect(), and painting and hover tests both use that stored copy. Hover events store
 * a button number and request a repaint, which hands the number to the slot callback.
 */
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/constants.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <QGraphicsSceneHoverEvent>

namespace Quisp {
namespace Internal {

class DevicePanelGraphicsItemPrivate
{
public:
    // Weak, so the panel does not keep a removed device alive.
    std::weak_ptr<Model::Device> device;
    quint16 modelId = Constants::kNoModelId;
    bool editable = false;
    quint32 itemTypes = 0;
    QString tip;
    quint8 hoveredSwitchButton = Constants::kNoSlot;
    // Written only by resetBoundingRect(); empty until the item is in a scene and that method has
    // run.
    QRectF boundingRect = QRectF(0, 0, 0, 0);
    // Both power rectangles are filled while painting the main card and stay empty before that, so
    // a click cannot match them yet.
    QRectF power1Rect = QRectF(0, 0, 0, 0);
    QRectF power2Rect = QRectF(0, 0, 0, 0);
};

} // namespace Internal

DevicePanelGraphicsItem::DevicePanelGraphicsItem(std::weak_ptr<Model::Device> device, const quint16& modelId,
                                                 const quint32& itemTypes, QString tip, QGraphicsItem* parent)
    : QGraphicsObject(parent), d(new Internal::DevicePanelGraphicsItemPrivate)
{
    d->device = device;
    d->modelId = modelId;
    d->itemTypes = itemTypes;
    d->tip = tip;
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

DevicePanelGraphicsItem::~DevicePanelGraphicsItem()
{
    delete d;
}

QRectF DevicePanelGraphicsItem::boundingRect() const
{
    return d->boundingRect;
}

int DevicePanelGraphicsItem::type() const
{
    // The scene finds this item again by this value and then uses static_cast, so no other item
    // class may return it.
    return Constants::ePanelItemType;
}

bool DevicePanelGraphicsItem::isEditable() const
{
    return d->editable;
}

void DevicePanelGraphicsItem::setEditable(bool editable)
{
    d->editable = editable;
    update();
}

void DevicePanelGraphicsItem::setPanelTip(QString& tip)
{
    d->tip = tip;
}

void DevicePanelGraphicsItem::redrawItem(std::weak_ptr<Model::Device> device, const quint16& modelId)
{
    d->device = device;
    d->modelId = modelId;
    // A rebuilt panel leaves edit mode, whatever device it shows next.
    d->editable = false;
    resetBoundingRect();
}

void DevicePanelGraphicsItem::resetBoundingRect()
{
    // Qt must be told before the rectangle changes, or its item index and the old painted area go
    // stale.
    prepareGeometryChange();
    auto* s = qobject_cast<DevicePanelGraphicsScene*>(scene());
    // Outside a DevicePanelGraphicsScene there is nothing to centre in, so the rectangle becomes
    // empty.
    d->boundingRect = s ? s->panelBoundingRect() : QRectF(0, 0, 0, 0);
    update();
}

quint8 DevicePanelGraphicsItem::hoveredSwitchButton() const
{
    return d->hoveredSwitchButton;
}

QRectF DevicePanelGraphicsItem::getPower1Rect() const
{
    return d->power1Rect;
}

QRectF DevicePanelGraphicsItem::getPower2Rect() const
{
    return d->power2Rect;
}

void DevicePanelGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    DevicePanelDrawHelper* helper = DevicePanelDrawHelper::getInstance();
    const QRectF rect = d->boundingRect;
    helper->drawPanelBackground(rect, painter, option);
    if (d->itemTypes & Constants::eCaption) {
        auto* panelScene = qobject_cast<DevicePanelGraphicsScene*>(scene());
        CaptionButtonsGraphicsItem* buttons = panelScene ? panelScene->captionItem() : nullptr;
        // The tip must end 8 units left of the caption buttons. Their edge is in the button item's
        // coordinates, so it is mapped to this item's; -1 is passed when there is no caption item.
        const qreal tipRight = buttons ? mapFromItem(buttons, QPointF(buttons->buttonsLeft() - 8, 0)).x() : -1;
        helper->drawPanelCaption(rect, d->device, d->modelId, d->tip, painter, option, tipRight);
    }
    if (d->itemTypes & Constants::eMainCard) {
        if (const auto mainCard = helper->findDrawPanelMainCardCallback(d->modelId)) {
            mainCard(rect, d->device, painter, option);
            // The helper is shared by every panel: keep this panel's own rectangles.
            d->power1Rect = helper->getPower1Rect();
            d->power2Rect = helper->getPower2Rect();
        }
    }
    // Drawn last, so slots lie over the background and the main card.
    if (const auto drawSlots = helper->findDrawPanelSlotsCallback(d->modelId))
        drawSlots(rect, d->device, d->itemTypes, d->editable, d->hoveredSwitchButton, painter, option);
}

void DevicePanelGraphicsItem::updateHover(const QPointF& scenePos)
{
    d->hoveredSwitchButton = Constants::kNoSlot;
    if (const auto hit = DevicePanelDrawHelper::getInstance()->findIsClickSwitchSubCardButtonCallback(d->modelId))
        d->hoveredSwitchButton = quint8(hit(d->boundingRect, d->itemTypes, scenePos) & 0xFF);
    update();
}

void DevicePanelGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    updateHover(event->scenePos());
    QGraphicsObject::hoverEnterEvent(event);
}

void DevicePanelGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    updateHover(event->scenePos());
    QGraphicsObject::hoverMoveEvent(event);
}

void DevicePanelGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // Leaving the panel clears the highlighted switch button.
    d->hoveredSwitchButton = Constants::kNoSlot;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

} // namespace Quisp
