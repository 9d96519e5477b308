// Compiled into every program that links control_testing: tests start with the
// recording half answering for the device.
#include <control/testing/recorder.h>

namespace {
const bool s_recorderInstalled = [] {
    control::testing::useRecorder();
    return true;
}();
} // namespace
