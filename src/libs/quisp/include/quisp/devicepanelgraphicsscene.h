#pragma once
// The device panel scene: one panel item, one caption-buttons item (with a caption) and
// one sub-card item per shown slot, laid out by the device model's routines; clicks
// become slot selection, sub-card switch offers, sub-card menus in edit mode and
// connector picks. The view sizes the scene to its viewport.

#include <quisp/constants.h>
#include <quisp/quisp_global.h>

#include <model/slot.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMap>

#include <memory>

class QMenu;

namespace Model {
class Device;
}

namespace Quisp {

class DevicePanelGraphicsItem;
class CaptionButtonsGraphicsItem;
class SubcardGraphicsItem;

namespace Internal {
class DevicePanelGraphicsScenePrivate;
class DevicePanelGraphicsViewPrivate;
} // namespace Internal

class QUISP_EXPORT DevicePanelGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DevicePanelGraphicsScene(QObject* parent = nullptr);
    DevicePanelGraphicsScene(const QRectF& sceneRect, QObject* parent = nullptr);
    DevicePanelGraphicsScene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);
    ~DevicePanelGraphicsScene() override;

    void redrawScene(std::weak_ptr<Model::Device> device, const quint16& modelId, const quint32& itemTypes,
                     QString tip);
    void redrawScene();
    const QSize minimumSceneSize(const quint16& modelId, const quint32& itemTypes);
    QRectF panelBoundingRect() const;
    std::weak_ptr<Model::Device> getDevice() const;
    quint16 getDeviceModelId() const;
    quint32 getPanelItemTypes() const;
    void setEditable(bool editable);
    void setPanelWorkMode(const quint32& workMode);
    void setItemSelectable(Model::Slot::Type type, bool selectable);
    QMap<quint8, quint16> subcards() const;
    void updateCardConnectors();
    void updateConnectorStatus(const quint16& slotPos);
    void hideSubCardSwitchMask(int slotPos);
    void retranslateUi();

    // The items the scene holds (for the pages' and the tests' inspection).
    DevicePanelGraphicsItem* panelItem() const;
    CaptionButtonsGraphicsItem* captionItem() const;
    QList<SubcardGraphicsItem*> subcardItems() const;
    SubcardGraphicsItem* findSubcardItem(int slotPos) const;
    // The sub-card menu of slot `slotPos` as the edit click shows it; owned by the caller.
    QMenu* createSubcardMenu(int slotPos);
    // Binds slot `slotPos` to sub-card `subcardModelId` in the items only.
    void changeSubcard(int slotPos, quint16 subcardModelId);

signals:
    void subcardsChanged();
    void mvrButtonClicked();
    void syncButtonClicked();
    void nextButtonClicked();
    void cancelEditClicked();
    void switchSubCardMode(QRectF sceneRect, int pos, unsigned int modelId, int capacityGroup);
    void signal_switchDiagnosticsMode();
    void signal_selectedConnectorItem(int slotPos, int connectorPos);
    void signalShowFramelessMessageBox(const QString& text);
    void showPowerTips(const QString& text, const QRectF& rect);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void init(bool followSceneRect);
    void resetSubCardSelectedStatus();
    void setSelectedSubCard(const quint32& slotPos, bool selected);
    void redrawPanelItems();
    void redrawSubcardItems();
    void popupSubcardMenu(int slotPos, const QPointF& scenePos);
    SubcardGraphicsItem* findIdleSubcardItem() const;
    void resetItemsBoundingRect();

    Internal::DevicePanelGraphicsScenePrivate* d;
};

class QUISP_EXPORT DevicePanelGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    DevicePanelGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    explicit DevicePanelGraphicsView(QWidget* parent = nullptr);
    ~DevicePanelGraphicsView() override;

    void setSceneMinimumSize(const QSize& size);
    void setFitInViewEnable(bool enable);
    void resetSceneRect();
    void retranslateUi();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Internal::DevicePanelGraphicsViewPrivate* d;
};

} // namespace Quisp
