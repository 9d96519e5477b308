// What the server log costs: the bytes the log file grows by for 1,000 register reads
// through the whole road (one client, one device, one read after the other) and per
// idle device-hour (8 linked emulated devices, the shipped device heartbeat, nothing
// else asked), at the shipped level ("[LogCFG] Level" 1) next to level 0 (every step),
// with the shipped repeat window. Each measurement ends with flush_log(), which writes
// the counts of the repeats it saw: as if the window ended with the measurement, an
// upper bound for the shipped 10 minutes.
//
// The old format is the log as it was written before: every line as it came, dated
// "2026-12-27 11:30:12.123 [4711] [debug] " and ending in the calling function's full
// signature. Its bytes are counted exactly from the lines the logger is handed, at
// level 0 (old_level0, what the log wrote by default) and from the shipped level up
// (old_shipped). The ratios compare the shipped level with both, in the same run.

#include "roadfixture.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <cstdlib>
#include <filesystem>

#include <sys/syscall.h>
#include <unistd.h>

using namespace RoadBench;

namespace {

constexpr std::size_t kDevices = 8;
constexpr int kReads = 1000;
constexpr auto kIdle = std::chrono::seconds(30);

Road& theRoad()
{
    // The shipped device heartbeat runs; it is what idle devices cost.
    static Road* road = new Road(kDevices, 1, {{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"}});
    return *road;
}

std::uintmax_t logBytes()
{
    PemoSpdLog::getLoger().flush_log();
    std::string folder;
    PemoSpdLog::getLoger().getLogPath(folder);
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            bytes += entry.file_size(error);
    return bytes;
}

// The bytes the file grows by while work runs at the file level, and what the old
// format would have written of the same lines.
struct Measured
{
    double bytes = 0;
    double oldLevel0 = 0;
    double oldShipped = 0;
};

// The length of a line in the old format (with its line end).
std::size_t oldLineLength(int level, const std::string& function, int line, const std::string& text)
{
    static const char* const names[] = {"trace", "debug", "info", "warning", "error", "critical", "off"};
    thread_local const std::size_t threadDigits = std::to_string(static_cast<long>(::syscall(SYS_gettid))).size();
    const std::size_t levelName = std::strlen(names[level >= 0 && level <= 6 ? level : 6]);
    return std::strlen("2026-12-27 11:30:12.123 [] [] ") + threadDigits + levelName + text.size() +
        std::strlen(" //:") + function.size() + std::to_string(line).size() + 1;
}

template <class Work>
Measured measure(int level, Work work)
{
    PemoSpdLog& log = PemoSpdLog::getLoger();
    log.setFileLevel(level);
    const int shipped = ServerCfg::instance().getLogLevel();
    std::atomic<long long> oldLevel0{0};
    std::atomic<long long> oldShipped{0};
    log.setLineObserver([&](int lineLevel, const std::string& function, int line, const std::string& text) {
        const auto length = static_cast<long long>(oldLineLength(lineLevel, function, line, text));
        oldLevel0 += length;
        if (lineLevel >= shipped)
            oldShipped += length;
    });
    const std::uintmax_t before = logBytes();
    work();
    const std::uintmax_t after = logBytes();
    log.setLineObserver(nullptr);
    log.setFileLevel(shipped);
    Measured measured;
    measured.bytes = static_cast<double>(after - before);
    measured.oldLevel0 = static_cast<double>(oldLevel0.load());
    measured.oldShipped = static_cast<double>(oldShipped.load());
    return measured;
}

bool reads(Road& road)
{
    auto& client = road.clients.front();
    auto request = readRequest(client.key, road.deviceKeys.front());
    std::uint64_t seen = client.callback->callbacks->replies();
    for (int i = 0; i < kReads; ++i) {
        request.m_requstHeader.m_label = i + 1;
        if (!client.connection->client.send_ProtoData_Request(request) || !client.callback->callbacks->waitReplies(++seen))
            return false;
    }
    return true;
}

void BM_ServerLog(benchmark::State& state)
{
    Road& road = theRoad();
    if (!road.ok) {
        state.SkipWithError("the server core, its devices or its client did not come up");
        return;
    }
    const int shipped = ServerCfg::instance().getLogLevel();
    const double deviceHours = static_cast<double>(kDevices) * std::chrono::duration<double>(kIdle).count() / 3600.0;
    for (auto _ : state) {
        bool answered = true;
        const Measured readsShipped = measure(shipped, [&] { answered = reads(road) && answered; });
        const Measured readsLevel0 = measure(LOG_LEVEL_TRACE, [&] { answered = reads(road) && answered; });
        const Measured idleShipped = measure(shipped, [] { std::this_thread::sleep_for(kIdle); });
        const Measured idleLevel0 = measure(LOG_LEVEL_TRACE, [] { std::this_thread::sleep_for(kIdle); });
        if (!answered)
            state.SkipWithError("not every read was answered");
        const double perThousand = 1000.0 / kReads;
        const auto ratio = [](double baseline, double figure) { return figure > 0 ? baseline / figure : 0; };
        // The old format's counts of both runs of a kind: their mean.
        const double readsOld0 = (readsShipped.oldLevel0 + readsLevel0.oldLevel0) / 2;
        const double readsOldShipped = (readsShipped.oldShipped + readsLevel0.oldShipped) / 2;
        const double idleOld0 = (idleShipped.oldLevel0 + idleLevel0.oldLevel0) / 2;
        const double idleOldShipped = (idleShipped.oldShipped + idleLevel0.oldShipped) / 2;
        state.counters["reads_B_per_1000"] = readsShipped.bytes * perThousand;
        state.counters["reads_B_per_1000_level0"] = readsLevel0.bytes * perThousand;
        state.counters["reads_B_per_1000_old_level0"] = readsOld0 * perThousand;
        state.counters["reads_B_per_1000_old_shipped"] = readsOldShipped * perThousand;
        state.counters["reads_level0_over_shipped"] = ratio(readsLevel0.bytes, readsShipped.bytes);
        state.counters["reads_old_level0_over_shipped"] = ratio(readsOld0, readsShipped.bytes);
        state.counters["reads_old_shipped_over_shipped"] = ratio(readsOldShipped, readsShipped.bytes);
        state.counters["idle_B_per_device_hour"] = idleShipped.bytes / deviceHours;
        state.counters["idle_B_per_device_hour_level0"] = idleLevel0.bytes / deviceHours;
        state.counters["idle_B_per_device_hour_old_level0"] = idleOld0 / deviceHours;
        state.counters["idle_B_per_device_hour_old_shipped"] = idleOldShipped / deviceHours;
        state.counters["idle_level0_over_shipped"] = ratio(idleLevel0.bytes, idleShipped.bytes);
        state.counters["idle_old_level0_over_shipped"] = ratio(idleOld0, idleShipped.bytes);
        state.counters["idle_old_shipped_over_shipped"] = ratio(idleOldShipped, idleShipped.bytes);
        state.counters["shipped_level"] = shipped;
    }
}

} // namespace

BENCHMARK(BM_ServerLog)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return runRoadBenchmarks(argc, argv, "serverlog-bench", [] { theRoad().stop(); });
}
