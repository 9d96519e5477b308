#pragma once
// The on-screen T-bar: a vertical slider (0..64) with a column of twelve LEDs. User moves
// report (current fraction, previous fraction); outside drivers position it silently.

#include <korvowidgets/korvowidgets_global.h>

#include <QDialog>

class QFrame;
class QSlider;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT tbar : public QDialog
{
    Q_OBJECT
public:
    // Which end the LED column fills from: 0 from the bottom, 1 from the top.
    enum TbarDirection { FromBottom = 0, FromTop = 1 };
    Q_ENUM(TbarDirection)

    explicit tbar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void enable(bool on);
    void setLed(double level);
    QSlider* slider() const { return m_slider; }
    // LED n (1 at the bottom .. 12 at the top).
    QToolButton* led(int n) const;
    double previousFraction() const { return m_previous; }

signals:
    void percentChanged(double cur, double prev);

public slots:
    void turnOffLed();
    void setCurValue(double nValue);
    void setTbarDirection(TbarDirection dir) { m_direction = dir; }
    TbarDirection getTbarDirection() { return m_direction; }
    void setDirectionEnable(bool enable) { m_directionEnabled = enable; }
    double getCurrentTBarPercentage();

private slots:
    void slider_changed(int value);

private:
    double m_previous = 0.0;
    TbarDirection m_direction = FromBottom;
    bool m_directionEnabled = false;
    QFrame* m_frame;
    QSlider* m_slider;
};

} // namespace Widgets
} // namespace Korvo
