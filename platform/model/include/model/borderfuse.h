/*
 * Plain value type for one side's blend: which side, whether it is on, its width and its gamma. It
 * emits no signals, so whoever stores a changed copy must announce it.
 */
#pragma once
// Edge blending of one side of an output.

#include <QMetaType>

namespace Model {

class BorderFuse
{
public:
    enum BorderType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    BorderFuse() = default;
    explicit BorderFuse(BorderType type) : m_type(type) {}

    BorderType getBorderType() const { return m_type; }
    void setBorderType(BorderType type) { m_type = type; }
    bool getEnable() const { return m_enable; }
    void setEnable(bool enable) { m_enable = enable; }
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    double getGamma() const { return m_gamma; }
    void setGamma(double gamma) { m_gamma = gamma; }

    bool operator==(const BorderFuse& o) const
    {
        // Gamma is compared exactly, so 2.2 and 2.2001 make two settings unequal.
        return m_type == o.m_type && m_enable == o.m_enable && m_width == o.m_width && m_gamma == o.m_gamma;
    }

private:
    BorderType m_type = Top;
    bool m_enable = false;
    int m_width = 0;
    double m_gamma = 2.2;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::BorderFuse)
