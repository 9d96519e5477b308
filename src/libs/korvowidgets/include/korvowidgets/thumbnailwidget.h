#pragma once
// A preview with a selection rectangle the user moves and resizes (corner and edge
// grips, thirds grid, veil outside it) and, in matting mode, a pick-up cross-hair.
// Positions towards the caller are in source pixels of the total size given.

#include <korvowidgets/videopreviewwidget.h>

#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace Korvo {
namespace Widgets {

enum enDragState {
    DragNone = 0,
    DragTopLeft = 1,
    DragTop = 2,
    DragTopRight = 3,
    DragBottomLeft = 4,
    DragBottom = 5,
    DragBottomRight = 6,
    DragLeft = 7,
    DragRight = 8,
    DragMove = 9
};

class KORVOWIDGETS_EXPORT ThumbnailWidget : public VideoPreviewWidget
{
    Q_OBJECT
public:
    explicit ThumbnailWidget(QWidget* parent = nullptr);

    void setDragEable(bool on) { m_dragEnabled = on; }
    void setEnablePickUp(bool on) { m_pickUpEnabled = on; }
    void setMattingEnalbe(bool on);
    void setPickUpPoint(QPoint source);
    QPoint getPickUpPoint();
    void setThumbnailRect(const QRect& source);
    void setThumbnailTolSize(const QSize& total);

    QRect selection() const { return m_selection; }
    QRect pictureArea() const { return m_area; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    int dragState() const { return m_dragState; }
    int hitTest(const QPoint& p) { return getDrageRectState(p); }

signals:
    void signal_ThumbnailRect(QRect rc);
    void signal_PickUpPoint(QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int getDrageRectState(const QPoint& p);
    void computeArea();
    void computeScales();
    QPoint toSource(const QPoint& p) const;
    QPoint toWidget(const QPoint& p) const;
    void layoutGrips();

    // 0-7 corner bars (two per corner: tl, tr, bl, br), 8-11 edge grips (top, bottom, left, right).
    std::array<QRect, 12> m_grips;
    int m_dragState = DragNone;
    QRect m_selection;
    QRect m_pressSelection;
    QRect m_area;
    QRect m_sourceSelection;
    QPoint m_pressPoint;
    QSize m_total;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    bool m_dragEnabled = false;
    bool m_pickUpEnabled = false;
    QPoint m_pickPoint;
    QPoint m_sourcePickPoint;
    bool m_matting = false;
    QMutex m_mutex;
    QColor m_borderColor{205, 205, 205};
    QColor m_frameColor{128, 128, 128};
    QColor m_gripColor{255, 255, 255};
    QColor m_gridColor{240, 240, 240};
    QColor m_pickColor{0, 255, 0};
    int m_borderWidth = 2;
    int m_gripThickness = 3;
    int m_gridRows = 2;
    int m_gridColumns = 2;
    int m_pickPenWidth = 3;
    int m_pickHalf = 9;
};

} // namespace Widgets
} // namespace Korvo
