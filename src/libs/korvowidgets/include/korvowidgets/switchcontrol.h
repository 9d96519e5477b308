/*
 * A hand-painted switch whose logical state and thumb position are separate: the state is a bool,
 * while a timer moves the thumb. During the glide, isToggled() and the thumb's place need not
 * agree.
 */
#pragma once
// An on/off slide switch: a rounded track with a thumb that glides to its end.

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT SwitchControl : public QWidget
{
    Q_OBJECT
public:
    explicit SwitchControl(QWidget* parent = nullptr);

    bool isToggled() const { return m_toggled; }
    void setToggle(bool checked);
    // The colour setters store the value without requesting a repaint, so a new colour shows at
    // the next paint; call update() to show it at once.
    void setBackgroundColor(const QColor& color) { m_background = color; }
    void setCheckedColor(const QColor& color) { m_checkedColor = color; }
    void setDisbaledColor(const QColor& color) { m_offColor = color; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    double thumbPosition() const { return m_x; }
    bool isAnimating() const { return m_timer.isActive(); }
    QColor checkedColor() const { return m_checkedColor; }
    QColor offColor() const { return m_offColor; }

signals:
    void toggled(bool checked);

private slots:
    void onTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_toggled = false;
    QColor m_background{Qt::green};
    QColor m_checkedColor{Qt::green};
    QColor m_offColor{71, 74, 83, 255};
    QColor m_thumbColor{Qt::white};
    // Kept as a double so the thumb can move by fractions of a pixel per tick.
    double m_x = 8.0;
    double m_y = 8.0;
    qint16 m_thumb = 16;
    qint16 m_margin = 3;
    // A member and not a heap object, so it is destroyed with the switch and cannot fire
    // afterwards.
    QTimer m_timer;
};

} // namespace Widgets
} // namespace Korvo
