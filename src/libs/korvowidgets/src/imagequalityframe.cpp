/*
 * Stacks contrast, brightness and special colour controls with separator lines between them, and
 * presents them as one editor. Changes made in the controls leave through this frame's own
 * signals, while getImageQuality() and setImageQuality() move the whole set of values at once. The
 * second class, ILabel, pairs a caption with a line edit and forwards its calls to one or the
 * other.
 */
#include <korvowidgets/imagequalityframe.h>

#include "stripparts.h"

#include <korvowidgets/colorwidget.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/frameline.h>
#include <korvowidgets/specialcolorwidget.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

ImageQualityFrame::ImageQualityFrame(QWidget* parent) : QFrame(parent)
{
    // The order matters: createConnects() uses the three controls that createWidgets() creates.
    createWidgets();
    createConnects();
}

ImageQualityFrame::~ImageQualityFrame()
{
    detachChildren(this);
}

void ImageQualityFrame::createWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    auto rowOf = [layout](QWidget* w) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(w);
        layout->addLayout(row);
    };
    auto line = [this, layout] {
        auto* row = new QHBoxLayout;
        FrameLine::createHorizontalLine(row, this, 1, 8);
        row->setContentsMargins(0, 8, 0, 8);
        layout->addLayout(row);
    };
    m_contrast = new ColorWidget(this);
    m_contrast->setColorTitle(tr("Contrast"));
    m_contrast->setRange(0, 100, 50);
    rowOf(m_contrast);
    line();
    m_brightness = new ColorWidget(this);
    m_brightness->setColorTitle(tr("Brightness"));
    m_brightness->setRange(0, 100, 50);
    rowOf(m_brightness);
    line();
    m_special = new SpecialColorWidget(this);
    rowOf(m_special);
    layout->addStretch();
    // Needs all three controls to exist. Giving each the same caption width lines up their
    // columns.
    setLabelMaxLength(getMaxLengthLabelText());
}

// Signals are chained directly to signals, so no slot here changes the values. The special
// widget's names differ from the ones used here: its tone signal leaves as hue.
void ImageQualityFrame::createConnects()
{
    connect(m_brightness, &ColorWidget::signal_colorDataChanged, this, &ImageQualityFrame::signal_BrightnessChanged);
    connect(m_brightness, &ColorWidget::signal_resetButClicked, this, &ImageQualityFrame::signal_BrightnessValueReset);
    connect(m_contrast, &ColorWidget::signal_colorDataChanged, this, &ImageQualityFrame::signal_ContrastChanged);
    connect(m_contrast, &ColorWidget::signal_resetButClicked, this, &ImageQualityFrame::signal_ContrastValueReset);
    connect(m_special, &SpecialColorWidget::signal_gammaSpinBoxValueChanged, this,
            &ImageQualityFrame::signal_GammaChanged);
    connect(m_special, &SpecialColorWidget::signal_toneSpinBoxValueChanged, this, &ImageQualityFrame::signal_HueChanged);
    connect(m_special, &SpecialColorWidget::signal_saturaSpinBoxValueChanged, this,
            &ImageQualityFrame::signal_SaturationChanged);
}

// Each colour result combines the three channels of the control's colour with its separate overall
// value. The arguments are outputs only, and their previous contents are overwritten.
void ImageQualityFrame::getImageQuality(Model::s_RGBAll& contrast, Model::s_RGBAll& brightness, double& gamma,
                                        int& hue, int& saturation) const
{
    auto fill = [](const ColorWidget* w, Model::s_RGBAll& out) {
        const QColor c = w->getColorData();
        out = Model::s_RGBAll(c.red(), c.green(), c.blue(), w->getAllValue());
    };
    fill(m_contrast, contrast);
    fill(m_brightness, brightness);
    m_special->getSpecialColorPara(gamma, hue, saturation);
}

// The first three fields become the red, green and blue of a QColor, which is valid only for 0 to
// 255, and the fourth is passed on as the overall value. Gamma is a float here but a double in
// getImageQuality(), so a value read there and written back is rounded to float precision.
void ImageQualityFrame::setImageQuality(const Model::s_RGBAll& contrast, const Model::s_RGBAll& brightness,
                                        float gamma, int hue, int saturation)
{
    m_contrast->setColorData(QColor(contrast.m1, contrast.m2, contrast.m3), contrast.m4);
    m_brightness->setColorData(QColor(brightness.m1, brightness.m2, brightness.m3), brightness.m4);
    m_special->setSpecialColorPara(gamma, hue, saturation);
}

// Takes the largest of the three results: 60, 72 and 50 give 72, which the constructor path then
// hands to setLabelMaxLength().
int ImageQualityFrame::getMaxLengthLabelText()
{
    return qMax(m_contrast->getMaxLengthLabelText(),
                qMax(m_brightness->getMaxLengthLabelText(), m_special->getMaxLengthLabelText()));
}

void ImageQualityFrame::setLabelMaxLength(int width)
{
    m_contrast->setLabelMaxLength(width);
    m_brightness->setLabelMaxLength(width);
    m_special->setLabelMaxLength(width);
}

// Bit 0 stands for contrast and bit 1 for brightness; the special widget receives the full mask. A
// clear bit disables its control instead of leaving it unchanged: mask 2 with enable true turns
// brightness on and contrast off. With enable false both go off whatever the mask.
void ImageQualityFrame::setPropertyEnable(unsigned int mask, bool enable)
{
    m_contrast->setEnabled((mask & 1) && enable);
    m_brightness->setEnabled((mask & 2) && enable);
    m_special->setPropertyEnable(mask, enable);
}

// Same mask rule as setPropertyEnable(): mask 1 with visible true shows contrast and hides
// brightness. The separator lines are not touched.
void ImageQualityFrame::setPropertyVisible(unsigned int mask, bool visible)
{
    m_contrast->setVisible((mask & 1) && visible);
    m_brightness->setVisible((mask & 2) && visible);
    m_special->setPropertyVisible(mask, visible);
}

// Switches the special block as a whole, without regard to a mask.
void ImageQualityFrame::setSpecialColorWidgetVisiable(bool visible)
{
    m_special->setVisible(visible);
}

// ---- ILabel ----

ILabel::ILabel(QWidget* parent) : QLabel(parent)
{
    // The ILabel is itself a QLabel but serves as a container; the visible text sits in the inner
    // caption and edit. The edit must exist before createConnects() connects to it.
    createWidgets();
    createConnects();
}

ILabel::~ILabel()
{
    detachChildren(this);
}

void ILabel::createWidgets()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(this);
    m_caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit = new FixedBitLineEditEx(this);
    m_edit->setFixedHeight(32);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_edit->setMinimumWidth(40);
    layout->addWidget(m_caption);
    layout->addItem(new QSpacerItem(12, 12, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(m_edit);
    layout->addStretch();
}

void ILabel::createConnects()
{
    // editingFinished comes on Return or loss of focus, not on each keystroke. Setting the text
    // from code does not raise it, so setLabelValueText() causes no textChanged.
    connect(m_edit, &QLineEdit::editingFinished, this, &ILabel::textChanged);
}

// The next four act on the caption.
void ILabel::setLabelText(const QString& text) { m_caption->setText(text); }
QString ILabel::labelText() const { return m_caption->text(); }
void ILabel::setLabelFixedWidth(int width) { m_caption->setFixedWidth(width); }
void ILabel::setLabelProperty(const char* name, const QVariant& value) { m_caption->setProperty(name, value); }

// The tooltip shows the full text only when it does not fit: 120 pixels of text in a 100 pixel
// edit sets it, 80 pixels clears it. The width is the one at the time of the call, so a later
// resize does not update the tooltip.
void ILabel::setLabelValueText(const QString& text)
{
    m_edit->setText(text);
    m_edit->setToolTip(m_edit->fontMetrics().horizontalAdvance(text) >= m_edit->width() ? text : QString());
}

QString ILabel::valueText() const { return m_edit->text(); }
void ILabel::clear() { m_edit->clear(); }
void ILabel::setMaxLength(int length) { m_edit->setMaxLength(length); }
void ILabel::setValidator(const QValidator* validator) { m_edit->setValidator(validator); }
void ILabel::setValueFixedWidth(int width) { m_edit->setFixedWidth(width); }
void ILabel::setLineEditMinimumWidth(int width) { m_edit->setMinimumWidth(width); }
void ILabel::setLineEditMaximumWidth(int width) { m_edit->setMaximumWidth(width); }
// Applies to the edit; setLabelProperty() is the one for the caption. The QObject version is not
// virtual, so a call through a QObject or QWidget pointer sets the property on the ILabel itself.
void ILabel::setProperty(const char* name, const QVariant& value) { m_edit->setProperty(name, value); }
void ILabel::setDisabled(bool disabled) { m_edit->setDisabled(disabled); }
bool ILabel::hasFocus() const { return m_edit->hasFocus(); }
// Acts on the edit, as getLabelWidth() does, and the next setLabelValueText() replaces this
// tooltip.
void ILabel::setLabelToolTip(const QString& text) { m_edit->setToolTip(text); }
int ILabel::getLabelWidth() const { return m_edit->width(); }

} // namespace Widgets
} // namespace Korvo
