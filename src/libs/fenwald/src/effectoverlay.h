#pragma once
// The items of a transition overlay: the cover over the output area, which carries
// the effect, and the mask over the rest of the scene, which hides what lies outside.

#include <fenwald/fenwald_global.h>

#include <QBrush>
#include <QGraphicsObject>

namespace Fenwald {
namespace Internal {

class EffectCoverItem : public QGraphicsObject
{
public:
    explicit EffectCoverItem(const QRectF& rect) : m_rect(rect) {}
    int type() const override { return EffectCoverItemType; }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF m_rect;
};

class EffectMaskItem : public QGraphicsObject
{
public:
    EffectMaskItem(const QRectF& scene, const QRectF& hole, const QBrush& brush)
        : m_scene(scene), m_hole(hole), m_brush(brush)
    {
    }
    int type() const override { return EffectMaskItemType; }
    QRectF boundingRect() const override { return m_scene; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF m_scene;
    QRectF m_hole;
    QBrush m_brush;
};

} // namespace Internal
} // namespace Fenwald
