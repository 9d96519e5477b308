// BM_ReceiveSocket: device-changed packets of a registered peer handled per second by
// one server's wildcard socket (ping answered from the cache), sent in windows of 50 so
// that nothing is lost; bare_per_s is a plain socket receiving the same datagrams in the
// same way in the same run, vs_bare the ratio.
// BM_Burst: 3 peers send 300 device packets each at once; handled and lost counts.
// BM_EncodeParse/N: a device list of N records written and read as a text archive;
// json_us is the JSON form of the same records in the same run, vs_json the ratio.

#include "interconnectiontestkit.h"

#include <pemologger/pemospdlog.h>

#include <benchmark/benchmark.h>

#include <atomic>

using namespace ictest;

namespace {

constexpr int kWindow = 50;

std::string devicePacket(const std::string& serverKey, int index)
{
    std::string body;
    encodeJsonBody(deviceRecord(serverKey, "dev" + std::to_string(index), "127.0.0.9"), body);
    return frame(HLHTNotifierTool::kDeviceChanged, body);
}

std::string surviveOf(const std::string& key, const std::string& address)
{
    std::string body;
    encodeJsonBody(serverRecord(key, {address}, ""), body);
    return frame(HLHTNotifierTool::kServerSurvive, body);
}

// A plain socket receiving count datagrams sent in windows; datagrams per second.
double bareReceive(std::uint16_t port, const std::vector<std::string>& datagrams)
{
    boost::asio::io_context io;
    boost::asio::ip::udp::socket socket(io, boost::asio::ip::udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.3"), port));
    RawPeer peer("127.0.0.9", port);
    std::atomic<int> received{0};
    std::thread reader([&] {
        std::string buffer(65536, '\0');
        boost::asio::ip::udp::endpoint from;
        while (received < static_cast<int>(datagrams.size())) {
            socket.receive_from(boost::asio::buffer(&buffer[0], buffer.size()), from);
            ++received;
        }
    });
    const auto begin = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < datagrams.size(); at += kWindow) {
        const std::size_t end = std::min(datagrams.size(), at + kWindow);
        for (std::size_t i = at; i < end; ++i)
            peer.send(datagrams[i], "127.0.0.3");
        eventually([&] { return received >= static_cast<int>(end); }, std::chrono::seconds(5));
    }
    reader.join();
    return datagrams.size() / std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_ReceiveSocket(benchmark::State& state)
{
    PemoSpdLog::getLoger().setLevelThreshold(LOG_LEVEL_INFO);
    const int count = 1000;
    double handled = 0;
    double bare = 0;
    for (auto _ : state) {
        const std::uint16_t port = freePort();
        TestServer b("srvB", {"127.0.0.3"}, port);
        if (!b.facade->init())
            state.SkipWithError("cannot bind the interconnection port");
        RawPeer peer("127.0.0.9", port);
        peer.send(surviveOf("peer9", "127.0.0.9"), "127.0.0.3");
        eventually([&] { return b.knows("peer9"); });
        std::vector<std::string> datagrams;
        for (int i = 0; i < count; ++i)
            datagrams.push_back(devicePacket("peer9", i));
        const auto begin = std::chrono::steady_clock::now();
        for (int at = 0; at < count; at += kWindow) {
            for (int i = at; i < at + kWindow; ++i)
                peer.send(datagrams[i], "127.0.0.3");
            eventually([&] { return static_cast<int>(b.adapter.calls(2).size()) >= at + kWindow; }, std::chrono::seconds(5));
        }
        handled = count / std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        b.facade->unInit();
        bare = bareReceive(freePort(), datagrams);
    }
    state.counters["handled_per_s"] = handled;
    state.counters["bare_per_s"] = bare;
    state.counters["vs_bare"] = bare > 0 ? handled / bare : 0;
    PemoSpdLog::getLoger().setLevelThreshold(LOG_LEVEL_TRACE);
}
BENCHMARK(BM_ReceiveSocket)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Burst(benchmark::State& state)
{
    PemoSpdLog::getLoger().setLevelThreshold(LOG_LEVEL_INFO);
    const int peers = 3;
    const int devices = 300;
    std::size_t handled = 0;
    for (auto _ : state) {
        const std::uint16_t port = freePort();
        TestServer b("srvB", {"127.0.0.3"}, port);
        if (!b.facade->init())
            state.SkipWithError("cannot bind the interconnection port");
        std::vector<std::unique_ptr<RawPeer>> senders;
        std::vector<std::vector<std::string>> packets(peers);
        for (int p = 0; p < peers; ++p) {
            const std::string address = "127.0.0." + std::to_string(20 + p);
            const std::string key = "peer" + std::to_string(p);
            senders.push_back(std::make_unique<RawPeer>(address, port));
            senders.back()->send(surviveOf(key, address), "127.0.0.3");
            for (int d = 0; d < devices; ++d) {
                INTER_ST::DevicePortData device = deviceRecord(key, key + "-dev" + std::to_string(d), address);
                std::string body;
                encodeJsonBody(device, body);
                packets[p].push_back(frame(HLHTNotifierTool::kDeviceChanged, body));
            }
        }
        eventually([&] { return b.knows("peer0") && b.knows("peer1") && b.knows("peer2"); });
        std::vector<std::thread> threads;
        for (int p = 0; p < peers; ++p)
            threads.emplace_back([&, p] {
                for (const std::string& packet : packets[p])
                    senders[p]->send(packet, "127.0.0.3");
            });
        for (std::thread& thread : threads)
            thread.join();
        eventually([&] { return b.adapter.calls(2).size() >= static_cast<std::size_t>(peers * devices); },
                   std::chrono::seconds(5));
        handled = b.adapter.calls(2).size();
        b.facade->unInit();
    }
    state.counters["sent"] = peers * devices;
    state.counters["handled"] = static_cast<double>(handled);
    state.counters["lost"] = static_cast<double>(peers * devices) - static_cast<double>(handled);
    PemoSpdLog::getLoger().setLevelThreshold(LOG_LEVEL_TRACE);
}
BENCHMARK(BM_Burst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeParse(benchmark::State& state)
{
    PemoDeviceData data;
    data.m_serverInfo = serverRecord("srvA", {"127.0.0.2"}, "");
    data.m_remoteServerCmdType = server_updateData;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string key = "dev" + std::to_string(i);
        data.m_devMap[key] = deviceRecord("srvA", key, "127.0.0.2");
    }
    UdpProtoAnalyze packer;
    const auto archiveBegin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text;
        packer.serialize_DeviceListData(data, text);
        PemoDeviceData read;
        packer.unserialize_DeviceListData(text, read);
        benchmark::DoNotOptimize(read.m_devMap.size());
    }
    const double archiveUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - archiveBegin).count()
        / static_cast<double>(state.iterations());
    // The JSON form of the same records, measured here too.
    const auto begin = std::chrono::steady_clock::now();
    int rounds = 0;
    do {
        for (const auto& entry : data.m_devMap) {
            std::string text;
            encodeJsonBody(entry.second, text);
            INTER_ST::DevicePortData read;
            std::string error;
            decodeJsonBody(text, read, error);
        }
        ++rounds;
    } while (std::chrono::steady_clock::now() - begin < std::chrono::milliseconds(100));
    const double jsonUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / rounds;
    state.counters["archive_us"] = archiveUs;
    state.counters["json_us"] = jsonUs;
    state.counters["vs_json"] = archiveUs / jsonUs;
}
BENCHMARK(BM_EncodeParse)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
