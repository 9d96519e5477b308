#pragma once
// Timings for input resolutions (the DMT table first, then the CVT formula), the
// bandwidth rule, and the wait for the device to report the new signal on the
// connectors after a timing was sent.

#include "lindor_global.h"

#include <model/input.h>

#include <zelkvesa/dmtschemadata.h>

#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Model {
class Connector;
}

namespace Lindor {
namespace Internal {

// Stores `rate` as the record's refresh rate when it is positive and finite. A rate of
// 0 or below takes the rate the record's pixel clock gives over its active, porch and
// sync sums (rounded), when there is a clock and both sums are not 0. False, with the
// record unchanged, otherwise (NaN, infinite, no clock or zero sums).
LINDOR_EXPORT bool setDMTRefreshRate(Zelk::VESA::s_DMTSchemaData& record, float rate);

// Fills the active, porch, sync and total fields of `record` for `size` at `rate` from
// the DMT entry (rate looked up in tenths, truncated), or from the CVT formula when the
// table has none; then its refresh rate. The pixel clock, polarities and borders keep
// the record's values. False, with the record unchanged, for a size or rate that gives
// no timing.
LINDOR_EXPORT bool calcDMTSchemaData(Zelk::VESA::s_DMTSchemaData& record, const QSize& size, float rate);

// hTotal x vTotal x rate in pixels per second, as a 64-bit product. False for a rate
// that is not positive and finite.
LINDOR_EXPORT bool timingBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint64& bandwidth);

// The bandwidth of the totals at `rate` is at most `maxBand` (a maximum of 0, not known,
// sets none; a refused rate is refused whatever the maximum). `bandwidth` receives the
// figure (0 for a refused rate).
LINDOR_EXPORT bool checkBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint32 maxBand, quint64* bandwidth = nullptr);

// "Maximum supported bandwidth:%1M,Current bandwidth:%2M." with %1 = max / 10^6 and
// %2 = bandwidth / 10^6 with one decimal.
LINDOR_EXPORT QString bandwidthDetails(quint32 maxBand, quint64 bandwidth);

// The connector's frame size and rate: what it receives while it has a signal, else what
// it is configured for.
struct LINDOR_EXPORT HeldSignal
{
    QSize size;
    float rate = 0.0f;
    static HeldSignal of(const Model::Connector& connector);
};

// The wait after a timing was sent: pump events for `firstMs`, then up to `rounds` times
// pump for `roundMs` and read the connectors, until every connector reports a changed
// signal. Tests shorten the times.
struct LINDOR_EXPORT DeviceWaitTimes
{
    int firstMs = 2000;
    int roundMs = 1000;
    int rounds = 4;
    static DeviceWaitTimes& current();
};

class LINDOR_EXPORT ConnectorWait
{
public:
    enum Result { AllChanged, RoundsUsed, ReadFailed, Abandoned };

    // Records the connectors of `input` with what they hold now.
    void addInput(const Model::weak_RInput& input);
    bool isEmpty() const { return m_waiting.empty(); }
    int waitingCount() const { return int(m_waiting.size()); }

    // `alive` is asked after every pump; false ends the wait (Abandoned) at once.
    Result run(const std::vector<Model::weak_RInput>& inputs, const std::function<bool()>& alive);

    // The number of connector reads made by the last run.
    int reads() const { return m_reads; }

private:
    bool pump(int ms, const std::function<bool()>& alive) const;

    std::map<std::shared_ptr<Model::Connector>, HeldSignal> m_snapshot;
    std::vector<std::shared_ptr<Model::Connector>> m_waiting;
    int m_reads = 0;
};

} // namespace Internal
} // namespace Lindor
