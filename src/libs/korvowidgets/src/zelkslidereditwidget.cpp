/*
 * Combines a title, a slider, a spin box and two step buttons into one control for an integer
 * value. The slider holds the value; the spin box shows it converted by the active mode and
 * m_scale. Changes meet in slot_sliderValueChanged, which writes the spin box, emits
 * sig_CurValueChanged and notes the value in m_last. m_editGuard marks writes made by the control
 * itself, and m_propagations counts reports so that none is doubled. Set mode, factor and scale
 * before the range and the value, since changing them converts nothing already shown.
 */
#include <korvowidgets/zelkslidereditwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/pressgesture.h>

#include "stripparts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtDebug>
#include <QtMath>

namespace Korvo {
namespace Widgets {

namespace {

// Holds the spin box's editing-finished handling off while the control writes it.
struct EditGuard
{
    // A depth rather than a flag, because guards nest: setCurValue holds one while
    // slot_sliderValueChanged takes another, and the inner end must not lift the outer one.
    explicit EditGuard(int& depth) : d(depth) { ++d; }
    ~EditGuard() { --d; }
    int& d;
};

QToolButton* makeStepButton(QWidget* parent, const char* property)
{
    auto* b = new QToolButton(parent);
    b->setFixedSize(51, 32);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setProperty(property, true);
    return b;
}

} // namespace

ZelkSliderLineEditWidget::ZelkSliderLineEditWidget(QWidget* parent) : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setFixedWidth(80);
    m_title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_title->setProperty("SliderLineEditLineLabel", true);
    m_slider = new NSliderEX(Qt::Horizontal, this);
    m_slider->setSingleStep(1);
    m_slider->setMinimumWidth(150);
    m_slider->setProperty("SliderLineEditSlider", true);
    m_spin = new NDoubleSpinBox(this);
    m_spin->setDecimals(0);
    m_spin->setFixedSize(65, 30);
    m_spin->setAlignment(Qt::AlignCenter);
    m_spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spin->setProperty("NDoubleSpinBox", true);
    m_spin->setProperty("SliderLineEditLineEdit", true);
    m_spin->setProperty("Strell_VK", QStringLiteral("Vk_NumberFloat"));
    m_spin->setAttribute(Qt::WA_AcceptTouchEvents);
    m_spin->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_minus = makeStepButton(this, "SliderLineEditLineSubtract");
    m_plus = makeStepButton(this, "SliderLineEditLinePlus");
    setStepButtonIcons(m_minus, m_plus);
    m_moveTimer = new QTimer(this);
    m_moveTimer->setInterval(100);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_title, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addWidget(m_slider, 0, Qt::AlignVCenter);
    layout->addWidget(m_spin, 0, Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_minus);
    buttons->addWidget(m_plus);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignVCenter);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMaximumWidth(1180);

    connect(m_slider, &QSlider::sliderPressed, this, &ZelkSliderLineEditWidget::slot_SliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &ZelkSliderLineEditWidget::slot_SliderReleased);
    connect(m_slider, &QSlider::sliderMoved, this, &ZelkSliderLineEditWidget::signal_sliderMoved);
    connect(m_slider, &QSlider::valueChanged, this, &ZelkSliderLineEditWidget::slot_pressSliderValueChanged);
    // One step per press: Qt presses a held button again each time the mouse slides back
    // onto it, which would send the step (or the unchanged end value) once more.
    connectPressGesture(m_plus, this, [this] { slot_AddValue(); });
    connectPressGesture(m_minus, this, [this] { slot_Subtraction(); });
    connect(m_spin, &QDoubleSpinBox::editingFinished, this, &ZelkSliderLineEditWidget::slot_LineEidtValueFinsh);
    connect(m_moveTimer, &QTimer::timeout, this, &ZelkSliderLineEditWidget::slot_sliderChanged);
    // Needed for eventFilter to see the spin box's events.
    m_spin->installEventFilter(this);
}

ZelkSliderLineEditWidget::~ZelkSliderLineEditWidget()
{
    detachChildren(this);
}

void ZelkSliderLineEditWidget::setSpin(double value)
{
    m_spin->setValue(value);
}

// Shows and reports v. The slider is often at v already, when its own signal led here; setting it
// again then emits nothing, so the call does not recurse.
void ZelkSliderLineEditWidget::slot_sliderValueChanged(int v)
{
    EditGuard guard(m_editGuard);
    // Tells setSliderReportingOnce that the slider's signal has already led to a report.
    ++m_propagations;
    if (m_multiple) {
        if (m_sync)
            setSpin(v * m_factor * m_scale);
        m_slider->setValue(v);
        emit sig_CurValueChanged(v);
    } else {
        if (m_sync)
            setSpin(double(v) * m_scale);
        m_slider->setValue(v);
        emit sig_CurValueChanged(v);
        if (m_double) {
            // With one or two decimals the slider counts hundredths: at a scale of 1, 220 is shown
            // as 2.2. The signal goes out a second time with this converted value, which leaves
            // m_scale out.
            const double f = (m_spin->decimals() == 1 || m_spin->decimals() == 2) ? 0.01 : 0.0;
            if (m_sync)
                setSpin(v * f * m_scale);
            emit sig_CurValueChanged(double(v * f));
        }
    }
    // Read back from the slider, which limits a value to its range.
    m_last = m_slider->value();
}

void ZelkSliderLineEditWidget::slot_pressSliderValueChanged(int value)
{
    // Every change reports at once; the 100 ms timer of a held slider only catches up
    // with a value that did not arrive this way.
    slot_sliderValueChanged(value);
}

void ZelkSliderLineEditWidget::slot_SliderPressed()
{
    m_moveTimer->start();
}

void ZelkSliderLineEditWidget::slot_sliderChanged()
{
    // Does nothing when the value was already reported, which m_last shows.
    if (m_slider->value() != m_last)
        slot_sliderValueChanged(m_slider->value());
}

void ZelkSliderLineEditWidget::slot_SliderReleased()
{
    // Ends the polling, then makes the same check a last time.
    m_moveTimer->stop();
    if (m_slider->value() != m_last) {
        slot_sliderValueChanged(m_slider->value());
        emit sig_sliderReleased(m_slider->value());
    }
}

// Sets the slider to v and reports v once: a new value reports through the slider's own
// notification, an unchanged one (or one set while the slider's signals are blocked)
// here. Reporting it again would send the same change twice to whatever the receiver
// drives (a device).
void ZelkSliderLineEditWidget::setSliderReportingOnce(int v)
{
    // The slider emits valueChanged inside setValue, so a report made that way has raised the
    // count by the next line.
    const quint64 before = m_propagations;
    m_slider->setValue(v);
    if (m_propagations == before)
        slot_sliderValueChanged(v);
}

void ZelkSliderLineEditWidget::slot_AddValue()
{
    // The last step may be shorter: 98 with a step of 5 and a maximum of 100 gives 100. At the
    // maximum the unchanged value is still reported.
    const int v = qMin(m_slider->value() + m_slider->singleStep(), m_slider->maximum());
    setSliderReportingOnce(v);
    m_last = m_slider->value();
    emit signal_lineEditValueVChanged();
}

void ZelkSliderLineEditWidget::slot_Subtraction()
{
    const int v = qMax(m_slider->minimum(), m_slider->value() - m_slider->singleStep());
    // At the minimum nothing is reported, unlike slot_AddValue at the maximum.
    if (v == m_slider->value())
        return;
    setSliderReportingOnce(v);
    m_last = m_slider->value();
    emit signal_lineEditValueVChanged();
}

// Takes over typed text by turning the shown number back into slider units, the reverse of
// slot_sliderValueChanged. Text that is no number counts as 0.
void ZelkSliderLineEditWidget::slot_LineEidtValueFinsh()
{
    if (m_editGuard > 0)
        return;
    const QString text = m_spin->cleanText().trimmed();
    bool ok = false;
    int a = text.toInt(&ok, 10);
    if (!ok)
        a = 0;
    // The nearest hundredth: "2.2" is 220.00000000000003 in binary and must not become 221.
    if (m_double)
        a = qRound(text.toDouble() * 100);
    if (m_multiple) {
        int n = text.toInt(&ok, 10);
        if (!ok)
            n = 0;
        // Undoes the factor: with a factor and reciprocal of 0.5 the slider's 60 is shown as 30,
        // and typing 30 gives 30 * 2 = 60.
        a = n * int(std::ceil(1.0 / m_reciprocal));
    }
    // The box shows the value times m_scale: at a scale of 2, a typed 100 means 50.
    const int v = a / m_scale;
    // editingFinished also comes when the box merely loses focus, and an unchanged value must not
    // be reported again.
    if (v == m_last)
        return;
    setSliderReportingOnce(v);
    m_last = m_slider->value();
    emit signal_lineEditValueVChanged();
}

// Sets value and display from code, widening the ranges where v lies outside them. The spin box is
// written here as well because slot_sliderValueChanged skips it while m_sync is off.
void ZelkSliderLineEditWidget::setCurValue(int v)
{
    EditGuard guard(m_editGuard);
    // The spin box range is widened with the slider's, so the value set is the value shown.
    const auto widen = [this](double shown) {
        m_spin->setRange(qMin(m_spin->minimum(), shown), qMax(m_spin->maximum(), shown));
        setSpin(shown);
    };
    if (m_multiple) {
        widen(v * m_factor * m_scale);
    } else if (m_double) {
        setSpin(double(v) * m_scale);
        // Hundredths are shown as at least 0.1: 250 gives 2.5, but 5 gives 0.1 rather than 0.05.
        widen(qMax(0.1, v * 0.01) * m_scale);
    } else {
        widen(double(v) * m_scale);
    }
    // Must come before the value is set, or the slider would cut v off at its old limits.
    m_slider->setRange(qMin(v, m_slider->minimum()), qMax(v, m_slider->maximum()));
    setSliderReportingOnce(v);
    m_last = m_slider->value();
}

// Changes the display alone: the slider keeps its value and sig_CurValueChanged is not emitted.
void ZelkSliderLineEditWidget::setEditCurValue(int v)
{
    EditGuard guard(m_editGuard);
    if (m_multiple)
        setSpin(v * m_factor * m_scale);
    else if (m_double)
        setSpin(qMax(0.1, v * 0.01) * m_scale);
    else
        setSpin(double(v) * m_scale);
}

int ZelkSliderLineEditWidget::getCurValue() const
{
    return m_slider->value();
}

double ZelkSliderLineEditWidget::getDoubleCurValue() const
{
    // This is the slider's raw value, so 220 hundredths come back as 220.0 and not as 2.2.
    return double(m_slider->value());
}

int ZelkSliderLineEditWidget::getCurValueBox() const
{
    // Returns the shown number, scale included, with its fraction cut off: 2.7 gives 2.
    return int(m_spin->value());
}

void ZelkSliderLineEditWidget::setRange(const int& min, const int& max)
{
    int low = min;
    // Ten hundredths are 0.1, the same lower limit that setCurValue and setEditCurValue keep.
    if (m_double && low < 10)
        low = 10;
    // If the current value falls outside, the slider moves it to the nearer end and this is
    // reported like any other change.
    m_slider->setRange(low, max);
    EditGuard guard(m_editGuard);
    // Limits are converted to shown numbers: 0 to 100 with a factor of 0.5 and a scale of 1 gives
    // 0 to 50.
    m_spin->setRange(low * m_factor * m_scale, max * m_factor * m_scale);
}

void ZelkSliderLineEditWidget::setMinValue(int min)
{
    setRange(min, m_slider->maximum());
}

void ZelkSliderLineEditWidget::setMaxValue(int max)
{
    setRange(m_slider->minimum(), max);
}

void ZelkSliderLineEditWidget::setColorKeyRange(int min, int max)
{
    m_slider->setRange(min, max);
    EditGuard guard(m_editGuard);
    // Always hundredths, whatever m_factor says: 0 to 100 becomes 0 to 1 at a scale of 1.
    m_spin->setRange(min * 0.01 * m_scale, max * 0.01 * m_scale);
}

// Takes limits as shown numbers, without m_scale, and leaves the slider's range alone.
void ZelkSliderLineEditWidget::setDoubleRange(double low, double high)
{
    if (m_double && low < 0.1)
        low = 0.1;
    EditGuard guard(m_editGuard);
    m_spin->setRange(low, high);
}

void ZelkSliderLineEditWidget::getRange(int& min, int& max) const
{
    min = m_slider->minimum();
    max = m_slider->maximum();
}

int ZelkSliderLineEditWidget::minmun() const
{
    return m_slider->minimum();
}

int ZelkSliderLineEditWidget::maximum() const
{
    return m_slider->maximum();
}

// Gives both parts the same number, although a slider unit and a shown unit may differ. Call
// setSpinBoxSingleStep afterwards for a different step in the box.
void ZelkSliderLineEditWidget::setStep(int step)
{
    m_slider->setSingleStep(step);
    m_spin->setSingleStep(step);
}

int ZelkSliderLineEditWidget::getStep() const
{
    return m_slider->singleStep();
}

void ZelkSliderLineEditWidget::setPageStep(int step)
{
    m_slider->setPageStep(step);
}

void ZelkSliderLineEditWidget::setSpinBoxSingleStep(double step)
{
    m_spin->setSingleStep(step);
}

void ZelkSliderLineEditWidget::setDecimalsValue(int decimals)
{
    // Not just a matter of display: slot_sliderValueChanged reads the decimals to choose its
    // conversion when m_double is set.
    m_spin->setDecimals(decimals);
}

void ZelkSliderLineEditWidget::setDoubleFlag(bool on)
{
    // Existing limits stay as they are; the lower limit of 10 takes effect at the next setRange.
    m_double = on;
}

// factor turns slider units into shown ones and reciprocal leads back, so the two must match, and
// reciprocal must not be 0 as it is divided by. setRange uses factor even when on is false.
void ZelkSliderLineEditWidget::setMultiple(bool on, double factor, double reciprocal)
{
    m_multiple = on;
    m_factor = factor;
    m_reciprocal = reciprocal;
}

void ZelkSliderLineEditWidget::setSync(bool on)
{
    m_sync = on;
}

void ZelkSliderLineEditWidget::setEvenCharacteristic(int scale)
{
    // Typed values are divided by the scale, so zero must not get in; a refused scale leaves the
    // old one in force.
    if (scale < 1) {
        qWarning() << "setEvenCharacteristic: scale must be at least 1, got" << scale;
        return;
    }
    m_scale = scale;
}

void ZelkSliderLineEditWidget::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString ZelkSliderLineEditWidget::getTitle() const
{
    return m_title->text();
}

void ZelkSliderLineEditWidget::setLabelWidth(int width)
{
    m_title->setFixedWidth(width);
}

void ZelkSliderLineEditWidget::setNameLabelLength(int width)
{
    m_title->setFixedWidth(width);
}

// Unlike the overload with one argument, this one sizes the spin box and not the title.
void ZelkSliderLineEditWidget::setLabelWidth(int maximum, int minimum)
{
    m_spin->setMaximumWidth(maximum);
    m_spin->setMinimumWidth(minimum);
}

void ZelkSliderLineEditWidget::setPushButtonVisible(bool visible)
{
    m_minus->setVisible(visible);
    m_plus->setVisible(visible);
}

void ZelkSliderLineEditWidget::setPushButtonWidth(int maximum, int minimum)
{
    for (QToolButton* b : {m_minus, m_plus}) {
        b->setMaximumWidth(maximum);
        b->setMinimumWidth(minimum);
    }
}

void ZelkSliderLineEditWidget::setLabelProperty(const char* name, const QVariant& value)
{
    m_title->setProperty(name, value);
}

// Hides QObject::setProperty, which is not virtual: a call through this class reaches the slider,
// one through a QObject or QWidget pointer sets the property on the control itself.
void ZelkSliderLineEditWidget::setProperty(const char* name, const QVariant& value)
{
    m_slider->setProperty(name, value);
}

bool ZelkSliderLineEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_spin)
        selectAllOnEntry(m_spin, event);
    return QWidget::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
