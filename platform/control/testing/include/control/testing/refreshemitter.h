#pragma once
// Announces a freshly read device the way the library does after a read: from a
// thread of its own. Returns once the emitting thread has finished.

#include <memory>

namespace Model {
class Device;
}

namespace control {
namespace testing {

void emitRefreshDeviceInfoFromThread(std::shared_ptr<Model::Device> device);

} // namespace testing
} // namespace control
