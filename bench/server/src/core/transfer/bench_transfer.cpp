// Request path against emulated devices on loopback, each figure next to its baseline
// of the same run:
// - register reads (20-byte request frames) through ProtoAdapter to 1 and to 8 devices
//   in parallel: requests per second, median and 99th-percentile latency, and the same
//   reads written straight to the devices over their own sockets (ratio = adapter /
//   direct throughput);
// - a 10 MB file write (bytes carried in the request): MB/s;
// - the CPU use of the process while one port waits for a slow device (should be ~0).

#include <deviceemu/emulateddevice.h>
#include <pemodeviceaccess/lancontroller.h>
#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>
#include <pemoservertransfer/devicelinktable.h>
#include <pemoservertransfer/protoadapter.h>
#include <pemoservertransfer/transferenvironment.h>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;

// The arrival time of each awaited final reply, handed to the one thread that waits
// for it (no other waiter wakes).
class FinalReplies
{
public:
    using Arrival = std::shared_future<Clock::time_point>;

    // Has to run before the request is sent: record() drops a reply whose label is not pending, so
    // an early reply would be lost and the wait would run into its timeout. A label may be pending
    // only once, since taking a second future from the same promise throws.
    Arrival expect(std::uint64_t label)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pending[label].get_future().share();
    }
    void record(const Message& message)
    {
        const INTER_ST::MSGType type = message->msgtype_;
        // Other message types can come through the same reply route; they neither end a wait nor
        // use up the pending entry.
        if (type != INTER_ST::MSG_PROTOL_DATA_RESPONSE && type != INTER_ST::MSG_PROTOL_DATA_FILE_RESPONSE)
            return;
        // Taken before the lock, so time spent waiting for the mutex does not count as latency.
        const auto now = Clock::now();
        std::promise<Clock::time_point> promise;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_pending.find(message->proxyLabelNo);
            if (found == m_pending.end())
                return;
            // Moving the promise out and erasing its entry makes the first final reply the one
            // that counts; a second one with the same label finds nothing and is ignored.
            promise = std::move(found->second);
            m_pending.erase(found);
        }
        // Set outside the lock, so the woken thread can call expect() for its next request without
        // running into a mutex still held here.
        promise.set_value(now);
    }
    // The arrival time, or nothing when the reply did not come in time.
    static bool wait(const Arrival& arrival, std::chrono::seconds timeout, Clock::time_point& at)
    {
        // On a timeout the output argument is left untouched, so callers may use it only after
        // true. The pending entry stays in the map.
        if (arrival.wait_for(timeout) != std::future_status::ready)
            return false;
        at = arrival.get();
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<std::uint64_t, std::promise<Clock::time_point>> m_pending;
};

// The same read that directReads() builds by hand: the 0x10 in the address and the length 4 are
// its frame[14] and frame[16]. Keep the two alike, or the ratio compares different work. The
// address bytes are little-endian: 00 00 10 00 is register 0x00100000.
INTER_ST::ThirdGenerationCommRequest_Data readFrameData()
{
    INTER_ST::ThirdGenerationCommRequest_Data data;
    data.code = 0;
    data.boardAddress = {0, 0};
    data.registerUnitAddress = {0x00, 0x00, 0x10, 0x00};
    data.validDataLength = 4;
    return data;
}

std::shared_ptr<INTER_ST::ProtolData_Request> readRequest(std::uint64_t label, const std::string& deviceKey,
                                                         std::uint64_t timeout)
{
    auto request = std::make_shared<INTER_ST::ProtolData_Request>();
    request->packagekey_ = "bench";
    // The reply is matched by this number, so it must be the label given to expect().
    request->proxyLabelNo = label;
    request->m_strDeviceKey = deviceKey;
    request->m_timeout = timeout;
    request->m_strProtocolTag = "3rd-proto";
    request->m_nPackageRWType = 0;
    request->m_request = readFrameData();
    return request;
}

// One emulated device per port, its link in the table and the port's send thread.
class Bench
{
public:
    // Sets up the process-wide ProtoAdapter, so only one Bench may exist at a time. Each link gets
    // the key "bench-<i>", which the requests use to name their device.
    explicit Bench(std::size_t devices, std::uint64_t maxPacket = 256)
    {
        PemoSpdLog::getLoger().setLevelThreshold(2);
        m_table = std::make_shared<DeviceLinkTable>();
        auto environment = std::make_shared<TransferEnvironment>();
        environment->deviceMap = m_table;
        // The route holds a bare pointer to this Bench and may be called from the adapter's
        // threads; the destructor therefore replaces the environment before m_finals goes away.
        environment->replyRoute = [this](const std::string&, Message reply) { m_finals.record(reply); };
        ProtoAdapter::instance()->setEnvironment(environment);
        ProtoAdapter::instance()->init();
        for (std::size_t i = 0; i < devices; ++i) {
            DeviceEmu::DeviceConfig config;
            // Port 0 lets the system pick a free port, so the port text is read only after
            // start().
            config.tcpPort = 0;
            config.discovery = false;
            config.protocol = DeviceEmu::ProtocolMode::ThirdOnly;
            auto device = std::make_unique<DeviceEmu::EmulatedDevice>(config);
            // A device that fails to start is left out and leaves a gap in the key numbers.
            // ready() then returns false, and the benchmarks stop before they address a key by its
            // index.
            if (!device->start())
                continue;
            auto link = std::make_shared<LanController>(device->portText() + "@bench");
            link->setDeviceKey("bench-" + std::to_string(i));
            link->setMaxHugePacketLen(maxPacket);
            link->open();
            // The link enters the table before its send thread is created, so that thread never
            // runs for a port the table does not know.
            m_table->addDevice(link);
            ProtoAdapter::instance()->createMsgSendThread(link->getLinkPortDesc());
            m_devices.push_back(std::move(device));
            m_links.push_back(link);
        }
    }
    ~Bench()
    {
        // The order matters: the adapter is shut down first, then loses the route that points into
        // this object, and only then are the links closed and the devices behind them stopped.
        ProtoAdapter::instance()->unInit();
        ProtoAdapter::instance()->setEnvironment(std::make_shared<TransferEnvironment>());
        for (auto& link : m_links)
            link->close();
        for (auto& device : m_devices)
            device->stop();
    }
    bool ready(std::size_t devices) const { return m_links.size() == devices; }

    std::vector<std::unique_ptr<DeviceEmu::EmulatedDevice>> m_devices;
    std::vector<std::shared_ptr<LanController>> m_links;
    std::shared_ptr<DeviceLinkTable> m_table;
    FinalReplies m_finals;
    // Runs on across the iterations of one Bench, so a late reply to an earlier request cannot be
    // taken for the answer to a newer one.
    std::uint64_t m_nextLabel = 1;
};

// Takes a copy, so sorting leaves the caller's samples in order. The rank is rounded down without
// interpolation: for 1,500 samples and 0.99, 0.99 * 1499 = 1484.01 gives index 1484. The fraction
// must lie within 0 and 1.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Reads straight over a socket: write the 20-byte frame, read the 24-byte reply.
double directReads(const std::vector<std::unique_ptr<DeviceEmu::EmulatedDevice>>& devices, int perDevice,
                   std::vector<double>& latencies)
{
    std::mutex latencyMutex;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (const auto& device : devices) {
        // The port is copied into the thread; everything else is captured by reference, which
        // holds because the threads are joined before the function returns.
        threads.emplace_back([&, port = device->tcpPort()] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
                ::close(fd);
                return;
            }
            // Without this, Nagle's algorithm could hold back small frames and distort the
            // baseline.
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            // Samples are collected per thread and merged once at the end, which keeps the shared
            // lock out of the timed loop.
            std::vector<double> own;
            for (int i = 0; i < perDevice; ++i) {
                std::string frame(20, '\0');
                frame[0] = 0x55;
                frame[1] = static_cast<char>(0xAA);
                // Only the low byte of the counter fits: i = 299 gives 300, sent as 44.
                frame[3] = static_cast<char>(i + 1);
                frame[14] = 0x10;
                frame[16] = 4;
                // Sealing comes after the last change to the frame and before the clock starts, so
                // building the frame is not timed.
                DeviceEmu::sealFrame(frame);
                const auto sent = Clock::now();
                if (::send(fd, frame.data(), frame.size(), 0) != static_cast<ssize_t>(frame.size()))
                    break;
                char reply[24];
                std::size_t got = 0;
                while (got < sizeof(reply)) {
                    const ssize_t n = ::recv(fd, reply + got, sizeof(reply) - got, 0);
                    if (n <= 0)
                        break;
                    got += static_cast<std::size_t>(n);
                }
                own.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            }
            ::close(fd);
            std::lock_guard<std::mutex> lock(latencyMutex);
            latencies.insert(latencies.end(), own.begin(), own.end());
        });
    }
    for (auto& thread : threads)
        thread.join();
    // This span also covers starting the threads and connecting, which the single latencies leave
    // out.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same reads through ProtoAdapter: one request in flight per port, as a client
// that waits for each reply would send them, all ports in parallel.
double adapterReads(Bench& bench, int perDevice, std::vector<double>& latencies)
{
    std::mutex latencyMutex;
    // Shared by all threads, so no two requests in flight carry the same label. With 8 devices and
    // 500 reads each, a first round uses 1 to 4000 and the next starts at 4001.
    std::atomic<std::uint64_t> labels{bench.m_nextLabel};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t d = 0; d < bench.m_links.size(); ++d) {
        threads.emplace_back([&, d] {
            std::vector<double> own;
            for (int i = 0; i < perDevice; ++i) {
                auto request = readRequest(labels++, "bench-" + std::to_string(d), 3000);
                const FinalReplies::Arrival arrival = bench.m_finals.expect(request->proxyLabelNo);
                const auto sent = Clock::now();
                ProtoAdapter::instance()->distribute_ClientRequest(request, 1);
                Clock::time_point at;
                // One missing reply ends this port's run; its remaining reads are not sent and add
                // no samples.
                if (!FinalReplies::wait(arrival, std::chrono::seconds(10), at))
                    break;
                // Uses the time stamped in record(), not the time this thread woke up, so the
                // wake-up delay is not part of the latency.
                own.push_back(std::chrono::duration<double, std::micro>(at - sent).count());
            }
            std::lock_guard<std::mutex> lock(latencyMutex);
            latencies.insert(latencies.end(), own.begin(), own.end());
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Written back only after the join, when no thread can draw another label.
    bench.m_nextLabel = labels;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RegisterReads(benchmark::State& state)
{
    const auto devices = static_cast<std::size_t>(state.range(0));
    Bench bench(devices);
    if (!bench.ready(devices)) {
        state.SkipWithError("emulated devices did not start");
        return;
    }
    constexpr int kPerDevice = 500;
    std::vector<double> viaAdapter;
    std::vector<double> direct;
    double adapterSeconds = 0;
    double directSeconds = 0;
    for (auto _ : state) {
        adapterSeconds += adapterReads(bench, kPerDevice, viaAdapter);
        directSeconds += directReads(bench.m_devices, kPerDevice, direct);
    }
    // Counts the samples actually collected, not the number planned, so reads that were never
    // answered do not raise the rate. With 8 devices and 3 iterations a full run has 8 * 500 * 3 =
    // 12,000.
    const double adapterRate = static_cast<double>(viaAdapter.size()) / adapterSeconds;
    const double directRate = static_cast<double>(direct.size()) / directSeconds;
    state.counters["adapter_req_per_s"] = adapterRate;
    state.counters["direct_req_per_s"] = directRate;
    state.counters["ratio"] = adapterRate / directRate;
    state.counters["adapter_p50_us"] = percentile(viaAdapter, 0.5);
    state.counters["adapter_p99_us"] = percentile(viaAdapter, 0.99);
    state.counters["direct_p50_us"] = percentile(direct, 0.5);
    state.counters["direct_p99_us"] = percentile(direct, 0.99);
}
// Real time is used because the work happens on other threads, while the benchmark's own thread
// mostly waits in join().
BENCHMARK(BM_RegisterReads)->Arg(1)->Arg(8)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FileWrite10MB(benchmark::State& state)
{
    // The argument becomes the link's maximum packet length, so the two runs compare the same file
    // at 1024 and 8192.
    const std::uint64_t chunk = static_cast<std::uint64_t>(state.range(0));
    Bench bench(1, chunk);
    if (!bench.ready(1)) {
        state.SkipWithError("emulated device did not start");
        return;
    }
    constexpr std::size_t kBytes = 10 * 1024 * 1024;
    double seconds = 0;
    for (auto _ : state) {
        auto request = std::make_shared<INTER_ST::ProtolDataFile_Request>();
        request->packagekey_ = "bench";
        request->proxyLabelNo = bench.m_nextLabel++;
        request->m_strDeviceKey = "bench-0";
        request->m_strFilePath = "bench.bin";
        request->m_timeout = 3000;
        request->m_strProtocolTag = "3rd-proto";
        request->m_nPackageRWType = 1;
        request->m_bIsRequestLocalDevice = false; // the bytes travel in the request
        // Starts from the read's data and overrides code, length and payload; board and register
        // address stay those of the reads.
        request->m_request = readFrameData();
        request->m_request.code = 1;
        request->m_request.validDataLength = kBytes;
        request->m_request.data.assign(kBytes, 0x5A);
        const FinalReplies::Arrival arrival = bench.m_finals.expect(request->proxyLabelNo);
        // The clock starts once the 10 MB payload is filled, so allocating it is not part of the
        // throughput.
        const auto start = Clock::now();
        ProtoAdapter::instance()->distribute_ClientRequest(request, 1);
        Clock::time_point at;
        if (!FinalReplies::wait(arrival, std::chrono::seconds(120), at)) {
            state.SkipWithError("file write did not finish");
            return;
        }
        seconds += std::chrono::duration<double>(at - start).count();
    }
    // MB means 1024 * 1024 bytes here: two iterations that take 4 seconds together give 20 / 4 = 5
    // MB/s.
    state.counters["MB_per_s"] = static_cast<double>(kBytes) * static_cast<double>(state.iterations()) / (1024.0 * 1024.0) / seconds;
}
BENCHMARK(BM_FileWrite10MB)->Arg(1024)->Arg(8192)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// Sums the CPU time of all threads in the process, so a difference can exceed the wall time when
// several threads are busy.
double processCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_BusyPortCpu(benchmark::State& state)
{
    Bench bench(1);
    if (!bench.ready(1)) {
        state.SkipWithError("emulated device did not start");
        return;
    }
    // Set before the first request, so the port is left waiting for its reply in every iteration.
    bench.m_devices[0]->dropReplies(-1);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        auto request = readRequest(bench.m_nextLabel++, "bench-0", 2000);
        const FinalReplies::Arrival arrival = bench.m_finals.expect(request->proxyLabelNo);
        const double cpuStart = processCpuSeconds();
        const auto start = Clock::now();
        ProtoAdapter::instance()->distribute_ClientRequest(request, 1);
        Clock::time_point at;
        FinalReplies::wait(arrival, std::chrono::seconds(10), at);
        // CPU and wall time cover the same span whether the wait ends with a final reply or a
        // timeout. The emulated device runs in this process, so its CPU time is included. For
        // example, 0.02 s of CPU over 2 s of waiting is reported as 1 percent.
        cpu += processCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Share of one core used by the whole process while the port waits (the baseline
    // is zero: nothing else runs).
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_BusyPortCpu)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
