/*
 * Shows a picture stretched to a size of its own, with a close handle on its top right corner.
 * Resizing changes only the target rectangle, while the visual area picks the part of the picture
 * that fills it. The handle follows both the selection and its own enable switch, and a click on
 * it leaves here as closeClicked.
 */
#include <fenwald/imageitem.h>

#include <fenwald/circleitem.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Fenwald {

ImageItem::ImageItem(const QImage& image, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_image(image), m_size(image.size())
{
    setFlag(ItemSendsGeometryChanges, true);
    m_circle = CircleItem::makeCloseHandle(this);
    m_circle->setVisible(false);
    connect(m_circle, &CircleItem::clicked, this, [this] {
        if (m_circleEnabled)
            emit closeClicked(this);
    });
    placeCircle();
}

QRectF ImageItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void ImageItem::resize(const QSize& size)
{
    prepareGeometryChange();
    m_size = QSizeF(qMax(0, size.width()), qMax(0, size.height()));
    placeCircle();
    update();
}

void ImageItem::setVisualAreaSize(const QSize& visual, const QSize& actual)
{
    // A visible 960 of an actual 1920 gives 0.5, so a picture 800 pixels wide shows its left 400.
    // A visible size that is negative or not below the actual one gives 1.0, the whole side.
    const auto share = [](int v, int a) { return (a > 0 && v >= 0 && v < a) ? double(v) / a : 1.0; };
    m_visualShare = QSizeF(share(visual.width(), actual.width()), share(visual.height(), actual.height()));
    update();
}

QRectF ImageItem::sourceRect() const
{
    return QRectF(0, 0, m_image.width() * m_visualShare.width(), m_image.height() * m_visualShare.height());
}

void ImageItem::setCircleEnable(bool enable)
{
    m_circleEnabled = enable;
    m_circle->setVisible(enable && isSelected());
    m_circle->setEnabled(enable);
}

void ImageItem::lockCircle(bool lock)
{
    // A locked picture keeps its size: its handle cannot drag it.
    m_locked = lock;
    m_circle->enableControlSource(false);
}

void ImageItem::placeCircle()
{
    m_circle->setCentre(QPointF(m_size.width(), 0));
}

void ImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_image.isNull())
        painter->drawImage(boundingRect(), m_image, sourceRect());
    if (isSelected()) {
        QPen pen(QColor(0, 145, 255), 2);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}

void ImageItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    emit mouseOver(this);
}

QVariant ImageItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Setting the flag and adding the handle in the constructor also land here, before m_circle is
    // set, so it is touched for a selection change only.
    if (change == ItemSelectedHasChanged)
        m_circle->setVisible(m_circleEnabled && value.toBool());
    return QGraphicsObject::itemChange(change, value);
}

} // namespace Fenwald
