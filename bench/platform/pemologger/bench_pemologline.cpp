// What the server's progress lines cost the thread that writes them: the eight lines the
// RPC connection thread writes for one register read on the road (their formats and
// arguments as the road passes them, the request's number changing from read to read),
// through PEMO_LOG, which copies the format and the arguments and leaves the formatting
// to the log's writer, next to the same lines through addLogtoPemoSpdLog, which formats
// them at the call (the baseline). The log is open at the shipped file level ("[LogCFG]
// Level" 1) with the shipped repeat window, so the writer thread runs beside, as on the
// road. Each repetition alternates blocks of reads of both kinds, each block started with
// the writer's queue empty (on the road the writer keeps up; a queue grown by a burst
// the road does not make would cost both kinds its new pages); the figures are the
// medians of the blocks' time per line.

#include <pemologger/pemospdlog.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kLinesPerRead = 8;
constexpr int kReadsPerBlock = 100;
constexpr int kBlocks = 60;

const std::string kClient = "ClientProxy_{road-0}";
const std::string kPort = "127.0.0.1:36951@Win_vm_221";
const std::string kDevice = "7506E05500000000000002E000000001";
const std::string kProtocol = "3rd-proto";

// One read's lines; Formatted picks the entry that formats at the call.
template <bool Formatted>
void roadLines(int label, const std::string& request)
{
    PemoSpdLog& log = PemoSpdLog::getLoger();
    const auto line = [&log](int at, const char* format, const auto&... args) {
        if (!log.isWanted(1))
            return;
        if constexpr (Formatted)
            log.addLogtoPemoSpdLog(1, __PRETTY_FUNCTION__, at, format, args...);
        else
            log.addLine(1, __PRETTY_FUNCTION__, at, format, args...);
    };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    line(224, "*********************** recv deal msgType = %d  proxyLabelNo = %d  clientKey = %s *******************", 3001,
         label, kClient.c_str());
    line(230, "%s", request.c_str());
    line(89, "addMsgSendThreadList ,port:%s", kPort.c_str());
    line(207, "has a queue's new msg will sendToDevicePort! linkPortDesc:%s,MsgId:%d,MsgSize:%d", kPort.c_str(), label,
         1);
    line(58, "end ---nHwMaxRecvLen = %llu, match key = %s, type = %d, em_ProtoAnalyze = %d.", 1024ull,
         kProtocol.c_str(), 0, 0);
    line(273, "em_ProtoAnalyze = %d, m_nSendCount = %d,port=%s ", 0, 1, kPort.c_str());
    line(310,
         "m_pDataRsp packageClient = %s,proxyLabelNo=%d, msgtype = %d,         devicekey = %s, protocolVersion = "
         "%s,m_bIsSortPackRequst = %d,isSubPackageOfCombination=%d",
         kClient.c_str(), label, 3001, kDevice.c_str(), kProtocol.c_str(), 0, 0);
    line(426, "m_device Write Begin...,nTmpTimeOut:%d,count:%d,linkPortDesc:%s", 5000, 20, kPort.c_str());
#pragma GCC diagnostic pop
}

// The request's own line as the road builds it (its number changes).
std::string requestText(int label)
{
    return ", msgtype_: 3001, packagekey_: " + kClient + ", proxyLabelNo: " + std::to_string(label) +
        ", msgSourceType_: 0, bIsSubPackageOfCombination(bool): 0, LinkPortDesc: , Devicekey: " + kDevice +
        ", Timeout: 5000, ProtocolVersion: " + kProtocol + ", PackageReadWriteCode: 0, IsRegisterAddrSelfIncrease: 1";
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_RoadLines(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    int label = 0;
    std::vector<double> deferred;
    std::vector<double> formatted;
    const auto block = [&label](auto lines) {
        std::vector<std::string> requests;
        requests.reserve(kReadsPerBlock);
        for (int i = 0; i < kReadsPerBlock; ++i)
            requests.push_back(requestText(label + i));
        const auto start = Clock::now();
        for (int i = 0; i < kReadsPerBlock; ++i)
            lines(label + i, requests[static_cast<std::size_t>(i)]);
        label += kReadsPerBlock;
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / (kReadsPerBlock * kLinesPerRead);
    };
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int b = 0; b < kBlocks; ++b) {
            deferred.push_back(block(roadLines<false>));
            // The writer keeps up on the road: each block starts with the queue empty.
            PemoSpdLog::getLoger().flush_log();
            formatted.push_back(block(roadLines<true>));
            PemoSpdLog::getLoger().flush_log();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double figure = median(deferred);
    const double baseline = median(formatted);
    state.counters["deferred_ns_per_line"] = figure;
    state.counters["formatted_ns_per_line"] = baseline;
    state.counters["deferred_over_formatted"] = baseline > 0 ? figure / baseline : 0.0;
}
BENCHMARK(BM_RoadLines)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pemologline-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    PemoSpdLog& log = PemoSpdLog::getLoger();
    log.setFileLevel(1);
    if (!log.initAppLogConfig("", "KorvoServer", "KorvoServer.log", "Bexwood"))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    log.releaseApplicationLog();
    std::filesystem::remove_all(data);
    return 0;
}
