#pragma once
// The push buttons at the right end of a panel's caption bar (MVR, Sync, Edit, Cancel,
// Save, Next); which show depends on work mode, online state, edit state and the
// model's MVR feature. Created by the panel scene.

#include <quisp/quisp_global.h>

#include <QGraphicsObject>
#include <QMap>

#include <memory>

namespace Model {
class Device;
}

namespace Quisp {

namespace Internal {
class CaptionButtonsGraphicsItemPrivate;
}

class QUISP_EXPORT CaptionButtonsGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum ButtonId {
        NoButton = 0,
        MvrButton = 2,
        CancelButton = 4,
        SaveButton = 8,
        EditButton = 16,
        SyncButton = 32,
        NextButton = 64
    };

    CaptionButtonsGraphicsItem(std::weak_ptr<Model::Device> device, const quint16& modelId, const quint32& itemTypes,
                               const int& workMode, QGraphicsItem* parent = nullptr);
    ~CaptionButtonsGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override;

    void redrawItem(std::weak_ptr<Model::Device> device, const quint16& modelId, const quint32& itemTypes);
    void resetBoundingRect();
    int buttonAt(const QPointF& scenePos) const;

    // State the last paint left: the visible button mask and the button rectangles.
    int visibleButtons() const;
    QMap<int, QRectF> buttonRects() const;
    bool isEditing() const;
    int hoveredButton() const;
    // Left edge of the leftmost button the current state shows (the bar's right end if none).
    qreal buttonsLeft() const;

signals:
    void editableChanged(bool editable);
    void mvrButtonClicked();
    void saveButtonClicked();
    void cancelEditClicked();
    void syncButtonClicked();
    void nextButtonClicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Internal::CaptionButtonsGraphicsItemPrivate* d;
};

} // namespace Quisp
