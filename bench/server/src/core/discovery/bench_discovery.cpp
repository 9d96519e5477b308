// Discovery of emulated devices on loopback, and what the server costs once they are
// linked.
//
// BM_DiscoverDevices/N: N devices (1, 50, 200) are posted as the LAN enumerator posts
// them, and the time runs until every one has been found (sort, cascade walk, tray
// table). Each find ends with the cascade time-out of the position after the last
// device, so the figure to watch is vs_one_device: the time for N against the time for
// one device measured in the same run (1 means the ports are searched fully in parallel).
//
// BM_IdleWithLinkedDevices/N (0, 50, 200): with N linked devices, the device heartbeat on
// at the shipped interval (5 s) and nothing else happening, the server's CPU per second
// of wall time and its thread count (the emulated devices' threads left out of both);
// idle_core_cpu_percent is the core's own idle CPU without devices, measured in the same
// repetition right before, and vs_idle_core the ratio of the two.

#include "discoverytestsupport.h"

#include <deviceemu/deviceemulator.h>
#include <pemoserverdiscovery/devmapmgr.h>

#include <benchmark/benchmark.h>


#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace DiscoveryTest;

namespace {

constexpr char kFound[] = "find is done,query cascade ok!";

// The core runs once per process (its RPC listener starts once).
CoreRun& core()
{
    static CoreRun* run = [] {
        // The device heartbeat as shipped: every linked device is checked every 5 s.
        loadSettings(baseSettings({{"LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "1"},
                                   {"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "5000"}}));
        PemoSpdLog::getLoger().setLevelThreshold(1);
        auto* started = new CoreRun();
        started->start();
        return started;
    }();
    return *run;
}

// CPU seconds of this process's threads except the emulated devices' ("emu-device"),
// which run in this process only for the benchmark: the server's own cost.
// The server's threads (the emulated devices' left out).
std::size_t serverThreadCount()
{
    std::size_t count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name.rfind("emu-", 0) == 0 ? 0 : 1;
    }
    return count;
}

double cpuSeconds()
{
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("emu-", 0) == 0)
            continue;
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long ns = 0;
        schedstat >> ns;
        seconds += static_cast<double>(ns) / 1e9;
    }
    return seconds;
}

// Process CPU per second of wall time while nothing happens.
double idleCpu(std::chrono::milliseconds window)
{
    const double before = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(window);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (cpuSeconds() - before) / wall;
}

struct Linked
{
    DeviceEmu::DeviceEmulator devices;
    bool ok = false;
};

// Starts count devices and has the core find them; returns the seconds it took.
double discover(Linked& linked, std::size_t count, LogCounter& log)
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discovery = false;
    if (!linked.devices.start(count, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts))
        return -1;
    const int before = log.count(kFound);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < count; ++i)
        postLanPort(linked.devices.device(i).portText());
    linked.ok = log.waitFor(kFound, before + static_cast<int>(count), std::chrono::seconds(120));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void forget(Linked& linked)
{
    for (std::size_t i = 0; i < linked.devices.size(); ++i)
        postLanPort(linked.devices.device(i).portText(), DEV_PORT_CHANGE_REMOVE);
    eventually([] { return DevMapMgr::instance()->isDeviceMapEmpty(); }, std::chrono::seconds(60));
    linked.devices.stop();
}

double g_oneDevice = 0;

void BM_DiscoverDevices(benchmark::State& state)
{
    core();
    LogCounter log{{kFound}};
    const auto count = static_cast<std::size_t>(state.range(0));
    double last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (g_oneDevice == 0) {
            Linked one;
            g_oneDevice = discover(one, 1, log);
            forget(one);
        }
        Linked linked;
        state.ResumeTiming();
        const double seconds = discover(linked, count, log);
        state.SetIterationTime(seconds);
        last = seconds;
        state.PauseTiming();
        if (!linked.ok)
            state.SkipWithError("not every device was found");
        forget(linked);
        state.ResumeTiming();
    }
    state.counters["vs_one_device"] = g_oneDevice > 0 ? last / g_oneDevice : 0;
}

void BM_IdleWithLinkedDevices(benchmark::State& state)
{
    core();
    LogCounter log{{kFound}};
    const auto count = static_cast<std::size_t>(state.range(0));
    // Two heartbeat periods.
    const auto window = std::chrono::milliseconds(10000);
    for (auto _ : state) {
        const double baseline = idleCpu(window);
        threadCount(); // warms up a sanitizer's helper thread before the baseline
        const std::size_t baseThreads = serverThreadCount();
        Linked linked;
        if (count > 0)
            discover(linked, count, log);
        else
            linked.ok = true;
        if (!linked.ok) {
            state.SkipWithError("not every device was found");
            break;
        }
        // The last finds' device-list pushes and tray tables finish first.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double idle = idleCpu(window);
        state.counters["cpu_percent"] = idle * 100;
        state.counters["idle_core_cpu_percent"] = baseline * 100;
        state.counters["vs_idle_core"] = baseline > 0 ? idle / baseline : 0;
        state.counters["threads"] = static_cast<double>(serverThreadCount());
        state.counters["threads_per_device"] =
            count > 0 ? static_cast<double>(serverThreadCount() - baseThreads) / static_cast<double>(count) : 0;
        if (count > 0)
            forget(linked);
    }
}

} // namespace

BENCHMARK(BM_DiscoverDevices)->Arg(1)->Arg(50)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWithLinkedDevices)->Arg(0)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    core().stop();
    return 0;
}
