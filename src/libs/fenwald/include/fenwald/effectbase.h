#pragma once
// Base of the transition effects laid over a canvas's output area during a take.
// An effect either runs its own clock over its duration as soon as it is attached to
// an item, and emits effectFinished() as its very last act when the clock ends, or is
// bound to an outside CutstomPropertyAnimation and never finishes by itself.

#include <fenwald/fenwald_global.h>

#include <model/screenswitcheffect.h>

#include <QGraphicsEffect>

#include <fenwald/cutstompropertyanimation.h>
#include <QPointer>

class QPropertyAnimation;

namespace Fenwald {

class CutstomPropertyAnimation;

class FENWALD_EXPORT EffectBase : public QGraphicsEffect
{
    Q_OBJECT
public:
    EffectBase(Model::ScreenswitchEffect::TimeLine timeLine, int durationMs, QObject* parent = nullptr);
    ~EffectBase() override;

    // The bound outside animation, or null (every effect but a Fade made with one).
    CutstomPropertyAnimation* getAnimation() const { return m_animation.data(); }
    int duration() const { return m_duration; }
    Model::ScreenswitchEffect::TimeLine timeLine() const { return m_timeLine; }
    bool isRunning() const;

signals:
    void effectFinished();

protected:
    // The property the effect's own clock drives, with its start and end values.
    virtual QByteArray clockProperty() const = 0;
    virtual double clockStart() const = 0;
    virtual double clockEnd() const = 0;

    void bindAnimation(CutstomPropertyAnimation* animation);
    void sourceChanged(ChangeFlags flags) override;

private:
    void startClock();

    Model::ScreenswitchEffect::TimeLine m_timeLine;
    int m_duration;
    QPointer<CutstomPropertyAnimation> m_animation;
    QPropertyAnimation* m_clock = nullptr;
};

} // namespace Fenwald
