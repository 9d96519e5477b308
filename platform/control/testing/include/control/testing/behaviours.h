#pragma once
// What a device answers to some requests, as script rules: add them to a Script to
// have accepted requests fill the model the way a device would.

#include <control/testing/script.h>

namespace control {
namespace testing {

// Device update with the self-test keys (22 and 23): the device's self-test record
// becomes one normal main-control board (slot 0, three readings) and one element with
// one normal reading per input-card and output-card slot, with the device's id.
void addSelfTest(Script& script);

// Device queries: key 26 (source-test result) sets every connector's loss count to 0.
void addQueries(Script& script);

} // namespace testing
} // namespace control
