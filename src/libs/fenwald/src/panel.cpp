/*
 * Fills a QGraphicsView with one of three scenes: screen layouts, empty placeholders, or layers
 * with their output rectangles. PanelBase owns the scene and takes it out of the view at the end,
 * while each panel decides what a resize of the view does. Layers removed with recycling stay
 * hidden in the scene and wait in a pool that addItem draws from first, so lists of layers must
 * leave them out. An effect lives on a cover over the output area, beside a mask for the rest, and
 * addEffect and removeEffect set up and take down both together.
 */
#include <fenwald/panel.h>

#include <fenwald/boundingrectitem.h>
#include <fenwald/dragrect.h>
#include <fenwald/effectbase.h>
#include <fenwald/emptyitemwidget.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <fenwald/vieweventfilter.h>

#include "effectoverlay.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace Fenwald {

namespace Internal {

void EffectCoverItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(m_rect, QColor(23, 24, 26));
}

void EffectMaskItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainterPath path;
    path.addRect(m_scene);
    QPainterPath hole;
    hole.addRect(m_hole);
    // Cutting out the hole leaves the output area to the cover, which carries the effect.
    painter->fillPath(path.subtracted(hole), m_brush);
}

} // namespace Internal

namespace {

const QColor kPanelBackground(108, 108, 108);

QRectF viewRect(QGraphicsView* view)
{
    return view ? QRectF(view->rect()) : QRectF();
}

} // namespace

// --- PanelBase --------------------------------------------------------------------------

PanelBase::PanelBase(QGraphicsView* view, QGraphicsScene* scene, std::function<void(const QSize&)> onResize)
    : QObject(nullptr), m_view(view), m_ownScene(scene),
      m_filter(new ViewEventFilter([onResize](QResizeEvent* e) { onResize(e->size()); }, this))
{
    // onResize may use members of the derived panel, which are set only after this constructor. It
    // waits for a resize event of the view and is not called here.
    if (view) {
        view->setScene(scene);
        view->installEventFilter(m_filter);
    }
}

PanelBase::~PanelBase()
{
    if (QGraphicsView* view = m_view.data()) {
        view->removeEventFilter(m_filter);
        // A newer panel may already show its own scene in this view.
        if (view->scene() == m_ownScene)
            view->setScene(nullptr);
    }
    // The scene deletes the items still in it, including layers waiting in the pool.
    delete m_ownScene;
}

// --- Panel<0> ---------------------------------------------------------------------------

Panel<0>::Panel(QGraphicsView* view)
    : PanelBase(view, new PanelScene<0>(viewRect(view)), [](const QSize&) {}),
      m_scene(static_cast<PanelScene<0>*>(ownScene()))
{
}

Panel<0>::~Panel() = default;

QGraphicsItem* Panel<0>::addItem()
{
    auto* item = new ScreenLayoutWidget();
    item->setZValue(16);
    m_scene->addItem(item);
    return item;
}

QList<ScreenLayoutWidget*> Panel<0>::getItems() const
{
    QList<ScreenLayoutWidget*> result;
    for (QGraphicsItem* item : m_scene->items())
        if (item->type() == ScreenLayoutItemType)
            result.append(static_cast<ScreenLayoutWidget*>(item));
    return result;
}

ScreenLayoutWidget* Panel<0>::getItem(const QPointF& scenePos) const
{
    // The scene lists the topmost item first, so the first match is the one on top.
    for (QGraphicsItem* item : m_scene->items(scenePos))
        if (item->type() == ScreenLayoutItemType)
            return static_cast<ScreenLayoutWidget*>(item);
    return nullptr;
}

void Panel<0>::clear(bool)
{
    // The loop runs over a list of its own, so removing items does not disturb it. The argument
    // has no effect.
    for (ScreenLayoutWidget* item : getItems()) {
        m_scene->removeItem(item);
        delete item;
    }
    m_scene->update();
}

void Panel<0>::setSceneRect(const QRectF& rect)
{
    m_scene->setSceneRect(rect);
}

void Panel<0>::focusOut()
{
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->type() != ScreenItemType)
            continue;
        // Only tiles the user could move report. The signal is sent on the tile's behalf, whether
        // it has moved or not.
        if (item->isEnabled() && (item->flags() & QGraphicsItem::ItemIsMovable) &&
            (item->flags() & QGraphicsItem::ItemIsSelectable)) {
            auto* tile = static_cast<ScreenItemWidget*>(item);
            emit tile->moveOver(tile);
        }
    }
}

// --- Panel<1> ---------------------------------------------------------------------------

Panel<1>::Panel(QGraphicsView* view)
    : PanelBase(view, new PanelScene<1>(viewRect(view)),
                [this](const QSize& size) {
                    m_scene->setSceneRect(0, 0, qMax(0, size.width()), qMax(0, size.height()));
                }),
      m_scene(static_cast<PanelScene<1>*>(ownScene()))
{
    setBackgroundColor(kPanelBackground);
}

Panel<1>::~Panel() = default;

EmptyItemWidget* Panel<1>::addItem()
{
    auto* item = new EmptyItemWidget();
    item->setZValue(16);
    m_scene->addItem(item);
    return item;
}

void Panel<1>::clear()
{
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->type() != EmptyItemType)
            continue;
        m_scene->removeItem(item);
        delete item;
    }
    m_scene->update();
}

void Panel<1>::setBackgroundColor(const QColor& color)
{
    m_scene->setBackgroundBrush(color);
}

// --- Panel<2> ---------------------------------------------------------------------------

Panel<2>::Panel(QGraphicsView* view)
    : PanelBase(view, new PanelScene<2>(viewRect(view)), [this](const QSize& size) { followView(size); }),
      m_scene(static_cast<PanelScene<2>*>(ownScene()))
{
    // Takes the current size at once instead of waiting for the first resize event.
    if (view)
        followView(view->size());
    setBackgroundColor(kPanelBackground);
    m_scene->setAdsorptionEnable(true);
    m_scene->setAdsorptionDistance(16.0);
}

Panel<2>::~Panel()
{
    // Pending deletions of layer items recycled here are the scene's business now.
    m_recycled.clear();
}

void Panel<2>::followView(const QSize& size)
{
    if (!m_followView || !m_scene)
        return;
    // Each side is the larger of the view's and the minimum, so a small view still gets a scene of
    // minimal size.
    m_scene->setSceneRect(0, 0, qMax(size.width(), kMinimalWidth), qMax(size.height(), kMinimalHeight));
}

void Panel<2>::setBackgroundColor(const QColor& color)
{
    m_scene->setBackgroundBrush(color);
}

void Panel<2>::setBackgroundBrush(const QBrush& brush)
{
    m_scene->setBackgroundBrush(brush);
}

void Panel<2>::setAdsorptionEnable(bool enable)
{
    m_scene->setAdsorptionEnable(enable);
}

bool Panel<2>::adsorptionEnabled() const
{
    return m_scene->adsorptionEnabled();
}

LayerItemWidget* Panel<2>::addItem()
{
    // A pooled layer is still in the scene and is not added again. It has lost its connections and
    // kept its old position, so the caller connects and places it like a new one.
    if (!m_recycled.isEmpty()) {
        LayerItemWidget* item = m_recycled.takeFirst();
        item->setOrderZ(0);
        item->resize(QSizeF(180, 120));
        // Lifts the block set by removeItem; without this the layer would show but report nothing.
        item->blockSignals(false);
        item->show();
        return item;
    }
    auto* item = new LayerItemWidget();
    item->setOrderZ(0);
    m_scene->addItem(item);
    return item;
}

bool Panel<2>::isRecycled(const LayerItemWidget* item) const
{
    return m_recycled.contains(const_cast<LayerItemWidget*>(item));
}

void Panel<2>::removeItem(QGraphicsItem* item, bool recycle)
{
    // An item already taken out has no scene, so a second removal before its deferred deletion
    // does nothing.
    if (!item || item->scene() != m_scene)
        return;
    // Read now, because the reset below changes the layer's size and the area to repaint would be
    // lost.
    const QRectF covered = item->sceneBoundingRect();
    switch (item->type()) {
    case LayerItemType: {
        auto* layerItem = static_cast<LayerItemWidget*>(item);
        // A pooled layer is not pooled twice. Removal without recycling takes it off the list and
        // destroys it, so addItem cannot hand out a dead pointer.
        if (isRecycled(layerItem)) {
            if (recycle)
                return;
            m_recycled.removeAll(layerItem);
        }
        if (recycle) {
            // Drops the receivers of the layer's own signals; its handles are separate senders and
            // stay connected to it. Blocking comes before the reset so that clearing the selection
            // and the press stays silent.
            layerItem->disconnect();
            layerItem->blockSignals(true);
            layerItem->resetForReuse();
            layerItem->hide();
            m_recycled.append(layerItem);
        } else {
            m_scene->removeItem(layerItem);
            // Deferred, because a receiver of closed may call this while the layer is still inside
            // its mouse handler.
            layerItem->deleteLater();
        }
        break;
    }
    case ImageItemType: {
        // Images are not pooled: they are destroyed whatever recycle says.
        auto* image = static_cast<ImageItem*>(item);
        m_scene->removeItem(image);
        image->deleteLater();
        break;
    }
    default:
        // Keeps removeDragRect from deleting the same item a second time.
        if (item == m_dragRect)
            m_dragRect = nullptr;
        m_scene->removeItem(item);
        // Deleted at once, so the pointer is dead on return, while layers and images live on until
        // the event loop runs.
        delete item;
        return;
    }
    m_scene->update(covered);
}

// Without recycling this also destroys the layers waiting in the pool, as they are still in the
// scene.
void Panel<2>::removeAllItems(bool recycle)
{
    for (QGraphicsItem* item : m_scene->items()) {
        // Children go with their parent.
        if (item->parentItem())
            continue;
        const int type = item->type();
        if (type == LayerItemType || type == BoundingRectItemType || type == ImageItemType)
            removeItem(item, recycle);
    }
    m_scene->update();
}

// With true only the output rectangles go, with false only the layers and images; the drag
// rectangle goes either way. Layers return to the pool.
void Panel<2>::clear(bool outputRects)
{
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->parentItem())
            continue;
        const int type = item->type();
        if (outputRects ? type == BoundingRectItemType : (type == LayerItemType || type == ImageItemType))
            removeItem(item, true);
    }
    removeDragRect();
    m_scene->update();
}

QList<LayerItemWidget*> Panel<2>::getItems() const
{
    QList<LayerItemWidget*> result;
    for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder)) {
        if (item->type() != LayerItemType)
            continue;
        auto* layerItem = static_cast<LayerItemWidget*>(item);
        // The scene still lists pooled layers although they are hidden.
        if (!isRecycled(layerItem))
            result.append(layerItem);
    }
    return result;
}

QList<QGraphicsItem*> Panel<2>::getItems(int type) const
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder)) {
        if (item->type() != type)
            continue;
        if (type == LayerItemType && isRecycled(static_cast<LayerItemWidget*>(item)))
            continue;
        result.append(item);
    }
    return result;
}

LayerItemWidget* Panel<2>::getItem(const QPointF& scenePos) const
{
    for (QGraphicsItem* item : m_scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() != LayerItemType || !item->isVisible())
            continue;
        auto* layerItem = static_cast<LayerItemWidget*>(item);
        if (!isRecycled(layerItem))
            return layerItem;
    }
    return nullptr;
}

QList<BoundingRectItem*> Panel<2>::outputRects() const
{
    QList<BoundingRectItem*> result;
    for (QGraphicsItem* item : m_scene->items())
        if (item->type() == BoundingRectItemType && !item->parentItem())
            result.append(static_cast<BoundingRectItem*>(item));
    return result;
}

// Joins the output rectangles in scene coordinates, hidden ones included, so the area holds while
// an effect hides them. (0, 0, 100, 100) and (100, 0, 100, 100) give a width of 200 and a height
// of 100.
QRectF Panel<2>::getBoundingRect() const
{
    QRectF area;
    for (BoundingRectItem* item : outputRects())
        area = area.united(item->mapRectToScene(item->rect()));
    return area;
}

// The new rectangle counts among outputRects, so it can widen getBoundingRect, and clear(true)
// removes it.
BoundingRectItem* Panel<2>::addHelpItem(const QRectF& rect)
{
    auto* item = new BoundingRectItem(rect);
    item->setZValue(1);
    item->boundingLineDash(false);
    m_scene->addItem(item);
    m_lastHelpItem = item;
    return item;
}

BoundingRectItem* Panel<2>::lastHelpItem() const
{
    return m_lastHelpItem.data();
}

void Panel<2>::setSceneRect(const QRectF& rect)
{
    // A rectangle set by hand ends the following of the view's size, and no method here turns it
    // on again.
    m_followView = false;
    m_scene->setSceneRect(rect);
}

ImageItem* Panel<2>::createImageItem(const QImage& image)
{
    auto* item = new ImageItem(image);
    m_scene->addItem(item);
    return item;
}

void Panel<2>::addDragRect(const QRect& rect)
{
    // There is one drag rectangle at a time, so the old one goes first.
    removeDragRect();
    m_dragRect = new dragRect(QRectF(rect));
    // The height grows with the number of items in the scene: ten items give 26.
    m_dragRect->setZValue(m_scene->items().size() + 16);
    m_scene->addItem(m_dragRect);
}

void Panel<2>::removeDragRect()
{
    if (!m_dragRect)
        return;
    m_scene->removeItem(m_dragRect);
    delete m_dragRect;
    m_dragRect = nullptr;
}

void Panel<2>::setOutputRectsVisible(bool visible)
{
    for (BoundingRectItem* item : outputRects())
        item->setVisible(visible);
}

QGraphicsItem* Panel<2>::addEffect(EffectBase* effect)
{
    // Runs for a null effect as well, so passing null simply ends the current one.
    removeEffect();
    if (!effect)
        return nullptr;
    // One pixel less on each side: an output area of 200 by 100 leaves 198 by 98.
    const QRectF area = getBoundingRect().adjusted(1, 1, -1, -1);
    // The mask copies the scene's rectangle and brush now, so later changes to them do not reach a
    // running effect.
    auto* mask = new Internal::EffectMaskItem(m_scene->sceneRect(), area, m_scene->backgroundBrush());
    mask->setZValue(kMaskZ);
    m_scene->addItem(mask);
    auto* cover = new Internal::EffectCoverItem(area);
    cover->setZValue(kCoverZ);
    m_scene->addItem(cover);
    setOutputRectsVisible(false);
    // Stored before the effect is attached, so code that runs during the start already finds it
    // through getEffect, and removeEffect can undo it.
    m_cover = cover;
    m_mask = mask;
    m_effect = effect;
    // Attaching starts an effect that runs on its own clock.
    cover->setGraphicsEffect(effect);
    return cover;
}

void Panel<2>::removeEffect()
{
    // effectFinished is queued, so one may still be on its way; blocked signals keep it from
    // reaching anyone.
    if (EffectBase* effect = m_effect.data()) {
        // A removed effect reports nothing any more.
        effect->blockSignals(true);
    }
    for (QPointer<QGraphicsObject>* item : {&m_cover, &m_mask}) {
        if (QGraphicsObject* object = item->data()) {
            if (object->scene())
                object->scene()->removeItem(object);
            // Deferred, because this may run inside a receiver of effectFinished. The cover owns
            // the effect and takes it along when it is deleted.
            object->deleteLater();
        }
        *item = nullptr;
    }
    const bool had = !m_effect.isNull();
    m_effect = nullptr;
    // Runs even if no effect was set, so each call shows the output rectangles again.
    setOutputRectsVisible(true);
    if (had)
        m_scene->update();
}

EffectBase* Panel<2>::getEffect() const
{
    return m_effect.data();
}

} // namespace Fenwald
