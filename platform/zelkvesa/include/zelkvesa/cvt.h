#pragma once
// CVT timings, computed by libxcvt (VESA Coordinated Video Timings).
//
// vert_refresh(w, h, rate, interlaced, reducedBlanking, margins, reserved, mode):
// reducedBlanking != 0 selects reduced blanking (version 1), interlaced != 0 an
// interlaced mode; margins and the reserved option are not supported by the formula
// implementation and are ignored.

#include <zelkvesa/zelkvesa_global.h>

namespace Zelk {
namespace VESA {

struct __mode
{
    // Input
    quint32 hPixels = 0;
    quint32 vLines = 0;
    float vFieldRate = 0.0f;
    int interlaced = 0;
    int reducedBlanking = 0;
    int margins = 0;
    int reserved = 0;
    // Result
    quint32 totalPixels = 0;
    quint32 totalLines = 0;
    quint32 hBlank = 0;
    quint32 hSync = 0;
    quint32 hBackPorch = 0;
    quint32 hFrontPorch = 0;
    quint32 vSync = 0;
    quint32 vBackPorch = 0;
    quint32 vFrontPorch = 0;
    quint32 hActive = 0;
    quint32 vActive = 0;
    float pixelClock = 0.0f;    // MHz
    float hFreq = 0.0f;         // kHz
    float actVFieldRate = 0.0f; // Hz
};

// h active, h front porch, h sync, h back porch, h total, then the same vertically.
struct __pram
{
    quint32 hActive = 0;
    quint32 hFrontPorch = 0;
    quint32 hSync = 0;
    quint32 hBackPorch = 0;
    quint32 hTotal = 0;
    quint32 vActive = 0;
    quint32 vFrontPorch = 0;
    quint32 vSync = 0;
    quint32 vBackPorch = 0;
    quint32 vTotal = 0;
};

// Fills the result fields of `mode`; a width, height or rate that is not positive, or
// a formula failure, leaves every result field 0.
ZELKVESA_EXPORT void vert_refresh(int width, int height, float rate, int interlaced, int reducedBlanking,
                                  int margins, int reserved, __mode* mode);
ZELKVESA_EXPORT void vert_refresh(int width, int height, float rate, int interlaced, int reducedBlanking,
                                  int margins, int reserved, __mode& mode);

ZELKVESA_EXPORT void getCvtTiming(const __mode* mode, __pram* out);

} // namespace VESA
} // namespace Zelk
