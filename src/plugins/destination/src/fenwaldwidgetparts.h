#pragma once
// Pieces the screen page's source files share.

#include <model/device.h>

#include <QRect>
#include <QSizeF>

#include <memory>

namespace Destination {
namespace Internal {
namespace FenwaldParts {

const char kDataPtr[] = "DataPtr";
const QSizeF kDefaultItemSize(192, 108);

inline bool hasScreens(const std::shared_ptr<Model::Device>& device)
{
    return device && (!device->getScreens().empty() || !device->getAuxScreens().empty());
}

// The rectangle moved into the area (a screen's available geometry), and cut to the
// area's size where it is larger, so that a window placed there is wholly on screen.
inline QRect fitInto(const QRect& wanted, const QRect& area)
{
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    placed.moveLeft(qBound(area.left(), placed.left(), area.left() + area.width() - placed.width()));
    placed.moveTop(qBound(area.top(), placed.top(), area.top() + area.height() - placed.height()));
    return placed;
}

} // namespace FenwaldParts
} // namespace Internal
} // namespace Destination
