#include <control/testing/refreshemitter.h>

#include <control/controlnotify.h>
#include <model/device.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace control {
namespace testing {

// The GUI thread keeps processing events meanwhile: a receiver may hand the work to it.
void emitRefreshDeviceInfoFromThread(std::shared_ptr<Model::Device> device)
{
    std::atomic<bool> done{false};
    std::thread worker([device, &done] {
        emit ControlNotify::instance()->signal_refreshDeviceInfo(device);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
}

} // namespace testing
} // namespace control
