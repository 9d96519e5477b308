#pragma once
// A layer (window) on the layer canvas: its rectangle with four resize handles, the
// layer's video frame or default colour, optional shape mask, input and capacity
// texts, and buttons for full screen, auto fill, lock and close. The owner keeps the
// layer in the dynamic property "DataPtr" (a std::shared_ptr<Model::Layer>).

#include <fenwald/fenwald_global.h>

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <QRect>

#include <array>
#include <functional>

class QGestureEvent;

namespace Fenwald {

class CircleItem;

class FENWALD_EXPORT LayerItemWidget : public QGraphicsObject
{
    Q_OBJECT
public:
    enum DataType { PVWData = 0, PGMData = 1 };
    enum Button { NoButton = -1, FullScreenButton = 0, AutoFillButton = 1, LockButton = 2, CloseButton = 3 };
    // Layer items stack above the output rectangles (1) and the BKG (8).
    static constexpr int kZBase = 16;

    explicit LayerItemWidget(QGraphicsItem* parent = nullptr);
    ~LayerItemWidget() override;

    int type() const override { return LayerItemType; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Stacking: setZValue(z) places the item at 16 + z (a layer's z order), setOrderZ(z)
    // at exactly z; the handles follow. Both hide the base class's setZValue.
    void setZValue(qreal z);
    void setOrderZ(int z);

    QRect windowRect() const { return m_windowRect; }
    void setWindowRect(const QRect& rect) { m_windowRect = rect; }
    // The item's rectangle in scene units.
    QRectF rect() const { return QRectF(pos(), m_size); }
    void resize(const QSizeF& size);
    QSizeF size() const { return m_size; }
    QRectF centerRect() const;

    void keepRatio(bool keep, double ratio);
    bool keepsRatio() const { return m_keepRatio; }
    double ratio() const { return m_ratio; }
    void setMaxSize(const QSizeF& size) { m_maxSize = size; }
    QSizeF maxSize() const { return m_maxSize; }
    void setMiniumSize(const QSizeF& size) { m_minSize = size; }
    QSizeF miniumSize() const { return m_minSize; }

    void setLayerCapacity(const QString& text);
    QString layerCapacity() const { return m_capacity; }
    void setLayerInputSource(const QString& text);
    QString layerInputSource() const { return m_inputSource; }
    void setLayerDefaultColor(const QColor& color);
    QColor layerDefaultColor() const { return m_defaultColor; }
    void setShowImageEnable(bool enable);
    bool showImageEnabled() const { return m_showImage; }
    void setAlpahMapFile(const QString& path);
    QString alpahMapFile() const { return m_alphaMapFile; }

    void setBackground(bool background);
    bool isBackground() const { return m_background; }
    void setPGMEditEnable(bool enable);
    bool pgmEditEnabled() const { return m_pgmEdit; }
    void setDataType(int type) { m_dataType = type; }
    int dataType() const { return m_dataType; }
    // Whether the user may drag the item now (programmatic moves are always allowed).
    bool userMovable() const;

    void setLayerKeyNo(uint keyNo) { m_keyNo = keyNo; }
    uint layerKeyNo() const { return m_keyNo; }
    void setReadInputVideoFrameCallback(std::function<bool(uint, QImage&)> callback);
    bool hasReadInputVideoFrameCallback() const { return bool(m_readFrame); }
    void refreshLayerVideo();
    QImage currentFrame() const { return m_frame; }
    // True while any layer item is held with the mouse.
    static bool anyItemPressed();

    void enableDragRect(bool enable);
    // Puts the item back to the state of a new one, for the panel's recycle list.
    void resetForReuse();

    CircleItem* handle(int index) const { return m_handles[size_t(index)]; }
    QRectF buttonRect(Button button) const;

    // The drop-target mark: the next paint draws the centre square and clears it.
    bool m_drawDragRect = false;

public slots:
    void layerVideoRenderFinish(uint keyNo);

signals:
    void moving(Fenwald::LayerItemWidget* item, const QPointF& newPos);
    void resizing(Fenwald::LayerItemWidget* item);
    void resized(Fenwald::LayerItemWidget* item);
    void gestureResized(Fenwald::LayerItemWidget* item);
    void fullScreen(Fenwald::LayerItemWidget* item);
    void autoFillClicked(Fenwald::LayerItemWidget* item);
    void selected(Fenwald::LayerItemWidget* item, bool selected);
    void closed(Fenwald::LayerItemWidget* item);
    void lockClicked(Fenwald::LayerItemWidget* item);
    void mousePressedChanged(bool pressed);
    void doubleClicked();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void placeHandles();
    void updateHandles();
    void onHandleDragged(CircleItem* handle, const QPointF& scenePos);
    void onHandleReleased();
    void setPressed(bool pressed);
    QSizeF boundedSize(QSizeF size) const;
    Button buttonAt(const QPointF& pos) const;
    bool gestureEvent(QGestureEvent* event);
    void drawDragRect(QPainter* painter);
    void drawButtons(QPainter* painter);

    QSizeF m_size = QSizeF(180, 120);
    std::array<CircleItem*, 4> m_handles{};
    bool m_keepRatio = false;
    double m_ratio = 1.0;
    QSizeF m_maxSize;
    QSizeF m_minSize;
    QString m_capacity;
    QString m_inputSource;
    QColor m_defaultColor = QColor(70, 72, 80);
    bool m_showImage = false;
    QString m_alphaMapFile;
    QImage m_alphaMap;
    bool m_background = false;
    bool m_pgmEdit = false;
    int m_dataType = PVWData;
    QRect m_windowRect;
    uint m_keyNo = 0;
    std::function<bool(uint, QImage&)> m_readFrame;
    QImage m_frame;
    bool m_pressed = false;
    bool m_resizedInPress = false;
    Button m_pressedButton = NoButton;
    QSizeF m_gestureStartSize;
};

} // namespace Fenwald
