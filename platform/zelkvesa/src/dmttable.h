/*
 * Declares the raw DMT table and its row count, the source of dmtmanager.cpp's records.
 */
#pragma once

namespace Zelk {
namespace VESA {
namespace Internal {

struct DmtRow
{
    int dmtId;
    int width;
    int height;
    float nominalRate; // Hz
    double pixelClock; // MHz
    // The border is that of one side.
    int hFront, hSync, hBack, hBorder;
    bool hPositive;
    int vFront, vSync, vBack, vBorder;
    bool vPositive;
    bool reducedBlanking;
};

extern const DmtRow kDmtRows[];
extern const int kDmtRowCount;

} // namespace Internal
} // namespace VESA
} // namespace Zelk
