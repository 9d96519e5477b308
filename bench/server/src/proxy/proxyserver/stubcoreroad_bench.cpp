// The RPC road with a stub core (no device): send_ProtoData_Request through the request
// entry, a do-nothing core that answers at once, the reply dispatcher and the client's
// callback connection, with 1, 4 and 16 registered clients, each on its own thread.
// Each repetition first runs a bare echo service of the same RPC library with as many
// connections and threads, then the road, both timed the same way (before the send,
// after the sender saw the answer). server_over_echo is the road's median latency over
// the echo's and echo_rate_over_server the echo's throughput over the road's, both from
// that one repetition. The road to real devices is bench_pemoservercore_fullroad.

#include "countingcallbacks.h"
#include "rpctestsupport.h"

#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

using namespace RpcTest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRoundTrips = 4000;

class EchoCore : public IClientRequestDistributor
{
public:
    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, int) override
    {
        const auto& data = dynamic_cast<const INTER_ST::ProtolData_Request&>(*request);
        auto reply = std::make_shared<INTER_ST::ProtolData_Response>();
        reply->packagekey_ = data.packagekey_;
        reply->proxyLabelNo = data.proxyLabelNo;
        reply->m_response.data = data.m_request.data;
        reply->setErrorCode(0, 1, 0);
        TCPConnectionClient::instance()->responseToClient("port", reply);
        return 0;
    }
    void clearClientAllRequstMsg(const std::string&) override {}
    void clearClientRequestMsgByPort(const std::string&, const std::string&) override {}
};

class EchoHandler : public ProxyForServerNull
{
public:
    bool send_ProtoData_Request(const ST_ProtolData_Request&) override { return true; }
};

ST_ProtolData_Request dataRequest(const std::string& key, int label)
{
    ST_ProtolData_Request request;
    request.m_requstHeader.m_strClientKey = key;
    request.m_requstHeader.m_label = label;
    request.m_onePort_RequstInfo.m_strDeviceKey = "dev";
    request.m_tgcrd.m_data.assign(64, 'x');
    return request;
}

struct ServerRoad
{
    struct Client
    {
        std::unique_ptr<CallbackService> callback;
        std::unique_ptr<ServerConnection> connection;
        std::string key;
    };

    ServerRoad()
    {
        PemoSpdLog::getLoger().setLevelThreshold(3);
        PortRun run(1);
        run.release();
        port = run.base();
        TCPConnectionClient::instance()->setListenPort(port);
        TCPConnectionClient::instance()->setRequestDistributor(std::make_shared<EchoCore>());
        TCPConnectionClient::instance()->init();
        for (int i = 0; i < 16; ++i) {
            Client client;
            client.callback = std::make_unique<CallbackService>();
            client.connection = std::make_unique<ServerConnection>(port);
            client.key = "ClientProxy_{bench-" + std::to_string(i) + "}";
            ST_Register_Request login;
            login.m_requstHeader.m_strClientKey = client.key;
            login.m_client_port = static_cast<int16_t>(client.callback->port());
            client.connection->client.send_Login_Request(login);
            client.callback->callbacks->waitLogins(1);
            clients.push_back(std::move(client));
        }
    }
    ~ServerRoad()
    {
        clients.clear();
        TCPConnectionClient::instance()->unInit();
    }
    static ServerRoad& instance()
    {
        static ServerRoad road;
        return road;
    }

    std::uint16_t port = 0;
    std::vector<Client> clients;
};

struct EchoServer
{
    EchoServer()
    {
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<ProxyForServerProcessor>(std::make_shared<EchoHandler>()), nullptr);
        thread = std::make_unique<Tamsu::ServerThread>(state, false);
        PortRun run(1);
        run.release();
        thread->setPort(run.base());
        thread->start();
    }
    ~EchoServer() { thread->stop(); }
    static EchoServer& instance()
    {
        static EchoServer server;
        return server;
    }
    std::unique_ptr<Tamsu::ServerThread> thread;
};

// Runs kRoundTrips round trips split over `threads` threads; returns the latencies.
std::vector<double> runThreads(int threads, const std::function<void(int thread, int index)>& roundTrip)
{
    std::vector<std::vector<double>> perThread(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const int count = kRoundTrips / threads;
            auto& latencies = perThread[static_cast<std::size_t>(t)];
            latencies.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                const auto start = Clock::now();
                roundTrip(t, i);
                latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    std::vector<double> all;
    for (auto& latencies : perThread) {
        all.insert(all.end(), latencies.begin(), latencies.end());
    }
    return all;
}

double percentile(std::vector<double> latencies, double fraction)
{
    std::sort(latencies.begin(), latencies.end());
    return latencies.empty() ? 0 : latencies[static_cast<std::size_t>(fraction * static_cast<double>(latencies.size() - 1))];
}

void BM_StubCoreRoad(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    ServerRoad& road = ServerRoad::instance();
    const std::uint16_t echoPort = EchoServer::instance().thread->getPort();
    std::vector<std::unique_ptr<ServerConnection>> echoConnections;
    std::vector<ST_ProtolData_Request> echoRequests;
    std::vector<ST_ProtolData_Request> roadRequests;
    for (int t = 0; t < threads; ++t) {
        echoConnections.push_back(std::make_unique<ServerConnection>(echoPort));
        echoRequests.push_back(dataRequest("echo", 0));
        roadRequests.push_back(dataRequest(road.clients[static_cast<std::size_t>(t)].key, 0));
    }
    for (auto _ : state) {
        // The baseline of this repetition.
        auto start = Clock::now();
        const auto echo = runThreads(threads, [&](int t, int i) {
            auto& request = echoRequests[static_cast<std::size_t>(t)];
            request.m_requstHeader.m_label = i + 1;
            echoConnections[static_cast<std::size_t>(t)]->client.send_ProtoData_Request(request);
        });
        const double echoSeconds = std::chrono::duration<double>(Clock::now() - start).count();

        std::vector<std::uint64_t> received(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            received[static_cast<std::size_t>(t)] = road.clients[static_cast<std::size_t>(t)].callback->callbacks->replies();
        start = Clock::now();
        const auto server = runThreads(threads, [&](int t, int i) {
            auto& client = road.clients[static_cast<std::size_t>(t)];
            auto& request = roadRequests[static_cast<std::size_t>(t)];
            request.m_requstHeader.m_label = i + 1;
            client.connection->client.send_ProtoData_Request(request);
            client.callback->callbacks->waitReplies(++received[static_cast<std::size_t>(t)]);
        });
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        const double rate = static_cast<double>(server.size()) / seconds;
        const double echoRate = static_cast<double>(echo.size()) / echoSeconds;
        state.counters["round_trips_per_s"] = rate;
        state.counters["p50_us"] = percentile(server, 0.5);
        state.counters["p99_us"] = percentile(server, 0.99);
        state.counters["echo_p50_us"] = percentile(echo, 0.5);
        state.counters["echo_round_trips_per_s"] = echoRate;
        state.counters["server_over_echo"] = percentile(server, 0.5) / std::max(percentile(echo, 0.5), 1e-9);
        state.counters["echo_rate_over_server"] = echoRate / rate;
    }
}

} // namespace

BENCHMARK(BM_StubCoreRoad)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
