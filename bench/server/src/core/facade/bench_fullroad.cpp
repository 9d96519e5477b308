// The whole road of a register read: a Thrift client (as the desktop's client library
// speaks it) sends send_ProtoData_Request to the real server core (RPC entry, request
// entry, dispatch, per-port queue, transfer engine, TCP link), the emulated device
// answers, and the reply comes back over the client's callback connection. Measured
// with 1, 4 and 16 clients (each on its own thread, one read in flight each) and 1 and 8
// devices (client t reads from device t mod devices).
//
// Each repetition measures, with the same number of threads and the same timing points
// (before the send, after the answer is seen by the sender):
// - the bare echo: the same request to a do-nothing ProxyForServer of the same RPC
//   library (one round trip, no callback);
// - direct: the 20-byte read frame written straight to the emulated device's socket and
//   its 24-byte reply read back;
// - the road itself.
// road_over_echo and road_over_direct compare median latencies; road_rate_vs_1_client
// compares the road's throughput with the one-client road of the same device count,
// measured in the same process run (the benchmarks run in order, 1 client first).

#include "discoverytestsupport.h"
#include "countingcallbacks.h"
#include "rpctestsupport.h"

#include <deviceemu/deviceemulator.h>
#include <deviceemu/emuprotocol.h>
#include <pemoserverdiscovery/devmapmgr.h>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace DiscoveryTest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kReadsPerThread = 400;
constexpr std::size_t kClients = 16;
constexpr std::size_t kDevices = 8;
constexpr char kFound[] = "find is done,query cascade ok!";

class EchoHandler : public Tamsu::Proxy::Comm::Interface::ProxyForServerNull
{
public:
    bool send_ProtoData_Request(const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request&) override { return true; }
};

Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request readRequest(const std::string& clientKey, const std::string& deviceKey)
{
    Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request read;
    read.m_requstHeader.m_strClientKey = clientKey;
    read.m_requstHeader.m_timeout = 5000;
    read.m_onePort_RequstInfo.m_strDeviceKey = deviceKey;
    read.m_onePort_RequstInfo.m_strProtocalTag = "3rd-proto";
    read.m_onePort_RequstInfo.m_nPackageRWType = 0;
    read.m_tgcrd.m_code = 0;
    read.m_tgcrd.m_boardAddress = std::string(2, '\0');
    read.m_tgcrd.m_registerUnitAddress = std::string("\x00\x00\x10\x00", 4);
    read.m_tgcrd.m_validDataLength = 4;
    read.m_bIsRegisterAddrSelfIncreasing = true;
    return read;
}

// The server core with 8 linked emulated devices, 16 registered clients and the echo
// service, set up once per process.
struct Road
{
    struct Client
    {
        std::unique_ptr<RpcTest::CallbackService> callback;
        std::unique_ptr<RpcTest::ServerConnection> connection;
        std::string key;
    };

    Road()
    {
        loadSettings(baseSettings({{"ClientCommunicationCFG", "MaxConnectionsPerAddress", "0"}}));
        PemoSpdLog::getLoger().setLevelThreshold(1);
        core.start();
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discovery = false;
        if (!devices.start(kDevices, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts))
            return;
        {
            LogCounter log{{kFound}};
            for (std::size_t i = 0; i < kDevices; ++i)
                postLanPort(devices.device(i).portText());
            if (!log.waitFor(kFound, static_cast<int>(kDevices), std::chrono::seconds(60)))
                return;
        }
        PemoSpdLog::getLoger().setLevelThreshold(3);
        for (std::size_t i = 0; i < kDevices; ++i)
            deviceKeys.push_back(DevMapMgr::instance()->getDeviceKeyByPortName(lanPort(devices.device(i).portText())));
        const auto port = static_cast<std::uint16_t>(ServerCfg::instance().getListenPort());
        for (std::size_t i = 0; i < kClients; ++i) {
            Client client;
            client.callback = std::make_unique<RpcTest::CallbackService>();
            client.connection = std::make_unique<RpcTest::ServerConnection>(port);
            client.key = "ClientProxy_{road-" + std::to_string(i) + "}";
            Tamsu::Proxy::Comm::Interface::ST_Register_Request login;
            login.m_requstHeader.m_strClientKey = client.key;
            login.m_strConnectionKey = "127.0.0.1_" + std::to_string(port);
            login.m_client_port = static_cast<std::int16_t>(client.callback->port());
            client.connection->client.send_Login_Request(login);
            if (!client.callback->callbacks->waitLogins(1))
                return;
            clients.push_back(std::move(client));
        }
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForServerProcessor>(std::make_shared<EchoHandler>()), nullptr);
        echo = std::make_unique<Tamsu::ServerThread>(state, false);
        echo->setPort(freeTcpPort());
        echo->start();
        ok = true;
    }
    void stop()
    {
        if (echo)
            echo->stop();
        clients.clear();
        core.stop();
        devices.stop();
    }
    static Road& instance()
    {
        static Road* road = new Road();
        return *road;
    }

    CoreRun core;
    DeviceEmu::DeviceEmulator devices;
    std::vector<std::string> deviceKeys;
    std::vector<Client> clients;
    std::unique_ptr<Tamsu::ServerThread> echo;
    bool ok = false;
};

struct Run
{
    double seconds = 0;
    std::vector<double> latencies; // microseconds
    double rate() const { return seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0; }
    double percentile(double fraction) const
    {
        if (latencies.empty())
            return 0;
        std::vector<double> sorted = latencies;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
    }
};

// threads threads, kReadsPerThread round trips each; setUp(t) runs before the clock
// starts, roundTrip(t, i) is timed.
template <class SetUp, class RoundTrip>
Run runThreads(int threads, SetUp setUp, RoundTrip roundTrip)
{
    Run run;
    std::vector<std::vector<double>> perThread(static_cast<std::size_t>(threads));
    for (auto& latencies : perThread)
        latencies.reserve(kReadsPerThread);
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable cond;
    int ready = 0;
    bool go = false;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            auto context = setUp(t);
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++ready;
                cond.notify_all();
                cond.wait(lock, [&] { return go; });
            }
            auto& latencies = perThread[static_cast<std::size_t>(t)];
            for (int i = 0; i < kReadsPerThread; ++i) {
                const auto start = Clock::now();
                if (!roundTrip(context, t, i))
                    break;
                latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [&] { return ready == threads; });
        go = true;
    }
    cond.notify_all();
    const auto start = Clock::now();
    for (auto& worker : workers)
        worker.join();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& latencies : perThread)
        run.latencies.insert(run.latencies.end(), latencies.begin(), latencies.end());
    return run;
}

Run echoRun(Road& road, int threads)
{
    const std::uint16_t port = road.echo->getPort();
    return runThreads(
        threads,
        [port](int) {
            return std::make_pair(std::make_shared<RpcTest::ServerConnection>(port), readRequest("echo", "dev"));
        },
        [](auto& context, int, int i) {
            context.second.m_requstHeader.m_label = i + 1;
            return context.first->client.send_ProtoData_Request(context.second);
        });
}

// A socket to the emulated device and the read frame.
struct DirectLink
{
    explicit DirectLink(std::uint16_t port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        frame.assign(20, '\0');
        frame[0] = 0x55;
        frame[1] = static_cast<char>(0xAA);
        frame[14] = 0x10;
        frame[16] = 4;
    }
    ~DirectLink() { ::close(fd); }
    bool read(int label)
    {
        frame[3] = static_cast<char>(label);
        DeviceEmu::sealFrame(frame);
        if (::send(fd, frame.data(), frame.size(), 0) != static_cast<ssize_t>(frame.size()))
            return false;
        char reply[24];
        std::size_t got = 0;
        while (got < sizeof(reply)) {
            const ssize_t n = ::recv(fd, reply + got, sizeof(reply) - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }
    int fd = -1;
    bool connected = false;
    std::string frame;
};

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
        threads, [](int t) { return t; },
        [&](int&, int t, int i) {
            const std::size_t d = static_cast<std::size_t>(t) % devices;
            std::lock_guard<std::mutex> lock(*locks[d]);
            return links[d]->read(i + 1);
        });
}

Run roadRun(Road& road, int threads, std::size_t devices)
{
    return runThreads(
        threads,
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

std::map<std::size_t, double> g_oneClientRate;

void BM_FullRoad(benchmark::State& state)
{
    Road& road = Road::instance();
    if (!road.ok) {
        state.SkipWithError("the server core, its devices or its clients did not come up");
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    const auto devices = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        const Run echo = echoRun(road, threads);
        const Run direct = directRun(road, threads, devices);
        const Run road_ = roadRun(road, threads, devices);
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
        if (road_.latencies.size() != static_cast<std::size_t>(threads) * kReadsPerThread)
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Road::instance().stop();
    return 0;
}
