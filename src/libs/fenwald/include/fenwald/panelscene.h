#pragma once
// The scenes of the canvases. PanelScene<0> is the mosaic canvas (output tiles snap to
// their neighbours), PanelScene<1> the empty-cell canvas, PanelScene<2> the layer canvas
// (a single dragged layer snaps to the output area, which is drawn dashed).

#include <fenwald/fenwald_global.h>

#include <QGraphicsScene>

#include <functional>

namespace Fenwald {

template<int N>
class PanelScene;

template<>
class FENWALD_EXPORT PanelScene<0> : public QGraphicsScene
{
public:
    static constexpr double kTileSnapDistance = 6.0;

    explicit PanelScene(const QRectF& rect, QObject* parent = nullptr);

    // Moves a tile onto the nearest edges of the other tiles within the snap distance.
    void snapTile(QGraphicsItem* tile);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
};

template<>
class FENWALD_EXPORT PanelScene<1> : public QGraphicsScene
{
public:
    explicit PanelScene(const QRectF& rect, QObject* parent = nullptr);
};

template<>
class FENWALD_EXPORT PanelScene<2> : public QGraphicsScene
{
public:
    explicit PanelScene(const QRectF& rect, QObject* parent = nullptr);

    // Layer snapping, one setting for the scene.
    void setAdsorptionEnable(bool enable) { m_adsorption = enable; }
    bool adsorptionEnabled() const { return m_adsorption; }
    void setAdsorptionDistance(double distance) { m_adsorptionDistance = distance; }
    double adsorptionDistance() const { return m_adsorptionDistance; }
    // Moves a layer item's edges onto the output area's edges within the distance.
    void adsorb(QGraphicsItem* layerItem);

    QRectF outputArea;
    bool outputAreaVisible = false;
    std::function<void()> mouseReleaseCallback;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_adsorption = true;
    double m_adsorptionDistance = 16.0;
};

} // namespace Fenwald
