/*
 * A titled spin box with separate minus and plus buttons, where the spin box itself holds the
 * value, range and step and nothing is cached beside it. Button presses and finished edits end in
 * sig_ValueChange with the value read back from the spin box. Setting the value in code is silent
 * unless notify is given.
 */
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/pressgesture.h>

#include "stripparts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

NSpinBoxPushbutton::NSpinBoxPushbutton(QWidget* parent) : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setFixedWidth(99);
    m_title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_title->setProperty("SliderLineEditLineLabel", true);
    m_spin = new QSpinBox(this);
    m_spin->setProperty("NSpinBox", true);
    m_spin->setProperty("SliderLineEditLineEdit", true);
    m_spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_spin->setAlignment(Qt::AlignCenter);
    m_spin->setFixedSize(60, 30);
    m_spin->setSingleStep(1);
    m_spin->setAttribute(Qt::WA_AcceptTouchEvents);
    m_spin->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_minus = new QToolButton(this);
    m_plus = new QToolButton(this);
    for (QToolButton* b : {m_minus, m_plus})
        b->setFixedSize(51, 32);
    m_minus->setProperty("SliderLineEditLineSubtract", true);
    m_plus->setProperty("SliderLineEditLinePlus", true);
    setStepButtonIcons(m_minus, m_plus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_title, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addSpacing(10);
    layout->addWidget(m_spin);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_minus);
    row->addWidget(m_plus);
    layout->addLayout(row);

    // One step per press (see ZelkSliderLineEditWidget).
    connectPressGesture(m_plus, this, [this] { slot_AddValue(); });
    connectPressGesture(m_minus, this, [this] { slot_SubtractionValue(); });
    // editingFinished comes on Enter or loss of focus, so typing does not signal digit by digit.
    connect(m_spin, &QSpinBox::editingFinished, this, &NSpinBoxPushbutton::slot_SpinBoxEidtFinish);
    m_spin->installEventFilter(this);
}

NSpinBoxPushbutton::~NSpinBoxPushbutton()
{
    detachChildren(this);
}

// With fit, the fixed title width of 99 gives way to the width of the text plus 12 pixels; without
// it the width set earlier stays.
void NSpinBoxPushbutton::setTitle(const QString& title, bool fit)
{
    m_title->setText(title);
    if (fit)
        m_title->setFixedWidth(fontMetrics().horizontalAdvance(title) + 12);
}

// A current value outside the new range is moved inside it by the spin box, and no sig_ValueChange
// follows.
void NSpinBoxPushbutton::setRange(int min, int max)
{
    m_spin->setRange(min, max);
}

void NSpinBoxPushbutton::setStep(int step)
{
    m_spin->setSingleStep(step);
}

// The spin box clamps to its range, so the range has to be set first: with the default of 0 to 99,
// setting 150 leaves 99 even if the range is widened afterwards.
void NSpinBoxPushbutton::setCurValue(int value, bool notify)
{
    m_spin->setValue(value);
    if (notify)
        emit sig_ValueChange(value);
}

int NSpinBoxPushbutton::getCurValue() const
{
    return m_spin->value();
}

void NSpinBoxPushbutton::getRange(int& min, int& max) const
{
    min = m_spin->minimum();
    max = m_spin->maximum();
}

int NSpinBoxPushbutton::getStep() const
{
    return m_spin->singleStep();
}

// A step that would pass the top lands on it: at 98 with step 5 and maximum 100 the value becomes
// 100. The signal goes out even when the value was already at the maximum.
void NSpinBoxPushbutton::slot_AddValue()
{
    m_spin->setValue(qMin(m_spin->value() + m_spin->singleStep(), m_spin->maximum()));
    emit sig_ValueChange(m_spin->value());
}

// At the lower end, 3 less a step of 5 with minimum 0 gives 0.
void NSpinBoxPushbutton::slot_SubtractionValue()
{
    m_spin->setValue(qMax(m_spin->minimum(), m_spin->value() - m_spin->singleStep()));
    emit sig_ValueChange(m_spin->value());
}

void NSpinBoxPushbutton::slot_SpinBoxEidtFinish()
{
    emit sig_ValueChange(m_spin->value());
}

// The selection is a side effect; the base filter answers false, so the spin box still handles the
// event as usual.
bool NSpinBoxPushbutton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_spin)
        selectAllOnEntry(m_spin, event);
    return QWidget::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
