/*
 * Turns a picture size and rate into a full display timing, checks the resulting pixel rate
 * against a connector's limit, and waits for connectors to report a new signal. calcDMTSchemaData
 * works on a copy that is written back only on success, and its totals are what checkBandwidth
 * multiplies. ConnectorWait takes its snapshots in addInput, so that call belongs before the
 * timing is sent; run then compares fresh reads with the snapshots while the event loop keeps
 * turning.
 */
#include "inputtiming.h"

#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <tarvik/devicecontroler.h>

#include <zelkvesa/cvt.h>
#include <zelkvesa/dmtmanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>

namespace Lindor {
namespace Internal {

namespace {

quint32 horizontalSum(const Zelk::VESA::s_DMTSchemaData& r)
{
    return r.hActive + r.hBackPorch + r.hRightBorder + r.hFrontPorch + r.hSync + r.hLeftBorder;
}

quint32 verticalSum(const Zelk::VESA::s_DMTSchemaData& r)
{
    return r.vActive + r.vBackPorch + r.vBottomBorder + r.vFrontPorch + r.vSync + r.vTopBorder;
}

bool usableRate(float rate)
{
    return std::isfinite(rate) && rate > 0.0f;
}

} // namespace

// With no positive rate given, a clock of 148.5 and sums of 2200 and 1125 yield 148500000 / 2200 /
// 1125 = 60. The clock is scaled by a million first, and adding 0.5 before floor rounds to the
// nearest whole rate.
bool setDMTRefreshRate(Zelk::VESA::s_DMTSchemaData& record, float rate)
{
    if (!std::isfinite(rate))
        return false;
    if (rate > 0.0f) {
        record.refreshRate = rate;
        return true;
    }
    // Written as a negated comparison so that a NaN clock is refused along with zero and negative
    // ones.
    if (!(record.pixelClock > 0.0f))
        return false;
    const double hSum = double(record.hActive) + record.hFrontPorch + record.hSync + record.hBackPorch;
    const double vSum = double(record.vActive) + record.vFrontPorch + record.vSync + record.vBackPorch;
    if (hSum <= 0.0 || vSum <= 0.0)
        return false;
    record.refreshRate = float(std::floor(double(record.pixelClock) * 1000000.0 / hSum / vSum + 0.5));
    return true;
}

bool calcDMTSchemaData(Zelk::VESA::s_DMTSchemaData& record, const QSize& size, float rate)
{
    if (!usableRate(rate) || size.width() <= 0 || size.height() <= 0)
        return false;
    Zelk::VESA::s_DMTSchemaData r = record;
    Zelk::VESA::mode_table_t entry;
    // The entry stores blanking as sums, so the parts come from differences. With htotal 2200,
    // hblank 280, hsyncbp 192 and hsync 44, the active width is 1920, the front porch 88 and the
    // back porch 148. The lookup key for 59.94 is 599.
    if (Zelk::VESA::GetDmtTiming(size.width(), size.height(), int(rate * 10), entry)) {
        // The active size comes from the entry first, so that a total summed from the
        // parts counts the new active size.
        r.hActive = entry.htotal - entry.hblank;
        r.hFrontPorch = quint16(entry.hblank - entry.hsyncbp);
        r.hSync = quint16(entry.hsync);
        r.hBackPorch = quint16(entry.hsyncbp - entry.hsync);
        r.hTotal = entry.htotal ? entry.htotal : horizontalSum(r);
        r.vActive = entry.vtotal - entry.vblank;
        r.vFrontPorch = quint16(entry.vblank - entry.vsyncbp);
        r.vSync = quint16(entry.vsync);
        r.vBackPorch = quint16(entry.vsyncbp - entry.vsync);
        r.vTotal = entry.vtotal ? entry.vtotal : verticalSum(r);
    } else {
        // Progressive, reduced blanking, no margins.
        Zelk::VESA::__mode mode;
        Zelk::VESA::vert_refresh(size.width(), size.height(), rate, 0, 1, 0, 0, mode);
        Zelk::VESA::__pram timing;
        Zelk::VESA::getCvtTiming(&mode, &timing);
        // An empty active area means the formula gave no usable timing; the caller's record has
        // not been touched yet.
        if (timing.hActive == 0 || timing.vActive == 0)
            return false;
        r.hActive = timing.hActive;
        r.hFrontPorch = quint16(timing.hFrontPorch);
        r.hSync = quint16(timing.hSync);
        r.hBackPorch = quint16(timing.hBackPorch);
        r.hTotal = timing.hTotal ? timing.hTotal : horizontalSum(r);
        r.vActive = timing.vActive;
        r.vFrontPorch = quint16(timing.vFrontPorch);
        r.vSync = quint16(timing.vSync);
        r.vBackPorch = quint16(timing.vBackPorch);
        r.vTotal = timing.vTotal ? timing.vTotal : verticalSum(r);
    }
    if (!setDMTRefreshRate(r, rate))
        return false;
    record = r;
    return true;
}

bool timingBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint64& bandwidth)
{
    bandwidth = 0;
    if (!usableRate(rate))
        return false;
    // Widening both totals before multiplying keeps the product exact in integers; 2200 x 1125 at
    // 60 gives 148500000.
    const double pixels = double(quint64(hTotal) * quint64(vTotal)) * double(rate);
    // The bound lies just under the largest 64-bit value, so the conversion below cannot overflow.
    if (!(pixels < 1.8e19))
        return false;
    bandwidth = quint64(pixels);
    return true;
}

bool checkBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint32 maxBand, quint64* bandwidth)
{
    quint64 figure = 0;
    const bool ok = timingBandwidth(hTotal, vTotal, rate, figure);
    // The figure is handed out even when it exceeds the maximum, so the caller can show it in the
    // message.
    if (bandwidth)
        *bandwidth = figure;
    // A connector whose maximum is not known (0) sets no limit.
    return ok && (maxBand == 0 || figure <= maxBand);
}

QString bandwidthDetails(quint32 maxBand, quint64 bandwidth)
{
    // The maximum is divided as an integer and loses its fraction, while the current figure keeps
    // one decimal: 165000000 and 148500000 read 165M and 148.5M.
    return QCoreApplication::translate("Lindor::Internal::InputSupplementEdit",
                                       "Maximum supported bandwidth:%1M,Current bandwidth:%2M.")
        .arg(maxBand / 1000000)
        .arg(double(bandwidth) / 1000000.0, 0, 'f', 1);
}

HeldSignal HeldSignal::of(const Model::Connector& connector)
{
    if (connector.isActived())
        return {connector.getActualFrameRate(), connector.getActualRefreshRate()};
    return {connector.getFrameRate(), connector.getRefreshRate()};
}

DeviceWaitTimes& DeviceWaitTimes::current()
{
    static DeviceWaitTimes times;
    return times;
}

// The snapshot is taken at the moment of the call. Null inputs and null connectors are skipped, so
// isEmpty can stay true after a call.
void ConnectorWait::addInput(const Model::weak_RInput& input)
{
    if (!input)
        return;
    for (const auto& connector : input->getConnectors()) {
        if (!connector)
            continue;
        m_waiting.push_back(connector);
        m_snapshot[connector] = HeldSignal::of(*connector);
    }
}

// Keeps the interface responsive by alternating event processing with 10 ms sleeps. Handled events
// may destroy the caller, which is why alive is asked right after each pass and before anything
// else is touched.
bool ConnectorWait::pump(int ms, const std::function<bool()>& alive) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (alive && !alive())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// With the default times this lasts about 2 s plus at most four rounds of 1 s, with the reads on
// top. RoundsUsed is the normal end when a connector keeps reporting what it held before, for
// example after the same timing was sent again.
ConnectorWait::Result ConnectorWait::run(const std::vector<Model::weak_RInput>& inputs,
                                         const std::function<bool()>& alive)
{
    m_reads = 0;
    // A copy, so that changing the shared times during the event processing does not affect a wait
    // in progress.
    const DeviceWaitTimes times = DeviceWaitTimes::current();
    if (!pump(times.firstMs, alive))
        return Abandoned;
    for (int round = 0; round < times.rounds; ++round) {
        if (m_waiting.empty())
            return AllChanged;
        if (!pump(times.roundMs, alive))
            return Abandoned;
        ++m_reads;
        Tarvik::DeviceControler controler(Model::object_brige::instance()->activeDevice());
        if (!controler.readInputConnectorInfo(inputs)) {
            qWarning().noquote() << Q_FUNC_INFO << "read device connector infomation error";
            return ReadFailed;
        }
        if (alive && !alive())
            return Abandoned;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            const HeldSignal now = HeldSignal::of(**it);
            const auto before = m_snapshot.find(*it);
            bool changed = false;
            if (before != m_snapshot.end()) {
                // A size of 0x0 or a rate of 0 does not count as the new signal. Going from
                // 1920x1080 to 0x0 keeps the connector waiting; a later 3840x2160 releases it. The
                // comparison is with the snapshot, not with the previous round.
                const bool sizeChanged = now.size != before->second.size && !(now.size.width() == 0 && now.size.height() == 0);
                const bool rateChanged = now.rate != before->second.rate && now.rate != 0.0f;
                changed = sizeChanged || rateChanged;
            }
            // erase returns the following element, so the iterator stays valid in both cases.
            it = changed ? m_waiting.erase(it) : it + 1;
        }
    }
    return m_waiting.empty() ? AllChanged : RoundsUsed;
}

} // namespace Internal
} // namespace Lindor
