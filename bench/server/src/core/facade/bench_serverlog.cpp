// What the server log costs: the bytes the log file grows by for 1,000 register reads
// through the whole road (one client, one device, one read after the other) and per
// idle device-hour (8 linked emulated devices, the shipped device heartbeat, nothing
// else asked), at the shipped level ("[LogCFG] Level" 1) next to level 0 (every step).
//
// level0_signatures is level 0 as the log was written before lines named their function
// by its qualified name: the same file plus, for every line, the length of the calling
// function's full signature over that of its qualified name (the signature is what the
// caller hands the logger, so it is counted exactly). The ratios compare the shipped
// level with both, measured in the same run.

#include "roadfixture.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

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

// The bytes the file grows by while work runs at the file level, and how many more a
// signature per line would have taken.
struct Measured
{
    double bytes = 0;
    double signatureBytes = 0;
};

template <class Work>
Measured measure(int level, Work work)
{
    PemoSpdLog& log = PemoSpdLog::getLoger();
    log.setFileLevel(level);
    std::atomic<long long> extra{0};
    if (level == LOG_LEVEL_TRACE) {
        log.setLineObserver([&extra](int, const std::string& function, int, const std::string&) {
            extra += static_cast<long long>(function.size()) -
                static_cast<long long>(PemoSpdLog::qualifiedName(function.c_str()).size());
        });
    }
    const std::uintmax_t before = logBytes();
    work();
    const std::uintmax_t after = logBytes();
    log.setLineObserver(nullptr);
    log.setFileLevel(ServerCfg::instance().getLogLevel());
    Measured measured;
    measured.bytes = static_cast<double>(after - before);
    measured.signatureBytes = measured.bytes + static_cast<double>(extra.load());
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
        state.counters["reads_B_per_1000"] = readsShipped.bytes * perThousand;
        state.counters["reads_B_per_1000_level0"] = readsLevel0.bytes * perThousand;
        state.counters["reads_B_per_1000_level0_signatures"] = readsLevel0.signatureBytes * perThousand;
        state.counters["reads_level0_over_shipped"] = readsShipped.bytes > 0 ? readsLevel0.bytes / readsShipped.bytes : 0;
        state.counters["reads_signatures_over_shipped"] =
            readsShipped.bytes > 0 ? readsLevel0.signatureBytes / readsShipped.bytes : 0;
        state.counters["idle_B_per_device_hour"] = idleShipped.bytes / deviceHours;
        state.counters["idle_B_per_device_hour_level0"] = idleLevel0.bytes / deviceHours;
        state.counters["idle_B_per_device_hour_level0_signatures"] = idleLevel0.signatureBytes / deviceHours;
        state.counters["idle_level0_over_shipped"] = idleShipped.bytes > 0 ? idleLevel0.bytes / idleShipped.bytes : 0;
        state.counters["idle_signatures_over_shipped"] =
            idleShipped.bytes > 0 ? idleLevel0.signatureBytes / idleShipped.bytes : 0;
        state.counters["shipped_level"] = shipped;
    }
}

} // namespace

BENCHMARK(BM_ServerLog)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return runRoadBenchmarks(argc, argv, "serverlog-bench", [] { theRoad().stop(); });
}
