/*
 * Lays out one device as graphics items, a panel, a caption and one item per shown slot, and turns
 * mouse releases into signals, selection or a sub-card menu. redrawScene() with arguments stores
 * the device, model and item types, then rebuilds the panel and caption before the sub-cards; the
 * version without arguments just refreshes connectors and repaints. Sub-card items are pooled and
 * reused between devices. The view sizes the scene from its viewport and a minimum size, and a
 * scene built without a rectangle re-centres its items whenever that size changes.
 */
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>

#include <korvoutils/icon.h>
#include <korvowidgets/theming.h>
#include <tarvik/slotcontroler.h>
#include <zelkutils/filereader.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>

namespace Quisp {
namespace Internal {

// A QObject so that it can be the context of the lambda connections; deleting it cuts them, and no
// lambda then runs on a freed private object.
class DevicePanelGraphicsScenePrivate : public QObject
{
    Q_OBJECT
public:
    std::weak_ptr<Model::Device> device;
    quint16 modelId = Constants::kNoModelId;
    quint32 itemTypes = 0;
    QString tip;
    // Owned by the scene after addItem(). Cleared without deletion when no model is set, and found
    // again later by item type.
    DevicePanelGraphicsItem* panelItem = nullptr;
    // A pool that grows but is not trimmed. An entry whose slot index is kNoSlot is idle and may
    // be given to another slot.
    QList<SubcardGraphicsItem*> subcardItems;
    CaptionButtonsGraphicsItem* captionItem = nullptr;
    QPixmap noDevicePicture;
    QString noDeviceText;
    // Compared as a whole for configure mode but tested as a bit mask for connector selection.
    quint32 workMode = 0;
};

class DevicePanelGraphicsViewPrivate
{
public:
    QSize minimumSceneSize = QSize(0, 0);
    bool fitInView = false;
};

} // namespace Internal

DevicePanelGraphicsScene::DevicePanelGraphicsScene(QObject* parent) : QGraphicsScene(parent)
{
    init(true);
}

DevicePanelGraphicsScene::DevicePanelGraphicsScene(const QRectF& sceneRect, QObject* parent)
    : QGraphicsScene(sceneRect, parent)
{
    init(false);
}

DevicePanelGraphicsScene::DevicePanelGraphicsScene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
{
    init(false);
}

// With followSceneRect the items are placed anew on each scene rectangle change. The constructors
// that take a rectangle pass false, so there a later change does not move the items by itself.
void DevicePanelGraphicsScene::init(bool followSceneRect)
{
    d = new Internal::DevicePanelGraphicsScenePrivate;
    d->noDevicePicture = QPixmap(Korvo::Utils::Icon::imageFileName(QStringLiteral("icon_null_device_2x"), QString()));
    d->noDeviceText = tr("No device has been added, please click the add button in the upper left corner to add the "
                         "device.");
    if (followSceneRect)
        connect(this, &QGraphicsScene::sceneRectChanged, d, [this] { resetItemsBoundingRect(); });
}

DevicePanelGraphicsScene::~DevicePanelGraphicsScene()
{
    // Idle sub-card items live outside the scene; the scene's own teardown deletes the rest.
    for (SubcardGraphicsItem* item : d->subcardItems)
        if (item && item->scene() != this)
            delete item;
    delete d;
    d = nullptr;
}

DevicePanelGraphicsItem* DevicePanelGraphicsScene::panelItem() const
{
    return d->panelItem;
}

CaptionButtonsGraphicsItem* DevicePanelGraphicsScene::captionItem() const
{
    return d->captionItem;
}

QList<SubcardGraphicsItem*> DevicePanelGraphicsScene::subcardItems() const
{
    return d->subcardItems;
}

std::weak_ptr<Model::Device> DevicePanelGraphicsScene::getDevice() const
{
    return d->device;
}

quint16 DevicePanelGraphicsScene::getDeviceModelId() const
{
    return d->modelId;
}

quint32 DevicePanelGraphicsScene::getPanelItemTypes() const
{
    return d->itemTypes;
}

// Takes the size from the model's callback and centres it in the scene. A 600 x 200 panel in a
// 1000 x 400 scene at the origin gets its top left corner at (200, 100). An unknown model gives an
// empty rectangle at the centre.
QRectF DevicePanelGraphicsScene::panelBoundingRect() const
{
    const auto size = DevicePanelDrawHelper::getInstance()->findPanelBoundingRectCallback(d->modelId);
    QRectF r = size ? size(d->itemTypes) : QRectF(0, 0, 0, 0);
    const QRectF s = sceneRect();
    r.moveTo(s.left() + s.width() / 2 - r.width() / 2, s.top() + s.height() / 2 - r.height() / 2);
    return r;
}

// Also stores the model and item types, because panelBoundingRect() reads them from there; calling
// this changes what later clicks and resizes work with.
const QSize DevicePanelGraphicsScene::minimumSceneSize(const quint16& modelId, const quint32& itemTypes)
{
    d->modelId = modelId;
    d->itemTypes = itemTypes;
    const QRectF r = panelBoundingRect();
    const int w = qRound(r.width());
    const int h = qRound(r.height());
    // Adds 8 units in total to each non-zero side: 600 x 200 gives 608 x 208. A zero side stays
    // zero, so an unknown model asks for no space.
    return QSize(w ? w + 8 : 0, h ? h + 8 : 0);
}

void DevicePanelGraphicsScene::setEditable(bool editable)
{
    if (d->panelItem)
        d->panelItem->setEditable(editable);
}

void DevicePanelGraphicsScene::setPanelWorkMode(const quint32& workMode)
{
    // Click handling follows the new mode at once, but caption and sub-card items receive it only
    // when constructed. Set it before the first redrawScene() that creates them.
    d->workMode = workMode;
}

void DevicePanelGraphicsScene::redrawScene(std::weak_ptr<Model::Device> device, const quint16& modelId,
                                           const quint32& itemTypes, QString tip)
{
    d->device = device;
    d->modelId = modelId;
    d->itemTypes = itemTypes;
    d->tip = tip;
    redrawPanelItems();
    // The order matters for the stored state: both rebuild steps read the device, model and item
    // types set above.
    redrawSubcardItems();
}

void DevicePanelGraphicsScene::redrawScene()
{
    updateCardConnectors();
    update();
}

void DevicePanelGraphicsScene::redrawPanelItems()
{
    // Without a model the items are hidden and forgotten but stay in the scene. The next rebuild
    // finds them by type instead of creating a second set.
    if (d->modelId == Constants::kNoModelId) {
        if (d->panelItem)
            d->panelItem->hide();
        if (d->captionItem)
            d->captionItem->hide();
        d->panelItem = nullptr;
        d->captionItem = nullptr;
        return;
    }
    if (d->panelItem) {
        d->panelItem->redrawItem(d->device, d->modelId);
        d->panelItem->setPanelTip(d->tip);
    } else {
        // The search includes hidden items. It does not stop at the first match, so with several
        // matches the last one in descending order, the lowest in the stack, is kept.
        for (QGraphicsItem* item : items(Qt::DescendingOrder))
            if (item->type() == Constants::ePanelItemType)
                d->panelItem = static_cast<DevicePanelGraphicsItem*>(item);
        if (d->panelItem) {
            d->panelItem->redrawItem(d->device, d->modelId);
            d->panelItem->setPanelTip(d->tip);
        } else {
            d->panelItem = new DevicePanelGraphicsItem(d->device, d->modelId, d->itemTypes, d->tip);
            addItem(d->panelItem);
        }
        // Must follow addItem(): the panel asks its scene for the rectangle and would get an empty
        // one outside it.
        d->panelItem->resetBoundingRect();
        d->panelItem->show();
    }
    if (!(d->itemTypes & Constants::eCaption)) {
        // A caption item of an earlier rebuild must not stay clickable for this panel.
        if (d->captionItem)
            d->captionItem->hide();
        return;
    }
    // The pointer survives a rebuild that merely hid the caption, so the same item is shown again
    // here.
    if (d->captionItem) {
        d->captionItem->redrawItem(d->device, d->modelId, d->itemTypes);
        d->captionItem->show();
        d->captionItem->update();
        return;
    }
    for (QGraphicsItem* item : items(Qt::DescendingOrder))
        if (item->type() == Constants::eCaptionItemType)
            d->captionItem = static_cast<CaptionButtonsGraphicsItem*>(item);
    if (d->captionItem) {
        d->captionItem->redrawItem(d->device, d->modelId, d->itemTypes);
    } else {
        d->captionItem = new CaptionButtonsGraphicsItem(d->device, d->modelId, d->itemTypes, int(d->workMode));
        addItem(d->captionItem);
        // Connected only when the item is created. Connecting a reused item again would make each
        // button click emit its signal more than once.
        connect(d->captionItem, &CaptionButtonsGraphicsItem::editableChanged, d,
                [this](bool editable) { setEditable(editable); });
        connect(d->captionItem, &CaptionButtonsGraphicsItem::saveButtonClicked, this,
                &DevicePanelGraphicsScene::subcardsChanged);
        connect(d->captionItem, &CaptionButtonsGraphicsItem::mvrButtonClicked, this,
                &DevicePanelGraphicsScene::mvrButtonClicked);
        connect(d->captionItem, &CaptionButtonsGraphicsItem::syncButtonClicked, this,
                &DevicePanelGraphicsScene::syncButtonClicked);
        connect(d->captionItem, &CaptionButtonsGraphicsItem::nextButtonClicked, this,
                &DevicePanelGraphicsScene::nextButtonClicked);
        connect(d->captionItem, &CaptionButtonsGraphicsItem::cancelEditClicked, this,
                &DevicePanelGraphicsScene::cancelEditClicked);
    }
    d->captionItem->resetBoundingRect();
    d->captionItem->show();
}

// First returns every item to the idle pool, then hands items out to the slots of the current
// device. If the device is gone the method stops after the first half, and no sub-card is left in
// the scene.
void DevicePanelGraphicsScene::redrawSubcardItems()
{
    for (SubcardGraphicsItem* item : d->subcardItems) {
        // Taking the item out of the scene passes its ownership back to this class, which is why
        // the destructor deletes such items itself.
        if (item->scene() == this)
            removeItem(item);
        item->hide();
        // The kNoSlot index marks the item as idle. Without it findSubcardItem() could still
        // return the item for a slot of the previous device.
        if (item->slotIndex() != Constants::kNoSlot)
            item->redrawItem(Constants::kNoModelId, Constants::kNoSlot, Constants::kNoSubcard, {});
    }
    const auto device = d->device.lock();
    if (!device)
        return;
    for (const auto& slot : device->getSlots()) {
        if (!slot)
            continue;
        const int type = slot->getType();
        // Types 1 and 6 need the expansion flag, type 2 the input flag, types 3 and 5 the output
        // flag. Any other type, such as 4, is shown regardless of the flags.
        if (((type == 1 || type == 6) && !(d->itemTypes & Constants::eExpansionCard))
            || (type == 2 && !(d->itemTypes & Constants::eInputCard))
            || ((type == 3 || type == 5) && !(d->itemTypes & Constants::eOutputCard)))
            continue;
        const int pos = slot->getPos();
        const quint16 cardId = slot->getModelId();
        // Reuse comes before creation, so the pool grows only when a device shows more slots than
        // there are idle items.
        if (SubcardGraphicsItem* idle = findIdleSubcardItem()) {
            idle->setCardConnectors(slot->getCardConnectors());
            addItem(idle);
            idle->show();
            idle->redrawItem(device->getModelID(), pos, cardId, slot);
        } else {
            const quint16 model = device->getModelID();
            auto* item = new SubcardGraphicsItem(model, pos, cardId, d->itemTypes, d->workMode, slot);
            item->setCardConnectors(slot->getCardConnectors());
            addItem(item);
            // Registered in the pool as well as the scene, so later rebuilds can find and reuse
            // it.
            d->subcardItems.append(item);
            item->resetBoundingRect();
        }
    }
}

// Returns the first item on that slot, or null when the slot is filtered out or has no item;
// callers must check.
SubcardGraphicsItem* DevicePanelGraphicsScene::findSubcardItem(int slotPos) const
{
    for (SubcardGraphicsItem* item : d->subcardItems)
        if (item->slotIndex() == quint16(slotPos))
            return item;
    return nullptr;
}

SubcardGraphicsItem* DevicePanelGraphicsScene::findIdleSubcardItem() const
{
    for (SubcardGraphicsItem* item : d->subcardItems)
        if (item->slotIndex() == Constants::kNoSlot)
            return item;
    return nullptr;
}

// Reads the items, not the device, so choices made in the sub-card menu are included before the
// device itself has them. Hidden items, idle items and empty slots are left out: with cards in
// slots 1 and 3 and nothing in 2, the map has the keys 1 and 3.
QMap<quint8, quint16> DevicePanelGraphicsScene::subcards() const
{
    QMap<quint8, quint16> result;
    for (SubcardGraphicsItem* item : d->subcardItems)
        if (item && item->isVisible() && item->slotIndex() != Constants::kNoSlot
            && item->subcardModelId() != Constants::kNoSubcard)
            result.insert(quint8(item->slotIndex()), item->subcardModelId());
    return result;
}

void DevicePanelGraphicsScene::updateCardConnectors()
{
    const auto device = d->device.lock();
    const auto active = Model::object_brige::instance()->activeDevice();
    // Refreshes only while the shown device is also the active one; otherwise the items keep their
    // present connectors.
    if (!device || device != active)
        return;
    // Slots without an item, such as those filtered out by item type, are passed over.
    for (const auto& slot : device->getSlots())
        if (slot)
            if (SubcardGraphicsItem* item = findSubcardItem(slot->getPos())) {
                item->setCardConnectors(slot->getCardConnectors());
                item->setSlot(slot);
            }
}

// Single-slot counterpart of updateCardConnectors(). It does not ask whether the device is the
// active one and repaints just that item.
void DevicePanelGraphicsScene::updateConnectorStatus(const quint16& slotPos)
{
    const auto device = d->device.lock();
    if (!device)
        return;
    const auto slot = device->getSlot(slotPos);
    if (!slot)
        return;
    if (SubcardGraphicsItem* item = findSubcardItem(slotPos)) {
        item->setCardConnectors(slot->getCardConnectors());
        item->update();
    }
}

void DevicePanelGraphicsScene::hideSubCardSwitchMask(int slotPos)
{
    // An empty rectangle removes the mask that a click on a capacity group has set.
    if (SubcardGraphicsItem* item = findSubcardItem(slotPos))
        item->resetSwitchMaskRect(QRectF(0, 0, 0, 0));
}

void DevicePanelGraphicsScene::setItemSelectable(Model::Slot::Type type, bool selectable)
{
    const auto device = d->device.lock();
    if (!device)
        return;
    for (const auto& slot : device->getSlots())
        if (slot && slot->getType() == type)
            if (SubcardGraphicsItem* item = findSubcardItem(slot->getPos()))
                item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
}

void DevicePanelGraphicsScene::retranslateUi()
{
    d->noDeviceText = tr("No device has been added, please click the add button in the upper left corner to add the "
                         "device.");
    // The repaint that this requests also redraws the background, which shows the new text when
    // there are no devices.
    redrawScene();
}

void DevicePanelGraphicsScene::resetItemsBoundingRect()
{
    // The destructor sets d to null, so a late call ends here.
    if (!d)
        return;
    if (d->panelItem)
        d->panelItem->resetBoundingRect();
    if (d->captionItem)
        d->captionItem->resetBoundingRect();
    // Idle items and slots without a card are skipped.
    for (SubcardGraphicsItem* item : d->subcardItems)
        if (item && item->isVisible() && item->slotIndex() != Constants::kNoSlot
            && item->subcardModelId() != Constants::kNoSubcard)
            item->resetBoundingRect();
}

void DevicePanelGraphicsScene::resetSubCardSelectedStatus()
{
    const auto device = d->device.lock();
    if (!device)
        return;
    // Every selected slot is cleared, so at most one slot shows as selected.
    for (const auto& slot : device->getSlots())
        if (slot && slot->isSelected())
            setSelectedSubCard(slot->getPos(), false);
}

// Sets the flag on the device's slot and repaints its item. It does not clear other slots, so
// callers wanting a single selection run resetSubCardSelectedStatus() first.
void DevicePanelGraphicsScene::setSelectedSubCard(const quint32& slotPos, bool selected)
{
    const auto device = d->device.lock();
    if (!device)
        return;
    const auto slot = device->getSlot(int(slotPos));
    if (slot) {
        slot->setSelected(selected);
        if (SubcardGraphicsItem* item = findSubcardItem(int(slotPos)))
            item->update();
    } else if (selected) {
        // Selecting a slot that does not exist clears the selection. The two methods call each
        // other, but the reset passes false and so cannot reach this branch again.
        resetSubCardSelectedStatus();
    }
}

void DevicePanelGraphicsScene::drawBackground(QPainter* painter, const QRectF&)
{
    const QRectF r = sceneRect();
    painter->fillRect(r, QColor(23, 24, 26));
    // The picture and hint are drawn only while the device list is empty.
    if (Model::DeviceList::instance()->count() > 0)
        return;
    painter->save();
    const QPixmap& picture = d->noDevicePicture;
    const qreal middle = r.top() + r.height() / 2;
    // The picture ends 8 units above the middle and the text starts at it: with the middle at 200
    // and a picture 100 high, its top is at 92.
    painter->drawPixmap(QPointF(r.left() + r.width() / 2 - picture.width() / 2, middle - picture.height() - 8),
                        picture);
    painter->setPen(Qt::white);
    painter->drawText(QRectF(r.left(), middle, r.width(), r.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
                      d->noDeviceText);
    painter->restore();
}

void DevicePanelGraphicsScene::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+N does not match. Keys are accepted here
    // and not passed on to the items.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_N)
        emit signal_switchDiagnosticsMode();
    event->accept();
}

// Resolves the click to a slot number n, where a negative value means no slot, then tries in
// order: power tip, sub-card menu, configure mode, connector selection, and at last clearing the
// selection. The menu, configure and connector branches return without calling the base class, so
// Qt's own release handling is skipped for them.
void DevicePanelGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (views().isEmpty()) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    const QPointF p = event->scenePos();
    DevicePanelDrawHelper* helper = DevicePanelDrawHelper::getInstance();
    const QRectF panelRect = d->panelItem ? d->panelItem->boundingRect() : QRectF(0, 0, 0, 0);
    const auto button = helper->findIsClickSwitchSubCardButtonCallback(d->modelId);
    int n = button ? button(panelRect, d->itemTypes, p) : -1;
    // While editing, a click beside the switch buttons is left to the items, and nothing below
    // runs.
    if (d->panelItem && d->panelItem->isEditable() && n < 0) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    // If the model has this second hit test, its result replaces n. Otherwise n stays what the
    // switch button test gave.
    if (const auto hit = helper->findSwitchSubcardModeRectClickedCallback(d->modelId)) {
        n = hit(panelRect, d->itemTypes, p);
        event->accept();
    }
    const auto device = d->device.lock();
    if (device && d->panelItem) {
        const QString text = tr("Equipment power can be upgraded, please contact local technical support");
        // Index 0 pairs with the first power rectangle and index 1 with the second. Both come from
        // the last paint of the main card, and an empty one contains no point.
        const QRectF rects[2] = {d->panelItem->getPower1Rect(), d->panelItem->getPower2Rect()};
        for (int i = 0; i < 2; ++i) {
            if (!device->isExistPower(i))
                continue;
            const Model::Power power = device->getPower(i);
            // Showing the tip does not end the handling; the same click can still select a slot or
            // clear the selection.
            if (power.getSignal() && power.getPowerStatus() == 1 && rects[i].contains(p))
                emit showPowerTips(text, rects[i]);
        }
    }
    if (d->panelItem && n >= 0 && d->panelItem->isEditable()) {
        // A sub-card is only changed on a device that is still there and not using the slot.
        if (!device)
            return;
        if (const auto slot = device->getSlot(n)) {
            // One busy connector is enough to refuse the edit. A slot the device does not have
            // skips this check and goes straight to the menu.
            Tarvik::SlotControler controler(slot);
            for (const auto& connector : slot->getConnectors())
                if (connector && controler.isConnectorBusy(n, connector->getPosition())) {
                    emit signalShowFramelessMessageBox(tr("interface are used,can not edit!"));
                    return;
                }
        }
        popupSubcardMenu(n, p);
        // Return at once: the menu ran a nested event loop, during which the scene may have
        // changed.
        return;
    }
    if (d->workMode == Constants::eConfigureMode && d->panelItem && device && n >= 0) {
        const auto slot = device->getSlot(n);
        const Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
        // Mode switching needs a slot that is online as Normal, is not an MVRCard and holds a card
        // the catalogue lists as switchable. Other slots are just selected below.
        if (slot && slot->getOnline() == Model::Slot::Normal && slot->getType() != Model::Slot::MVRCard && catalogue
            && catalogue->isSubCardSwitch(slot->getModelId())) {
            SubcardGraphicsItem* sub = findSubcardItem(slot->getPos());
            if (!sub)
                return;
            // Stays 0 when the click is on the card but outside all its capacity groups; the
            // signal is sent in that case too.
            int group = 0;
            for (const auto& g : catalogue->getCapacityGroup(slot->getModelId())) {
                const QRectF r = sub->getCapacityGroupRect(g.id);
                if (r.contains(p)) {
                    group = g.id;
                    sub->resetSwitchMaskRect(r);
                    break;
                }
            }
            emit switchSubCardMode(sub->boundingRect(), n, slot->getModelId(), group);
        }
        // Clear first, then select. The other way round, the reset would also clear the slot just
        // chosen.
        resetSubCardSelectedStatus();
        setSelectedSubCard(quint32(n), true);
        d->panelItem->update();
        return;
    }
    // A bit test, so this mode may be combined with others. The click ends here even if it hits no
    // connector.
    if ((d->workMode & Constants::eSelectConnectorMode) && d->panelItem && device && n >= 0) {
        const auto slot = device->getSlot(n);
        if (slot)
            if (SubcardGraphicsItem* sub = findSubcardItem(slot->getPos()))
                for (const auto& connector : slot->getConnectors())
                    if (connector && sub->getConnectorRect(connector->getPosition()).contains(p))
                        emit signal_selectedConnectorItem(slot->getPos(), connector->getPosition());
        return;
    }
    // Reached when no branch above took the click, so a release on free space drops the selection.
    resetSubCardSelectedStatus();
    if (d->panelItem)
        d->panelItem->update();
    QGraphicsScene::mouseReleaseEvent(event);
}

// Builds a checkable menu with "None" and the cards valid for slot n. It has no parent, so the
// caller must delete it.
QMenu* DevicePanelGraphicsScene::createSubcardMenu(int n)
{
    QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/subcard.css")));
    sheet = Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet));
    auto* menu = new QMenu;
    menu->setStyleSheet(sheet);
    menu->setProperty("addSubcard", true);
    SubcardGraphicsItem* current = findSubcardItem(n);
    QAction* none = menu->addAction(tr("None"));
    none->setCheckable(true);
    none->setData(int(Constants::kNoSubcard));
    const bool hasCard = current && current->subcardModelId() != Constants::kNoSubcard;
    // The entry for the present state is checked and disabled, so the user cannot pick it again or
    // uncheck it. This is done before the connections below, so setting the check marks triggers
    // no change.
    none->setChecked(!hasCard);
    none->setEnabled(hasCard);
    ValidSubCardList cards;
    if (const auto valid = DevicePanelDrawHelper::getInstance()->findValidSubCardsCallback(d->modelId))
        valid(d->itemTypes, n, cards);
    if (!cards.isEmpty())
        menu->addSeparator();
    QList<QAction*> entries{none};
    for (const auto& card : cards) {
        QAction* action = menu->addAction(card.first);
        action->setCheckable(true);
        action->setData(int(card.second));
        const bool isCurrent = current && current->subcardModelId() == card.second;
        action->setChecked(isCurrent);
        action->setEnabled(!isCurrent);
        entries << action;
    }
    // The menu runs a nested loop: the change is made only while the scene, its device
    // and its model are still those the menu was opened for.
    QPointer<DevicePanelGraphicsScene> guard(this);
    const std::weak_ptr<Model::Device> device = d->device;
    const quint16 modelId = d->modelId;
    for (QAction* action : entries) {
        // Each entry carries its card id as data; "None" carries kNoSubcard and takes the same
        // path as a real card.
        const quint16 id = quint16(action->data().toInt());
        // The menu is the context object, so the connections end with it. The lambda uses guard,
        // not this, because the scene may be gone by then.
        connect(action, &QAction::toggled, menu, [guard, device, modelId, n, id](bool on) {
            if (!on || !guard)
                return;
            const auto now = guard->d->device.lock();
            // The captured weak pointer is locked again for the comparison, so a device that was
            // replaced while the menu was open does not receive the change.
            if (!now || now != device.lock() || guard->d->modelId != modelId)
                return;
            guard->changeSubcard(n, id);
        });
    }
    return menu;
}

void DevicePanelGraphicsScene::popupSubcardMenu(int n, const QPointF& p)
{
    if (views().isEmpty())
        return;
    QGraphicsView* view = views().first();
    // The menu needs screen coordinates, so the point goes from scene to view to viewport to
    // screen, using the first view.
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(p.toPoint()));
    QPointer<QMenu> menu = createSubcardMenu(n);
    menu->exec(global);
    // exec() blocks, and the menu may be destroyed meanwhile; the QPointer is then null and the
    // delete does nothing. No member is used after exec().
    delete menu.data();
}

// Shows card m in slot n, using the slot's own item, then an idle one, then a new one. Only the
// item changes: the device's slot is not written, and an empty slot pointer is passed.
void DevicePanelGraphicsScene::changeSubcard(int n, quint16 m)
{
    SubcardGraphicsItem* item = findSubcardItem(n);
    const Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
    const Model::s_SubCard* card = catalogue ? catalogue->findSubCardByModelId(m) : nullptr;
    if (item) {
        item->redrawItem(d->modelId, n, m, {});
    } else if ((item = findIdleSubcardItem())) {
        addItem(item);
        item->show();
        item->redrawItem(d->modelId, n, m, {});
    } else {
        item = new SubcardGraphicsItem(d->modelId, n, m, d->itemTypes, d->workMode, {});
        addItem(item);
        d->subcardItems.append(item);
        item->resetBoundingRect();
    }
    // Connectors come from the catalogue because the device does not have this card yet. An id
    // without a catalogue entry sets none.
    if (card)
        item->setCardConnectors(card->getCardConnector());
}

// ---- View -------------------------------------------------------------------------

DevicePanelGraphicsView::DevicePanelGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), d(new Internal::DevicePanelGraphicsViewPrivate)
{
}

DevicePanelGraphicsView::DevicePanelGraphicsView(QWidget* parent)
    : QGraphicsView(parent), d(new Internal::DevicePanelGraphicsViewPrivate)
{
}

DevicePanelGraphicsView::~DevicePanelGraphicsView()
{
    delete d;
}

void DevicePanelGraphicsView::setSceneMinimumSize(const QSize& size)
{
    // Takes effect at the next resetSceneRect(), as does the fit setting below; neither setter
    // changes the scene by itself.
    d->minimumSceneSize = size;
}

void DevicePanelGraphicsView::setFitInViewEnable(bool enable)
{
    d->fitInView = enable;
}

void DevicePanelGraphicsView::retranslateUi() {}

// Makes the scene as large as the viewport but not smaller than the minimum. Where one direction
// must scroll, its scroll bar takes space from the other. With an 800 x 300 viewport, a 700 x 400
// minimum and a 15 wide bar, the height is 400 and the width 785.
void DevicePanelGraphicsView::resetSceneRect()
{
    QGraphicsScene* s = scene();
    if (!s)
        return;
    const QSize vp = viewport()->size();
    const QSize& min = d->minimumSceneSize;
    int w = qMax(vp.width(), min.width());
    int h = qMax(vp.height(), min.height());
    if (vp.height() < h)
        w = qMax(w - verticalScrollBar()->sizeHint().width(), min.width());
    // Tests the width after the reduction above, so a vertical scroll bar alone does not bring up
    // a horizontal one.
    if (vp.width() < w)
        h = qMax(h - horizontalScrollBar()->sizeHint().height(), min.height());
    s->setSceneRect(0, 0, w, h);
    if (d->fitInView) {
        QRectF u;
        // An empty start rectangle is replaced, not united, so the scene origin does not count as
        // content.
        for (QGraphicsItem* item : s->items())
            u = u.width() <= 0 ? item->sceneBoundingRect() : u.united(item->sceneBoundingRect());
        // Content larger than the viewport makes the whole scene fit; otherwise an area of exactly
        // the viewport's size is fitted. The aspect ratio is ignored, so each axis scales by
        // itself.
        if (u.width() > vp.width() || u.height() > vp.height())
            fitInView(s->sceneRect(), Qt::IgnoreAspectRatio);
        else
            fitInView(QRectF(0, 0, vp.width(), vp.height()), Qt::IgnoreAspectRatio);
    }
}

void DevicePanelGraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Changing the scene rectangle here is what makes a scene that follows its rectangle place its
    // items anew.
    resetSceneRect();
}

} // namespace Quisp

#include "devicepanelgraphicsscene.moc"
