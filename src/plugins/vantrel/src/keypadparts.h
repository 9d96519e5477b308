#pragma once
// Pieces the keypad's source files share.

#include <model/device.h>
#include <model/objectbrige.h>

#include <QPair>

#include <memory>

namespace Vantrel {
namespace Internal {
namespace KeypadParts {

using KeyPage = QPair<unsigned, unsigned>;

inline std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

} // namespace KeypadParts
} // namespace Internal
} // namespace Vantrel
