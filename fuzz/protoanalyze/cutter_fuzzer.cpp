// Feeds arbitrary device bytes, in chunks chosen by the input, through the facade the
// way a link's read thread does: pushed-report check first, then the reply search.

#include <pemoserverprotoanalyze/protoframe.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Takes a chunk size of 1 to 97 from the first byte and the protocol tag from the low bit of the
// second; the rest is the device's byte stream. The stream is first cut as a whole to check the
// spans, then replayed in chunks through one ProtoStub. The request must be built before the
// replay, because its first frame accompanies each reply search.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t chunk = 1 + data[0] % 97;
    const bool korvo = (data[1] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::vector<ProtoFrame::FrameSpan> spans;
    ProtoFrame::cutFrames(bytes, 0, spans);
    for (const auto& span : spans)
        if (span.offset + span.length > bytes.size())
            __builtin_trap();

    ProtoStub stub;
    const std::string tag = korvo ? "3rdKorvo-proto" : "3rd-proto";
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.validDataLength = korvo ? 30 : 8;
    request.data.assign(18, 0);
    std::list<ST_MSGToHardDriver> frames;
    // The request varies only with the tag, so a failure here comes from the setup and not from
    // the device bytes.
    if (stub.analyze_ClientData(256, tag, REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0, false) != 0
        || frames.empty())
        __builtin_trap();
    for (std::size_t sent = 0; sent < bytes.size(); sent += chunk) {
        std::string arrival = bytes.substr(sent, chunk);
        std::uint64_t consumed = 0;
        bool ackNeeded = false;
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        if (stub.isAutoPushThirdPackage(arrival, consumed, ackNeeded, reports) == PROTO_ANALYZE_OK) {
            if (consumed > arrival.size())
                __builtin_trap();
            // Only the consumed part goes. If a report takes 20 bytes of a 30-byte chunk, the
            // other 10 reach the reply search.
            arrival.erase(0, consumed);
        }
        if (!arrival.empty())
            stub.analyze_DeviceData(tag, REQUEST_TYPE_READ_REGISTER, arrival, frames.front());
        // Runs on each pass, even when a report used up the chunk and the reply search was
        // skipped.
        stub.takePendingReports(reports, ackNeeded);
    }
    return 0;
}
