#pragma once

// The queued (re)find request of the device finder. It has a single definition, with
// the port enumerators' change messages; this header only brings it in.

#include <pemoserverenumerators/devicechangemsgdata.h>
