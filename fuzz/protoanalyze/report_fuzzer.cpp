// Device reports from arbitrary bytes: the UDP cut of both analysers and the pushed
// report parser at every offset.

#include <pemoserverprotoanalyze/protoanalyze3rd_korvo.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Runs the same bytes through the stub's report cut, once per protocol tag on a fresh copy, and
// through the korvo analyser's push parser, started at each of the first 64 offsets.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProtoStub stub;
    for (const char* tag : {"3rd-proto", "3rdKorvo-proto"}) {
        std::string buffer = bytes;
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        stub.analyze_DeviceReportData(buffer, tag, reports);
        // The cut must use up the whole buffer, whether or not it found a report.
        if (!buffer.empty())
            __builtin_trap();
        for (const auto& report : reports)
            if (report.pAckFrame && report.pAckFrame->size() != 20)
                __builtin_trap();
    }
    ProtoAnalyze3rd_Korvo korvo;
    for (std::uint64_t start = 0; start < bytes.size() && start < 64; ++start) {
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        std::uint64_t offset = start;
        // Success means exactly one report with a 38-byte acknowledgement. The size test comes
        // first because reports[0] needs an element.
        if (korvo.analyze_DeviceReportPushData(reports, bytes, offset) == PROTO_ANALYZE_OK
            && (offset > bytes.size() || reports.size() != 1 || reports[0].pAckFrame->size() != 38))
            __builtin_trap();
    }
    return 0;
}
