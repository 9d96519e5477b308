#pragma once
// How much longer the tests' own bounded waits may last in this build. CTest gives each
// case of a sanitizer build three times its usual time (cmake/TivenHelpers.cmake) and
// passes that factor in TIVEN_TEST_TIMEOUT_FACTOR; the waits scale with the same factor,
// and so do the waits of the programs a test starts (they inherit the environment). A
// program run by hand without the variable waits as in a normal build. Header only, no Qt.

#include <chrono>
#include <cstdlib>

namespace tiventest {

inline int timeoutFactor()
{
    static const int factor = [] {
        const char* value = std::getenv("TIVEN_TEST_TIMEOUT_FACTOR");
        const int parsed = value ? std::atoi(value) : 1;
        return parsed > 0 ? parsed : 1;
    }();
    return factor;
}

// A bound of a wait in this build.
inline int scaledMs(int ms)
{
    return ms * timeoutFactor();
}

template<class Rep, class Period>
std::chrono::duration<Rep, Period> scaled(std::chrono::duration<Rep, Period> bound)
{
    return bound * timeoutFactor();
}

} // namespace tiventest
