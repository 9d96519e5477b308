/*
 * Paints a video frame scaled to the widget, with a border on top. setVideoFrame just stores the
 * frame and refreshVideo asks for the repaint, so callers need both; without a frame only the
 * border is drawn.
 */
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
    // Large reductions go through a fast pass to twice the target, which leaves less for the slow
    // smooth pass. 1920x1080 to 320x180 passes through 640x360; to 640x360 it is smoothed
    // directly, as 4 * 640 exceeds 1920.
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
        // Scaling is repeated only for a new frame or widget size, so other repaints reuse
        // m_scaled.
        if (m_scaledKey != m_frame.cacheKey() || m_scaled.size() != size()) {
            m_scaled = thumbnailOf(m_frame.toImage(), size());
            m_scaledKey = m_frame.cacheKey();
        }
        painter.drawImage(rect(), m_scaled);
    }
    // The border as four one-pixel bands: an outlined rectangle on the last pixel row and
    // column loses edges once the screen scales by a fraction.
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, 1, borderColor());
    painter.fillRect(0, h - 1, w, 1, borderColor());
    painter.fillRect(0, 0, 1, h, borderColor());
    painter.fillRect(w - 1, 0, 1, h, borderColor());
}

void VideoPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter);
}

} // namespace Widgets
} // namespace Korvo
