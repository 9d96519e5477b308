#pragma once
// Pieces the screen page's source files share.

#include <model/device.h>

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

} // namespace FenwaldParts
} // namespace Internal
} // namespace Destination
