#pragma once
// The canvases: Panel<0> the mosaic layout of screens and their output tiles, Panel<1>
// the empty-cell canvas, Panel<2> the layer canvas with output rectangles, layer items,
// pictures and the transition effect overlay. A panel owns its scene and shows it in
// the view it was built on; a panel that is replaced leaves the view's new scene alone.

#include <fenwald/fenwald_global.h>
#include <fenwald/panelscene.h>

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QBrush;
class QColor;
class QImage;

namespace Fenwald {

class BoundingRectItem;
class EffectBase;
class EmptyItemWidget;
class ImageItem;
class LayerItemWidget;
class ScreenLayoutWidget;
class ViewEventFilter;
class dragRect;

// What every panel does with its view: show the scene, watch resizes, and let go of
// the view when the panel goes.
class FENWALD_EXPORT PanelBase : public QObject
{
public:
    QGraphicsView* view() const { return m_view.data(); }

protected:
    PanelBase(QGraphicsView* view, QGraphicsScene* scene, std::function<void(const QSize&)> onResize);
    ~PanelBase() override;
    QGraphicsScene* ownScene() const { return m_ownScene; }

private:
    QPointer<QGraphicsView> m_view;
    QGraphicsScene* m_ownScene;
    ViewEventFilter* m_filter;
};

template<int N>
class Panel;

template<>
class FENWALD_EXPORT Panel<0> : public PanelBase
{
public:
    static constexpr double kSnapDistance = 16.0;

    explicit Panel(QGraphicsView* view);
    ~Panel() override;

    PanelScene<0>* scene() const { return m_scene; }
    // A new screen layout item at z 16.
    QGraphicsItem* addItem();
    QList<ScreenLayoutWidget*> getItems() const;
    ScreenLayoutWidget* getItem(const QPointF& scenePos) const;
    void clear(bool keep = false);
    void setSceneRect(const QRectF& rect);
    // Reports the end of a move for every tile that could have been moving.
    void focusOut();

    PanelScene<0>* m_scene;
};

template<>
class FENWALD_EXPORT Panel<1> : public PanelBase
{
public:
    explicit Panel(QGraphicsView* view);
    ~Panel() override;

    PanelScene<1>* scene() const { return m_scene; }
    EmptyItemWidget* addItem();
    void clear();
    void setBackgroundColor(const QColor& color);

    PanelScene<1>* m_scene;
};

template<>
class FENWALD_EXPORT Panel<2> : public PanelBase
{
public:
    static constexpr int kMinimalWidth = 794;
    static constexpr int kMinimalHeight = 212;
    static constexpr int kCoverZ = 65535;
    static constexpr int kMaskZ = 65534;

    explicit Panel(QGraphicsView* view);
    ~Panel() override;

    PanelScene<2>* scene() const { return m_scene; }
    void setBackgroundColor(const QColor& color);
    void setBackgroundBrush(const QBrush& brush);
    void setAdsorptionEnable(bool enable);
    bool adsorptionEnabled() const;

    // A layer item: a recycled one when there is one, else a new one (180 x 120, z 0).
    LayerItemWidget* addItem();
    // Layer items are recycled (hidden, cleared, kept for addItem) or deleted later;
    // pictures are deleted later; other items at once. Recycling twice does nothing.
    void removeItem(QGraphicsItem* item, bool recycle);
    // Every layer, output rectangle and picture item.
    void removeAllItems(bool recycle);
    // false: layer items (recycled) and pictures; true: output rectangles only. Both
    // also drop the drag rectangle.
    void clear(bool outputRects);

    // Layer items in use, topmost first.
    QList<LayerItemWidget*> getItems() const;
    QList<QGraphicsItem*> getItems(int type) const;
    LayerItemWidget* getItem(const QPointF& scenePos) const;
    bool isRecycled(const LayerItemWidget* item) const;
    int recycledCount() const { return m_recycled.size(); }
    // The union of the output rectangles in scene units (the output area).
    QRectF getBoundingRect() const;

    BoundingRectItem* addHelpItem(const QRectF& rect);
    BoundingRectItem* lastHelpItem() const;
    // Fixes the scene rectangle; until then the scene follows the view.
    void setSceneRect(const QRectF& rect);
    bool followsView() const { return m_followView; }
    ImageItem* createImageItem(const QImage& image);

    void addDragRect(const QRect& rect);
    void removeDragRect();

    // Lays the effect over the output area; returns the cover item. The panel owns the
    // cover and the mask, and the cover owns the effect.
    QGraphicsItem* addEffect(EffectBase* effect);
    // Takes the overlay off and deletes it later, so it may be called from inside the
    // effect's own effectFinished.
    void removeEffect();
    EffectBase* getEffect() const;

    PanelScene<2>* m_scene;
    dragRect* m_dragRect = nullptr;

private:
    void followView(const QSize& size);
    void setOutputRectsVisible(bool visible);
    QList<BoundingRectItem*> outputRects() const;

    QList<LayerItemWidget*> m_recycled;
    QPointer<BoundingRectItem> m_lastHelpItem;
    QPointer<QGraphicsObject> m_cover;
    QPointer<QGraphicsObject> m_mask;
    QPointer<EffectBase> m_effect;
    bool m_followView = true;
};

} // namespace Fenwald
