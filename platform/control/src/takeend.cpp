/*
 * Turns an accepted call that carries a screen's switch effect into a delayed take-finished
 * success report. postTakeEnd finds the effect in the call's records, works out the delay and
 * queues a single-shot timer to the adapter's thread. The on switch and the delay override are
 * atomics read at each call, so another thread may change them.
 */
#include "takeend_p.h"

#include <control/operationadapter.h>
#include <control/takeend.h>

#include "reports.h"

#include <model/screen.h>
#include <model/screenswitcheffect.h>

#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace control {

namespace {
std::atomic<bool> g_on{true};
// Milliseconds; a negative value leaves the delay to the effect.
std::atomic<int> g_delay{-1};
} // namespace

void setTakeEndReports(bool on)
{
    g_on.store(on);
}

bool takeEndReports()
{
    return g_on.load();
}

void setTakeEndDelay(int ms)
{
    g_delay.store(ms);
}

namespace detail {

void postTakeEnd(const std::vector<CallRecord>& records)
{
    // The first record's flags alone decide for the whole call.
    if (!g_on.load() || records.empty() || records.front().held || !records.front().result)
        return;
    const ValueRecord* effect = nullptr;
    for (const auto& r : records) {
        if ((r.api == Api::Update || r.api == Api::BatchUpdate) && r.modelClass == QLatin1String("Model::Screen")) {
            effect = r.valueOf(int(Model::Screen::SwitchEffect));
            if (effect)
                break;
        }
    }
    if (!effect || !effect->value.holds<Model::ScreenswitchEffect>())
        return;
    const auto e = effect->value.cast<Model::ScreenswitchEffect>();
    // Speed counts in seconds here: 0.5 gives 500 ms, while a Cut reports without delay.
    int delay = e.getType() == Model::ScreenswitchEffect::Cut ? 0 : int(std::lround(e.getSpeed() * 1000.0));
    // Zero is a valid override, and an override also applies to a Cut.
    if (g_delay.load() >= 0)
        delay = g_delay.load();
    OperationAdapter* adapter = OperationAdapter::instance();
    // Started on the adapter's thread, so the timer runs where the report is delivered.
    QMetaObject::invokeMethod(
        adapter,
        [adapter, delay] {
            QTimer::singleShot(delay, adapter, [adapter] {
                emit adapter->signal_NotifyCompletedApply(
                    makeReport(ControlEnum::OT_TakeFinished, ControlEnum::ORT_Success, ControlEnum::EC_Success));
            });
        },
        Qt::QueuedConnection);
}

} // namespace detail
} // namespace control
