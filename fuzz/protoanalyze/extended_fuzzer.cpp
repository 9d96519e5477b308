// The extended analyser on arbitrary requests and replies: the input names the kind,
// code, valid length and largest frame length, then gives the request data and the
// device bytes. Every frame built must be consistent with its own length field.

#include <pemoserverprotoanalyze/protoanalyze3rd_korvo.h>
#include <pemoserverprotoanalyze/protoframe.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    const auto kind = static_cast<em_RequestType>(data[0] % 7);
    const std::uint8_t code = data[1] % 3;
    const std::uint64_t validLength = data[2] | (data[3] << 8);
    const std::uint64_t maxPerFrame = (data[4] | (data[5] << 8)) % 2048;
    const std::size_t requestBytes = std::min<std::size_t>(data[6] + (data[7] << 2), size - 8);
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = code;
    request.registerUnitAddress = {1, 2, 3, 4};
    request.validDataLength = validLength;
    request.data.assign(data + 8, data + 8 + requestBytes);
    const std::string reply(reinterpret_cast<const char*>(data) + 8 + requestBytes, size - 8 - requestBytes);

    ProtoAnalyze3rd_Korvo korvo;
    std::list<ST_MSGToHardDriver> frames;
    korvo.analyze_ClientData(maxPerFrame, kind, &request, frames, {}, false, 0, false);
    for (const auto& frame : frames) {
        const std::string& bytes = *frame.data;
        const bool lengthFits = code != 1 || ProtoFrame::readLe16(bytes, 16) + 20u == bytes.size();
        if (bytes.size() < 38 || !lengthFits || !ProtoFrame::checksumFits(bytes, 0, bytes.size()))
            __builtin_trap();
    }
    if (!frames.empty()) {
        int offset = 0;
        korvo.analyze_DeviceData(kind, reply, frames.front(), offset);
        if (offset < 0 || static_cast<std::size_t>(offset) > reply.size())
            __builtin_trap();
    }
    return 0;
}
