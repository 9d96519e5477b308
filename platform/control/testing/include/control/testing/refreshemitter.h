#pragma once
// Announces a freshly read device from a thread of its own, as a library may. Returns
// once the emitting thread has finished; events are processed while it runs.

#include <memory>

namespace Model {
class Device;
}

namespace control {
namespace testing {

void emitRefreshDeviceInfoFromThread(std::shared_ptr<Model::Device> device);

} // namespace testing
} // namespace control
