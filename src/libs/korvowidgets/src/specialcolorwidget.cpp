/*
 * Provides two colour adjustment panels with gamma, hue and saturation rows. SpecialColorWidget
 * builds them from the slider and spin box editors, passes their changes on through its own
 * signals, and clears m_emit while code sets the values so that those writes stay silent.
 * SpecialColorsWidget uses ZelkSliderLineEditWidget rows instead and has no such flag: it joins
 * the rows' signals and its button straight to its own signals, and leaves the reset itself to the
 * receiver.
 */
#include <korvowidgets/specialcolorwidget.h>

#include "stripparts.h"

#include <korvowidgets/sliderwithspinwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace Korvo {
namespace Widgets {

SpecialColorWidget::SpecialColorWidget(QWidget* parent) : QFrame(parent)
{
    initSpecialColorWidget();
}

SpecialColorWidget::~SpecialColorWidget()
{
    detachChildren(this);
}

void SpecialColorWidget::initSpecialColorWidget()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 0, 8, 0);
    m_titleFrame = new QFrame(this);
    auto* titleRow = new QHBoxLayout(m_titleFrame);
    titleRow->setSpacing(16);
    titleRow->setContentsMargins(8, 0, 8, 0);
    auto* blank = new QFrame(m_titleFrame);
    blank->setMinimumWidth(40);
    blank->setAttribute(Qt::WA_DeleteOnClose);
    m_reset = new QPushButton(tr("Reset"), m_titleFrame);
    m_reset->setObjectName(QStringLiteral("pushButtonReset"));
    m_reset->setMinimumSize(60, 30);
    m_reset->setMaximumSize(100, 30);
    titleRow->addWidget(blank, 2);
    titleRow->addItem(new QSpacerItem(1, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // addItem takes no stretch factor, so the spacer at index 1 gets it here; the title row's
    // factors are then 2, 1 and 1.
    titleRow->setStretch(1, 1);
    titleRow->addWidget(m_reset, 1);
    layout->addWidget(m_titleFrame);

    m_gamma = new SliderWithDoubleSpinWidget(this);
    m_gamma->setLabelName(tr("Gamma"));
    m_gamma->setSliderRange(0, 4);
    // The slider covers 0 to 400 hundredths, but the spin box stops at 0.25, so positions below 25
    // all read 0.25.
    m_gamma->setSpinBoxRange(0.25, 4.0);
    m_gamma->setStretchPara(3, 5, 2);
    m_hue = new SliderWithSpinWidget(this);
    m_hue->setLabelName(tr("Hue"));
    m_hue->setSliderRange(-180, 180);
    m_hue->setSpinBoxRange(-180, 180);
    m_saturation = new SliderWithSpinWidget(this);
    m_saturation->setLabelName(tr("Saturation"));
    m_saturation->setSliderRange(0, 100);
    m_saturation->setSpinBoxRange(0, 100);
    for (SliderWithSpinWidget* row : {m_hue, m_saturation}) {
        row->setStretchPara(3, 5, 2);
        row->setFrameShape(QFrame::StyledPanel);
        row->setFrameShadow(QFrame::Raised);
    }
    layout->addWidget(m_gamma);
    layout->addWidget(m_hue);
    layout->addWidget(m_saturation);

    connect(m_reset, &QPushButton::clicked, this, &SpecialColorWidget::slot_resetButtonClicked);
    connect(m_gamma, &SliderWithDoubleSpinWidget::signal_spinboxValueChanged, this,
            &SpecialColorWidget::slot_gammaSpinBoxValueChanged);
    connect(m_hue, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &SpecialColorWidget::slot_toneSpinBoxValueChanged);
    connect(m_saturation, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &SpecialColorWidget::slot_saturaSpinBoxValueChanged);
    // Needs the label names set above, since it measures them; the three rows then share one label
    // limit.
    const int longest = getMaxLengthLabelText();
    m_gamma->setLabelWidgetMaxLength(longest);
    m_hue->setLabelWidgetMaxLength(longest);
    m_saturation->setLabelWidgetMaxLength(longest);
}

// Writes the three values without telling listeners. The gamma editor does emit when its slider
// moves, and the cleared m_emit makes slot_gammaSpinBoxValueChanged drop that; the integer
// editors' setters are silent by themselves.
void SpecialColorWidget::setSpecialColorPara(double gamma, int hue, int saturation)
{
    m_emit = false;
    // Gamma goes in as hundredths: 1.5 becomes position 150, shown as 1.50.
    m_gamma->setSliderValue(int(std::lround(gamma * 100)));
    m_hue->setSliderValue(hue);
    m_saturation->setSliderValue(saturation);
    m_emit = true;
}

// Reads the spin boxes, not the sliders, so the values are the clamped ones on display; gamma is
// at least 0.25.
void SpecialColorWidget::getSpecialColorPara(double& gamma, int& hue, int& saturation) const
{
    gamma = m_gamma->getSpinBoxValue();
    hue = m_hue->getSpinBoxValue();
    saturation = m_saturation->getSpinBoxValue();
}

// Calls apply for all four parts, chosen or not, and passes true only for a part in the mask while
// on is true. A mask that matches GammaPart alone, with true, therefore turns gamma on and the
// other three off; with false, all four go off whatever the mask.
template <typename F>
void SpecialColorWidget::forParts(unsigned mask, bool on, F apply)
{
    const std::pair<QWidget*, unsigned> parts[] = {
        {m_titleFrame, TitlePart}, {m_gamma, GammaPart}, {m_hue, HuePart}, {m_saturation, SaturationPart}};
    for (const auto& p : parts)
        apply(p.first, (mask & p.second) != 0 && on);
}

void SpecialColorWidget::setPropertyEnable(unsigned int mask, bool enable)
{
    forParts(mask, enable, [](QWidget* w, bool on) { w->setEnabled(on); });
}

void SpecialColorWidget::setPropertyVisible(unsigned int mask, bool visible)
{
    forParts(mask, visible, [](QWidget* w, bool on) { w->setVisible(on); });
}

// Measures with this widget's font and overwrites m_longestLabel, so a larger width given earlier
// to setLabelMaxLength is dropped. The two extra letters from getLabelName are part of the
// measured text.
int SpecialColorWidget::getMaxLengthLabelText()
{
    const QFontMetrics fm = fontMetrics();
    m_longestLabel = qMax(fm.horizontalAdvance(m_gamma->getLabelName()),
                          qMax(fm.horizontalAdvance(m_hue->getLabelName()),
                               fm.horizontalAdvance(m_saturation->getLabelName())));
    return m_longestLabel;
}

// The stored limit can only grow here: with 80 stored, 60 leaves 80 and 120 raises it to 120.
void SpecialColorWidget::setLabelMaxLength(int width)
{
    m_longestLabel = qMax(m_longestLabel, width);
    m_gamma->setLabelWidgetMaxLength(m_longestLabel);
    m_hue->setLabelWidgetMaxLength(m_longestLabel);
    m_saturation->setLabelWidgetMaxLength(m_longestLabel);
}

void SpecialColorWidget::slot_gammaSpinBoxValueChanged(double value)
{
    if (m_emit)
        emit signal_gammaSpinBoxValueChanged(value);
}

void SpecialColorWidget::slot_toneSpinBoxValueChanged(int value)
{
    if (m_emit)
        emit signal_toneSpinBoxValueChanged(value);
}

void SpecialColorWidget::slot_saturaSpinBoxValueChanged(int value)
{
    if (m_emit)
        emit signal_saturaSpinBoxValueChanged(value);
}

// Resets to gamma 1.00, hue 0 and saturation 50. All three are set before the first signal, so a
// listener that calls getSpecialColorPara from it gets the full reset state. The signals are
// emitted directly and go out even if nothing changed.
void SpecialColorWidget::slot_resetButtonClicked()
{
    m_emit = false;
    m_gamma->setSliderValue(100);
    m_hue->setSliderValue(0);
    m_saturation->setSliderValue(50);
    m_emit = true;
    emit signal_gammaSpinBoxValueChanged(m_gamma->getSpinBoxValue());
    emit signal_toneSpinBoxValueChanged(m_hue->getSpinBoxValue());
    emit signal_saturaSpinBoxValueChanged(m_saturation->getSpinBoxValue());
}

SpecialColorsWidget::SpecialColorsWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    m_title = new QLabel(this);
    m_button = new QPushButton(this);
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_button);
    layout->addLayout(header);
    auto* frame = new QFrame(this);
    frame->setProperty("SpecialColor", true);
    auto* editors = new QVBoxLayout(frame);
    editors->setContentsMargins(0, 0, 0, 0);
    m_gammar = new ZelkSliderLineEditWidget(frame);
    m_gammar->setTitle(tr("Gammar"));
    m_hue = new ZelkSliderLineEditWidget(frame);
    m_hue->setTitle(tr("Hue"));
    m_saturation = new ZelkSliderLineEditWidget(frame);
    m_saturation->setTitle(tr("Saturation"));
    editors->addWidget(m_gammar);
    editors->addWidget(m_hue);
    editors->addWidget(m_saturation);
    layout->addWidget(frame);
    // qOverload<int> picks the int version of an overloaded signal. A row's report is passed on as
    // it comes, with no slot or filter in between.
    connect(m_gammar, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged), this,
            &SpecialColorsWidget::signal_GammarValueChanged);
    connect(m_hue, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged), this,
            &SpecialColorsWidget::signal_HueValueChanged);
    connect(m_saturation, qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged), this,
            &SpecialColorsWidget::signal_SaturationValueChanged);
    connect(m_button, &QPushButton::clicked, this, &SpecialColorsWidget::signal_resetSpecialColor);
}

SpecialColorsWidget::~SpecialColorsWidget()
{
    detachChildren(this);
}

void SpecialColorsWidget::setTitle(const QString& title) { m_title->setText(title); }
void SpecialColorsWidget::setButtonText(const QString& text) { m_button->setText(text); }
void SpecialColorsWidget::seGammarRange(int min, int max) { m_gammar->setRange(min, max); }
void SpecialColorsWidget::seHueRange(int min, int max) { m_hue->setRange(min, max); }
void SpecialColorsWidget::seSaturationRange(int min, int max) { m_saturation->setRange(min, max); }

} // namespace Widgets
} // namespace Korvo
