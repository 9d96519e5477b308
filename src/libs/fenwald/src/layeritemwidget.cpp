/*
 * Draws one layer of a scene and turns mouse, handle and pinch input into signals about it. A
 * resize by the user goes through boundedSize and then resize, which also moves the four corner
 * handles. Whether the user may edit the layer depends on its background flag, its data type and
 * the edit switch. A press on a layer or its handles raises a counter shared by all layers, and no
 * layer fetches a new video frame while that counter is above zero. resetForReuse clears a layer's
 * state so that a pool can hand it out again.
 */
#include <fenwald/layeritemwidget.h>

#include "afterevent.h"

#include <fenwald/circleitem.h>

#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QFontMetrics>
#include <QGestureEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPinchGesture>

#include <algorithm>

namespace Fenwald {

namespace {

// Number of layers pressed right now, across all instances. Only setPressed and the destructor
// change it.
int s_pressedItems = 0;

const QColor kSelectedColor(0, 145, 255);
constexpr qreal kButtonSize = 14.0;

} // namespace

LayerItemWidget::LayerItemWidget(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
    for (int i = 0; i < 4; ++i) {
        // i is both the corner given to the handle and its slot in m_handles, which placeHandles
        // reads by the corner names of CircleItem, so the two must agree.
        CircleItem* handle = CircleItem::makeResizeHandle(i, this);
        handle->setVisible(false);
        connect(handle, &CircleItem::dragMoved, this, &LayerItemWidget::onHandleDragged);
        // A press on a handle counts as a press on the layer, so video refresh also pauses during
        // a resize.
        connect(handle, &CircleItem::mousePressed, this, [this] { setPressed(true); });
        connect(handle, &CircleItem::mouseReleased, this, &LayerItemWidget::onHandleReleased);
        m_handles[size_t(i)] = handle;
    }
    placeHandles();
    QGraphicsObject::setZValue(kZBase);
}

LayerItemWidget::~LayerItemWidget()
{
    // A layer deleted while pressed must give back its count, or anyItemPressed would stay true
    // and no layer would refresh its video again.
    if (m_pressed)
        --s_pressedItems;
}

QRectF LayerItemWidget::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

// The whole rectangle takes clicks, even where the alpha map leaves the layer transparent.
QPainterPath LayerItemWidget::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// Takes a height relative to kZBase and drops any fraction, whereas setOrderZ takes the absolute
// value.
void LayerItemWidget::setZValue(qreal z)
{
    setOrderZ(int(kZBase + z));
}

void LayerItemWidget::setOrderZ(int z)
{
    QGraphicsObject::setZValue(z);
    for (CircleItem* handle : m_handles)
        handle->setZValue(z);
}

void LayerItemWidget::resize(const QSizeF& size)
{
    // The scene must be told before m_size changes, because boundingRect is computed from it.
    prepareGeometryChange();
    m_size = QSizeF(qMax(0.0, size.width()), qMax(0.0, size.height()));
    placeHandles();
    update();
}

QRectF LayerItemWidget::centerRect() const
{
    QRectF r(0, 0, 50, 50);
    r.moveCenter(boundingRect().center());
    return r;
}

void LayerItemWidget::keepRatio(bool keep, double ratio)
{
    m_keepRatio = keep;
    // The ratio is width over height. Zero or less becomes 1.0, since boundedSize divides by it.
    m_ratio = ratio > 0.0 ? ratio : 1.0;
}

void LayerItemWidget::setLayerCapacity(const QString& text)
{
    m_capacity = text;
    update();
}

void LayerItemWidget::setLayerInputSource(const QString& text)
{
    m_inputSource = text;
    update();
}

void LayerItemWidget::setLayerDefaultColor(const QColor& color)
{
    // A layer without a colour of its own is drawn in the neutral layer grey.
    m_defaultColor = color.isValid() ? color : QColor(70, 72, 80);
    update();
}

void LayerItemWidget::setShowImageEnable(bool enable)
{
    m_showImage = enable;
    update();
}

void LayerItemWidget::setAlpahMapFile(const QString& path)
{
    // The same path is not read again, even if the file has changed in the meantime.
    if (path == m_alphaMapFile)
        return;
    m_alphaMapFile = path;
    // A file that cannot be read gives a null image, and paint then draws the layer uncut.
    m_alphaMap = path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void LayerItemWidget::setBackground(bool background)
{
    m_background = background;
    updateHandles();
    update();
}

void LayerItemWidget::setPGMEditEnable(bool enable)
{
    m_pgmEdit = enable;
    updateHandles();
    update();
}

// A background layer is fixed. Any other can be moved if its data is PVWData or if
// setPGMEditEnable has switched editing on.
bool LayerItemWidget::userMovable() const
{
    return !m_background && (m_dataType == PVWData || m_pgmEdit);
}

void LayerItemWidget::setReadInputVideoFrameCallback(std::function<bool(uint, QImage&)> callback)
{
    m_readFrame = std::move(callback);
}

bool LayerItemWidget::anyItemPressed()
{
    return s_pressedItems > 0;
}

void LayerItemWidget::refreshLayerVideo()
{
    // While any layer is pressed, each one keeps the frame it has.
    if (anyItemPressed() || !m_readFrame)
        return;
    QImage frame;
    // On false the previous frame stays on show, so a failed read does not blank the layer.
    if (m_readFrame(m_keyNo, frame)) {
        m_frame = frame;
        update();
    }
}

// Refreshes only if the key is this layer's own and its screen is among the selected ones. The
// layer comes from the DataPtr dynamic property; without it, or without a parent screen, nothing
// happens.
void LayerItemWidget::layerVideoRenderFinish(uint keyNo)
{
    if (keyNo != m_keyNo)
        return;
    const auto layer = property("DataPtr").value<std::shared_ptr<Model::Layer>>();
    if (!layer)
        return;
    const auto screen = layer->getParent();
    if (!screen)
        return;
    const auto selectedScreens = Model::object_brige::instance()->selectedScreen();
    if (std::find(selectedScreens.begin(), selectedScreens.end(), screen) == selectedScreens.end())
        return;
    refreshLayerVideo();
}

// Acts as a request for one paint: paint clears the flag after drawing, so it must be set again
// for the rectangle to show longer.
void LayerItemWidget::enableDragRect(bool enable)
{
    m_drawDragRect = enable;
    update();
}

// Callers should block signals first, because clearing the selection and the press would emit
// otherwise. The position and the handle connections are left as they are.
void LayerItemWidget::resetForReuse()
{
    // An invalid QVariant removes a dynamic property, so DataPtr no longer ties the item to its
    // old layer.
    for (const QByteArray& name : dynamicPropertyNames())
        setProperty(name.constData(), QVariant());
    setSelected(false);
    // Going through setPressed makes a layer taken away in mid-press give back its share of the
    // counter.
    setPressed(false);
    m_resizedInPress = false;
    m_pressedButton = NoButton;
    m_dataType = PVWData;
    m_capacity.clear();
    m_inputSource.clear();
    m_defaultColor = QColor(70, 72, 80);
    m_showImage = false;
    m_alphaMapFile.clear();
    m_alphaMap = QImage();
    m_background = false;
    m_pgmEdit = false;
    m_windowRect = QRect();
    m_keyNo = 0;
    m_readFrame = nullptr;
    m_frame = QImage();
    m_keepRatio = false;
    m_ratio = 1.0;
    m_maxSize = QSizeF();
    m_minSize = QSizeF();
    m_drawDragRect = false;
    resize(QSizeF(180, 120));
    setOrderZ(0);
    // Comes last because it reads the background, data type and edit values reset above.
    updateHandles();
}

// Applies the ratio first, with the width leading, then the upper and lower limits; a limit of
// zero or less is off. With ratio 2 and a maximum of 400 by 100, a width of 600 becomes 600 by
// 300, is cut to 400 by 100 and ends as 200 by 100.
QSizeF LayerItemWidget::boundedSize(QSizeF size) const
{
    if (m_keepRatio && m_ratio > 0.0)
        size.setHeight(size.width() / m_ratio);
    if (m_maxSize.width() > 0 && size.width() > m_maxSize.width())
        size.setWidth(m_maxSize.width());
    if (m_maxSize.height() > 0 && size.height() > m_maxSize.height())
        size.setHeight(m_maxSize.height());
    if (m_minSize.width() > 0 && size.width() < m_minSize.width())
        size.setWidth(m_minSize.width());
    if (m_minSize.height() > 0 && size.height() < m_minSize.height())
        size.setHeight(m_minSize.height());
    if (m_keepRatio && m_ratio > 0.0) {
        // The limits may have broken the ratio; keep the side that still fits.
        if (!qFuzzyCompare(size.width() / size.height(), m_ratio))
            size.setWidth(size.height() * m_ratio);
    }
    return size;
}

void LayerItemWidget::placeHandles()
{
    const QRectF r = boundingRect();
    m_handles[CircleItem::TopLeft]->setCentre(r.topLeft());
    m_handles[CircleItem::TopRight]->setCentre(r.topRight());
    m_handles[CircleItem::BottomRight]->setCentre(r.bottomRight());
    m_handles[CircleItem::BottomLeft]->setCentre(r.bottomLeft());
}

void LayerItemWidget::updateHandles()
{
    const bool editable = !m_background && (m_dataType == PVWData || m_pgmEdit);
    for (CircleItem* handle : m_handles) {
        // Handles show on any selected layer but react only on an editable one.
        handle->setVisible(isSelected());
        handle->setEnabled(editable);
        handle->enableControlSource(editable);
    }
}

void LayerItemWidget::onHandleDragged(CircleItem* handle, const QPointF& scenePos)
{
    if (m_background || !userMovable())
        return;
    // The corner opposite the dragged one stays where it is, and the new size is measured from
    // there to the pointer.
    const QRectF r = sceneBoundingRect();
    QPointF fixed;
    switch (handle->handleType()) {
    case CircleItem::TopLeft: fixed = r.bottomRight(); break;
    case CircleItem::TopRight: fixed = r.bottomLeft(); break;
    case CircleItem::BottomRight: fixed = r.topLeft(); break;
    default: fixed = r.topRight(); break;
    }
    // normalized keeps the sides positive when the pointer crosses the fixed corner. For a layer
    // at (100, 100) of 180 by 120, dragging the top left to (50, 70) holds (280, 220) and gives
    // 230 by 150.
    const QSizeF size = boundedSize(QRectF(fixed, scenePos).normalized().size());
    QPointF topLeft;
    // The position is counted back from the fixed corner rather than taken from the pointer, as
    // boundedSize may have changed the size.
    switch (handle->handleType()) {
    case CircleItem::TopLeft: topLeft = fixed - QPointF(size.width(), size.height()); break;
    case CircleItem::TopRight: topLeft = QPointF(fixed.x(), fixed.y() - size.height()); break;
    case CircleItem::BottomRight: topLeft = fixed; break;
    default: topLeft = QPointF(fixed.x() - size.width(), fixed.y()); break;
    }
    // setPos expects parent coordinates, while the corner was worked out in scene coordinates.
    setPos(parentItem() ? parentItem()->mapFromScene(topLeft) : topLeft);
    resize(size);
    m_resizedInPress = true;
    emit resizing(this);
}

void LayerItemWidget::onHandleReleased()
{
    // The press ends first, so receivers of resized no longer find this layer pressed.
    setPressed(false);
    // A click on a handle without a drag reports the selection but no resize.
    if (m_resizedInPress) {
        m_resizedInPress = false;
        emit resized(this);
    }
    emit selected(this, true);
}

void LayerItemWidget::setPressed(bool pressed)
{
    // A repeated value must not count twice, or the shared counter would drift from the number of
    // pressed layers.
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    s_pressedItems += pressed ? 1 : -1;
    emit mousePressedChanged(pressed);
}

QRectF LayerItemWidget::buttonRect(Button button) const
{
    if (button == NoButton)
        return QRectF();
    // From the right: close, lock, auto fill, full screen.
    const int slot = CloseButton - int(button);
    // A button and its gap take 17 pixels, so on a layer 180 wide the close button starts at x 159
    // and the lock at 142. This relies on the enum values running in sequence up to CloseButton.
    return QRectF(m_size.width() - 4 - (slot + 1) * (kButtonSize + 3), 4, kButtonSize, kButtonSize);
}

LayerItemWidget::Button LayerItemWidget::buttonAt(const QPointF& pos) const
{
    // An unselected layer, or one less than 76 wide or 22 high, has no buttons. drawButtons asks
    // here too, so what is drawn and what reacts stay in step.
    if (!isSelected() || m_size.width() < 4 * (kButtonSize + 3) + 8 || m_size.height() < kButtonSize + 8)
        return NoButton;
    for (Button b : {FullScreenButton, AutoFillButton, LockButton, CloseButton}) {
        if (buttonRect(b).contains(pos))
            return b;
    }
    return NoButton;
}

QVariant LayerItemWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Sent before the move takes effect, with the new position in parent coordinates. The setPos
    // calls of a handle drag or a pinch lead here too.
    if (change == ItemPositionChange && !m_background)
        emit moving(this, value.toPointF());
    if (change == ItemSelectedHasChanged) {
        updateHandles();
        // Only the loss of selection is reported here; the release handlers send selected with
        // true.
        if (!value.toBool())
            emit selected(this, false);
    }
    return QGraphicsObject::itemChange(change, value);
}

bool LayerItemWidget::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(event));
    return QGraphicsObject::sceneEvent(event);
}

bool LayerItemWidget::gestureEvent(QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch || !userMovable())
        return false;
    event->accept(pinch);
    switch (pinch->state()) {
    case Qt::GestureStarted:
        m_gestureStartSize = m_size;
        break;
    case Qt::GestureUpdated: {
        if (m_gestureStartSize.isEmpty())
            m_gestureStartSize = m_size;
        const QPointF centre = sceneBoundingRect().center();
        // The factor counts from the start of the pinch, so it must scale the size stored then;
        // applied to m_size it would compound. A start of 200 by 100 at 1.5 gives 300 by 150.
        const QSizeF size = boundedSize(m_gestureStartSize * pinch->totalScaleFactor());
        setPos(centre - QPointF(size.width() / 2, size.height() / 2));
        resize(size);
        emit resizing(this);
        break;
    }
    case Qt::GestureFinished:
    case Qt::GestureCanceled:
        m_gestureStartSize = QSizeF();
        emit gestureResized(this);
        break;
    default:
        break;
    }
    return true;
}

void LayerItemWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press on a button skips the base class, so it neither changes the selection nor starts a
    // move.
    m_pressedButton = event->button() == Qt::LeftButton ? buttonAt(event->pos()) : NoButton;
    if (m_pressedButton != NoButton)
        event->accept();
    else
        QGraphicsObject::mousePressEvent(event);
    setPressed(true);
}

void LayerItemWidget::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class would move the item, so a drag that began on a button or on a fixed layer
    // stops here.
    if (m_pressedButton != NoButton || !userMovable())
        return;
    QGraphicsObject::mouseMoveEvent(event);
}

void LayerItemWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Copied and cleared before any signal goes out, so the next press starts fresh whatever the
    // receivers do.
    const Button pressedButton = m_pressedButton;
    m_pressedButton = NoButton;
    QGraphicsObject::mouseReleaseEvent(event);
    setPressed(false);
    emit selected(this, true);
    // A button fires only if the release lands on the one that was pressed; sliding off it
    // cancels.
    if (pressedButton == NoButton || buttonAt(event->pos()) != pressedButton)
        return;
    switch (pressedButton) {
    case FullScreenButton: emit fullScreen(this); break;
    case AutoFillButton: emit autoFillClicked(this); break;
    case LockButton: emit lockClicked(this); break;
    case CloseButton: emit closed(this); break;
    default: break;
    }
}

void LayerItemWidget::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseDoubleClickEvent(event);
    detail::reportAfterEvent(this, [this] { emit doubleClicked(); });
}

void LayerItemWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    if (r.isEmpty())
        return;
    painter->save();
    const bool image = m_showImage && !m_frame.isNull();
    // The cut layer is built on an image of its own, because the same cut made directly on the
    // painter would also erase what lies below.
    if (!m_alphaMap.isNull()) {
        // The shape picture's alpha cuts the content.
        QImage content(r.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        content.fill(Qt::transparent);
        QPainter p(&content);
        if (image)
            p.drawImage(QRectF(content.rect()), m_frame);
        else
            p.fillRect(content.rect(), m_defaultColor);
        // Keeps each content pixel in proportion to the map's alpha, with the map stretched to the
        // layer's size.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QRectF(content.rect()), m_alphaMap);
        p.end();
        painter->drawImage(r, content);
    } else if (image) {
        painter->drawImage(r, m_frame);
    } else {
        painter->fillRect(r, m_defaultColor);
    }

    QPen outline(m_background ? QColor(150, 150, 150) : QColor(200, 200, 204), 1);
    outline.setCosmetic(true);
    if (m_background)
        outline.setStyle(Qt::DashLine);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);

    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setPen(QColor(235, 235, 235));
    const QFontMetrics fm(font);
    const QRectF textRect = r.adjusted(4, 2, -4, -2);
    if (!m_inputSource.isEmpty())
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignBottom,
                          fm.elidedText(m_inputSource, Qt::ElideRight, int(textRect.width())));
    if (!m_capacity.isEmpty())
        painter->drawText(textRect, Qt::AlignRight | Qt::AlignBottom, m_capacity);

    if (isSelected()) {
        QPen pen(kSelectedColor, 2);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->drawRect(r);
    }
    if (m_drawDragRect) {
        drawDragRect(painter);
        m_drawDragRect = false;
    }
    if (isSelected())
        drawButtons(painter);
    painter->restore();
}

void LayerItemWidget::drawDragRect(QPainter* painter)
{
    QPen pen(QColor(255, 200, 0), 2);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(QColor(255, 200, 0, 90));
    painter->drawRect(centerRect());
}

void LayerItemWidget::drawButtons(QPainter* painter)
{
    // Asking about the close button settles it for all four, as buttonAt applies the same size and
    // selection test to each.
    if (buttonAt(buttonRect(CloseButton).center()) != CloseButton)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    for (Button b : {FullScreenButton, AutoFillButton, LockButton, CloseButton}) {
        const QRectF br = buttonRect(b);
        painter->setPen(Qt::NoPen);
        painter->setBrush(b == CloseButton ? QColor(200, 60, 60) : QColor(40, 42, 48, 220));
        painter->drawRoundedRect(br, 2, 2);
        QPen pen(Qt::white, 1.4);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Leaves a field of 7 by 7 for the symbol.
        const QRectF in = br.adjusted(3.5, 3.5, -3.5, -3.5);
        switch (b) {
        case FullScreenButton:
            painter->drawRect(in);
            break;
        case AutoFillButton:
            painter->drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
            painter->drawLine(QPointF(in.center().x(), in.top()), QPointF(in.center().x(), in.bottom()));
            break;
        case LockButton:
            painter->drawRect(in.adjusted(0, in.height() / 2, 0, 0));
            // drawArc counts in sixteenths of a degree, so this draws the upper half of the
            // ellipse.
            painter->drawArc(in.adjusted(1.5, 0, -1.5, -in.height() / 2 + 2), 0, 180 * 16);
            break;
        default:
            painter->drawLine(in.topLeft(), in.bottomRight());
            painter->drawLine(in.topRight(), in.bottomLeft());
            break;
        }
    }
}

} // namespace Fenwald
