/*
 * Keeps dragged items aligned in the panel scenes, each a separate specialisation of PanelScene.
 * Scene 0 pulls a screen tile to the edges of the other tiles, and scene 2 pulls a layer item to
 * the edges of the output area, whose dashed outline it also paints. Both drags take the same
 * path: the base class moves the item, the handler checks that it is the single selected one, and
 * snapShift gives the correction passed to moveBy.
 */
#include <fenwald/panelscene.h>

#include <fenwald/layeritemwidget.h>
#include <fenwald/screenitemwidget.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace Fenwald {

namespace {

// The shift that brings one of the two edges (a1, a2) onto one of (b1, b2) within d,
// the nearest first; 0 when none is near.
double snapShift(double a1, double a2, const std::initializer_list<double>& targets, double d)
{
    double best = 0.0;
    double bestDistance = d;
    for (double t : targets) {
        for (double a : {a1, a2}) {
            // With edges 98 and 198, targets 0 and 100 and d = 10, the distances are 98, 198, 2
            // and 98, so the result is 100 - 98 = +2. The comparison is strict: an edge exactly d
            // away does not snap.
            const double distance = std::abs(t - a);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = t - a;
            }
        }
    }
    return best;
}

} // namespace

PanelScene<0>::PanelScene(const QRectF& rect, QObject* parent) : QGraphicsScene(rect, parent) {}

void PanelScene<0>::snapTile(QGraphicsItem* tile)
{
    const QRectF r = tile->sceneBoundingRect();
    double dx = 0.0;
    double dy = 0.0;
    double bestX = kTileSnapDistance;
    double bestY = kTileSnapDistance;
    for (QGraphicsItem* other : items()) {
        if (other == tile || other->type() != ScreenItemType || !other->isVisible())
            continue;
        const QRectF o = other->sceneBoundingRect();
        // The best distance so far is the limit for the next tile, so a later tile wins only when
        // it is strictly closer. The axes are independent: x may come from one tile and y from
        // another.
        const double sx = snapShift(r.left(), r.right(), {o.left(), o.right()}, bestX);
        if (sx != 0.0) {
            bestX = std::abs(sx);
            dx = sx;
        }
        const double sy = snapShift(r.top(), r.bottom(), {o.top(), o.bottom()}, bestY);
        if (sy != 0.0) {
            bestY = std::abs(sy);
            dy = sy;
        }
    }
    // Applied once, after the loop, so that every candidate was measured from the same rectangle
    // r.
    if (dx != 0.0 || dy != 0.0)
        tile->moveBy(dx, dy);
}

void PanelScene<0>::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class must move the item first, because the snap corrects the position this event
    // produced.
    QGraphicsScene::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QList<QGraphicsItem*> chosen = selectedItems();
    if (chosen.size() == 1 && chosen.first()->type() == ScreenItemType)
        snapTile(chosen.first());
}

PanelScene<1>::PanelScene(const QRectF& rect, QObject* parent) : QGraphicsScene(rect, parent) {}

PanelScene<2>::PanelScene(const QRectF& rect, QObject* parent) : QGraphicsScene(rect, parent) {}

void PanelScene<2>::adsorb(QGraphicsItem* layerItem)
{
    // An empty output area has no edges worth aligning to, so the item stays where the drag put
    // it.
    if (!m_adsorption || !layerItem || outputArea.isEmpty())
        return;
    const QRectF r = layerItem->sceneBoundingRect();
    const double dx = snapShift(r.left(), r.right(), {outputArea.left(), outputArea.right()}, m_adsorptionDistance);
    const double dy = snapShift(r.top(), r.bottom(), {outputArea.top(), outputArea.bottom()}, m_adsorptionDistance);
    if (dx != 0.0 || dy != 0.0)
        layerItem->moveBy(dx, dy);
}

void PanelScene<2>::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    if (!outputAreaVisible || outputArea.isEmpty())
        return;
    painter->save();
    QPen pen(QColor(219, 219, 219), 1);
    // A cosmetic pen stays one pixel wide at any view scale; the pattern gives dashes of 4 and
    // gaps of 8 pen widths.
    pen.setCosmetic(true);
    pen.setDashPattern({4, 8});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(outputArea);
    painter->restore();
}

void PanelScene<2>::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QList<QGraphicsItem*> chosen = selectedItems();
    if (chosen.size() != 1 || chosen.first()->type() != LayerItemType)
        return;
    // The type check above is what makes this static cast valid.
    auto* item = static_cast<LayerItemWidget*>(chosen.first());
    if (item->userMovable() && (item->flags() & QGraphicsItem::ItemIsMovable))
        adsorb(item);
}

void PanelScene<2>::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (mouseReleaseCallback)
        mouseReleaseCallback();
}

} // namespace Fenwald
