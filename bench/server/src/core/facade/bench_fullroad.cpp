// The whole road of a register read: a Thrift client (as the desktop's client library
// speaks it) sends send_ProtoData_Request to the real server core (RPC entry, request
// entry, dispatch, per-port queue, transfer engine, TCP link), the emulated device
// answers, and the reply comes back over the client's callback connection. Measured
// with 1, 4 and 16 clients (each on its own thread, one read in flight each) and 1 and 8
// devices (client t reads from device t mod devices), with the shipped settings (the
// server log written at its shipped level).
//
// Each repetition runs kRounds rounds; a round measures, one after the other and with
// the same threads and timing points (before the send, after the answer is seen by the
// sender), kReadsPerRound reads of each of:
// - echo: the same request to a do-nothing ProxyForServer of the same RPC library (one
//   round trip, no callback);
// - direct: the 20-byte read frame written straight to the emulated device's socket and
//   its 24-byte reply read back (one socket per device, shared as the server's link is);
// - road: the road itself;
// - reply worker (several clients): the reply road alone, the server core's reply
//   dispatcher and its one worker with the callback connections of the same clients:
//   each client's thread hands the core a data reply for its client and waits for it;
// - device one at a time (one device): one thread's direct reads, the rate the device
//   serves requests when they come one after the other.
// Rounds interleave the kinds, so a busy machine slows them alike; figures are medians
// (latency) and totals (rates) over all rounds. road_over_echo and road_over_direct
// compare median latencies; road_rate_vs_1_client compares the road's rate with the
// one-client road of the same device count measured before in the same process;
// road_vs_reply_worker and road_vs_device compare rates of the same repetition.
//
// With one client, a round also measures a hand-off: one thread waking another through
// a condition variable. floor_p50_us is one read's floor, echo + direct + the road's
// three further wake-ups (the reply worker, the callback's delivery, the caller), each
// taken as a hand-off; server_work_us is what the road takes above it (the server's own
// work), server_work_over_echo the same as a share of the echo. From the scheduler's
// figures for the reply worker's thread: worker_asleep and reply_worker_asleep are its
// share of the road's and of the reply road's runs asleep, worker_us_per_read its time
// on a processor per read and worker_queued_us_per_read its time waiting for one (the
// same per reply of the reply road alone). BENCH_ROAD_THREADS=1 prints these figures
// for every thread of the process; BENCH_ROAD_ROUNDS sets the rounds (a longer run for
// a profile); BENCH_ROAD_PIN_WORKER=1 gives the reply worker a processor of its own.

#include "roadfixture.h"
#include "threadtimes.h"

#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercore/inter_st_responses.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <sched.h>
#include <time.h>
#include <unistd.h>

using namespace RoadBench;

namespace {

constexpr int kReadsPerRound = 100;
constexpr int kRounds = 8;

// BENCH_ROAD_ROUNDS sets the rounds per repetition (a longer run for a profile).
int rounds()
{
    static const int count = [] {
        const char* text = std::getenv("BENCH_ROAD_ROUNDS");
        const int given = text ? std::atoi(text) : 0;
        return given > 0 ? given : kRounds;
    }();
    return count;
}

constexpr std::size_t kClients = 16;
constexpr std::size_t kDevices = 8;

// Set up once per process.
Road& theRoad()
{
    static Road* road = new Road(kDevices, kClients);
    return *road;
}

Run echoRun(Road& road, int threads)
{
    const std::uint16_t port = road.echo->getPort();
    return runThreads(
        threads, kReadsPerRound,
        [port](int) {
            return std::make_pair(std::make_shared<RpcTest::ServerConnection>(port), readRequest("echo", "dev"));
        },
        [](auto& context, int, int i) {
            context.second.m_requstHeader.m_label = i + 1;
            return context.first->client.send_ProtoData_Request(context.second);
        });
}

Run directRun(Road& road, int threads, std::size_t devices)
{
    // One socket per device, shared by the threads of that device one read at a time,
    // as the server's link is.
    std::vector<std::unique_ptr<DirectLink>> links;
    std::vector<std::unique_ptr<std::mutex>> locks;
    for (std::size_t d = 0; d < devices; ++d) {
        links.push_back(std::make_unique<DirectLink>(road.devices.device(d).tcpPort()));
        locks.push_back(std::make_unique<std::mutex>());
    }
    return runThreads(
        threads, kReadsPerRound, [](int t) { return t; },
        [&](int&, int t, int i) {
            const std::size_t d = static_cast<std::size_t>(t) % devices;
            std::lock_guard<std::mutex> lock(*locks[d]);
            return links[d]->read(i + 1);
        });
}

Run roadRun(Road& road, int threads, std::size_t devices)
{
    return runThreads(
        threads, kReadsPerRound,
        [&](int t) {
            auto& client = road.clients[static_cast<std::size_t>(t)];
            const std::string& deviceKey = road.deviceKeys[static_cast<std::size_t>(t) % devices];
            return std::make_pair(client.callback->callbacks->replies(), readRequest(client.key, deviceKey));
        },
        [&](auto& context, int t, int i) {
            auto& client = road.clients[static_cast<std::size_t>(t)];
            context.second.m_requstHeader.m_label = i + 1;
            if (!client.connection->client.send_ProtoData_Request(context.second))
                return false;
            return client.callback->callbacks->waitReplies(++context.first);
        });
}

// One thread waking another through a condition variable, as the road's own hand-offs
// do (the reply worker woken by a device's reply, the caller woken by its callback):
// each latency is half a round trip of two threads that wake each other.
Run handoffRun()
{
    std::mutex mutex;
    std::condition_variable cond;
    int sent = 0;
    int answered = 0;
    std::thread partner([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (int i = 1; i <= kReadsPerRound; ++i) {
            cond.wait(lock, [&] { return sent >= i; });
            answered = i;
            cond.notify_all();
        }
    });
    Run run = runThreads(
        1, kReadsPerRound, [](int) { return 0; },
        [&](int&, int, int i) {
            std::unique_lock<std::mutex> lock(mutex);
            sent = i + 1;
            cond.notify_all();
            cond.wait(lock, [&] { return answered >= i + 1; });
            return true;
        });
    partner.join();
    for (double& latency : run.latencies)
        latency /= 2;
    return run;
}

// The same wake-up after the woken thread has slept as long as the road's threads sleep
// between two reads (idleUs, the road's median of the same round): the waker stays on
// its processor for that time, then notes the time and wakes the partner, which notes
// when it runs. On a machine whose idle processors are slow to wake (a virtual machine
// whose processor is handed back to its host) this wake-up costs far more than the hot
// one above, where both threads wake each other at once.
Run idleHandoffRun(double idleUs)
{
    std::mutex mutex;
    std::condition_variable cond;
    int sent = 0;
    int answered = 0;
    Clock::time_point woken;
    std::thread partner([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (int i = 1; i <= kReadsPerRound; ++i) {
            cond.wait(lock, [&] { return sent >= i; });
            woken = Clock::now();
            answered = i;
            cond.notify_all();
        }
    });
    Run run;
    const auto idle = std::chrono::duration<double, std::micro>(idleUs);
    const auto begin = Clock::now();
    for (int i = 1; i <= kReadsPerRound; ++i) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(idle);
        while (Clock::now() < until) {
        }
        std::unique_lock<std::mutex> lock(mutex);
        const auto start = Clock::now();
        sent = i;
        cond.notify_all();
        cond.wait(lock, [&] { return answered >= i; });
        run.latencies.push_back(std::chrono::duration<double, std::micro>(woken - start).count());
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    partner.join();
    return run;
}

// The reply road alone: each client's thread hands the server core a data reply for its
// client (the core's own exit of every reply) and waits until the client has it.
Run replyRun(Road& road, int threads)
{
    return runThreads(
        threads, kReadsPerRound, [&road](int t) { return road.clients[static_cast<std::size_t>(t)].callback->callbacks->replies(); },
        [&road](std::uint64_t& seen, int t, int i) {
            auto& client = road.clients[static_cast<std::size_t>(t)];
            auto reply = std::make_shared<INTER_ST::ProtolData_Response>();
            reply->packagekey_ = client.key;
            reply->proxyLabelNo = static_cast<std::uint64_t>(i + 1);
            reply->setErrorCode(0, 1, 0);
            TCPConnectionClient::instance()->responseToClient(std::string(), reply);
            return client.callback->callbacks->waitReplies(++seen);
        });
}

std::map<std::size_t, double> g_oneClientRate;

// A timed run with the scheduler's figures of every thread over it, summed over rounds.
struct Profiled
{
    template <class Body>
    Run operator()(Body body)
    {
        const auto before = BenchSupport::ThreadTimes::now();
        const double cpuBefore = processCpuMs();
        Run run = body();
        processMs += processCpuMs() - cpuBefore;
        const auto after = BenchSupport::ThreadTimes::now();
        for (const auto& [name, spent] : BenchSupport::ThreadTimes::between(before, after)) {
            auto& total = threads[name];
            total.threads = spent.threads;
            total.runMs += spent.runMs;
            total.waitMs += spent.waitMs;
            total.wallMs += spent.wallMs;
        }
        return run;
    }
    // The reply worker's share of the runs asleep, and its time on a processor per read.
    double workerAsleep() const { return spentOf("reply-dispatch").asleep(); }
    double workerUsPerRead(const Run& run) const
    {
        return run.latencies.empty() ? 0 : spentOf("reply-dispatch").runMs * 1000.0 / static_cast<double>(run.latencies.size());
    }
    // Its time runnable but waiting for a processor, per read.
    double workerQueuedUsPerRead(const Run& run) const
    {
        return run.latencies.empty() ? 0 : spentOf("reply-dispatch").waitMs * 1000.0 / static_cast<double>(run.latencies.size());
    }
    // The whole process's processor time per read (the server's threads, the emulated
    // devices and the bench's clients, those started for the run among them).
    double processUsPerRead(const Run& run) const
    {
        return run.latencies.empty() ? 0 : processMs * 1000.0 / static_cast<double>(run.latencies.size());
    }
    static double processCpuMs()
    {
        timespec now {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    BenchSupport::ThreadTimes::Spent spentOf(const std::string& name) const
    {
        const auto found = threads.find(name);
        return found == threads.end() ? BenchSupport::ThreadTimes::Spent{} : found->second;
    }
    // With BENCH_ROAD_THREADS set: per thread name, processor and run-queue time per read.
    void print(const char* what, int clients, std::size_t devices, const Run& run) const
    {
        if (!std::getenv("BENCH_ROAD_THREADS") || run.latencies.empty())
            return;
        const double reads = static_cast<double>(run.latencies.size());
        std::fprintf(stderr, "%s, %d clients on %zu devices, %.0f reads, us per read:\n", what, clients, devices, reads);
        for (const auto& [name, spent] : threads)
            if (spent.runMs > 0)
                std::fprintf(stderr, "  %-16s threads %3d  run %7.2f  wait %7.2f  asleep %.2f\n", name.c_str(), spent.threads,
                             spent.runMs * 1000 / reads, spent.waitMs * 1000 / reads, spent.asleep());
    }
    std::map<std::string, BenchSupport::ThreadTimes::Spent> threads;
    double processMs = 0;
};

// BENCH_ROAD_PIN_WORKER=1: the reply worker gets processor 0 to itself and every other
// thread of the process the remaining ones (threads started later inherit the rest from
// the thread that starts them), to tell the worker's own cost from the machine's load.
void pinReplyWorker()
{
    static const bool pin = std::getenv("BENCH_ROAD_PIN_WORKER") != nullptr;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    if (!pin || processors < 2)
        return;
    cpu_set_t own, rest;
    CPU_ZERO(&own);
    CPU_ZERO(&rest);
    CPU_SET(0, &own);
    for (long c = 1; c < processors; ++c)
        CPU_SET(static_cast<int>(c), &rest);
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        const auto tid = static_cast<pid_t>(std::atol(task.path().filename().c_str()));
        sched_setaffinity(tid, sizeof(cpu_set_t), name == "reply-dispatch" ? &own : &rest);
    }
}

void BM_FullRoad(benchmark::State& state)
{
    Road& road = theRoad();
    pinReplyWorker();
    if (!road.ok) {
        state.SkipWithError("the server core, its devices or its clients did not come up");
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    const auto devices = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        Run echo, direct, road_, replies, serial, handoff, idleHandoff;
        Profiled roadTimes, replyTimes;
        for (int round = 0; round < rounds(); ++round) {
            echo.add(echoRun(road, threads));
            direct.add(directRun(road, threads, devices));
            road_.add(roadTimes([&] { return roadRun(road, threads, devices); }));
            if (threads > 1)
                replies.add(replyTimes([&] { return replyRun(road, threads); }));
            if (devices == 1)
                serial.add(directRun(road, 1, 1));
            if (threads == 1) {
                handoff.add(handoffRun());
                idleHandoff.add(idleHandoffRun(road_.percentile(0.5)));
            }
        }
        state.SetIterationTime(road_.seconds);
        state.counters["road_p50_us"] = road_.percentile(0.5);
        state.counters["road_p99_us"] = road_.percentile(0.99);
        state.counters["road_per_s"] = road_.rate();
        state.counters["echo_p50_us"] = echo.percentile(0.5);
        state.counters["direct_p50_us"] = direct.percentile(0.5);
        state.counters["road_over_echo"] = echo.percentile(0.5) > 0 ? road_.percentile(0.5) / echo.percentile(0.5) : 0;
        state.counters["road_over_direct"] =
            direct.percentile(0.5) > 0 ? road_.percentile(0.5) / direct.percentile(0.5) : 0;
        state.counters["worker_asleep"] = roadTimes.workerAsleep();
        state.counters["worker_us_per_read"] = roadTimes.workerUsPerRead(road_);
        state.counters["worker_queued_us_per_read"] = roadTimes.workerQueuedUsPerRead(road_);
        state.counters["process_us_per_read"] = roadTimes.processUsPerRead(road_);
        state.counters["processors_busy"] = road_.seconds > 0 ? roadTimes.processMs / 1000.0 / road_.seconds : 0;
        roadTimes.print("road", threads, devices, road_);
        if (threads == 1) {
            g_oneClientRate[devices] = road_.rate();
            // The floor of one read: the echo's round trip, the device's own, and the three
            // wake-ups the road adds (the reply worker, the callback's delivery, the caller).
            const double floor = echo.percentile(0.5) + direct.percentile(0.5) + 3 * handoff.percentile(0.5);
            state.counters["handoff_p50_us"] = handoff.percentile(0.5);
            state.counters["floor_p50_us"] = floor;
            state.counters["road_over_floor"] = floor > 0 ? road_.percentile(0.5) / floor : 0;
            state.counters["server_work_us"] = road_.percentile(0.5) - floor;
            state.counters["server_work_over_echo"] =
                echo.percentile(0.5) > 0 ? (road_.percentile(0.5) - floor) / echo.percentile(0.5) : 0;
            // The same floor with the three wake-ups taken after the road's idle time.
            const double idleFloor = echo.percentile(0.5) + direct.percentile(0.5) + 3 * idleHandoff.percentile(0.5);
            state.counters["idle_handoff_p50_us"] = idleHandoff.percentile(0.5);
            state.counters["idle_floor_p50_us"] = idleFloor;
            state.counters["server_work_over_echo_idle_floor"] =
                echo.percentile(0.5) > 0 ? (road_.percentile(0.5) - idleFloor) / echo.percentile(0.5) : 0;
        }
        if (g_oneClientRate.count(devices) != 0)
            state.counters["road_rate_vs_1_client"] = road_.rate() / g_oneClientRate[devices];
        if (threads > 1) {
            state.counters["reply_worker_per_s"] = replies.rate();
            state.counters["road_vs_reply_worker"] = replies.rate() > 0 ? road_.rate() / replies.rate() : 0;
            state.counters["reply_worker_asleep"] = replyTimes.workerAsleep();
            state.counters["reply_worker_us_per_reply"] = replyTimes.workerUsPerRead(replies);
            state.counters["reply_worker_queued_us_per_reply"] = replyTimes.workerQueuedUsPerRead(replies);
            // Processors the road at this cost per read would keep busy at 0.9 of the
            // worker's own rate.
            state.counters["processors_at_0.9_worker"] = roadTimes.processUsPerRead(road_) * 0.9 * replies.rate() / 1e6;
            replyTimes.print("reply worker alone", threads, devices, replies);
        }
        if (devices == 1) {
            state.counters["device_one_at_a_time_per_s"] = serial.rate();
            state.counters["road_vs_device"] = serial.rate() > 0 ? road_.rate() / serial.rate() : 0;
        }
        if (road_.latencies.size() != static_cast<std::size_t>(threads) * kReadsPerRound * rounds())
            state.SkipWithError("not every read was answered");
    }
    int failures = 0;
    for (auto& client : road.clients)
        failures += client.callback->callbacks->m_failures.load();
    state.counters["failed_replies"] = failures;
}

} // namespace

BENCHMARK(BM_FullRoad)
    ->ArgsProduct({{1, 4, 16}, {1, 8}})
    ->ArgNames({"clients", "devices"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runRoadBenchmarks(argc, argv, "fullroad-bench", [] { theRoad().stop(); });
}
