#pragma once

#include <sys/syscall.h>
#include <unistd.h>

// The operating-system id of the calling thread, as the log lines show it.
inline int currentThreadId()
{
    return static_cast<int>(::syscall(SYS_gettid));
}
