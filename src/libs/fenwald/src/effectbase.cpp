#include <fenwald/effectbase.h>

#include <fenwald/cutstompropertyanimation.h>

#include <QEasingCurve>
#include <QPropertyAnimation>

namespace Fenwald {

namespace {

QEasingCurve curveFor(Model::ScreenswitchEffect::TimeLine timeLine)
{
    switch (timeLine) {
    case Model::ScreenswitchEffect::Linear:
        break;
    }
    return QEasingCurve(QEasingCurve::Linear);
}

} // namespace

EffectBase::EffectBase(Model::ScreenswitchEffect::TimeLine timeLine, int durationMs, QObject* parent)
    : QGraphicsEffect(parent), m_timeLine(timeLine), m_duration(qMax(0, durationMs))
{
}

EffectBase::~EffectBase() = default;

bool EffectBase::isRunning() const
{
    return m_clock && m_clock->state() == QAbstractAnimation::Running;
}

void EffectBase::bindAnimation(CutstomPropertyAnimation* animation)
{
    m_animation = animation;
    if (!animation)
        return;
    animation->setTargetObject(this);
    animation->setPropertyName(clockProperty());
    animation->setStartValue(clockStart());
    animation->setEndValue(clockEnd());
}

void EffectBase::sourceChanged(ChangeFlags flags)
{
    QGraphicsEffect::sourceChanged(flags);
    if ((flags & SourceAttached) && !m_animation && !m_clock)
        startClock();
}

void EffectBase::startClock()
{
    m_clock = new QPropertyAnimation(this, clockProperty(), this);
    m_clock->setStartValue(clockStart());
    m_clock->setEndValue(clockEnd());
    m_clock->setDuration(m_duration);
    m_clock->setEasingCurve(curveFor(m_timeLine));
    // Receivers may remove (and so delete) the effect from inside effectFinished. The
    // signal is therefore sent from the event loop once the clock has fully stopped, as
    // the last thing the effect does.
    connect(m_clock, &QPropertyAnimation::finished, this, &EffectBase::effectFinished, Qt::QueuedConnection);
    m_clock->start();
}

} // namespace Fenwald
