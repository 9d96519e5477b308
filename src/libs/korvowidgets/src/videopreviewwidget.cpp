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
            m_scaled = m_frame.toImage().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
