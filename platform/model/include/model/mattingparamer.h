/*
 * Bundles the keying settings of an input as a plain value with ready defaults, compared as a
 * whole.
 */
#pragma once
// Matting (keying) parameters of an input.

#include <QMetaType>

namespace Model {

struct MattingParamer
{
    enum EnMattingType { Brightness = 0, Colour = 1 };

    int brightnessThreshold = 180;
    int brightnessGain = 115;
    int reserved1 = 1;
    double backgroundThreshold = 0.2;
    double foregroundThreshold = 20.0;
    int pickX = -1;
    int pickY = -1;
    int keyRed = 0;
    // With keyRed and keyBlue at 0, the default key colour is pure green.
    int keyGreen = 255;
    int keyBlue = 0;
    int reserved2 = 0;
    EnMattingType type = Brightness;

    // All twelve fields count, the reserved ones too. Add a new field here as well, or two records
    // differing only there would pass as equal.
    bool operator==(const MattingParamer& o) const
    {
        return brightnessThreshold == o.brightnessThreshold && brightnessGain == o.brightnessGain
               && reserved1 == o.reserved1 && backgroundThreshold == o.backgroundThreshold
               && foregroundThreshold == o.foregroundThreshold && pickX == o.pickX && pickY == o.pickY
               && keyRed == o.keyRed && keyGreen == o.keyGreen && keyBlue == o.keyBlue && reserved2 == o.reserved2
               && type == o.type;
    }
    bool operator!=(const MattingParamer& o) const { return !(*this == o); }
};

} // namespace Model

Q_DECLARE_METATYPE(Model::MattingParamer)
