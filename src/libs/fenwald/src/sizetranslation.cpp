/*
 * Keeps one scale factor per axis for converting logical lengths to panel lengths, and changes it
 * only for usable input.
 */
#include <fenwald/sizetranslation.h>

#include <QDebug>

#include <cmath>

namespace Fenwald {

bool SizeTranslation::scaleFor(double logical, double panel, double& scale)
{
    // A zero-size screen would give an infinite scale and NaN geometry further on.
    if (!(logical > 0.0) || !std::isfinite(logical) || !std::isfinite(panel)) {
        qWarning() << "size translation: logical length" << logical << "is not usable, scale kept";
        return false;
    }
    // A logical length of 1920 shown on 480 gives 0.25.
    scale = panel / logical;
    return true;
}

void SizeTranslation::setPixelX(double logical, double panel)
{
    if (scaleFor(logical, panel, m_scaleX)) {
        // Both axes write this pair, so it holds the last accepted call's lengths.
        m_logical = logical;
        m_panel = panel;
    }
}

void SizeTranslation::setPixelY(double logical, double panel)
{
    if (scaleFor(logical, panel, m_scaleY)) {
        m_logical = logical;
        m_panel = panel;
    }
}

} // namespace Fenwald
