/*
 * Describes one transition as a small value object that can be copied, compared and carried in a
 * QVariant. The constructor and setSpeed() both clamp the speed, so no instance holds less than
 * kMinimumSpeed.
 */
#pragma once
// The switch effect of a take: effect type, speed in seconds (at least 0.1) and time
// line. Type 0 is the cut.

#include <QMetaType>

#include <algorithm>

namespace Model {

class ScreenswitchEffect
{
public:
    // The numbers are explicit and not contiguous: 23 to 29 name no effect, so do not loop from
    // Cut to ZoomIn and cast.
    enum Type {
        Cut = 0,
        Fade = 1,
        WipeTopLeft = 2,
        WipeLeft = 3,
        WipeBottomLeft = 4,
        WipeBottom = 5,
        WipeBottomRight = 6,
        WipeRight = 7,
        WipeTopRight = 8,
        WipeTop = 9,
        HorizontalOut = 10,
        VerticalOut = 11,
        ZoomOut = 12,
        CoverTopLeft = 13,
        CoverLeft = 14,
        CoverBottomLeft = 15,
        CoverBottom = 16,
        CoverBottomRight = 17,
        CoverRight = 18,
        CoverTopRight = 19,
        CoverTop = 20,
        VerticalIn = 21,
        HorizontalIn = 22,
        ZoomIn = 30
    };
    enum TimeLine { Linear = 0 };

    static constexpr double kMinimumSpeed = 0.1;

    ScreenswitchEffect() = default;
    ScreenswitchEffect(Type type, double speed, TimeLine timeLine = Linear)
        : m_type(type), m_speed(std::max(kMinimumSpeed, speed)), m_timeLine(timeLine)
    {
    }

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    double getSpeed() const { return m_speed; }
    // A speed of 0.05 is stored as 0.1 and 2.0 stays 2.0. The minimum comes first in std::max, so
    // a NaN argument also ends up as 0.1.
    void setSpeed(double speed) { m_speed = std::max(kMinimumSpeed, speed); }
    TimeLine getTimeLine() const { return m_timeLine; }
    void setTimeLine(TimeLine timeLine) { m_timeLine = timeLine; }

    // Speeds are compared exactly, after clamping: effects built with 0.0 and 0.05 are equal
    // because both hold 0.1.
    bool operator==(const ScreenswitchEffect& o) const
    {
        return m_type == o.m_type && m_speed == o.m_speed && m_timeLine == o.m_timeLine;
    }
    bool operator!=(const ScreenswitchEffect& o) const { return !(*this == o); }

private:
    Type m_type = Cut;
    double m_speed = 0.5;
    TimeLine m_timeLine = Linear;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::ScreenswitchEffect)
Q_DECLARE_METATYPE(Model::ScreenswitchEffect::Type)
Q_DECLARE_METATYPE(Model::ScreenswitchEffect::TimeLine)
