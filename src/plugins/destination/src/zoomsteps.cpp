/*
 * Steps a zoom factor in whole hundredths and shrinks a default item size, at a fixed side ratio,
 * when an item overflows the scene.
 */
#include "zoomsteps.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace Destination {
namespace Internal {

double zoomInFactor(double s)
{
    if (s - 0.25 > 1.5)
        return s;
    const int a = int(s * 100);
    // 1.1 becomes 110 with remainder 10, so the result is (4 + 1) * 0.25 = 1.25; an exact quarter
    // moves a full step.
    return a % 25 ? (a / 25 + 1) * 0.25 : s + 0.25;
}

double zoomOutFactor(double s)
{
    if (s - 0.25 < 0.25)
        return s;
    const int a = int(s * 100);
    return a % 25 ? (a / 25) * 0.25 : s - 0.25;
}

double fitFactor(double ratio)
{
    return ratio < 1 ? std::floor(ratio * 100) / 100 : 1.0;
}

QString scaleText(double factor)
{
    return QStringLiteral("%1%").arg(factor * 100, 0, 'g', -1, QLatin1Char(' '));
}

FittedSize fitItemSize(const QRectF& scene, const QPointF& pos, const QSizeF& itemSize, int rows, int columns,
                       const QSizeF& defaultSize)
{
    FittedSize out;
    // A grid without rows or columns counts as one cell, so the division stays defined.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    int w = int(defaultSize.width());
    int h = int(defaultSize.height());
    if (scene.width() < itemSize.width() + pos.x() - scene.x()) {
        w = int(scene.width() * 0.9 / columns);
        out.widthFitted = true;
    }
    if (scene.height() < itemSize.height() + pos.y() - scene.y()) {
        h = int(scene.height() * 0.9 / rows);
        out.heightFitted = true;
    }
    // Width is settled first, so when both sides overflow the height follows from it: a scene 1000
    // wide with two columns gives 450 x 253, and the next step makes it 449 x 253.
    if (out.widthFitted)
        h = int(float(w) / 1.7777778f);
    if (out.heightFitted)
        w = int(float(h) * 1.7777778f);
    out.itemSize = QSizeF(std::max(w, 1), std::max(h, 1));
    return out;
}

} // namespace Internal
} // namespace Destination
