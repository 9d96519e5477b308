#pragma once
// Pieces the device controller's source files share.

#include <tarvik/devicecontroler.h>

#include <zelkvesa/dmtschemadata.h>

#include <QPair>
#include <QString>

#include <atomic>
#include <vector>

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

// What an output that the multiviewer switch deletes needs to come back as it was:
// its connectors (slot and connector positions), name, key number and timing.
struct DeviceControler::OutputCopy
{
    std::vector<QPair<int, int>> connectors;
    QString name;
    uchar keyNo = 0;
    Zelk::VESA::s_DMTSchemaData timing;
};

} // namespace Tarvik
