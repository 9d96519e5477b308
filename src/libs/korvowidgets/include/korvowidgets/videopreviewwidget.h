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
