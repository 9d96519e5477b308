#pragma once

// The road of the server benchmarks: the real server core with linked emulated devices
// and registered Thrift clients (as the desktop's client library speaks it), a bare
// Thrift echo service of the same RPC library, a direct link to an emulated device, and
// timed runs of round trips on several threads.

#include "countingcallbacks.h"
#include "discoverytestsupport.h"
#include "rpctestsupport.h"

#include <deviceemu/deviceemulator.h>
#include <deviceemu/emuprotocol.h>
#include <pemoserverdiscovery/devmapmgr.h>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RoadBench {

using namespace DiscoveryTest;
using Clock = std::chrono::steady_clock;

// The finder's line for a device it has linked.
constexpr char kFoundLine[] = "find is done,query cascade ok!";

// A do-nothing server for the echo baseline.
class EchoHandler : public Tamsu::Proxy::Comm::Interface::ProxyForServerNull
{
public:
    bool send_ProtoData_Request(const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request&) override { return true; }
};

// A read of 4 bytes at register 0x00100000, as the desktop sends it.
inline Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request readRequest(const std::string& clientKey, const std::string& deviceKey)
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

// The server core with its devices and clients and the echo service.
struct Road
{
    struct Client
    {
        std::unique_ptr<RpcTest::CallbackService> callback;
        std::unique_ptr<RpcTest::ServerConnection> connection;
        std::string key;
    };

    // devices linked emulated devices and clients registered clients; the settings are
    // the shipped ones with the test edits of baseSettings and the given ones.
    Road(std::size_t deviceCount, std::size_t clientCount, std::vector<DiscoveryTest::Setting> settings = {})
    {
        settings.push_back({"ClientCommunicationCFG", "MaxConnectionsPerAddress", "0"});
        if (!loadSettings(baseSettings(settings)))
            return;
        core.start();
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discovery = false;
        if (!devices.start(deviceCount, config, DeviceEmu::DeviceEmulator::Layout::DistinctPorts))
            return;
        {
            LogCounter log{{kFoundLine}};
            for (std::size_t i = 0; i < deviceCount; ++i)
                postLanPort(devices.device(i).portText());
            if (!log.waitFor(kFoundLine, static_cast<int>(deviceCount), std::chrono::seconds(60)))
                return;
        }
        for (std::size_t i = 0; i < deviceCount; ++i)
            deviceKeys.push_back(DevMapMgr::instance()->getDeviceKeyByPortName(lanPort(devices.device(i).portText())));
        const auto port = static_cast<std::uint16_t>(ServerCfg::instance().getListenPort());
        for (std::size_t i = 0; i < clientCount; ++i) {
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
    CoreRun core;
    DeviceEmu::DeviceEmulator devices;
    std::vector<std::string> deviceKeys;
    std::vector<Client> clients;
    std::unique_ptr<Tamsu::ServerThread> echo;
    bool ok = false;
};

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
    void add(const Run& round)
    {
        seconds += round.seconds;
        latencies.insert(latencies.end(), round.latencies.begin(), round.latencies.end());
    }
};

// threads threads, reads round trips each; setUp(t) runs before the clock starts,
// roundTrip(context, t, i) is timed.
template <class SetUp, class RoundTrip>
inline Run runThreads(int threads, int reads, SetUp setUp, RoundTrip roundTrip)
{
    Run run;
    std::vector<std::vector<double>> perThread(static_cast<std::size_t>(threads));
    for (auto& latencies : perThread)
        latencies.reserve(reads);
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable cond;
    int ready = 0;
    bool go = false;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            pthread_setname_np(pthread_self(), "bench-client");
            auto context = setUp(t);
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++ready;
                cond.notify_all();
                cond.wait(lock, [&] { return go; });
            }
            auto& latencies = perThread[static_cast<std::size_t>(t)];
            for (int i = 0; i < reads; ++i) {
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

// The main of a road benchmark: the server log goes, at the shipped level, into a folder
// of this run (removed afterwards); stop() ends the road once the benchmarks ran.
template <class Stop>
int runRoadBenchmarks(int argc, char** argv, const std::string& name, Stop stop)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stop();
    PemoSpdLog::getLoger().releaseApplicationLog();
    std::filesystem::remove_all(data);
    return 0;
}

} // namespace RoadBench
