#include "pemoserverprotoanalyze/protoanalyze3rd_korvo.h"

#include "pemoserverprotoanalyze/protoframe.h"

#include <pemologger/pemospdlog.h>

#include <algorithm>
#include <cstdlib>

using ProtoFrame::byteAt;
using ProtoFrame::kExtHeaderSize;

namespace {

constexpr std::size_t kExtLengthOffset = 18;   // bytes from offset 36 to the checksum
constexpr std::size_t kPacketSumOffset = 21;
constexpr std::size_t kSequenceOffset = 25;
constexpr std::size_t kExtensionOffset = 35;   // E
constexpr std::size_t kPayloadOffset = 36;

std::string dataBytes(const INTER_ST::ThirdGenerationCommRequest_Data& request, std::size_t from)
{
    if (from >= request.data.size())
        return {};
    return std::string(request.data.begin() + static_cast<std::ptrdiff_t>(from), request.data.end());
}

std::uint32_t dataLe32(const INTER_ST::ThirdGenerationCommRequest_Data& request, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < request.data.size(); ++i)
        value |= static_cast<std::uint32_t>(request.data[offset + i]) << (8 * i);
    return value;
}

} // namespace

ProtoAnalyze3rd_Korvo::ProtoAnalyze3rd_Korvo() : ProtoBase(kProtoTag) {}

ProtoAnalyze3rd_Korvo::~ProtoAnalyze3rd_Korvo() = default;

void ProtoAnalyze3rd_Korvo::startRequest(const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    resetReplyPackage(request);
    resetTransferState();
    m_nPacketSum = 0;
    m_nAlreadyRecievedCount = 0;
    m_nRecvDataLength = 0;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_ClientData(const std::uint64_t& maxPerFrame,
                                                          const em_RequestType& requestType, void* request,
                                                          std::list<ST_MSGToHardDriver>& frames,
                                                          const std::string& filePath,
                                                          const bool& registerAddrSelfIncreasing, int imageFormat,
                                                          bool isRequestLocalDevice)
{
    PEMO_LOG(0, "ProtoAnalyze3rd_Korvo begin.");
    auto* data = static_cast<INTER_ST::ThirdGenerationCommRequest_Data*>(request);
    if (!data)
        return PROTO_ANALYZE_NOTHING_DONE;
    startRequest(*data);
    em_ProtoAnalyze result = PROTO_ANALYZE_KORVO_UNKNOWN_REQUEST_TYPE;
    switch (requestType) {
    case REQUEST_TYPE_READ_REGISTER:
        result = analyze_ReadRequest(maxPerFrame, *data, frames, registerAddrSelfIncreasing);
        break;
    case REQUEST_TYPE_WRITE_REGISTER:
        result = analyze_WriteRequest(maxPerFrame, *data, frames, registerAddrSelfIncreasing);
        break;
    case REQUEST_TYPE_READ_FILE:
        result = analyze_ReadFileRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing,
                                         isRequestLocalDevice);
        break;
    case REQUEST_TYPE_WRITE_FILE:
        result = analyze_WriteFileRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing,
                                          isRequestLocalDevice);
        break;
    case REQUEST_TYPE_READ_IMAGE:
        result = analyzeReadImageRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing, imageFormat,
                                         isRequestLocalDevice);
        break;
    case REQUEST_TYPE_WRITE_IMAGE:
        result = analyzeWriteImageRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing, imageFormat,
                                          isRequestLocalDevice);
        break;
    default:
        PEMO_LOG(3, "em_RequestType: %d", static_cast<int>(requestType));
        break;
    }
    PEMO_LOG(0, "ProtoAnalyze3rd_Korvo end.");
    return result;
}

std::uint64_t ProtoAnalyze3rd_Korvo::headerLength(const INTER_ST::ThirdGenerationCommRequest_Data& request) const
{
    return kExtHeaderSize + (request.data.size() > 17 ? request.data[17] : 0);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::checkHeader(const em_RequestType& requestType,
                                                   const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    if (request.registerUnitAddress.size() != 4) {
        PEMO_LOG(2, "operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_REGISTER_ADDRESS));
        return PROTO_ANALYZE_BAD_REGISTER_ADDRESS;
    }
    // Every kind reads the fixed header from the request data, and all but the reads
    // of files and pictures copy its E further bytes too: shorter data is refused
    // instead of being read past its end.
    const bool copiesFurtherBytes = requestType != REQUEST_TYPE_READ_FILE && requestType != REQUEST_TYPE_READ_IMAGE;
    if (request.data.size() < kExtHeaderSize || (copiesFurtherBytes && request.data.size() < headerLength(request))) {
        PEMO_LOG(3, "protoDataLength data length is less than proto. packageData_size [%d]",
                 static_cast<int>(request.data.size()));
        return PROTO_ANALYZE_SHORT_REQUEST_DATA;
    }
    const bool needsValidLength = requestType != REQUEST_TYPE_WRITE_FILE && requestType != REQUEST_TYPE_WRITE_IMAGE;
    if (needsValidLength && request.validDataLength == 0) {
        PEMO_LOG(2, "sizeValidLen == 0,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::checkReadLengths(const std::uint64_t& maxPerFrame,
                                                        const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    const std::uint64_t header = headerLength(request);
    if (request.validDataLength < header) {
        PEMO_LOG(2, "valiadLen < lenHead,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    if (maxPerFrame < header) {
        PEMO_LOG(2, "length < lenHead,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    PEMO_LOG(0, "lenExplen [%d].  valiadLen  [%d]  ", static_cast<int>(header - kExtHeaderSize),
             static_cast<int>(request.validDataLength));
    return PROTO_ANALYZE_OK;
}

int ProtoAnalyze3rd_Korvo::getPacketSumSequeseNum(const std::uint64_t& /*maxPerFrame*/,
                                                  INTER_ST::ThirdGenerationCommRequest_Data* request)
{
    if (!request)
        return 1;
    const std::uint32_t packetSum = dataLe32(*request, 3);
    const std::uint32_t sequence = dataLe32(*request, 7);
    PEMO_LOG(0, "getPacketSumSequeseNum: PacketSum:%d-PacketSequeseNum:%u", static_cast<int>(packetSum), sequence);
    m_nLenExp = request->data.size() > 17 ? request->data[17] : 0;
    if (packetSum > 1) {
        m_nPacketSum = packetSum;
        m_nAlreadyRecievedCount = packetSum - 1;
    } else {
        m_nPacketSum = 1;
        m_nAlreadyRecievedCount = 0;
    }
    return 1;
}

std::uint32_t ProtoAnalyze3rd_Korvo::startSequenceNumber(const INTER_ST::ThirdGenerationCommRequest_Data& request) const
{
    const std::uint32_t packetSum = dataLe32(request, 3);
    const std::uint32_t sequence = dataLe32(request, 7);
    return packetSum != 0 && sequence != 0 ? sequence : 0;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::frameSingle(INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                   std::list<ST_MSGToHardDriver>& frames,
                                                   ST_RegisterAddrAndValid& subPackage)
{
    resetReplyPackage(request);
    subPackage.registerAddress = registerAddressOf(request);
    PEMO_LOG(0, "register address[0x%0x], valid length[%d], size package[%d].", subPackage.registerAddress,
             static_cast<int>(subPackage.length), 1);
    ST_MSGToHardDriver frame;
    const em_ProtoAnalyze result = analyze_OnePackageRequst(subPackage, &request, frame);
    if (result == PROTO_ANALYZE_OK)
        frames.push_back(std::move(frame));
    return result;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_ReadRequest(const std::uint64_t& maxPerFrame,
                                                           INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                           std::list<ST_MSGToHardDriver>& frames,
                                                           const bool& /*selfIncreasing*/)
{
    em_ProtoAnalyze result = checkHeader(REQUEST_TYPE_READ_REGISTER, request);
    if (result == PROTO_ANALYZE_OK)
        result = checkReadLengths(maxPerFrame, request);
    if (result != PROTO_ANALYZE_OK)
        return result;
    // The frame's 16-bit length field carries the whole valid length: a longer read
    // would ask the device for a cut length and end as a short success.
    if (request.validDataLength > ProtoFrame::kMaxDataLength) {
        PEMO_LOG(2, "operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    getPacketSumSequeseNum(maxPerFrame, &request);
    const std::uint64_t header = headerLength(request);
    ST_RegisterAddrAndValid subPackage;
    subPackage.sequenceNumber = startSequenceNumber(request);
    subPackage.headerLength = header;
    subPackage.length = request.validDataLength - header;
    subPackage.dataCount = static_cast<int>(header - kExtHeaderSize);
    return frameSingle(request, frames, subPackage);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_WriteRequest(const std::uint64_t& maxPerFrame,
                                                            INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                            std::list<ST_MSGToHardDriver>& frames,
                                                            const bool& /*selfIncreasing*/)
{
    em_ProtoAnalyze result = checkHeader(REQUEST_TYPE_WRITE_REGISTER, request);
    if (result != PROTO_ANALYZE_OK)
        return result;
    const std::uint64_t header = headerLength(request);
    if (request.data.size() != request.validDataLength || request.validDataLength < header
        || request.validDataLength - kExtHeaderSize > ProtoFrame::kMaxDataLength - kExtHeaderSize) {
        PEMO_LOG(2, "operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    PEMO_LOG(0, "lenExplen [%d].  valiadLen  [%d]  ", static_cast<int>(header - kExtHeaderSize),
             static_cast<int>(request.validDataLength));
    getPacketSumSequeseNum(maxPerFrame, &request);
    ST_RegisterAddrAndValid subPackage;
    subPackage.sequenceNumber = startSequenceNumber(request);
    subPackage.headerLength = header;
    subPackage.length = request.validDataLength - header;
    subPackage.data = dataBytes(request, kExtHeaderSize);
    subPackage.dataCount = static_cast<int>(subPackage.data.size());
    return frameSingle(request, frames, subPackage);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_ReadFileRequest(const std::uint64_t& maxPerFrame,
                                                               const std::string& filePath,
                                                               INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                               std::list<ST_MSGToHardDriver>& frames,
                                                               const bool& /*selfIncreasing*/, bool isRequestLocalDevice)
{
    m_strFilePath = filePath;
    m_bIsRequestLocalDevice = isRequestLocalDevice;
    em_ProtoAnalyze result = checkHeader(REQUEST_TYPE_READ_FILE, request);
    if (result == PROTO_ANALYZE_OK)
        result = checkReadLengths(maxPerFrame, request);
    if (result != PROTO_ANALYZE_OK)
        return result;
    // The length field carries the bytes wanted, which must fit its 16 bits.
    if (request.validDataLength - headerLength(request) > ProtoFrame::kMaxDataLength) {
        PEMO_LOG(2, "operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    getPacketSumSequeseNum(maxPerFrame, &request);
    ST_RegisterAddrAndValid subPackage;
    subPackage.length = request.validDataLength - headerLength(request);
    return frameSingle(request, frames, subPackage);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyzeReadImageRequest(const std::uint64_t& maxPerFrame,
                                                               const std::string& filePath,
                                                               INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                               std::list<ST_MSGToHardDriver>& frames,
                                                               const bool& selfIncreasing, int imageFormat,
                                                               bool isRequestLocalDevice)
{
    // The picture is saved in this format when it is complete.
    m_nImageFormat = imageFormat;
    return analyze_ReadFileRequest(maxPerFrame, filePath, request, frames, selfIncreasing, isRequestLocalDevice);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::frameWriteChunks(INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                        std::list<ST_MSGToHardDriver>& frames, const std::string& payload,
                                                        std::uint64_t chunkSize, std::uint64_t maxPerFrame)
{
    const std::uint64_t header = headerLength(request);
    const std::string furtherHeader = request.data.size() >= header
                                          ? std::string(request.data.begin() + kExtHeaderSize,
                                                        request.data.begin() + static_cast<std::ptrdiff_t>(header))
                                          : std::string();
    const std::uint64_t count = (payload.size() + chunkSize - 1) / chunkSize;
    m_nPacketSum = static_cast<std::uint32_t>(count);
    m_nAlreadyRecievedCount = 0;
    m_nLenExp = static_cast<std::uint8_t>(header - kExtHeaderSize);
    std::uint32_t address = registerAddressOf(request);
    PEMO_LOG(0, " registerbase[0x%0x], MaxDataLengthPerPacket:[%u],nStreamOffSet(file totalsize):[%u],sizepackage[%u].",
             address, static_cast<unsigned>(maxPerFrame), static_cast<unsigned>(payload.size()),
             static_cast<unsigned>(count));
    resetReplyPackage(request);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t cut = i * chunkSize;
        const std::uint64_t size = std::min<std::uint64_t>(chunkSize, payload.size() - cut);
        ST_RegisterAddrAndValid subPackage;
        subPackage.sequenceNumber = i;
        subPackage.headerLength = header;
        subPackage.length = size;
        subPackage.registerAddress = address;
        subPackage.data = furtherHeader + payload.substr(static_cast<std::size_t>(cut), static_cast<std::size_t>(size));
        subPackage.dataCount = static_cast<int>(subPackage.data.size());
        ST_MSGToHardDriver frame;
        const em_ProtoAnalyze result = analyze_OnePackageRequst(subPackage, &request, frame);
        if (result != PROTO_ANALYZE_OK)
            return result;
        frames.push_back(std::move(frame));
        address += static_cast<std::uint32_t>(size);
        PEMO_LOG(0, "len:%u,register address[0x%0x], index[%d]", static_cast<unsigned>(size), address,
                 static_cast<int>(cut + size));
    }
    return count == 0 ? PROTO_ANALYZE_NOTHING_DONE : PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_WriteFileRequest(const std::uint64_t& maxPerFrame,
                                                                const std::string& filePath,
                                                                INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                                std::list<ST_MSGToHardDriver>& frames,
                                                                const bool& /*selfIncreasing*/, bool isRequestLocalDevice)
{
    em_ProtoAnalyze result = checkHeader(REQUEST_TYPE_WRITE_FILE, request);
    if (result != PROTO_ANALYZE_OK)
        return result;
    m_strFilePath = filePath;
    const std::uint64_t header = headerLength(request);
    PEMO_LOG(0, "lenExplen [%d].  isRequestFromLocal  [%d]  ", static_cast<int>(header - kExtHeaderSize),
             isRequestLocalDevice ? 1 : 0);
    // Each frame carries the header and its chunk within the device's largest data
    // length, so the chunk is that length less the header.
    const std::uint64_t maxData = clampMaxPerFrame(maxPerFrame, 0);
    if (maxData <= header) {
        PEMO_LOG(2, "length < lenHead,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    std::string payload;
    if (isRequestLocalDevice) {
        if (!readWholeFile(filePath, payload)) {
            PEMO_LOG(3, "open file failed , file path is [%s].", filePath.c_str());
            return PROTO_ANALYZE_FILE_OPEN_FAILED;
        }
    } else {
        payload = dataBytes(request, static_cast<std::size_t>(header));
    }
    return frameWriteChunks(request, frames, payload, maxData - header, maxPerFrame);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyzeWriteImageRequest(const std::uint64_t& maxPerFrame,
                                                                const std::string& filePath,
                                                                INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                                std::list<ST_MSGToHardDriver>& frames,
                                                                const bool& /*selfIncreasing*/, int imageFormat,
                                                                bool isRequestLocalDevice)
{
    m_nImageFormat = imageFormat;
    em_ProtoAnalyze result = checkHeader(REQUEST_TYPE_WRITE_IMAGE, request);
    if (result != PROTO_ANALYZE_OK)
        return result;
    m_strFilePath = filePath;
    m_bIsRequestLocalDevice = isRequestLocalDevice;
    const std::uint64_t header = headerLength(request);
    PEMO_LOG(0, "lenExplen [%d].  bIsRequestFromLocal  [%d]  ", static_cast<int>(header - kExtHeaderSize),
             isRequestLocalDevice ? 1 : 0);
    std::string payload;
    if (isRequestLocalDevice) {
        const QByteArray pixels = getImageDataByte(filePath, imageFormat);
        payload.assign(pixels.constData(), static_cast<std::size_t>(pixels.size()));
    } else {
        payload = dataBytes(request, static_cast<std::size_t>(header));
    }
    // A picture chunk is the device's largest data length, as far as the frame's
    // 16-bit length field can carry it with the header.
    return frameWriteChunks(request, frames, payload, clampMaxPerFrame(maxPerFrame, header), maxPerFrame);
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_OnePackageRequst(const ST_RegisterAddrAndValid& subPackage,
                                                                INTER_ST::ThirdGenerationCommRequest_Data* request,
                                                                ST_MSGToHardDriver& frame)
{
    if (!request)
        return PROTO_ANALYZE_NOTHING_DONE;
    if (request->code != OPERATION_CODE_READ && request->code != OPERATION_CODE_WRITE) {
        PEMO_LOG(3, "error readWriteCode:%d", static_cast<int>(request->code));
        return PROTO_ANALYZE_BAD_OPERATION_CODE;
    }
    const std::size_t dataCount = subPackage.dataCount > 0 ? static_cast<std::size_t>(subPackage.dataCount) : 0;
    std::string bytes = makeRequestFrame(*request, subPackage.registerAddress, dataCount + ProtoFrame::kExtFrameOverhead);
    m_lastLabel = m_label;
    const bool isWrite = request->code == OPERATION_CODE_WRITE;
    // The fixed part of the header as the client supplied it; for a write the further
    // header bytes travel in front of the chunk from offset 36.
    const std::size_t headerBytes = std::min<std::size_t>(
        std::min<std::size_t>(static_cast<std::size_t>(subPackage.headerLength), request->data.size()),
        isWrite ? kExtHeaderSize : bytes.size() - ProtoFrame::kFrameOverhead);
    std::copy_n(request->data.begin(), headerBytes, bytes.begin() + ProtoFrame::kDataOffset);
    if (isWrite) {
        // The length field counts every byte between offset 18 and the checksum.
        ProtoFrame::writeLe16(bytes, ProtoFrame::kLengthOffset, static_cast<std::uint16_t>(kExtHeaderSize + dataCount));
        ProtoFrame::writeLe16(bytes, kExtLengthOffset, static_cast<std::uint16_t>(dataCount));
        bytes[kExtensionOffset] = static_cast<char>(
            subPackage.headerLength > kExtHeaderSize ? subPackage.headerLength - kExtHeaderSize : 0);
        std::copy_n(subPackage.data.begin(), std::min(dataCount, subPackage.data.size()), bytes.begin() + kPayloadOffset);
    } else {
        ProtoFrame::writeLe16(bytes, ProtoFrame::kLengthOffset,
                              static_cast<std::uint16_t>((subPackage.length + subPackage.headerLength) & 0xFFFF));
    }
    ProtoFrame::writeLe32(bytes, kPacketSumOffset, m_nPacketSum);
    ProtoFrame::writeLe32(bytes, kSequenceOffset, static_cast<std::uint32_t>(subPackage.sequenceNumber));
    ProtoFrame::sealFrame(bytes);
    std::vector<ST_MSGToHardDriverMatchOne> items(2);
    items[0] = {"AA55", 0};
    items[1] = {std::to_string(m_label), 3};
    fillMatchFrame(frame, m_strProtoTag, std::move(bytes), std::move(items));
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_DeviceData(const em_RequestType& requestType, const std::string& buffer,
                                                          const ST_MSGToHardDriverMatch& match, int& offset)
{
    PEMO_LOG(0, "analyze_DeviceData-type:%d,protoBuffer.size:%d-offset:%d", static_cast<int>(requestType),
             static_cast<int>(buffer.size()), offset);
    if (match.items.size() < 2)
        return PROTO_ANALYZE_FEW_MATCH_ITEMS;
    std::vector<ProtoFrame::FrameSpan> spans;
    const ProtoFrame::CutResult cut = ProtoFrame::cutFrames(buffer, 0, spans);
    PEMO_LOG(0, "findPackageList result[%d], offset[%d], strPackageVec[%d].", spans.empty() ? 0 : 1,
             static_cast<int>(cut.next), static_cast<int>(spans.size()));
    const auto& labelItem = match.items[1];
    const int label = std::atoi(labelItem.key.c_str());
    for (const auto& span : spans) {
        const bool labelFits = labelItem.position >= 0 && static_cast<std::size_t>(labelItem.position) < span.length
                            && byteAt(buffer, span.offset + static_cast<std::size_t>(labelItem.position)) == label;
        PEMO_LOG(0, "find package list bFind[%d], type[%d], buffer size[%d], match size[%d], offset[%d].",
                 labelFits ? 1 : 0, static_cast<int>(requestType), static_cast<int>(buffer.size()),
                 static_cast<int>(match.items.size()), offset);
        if (!labelFits) {
            PEMO_LOG(3, "err when analyze common package result[%d], offset[%d].", static_cast<int>(PROTO_ANALYZE_NOT_MATCHED),
                     offset);
            continue;
        }
        int matchedEnd = static_cast<int>(span.offset);
        const em_ProtoAnalyze result = analyzeDeviceData_ByCommonProtocol(buffer.substr(span.offset, span.length),
                                                                          match.items, requestType, matchedEnd);
        PEMO_LOG(0, "analyze common package opeResTmp[%d],bRet[%d], offset[%d].", static_cast<int>(result),
                 result == PROTO_ANALYZE_OK ? 1 : 0, matchedEnd);
        if (result == PROTO_ANALYZE_OK) {
            offset = matchedEnd;
            return PROTO_ANALYZE_OK;
        }
        PEMO_LOG(3, "analyzeDeviceData_ByCommonProtocol has error!");
    }
    return PROTO_ANALYZE_NOTHING_DONE;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyzeDeviceData_ByCommonProtocol(
    const std::string& package, const std::vector<ST_MSGToHardDriverMatchOne>& items, const em_RequestType& requestType,
    int& offset)
{
    if (package.size() < ProtoFrame::kFrameOverhead)
        return PROTO_ANALYZE_NOT_MATCHED;
    m_replyPackage->ack = byteAt(package, 2);
    if (!reviseOk(package, 0, package.size())) {
        PEMO_LOG(2, "msgType[%d], offset valid[%d].", static_cast<int>(requestType), offset);
        return PROTO_ANALYZE_KORVO_REPLY_CHECKSUM;
    }
    const int matchCount = countMatchingItems(package, items, true);
    if (matchCount < 0)
        return PROTO_ANALYZE_LABEL_MISMATCH;
    if (items.empty() || matchCount != static_cast<int>(items.size()) - 1) {
        PEMO_LOG(2, "msgType[%d], matchCount[%d].", static_cast<int>(requestType), matchCount);
        return PROTO_ANALYZE_NOT_MATCHED;
    }
    offset += static_cast<int>(package.size());
    ++m_nAlreadyRecievedCount;
    const std::size_t dataLength = ProtoFrame::readLe16(package, ProtoFrame::kLengthOffset);
    const std::uint8_t code = byteAt(package, 10);

    // The reply package collects the whole data area (the echoed header included);
    // the payload of a file or picture starts at offset 36.
    const std::size_t dataEnd = ProtoFrame::kDataOffset
                              + std::min(dataLength, package.size() - ProtoFrame::kFrameOverhead);
    m_nRecvDataLength = static_cast<int>(dataEnd - ProtoFrame::kDataOffset);
    ProtoFrame::appendBytes(m_replyPackage->data, package, ProtoFrame::kDataOffset, dataEnd - ProtoFrame::kDataOffset);
    const std::string payload = dataEnd > kPayloadOffset ? package.substr(kPayloadOffset, dataEnd - kPayloadOffset)
                                                         : std::string();
    if (m_replyPackage->data.size() > 12)
        PEMO_LOG(0, "\n Arg1:%02X%02X\n", static_cast<unsigned>(m_replyPackage->data[12]),
                 static_cast<unsigned>(m_replyPackage->data[11]));
    PEMO_LOG(0, "m_nAlreadyRecievedCount: %d", static_cast<int>(m_nAlreadyRecievedCount));
    if (code != OPERATION_CODE_READ && code != OPERATION_CODE_WRITE) {
        PEMO_LOG(3, "error ReadWrite Type :%d", static_cast<int>(code));
        return PROTO_ANALYZE_BAD_OPERATION_CODE;
    }
    const bool complete = m_nAlreadyRecievedCount == m_nPacketSum;
    const bool inRequest = m_nAlreadyRecievedCount <= m_nPacketSum;
    if (code == OPERATION_CODE_READ && !m_bIsRequestLocalDevice) {
        PEMO_LOG(1, " Request is from remote App.");
    } else if (code == OPERATION_CODE_READ && inRequest && requestType == REQUEST_TYPE_READ_FILE) {
        writeToOutputFile(payload);
    } else if (code == OPERATION_CODE_READ && inRequest && requestType == REQUEST_TYPE_READ_IMAGE) {
        m_imageData.append(payload.data(), static_cast<int>(payload.size()));
        if (complete) {
            PEMO_LOG(1, "all sub package is received !");
            saveCollectedImage();
        }
    }
    if (complete) {
        m_replyPackage->validDataLength = static_cast<std::uint64_t>(m_nRecvDataLength);
        m_nRecvDataLength = 0;
        PEMO_LOG(1, "all sub package is received !");
        closeOutputFile();
    }
    PEMO_LOG(0, "operation code[%d], validDataLength[%d], recv count[%d], send count[%d], ack[%d]",
             static_cast<int>(code), static_cast<int>(dataLength), static_cast<int>(m_nAlreadyRecievedCount),
             static_cast<int>(m_nPacketSum), static_cast<int>(m_replyPackage->ack));
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd_Korvo::analyze_DeviceReportPushData(std::vector<ST_DeviceAutoReportResponseInfo>& reports,
                                                                    const std::string& bytes, std::uint64_t& offset)
{
    if (offset > bytes.size() || bytes.size() - offset < ProtoFrame::kFrameOverhead)
        return PROTO_ANALYZE_SHORT_FRAME;
    const std::size_t start = static_cast<std::size_t>(offset);
    const std::size_t dataLength = ProtoFrame::readLe16(bytes, start + ProtoFrame::kLengthOffset);
    const std::size_t length = dataLength + ProtoFrame::kFrameOverhead;
    if (bytes.size() - start < length)
        return PROTO_ANALYZE_FRAME_INCOMPLETE;
    if (!ProtoFrame::isExtendedPushedReport(bytes, start, length))
        return PROTO_ANALYZE_NOT_A_REPORT;
    const std::string report = bytes.substr(start, length);
    const std::uint32_t packetSum = ProtoFrame::readLe32(report, kPacketSumOffset);
    const std::uint32_t sequence = ProtoFrame::readLe32(report, kSequenceOffset);
    PEMO_LOG(1, "recv a  auto report package!\xEF\xBC\x8CnPacketSum =%d,nPacketSequeseNum:%d", static_cast<int>(packetSum),
             static_cast<int>(sequence));
    if (packetSum == 1 && sequence >= 1)
        PEMO_LOG(3, "recv a error auto report package!");
    if (packetSum == 0)
        PEMO_LOG(3, "recv a error auto report package !");
    // A corrupted report is neither forwarded nor acknowledged; the device sends it again.
    if (!ProtoFrame::checksumFits(report, 0, report.size())) {
        PEMO_LOG(3, "Checkout error!: len:%d,ay.size:%d", static_cast<int>(length), static_cast<int>(report.size()));
        return PROTO_ANALYZE_KORVO_REPLY_CHECKSUM;
    }
    if (byteAt(report, 2) != 0)
        PEMO_LOG(3, "ack != 0 !");

    auto record = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    fillFixedFields(report, *record);
    record->data.assign(report.begin() + ProtoFrame::kDataOffset, report.end() - 2);
    record->extraData.assign(report.end() - 2, report.end());

    ST_DeviceAutoReportResponseInfo info;
    info.pResponseData = record;
    info.pAckFrame = std::make_shared<std::string>();
    getResponseDataFromDeviceReport(report, 0, info.pAckFrame);
    info.nAck = 0;
    reports.push_back(std::move(info));
    offset += length;
    PEMO_LOG(0, "operation emCode[%d], nLen:[%d], nOffSet[%d],recv nDataIndex", static_cast<int>(record->code),
             static_cast<int>(dataLength), static_cast<int>(offset));
    return PROTO_ANALYZE_OK;
}

void ProtoAnalyze3rd_Korvo::getResponseDataFromDeviceReport(const std::string& report, unsigned char ack,
                                                            const std::shared_ptr<std::string>& answer)
{
    if (report.size() < ProtoFrame::kExtFrameOverhead)
        PEMO_LOG(3, " invalid package , size is [%d] ", static_cast<int>(report.size()));
    if (answer)
        *answer = ProtoFrame::buildExtendedReportAck(report, ack);
}
