/*
 * A flag that stays up until clear(): set() stores it under the mutex before waking every waiter,
 * so a wait begun afterwards returns true at once instead of sleeping.
 */
#include "pemocommontoolsinterface/pemowaitflag.h"

#include <chrono>

void PemoWaitFlag::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSet = true;
    }
    m_condition.notify_all();
}

void PemoWaitFlag::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSet = false;
}

bool PemoWaitFlag::isSet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSet;
}

bool PemoWaitFlag::waitFor(std::uint64_t ms) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_condition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bSet; });
}
