#pragma once
// Paints one video frame stretched over the widget with a thin green border.

#include <korvowidgets/korvowidgets_global.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT VideoPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPreviewWidget(QWidget* parent = nullptr);

    // The stored frame, writable in place.
    QPixmap& getVideoFrame() { return m_frame; }
    void setVideoFrame(QPixmap frame);
    void refreshVideo();

    static const QColor& borderColor();
    // The picture brought to `size` (aspect ratio ignored) for a thumbnail. A picture
    // many times larger is sampled at twice the size and then smoothed, so the cost
    // follows the thumbnail's size, not the picture's (a 4K frame costs what a small one
    // does); a smaller one is scaled smoothly.
    static QImage thumbnailOf(const QImage& picture, const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintFrame(QPainter& painter);

private:
    QPixmap m_frame;
    // The frame scaled to the widget, kept while neither changes.
    QImage m_scaled;
    qint64 m_scaledKey = 0;
};

} // namespace Widgets
} // namespace Korvo
