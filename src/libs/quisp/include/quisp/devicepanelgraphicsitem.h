#pragma once
// The chassis of a device: background, caption bar with the tip, main card and slots,
// each drawn by the model's routines. Tracks the sub-card switch button under the
// pointer and the edit state; keeps the power indicator rectangles it last drew.

#include <quisp/quisp_global.h>

#include <QGraphicsObject>

#include <memory>

namespace Model {
class Device;
}

namespace Quisp {

namespace Internal {
class DevicePanelGraphicsItemPrivate;
}

class QUISP_EXPORT DevicePanelGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    DevicePanelGraphicsItem(std::weak_ptr<Model::Device> device, const quint16& modelId, const quint32& itemTypes,
                            QString tip, QGraphicsItem* parent = nullptr);
    ~DevicePanelGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override;

    bool isEditable() const;
    void setEditable(bool editable);
    void setPanelTip(QString& tip);
    void redrawItem(std::weak_ptr<Model::Device> device, const quint16& modelId);
    void resetBoundingRect();

    quint8 hoveredSwitchButton() const;
    // The power indicators as this item last drew them; (0,0,0,0) before.
    QRectF getPower1Rect() const;
    QRectF getPower2Rect() const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void updateHover(const QPointF& scenePos);
    Internal::DevicePanelGraphicsItemPrivate* d;
};

} // namespace Quisp
