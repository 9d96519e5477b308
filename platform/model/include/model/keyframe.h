/*
 * Holds one timing choice and one speed as plain values that send no signals, compared exactly
 * field by field; a Layer keeps it as an optional part.
 */
#pragma once
// Key-frame animation settings of a layer.

namespace Model {

class KeyFrame
{
public:
    enum timing { Timing0 = 0, Timing1 = 1, Timing2 = 2, Timing3 = 3 };

    timing getTiming() const { return m_timing; }
    void setTiming(timing value) { m_timing = value; }
    double getSpeed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }

    bool operator==(const KeyFrame& o) const { return m_timing == o.m_timing && m_speed == o.m_speed; }

private:
    timing m_timing = Timing0;
    double m_speed = 1.0;
};

} // namespace Model
