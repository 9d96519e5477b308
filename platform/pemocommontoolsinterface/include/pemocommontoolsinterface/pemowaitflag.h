#pragma once

#include "pemocommontoolsinterface_global.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A flag that one thread sets and another waits for with a deadline
// (the condition form of PEMO_TOOLS::waitTimeOut).
class PEMOCOMMONTOOLSINTERFACE_EXPORT PemoWaitFlag
{
public:
    PemoWaitFlag() = default;
    PemoWaitFlag(const PemoWaitFlag&) = delete;
    PemoWaitFlag& operator=(const PemoWaitFlag&) = delete;

    void set();
    void clear();
    bool isSet() const;
    // True when the flag is set within ms milliseconds (at once when already set).
    bool waitFor(std::uint64_t ms) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_condition;
    bool m_bSet = false;
};
