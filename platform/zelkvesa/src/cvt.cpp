/*
 * Has libxcvt compute a video mode and turns its sync positions into the widths of porches, sync
 * and blanking. vert_refresh stores the inputs and zeroed results first and fills in the results
 * only if the library succeeds. getCvtTiming then copies such a mode into the plain timing record.
 */
#include <zelkvesa/cvt.h>

extern "C" {
#include <libxcvt/libxcvt.h>
}

#include <cstdlib>

namespace Zelk {
namespace VESA {

void vert_refresh(int width, int height, float rate, int interlaced, int reducedBlanking, int margins, int reserved,
                  __mode* mode)
{
    if (!mode)
        return;
    __mode result;
    result.hPixels = width > 0 ? quint32(width) : 0;
    result.vLines = height > 0 ? quint32(height) : 0;
    result.vFieldRate = rate;
    result.interlaced = interlaced;
    result.reducedBlanking = reducedBlanking;
    result.margins = margins;
    result.reserved = reserved;
    *mode = result;
    // Written as a negation so that a NaN rate is refused too.
    if (width <= 0 || height <= 0 || !(rate > 0.0f))
        return;

    libxcvt_mode_info* info = libxcvt_gen_mode_info(width, height, rate, reducedBlanking != 0, interlaced != 0);
    if (!info)
        return;
    mode->hActive = info->hdisplay;
    mode->vActive = info->vdisplay;
    mode->totalPixels = info->htotal;
    mode->totalLines = info->vtotal;
    // The library gives positions counted from the start of the active part, so each width is a
    // difference. Positions 1920, 2048, 2248 and a total of 2576 give a front porch of 128, a sync
    // of 200, a back porch of 328 and a blanking of 656, the sum of the three.
    mode->hBlank = quint32(info->htotal) - info->hdisplay;
    mode->hFrontPorch = quint32(info->hsync_start) - info->hdisplay;
    mode->hSync = quint32(info->hsync_end) - info->hsync_start;
    mode->hBackPorch = quint32(info->htotal) - info->hsync_end;
    mode->vFrontPorch = quint32(info->vsync_start) - info->vdisplay;
    mode->vSync = quint32(info->vsync_end) - info->vsync_start;
    mode->vBackPorch = quint32(info->vtotal) - info->vsync_end;
    mode->pixelClock = float(double(info->dot_clock) / 1000.0); // kHz to MHz
    mode->hFreq = info->hsync;
    mode->actVFieldRate = info->vrefresh;
    // The C library allocated the record with malloc, so it is released with free, after the last
    // read from it.
    std::free(info);
}

void vert_refresh(int width, int height, float rate, int interlaced, int reducedBlanking, int margins, int reserved,
                  __mode& mode)
{
    vert_refresh(width, height, rate, interlaced, reducedBlanking, margins, reserved, &mode);
}

void getCvtTiming(const __mode* mode, __pram* out)
{
    // If either pointer is null, the output keeps its old contents.
    if (!mode || !out)
        return;
    out->hActive = mode->hActive;
    out->hFrontPorch = mode->hFrontPorch;
    out->hSync = mode->hSync;
    out->hBackPorch = mode->hBackPorch;
    out->hTotal = mode->totalPixels;
    out->vActive = mode->vActive;
    out->vFrontPorch = mode->vFrontPorch;
    out->vSync = mode->vSync;
    out->vBackPorch = mode->vBackPorch;
    out->vTotal = mode->totalLines;
}

} // namespace VESA
} // namespace Zelk
