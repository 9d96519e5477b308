#pragma once
// The arithmetic of the mosaic canvas: zoom steps by quarters, the fitting factor and the
// default item size that brings a screen back inside the scene.

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace Destination {
namespace Internal {

// The next quarter above s, or s when the bar is at its top (2.0).
double zoomInFactor(double s);
// The next quarter below s, or s when the bar is at its bottom (0.25).
double zoomOutFactor(double s);
// The factor a fit uses for a view-to-content ratio: rounded down to the hundredth,
// never above 1.0.
double fitFactor(double ratio);
// "%1%" of factor times 100: 1.0 gives "100%".
QString scaleText(double factor);

struct FittedSize
{
    QSizeF itemSize;
    bool widthFitted = false;
    bool heightFitted = false;
};
// The default item size that makes an item at pos with the given size and grid fit into
// the scene; at least 1 x 1.
FittedSize fitItemSize(const QRectF& scene, const QPointF& pos, const QSizeF& itemSize, int rows, int columns,
                       const QSizeF& defaultSize);

} // namespace Internal
} // namespace Destination
