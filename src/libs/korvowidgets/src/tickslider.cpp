/*
 * Implements a slider with clickable round dots at its ticks, and a push button that reports the
 * press itself. Dots live in a button group whose ids are the tick indices, and an index times the
 * spacing gives the slider value. While the value moves, the neighbouring tick in the direction of
 * travel is noted and signalled, and releasing the mouse sets the slider to the noted value. The
 * dot of the current tick is hidden and the previous one shown again.
 */
#include <korvowidgets/tickslider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

TickSlider::TickSlider(QWidget* parent) : QSlider(parent), m_group(new QButtonGroup)
{
    createConects();
}

TickSlider::~TickSlider()
{
    // The group was created without a parent, so it must be deleted here; the dots are children of
    // the slider.
    delete m_group;
}

void TickSlider::createConects()
{
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        setValue(id * m_spacing);
        emit signal_sliderValueChanged(id * m_spacing);
        // Read back after setValue, since QSlider limits the value to its range.
        const int index = tickIndexOf(value());
        setTickPosition(index);
        m_currentTick = index;
    });
}

int TickSlider::tickIndexOf(int value) const
{
    // Rounds down: with a spacing of 30, a value of 59 belongs to tick 1.
    return m_spacing > 0 ? value / m_spacing : 0;
}

QString TickSlider::dotStyle(int index) const
{
    const int e = m_dotSize + 2 * index;
    return QStringLiteral("min-width:%1px;max-width:%1px;").arg(e)
           + QStringLiteral("min-height:%1px;max-height:%1px;").arg(e)
           + QStringLiteral("background-color:rgb(136,138,145);border-radius:%1px;").arg(e / 2);
}

void TickSlider::setTickNumber(int count)
{
    m_tickCount = count;
    reLayoutSlider();
}

// Only stores the spacing; call it before setTickNumber, which lays out the dots with it.
void TickSlider::setSpcing(int spacing)
{
    m_spacing = spacing;
}

void TickSlider::reLayoutSlider()
{
    // A new layout replaces the dots of the previous one.
    const auto old = m_group->buttons();
    for (QAbstractButton* dot : old) {
        m_group->removeButton(dot);
        delete dot;
    }
    const int n = m_tickCount;
    const int s = m_spacing;
    const int d = m_dotSize;
    setFixedWidth((d + 2 * n - 2) / 2 + n * s);
    // The dots grow with their index and hang below the groove: the slider is made tall
    // enough for the lowest dot's bottom edge, else its own rectangle cuts the dots.
    int bottom = 0;
    for (int i = 0; i < n; ++i) {
        auto* dot = new QToolButton(this);
        dot->show();
        m_group->addButton(dot, i);
        const int e = d + 2 * i;
        dot->setStyleSheet(dotStyle(i));
        const int y = 10 - (e - 6) / 2;
        int x = 0;
        // The last dot ends flush with the right edge. Taking this branch first also avoids
        // dividing by zero for a single tick. For size 6, four ticks and spacing 30, the width is
        // 126 and the last dot, 12 wide, starts at 114.
        if (i == n - 1)
            x = width() + 2 - 2 * n - d;
        else if (i > 0)
            x = (n * s) / (n - 1) * i - e / 2;
        dot->move(x, y);
        bottom = qMax(bottom, y + e);
    }
    setMinimumHeight(bottom);
}

void TickSlider::initSliderParam()
{
    setSliderParam(tickIndexOf(value()));
}

void TickSlider::setSliderParam(int index)
{
    emit signal_sliderValueChanged(index * m_spacing);
    setTickPosition(index);
    m_currentTick = index;
}

// Call this before updating m_currentTick, which must still name the old tick so that its dot can
// be shown again.
void TickSlider::setTickPosition(int index)
{
    const auto dots = m_group->buttons();
    if (index < 0 || index >= dots.size())
        return;
    m_group->button(index)->hide();
    if (m_currentTick >= 0 && m_currentTick != index) {
        if (QAbstractButton* previous = m_group->button(m_currentTick)) {
            const int e = m_dotSize + 2 * m_currentTick;
            previous->show();
            previous->setStyleSheet(QStringLiteral("background-color:rgb(136,138,145);border-radius:%1px;"
                                                   "min-width:%2px;max-width:%2px;min-height:%2px;max-height:%2px")
                                        .arg(e / 2)
                                        .arg(e));
        }
        update();
    }
}

void TickSlider::resetIncreaseOutValue()
{
    const int v = value();
    for (int i = 0; i < m_tickCount; ++i) {
        const int target = (i + 1) * m_spacing;
        // Both comparisons are strict: with a spacing of 30, a value of 40 selects 60, while 30
        // itself matches no gap and is stored below without a signal.
        if (i * m_spacing < v && v < target && target != m_outValue) {
            m_outValue = target;
            emit signal_sliderValueChanged(target);
            return;
        }
    }
    m_outValue = v;
}

void TickSlider::resetDecreaseOutValue()
{
    const int v = value();
    for (int i = 0; i < m_tickCount; ++i) {
        // Mirrors the increasing case: 40 with a spacing of 30 selects 30.
        const int target = (i - 1) * m_spacing;
        if (target < v && v < i * m_spacing && target != m_outValue) {
            m_outValue = target;
            emit signal_sliderValueChanged(target);
            return;
        }
    }
    m_outValue = v;
}

void TickSlider::sliderChange(SliderChange change)
{
    if (change == SliderValueChange) {
        const int v = value();
        if (v > m_lastValue)
            resetIncreaseOutValue();
        else if (v < m_lastValue)
            resetDecreaseOutValue();
        m_lastValue = v;
    }
    QSlider::sliderChange(change);
}

void TickSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // This runs sliderChange, which may update m_outValue, so the index is taken afterwards.
    setValue(m_outValue);
    const int index = tickIndexOf(m_outValue);
    setTickPosition(index);
    m_currentTick = index;
    QSlider::mouseReleaseEvent(event);
}

PushButtoneEX::PushButtoneEX(QWidget* parent) : QPushButton(parent) {}

// The base handler is not called, so mouse presses do not lead to clicked(); connect to
// sig_PressEvent instead.
void PushButtoneEX::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sig_PressEvent();
}

} // namespace Widgets
} // namespace Korvo
