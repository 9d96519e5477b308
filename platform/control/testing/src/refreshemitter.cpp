#include <control/testing/refreshemitter.h>

#include <control/controlnotify.h>
#include <model/device.h>

#include <thread>

namespace control {
namespace testing {

void emitRefreshDeviceInfoFromThread(std::shared_ptr<Model::Device> device)
{
    std::thread worker([device] { emit ControlNotify::instance()->signal_refreshDeviceInfo(device); });
    worker.join();
}

} // namespace testing
} // namespace control
