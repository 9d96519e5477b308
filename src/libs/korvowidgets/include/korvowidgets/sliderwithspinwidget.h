/*
 * Two parallel editors, one for int and one for double, each pairing a slider with a spin box. A
 * slider move goes to its slot, and a finished spin box edit goes to another; each side can then
 * update its partner. The connect and disconnect helpers exist because such an update would
 * otherwise echo back as a new change. Code outside listens to the value signal and to the press
 * and release signals.
 */
#pragma once
// One-number editors: a label, a horizontal slider and a spin box in one row, kept in
// step. The integer editor uses the same units on both; the decimal editor's slider
// counts hundredths. The spin box reaches the slider only when its editing finishes.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QSlider;
class QSpinBox;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT SliderWithSpinWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SliderWithSpinWidget(QWidget* parent = nullptr);
    ~SliderWithSpinWidget() override;

    void setLabelName(QString text);
    QString getLabelName() const;
    void setLabelWidgetMaxLength(int width);
    void setStretchPara(int label, int slider, int spinBox);
    // Hides QWidget's non-virtual method of the same name. A call through a QWidget or QFrame
    // pointer reaches the base version and not this one.
    void setContentsMargins(int left, int top, int right, int bottom);
    // The slider and the spin box have separate steps and, below, separate ranges; setting one
    // does not imply the other, so keep them matched.
    void setSingleStep(int sliderStep, int spinStep);
    void setSliderRange(int minimum, int maximum);
    void setSpinBoxRange(int minimum, int maximum);
    void setSliderValue(int value);
    void setSpinBoxValue(int value);
    int getSpinBoxValue() const;
    QSlider* getColorSlider() const { return m_slider; }
    QLabel* getLabel() const { return m_label; }
    void getSliderRange(int& minimum, int& maximum) const;
    void getSpinBoxRange(int& minimum, int& maximum) const;
    QString readlLabelText() const;
    int realLabelTextWidth() const;
    QSpinBox* getSpinBox() const { return m_spinBox; }

signals:
    void signal_spinboxValueChanged(int value);
    void signal_sliderPressed();
    void signal_sliderReleased();

public slots:
    void slot_sliderValueChanged(int value);
    // Waiting for the end of editing keeps half-typed numbers away from the slider: typing 1920
    // passes through 1, 19 and 192 first.
    void slot_spinboxeditFinished();
    void slot_SliderPressed();
    void slot_SliderReleased();

private:
    void initWidget();
    void connectSlider();
    void disconnectSlider();

    QLabel* m_label;
    QSlider* m_slider;
    QSpinBox* m_spinBox;
    QHBoxLayout* m_layout;
};

// On this slider 5994 stands for 59.94 in the spin box. Going the other way needs rounding: 0.29 *
// 100 lies just below 29 in binary floating point, and a plain cast to int would give 28.
class KORVOWIDGETS_EXPORT SliderWithDoubleSpinWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SliderWithDoubleSpinWidget(QWidget* parent = nullptr);
    ~SliderWithDoubleSpinWidget() override;

    void setLabelName(QString text);
    QString getLabelName() const;
    void setLabelWidgetMaxLength(int width);
    void setStretchPara(int label, int slider, int spinBox);
    void setContentsMargins(int left, int top, int right, int bottom);
    // Both steps are int, so a fractional argument is cut before the call: 0.5 arrives as 0.
    void setSingleStep(int sliderStep, int spinStep);
    void setSliderRange(int minimum, int maximum);
    void setSpinBoxRange(double minimum, double maximum);
    void setSliderValue(int value);
    void setSpinBoxValue(double value);
    double getSpinBoxValue() const;
    double getSpinBoxMaxValue() const;
    QSlider* getColorSlider() const { return m_slider; }
    QDoubleSpinBox* getSpinBox() const { return m_spinBox; }

signals:
    void signal_spinboxValueChanged(double value);
    void signal_sliderPressed();
    void signal_sliderReleased();

public slots:
    void slot_sliderValueChanged(int value);
    void slot_spinboxeditFinished();
    void slot_sliderPressed();
    void slot_sliderReleased();

private:
    void initWidget();
    void connectSlider();
    void disconnectSlider();
    // This editor has a second pair for its spin box, which the integer editor lacks, so either
    // direction can be silenced separately.
    void connectSpinBox();
    void disconnectSpinBox();

    QLabel* m_label;
    QSlider* m_slider;
    QDoubleSpinBox* m_spinBox;
    QHBoxLayout* m_layout;
};

} // namespace Widgets
} // namespace Korvo
