/*
 * Sets the shared recorder's fallback: a handler that accepts every call untouched, or an empty
 * one for the device half.
 */
#include <control/testing/recorder.h>

#include <control/callrecorder.h>

namespace control {
namespace testing {

void useRecorder()
{
    CallRecorder::instance()->setFallback([](std::vector<CallRecord>&, QString&) { return true; });
}

void useDeviceHalf()
{
    CallRecorder::instance()->setFallback(CallRecorder::Handler());
}

} // namespace testing
} // namespace control
