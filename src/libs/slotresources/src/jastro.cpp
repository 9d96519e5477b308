/*
 * Keeps one column per output card in a scene and lets resources be dragged between them.
 * initResource() binds the columns to the slots of the active device and connects the resource
 * items. While a drag runs, slot_resourceMoving() marks the column under the item; at its end
 * slot_resourceMoved() checks the drop against the screens using both cards, asks the user where
 * layers are at stake, and rebinds the item or leaves it with its column.
 */
#include "slotitems_p.h"

#include <jastro/jastro.h>

#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QEvent>
#include <QGraphicsLinearLayout>
#include <QGraphicsView>
#include <QResizeEvent>

namespace {

// A card carries at most this many resources: eight is the most the resource table
// gives layers for.
constexpr int kMaxResourcesPerCard = 8;

} // namespace

Jastro::Jastro(QGraphicsView* view) : QObject(nullptr), m_view(view)
{
    m_view->setScene(&m_scene);
    m_scene.setBackgroundBrush(QBrush(QColor(35, 37, 42)));
    // The scene fills the view's inside (the view less its frame), so no scroll bar
    // appears while the columns fit.
    m_scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_view->maximumViewportSize())));
    initLayoutWidget();
    // Installed last, because the filter resizes the layout widget, which must exist by then.
    m_view->installEventFilter(this);
}

Jastro::~Jastro()
{
    // Columns delete their resources, which are top-level items of the scene: they go
    // while the scene is still there.
    clear();
    if (m_view)
        m_view->removeEventFilter(this);
}

QGraphicsScene* Jastro::scene()
{
    return &m_scene;
}

void Jastro::initLayoutWidget()
{
    m_layoutWidget = new LayoutWidget;
    m_layoutWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // From here on the scene owns the widget.
    m_scene.addItem(m_layoutWidget);
    resizeLayoutWidget();
}

void Jastro::resizeLayoutWidget()
{
    m_layoutWidget->setPos(0, 0);
    m_layoutWidget->resize(m_scene.sceneRect().size());
}

bool Jastro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize) {
        const QSize size = m_view->maximumViewportSize();
        m_scene.setSceneRect(0, 0, size.width(), size.height());
        resizeLayoutWidget();
    }
    // The event is only observed; returning true would keep the view from handling its own resize.
    return false;
}

void Jastro::initResource()
{
    // Unbinds all columns first, so those beyond the number of output cards stay at -1: with four
    // columns and two cards, the last two hold no slot. Without an active device all stay unbound.
    for (SlotItem* item : m_slotItems)
        item->setSlotPos(-1);
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    QList<std::shared_ptr<Model::Slot>> outputs;
    for (const auto& slot : device->getSlots())
        if (slot && slot->getType() == Model::Slot::OutputCard)
            outputs << slot;
    // The cast is unchecked, here and in clear(): LayoutWidget has to keep a
    // QGraphicsLinearLayout.
    auto* layout = static_cast<QGraphicsLinearLayout*>(m_layoutWidget->layout());
    // Columns are added when short and reused otherwise; clear() is what deletes them.
    while (m_slotItems.size() < outputs.size()) {
        auto* item = new SlotItem;
        layout->addItem(item);
        item->setSlotPos(-1);
        m_slotItems.append(item);
    }
    for (int i = 0; i < outputs.size(); ++i)
        m_slotItems.at(i)->setSlotPos(outputs.at(i)->getPos());
    // Has to follow the binding, since it connects the resource items found in the scene at that
    // moment.
    initCtrl();
    resizeLayoutWidget();
    retranslateUi();
}

QList<SlotItem*> Jastro::getSlots()
{
    QList<SlotItem*> result;
    for (QGraphicsItem* item : m_scene.items(Qt::DescendingOrder))
        if (item->type() == SlotItem::Type)
            result << static_cast<SlotItem*>(item);
    return result;
}

void Jastro::retranslateUi()
{
    for (SlotItem* item : getSlots())
        item->retranslateUi();
}

void Jastro::clear()
{
    if (!m_layoutWidget)
        return;
    auto* layout = static_cast<QGraphicsLinearLayout*>(m_layoutWidget->layout());
    while (layout->count() > 0) {
        QGraphicsLayoutItem* item = layout->itemAt(0);
        // removeAt() hands the item back without deleting it, so it is deleted here.
        layout->removeAt(0);
        delete item;
    }
    // The pointers in the list are dangling after the loop.
    m_slotItems.clear();
}

void Jastro::update()
{
    m_scene.update();
}

void Jastro::initCtrl()
{
    for (QGraphicsItem* item : m_scene.items())
        if (item->type() == ResourcesItem::Type) {
            auto* resource = static_cast<ResourcesItem*>(item);
            // initResource() may run many times over the same items; without UniqueConnection one
            // drop would then be handled several times.
            connect(resource, &ResourcesItem::moving, this, &Jastro::slot_resourceMoving, Qt::UniqueConnection);
            connect(resource, &ResourcesItem::moveOver, this, &Jastro::slot_resourceMoved, Qt::UniqueConnection);
        }
}

void Jastro::slot_resourceMoving(ResourcesItem* item)
{
    // The centre of the item decides, not the mouse position; slot_resourceMoved() uses the same
    // point, so the marked column is the one tried for the drop.
    const QPointF c = item->sceneBoundingRect().center();
    for (SlotItem* column : getSlots())
        column->mark(column->sceneBoundingRect().contains(c));
}

void Jastro::slot_resourceMoved(ResourcesItem* item)
{
    SlotItem* source = item->getParent();
    const QPointF c = item->sceneBoundingRect().center();
    SlotItem* target = nullptr;
    for (SlotItem* column : getSlots()) {
        // Done for every column before any return, so no mark outlasts the drag.
        column->mark(false);
        // Hidden columns and columns whose slot left the model take no drops.
        if (column->isVisible() && column->sceneBoundingRect().contains(c) && column->getPtr())
            target = column;
    }
    if (!source)
        return;
    const auto sourceSlot = source->getPtr();
    if (!target || target == source || !sourceSlot) {
        source->update();
        return;
    }
    const auto finish = [source, target] {
        source->update();
        target->update();
    };
    // The dragged item still counts here, so 1 means that the source would be left empty.
    const int sourceCount = source->getItems().size();
    if (!checkPrevSlot(sourceSlot) && sourceCount == 1) {
        emit signal_showMessage(tr("Out card has been used for SCREEN , can not be VPU."));
        finish();
        return;
    }
    // A target with 7 resources takes the eighth; one with 8 refuses without a message.
    if (target->getItems().size() >= kMaxResourcesPerCard) {
        finish();
        return;
    }
    const QString question =
        tr("The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?");
    // Asked only when the source has layers at stake. With no receiver connected the signal
    // returns false, which counts as a no. A receiver must be connected directly for its answer to
    // get back here.
    if (!checkCurrentSlot(sourceSlot) && sourceCount > 1 && !emit signal_askMessage(question)) {
        finish();
        return;
    }
    // A second question is possible in one drop, as source and target are judged separately.
    if (!checkCurrentSlot(target->getPtr()) && !emit signal_askMessage(question)) {
        finish();
        return;
    }
    // Released before it is bound, so the item is never held by two columns.
    source->removeItem(item);
    target->bindItem(item);
    finish();
}

namespace {

// Calls `visit` with each screen of the slot's device that has an output on the slot;
// stops when `visit` returns true.
template<class Visit>
bool anyScreenOnSlot(const std::shared_ptr<Model::Slot>& slot, Visit visit)
{
    const auto device = slot ? slot->parent() : nullptr;
    if (!device)
        return false;
    for (const auto& screen : device->getScreens()) {
        if (!screen)
            continue;
        for (const auto& output : screen->getOutputs()) {
            if (!output.data())
                continue;
            for (const auto& pair : output.data()->getSlotConnectors())
                if (pair.first == slot && visit(screen))
                    return true;
        }
    }
    return false;
}

} // namespace

// True when no screen has an output on the slot, which also holds for a null slot or one without a
// device.
bool Jastro::checkPrevSlot(std::shared_ptr<Model::Slot> slot)
{
    return !anyScreenOnSlot(slot, [](const std::shared_ptr<Model::Screen>&) { return true; });
}

// Milder than checkPrevSlot(): screens may use the slot as long as none of them has layers.
bool Jastro::checkCurrentSlot(std::shared_ptr<Model::Slot> slot)
{
    return !anyScreenOnSlot(slot, [](const std::shared_ptr<Model::Screen>& screen) {
        return !screen->getLayers().empty();
    });
}
