#pragma once
// Counts the writes that this test program forces to the disk (fdatasync, fsync), in
// every library and thread, and then makes them. Header only: include it in one source
// file of the program.

#include <atomic>

#include <dlfcn.h>

namespace tiventest {

inline std::atomic<int>& forcedWrites()
{
    static std::atomic<int> count{0};
    return count;
}

} // namespace tiventest

extern "C" __attribute__((visibility("default"))) int fdatasync(int fd)
{
    ++tiventest::forcedWrites();
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return real ? real(fd) : 0;
}

extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    ++tiventest::forcedWrites();
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}
