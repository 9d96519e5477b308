/*
 * Scene item that paints the subcard of one slot: a capacity label, the card with its connectors,
 * and a tint for its state. Geometry and card drawing come from callbacks that
 * DevicePanelDrawHelper looks up by device model id; where a callback is empty, the rect is empty
 * or the part is not drawn. The item's rect is stored and changes only in updateBoundingRect(),
 * reached through redrawItem() and resetBoundingRect(). The setters just store their value and ask
 * for a repaint.
 */
#include <quisp/constants.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>

#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/slot.h>

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace Quisp {
namespace Internal {

class SubcardGraphicsItemPrivate
{
public:
    quint16 modelId = 0;
    quint16 subcardModelId = 0;
    int slotIndex = -1;
    quint32 itemTypes = 0;
    // Points into the ConnectorConfig and is not owned here. It is null for an unknown model id
    // and has to be looked up again whenever subcardModelId changes.
    const Model::s_SubCard* subCard = nullptr;
    // Weak, so the item does not keep a removed slot alive; paint() locks it for the length of one
    // call.
    std::weak_ptr<Model::Slot> slot;
    QRectF switchMaskRect = QRectF(0, 0, 0, 0);
    QRectF itemRect = QRectF(0, 0, 0, 0);
    QMap<quint8, Model::s_CardConnector> cardConnectors;
    quint32 workMode = 0;
};

} // namespace Internal

namespace {

const Model::s_SubCard* lookUp(quint16 subcardModelId)
{
    const Model::ConnectorConfig* config = Model::ConnectorConfig::instance();
    return config ? config->findSubCardByModelId(subcardModelId) : nullptr;
}

QPen selectionPen()
{
    return QPen(QBrush(QColor(230, 112, 7, 255)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The item rect stays empty here because the panel rect comes from the scene. Once the item is in
// its scene, redrawItem() or resetBoundingRect() has to follow, or nothing has a place to be
// drawn.
SubcardGraphicsItem::SubcardGraphicsItem(const quint16& modelId, const int& slotIndex, const quint16& subcardModelId,
                                         const quint32& itemTypes, const quint32& workMode,
                                         std::weak_ptr<Model::Slot> slot, QGraphicsItem* parent)
    : QGraphicsObject(parent), d(new Internal::SubcardGraphicsItemPrivate)
{
    d->modelId = modelId;
    d->slotIndex = slotIndex;
    d->subcardModelId = subcardModelId;
    d->itemTypes = itemTypes;
    d->workMode = workMode;
    d->slot = slot;
    d->subCard = lookUp(subcardModelId);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

SubcardGraphicsItem::~SubcardGraphicsItem()
{
    delete d;
}

QRectF SubcardGraphicsItem::boundingRect() const
{
    return d->itemRect;
}

int SubcardGraphicsItem::type() const
{
    return Constants::eSubcardItemType;
}

// Item types, work mode, connectors and the switch mask keep their old values; the caller sets
// anew those that change with the card.
void SubcardGraphicsItem::redrawItem(quint16 modelId, int slotIndex, quint16 subcardModelId,
                                     std::weak_ptr<Model::Slot> slot)
{
    d->modelId = modelId;
    d->slotIndex = slotIndex;
    d->subcardModelId = subcardModelId;
    d->slot = slot;
    d->subCard = lookUp(subcardModelId);
    updateBoundingRect();
    update();
}

void SubcardGraphicsItem::resetBoundingRect()
{
    updateBoundingRect();
    update();
}

void SubcardGraphicsItem::updateBoundingRect()
{
    // Must come before the rect changes: the scene needs the old bounds to keep its index right
    // and to repaint the area left behind.
    prepareGeometryChange();
    // Gives null when the item is in no scene or in one of another class; the callback then works
    // from an empty panel rect.
    auto* s = qobject_cast<DevicePanelGraphicsScene*>(scene());
    const QRectF panel = s ? s->panelBoundingRect() : QRectF(0, 0, 0, 0);
    const auto rect = DevicePanelDrawHelper::getInstance()->findSubcardBoundingRectCallback(d->modelId);
    d->itemRect = rect ? rect(panel, d->itemTypes, quint32(d->slotIndex)) : QRectF(0, 0, 0, 0);
}

// A null rect takes the mask away, and paint() falls back to the slot's own selection.
void SubcardGraphicsItem::resetSwitchMaskRect(QRectF rect)
{
    d->switchMaskRect = rect;
    update();
}

void SubcardGraphicsItem::setCardConnectors(QMap<quint8, Model::s_CardConnector> connectors)
{
    d->cardConnectors = connectors;
    update();
}

void SubcardGraphicsItem::setSlot(std::weak_ptr<Model::Slot> slot)
{
    d->slot = slot;
    update();
}

quint16 SubcardGraphicsItem::slotIndex() const
{
    return quint16(d->slotIndex);
}

quint16 SubcardGraphicsItem::subcardModelId() const
{
    return d->subcardModelId;
}

QRectF SubcardGraphicsItem::switchMaskRect() const
{
    return d->switchMaskRect;
}

QMap<quint8, Model::s_CardConnector> SubcardGraphicsItem::cardConnectors() const
{
    return d->cardConnectors;
}

QRectF SubcardGraphicsItem::getCapacityGroupRect(quint8 group)
{
    const auto rect = DevicePanelDrawHelper::getInstance()->findCapacityGroupRectClickedCallback(d->modelId);
    return rect ? rect(quint32(d->subcardModelId), d->itemRect, group) : QRectF(0, 0, 0, 0);
}

// A connector has a rect if its key is both among the card's connectors and in the subcard's own
// layout; otherwise the result is empty. The key is cut to 8 bits, so callers must stay within 0
// to 255: 256 would be read as 0.
QRectF SubcardGraphicsItem::getConnectorRect(int connector)
{
    if (!d->subCard)
        return QRectF();
    const auto rect = DevicePanelDrawHelper::getInstance()->findConnectorBoundingRectCallback(d->modelId);
    if (!rect)
        return QRectF();
    const quint8 key = quint8(connector);
    const QMap<quint8, Model::s_ConnectorInfo> infos = d->subCard->getPostionForConnectorInfo();
    if (!d->cardConnectors.contains(key) || !infos.contains(key))
        return QRectF(0, 0, 0, 0);
    const Model::s_CardConnector card = d->cardConnectors.value(key);
    const Model::s_ConnectorInfo info = infos.value(key);
    // The callback also returns the icon path, which is of no use here.
    QString scratch;
    return rect(d->itemRect, &info, &card, scratch);
}

void SubcardGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(d->modelId);
    // Without a device config even the state tints are left out.
    if (!config)
        return;
    DevicePanelDrawHelper* helper = DevicePanelDrawHelper::getInstance();
    const auto slot = d->slot.lock();
    const Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();

    QString text;
    if (slot && !d->cardConnectors.isEmpty() && catalogue && catalogue->isShowConnectorCapacity(d->subcardModelId)) {
        // The slot at mvrSlotPos gets no label while MVR is supported and open without manual
        // switching.
        const bool fixedMvrSlot = slot->getPos() == config->mvrSlotPos && config->mvrSupported
                                  && config->mvrOpenStatus != 0 && !config->mvrManualSwitch;
        if (!fixedMvrSlot)
            text = catalogue->getCapacityStr(d->subcardModelId, slot->getSlotCapacityEnum());
    }
    if (!text.isEmpty()) {
        painter->save();
        painter->setPen(QColor(230, 112, 7, 255));
        const QFontMetrics fm(painter->font());
        const int tw = fm.horizontalAdvance(text);
        const int th = fm.height();
        if (const auto pos = helper->findDrawCapacityPosCallback(d->modelId)) {
            const QPointF p = pos(d->itemRect, quint32(tw), quint32(th), 6, 2);
            // The box is 4 wider than the text. Moving its left edge by 2 leaves the right edge in
            // place, so a text 40 wide gets 42 to be drawn in.
            QRect box(int(p.x()), int(p.y()), tw + 4, 18);
            painter->drawRoundedRect(box, 2, 2, Qt::AbsoluteSize);
            box.setLeft(box.left() + 2);
            box.setTop(box.top() + 2);
            painter->drawText(QRectF(box), text, QTextOption());
        }
        painter->restore();
    }

    if (d->subCard) {
        const auto draw = helper->findDrawSubcardCallback(d->modelId);
        // Leaves before the state tints as well, so a known card on a device without a draw
        // callback shows at most its label.
        if (!draw)
            return;
        draw(d->itemRect, d->cardConnectors, d->subCard, d->workMode, painter, option);
    }

    // A slot whose card is unknown counts as offline whatever its online state. An expired slot is
    // never offline, because there is nothing to ask.
    const bool offline = slot && (!d->subCard || slot->getOnline() != Model::Slot::Normal);
    painter->save();
    // One state is shown at a time: offline hides the switch mask, and the mask hides the
    // selection tint. The selection is the model slot's, not the flag of the graphics item.
    if (offline) {
        painter->fillRect(d->itemRect, QColor(255, 66, 66, 75));
        if (slot->isSelected()) {
            painter->setPen(selectionPen());
            painter->drawRect(d->itemRect);
        }
    } else if (!d->switchMaskRect.isNull()) {
        // The fill marks just the masked part, while the frame below goes round the whole card.
        painter->fillRect(d->switchMaskRect, QColor(230, 112, 7, 75));
        painter->setPen(selectionPen());
        painter->drawRect(d->itemRect);
    } else if (slot && slot->isSelected()) {
        painter->fillRect(d->itemRect, QColor(230, 112, 7, 75));
        painter->setPen(selectionPen());
        painter->drawRect(d->itemRect);
    }
    painter->restore();
}

} // namespace Quisp
