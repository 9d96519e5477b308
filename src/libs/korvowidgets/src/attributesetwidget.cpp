/*
 * Implements a strip of eight tool buttons with one click signal per button, a spin box that
 * reports a value once the user finishes a change, and a panel that edits a rectangle with four
 * slider and spin box pairs. In the panel the sliders hold the current rectangle. A slider change
 * is copied to its spin box, narrows the range of the partner axis and is then reported; a
 * finished spin box edit is pushed into the slider and so takes the same path. m_maxRect keeps the
 * full limits from which the narrowed ones are computed.
 */
#include <korvowidgets/attributesetwidget.h>

#include "stripparts.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

// ---- AlignmentType ----

namespace {

const char* const kButtonNames[8] = {"FirstButton", "SecondButton",  "ThirdButton",  "ForthButton",
                                     "FifthButton", "SixthButton", "SeventhButton", "EighthButton"};

} // namespace

AlignmentType::AlignmentType(QWidget* parent) : QFrame(parent)
{
    // The buttons must be built first, because InitButtonProperty walks the m_buttons list that
    // this call fills.
    initAlignmentTypeWidget();
    InitButtonProperty();
}

void AlignmentType::initAlignmentTypeWidget()
{
    using Signal = void (AlignmentType::*)();
    const Signal signalsByButton[8] = {
        &AlignmentType::signal_FirstButtonClicked, &AlignmentType::signal_SecondButtonClicked,
        &AlignmentType::signal_ThirdButtonClicked, &AlignmentType::signal_ForthButtonClicked,
        &AlignmentType::signal_FifthButtonClicked, &AlignmentType::signal_SixthButtonClicked,
        &AlignmentType::signal_SeventhButtonClicked, &AlignmentType::signal_EighthButtonClicked};
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(16);
    // This expanding spacer and its twin after the loop share the spare width, which keeps the
    // buttons centred in the row.
    m_pLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(kButtonNames[i]));
        b->setMaximumSize(60, 60);
        const Signal s = signalsByButton[i];
        // The member pointer is captured by value because signalsByButton is a local array that is
        // gone by the time a button is clicked.
        connect(b, &QToolButton::clicked, this, [this, s] { emit(this->*s)(); });
        m_pLayout->addWidget(b);
        m_buttons << b;
    }
    m_pLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void AlignmentType::InitButtonProperty()
{
    // Index is 1-based, so the button at list position 0 carries 1. setVisiableButtonNum compares
    // its argument with this number.
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setProperty("Index", i + 1);
        m_buttons[i]->setIconSize(QSize(30, 30));
    }
}

// The fixed positions in these setters are valid because the constructor has put eight buttons
// into m_buttons.
void AlignmentType::setFirstButtonIcon(const QIcon& icon) { m_buttons[0]->setIcon(icon); }
void AlignmentType::setSecondButtonIcon(const QIcon& icon) { m_buttons[1]->setIcon(icon); }
void AlignmentType::setThirdButtonIcon(const QIcon& icon) { m_buttons[2]->setIcon(icon); }
void AlignmentType::setForthButtonIcon(const QIcon& icon) { m_buttons[3]->setIcon(icon); }
void AlignmentType::setFifthButtonIcon(const QIcon& icon) { m_buttons[4]->setIcon(icon); }
void AlignmentType::setSixthButtonIcon(const QIcon& icon) { m_buttons[5]->setIcon(icon); }
void AlignmentType::setSeventhButtonIcon(const QIcon& icon) { m_buttons[6]->setIcon(icon); }
void AlignmentType::setEighthButtonIcon(const QIcon& icon) { m_buttons[7]->setIcon(icon); }

void AlignmentType::setVisiableButtonNum(int n)
{
    // The children also include the layout, hence the class check. With n = 3 the buttons with
    // Index 1 to 3 are shown and the others hidden; zero or less hides the whole row, and 8 or
    // more shows it.
    const auto children = this->children();
    for (QObject* child : children)
        if (child->inherits("QToolButton"))
            child->setProperty("visible", child->property("Index").toInt() <= n);
}

// ---- NSpinBox ----

void NSpinBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bMousePressed = true;
    QSpinBox::mousePressEvent(event);
}

void NSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The value is reported on release rather than on each step, so holding an arrow button down
    // gives one report at the end. The flag ties the release to a left press that this spin box
    // received itself.
    if (event->button() == Qt::LeftButton && m_bMousePressed) {
        m_bMousePressed = false;
        emit sig_CurValueChange(value());
    }
    QSpinBox::mouseReleaseEvent(event);
}

void NSpinBox::keyPressEvent(QKeyEvent* event)
{
    QSpinBox::keyPressEvent(event);
}

void NSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    // Releasing Return or Enter confirms a typed value. The signal goes out even if the value is
    // the same as before.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit sig_CurValueChange(value());
    QSpinBox::keyReleaseEvent(event);
}

// ---- AttributeSetWidget ----

AttributeSetWidget::AttributeSetWidget(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 0, 8, 0);
    auto* first = new QHBoxLayout;
    m_pCheckBox = new QCheckBox(tr("Mask"), this);
    m_pCheckBox->setMinimumSize(100, 20);
    m_pCheckBox->setMaximumSize(260, 20);
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setMinimumSize(60, 30);
    m_reset->setMaximumSize(100, 30);
    first->addWidget(m_pCheckBox);
    first->addStretch(1);
    first->addWidget(m_reset);
    layout->addLayout(first);
    layout->addStretch(1);
    const char* const names[4] = {"X", "Y", "W", "H"};
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        row->setContentsMargins(10, 0, 16, 0);
        m_labels[i] = new QLabel(QLatin1String(names[i]), this);
        m_labels[i]->setMinimumWidth(40);
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_sliders[i] = new QSlider(Qt::Horizontal, this);
        m_sliders[i]->setMinimumWidth(40);
        m_spins[i] = new NSpinBox(this);
        m_spins[i]->setFixedWidth(60);
        row->addWidget(m_labels[i]);
        row->addWidget(m_sliders[i]);
        row->addWidget(m_spins[i]);
        layout->addLayout(row);
    }
    // The check box is tied to clicked, which follows user clicks and not setChecked. Code that
    // changes the check state itself therefore has to call slot_CheckChange afterwards.
    connect(m_pCheckBox, &QCheckBox::clicked, this, &AttributeSetWidget::slot_CheckChange);
    connect(m_reset, &QPushButton::clicked, this, &AttributeSetWidget::slot_RestButton);
    connect(m_sliders[X], &QSlider::valueChanged, this, &AttributeSetWidget::slot_valueXChanged);
    connect(m_sliders[Y], &QSlider::valueChanged, this, &AttributeSetWidget::slot_valueYChanged);
    connect(m_sliders[W], &QSlider::valueChanged, this, &AttributeSetWidget::slot_valueWChanged);
    connect(m_sliders[H], &QSlider::valueChanged, this, &AttributeSetWidget::slot_valueHChanged);
    // The spin boxes are connected through their own finished-edit signal, not valueChanged, so
    // copying a slider value into one does not come back as an edit.
    connect(m_spins[X], &NSpinBox::sig_CurValueChange, this, &AttributeSetWidget::slot_editingXFinished);
    connect(m_spins[Y], &NSpinBox::sig_CurValueChange, this, &AttributeSetWidget::slot_editingYFinished);
    connect(m_spins[W], &NSpinBox::sig_CurValueChange, this, &AttributeSetWidget::slot_editingWFinished);
    connect(m_spins[H], &NSpinBox::sig_CurValueChange, this, &AttributeSetWidget::slot_editingHFinished);
    m_pCheckBox->setChecked(false);
    // Brings the controls in line with the unchecked box, so the panel starts with its sliders and
    // spin boxes disabled.
    slot_CheckChange();
}

AttributeSetWidget::~AttributeSetWidget()
{
    detachChildren(this);
}

void AttributeSetWidget::slot_CheckChange()
{
    const bool on = m_pCheckBox->isChecked();
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setEnabled(on);
        m_spins[i]->setEnabled(on);
    }
}

// Slider and spin box of an axis get the same maximum, so a value copied from one to the other is
// not clipped on the way. Lowering the maximum below the current value pulls both down to it.
void AttributeSetWidget::setAxisMax(int axis, int value)
{
    m_sliders[axis]->setMaximum(value);
    m_spins[axis]->setMaximum(value);
}

void AttributeSetWidget::setMaxValue(QRect r)
{
    // The new area is stored first and the ranges are set quietly, so that no slot runs
    // with the old area; the one resulting rectangle is reported afterwards.
    m_maxRect = r;
    const int maxima[4] = {r.x(), r.y(), r.width(), r.height()};
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blockSlider(m_sliders[i]);
        const QSignalBlocker blockSpin(m_spins[i]);
        // The old value has to be read before setRange and setValue overwrite it. If the four
        // sliders were already at zero, no rectangle is reported.
        changed = changed || m_sliders[i]->value() != 0;
        m_sliders[i]->setRange(0, maxima[i]);
        m_sliders[i]->setSingleStep(1);
        m_sliders[i]->setValue(0);
        m_spins[i]->setRange(0, maxima[i]);
        m_spins[i]->setSingleStep(1);
        m_spins[i]->setValue(0);
    }
    if (changed)
        sendCurValue();
}

// Limits the partner axis so that position and size together stay within the stored area. With an
// area of (100, 100, 100, 100) and X moved to 30, the maximum of W becomes 100 - 30 = 70, and a W
// of 90 drops to 70.
void AttributeSetWidget::applyCrossLimit(int axis)
{
    const int v = m_sliders[axis]->value();
    // Flipping bit 1 pairs index 0 with 2 and 1 with 3, the same partners as in the switch. The
    // partner is silenced because a value clipped by the new maximum would otherwise start its
    // slot, which would limit this axis in turn and send an extra report.
    const QSignalBlocker blockSlider(m_sliders[axis ^ 2]);
    switch (axis) {
    case X:
        setAxisMax(W, m_maxRect.x() - v);
        break;
    case Y:
        setAxisMax(H, m_maxRect.y() - v);
        break;
    case W:
        setAxisMax(X, m_maxRect.width() - v);
        break;
    case H:
        setAxisMax(Y, m_maxRect.height() - v);
        break;
    }
}

void AttributeSetWidget::valueChanged(int axis)
{
    m_spins[axis]->setValue(m_sliders[axis]->value());
    applyCrossLimit(axis);
    // Reporting comes last, so the rectangle already contains a partner value that the cross limit
    // has clipped.
    sendCurValue();
}

void AttributeSetWidget::editingFinished(int axis)
{
    // If this changes the slider, its valueChanged slot sets the limit and sends the report. If
    // the slider already holds the value, no slot runs and nothing is reported.
    m_sliders[axis]->setValue(m_spins[axis]->value());
    applyCrossLimit(axis);
}

void AttributeSetWidget::slot_valueXChanged() { qDebug() << Q_FUNC_INFO; valueChanged(X); }
void AttributeSetWidget::slot_valueYChanged() { qDebug() << Q_FUNC_INFO; valueChanged(Y); }
void AttributeSetWidget::slot_valueWChanged() { qDebug() << Q_FUNC_INFO; valueChanged(W); }
void AttributeSetWidget::slot_valueHChanged() { qDebug() << Q_FUNC_INFO; valueChanged(H); }
void AttributeSetWidget::slot_editingXFinished() { qDebug() << Q_FUNC_INFO; editingFinished(X); }
void AttributeSetWidget::slot_editingYFinished() { qDebug() << Q_FUNC_INFO; editingFinished(Y); }
void AttributeSetWidget::slot_editingWFinished() { qDebug() << Q_FUNC_INFO; editingFinished(W); }
void AttributeSetWidget::slot_editingHFinished() { qDebug() << Q_FUNC_INFO; editingFinished(H); }

void AttributeSetWidget::sendCurValue()
{
    emit sig_CurValueChange(getCurValue());
}

QRect AttributeSetWidget::getCurValue() const
{
    return QRect(m_sliders[X]->value(), m_sliders[Y]->value(), m_sliders[W]->value(), m_sliders[H]->value());
}

// Returns the limits in force now, narrowed by the partner axes, which can be smaller than the
// area given to setMaxValue.
QRect AttributeSetWidget::getCurMaxValue() const
{
    return QRect(m_sliders[X]->maximum(), m_sliders[Y]->maximum(), m_sliders[W]->maximum(), m_sliders[H]->maximum());
}

// Each slider that changes runs its slot, so one call can send up to four reports, the earlier
// ones mixing new and old values. W and H are set last and are clipped to the limits in force once
// X and Y have been set.
void AttributeSetWidget::setCurValue(QRect r)
{
    m_sliders[X]->setValue(r.x());
    m_sliders[Y]->setValue(r.y());
    m_sliders[W]->setValue(r.width());
    m_sliders[H]->setValue(r.height());
}

// A maximum set through these four methods lasts until the partner axis changes or setMaxValue
// runs, since both write a new one.
void AttributeSetWidget::setXMaxValue(int value) { setAxisMax(X, value); }
void AttributeSetWidget::setYMaxValue(int value) { setAxisMax(Y, value); }
void AttributeSetWidget::setWMaxValue(int value) { setAxisMax(W, value); }
void AttributeSetWidget::setHMaxValue(int value) { setAxisMax(H, value); }

void AttributeSetWidget::setReSetValue()
{
    setMaxValue(m_maxRect);
}

void AttributeSetWidget::slot_RestButton()
{
    // One click, one report: the rectangle the reset leaves, whether or not a value moved.
    {
        // Mutes the report that setMaxValue may send. The inner scope has to end before
        // sendCurValue, or that signal would be swallowed too.
        const QSignalBlocker quiet(this);
        setReSetValue();
    }
    sendCurValue();
}

void AttributeSetWidget::setStatusCheck(bool checkable)
{
    m_pCheckBox->setCheckable(checkable);
    if (!checkable)
        m_pCheckBox->setChecked(false);
    slot_CheckChange();
}

void AttributeSetWidget::setTitleName(const QString& name) { m_pCheckBox->setText(name); }

void AttributeSetWidget::setAttributeName(const QStringList& names)
{
    // A list with fewer than four names leaves the labels as they are; names beyond the fourth are
    // ignored.
    if (names.size() < 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_labels[i]->setText(names[i]);
}

} // namespace Widgets
} // namespace Korvo
