/*
 * Plain value type that groups tone, gamma, saturation and the two RGB sets so that they can be
 * copied and compared as one. Setters store values as given and notify nobody.
 */
#pragma once
// Colour settings of a screen, an input or an output.

#include <model/rgball.h>

namespace Model {

class ColorProperty
{
public:
    int getTone() const { return m_tone; }
    void setTone(int tone) { m_tone = tone; }
    double getGamma() const { return m_gamma; }
    void setGamma(double gamma) { m_gamma = gamma; }
    int getSaturation() const { return m_saturation; }
    void setSaturation(int saturation) { m_saturation = saturation; }
    s_RGBAll getRgbBrightness() const { return m_brightness; }
    void setRgbBrightness(const s_RGBAll& value) { m_brightness = value; }
    s_RGBAll getRgbContrast() const { return m_contrast; }
    void setRgbContrast(const s_RGBAll& value) { m_contrast = value; }

    bool operator==(const ColorProperty& o) const
    {
        // Every field takes part, so a field added later must be added here too, or changes to it
        // would compare as equal.
        return m_tone == o.m_tone && m_gamma == o.m_gamma && m_saturation == o.m_saturation
               && m_brightness == o.m_brightness && m_contrast == o.m_contrast;
    }

private:
    int m_tone = 0;
    double m_gamma = 1.0;
    int m_saturation = 50;
    s_RGBAll m_brightness;
    s_RGBAll m_contrast;
};

} // namespace Model
