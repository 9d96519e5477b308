// Encode and decode cost of data packages in every form at 2 KiB and 64 KiB, and the
// serial counter under contention. After the run, the per-byte cost of each 64 KiB case
// is printed as a ratio to its 2 KiB case (about 1 means linear growth), and the 8-thread
// serial counter as a ratio to the single-thread one.
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Each value keeps only the low 8 bits of i * 7 + 3: i = 0 gives 3, i = 36 gives 255, i = 37 gives
// 262, stored as 6. As 7 is odd, each run of 256 bytes holds every byte value once, so the data is
// varied yet the same in each run.
QByteArray payload(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// The size goes in twice, as the payload's length and as the last argument, so the two agree. The
// false before the payload has no counterpart in readData, so the argument lists can't be swapped.
PackageRequestWriteData writeData(int size)
{
    return PackageRequestWriteData(QStringLiteral("LAN@192.0.2.10:5200"), 1, 2, 3, 4, 5, 6, 7, 0,
                                   100, QStringLiteral("bench"), false, payload(size), size);
}

PackageRequestReadData readData(int size)
{
    return PackageRequestReadData(QStringLiteral("LAN@192.0.2.10:5200"), 1, 2, 3, 4, 5, 6, 7, 0,
                                  100, QStringLiteral("bench"), payload(size), size);
}

// Reply frame of `size` data bytes with a correct checksum.
QByteArray replyFrame(int size)
{
    // These 16 bytes come before the length field. Both package types decode this same header in
    // decodeFrame.
    QByteArray frame = QByteArray::fromHex("AA5500070102030405060000090A0708");
    // The length goes in low byte first: 2048 (0x0800) becomes 00 08, and 65535 becomes FF FF. A
    // size of 65536 would be written as 00 00, so callers must stay at or below 65535.
    frame.append(char(size & 0xFF)).append(char((size >> 8) & 0xFF)).append(payload(size));
    int sum = 0;
    // The sum must be taken before its own two bytes are appended, because the count comes from
    // the frame's current size. It leaves out the first two bytes, AA 55: for 2048 data bytes the
    // frame is 2066 long here, the count is 2064, and the finished frame has 2068 bytes.
    PackageBase::calcRevise(frame, 2, frame.size() - 2, &sum);
    frame.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return frame;
}

// Package is named by the caller and Make is deduced from the factory function. The package is
// built once before the loop, so filling the payload isn't timed.
template <class Package, class Make>
void encodeBinary(benchmark::State &state, Make make, bool reply)
{
    Package p = make(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reply ? p.MackPackageReply(true) : p.MackPackageRequest());
    // Throughput counts payload bytes only, not the header or any growth from the encoding, so the
    // forms can be compared for the same data.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <class Package, class Make>
void decodeBinary(benchmark::State &state, Make make, bool reply)
{
    Package source = make(int(state.range(0)));
    const QByteArray bytes = reply ? source.MackPackageReply(true) : source.MackPackageRequest();
    for (auto _ : state) {
        // A fresh package for each pass keeps one decode from starting with the fields of the
        // last; its construction and destruction are therefore part of the measured time.
        Package p;
        int consumed = 0;
        bool longForm = false;
        benchmark::DoNotOptimize(reply ? p.UnPackageReply(bytes, 0, &consumed, &longForm)
                                       : p.UnPackageRequest(bytes, 0, &consumed));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <class Package, class Make>
void encodeText(benchmark::State &state, Make make, bool reply)
{
    Package p = make(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reply ? p.makePackageReply() : p.makePackageRequest());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <class Package, class Make>
void decodeText(benchmark::State &state, Make make, bool reply)
{
    Package source = make(int(state.range(0)));
    const QString text = reply ? source.makePackageReply() : source.makePackageRequest();
    for (auto _ : state) {
        Package p;
        // The error marks the run as failed, and RatioReporter then keeps its time out of the
        // ratios.
        if (!(reply ? p.unPackageReply(text) : p.unPackageRequest(text)))
            state.SkipWithError("text did not decode");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <class Package, class Make>
void encodeFrame(benchmark::State &state, Make make)
{
    Package p = make(int(state.range(0)));
    // Set once outside the timed loop, and for both package types, PackageRequestReadData
    // included.
    p.setReadWriteCode(BexEnum::ReadWriteCode::write);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.ParseSendRequest_Linux());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Takes no factory, unlike the other decoders: the input is built by replyFrame, not by encoding a
// package.
template <class Package>
void decodeFrame(benchmark::State &state)
{
    const QByteArray frame = replyFrame(int(state.range(0)));
    for (auto _ : state) {
        Package p;
        benchmark::DoNotOptimize(p.unPackageReply_Linux(frame));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// BENCHMARK registers plain functions taking a State, so each combination of package, form and
// direction gets a wrapper. The function name is also the label in the ratio table.
void BM_WriteData_BinaryRequestEncode(benchmark::State &s) { encodeBinary<PackageRequestWriteData>(s, writeData, false); }
void BM_WriteData_BinaryRequestDecode(benchmark::State &s) { decodeBinary<PackageRequestWriteData>(s, writeData, false); }
void BM_WriteData_BinaryReplyEncode(benchmark::State &s) { encodeBinary<PackageRequestWriteData>(s, writeData, true); }
void BM_WriteData_BinaryReplyDecode(benchmark::State &s) { decodeBinary<PackageRequestWriteData>(s, writeData, true); }
void BM_WriteData_TextRequestEncode(benchmark::State &s) { encodeText<PackageRequestWriteData>(s, writeData, false); }
void BM_WriteData_TextRequestDecode(benchmark::State &s) { decodeText<PackageRequestWriteData>(s, writeData, false); }
void BM_WriteData_TextReplyEncode(benchmark::State &s) { encodeText<PackageRequestWriteData>(s, writeData, true); }
void BM_WriteData_TextReplyDecode(benchmark::State &s) { decodeText<PackageRequestWriteData>(s, writeData, true); }
void BM_WriteData_FrameEncode(benchmark::State &s) { encodeFrame<PackageRequestWriteData>(s, writeData); }
void BM_WriteData_FrameDecode(benchmark::State &s) { decodeFrame<PackageRequestWriteData>(s); }
void BM_ReadData_BinaryRequestEncode(benchmark::State &s) { encodeBinary<PackageRequestReadData>(s, readData, false); }
void BM_ReadData_BinaryRequestDecode(benchmark::State &s) { decodeBinary<PackageRequestReadData>(s, readData, false); }
void BM_ReadData_BinaryReplyEncode(benchmark::State &s) { encodeBinary<PackageRequestReadData>(s, readData, true); }
void BM_ReadData_BinaryReplyDecode(benchmark::State &s) { decodeBinary<PackageRequestReadData>(s, readData, true); }
void BM_ReadData_TextReplyEncode(benchmark::State &s) { encodeText<PackageRequestReadData>(s, readData, true); }
void BM_ReadData_TextReplyDecode(benchmark::State &s) { decodeText<PackageRequestReadData>(s, readData, true); }
void BM_ReadData_FrameEncode(benchmark::State &s) { encodeFrame<PackageRequestReadData>(s, readData); }
void BM_ReadData_FrameDecode(benchmark::State &s) { decodeFrame<PackageRequestReadData>(s); }

void BM_MakeSerialNum(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PackageBase::makeSerialNum());
    state.SetItemsProcessed(state.iterations());
}

// Also the threshold in ReportRuns: a size above it counts as the large case.
constexpr int small = 2048;
constexpr int large = 65536;
constexpr int largestFrame = 65535;  // the frame's length field has 16 bits

#define SIZES(bm) BENCHMARK(bm)->Arg(small)->Arg(large)
#define FRAME_SIZES(bm) BENCHMARK(bm)->Arg(small)->Arg(largestFrame)
SIZES(BM_WriteData_BinaryRequestEncode);
SIZES(BM_WriteData_BinaryRequestDecode);
SIZES(BM_WriteData_BinaryReplyEncode);
SIZES(BM_WriteData_BinaryReplyDecode);
SIZES(BM_WriteData_TextRequestEncode);
SIZES(BM_WriteData_TextRequestDecode);
SIZES(BM_WriteData_TextReplyEncode);
SIZES(BM_WriteData_TextReplyDecode);
FRAME_SIZES(BM_WriteData_FrameEncode);
FRAME_SIZES(BM_WriteData_FrameDecode);
SIZES(BM_ReadData_BinaryRequestEncode);
SIZES(BM_ReadData_BinaryRequestDecode);
SIZES(BM_ReadData_BinaryReplyEncode);
SIZES(BM_ReadData_BinaryReplyDecode);
SIZES(BM_ReadData_TextReplyEncode);
SIZES(BM_ReadData_TextReplyDecode);
FRAME_SIZES(BM_ReadData_FrameEncode);
FRAME_SIZES(BM_ReadData_FrameDecode);
// Setting thread counts puts "/threads:1" and "/threads:8" into the run names, which ReportRuns
// relies on to tell the two apart.
BENCHMARK(BM_MakeSerialNum)->Threads(1)->Threads(8)->UseRealTime();

// Keeps each case's time per unit (byte or call) to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // This reporter takes the place of the default one, so the base call is what still prints
        // the usual table.
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // A run without a usable time leaves its slot empty, and printRatios then omits that
            // benchmark.
            if (run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.benchmark_name();
            const std::string base = name.substr(0, name.find('/'));
            double units = 1.0;
            // For "BM_WriteData_FrameEncode/65535" the number after the slash is the byte count.
            // The serial counter's names have text there, on which std::stod would throw, so its
            // unit stays one call.
            if (name.find("/threads:") == std::string::npos)
                units = std::stod(name.substr(name.find('/') + 1));
            const double perUnit = run.GetAdjustedRealTime() / units;
            // Slot 1 is the large or 8-thread case, slot 0 the baseline. If 2048 bytes take 1024
            // ns and 65536 take 32768 ns, both slots hold 0.5 and the ratio is 1.00.
            m_costs[base][name.find("/threads:8") != std::string::npos || units > small ? 1 : 0] =
                perUnit;
        }
    }
    void printRatios() const
    {
        std::printf("\nper-unit cost, large case / baseline case (64 KiB vs 2 KiB; 8 threads vs 1):\n");
        for (const auto &entry : m_costs) {
            const auto &c = entry.second;
            // Both slots are needed, so a filter that runs only one size prints no ratio; the last
            // test avoids dividing by zero.
            if (c.count(0) && c.count(1) && c.at(0) > 0)
                std::printf("  %-36s %6.2f\n", entry.first.c_str(), c.at(1) / c.at(0));
        }
    }

private:
    // Keyed by the name up to its first slash, then by slot, so the ratios print in name order.
    std::map<std::string, std::map<int, double>> m_costs;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which fills the costs.
    reporter.printRatios();
    return 0;
}
