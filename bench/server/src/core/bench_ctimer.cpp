// CTimer: firing delay of 10,000 deadlines spread over half a second, and the CPU an
// idle timer costs (against the same process without a timer, measured in the run).

#include <pemoservercore/ctimer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
// Also sizes the per-id tables and sets the callback count that ends the wait.
constexpr int kDeadlines = 10000;

// User plus system time summed over every thread of the process, so work done on a timer's own
// thread is counted too. For example, 1.25 s user and 0.5 s system give 1.75.
double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Delays from all iterations go into one pool before sorting, so the percentiles cover 3 x 10,000
// samples.
void BM_CTimerTenThousandDeadlines(benchmark::State& state)
{
    std::vector<double> delaysUs;
    for (auto _ : state) {
        // Indexed directly by timer id. The code relies on ids running from 1 to kDeadlines, so
        // slot 0 stays unused.
        std::vector<Clock::time_point> due(kDeadlines + 1);
        std::vector<Clock::time_point> fired(kDeadlines + 1);
        std::atomic<int> count{0};
        std::mutex mutex;
        std::condition_variable done;
        // Declared after everything the callback captures by reference, so it is destroyed before
        // them.
        CTimer timer;
        timer.Init();
        // The fixed seed is set anew here, so each iteration schedules the same sequence of
        // delays.
        std::mt19937 random(11);
        std::uniform_int_distribution<unsigned> spread(0, 500);
        for (int i = 0; i < kDeadlines; ++i) {
            const unsigned ms = spread(random);
            // Taken before the call, so time spent inside addTimer counts as part of the delay.
            const Clock::time_point before = Clock::now();
            const int id = timer.addTimer(ms, 1,
                                          [&](int firedId, void*) {
                                              fired[static_cast<std::size_t>(firedId)] = Clock::now();
                                              // fetch_add returns the old value: the last callback
                                              // gets 9999, and 9999 + 1 matches.
                                              if (count.fetch_add(1) + 1 == kDeadlines) {
                                                  // Without the lock, the notification could fall
                                                  // between the waiter's check of count and its going
                                                  // to sleep, and be lost.
                                                  std::lock_guard<std::mutex> lock(mutex);
                                                  done.notify_all();
                                              }
                                          },
                                          nullptr);
            // May run after a 0 ms timer has already fired; the callback touches only fired, never
            // due.
            due[static_cast<std::size_t>(id)] = before + std::chrono::milliseconds(ms);
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            done.wait_for(lock, std::chrono::seconds(30), [&] { return count.load() == kDeadlines; });
        }
        timer.unInit();
        for (int id = 1; id <= kDeadlines; ++id)
            delaysUs.push_back(std::chrono::duration<double, std::micro>(fired[static_cast<std::size_t>(id)]
                                                                         - due[static_cast<std::size_t>(id)])
                                   .count());
    }
    std::sort(delaysUs.begin(), delaysUs.end());
    double sum = 0;
    for (double d : delaysUs)
        sum += d;
    state.counters["delay_mean_us"] = sum / static_cast<double>(delaysUs.size());
    state.counters["delay_p50_us"] = delaysUs[delaysUs.size() / 2];
    // Multiplying first keeps the integer index exact: 30,000 samples give index 29,700.
    state.counters["delay_p99_us"] = delaysUs[delaysUs.size() * 99 / 100];
    state.counters["delay_max_us"] = delaysUs.back();
}

// CPU share of the process while the main thread sleeps, with and without timers.
void BM_CTimerIdleCpu(benchmark::State& state)
{
    const int timers = static_cast<int>(state.range(0));
    double cpuPercent = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<CTimer>> running;
        for (int i = 0; i < timers; ++i) {
            running.push_back(std::make_unique<CTimer>());
            running.back()->Init();
            running.back()->addTimer(3600 * 1000, 1, nullptr, nullptr); // far away: nothing due
        }
        // Read after the timers are set up, so their creation is not charged to the idle figure.
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // The sleep can overrun one second, so the measured time is the divisor.
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        cpuPercent = 100.0 * (processCpuSeconds() - cpuBefore) / wall;
    }
    state.counters["idle_cpu_percent"] = cpuPercent;
}

} // namespace

BENCHMARK(BM_CTimerTenThousandDeadlines)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
// Argument: number of idle timers (0 is the baseline of the same process).
BENCHMARK(BM_CTimerIdleCpu)->Arg(0)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
