/*
 * Keeps canvas and model loosely tied: the scene holds weak pointers to the AUX screen and the
 * dragged screen, and windows know their layer by numbers alone. Set the screen, the scene type
 * and the output rectangle first, then call initAuxGraphicsItem() to build the windows. A window
 * reports through closed and selected, which the scene turns into model calls.
 */
#pragma once
// The canvases of one AUX screen bus: the scene with one rectangle per output and one
// window per AUX layer (the drop target of inputs and screens), its view, and the window
// item.

#include "dovrin_global.h"

#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/input.h>
#include <model/screen.h>

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPen>
#include <QPixmap>

#include <memory>

namespace Fenwald {
class BoundingRectItem;
class CircleItem;
} // namespace Fenwald

namespace Dovrin {
namespace Internal {

// Key number text of a drag: a decimal number 0..255; anything else is refused.
DOVRIN_TEST_EXPORT bool parseKeyNo(const QByteArray& text, uchar& keyNo);

// Holds plain copies of its layer's numbers and name, not the layer. They go stale unless
// setSource() and setName() are called, which the scene does on the layer's signals. The mouse can
// select the window but not move it.
class DOVRIN_TEST_EXPORT AuxItemGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // This is QGraphicsItem::UserType + 2. The scene casts on this value alone, so no other item
    // class in it may return the same one.
    static constexpr int Type = 65538;

    AuxItemGraphicsItem(uchar keyNo, Model::AuxLayer::SceneType scene, Model::AuxLayer::SourceType source,
                        uchar sourceId, QGraphicsItem* parent = nullptr);
    ~AuxItemGraphicsItem() override;

    uchar getKeyNo() const { return m_keyNo; }
    int getSceneType() const { return m_sceneType; }
    int getSourceType() const { return m_sourceType; }
    uchar getSourceId() const { return m_sourceId; }
    QString name() const { return m_name; }
    QSizeF size() const { return m_size; }

    void setSize(const QSize& size);
    void setName(const QString& name);
    void setSource(int sourceId, int sourceType);
    // Fetches the source's latest frame at the size the item is drawn at.
    void updatePicture();
    const QPixmap& picture() const { return m_picture; }
    // The item's size in device pixels in the largest of the scene's views.
    QSize shownSize() const;
    void createHandles();
    void removeHandles();
    void setHandlesVisible(bool visible);
    void positionHandles();
    void updateHandles();
    // Null until createHandles() has run inside a scene, and again after removeHandles().
    Fenwald::CircleItem* closeHandle() const { return m_closeHandle; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

signals:
    void closed(Dovrin::Internal::AuxItemGraphicsItem* item);
    void selected(Dovrin::Internal::AuxItemGraphicsItem* item, bool isSelected);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    uchar m_keyNo;
    // Kept as int; the scene casts it back to SceneType for findLayer().
    int m_sceneType;
    int m_sourceType;
    uchar m_sourceId;
    QSizeF m_size;
    QPixmap m_picture;
    QPen m_pen;
    QPen m_selectedPen;
    QString m_name;
    QColor m_captionColor = QColor(150, 75, 0);
    Fenwald::CircleItem* m_closeHandle = nullptr;
};

// Does not keep the AUX screen alive; once that expires, drops are ignored and the two slots
// return without effect.
class DOVRIN_TEST_EXPORT AuxGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit AuxGraphicsScene(QObject* parent = nullptr);
    ~AuxGraphicsScene() override;

    // Stores the pointer only; existing windows stay as they are until initAuxGraphicsItem() is
    // called.
    void setAuxScreen(const std::weak_ptr<Model::AuxScreen>& screen) { m_auxScreen = screen; }
    void setSceneType(int type) { m_sceneType = type; }
    int sceneType() const { return m_sceneType; }
    void setOutputRect(const QRectF& rect) { m_outputRect = rect; }
    QRectF outputRect() const { return m_outputRect; }

    void initAuxGraphicsItem();
    void addAuxItem(const std::weak_ptr<Model::AuxLayer>& layer);
    void removeAuxItem(const std::weak_ptr<Model::AuxLayer>& layer);
    // The scene owns the returned item, and clearOutputRects() or clearAll() deletes it, so the
    // pointer must not be used after them.
    Fenwald::BoundingRectItem* addOutputRect(const QRectF& rect);
    void clearOutputRects();
    void clearAuxItems();
    void clearAll();
    QList<AuxItemGraphicsItem*> auxItems() const;
    QList<Fenwald::BoundingRectItem*> outputRectItems() const;
    void resetInvalidFlags();
    void refreshItemPictures();

    bool dragInput(const std::weak_ptr<Model::AuxScreen>& screen, uchar& keyNo);
    bool dragScreen(const std::weak_ptr<Model::AuxScreen>& screen, uchar& keyNo, Model::AuxLayer::SourceType source);
    bool replaceLayerSource(Model::AuxLayer::SourceType source, AuxItemGraphicsItem* item);
    bool removeAuxLayer(const std::weak_ptr<Model::AuxLayer>& layer);
    AuxItemGraphicsItem* auxItemAt(const QPointF& scenePos) const;

signals:
    void focusChanged(bool focused);

public slots:
    void slotAuxItemClosed(Dovrin::Internal::AuxItemGraphicsItem* pAuxItem);
    void slot_layerSelected(Dovrin::Internal::AuxItemGraphicsItem* pAuxItem, bool isSelected);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    Model::AuxLayer::SceneType layerScene() const;
    QRect newLayerRect() const;
    void removeItemNow(AuxItemGraphicsItem* item);
    void showNoResources();

    // Area in scene coordinates that takes drops and that a new window fills.
    QRectF m_outputRect;
    bool m_devicePresent = true;
    // Key number of the last drag whose text could be parsed. 255 is a valid key number too, so it
    // does not mark an empty value.
    uchar m_keyNo = 255;
    std::weak_ptr<Model::AuxScreen> m_auxScreen;
    Model::weak_RInput m_input;
    // The initial 2 means neither PGM nor PVW, so no layer can be added before setSceneType() gets
    // 0 or 1.
    int m_sceneType = 2;
    // Shared by PVW and PGM drags; the MIME type tells them apart when moving and dropping.
    std::weak_ptr<Model::Screen> m_sourceScreen;
};

class DOVRIN_TEST_EXPORT AuxGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit AuxGraphicsView(QWidget* parent = nullptr);
    AuxGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
};

} // namespace Internal
} // namespace Dovrin
