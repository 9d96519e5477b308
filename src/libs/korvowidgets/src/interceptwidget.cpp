/*
 * Edits a rectangle through four slider and spin box rows (X, Y, width and height), with a check
 * box, a reset button and a lock button around them. A change in a row runs its slot, which
 * rebuilds the rectangle from the spin boxes and hands it to valueChanged(); that can narrow the
 * partner row's range and reports the rectangle. m_rect keeps the rectangle last given to
 * setInterceptValue() and is what a reset shows again. While m_locked is set, a second slot on the
 * width row makes the height follow it.
 */
#include <korvowidgets/interceptwidget.h>

#include "stripparts.h"

#include <korvowidgets/sliderwithspinwidget.h>

#include <korvoutils/icon.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

// Gives the slider and the spin box of a row the same range. Changing one alone would let the two
// halves of a row accept different values.
void setRange(SliderWithSpinWidget* e, int minimum, int maximum)
{
    e->setSliderRange(minimum, maximum);
    e->setSpinBoxRange(minimum, maximum);
}

} // namespace

InterceptWidget::InterceptWidget(QWidget* parent) : QFrame(parent)
{
    initInterceptWidget();
    // setChecked() does not emit clicked(), the signal the slot is connected to, so the slot is
    // called by hand to bring the enabled states in line.
    m_enable->setChecked(true);
    slot_interceptCheckBoxCheck(true);
}

InterceptWidget::~InterceptWidget()
{
    detachChildren(this);
}

void InterceptWidget::initInterceptWidget()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(16);
    outer->setContentsMargins(8, 0, 8, 0);

    m_resetRow = new QFrame(this);
    m_resetRow->setFrameShape(QFrame::StyledPanel);
    m_resetRow->setFrameShadow(QFrame::Raised);
    auto* resetLayout = new QHBoxLayout(m_resetRow);
    resetLayout->setSpacing(16);
    resetLayout->setContentsMargins(8, 0, 8, 0);
    m_enable = new QCheckBox(tr("Intercept"), m_resetRow);
    m_enable->setMinimumSize(100, 20);
    m_enable->setMaximumSize(260, 20);
    m_reset = new QPushButton(tr("Reset"), m_resetRow);
    m_reset->setMinimumSize(60, 30);
    m_reset->setMaximumSize(100, 30);
    resetLayout->addWidget(m_enable, 4);
    resetLayout->addItem(new QSpacerItem(1, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 1 is the spacer just added, which gets a stretch of 1 between the 4 of the check box
    // and the 2 of the button.
    resetLayout->setStretch(1, 1);
    resetLayout->addWidget(m_reset, 2);
    outer->addWidget(m_resetRow);

    auto* editorRow = new QHBoxLayout;
    editorRow->setSpacing(0);
    editorRow->setContentsMargins(0, 0, 0, 0);
    auto* editors = new QVBoxLayout;
    editors->setSpacing(16);
    editors->setContentsMargins(0, 0, 0, 0);
    // Builds one row running from 0 to the given maximum and places it below the rows made before
    // it. The maxima passed below are starting values that the range setters replace.
    auto make = [this, editors](const QString& title, int maximum) {
        auto* e = new SliderWithSpinWidget(this);
        e->setLabelName(title);
        setRange(e, 0, maximum);
        e->setFrameShape(QFrame::StyledPanel);
        e->setFrameShadow(QFrame::Raised);
        editors->addWidget(e);
        return e;
    };
    m_x = make(tr("X"), 4000);
    m_y = make(tr("Y"), 4000);
    m_width = make(tr("Width"), 2000);
    m_height = make(tr("Height"), 2000);
    editorRow->addLayout(editors);
    auto* lockColumn = new QVBoxLayout;
    lockColumn->setSpacing(16);
    lockColumn->setContentsMargins(0, 0, 0, 8);
    // Two empty frames take the first two places, so that the lock button comes third in the
    // column and not at its top.
    lockColumn->addWidget(new QFrame(this));
    lockColumn->addWidget(new QFrame(this));
    m_lock = new QToolButton(this);
    m_lock->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("link_normal"), QString()));
    m_lock->setIconSize(QSize(18, 32));
    m_lock->setStyleSheet(QStringLiteral("QToolButton{background: transparent;border-style:hidden}"));
    lockColumn->addWidget(m_lock);
    editorRow->addLayout(lockColumn);
    outer->addLayout(editorRow);
    outer->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_enable, &QCheckBox::clicked, this, &InterceptWidget::slot_interceptCheckBoxCheck);
    connect(m_reset, &QPushButton::clicked, this, &InterceptWidget::slot_resetButtonClicked);
    // This connection is made before the one that slot_lockButtonClicked() adds on the same
    // signal. Qt calls slots in the order of connection, so under lock the width is handled here
    // first and the height follows after.
    connect(m_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InterceptWidget::slot_widthValueChanged);
    connect(m_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &InterceptWidget::slot_heightValueChanged);
    connect(m_x, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InterceptWidget::slot_xValueChanged);
    connect(m_y, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InterceptWidget::slot_yValueChanged);
    connect(m_lock, &QToolButton::clicked, this, &InterceptWidget::slot_lockButtonClicked);
    for (SliderWithSpinWidget* e : {m_x, m_y, m_width, m_height}) {
        connect(e, &SliderWithSpinWidget::signal_sliderPressed, this, &InterceptWidget::slot_interceptSliderPresed);
        connect(e, &SliderWithSpinWidget::signal_sliderReleased, this, &InterceptWidget::slot_interceptSliderReleased);
    }
    setLabelMaxLength(getMaxLengthLabelText());
}

void InterceptWidget::showRect(const QRect& rect)
{
    m_x->setSliderValue(rect.x());
    m_y->setSliderValue(rect.y());
    m_width->setSliderValue(rect.width());
    m_height->setSliderValue(rect.height());
}

// Shows a rectangle set by the program and keeps it as the one a reset returns to. m_signalling is
// off meanwhile, so row changes do not go out as signal_interceptValueChanged() with a half
// updated rectangle; the range coupling in valueChanged() is not switched off by it.
void InterceptWidget::setInterceptValue(const QRect& rect)
{
    m_signalling = false;
    m_rect = rect;
    showRect(rect);
    m_signalling = true;
}

QRect InterceptWidget::getCurValue() const
{
    return QRect(m_x->getSpinBoxValue(), m_y->getSpinBoxValue(), m_width->getSpinBoxValue(),
                 m_height->getSpinBoxValue());
}

void InterceptWidget::setXValueRange(int minimum, int maximum) { setRange(m_x, minimum, maximum); }
void InterceptWidget::setYValueRange(int minimum, int maximum) { setRange(m_y, minimum, maximum); }

// The maximum is also kept in m_widthMax, the total that X and width share in valueChanged(). The
// row's own range cannot serve for that, since the coupling keeps changing it.
void InterceptWidget::setWidthValueRange(int minimum, int maximum)
{
    setRange(m_width, minimum, maximum);
    m_widthMax = maximum;
}

void InterceptWidget::setHeightValueRange(int minimum, int maximum)
{
    setRange(m_height, minimum, maximum);
    m_heightMax = maximum;
}

// Changes the minimum of both sizes and keeps the maximum each row has now. It calls setRange()
// directly, so m_widthMax and m_heightMax stay as they were.
void InterceptWidget::setMinNum(int minimum)
{
    for (SliderWithSpinWidget* e : {m_width, m_height}) {
        int lo = 0, hi = 0;
        e->getSpinBoxRange(lo, hi);
        setRange(e, minimum, hi);
    }
}

void InterceptWidget::setTitle(const QString& text) { m_enable->setText(text); }
void InterceptWidget::setInterceptCheckBoxName(const QString& text) { m_enable->setText(text); }
void InterceptWidget::setXLabelName(const QString& text) { m_x->setLabelName(text); }
void InterceptWidget::setYLabelName(const QString& text) { m_y->setLabelName(text); }
void InterceptWidget::setWidthLabelName(const QString& text) { m_width->setLabelName(text); }
void InterceptWidget::setHeightLabelName(const QString& text) { m_height->setLabelName(text); }
QString InterceptWidget::getXLabelName() const { return m_x->getLabelName(); }
QString InterceptWidget::getYLabelName() const { return m_y->getLabelName(); }
QString InterceptWidget::getWidthLabelName() const { return m_width->getLabelName(); }
QString InterceptWidget::getHeightLabelName() const { return m_height->getLabelName(); }
void InterceptWidget::setXFrameVisible(bool visible) { m_x->setVisible(visible); }
void InterceptWidget::setYFrameVisible(bool visible) { m_y->setVisible(visible); }
void InterceptWidget::setWidthFrameVisible(bool visible) { m_width->setVisible(visible); }
void InterceptWidget::setHeightFrameVisible(bool visible) { m_height->setVisible(visible); }
void InterceptWidget::setLockButtonVisible(bool visible) { m_lock->setVisible(visible); }
void InterceptWidget::setResetFrameVisible(bool visible) { m_resetRow->setVisible(visible); }

void InterceptWidget::setStretchPara(int label, int slider, int spinBox)
{
    for (SliderWithSpinWidget* e : {m_x, m_y, m_width, m_height})
        e->setStretchPara(label, slider, spinBox);
}

// Measures the four labels in this widget's own font. Besides returning the largest width it
// stores it in m_labelWidth, so a call can also lower the floor that setLabelMaxLength() works
// from.
int InterceptWidget::getMaxLengthLabelText()
{
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    for (SliderWithSpinWidget* e : {m_x, m_y, m_width, m_height})
        widest = qMax(widest, fm.horizontalAdvance(e->getLabelName()));
    m_labelWidth = widest;
    return widest;
}

// A width below m_labelWidth has no effect: with 60 stored, a call with 40 still gives the labels
// 60, while a call with 80 gives them 80 and stores it.
void InterceptWidget::setLabelMaxLength(int width)
{
    m_labelWidth = qMax(width, m_labelWidth);
    for (SliderWithSpinWidget* e : {m_x, m_y, m_width, m_height})
        e->setLabelWidgetMaxLength(m_labelWidth);
}

void InterceptWidget::setInterceptChecked(bool checked)
{
    slot_interceptCheckBoxCheck(checked);
}

// Runs for a click as well as for setInterceptChecked(), and emits the signal in both cases.
// setChecked() changes nothing after a click and does not call this slot again, because the
// connection is to clicked().
void InterceptWidget::slot_interceptCheckBoxCheck(bool bCheck)
{
    m_enable->setChecked(bCheck);
    m_reset->setEnabled(bCheck);
    m_x->setEnabled(bCheck);
    m_y->setEnabled(bCheck);
    m_width->setEnabled(bCheck);
    // The height follows the width while locked: it stays disabled then.
    m_height->setEnabled(bCheck && !m_locked);
    m_lock->setEnabled(bCheck);
    emit signal_interceptCheckBoxCheck(bCheck);
}

void InterceptWidget::slot_resetButtonClicked()
{
    // The signal goes first: a directly connected listener can call setInterceptValue() in answer,
    // and the new m_rect is then what showRect() puts in the rows.
    emit signal_resetButtonClicked();
    showRect(m_rect);
}

// With m_associate set, position and size share one maximum: what one row uses up, its partner
// loses. With a maximum of 1920 and X at 320, the width may run from 0 to 1600. The rectangle is
// reported only while m_signalling is on.
void InterceptWidget::valueChanged(const QRect& rect, SliderWithSpinWidget* partner, int maximum, int value)
{
    if (m_associate)
        setRange(partner, 0, maximum - value);
    if (m_signalling)
        emit signal_interceptValueChanged(rect);
}

void InterceptWidget::slot_widthValueChanged(int iValue)
{
    QRect r = getCurValue();
    // The value from the signal replaces the one read from the spin box, so the result does not
    // depend on the spin box being up to date already.
    r.setWidth(iValue);
    valueChanged(r, m_x, m_widthMax, iValue);
}

void InterceptWidget::slot_heightValueChanged(int iValue)
{
    QRect r = getCurValue();
    r.setHeight(iValue);
    valueChanged(r, m_y, m_heightMax, iValue);
}

void InterceptWidget::slot_xValueChanged(int iValue)
{
    QRect r = getCurValue();
    // moveLeft() keeps the width; setLeft() would hold the right edge and change the width
    // instead.
    r.moveLeft(iValue);
    valueChanged(r, m_width, m_widthMax, iValue);
}

void InterceptWidget::slot_yValueChanged(int iValue)
{
    QRect r = getCurValue();
    r.moveTop(iValue);
    valueChanged(r, m_height, m_heightMax, iValue);
}

void InterceptWidget::slot_lockButtonClicked()
{
    if (!m_locked) {
        m_lock->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("link_pressed"), QString()));
        // Locking sets no height by itself; the next width change does. Qt::UniqueConnection keeps
        // the slot from being connected twice.
        connect(m_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InterceptWidget::slot_widthValueChangedUnderLocked, Qt::UniqueConnection);
        m_height->setEnabled(false);
        m_locked = true;
        emit sig_Lock(true);
    } else {
        m_lock->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("link_normal"), QString()));
        disconnect(m_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InterceptWidget::slot_widthValueChangedUnderLocked);
        // The height becomes editable again only if the check box is on, in line with
        // slot_interceptCheckBoxCheck().
        m_height->setEnabled(m_enable->isChecked());
        m_locked = false;
        emit sig_Lock(false);
    }
}

void InterceptWidget::slot_interceptSliderPresed()
{
    emit signal_interceptSliderPresed(getCurValue());
}

void InterceptWidget::slot_interceptSliderReleased()
{
    emit signal_interceptSliderReleased(getCurValue());
}

// Makes the height equal to the width, cut to the room left after Y. With m_heightMax 1080 and Y
// 800 the room is 280, so a width of 400 gives a height of 280. With Y 600 the room is 480, the
// height becomes 400 and, if m_associate is set, Y may run from 0 to 680.
void InterceptWidget::slot_widthValueChangedUnderLocked(int iValue)
{
    if (!m_locked)
        return;
    const int y = m_y->getSpinBoxValue();
    const int room = m_heightMax - y;
    if (room < m_width->getSpinBoxValue()) {
        m_height->setSliderValue(room);
    } else {
        m_height->setSliderValue(iValue);
        if (m_associate)
            setRange(m_y, 0, m_heightMax - iValue);
    }
}

} // namespace Widgets
} // namespace Korvo
