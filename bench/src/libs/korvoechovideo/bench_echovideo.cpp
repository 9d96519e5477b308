// Echo-video hot paths, each next to a baseline measured in the same iteration:
// the YV12 to BGRA conversion of one 1920x1080 frame next to a memcpy of its output
// bytes, and stream parsing of a read holding two frames next to a copy of the read.

#include <korvoechovideo/echoframes.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

using namespace Korvo::EchoVideo::Internal;

namespace {

using Clock = std::chrono::steady_clock;

// Runs baseline and operation back to back in each iteration, so slow drifts such as clock speed
// affect both alike. The clock reading t1 ends one and starts the other. The callables are copied,
// so they must reach their buffers through references, as the lambdas below do.
template<class Baseline, class Operation>
void paired(benchmark::State& state, Baseline baseline, Operation operation)
{
    double baseTime = 0;
    double opTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        operation();
        const auto t2 = Clock::now();
        baseTime += std::chrono::duration<double, std::micro>(t1 - t0).count();
        opTime += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["op_us"] = opTime / n;
    state.counters["baseline_us"] = baseTime / n;
    state.counters["ratio"] = baseTime > 0 ? opTime / baseTime : 0;
}

void BM_Yv12ToBgraVsMemcpy(benchmark::State& state)
{
    std::vector<uchar> yuv(static_cast<size_t>(kYuvFrameBytes));
    // The cast wraps at 256, so the values run 0, 7, 14 up to 252, then 3. As 7 is odd, all 256
    // byte values occur and the input is not one flat colour.
    for (size_t i = 0; i < yuv.size(); ++i)
        yuv[i] = uchar(i * 7);
    const size_t outBytes = size_t(kFrameWidth) * kFrameHeight * 4;
    std::vector<uchar> out(outBytes), source(outBytes, 1), copy(outBytes);
    paired(
        state,
        [&] {
            std::memcpy(copy.data(), source.data(), outBytes);
            // Nothing reads the copy, so without this the optimiser could drop the memcpy and
            // leave an empty baseline.
            benchmark::DoNotOptimize(copy.data());
        },
        [&] {
            yuvToRgb(yuv.data(), out.data(), kFrameWidth, kFrameHeight);
            benchmark::DoNotOptimize(out.data());
        });
    // Counts just the conversion's output. The framework's time also includes the memcpy, so the
    // printed throughput is below that of the conversion alone; op_us is the figure without the
    // baseline.
    state.SetBytesProcessed(state.iterations() * int64_t(outBytes));
}
BENCHMARK(BM_Yv12ToBgraVsMemcpy)->Unit(benchmark::kMillisecond);

void BM_ParseTwoFramesPerRead(benchmark::State& state)
{
    const int body = int(state.range(0));
    QByteArray picture(body, 'p');
    // A body of 204800 bytes gets a 26-byte header, so one frame is 204826 bytes and the read of
    // two is 409652.
    const QByteArray one = "Content-Length: " + QByteArray::number(body) + "\r\n\r\n" + picture;
    const QByteArray read = one + one;
    // The parser lives across iterations like one long stream. Each read ends exactly at the end
    // of a frame, so the next one starts with a header.
    StreamParser parser;
    QByteArray newest;
    QByteArray copy;
    // The baseline builds the array from pointer and size to force a real copy; assigning read
    // directly would just share its data.
    paired(
        state, [&] { copy = QByteArray(read.constData(), read.size()); },
        [&] {
            parser.append(read, &newest);
            benchmark::DoNotOptimize(newest.constData());
        });
    state.SetBytesProcessed(state.iterations() * int64_t(read.size()));
}
BENCHMARK(BM_ParseTwoFramesPerRead)->Arg(200 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMicrosecond);

} // namespace
