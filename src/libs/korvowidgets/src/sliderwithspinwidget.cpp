/*
 * Builds two one-row value editors, one for whole numbers and one for decimals, each a label, a
 * slider and a spin box. Moving the slider writes the spin box and emits
 * signal_spinboxValueChanged; finishing an edit in the spin box writes the slider and emits the
 * same signal. Where a write must not echo, the code cuts the slider's valueChanged connection,
 * sets the value and connects again. The integer editor uses one scale for both controls, while
 * the decimal editor's slider counts hundredths.
 */
#include <korvowidgets/sliderwithspinwidget.h>

#include "stripparts.h"

#include <korvowidgets/elidedtext.h>

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace Korvo {
namespace Widgets {

namespace {

// The row both editors share: label (right aligned, buddy of the slider), slider, spin box.
void buildRow(QFrame* frame, QHBoxLayout*& layout, QLabel*& label, QSlider*& slider, QAbstractSpinBox* spin)
{
    layout = new QHBoxLayout(frame);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 0, 8, 0);
    label = new QLabel(frame);
    label->setMinimumWidth(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    slider = new QSlider(Qt::Horizontal, frame);
    slider->setMinimumWidth(40);
    // The spin box arrives without a parent, so this hands its ownership to the frame; it must be
    // created before buildRow is called.
    spin->setParent(frame);
    spin->setFixedWidth(60);
    // The slider steps the value; without arrows the 60-px box holds five digits.
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    label->setBuddy(slider);
    layout->addWidget(label);
    layout->addWidget(slider);
    layout->addWidget(spin);
}

// The indexes follow the order in which buildRow adds the widgets, so a change there must be
// repeated here.
void stretch(QHBoxLayout* layout, int label, int slider, int spinBox)
{
    layout->setStretch(0, label);
    layout->setStretch(1, slider);
    layout->setStretch(2, spinBox);
}

} // namespace

// ---- integer editor ----

SliderWithSpinWidget::SliderWithSpinWidget(QWidget* parent) : QFrame(parent)
{
    initWidget();
}

SliderWithSpinWidget::~SliderWithSpinWidget()
{
    detachChildren(this);
}

void SliderWithSpinWidget::initWidget()
{
    m_spinBox = new QSpinBox;
    buildRow(this, m_layout, m_label, m_slider, m_spinBox);
    m_spinBox->setSingleStep(1);
    m_spinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_slider->setSingleStep(1);
    connectSlider();
    connect(m_slider, &QSlider::sliderPressed, this, &SliderWithSpinWidget::slot_SliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &SliderWithSpinWidget::slot_SliderReleased);
    connect(m_spinBox, &QSpinBox::editingFinished, this, &SliderWithSpinWidget::slot_spinboxeditFinished);
}

void SliderWithSpinWidget::connectSlider()
{
    connect(m_slider, &QSlider::valueChanged, this, &SliderWithSpinWidget::slot_sliderValueChanged,
            Qt::UniqueConnection);
}

// The null slot drops each valueChanged connection from the slider to this editor and leaves other
// receivers connected.
void SliderWithSpinWidget::disconnectSlider()
{
    disconnect(m_slider, &QSlider::valueChanged, this, nullptr);
}

void SliderWithSpinWidget::setLabelName(QString text) { m_label->setText(text); }
// Returns more than the label shows: "Hue" comes back as "Hueqq". SpecialColorWidget measures this
// longer text, which gives its label limit some slack.
QString SliderWithSpinWidget::getLabelName() const { return m_label->text() + QStringLiteral("qq"); }
// The floor of 20 matches the minimum width from buildRow, so the maximum cannot fall below the
// minimum.
void SliderWithSpinWidget::setLabelWidgetMaxLength(int width) { m_label->setMaximumWidth(qMax(20, width)); }
void SliderWithSpinWidget::setStretchPara(int label, int slider, int spinBox) { stretch(m_layout, label, slider, spinBox); }
void SliderWithSpinWidget::setContentsMargins(int l, int t, int r, int b) { m_layout->setContentsMargins(l, t, r, b); }

void SliderWithSpinWidget::setSingleStep(int sliderStep, int spinStep)
{
    m_slider->setSingleStep(sliderStep);
    m_spinBox->setSingleStep(spinStep);
}

void SliderWithSpinWidget::setSliderRange(int minimum, int maximum) { m_slider->setRange(minimum, maximum); }
void SliderWithSpinWidget::setSpinBoxRange(int minimum, int maximum) { m_spinBox->setRange(minimum, maximum); }

// Moves both controls without a signal: the slider is disconnected, and QSpinBox::setValue does
// not emit editingFinished. Each control clamps to its own range.
void SliderWithSpinWidget::setSliderValue(int value)
{
    disconnectSlider();
    m_slider->setValue(value);
    m_spinBox->setValue(value);
    connectSlider();
}

void SliderWithSpinWidget::setSpinBoxValue(int value) { m_spinBox->setValue(value); }
int SliderWithSpinWidget::getSpinBoxValue() const { return m_spinBox->value(); }

void SliderWithSpinWidget::getSliderRange(int& minimum, int& maximum) const
{
    minimum = m_slider->minimum();
    maximum = m_slider->maximum();
}

void SliderWithSpinWidget::getSpinBoxRange(int& minimum, int& maximum) const
{
    minimum = m_spinBox->minimum();
    maximum = m_spinBox->maximum();
}

QString SliderWithSpinWidget::readlLabelText() const { return fullText(m_label); }
int SliderWithSpinWidget::realLabelTextWidth() const { return fontMetrics().horizontalAdvance(readlLabelText()); }

void SliderWithSpinWidget::slot_sliderValueChanged(int value)
{
    m_spinBox->setValue(value);
    emit signal_spinboxValueChanged(value);
}

// editingFinished comes on Enter and on loss of focus, even when the number is unchanged, so
// receivers can get the same value again. With the slider disconnected, one edit gives one signal
// instead of two.
void SliderWithSpinWidget::slot_spinboxeditFinished()
{
    disconnectSlider();
    m_slider->setValue(m_spinBox->value());
    connectSlider();
    emit signal_spinboxValueChanged(m_spinBox->value());
}

void SliderWithSpinWidget::slot_SliderPressed() { emit signal_sliderPressed(); }
void SliderWithSpinWidget::slot_SliderReleased() { emit signal_sliderReleased(); }

// ---- decimal editor ----

SliderWithDoubleSpinWidget::SliderWithDoubleSpinWidget(QWidget* parent) : QFrame(parent)
{
    initWidget();
}

SliderWithDoubleSpinWidget::~SliderWithDoubleSpinWidget()
{
    detachChildren(this);
}

void SliderWithDoubleSpinWidget::initWidget()
{
    m_spinBox = new QDoubleSpinBox;
    buildRow(this, m_layout, m_label, m_slider, m_spinBox);
    m_spinBox->setSingleStep(0.01);
    m_spinBox->setDecimals(2);
    connectSlider();
    connect(m_slider, &QSlider::sliderPressed, this, &SliderWithDoubleSpinWidget::slot_sliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &SliderWithDoubleSpinWidget::slot_sliderReleased);
    connectSpinBox();
}

// UniqueConnection matters when a listener of signal_spinboxValueChanged calls setSpinBoxValue
// during slot_spinboxeditFinished: that already reconnects the slider, and the second connect must
// not double the slot.
void SliderWithDoubleSpinWidget::connectSlider()
{
    connect(m_slider, &QSlider::valueChanged, this, &SliderWithDoubleSpinWidget::slot_sliderValueChanged,
            Qt::UniqueConnection);
}

void SliderWithDoubleSpinWidget::disconnectSlider()
{
    disconnect(m_slider, &QSlider::valueChanged, this, nullptr);
}

void SliderWithDoubleSpinWidget::connectSpinBox()
{
    connect(m_spinBox, &QDoubleSpinBox::editingFinished, this, &SliderWithDoubleSpinWidget::slot_spinboxeditFinished,
            Qt::UniqueConnection);
}

void SliderWithDoubleSpinWidget::disconnectSpinBox()
{
    disconnect(m_spinBox, &QDoubleSpinBox::editingFinished, this, nullptr);
}

void SliderWithDoubleSpinWidget::setLabelName(QString text) { m_label->setText(text); }
QString SliderWithDoubleSpinWidget::getLabelName() const { return m_label->text() + QStringLiteral("qq"); }
void SliderWithDoubleSpinWidget::setLabelWidgetMaxLength(int width) { m_label->setMaximumWidth(qMax(20, width)); }
void SliderWithDoubleSpinWidget::setStretchPara(int label, int slider, int spinBox)
{
    stretch(m_layout, label, slider, spinBox);
}
void SliderWithDoubleSpinWidget::setContentsMargins(int l, int t, int r, int b) { m_layout->setContentsMargins(l, t, r, b); }

void SliderWithDoubleSpinWidget::setSingleStep(int sliderStep, int spinStep)
{
    m_slider->setSingleStep(sliderStep);
    m_spinBox->setSingleStep(spinStep);
}

// Takes whole units and stores hundredths: (0, 4) becomes 0 to 400, so position 150 stands for
// 1.50.
void SliderWithDoubleSpinWidget::setSliderRange(int minimum, int maximum)
{
    m_slider->setRange(minimum * 100, maximum * 100);
}

void SliderWithDoubleSpinWidget::setSpinBoxRange(double minimum, double maximum) { m_spinBox->setRange(minimum, maximum); }
// The value is in hundredths. The slider stays connected here, so a real change runs
// slot_sliderValueChanged, which fills the spin box and emits; setting the position it already has
// does nothing.
void SliderWithDoubleSpinWidget::setSliderValue(int value) { m_slider->setValue(value); }

// Unlike the integer editor's setter, this one emits, once per call, with the spin box's value
// after clamping and rounding to two decimals.
void SliderWithDoubleSpinWidget::setSpinBoxValue(double value)
{
    disconnectSlider();
    m_slider->setValue(static_cast<int>(value * 100));
    m_spinBox->setValue(value);
    connectSlider();
    emit signal_spinboxValueChanged(m_spinBox->value());
}

double SliderWithDoubleSpinWidget::getSpinBoxValue() const { return m_spinBox->value(); }
double SliderWithDoubleSpinWidget::getSpinBoxMaxValue() const { return m_spinBox->maximum(); }

void SliderWithDoubleSpinWidget::slot_sliderValueChanged(int value)
{
    // The value sent is read back from the spin box and may differ from the slider: with a minimum
    // of 0.25, position 10 gives 0.10 and 0.25 is sent.
    m_spinBox->setValue(value / 100.0);
    emit signal_spinboxValueChanged(m_spinBox->value());
}

void SliderWithDoubleSpinWidget::slot_spinboxeditFinished()
{
    disconnectSlider();
    // clearFocus can make the spin box emit editingFinished again, which would re-enter this slot
    // if it were still connected.
    disconnectSpinBox();
    m_spinBox->clearFocus();
    // Rounding picks the nearest position: 0.29 * 100 falls just below 29 in floating point and
    // still gives 29.
    m_slider->setValue(static_cast<int>(std::lround(m_spinBox->value() * 100)));
    emit signal_spinboxValueChanged(m_spinBox->value());
    connectSlider();
    connectSpinBox();
}

void SliderWithDoubleSpinWidget::slot_sliderPressed() { emit signal_sliderPressed(); }
void SliderWithDoubleSpinWidget::slot_sliderReleased() { emit signal_sliderReleased(); }

} // namespace Widgets
} // namespace Korvo
