/*
 * Edits a rectangle through four slider rows for x, y, width and height, with an enable box, a
 * reset button and a lock. A row's change passes through valueChanged, which, when m_associate is
 * set, narrows the paired row so that position plus size stays within the limit, and then reports
 * the whole rectangle. m_rangeFlag turns that handling off, and m_emit gates the rectangle, lock
 * and enable signals. m_locked holds the lock state, under which the height row is disabled. Set
 * the width and height ranges first, because the narrowing uses the limits they store.
 */
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

SupplememtInterceptWidget::SupplememtInterceptWidget(QWidget* parent) : QWidget(parent)
{
    m_x = new ZelkSliderLineEditWidget(this);
    m_y = new ZelkSliderLineEditWidget(this);
    m_w = new ZelkSliderLineEditWidget(this);
    m_h = new ZelkSliderLineEditWidget(this);
    m_x->setTitle(QStringLiteral("X"));
    m_y->setTitle(QStringLiteral("Y"));
    m_w->setTitle(tr("Width"));
    m_h->setTitle(tr("Height"));
    m_check = new QCheckBox(this);
    m_check->setLayoutDirection(Qt::RightToLeft);
    m_lock = new QToolButton(this);
    m_lock->setCheckable(true);
    m_lock->setIconSize(QSize(38, 60));
    m_lock->setProperty("lockbutton", true);
    m_lock->hide();
    m_second = new QToolButton(this);
    m_second->setIconSize(QSize(38, 60));
    m_second->setProperty("lockBracket", true);
    m_second->hide();
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setFocusPolicy(Qt::NoFocus);
    m_reset->setAutoDefault(false);
    m_reset->hide();

    auto* layout = new QVBoxLayout(this);
    m_header = new QHBoxLayout;
    m_header->setContentsMargins(0, 8, 0, 0);
    m_header->setSpacing(0);
    m_header->addSpacing(11);
    m_header->addWidget(m_check, 0, Qt::AlignVCenter);
    m_header->addSpacing(8);
    m_header->addWidget(m_reset, 0, Qt::AlignVCenter);
    m_header->addStretch();
    layout->addLayout(m_header);
    // Stacks two rows with one button beside the pair: x and y get m_second, width and height get
    // the lock.
    const auto pairRow = [&](ZelkSliderLineEditWidget* a, ZelkSliderLineEditWidget* b, QToolButton* button) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        auto* stack = new QVBoxLayout;
        stack->addWidget(a);
        stack->addWidget(b);
        row->addLayout(stack);
        row->addWidget(button);
        row->setAlignment(Qt::AlignLeft);
        layout->addLayout(row);
    };
    pairRow(m_x, m_y, m_second);
    pairRow(m_w, m_h, m_lock);
    for (ZelkSliderLineEditWidget* s : {m_x, m_y, m_w, m_h}) {
        s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        s->setLabelProperty("StaticLable", true);
        connect(s, &ZelkSliderLineEditWidget::sig_sliderPressed, this, &SupplememtInterceptWidget::slot_sliderPressed);
        connect(s, &ZelkSliderLineEditWidget::sig_sliderReleased, this,
                &SupplememtInterceptWidget::slot_sliderReleased);
        // Forwarded directly, so m_emit does not hold this signal back.
        connect(s, &ZelkSliderLineEditWidget::signal_sliderMoved, this, &SupplememtInterceptWidget::signal_sliderMoved);
    }
    const auto intSignal = qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    connect(m_x, intSignal, this, &SupplememtInterceptWidget::slot_XValueChanged);
    connect(m_y, intSignal, this, &SupplememtInterceptWidget::slot_YValueChanged);
    connect(m_w, intSignal, this, &SupplememtInterceptWidget::slot_WidthValueChanged);
    connect(m_h, intSignal, this, &SupplememtInterceptWidget::slot_HeightValueChanged);
    // setChecked does not emit clicked, so the setChecked in slot_enableStateChanged does not loop
    // back here. The slot treats zero as off and any other state as on.
    connect(m_check, &QCheckBox::clicked, this, [this](bool on) { slot_enableStateChanged(on ? 2 : 0); });
    connect(m_reset, &QPushButton::clicked, this, &SupplememtInterceptWidget::sig_Reset);
    connect(m_lock, &QToolButton::clicked, this, &SupplememtInterceptWidget::slot_lockButtonClicked);
}

QRect SupplememtInterceptWidget::getCurRectValue() const
{
    return QRect(m_x->getCurValue(), m_y->getCurValue(), m_w->getCurValue(), m_h->getCurValue());
}

// Narrows partner to the range min to limit - v. With a width limit of 1920, moving x to 300 lets
// the width reach 1620, and setting the width to 500 lets x reach 1420.
void SupplememtInterceptWidget::valueChanged(ZelkSliderLineEditWidget* partner, int min, int limit, int v)
{
    if (m_rangeFlag)
        return;
    if (m_associate)
        partner->setRange(min, limit - v);
    // Read after narrowing: a partner clamped by its new range has reported itself already,
    // and the last report must be the rectangle the panel shows.
    if (m_emit)
        emit sig_ValueChanged(getCurRectValue());
}

void SupplememtInterceptWidget::slot_XValueChanged(int v)
{
    valueChanged(m_w, m_widthMin, m_widthMax, v);
}

void SupplememtInterceptWidget::slot_YValueChanged(int v)
{
    valueChanged(m_h, m_heightMin, m_heightMax, v);
}

void SupplememtInterceptWidget::slot_WidthValueChanged(int v)
{
    valueChanged(m_x, 0, m_widthMax, v);
}

void SupplememtInterceptWidget::slot_HeightValueChanged(int v)
{
    valueChanged(m_y, 0, m_heightMax, v);
}

// The ranges are computed from r itself, after the four values are set: with a width limit of
// 1000, x 200 and width 500 give x a range of 0 to 500 and the width a top of 800.
void SupplememtInterceptWidget::setCurRectValue(const QRect& r)
{
    m_x->setCurValue(r.x());
    m_y->setCurValue(r.y());
    m_w->setCurValue(r.width());
    m_h->setCurValue(r.height());
    if (m_associate) {
        m_y->setRange(0, m_heightMax - r.height());
        m_h->setRange(m_heightMin, m_heightMax - r.y());
        m_x->setRange(0, m_widthMax - r.width());
        m_w->setRange(m_widthMin, m_widthMax - r.x());
    }
}

// Does nothing when the rectangle is already the current one. Otherwise it goes through
// setEditCurValue, and this method does not recompute the ranges.
void SupplememtInterceptWidget::setCurRectEditValue(const QRect& r)
{
    if (r == getCurRectValue())
        return;
    m_x->setEditCurValue(r.x());
    m_y->setEditCurValue(r.y());
    m_w->setEditCurValue(r.width());
    m_h->setEditCurValue(r.height());
}

void SupplememtInterceptWidget::setCurXValue(const int& v)
{
    m_x->setCurValue(v);
}

void SupplememtInterceptWidget::setCurYValue(const int& v)
{
    m_y->setCurValue(v);
}

void SupplememtInterceptWidget::setCurWidthValue(const int& v)
{
    m_w->setCurValue(v);
}

void SupplememtInterceptWidget::setCurHeightValue(const int& v)
{
    m_h->setCurValue(v);
}

int SupplememtInterceptWidget::getCurXValue() const
{
    return m_x->getCurValue();
}

int SupplememtInterceptWidget::getCurYValue() const
{
    return m_y->getCurValue();
}

int SupplememtInterceptWidget::getCurWidthValue() const
{
    return m_w->getCurValue();
}

int SupplememtInterceptWidget::getCurHeightValue() const
{
    return m_h->getCurValue();
}

void SupplememtInterceptWidget::setXValueRange(const int& min, const int& max)
{
    m_x->setRange(min, max);
}

void SupplememtInterceptWidget::setYValueRange(const int& min, const int& max)
{
    m_y->setRange(min, max);
}

// Keeps the limits as well as applying them; valueChanged and setCurRectValue work out the
// narrowed ranges from these stored values, not from the row's current range.
void SupplememtInterceptWidget::setWidthValueRange(const int& min, const int& max)
{
    m_widthMin = min;
    m_widthMax = max;
    m_w->setRange(min, max);
}

void SupplememtInterceptWidget::setHeightValueRange(const int& min, const int& max)
{
    m_heightMin = min;
    m_heightMax = max;
    m_h->setRange(min, max);
}

void SupplememtInterceptWidget::setWidthMinValue(int min)
{
    m_w->setMinValue(min);
}

void SupplememtInterceptWidget::setHeightMinValue(int min)
{
    m_h->setMinValue(min);
}

void SupplememtInterceptWidget::setWidthStep(int step)
{
    m_w->setStep(step);
}

int SupplememtInterceptWidget::getYValueMax() const
{
    return m_y->maximum();
}

// Asks the row for its maximum, which valueChanged may have narrowed below m_widthMax.
int SupplememtInterceptWidget::getWidthValueMax() const
{
    return m_w->maximum();
}

int SupplememtInterceptWidget::getHeightValueMax() const
{
    return m_h->maximum();
}

int SupplememtInterceptWidget::getHeightMaximum() const
{
    return m_h->maximum();
}

int SupplememtInterceptWidget::getHeightMinmum() const
{
    return m_h->minmun();
}

void SupplememtInterceptWidget::setSync(bool on)
{
    for (ZelkSliderLineEditWidget* s : {m_x, m_y, m_w, m_h})
        s->setSync(on);
}

// Restores the lock after switching the rows. setLockStatus has to run after the loop, which
// enables the height row even when it is locked. Turning the panel off keeps m_locked, so turning
// it on again brings the lock back.
void SupplememtInterceptWidget::slot_enableStateChanged(int state)
{
    const bool b = state != 0;
    m_check->setChecked(b);
    for (ZelkSliderLineEditWidget* s : {m_x, m_y, m_w, m_h})
        s->setEnabled(b);
    m_reset->setChecked(false);
    m_reset->setEnabled(b);
    m_lock->setEnabled(b);
    setLockStatus(m_locked, b);
    if (m_emit)
        emit sig_CheckBoxCheck(b);
}

// Takes the same path as a click, so sig_CheckBoxCheck goes out if m_emit is set.
void SupplememtInterceptWidget::setWidgetEnabled(bool enabled)
{
    slot_enableStateChanged(enabled ? 2 : 0);
}

// Does not emit sig_CheckBoxCheck and, unlike slot_enableStateChanged, clears the lock.
void SupplememtInterceptWidget::setToggled(bool t)
{
    m_check->setChecked(t);
    for (QWidget* w : {static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y), static_cast<QWidget*>(m_w),
                       static_cast<QWidget*>(m_h), static_cast<QWidget*>(m_reset), static_cast<QWidget*>(m_lock)})
        w->setEnabled(t);
    setLockStatus(false, true);
}

// setToggled clears the lock, so the second step must follow it. True gives an enabled panel with
// the height locked; false gives a disabled, unlocked one.
void SupplememtInterceptWidget::setToggledLock(bool t)
{
    setToggled(t);
    setLockStatus(t, true);
}

// Does not enable the height row when unlocking; a caller that needs it does so beforehand. With
// lock true and active false, the lock is only remembered and the button stays unchecked. sig_Lock
// is not emitted.
void SupplememtInterceptWidget::setLockStatus(bool lock, bool active)
{
    m_lock->setChecked(false);
    m_locked = lock;
    if (lock && active) {
        m_lock->setChecked(true);
        m_h->setEnabled(false);
    }
}

// p is the inverse of the lock: true frees the height, false locks it.
void SupplememtInterceptWidget::setLockStatusParamer(bool p)
{
    m_h->setEnabled(p);
    setLockStatus(!p, true);
}

// A checkable button has already flipped itself when clicked arrives, so its state is set again
// from m_locked, which decides the outcome. Starting unlocked, the button ends checked, the height
// disabled and m_locked true.
void SupplememtInterceptWidget::slot_lockButtonClicked()
{
    m_h->setEnabled(true);
    m_lock->setChecked(false);
    if (!m_locked) {
        m_lock->setChecked(true);
        m_h->setEnabled(false);
    }
    m_locked = !m_locked;
    if (m_emit)
        emit sig_Lock(m_locked);
}

// Makes the height follow the width one to one while locked, up to the room below y. With a height
// limit of 1080 and y at 600, the room is 480: a width of 500 gives height 480, while 300 gives
// height 300 and, with m_associate, lets y reach 780.
void SupplememtInterceptWidget::slot_widthValueChangedUnderLocked(int w)
{
    if (!m_locked)
        return;
    const int room = m_heightMax - m_y->getCurValue();
    if (room < m_w->getCurValue()) {
        m_h->setCurValue(room);
    } else {
        m_h->setCurValue(w);
        if (m_associate)
            m_y->setRange(0, m_heightMax - w);
    }
}

void SupplememtInterceptWidget::slot_sliderPressed()
{
    if (m_emit)
        emit signal_interceptSliderPresed(getCurRectValue());
}

void SupplememtInterceptWidget::slot_sliderReleased()
{
    if (m_emit)
        emit signal_interceptSliderReleased(getCurRectValue());
}

void SupplememtInterceptWidget::setCheckBoxStatus(bool enabled)
{
    m_check->setEnabled(enabled);
}

// Asks the width row because the lock can disable the height row while the panel is enabled.
bool SupplememtInterceptWidget::getEable() const
{
    return m_w->isEnabled();
}

void SupplememtInterceptWidget::setEnableButtonVisible(bool visible)
{
    m_check->setVisible(visible);
}

void SupplememtInterceptWidget::setResetButton(bool visible)
{
    m_reset->setVisible(visible);
}

void SupplememtInterceptWidget::setLockButtonVisible(bool visible)
{
    m_lock->setVisible(visible);
    m_second->setVisible(visible);
}

void SupplememtInterceptWidget::changeEvent(QEvent* event)
{
    // The check box and reset texts are left to retranslateUi; calling that here would bring back
    // a text cleared by setEnableText.
    if (event->type() == QEvent::LanguageChange) {
        m_w->setTitle(tr("Width"));
        m_h->setTitle(tr("Height"));
    }
    QWidget::changeEvent(event);
}

void SupplememtInterceptWidget::retranslateUi()
{
    m_check->setText(tr("Enable"));
    m_reset->setText(tr("Reset"));
}

void SupplememtInterceptWidget::setEnableText()
{
    m_check->setText(QString());
}

// Indents the check box by what its text leaves of the label column: a width of 80 and a text of
// 50 give a left margin of 30. Call it again after that text changes. A width from
// getMaxLabelLength keeps the margin from going negative, as it includes the text.
void SupplememtInterceptWidget::setLabelWidth(int width)
{
    for (ZelkSliderLineEditWidget* s : {m_x, m_y, m_w, m_h})
        s->setNameLabelLength(width);
    QMargins m = m_header->contentsMargins();
    m.setLeft(width - m_check->fontMetrics().horizontalAdvance(m_check->text()));
    m_header->setContentsMargins(m);
}

int SupplememtInterceptWidget::getMaxLabelLength() const
{
    const QFontMetrics fm = m_check->fontMetrics();
    int widest = fm.horizontalAdvance(m_check->text());
    for (ZelkSliderLineEditWidget* s : {m_x, m_y, m_w, m_h})
        widest = qMax(widest, fm.horizontalAdvance(s->getTitle()));
    return widest;
}

} // namespace Widgets
} // namespace Korvo
