// Reply cutting and frame building.
//
// BM_ReplyCutter feeds one 64 KiB reply through the facade in chunks of 1, 100 and
// 4096 bytes, as a link delivers them; its MB/s must not fall with the reply size
// (the cutter stays linear). Next to it, memchr_MBps is a plain memchr scan of the
// same bytes in the same chunks, measured in the same run, and vs_memchr the ratio.
// BM_FileWriteFrames builds the frames of a 50 MB file write.

#include <pemoserverprotoanalyze/protostub.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace {

std::string reply(std::uint8_t label, std::size_t dataSize)
{
    std::string frame(20 + dataSize, '\0');
    frame[0] = static_cast<char>(0xAA);
    frame[1] = 0x55;
    frame[3] = static_cast<char>(label);
    frame[16] = static_cast<char>(dataSize & 0xFF);
    frame[17] = static_cast<char>(dataSize >> 8);
    for (std::size_t i = 0; i < dataSize; ++i)
        frame[18 + i] = static_cast<char>(i * 7);
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i + 2 < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame[frame.size() - 2] = static_cast<char>(sum & 0xFF);
    frame[frame.size() - 1] = static_cast<char>(sum >> 8);
    return frame;
}

// A plain memchr scan of the same bytes in the same chunks: every 0xAA is found.
double memchrMBps(const std::string& bytes, std::size_t chunk)
{
    const auto start = std::chrono::steady_clock::now();
    std::size_t rounds = 0;
    std::size_t hits = 0;
    do {
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            const char* p = bytes.data() + at;
            const char* end = p + std::min(chunk, bytes.size() - at);
            while ((p = static_cast<const char*>(std::memchr(p, 0xAA, static_cast<std::size_t>(end - p))))) {
                ++hits;
                ++p;
            }
        }
        ++rounds;
    } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(50));
    benchmark::DoNotOptimize(hits);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(bytes.size()) * static_cast<double>(rounds) / seconds / 1e6;
}

void BM_ReplyCutter(benchmark::State& state)
{
    const std::size_t chunk = static_cast<std::size_t>(state.range(0));
    const std::size_t dataSize = static_cast<std::size_t>(state.range(1));
    // Every request carries a new label; its reply is prepared for each label.
    std::vector<std::string> replies;
    for (int label = 0; label < 256; ++label)
        replies.push_back(reply(static_cast<std::uint8_t>(label), dataSize));
    ProtoStub stub;
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.validDataLength = dataSize;
    std::int64_t matches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::list<ST_MSGToHardDriver> frames;
        stub.analyze_ClientData(65535, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0, true);
        const ST_MSGToHardDriver& sent = frames.front();
        const std::string& bytes = replies[static_cast<std::uint8_t>((*sent.data)[3])];
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            const std::string arrival = bytes.substr(at, chunk);
            std::uint64_t consumed = 0;
            bool ackNeeded = false;
            std::vector<ST_DeviceAutoReportResponseInfo> reports;
            stub.isAutoPushThirdPackage(arrival, consumed, ackNeeded, reports);
            matches += stub.analyze_DeviceData("3rd-proto", REQUEST_TYPE_READ_REGISTER, arrival, sent) == PROTO_ANALYZE_OK;
        }
        stub.clearRecvDeviceData();
    }
    if (matches != state.iterations())
        state.SkipWithError("a reply did not match");
    const std::size_t replySize = replies.front().size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double ours = static_cast<double>(state.iterations()) * static_cast<double>(replySize) / seconds / 1e6;
    const double baseline = memchrMBps(replies.front(), chunk);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(replySize));
    state.counters["MBps"] = ours;
    state.counters["memchr_MBps"] = baseline;
    state.counters["vs_memchr"] = ours / baseline;
}
BENCHMARK(BM_ReplyCutter)
    ->ArgNames({"chunk", "data"})
    ->Args({1, 65515})
    ->Args({1, 4096})
    ->Args({100, 65515})
    ->Args({4096, 65515})
    ->Args({100, 16384})
    ->Args({4096, 1024});

void BM_FileWriteFrames(benchmark::State& state)
{
    const std::uint64_t maxPerFrame = static_cast<std::uint64_t>(state.range(0));
    const bool korvo = state.range(1) != 0;
    char path[] = "/tmp/protoanalyze_bench_XXXXXX";
    const int fd = ::mkstemp(path);
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, 'f');
        for (int i = 0; i < 50; ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    ProtoStub stub;
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = 1;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.data.assign(18, 0); // the extended header
    std::size_t frames = 0;
    for (auto _ : state) {
        std::list<ST_MSGToHardDriver> list;
        stub.analyze_ClientData(maxPerFrame, korvo ? "3rdKorvo-proto" : "3rd-proto", REQUEST_TYPE_WRITE_FILE, &request,
                                list, path, false, 0, true);
        frames += list.size();
        benchmark::DoNotOptimize(list);
    }
    ::close(fd);
    std::remove(path);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 50 * (1 << 20));
}
BENCHMARK(BM_FileWriteFrames)
    ->ArgNames({"max", "extended"})
    ->Args({256, 0})
    ->Args({65535, 0})
    ->Args({1024, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

