#pragma once
// One slot's sub-card on the panel: its connectors (drawn by the model's routine), a
// capacity label and the offline, selected and switch-offer overlays. Answers the
// scene's questions about the rectangles of its connectors and capacity groups.

#include <quisp/quisp_global.h>

#include <model/cardconnector.h>

#include <QGraphicsObject>
#include <QMap>

#include <memory>

namespace Model {
class Slot;
}

namespace Quisp {

namespace Internal {
class SubcardGraphicsItemPrivate;
}

class QUISP_EXPORT SubcardGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    SubcardGraphicsItem(const quint16& modelId, const int& slotIndex, const quint16& subcardModelId,
                        const quint32& itemTypes, const quint32& workMode, std::weak_ptr<Model::Slot> slot,
                        QGraphicsItem* parent = nullptr);
    ~SubcardGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override;

    void redrawItem(quint16 modelId, int slotIndex, quint16 subcardModelId, std::weak_ptr<Model::Slot> slot);
    void resetBoundingRect();
    void resetSwitchMaskRect(QRectF rect);
    void setCardConnectors(QMap<quint8, Model::s_CardConnector> connectors);
    void setSlot(std::weak_ptr<Model::Slot> slot);

    quint16 slotIndex() const;
    quint16 subcardModelId() const;
    QRectF getCapacityGroupRect(quint8 group);
    QRectF getConnectorRect(int connector);

    QRectF switchMaskRect() const;
    QMap<quint8, Model::s_CardConnector> cardConnectors() const;

private:
    void updateBoundingRect();
    Internal::SubcardGraphicsItemPrivate* d;
};

} // namespace Quisp
