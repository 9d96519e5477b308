#pragma once
// Pieces the device controller's source files share.

#include <atomic>

namespace Tarvik {

// One process-wide busy flag per guarded operation: the first caller takes it in one
// atomic step, a caller that finds it taken (re-entered through event processing or from
// another thread) is turned away at once.
class OperationGuard
{
public:
    explicit OperationGuard(std::atomic<bool>& busy) : m_busy(busy)
    {
        bool expected = false;
        m_entered = m_busy.compare_exchange_strong(expected, true);
    }
    ~OperationGuard()
    {
        if (m_entered)
            m_busy.store(false);
    }
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;

    bool entered() const { return m_entered; }

private:
    std::atomic<bool>& m_busy;
    bool m_entered = false;
};

} // namespace Tarvik
