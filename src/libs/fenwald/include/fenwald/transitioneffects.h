#pragma once
// The transition effects of a take. The cover they are attached to hides the new
// content at progress 0 and is gone at the end: a Fade lowers its opacity, the others
// clip or move it.

#include <fenwald/effectbase.h>

namespace Fenwald {

class CutstomPropertyAnimation;

// Where the new content comes from.
enum class EffectDirection { TopLeft, Left, BottomLeft, Bottom, BottomRight, Right, TopRight, Top };

class FENWALD_EXPORT FadeEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(double Opacity READ opacity WRITE setOpacity)
public:
    // With an animation the Fade is bound to it (Opacity 1.0 -> 0.0) and has no clock.
    FadeEffect(Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
               CutstomPropertyAnimation* animation = nullptr, QObject* parent = nullptr);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

protected:
    void draw(QPainter* painter) override;
    QByteArray clockProperty() const override { return QByteArrayLiteral("Opacity"); }
    double clockStart() const override { return 1.0; }
    double clockEnd() const override { return 0.0; }

private:
    double m_opacity = 1.0;
};

// Effects on a progress from 0.0 (cover whole) to 1.0 (cover gone).
class FENWALD_EXPORT ProgressEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(double Progress READ progress WRITE setProgress)
public:
    using EffectBase::EffectBase;

    double progress() const { return m_progress; }
    void setProgress(double progress);

protected:
    void draw(QPainter* painter) override;
    // The visible part of the cover at progress p, in the cover's coordinates, and an
    // offset by which the cover is moved.
    virtual QPainterPath visiblePart(const QRectF& cover, double p) const;
    virtual QPointF offset(const QRectF& cover, double p) const;
    QByteArray clockProperty() const override { return QByteArrayLiteral("Progress"); }
    double clockStart() const override { return 0.0; }
    double clockEnd() const override { return 1.0; }

private:
    double m_progress = 0.0;
};

// Wipe: the cover's edge recedes from the direction the new content comes from.
class FENWALD_EXPORT LinearEaseEffect : public ProgressEffect
{
    Q_OBJECT
public:
    LinearEaseEffect(EffectDirection direction, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                     QObject* parent = nullptr);
    EffectDirection direction() const { return m_direction; }

protected:
    QPainterPath visiblePart(const QRectF& cover, double p) const override;

private:
    EffectDirection m_direction;
};

// Split: a gap opens from the middle (outwards) or the cover shrinks to the middle
// (inwards); horizontal splits move along x, vertical ones along y.
class FENWALD_EXPORT SplitEaseEffect : public ProgressEffect
{
    Q_OBJECT
public:
    SplitEaseEffect(bool outwards, Qt::Orientation orientation, Model::ScreenswitchEffect::TimeLine timeLine,
                    int durationMs, QObject* parent = nullptr);
    bool outwards() const { return m_outwards; }
    Qt::Orientation orientation() const { return m_orientation; }

protected:
    QPainterPath visiblePart(const QRectF& cover, double p) const override;

private:
    bool m_outwards;
    Qt::Orientation m_orientation;
};

// Zoom: a centred hole grows (outwards) or the cover shrinks to its centre (inwards).
class FENWALD_EXPORT RatioEaseEffect : public ProgressEffect
{
    Q_OBJECT
public:
    RatioEaseEffect(bool outwards, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                    QObject* parent = nullptr);
    bool outwards() const { return m_outwards; }

protected:
    QPainterPath visiblePart(const QRectF& cover, double p) const override;

private:
    bool m_outwards;
};

// Cover: the new content pushes the cover away in its own direction.
class FENWALD_EXPORT SlideEffect : public ProgressEffect
{
    Q_OBJECT
public:
    SlideEffect(EffectDirection direction, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                QObject* parent = nullptr);
    EffectDirection direction() const { return m_direction; }

protected:
    QPointF offset(const QRectF& cover, double p) const override;

private:
    EffectDirection m_direction;
};

} // namespace Fenwald
