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

#include "roadfixture.h"

#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercore/inter_st_responses.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>

using namespace RoadBench;

namespace {

constexpr int kReadsPerRound = 100;
constexpr int kRounds = 8;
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

void BM_FullRoad(benchmark::State& state)
{
    Road& road = theRoad();
    if (!road.ok) {
        state.SkipWithError("the server core, its devices or its clients did not come up");
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    const auto devices = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        Run echo, direct, road_, replies, serial;
        for (int round = 0; round < kRounds; ++round) {
            echo.add(echoRun(road, threads));
            direct.add(directRun(road, threads, devices));
            road_.add(roadRun(road, threads, devices));
            if (threads > 1)
                replies.add(replyRun(road, threads));
            if (devices == 1)
                serial.add(directRun(road, 1, 1));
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
        if (threads == 1)
            g_oneClientRate[devices] = road_.rate();
        if (g_oneClientRate.count(devices) != 0)
            state.counters["road_rate_vs_1_client"] = road_.rate() / g_oneClientRate[devices];
        if (threads > 1) {
            state.counters["reply_worker_per_s"] = replies.rate();
            state.counters["road_vs_reply_worker"] = replies.rate() > 0 ? road_.rate() / replies.rate() : 0;
        }
        if (devices == 1) {
            state.counters["device_one_at_a_time_per_s"] = serial.rate();
            state.counters["road_vs_device"] = serial.rate() > 0 ? road_.rate() / serial.rate() : 0;
        }
        if (road_.latencies.size() != static_cast<std::size_t>(threads) * kReadsPerRound * kRounds)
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
