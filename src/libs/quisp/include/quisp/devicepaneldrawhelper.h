/*
 * Lets panel items measure, hit-test and draw a device without knowing its model: they ask a find
 * method for the model's routine and call what comes back. The routines build on each other's
 * results, from the panel rectangle, which needs just the item mask, to the rectangles derived
 * from it and on to capacity groups and connectors of a sub-card. Inside the class, the routines
 * take a model id and a Layout that the callback types leave out. The helper is shared by the
 * whole process, so what one drawing records in it gives way to a later one.
 */
#pragma once
// The registry of per-model panel routines (geometry, hit tests, drawing) keyed by the
// 16-bit device model id, and the drawing every model shares: background, caption bar,
// main-card strip and slot labels.

#include <quisp/constants.h>
#include <quisp/quisp_global.h>

#include <model/cardconnector.h>
#include <model/connectorconfig.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

// Forward declarations are enough here because the header names these types only through pointers
// and references; code that uses their members includes the full headers itself.
class QPainter;
class QStyleOptionGraphicsItem;

namespace Model {
class Device;
struct s_DeviceConfig;
} // namespace Model

namespace Quisp {

namespace Internal {
class DevicePanelDrawHelperPrivate;
}

using PanelBoundingRectCallback = std::function<QRectF(const quint32& mask)>;
using PanelCaptionBoundingRectCallback = std::function<QRectF(const QRectF& panel, const quint32& mask)>;
using DrawPanelMainCardCallback = std::function<void(const QRectF& panel, std::weak_ptr<Model::Device> device,
                                                     QPainter* painter, const QStyleOptionGraphicsItem* option)>;
using DrawPanelSlotsCallback =
    std::function<void(const QRectF& panel, std::weak_ptr<Model::Device> device, const quint32& mask,
                       const bool& editable, const quint8& hoverSlot, QPainter* painter,
                       const QStyleOptionGraphicsItem* option)>;
using IsClickSwitchSubCardButtonCallback =
    std::function<int(const QRectF& panel, const quint32& mask, const QPointF& pos)>;
using CaptionButtonClickedCallback = std::function<int(const QRectF& panel, const quint32& mask, const QPointF& pos)>;
using SwitchSubcardModeRectClickedCallback =
    std::function<int(const QRectF& panel, const quint32& mask, const QPointF& pos)>;
using CapacityGroupRectClickedCallback =
    std::function<QRectF(const quint32& subcardModelId, const QRectF& subcardRect, const quint8& group)>;
using ValidSubCardList = QList<QPair<QString, quint16>>;
using ValidSubCardsCallback = std::function<void(const quint32& mask, const int& slot, ValidSubCardList& out)>;
using SubcardBoundingRectCallback =
    std::function<QRectF(const QRectF& panel, const quint32& mask, const quint32& slot)>;
using SlotBoundingRectCallback = std::function<QRectF(const QRectF& panel, const quint32& mask, const quint32& slot,
                                                      const quint32& dx, const quint32& dy)>;
using DrawSubcardCallback =
    std::function<void(const QRectF& rect, QMap<quint8, Model::s_CardConnector> connectors,
                       const Model::s_SubCard* subCard, const quint32& workMode, QPainter* painter,
                       const QStyleOptionGraphicsItem* option)>;
using DrawCapacityPosCallback =
    std::function<QPointF(const QRectF& rect, const quint32& textWidth, const quint32& textHeight,
                          const quint32& offset, const quint32& margin)>;
using ConnectorBoundingRectCallback =
    std::function<QRectF(const QRectF& rect, const Model::s_ConnectorInfo* info,
                         const Model::s_CardConnector* connector, QString& iconPath)>;

class QUISP_EXPORT DevicePanelDrawHelper : public QObject
{
    Q_OBJECT
public:
    // The one helper of the process; deleteInstance ends it, and a later getInstance
    // makes a fresh one.
    static DevicePanelDrawHelper* getInstance();
    // Pointers obtained from getInstance dangle after this call, so fetch the helper again for
    // each use, as CaptionButtonsGraphicsItem::resetBoundingRect does, instead of storing it.
    static void deleteInstance();

    // Test the result before calling it, as the caption buttons item does: calling an empty
    // std::function throws std::bad_function_call.
    PanelBoundingRectCallback findPanelBoundingRectCallback(const quint16& modelId) const;
    PanelCaptionBoundingRectCallback findPanelCaptionBoundingRectCallback(const quint16& modelId) const;
    // The routine receives the device as a weak_ptr, which does not keep it alive, so it has to be
    // locked and tested before use.
    DrawPanelMainCardCallback findDrawPanelMainCardCallback(const quint16& modelId) const;
    // The hovered slot travels as a quint8 and kNoSlot takes the value 255, so a real slot index
    // has to stay below that.
    DrawPanelSlotsCallback findDrawPanelSlotsCallback(const quint16& modelId) const;
    // The routine gets the panel rectangle and the position together; both have to be in the same
    // coordinates.
    IsClickSwitchSubCardButtonCallback findIsClickSwitchSubCardButtonCallback(const quint16& modelId) const;
    CaptionButtonClickedCallback findCaptionButtonClickedCallback(const quint16& modelId) const;
    SwitchSubcardModeRectClickedCallback findSwitchSubcardModeRectClickedCallback(const quint16& modelId) const;
    // The model id here is the device's; the sub-card's own id goes to the returned routine, along
    // with the sub-card rectangle instead of the panel's.
    CapacityGroupRectClickedCallback findCapacityGroupRectClickedCallback(const quint16& modelId) const;
    // The routine returns nothing and delivers its result through the caller's list.
    ValidSubCardsCallback findValidSubCardsCallback(const quint16& modelId) const;
    SubcardBoundingRectCallback findSubcardBoundingRectCallback(const quint16& modelId) const;
    // The dx and dy of the routine are unsigned, so a negative offset wraps: -8 arrives as
    // 4294967288.
    SlotBoundingRectCallback findSlotBoundingRectCallback(const quint16& modelId) const;
    // The connectors are passed by value, but the sub-card is a plain pointer that has to stay
    // valid for the whole call.
    DrawSubcardCallback findDrawSubcardCallback(const quint16& modelId) const;
    DrawCapacityPosCallback findDrawCapacityPosCallback(const quint16& modelId) const;
    // The routine has two results: the returned rectangle and the icon path written to its last
    // argument. Its signature matches SubcardDrawHelper::connectorBoundingRect.
    ConnectorBoundingRectCallback findConnectorBoundingRectCallback(const quint16& modelId) const;

    void drawPanelBackground(const QRectF& rect, QPainter* painter, const QStyleOptionGraphicsItem* option);
    void drawPanelCaption(const QRectF& rect, std::weak_ptr<Model::Device> device, const quint16& modelId,
                          const QString& tip, QPainter* painter, const QStyleOptionGraphicsItem* option,
                          qreal tipRight = -1);

    // The power indicators of the last main-card drawing; the panel item copies them
    // into its own state right after drawing.
    QRectF getPower1Rect() const;
    // Drawing another panel's main card replaces both rectangles, which is why they have to be
    // read straight after the drawing they belong to.
    QRectF getPower2Rect() const;

private:
    DevicePanelDrawHelper();
    // Being private, it stops outside code from deleting the helper through its own type, which
    // leaves deleteInstance for that.
    ~DevicePanelDrawHelper() override;

    enum Layout { RowLayout, ColumnLayout };
    // Ties a model id to its geometry, so that callers who hold only the id never have to name a
    // Layout.
    void registerModel(quint16 modelId, Layout layout);

    QRectF panelCaptionRect(const QRectF& panel) const;
    void drawMainCardStrip(const QRectF& panel, std::weak_ptr<Model::Device> device, QPainter* painter);
    // Takes a shared_ptr, unlike the strip drawing above: the caller has already locked the
    // device, which keeps it alive during the call.
    void drawSlotLabel(const QRectF& slotRect, const QRectF& labelRect, const std::shared_ptr<Model::Device>& device,
                       quint16 modelId, quint32 mask, int slot, QPainter* painter);
    // There is no mask parameter, although ValidSubCardsCallback receives one, so any filtering by
    // mask has to happen before this call.
    void fillValidSubCards(quint16 modelId, int slot, ValidSubCardList& out) const;

    // The per-model routines; `layout` picks the row or the column geometry.
    QRectF panelBoundingRect(quint16 modelId, Layout layout, quint32 mask) const;
    QRectF slotBoundingRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask, quint32 slot,
                            quint32 dx, quint32 dy) const;
    QRectF slotRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask, quint32 slot) const;
    // Works from the slot's rectangle, not the panel's, so the slot has to be located first.
    QRectF switchButtonRect(Layout layout, const QRectF& slot) const;
    void drawPanelSlots(quint16 modelId, Layout layout, const QRectF& panel, std::weak_ptr<Model::Device> device,
                        quint32 mask, bool editable, quint8 hoverSlot, QPainter* painter);
    int isClickSwitchSubCardButton(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                                   const QPointF& pos) const;
    int switchSubcardModeRectClicked(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                                     const QPointF& pos) const;
    QRectF subcardBoundingRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                               quint32 slot) const;
    QRectF capacityGroupRect(Layout layout, quint32 subcardModelId, const QRectF& rect, quint8 group) const;
    QPointF capacityPos(Layout layout, const QRectF& rect, quint32 textWidth, quint32 textHeight, quint32 offset,
                        quint32 margin) const;

    QRectF drawPowerIndicator(const QRectF& strip, int x, const QString& label, bool on, bool cue, QPainter* painter);
    QRectF drawEthernetIndicator(const QRectF& strip, int x, bool on, QPainter* painter);
    QRectF drawGenlockIndicator(const QRectF& strip, int x, int state, QPainter* painter);
    QRectF drawSlotError(const QRectF& strip, int x, const QString& text, QPainter* painter);

    Internal::DevicePanelDrawHelperPrivate* d;
};

// Whether slot `slot` of the model is of a kind the mask shows (input with 0x08, output
// with 0x10, expansion with 0x04, tried in that order): 0x08, 0x10, 0x04, or 0.
QUISP_EXPORT quint32 shownSlotKind(const Model::s_DeviceConfig& config, quint32 mask, int slot);

} // namespace Quisp
