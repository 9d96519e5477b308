#include <korvowidgets/videopreviewwidget.h>

#include <QPainter>

namespace Korvo {
namespace Widgets {

VideoPreviewWidget::VideoPreviewWidget(QWidget* parent) : QWidget(parent) {}

const QColor& VideoPreviewWidget::borderColor()
{
    static const QColor color(6, 175, 46, 255);
    return color;
}

QImage VideoPreviewWidget::thumbnailOf(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    if (picture.width() < 4 * size.width() || picture.height() < 4 * size.height())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void VideoPreviewWidget::setVideoFrame(QPixmap frame)
{
    m_frame = std::move(frame);
}

void VideoPreviewWidget::refreshVideo()
{
    update();
}

void VideoPreviewWidget::paintFrame(QPainter& painter)
{
    if (!m_frame.isNull()) {
        if (m_scaledKey != m_frame.cacheKey() || m_scaled.size() != size()) {
            m_scaled = thumbnailOf(m_frame.toImage(), size());
            m_scaledKey = m_frame.cacheKey();
        }
        painter.drawImage(rect(), m_scaled);
    }
    QPen pen(borderColor(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void VideoPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter);
}

} // namespace Widgets
} // namespace Korvo
