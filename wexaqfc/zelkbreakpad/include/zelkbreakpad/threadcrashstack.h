#pragma once

// The crash handler runs on an alternate signal stack, so that it still runs when a thread
// has overflowed its own stack. Such a stack is per thread: every thread that the program
// starts calls installThreadCrashStack() first thing. The stack is released when the
// thread ends. A thread that already has a large enough one keeps it.

#include <zelkbreakpad/zelkbreakpad_global.h>

namespace ZelkBreakpad {

// True when the calling thread has a usable alternate stack afterwards.
ZELKBREAKPAD_EXPORT bool installThreadCrashStack();

} // namespace ZelkBreakpad
