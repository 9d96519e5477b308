#pragma once
// The recording half: every device operation is recorded and accepted without a device,
// changing nothing in the model. Every test program that links control_testing starts
// with it installed (see installrecorder.cpp); tests of the device half switch to the
// device with useDeviceHalf().

namespace control {
namespace testing {

void useRecorder();
void useDeviceHalf();

} // namespace testing
} // namespace control
