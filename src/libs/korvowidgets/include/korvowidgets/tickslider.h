#pragma once
// A horizontal slider with evenly spaced ticks drawn as dots over it: while dragged it
// reports the tick it heads for, on release it snaps there, a click on a dot jumps to it.
// And a push button that reports a left press at once.

#include <korvowidgets/korvowidgets_global.h>

#include <QPushButton>
#include <QSlider>

class QButtonGroup;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TickSlider : public QSlider
{
    Q_OBJECT
public:
    explicit TickSlider(QWidget* parent = nullptr);
    ~TickSlider() override;

    void setTickNumber(int count);
    void setSpcing(int spacing);
    void initOutValue(int value) { m_outValue = value; }
    void initSliderParam();
    void setTickPosition(int index);

    int currentTick() const { return m_currentTick; }
    int outValue() const { return m_outValue; }
    QButtonGroup* tickGroup() const { return m_group; }

signals:
    void signal_sliderValueChanged(int value);

protected:
    void sliderChange(SliderChange change) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createConects();
    void reLayoutSlider();
    void resetIncreaseOutValue();
    void resetDecreaseOutValue();
    void setSliderParam(int index);
    int tickIndexOf(int value) const;
    QString dotStyle(int index) const;

    int m_tickCount = 3;
    int m_dotSize = 14;
    int m_currentTick = -1;
    int m_lastValue = 0;
    int m_outValue = 0;
    int m_spacing = 50;
    QButtonGroup* m_group;
};

class KORVOWIDGETS_EXPORT PushButtoneEX : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtoneEX(QWidget* parent = nullptr);

signals:
    void sig_PressEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Widgets
} // namespace Korvo
