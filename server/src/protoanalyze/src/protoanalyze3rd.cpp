#include "pemoserverprotoanalyze/protoanalyze3rd.h"

#include "pemoserverprotoanalyze/protoframe.h"

#include <pemologger/pemospdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using ProtoFrame::byteAt;

namespace {

bool hasFourByteRegister(const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    if (request.registerUnitAddress.size() == 4)
        return true;
    PEMO_LOG(2, "operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_REGISTER_ADDRESS));
    return false;
}

std::string bytesOf(const std::vector<std::uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

} // namespace

ProtoAnalyze3rd::ProtoAnalyze3rd() : ProtoBase(kProtoTag) {}

ProtoAnalyze3rd::~ProtoAnalyze3rd() = default;

void ProtoAnalyze3rd::startRequest(const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    // A refused request must not leave the previous request's reply, counts or open
    // output file behind.
    resetReplyPackage(request);
    resetTransferState();
    m_nSubPackageCount = 0;
    m_nAlreadyRecievedCount = 0;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_ClientData(const std::uint64_t& maxPerFrame, const em_RequestType& requestType,
                                                    void* request, std::list<ST_MSGToHardDriver>& frames,
                                                    const std::string& filePath, const bool& registerAddrSelfIncreasing,
                                                    int imageFormat, bool isRequestLocalDevice)
{
    auto* data = static_cast<INTER_ST::ThirdGenerationCommRequest_Data*>(request);
    if (!data)
        return PROTO_ANALYZE_NOTHING_DONE;
    startRequest(*data);
    switch (requestType) {
    case REQUEST_TYPE_READ_REGISTER:
        return analyze_ReadRequest(maxPerFrame, *data, frames, registerAddrSelfIncreasing);
    case REQUEST_TYPE_WRITE_REGISTER:
        return analyze_WriteRequest(maxPerFrame, *data, frames, registerAddrSelfIncreasing);
    case REQUEST_TYPE_READ_FILE:
        return analyze_ReadFileRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing,
                                       isRequestLocalDevice);
    case REQUEST_TYPE_WRITE_FILE:
        return analyze_WriteFileRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing,
                                        isRequestLocalDevice);
    case REQUEST_TYPE_READ_IMAGE:
        return analyzeReadImageRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing, imageFormat,
                                       isRequestLocalDevice);
    case REQUEST_TYPE_WRITE_IMAGE:
        return analyzeWriteImageRequest(maxPerFrame, filePath, *data, frames, registerAddrSelfIncreasing, imageFormat,
                                        isRequestLocalDevice);
    }
    PEMO_LOG(3, "em_RequestType :%d is unknown !", static_cast<int>(requestType));
    return PROTO_ANALYZE_UNKNOWN_REQUEST_TYPE;
}

em_ProtoAnalyze ProtoAnalyze3rd::frameChunks(const std::uint64_t& maxPerFrame,
                                             INTER_ST::ThirdGenerationCommRequest_Data& request,
                                             std::list<ST_MSGToHardDriver>& frames, std::uint64_t total,
                                             const std::string* payload, bool growAddress, bool logAsRead)
{
    const std::uint64_t maxChunk = clampMaxPerFrame(maxPerFrame, 0);
    const std::uint64_t count = (total + maxChunk - 1) / maxChunk;
    m_nSubPackageCount = count;
    m_nAlreadyRecievedCount = 0;
    resetReplyPackage(request);
    std::uint32_t address = registerAddressOf(request);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t cut = i * maxChunk;
        ST_RegisterAddrAndValid subPackage;
        subPackage.length = std::min(maxChunk, total - cut);
        subPackage.registerAddress = address;
        if (payload) {
            subPackage.data = payload->substr(static_cast<std::size_t>(cut), static_cast<std::size_t>(subPackage.length));
            subPackage.dataCount = static_cast<int>(subPackage.length);
        }
        ST_MSGToHardDriver frame;
        const em_ProtoAnalyze result = analyze_OnePackageRequst(subPackage, request, frame);
        if (result != PROTO_ANALYZE_OK)
            return result;
        frames.push_back(std::move(frame));
        if (growAddress)
            address += static_cast<std::uint32_t>(subPackage.length);
        if (count > 1 && logAsRead)
            PEMO_LOG(0, "len:%d,register address[0x%0x].", static_cast<int>(subPackage.length), address);
        else if (count > 1)
            PEMO_LOG(0, "register address[0x%0x], index[%d]", address, static_cast<int>(cut + subPackage.length));
    }
    return count == 0 ? PROTO_ANALYZE_NOTHING_DONE : PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_ReadRequest(const std::uint64_t& maxPerFrame,
                                                     INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                     std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing)
{
    if (!hasFourByteRegister(request))
        return PROTO_ANALYZE_BAD_REGISTER_ADDRESS;
    if (request.validDataLength == 0) {
        PEMO_LOG(2, "sizeValidLen == 0,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    PEMO_LOG(0, "register address[0x%0x], valid length[%d], size package[%d],bIsRegisterAddrSelfIncreasing(bool):%d",
             registerAddressOf(request), static_cast<int>(request.validDataLength),
             static_cast<int>(clampMaxPerFrame(maxPerFrame, 0)), selfIncreasing ? 1 : 0);
    const em_ProtoAnalyze result = frameChunks(maxPerFrame, request, frames, request.validDataLength, nullptr,
                                               selfIncreasing, true);
    PEMO_LOG(0, "MSGToHardDriverLst.size :%d", static_cast<int>(frames.size()));
    return result;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_WriteRequest(const std::uint64_t& maxPerFrame,
                                                      INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                      std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing)
{
    if (!hasFourByteRegister(request))
        return PROTO_ANALYZE_BAD_REGISTER_ADDRESS;
    if (request.validDataLength == 0) {
        PEMO_LOG(2, "valiadLen == 0\xEF\xBC\x8Coperation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    if (request.data.size() != request.validDataLength) {
        PEMO_LOG(2, "sizeValidDataLen != valiadLen,operation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    PEMO_LOG(0, " write data ,register address[0x%0x], valid length[%d], size package[%d],bIsRegisterAddrSelfIncreasing[%d].",
             registerAddressOf(request), static_cast<int>(request.validDataLength),
             static_cast<int>(clampMaxPerFrame(maxPerFrame, 0)), selfIncreasing ? 1 : 0);
    const std::string payload = bytesOf(request.data);
    return frameChunks(maxPerFrame, request, frames, payload.size(), &payload, selfIncreasing,
                       false);
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_ReadFileRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                                         INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                         std::list<ST_MSGToHardDriver>& frames,
                                                         const bool& /*selfIncreasing*/, bool isRequestLocalDevice)
{
    const em_ProtoAnalyze checked = startTransfer(request, filePath, isRequestLocalDevice, m_nImageFormat);
    if (checked != PROTO_ANALYZE_OK)
        return checked;
    if (request.validDataLength == 0) {
        PEMO_LOG(2, "valiadLen == 0\xEF\xBC\x8Coperation result[%d]", static_cast<int>(PROTO_ANALYZE_BAD_VALID_LENGTH));
        return PROTO_ANALYZE_BAD_VALID_LENGTH;
    }
    PEMO_LOG(0, "register address[0x%0x], valid length[%d], size package[%d].", registerAddressOf(request),
             static_cast<int>(request.validDataLength), static_cast<int>(clampMaxPerFrame(maxPerFrame, 0)));
    // A file is read from consecutive addresses whatever the self-increase flag says.
    const em_ProtoAnalyze result = frameChunks(maxPerFrame, request, frames, request.validDataLength, nullptr, true,
                                               true);
    // Only a local request owns a file on this machine; a remote one gets its bytes
    // in the reply package and must not touch the server's files.
    if (m_bIsRequestLocalDevice && std::remove(m_strFilePath.c_str()) != 0)
        PEMO_LOG(3, "RequestReadFile delete file fail");
    return result;
}

em_ProtoAnalyze ProtoAnalyze3rd::startTransfer(const INTER_ST::ThirdGenerationCommRequest_Data& request,
                                               const std::string& filePath, bool isRequestLocalDevice, int imageFormat)
{
    if (!hasFourByteRegister(request))
        return PROTO_ANALYZE_BAD_REGISTER_ADDRESS;
    m_strFilePath = filePath;
    m_bIsRequestLocalDevice = isRequestLocalDevice;
    m_nImageFormat = imageFormat;
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd::frameWritePayload(const std::uint64_t& maxPerFrame,
                                                   INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                   std::list<ST_MSGToHardDriver>& frames, const std::string& payload,
                                                   bool isPicture)
{
    const std::uint64_t maxChunk = clampMaxPerFrame(maxPerFrame, 0);
    const int count = static_cast<int>((payload.size() + maxChunk - 1) / maxChunk);
    if (isPicture)
        PEMO_LOG(0, " registerbase[0x%0x], MaxDataLengthPerPacket:[%d], file size(file totalsize):[%d],sizepackage[%d].",
                 registerAddressOf(request), static_cast<int>(maxChunk), static_cast<int>(payload.size()), count);
    else
        PEMO_LOG(0, " registerbase[0x%0x], MaxDataLengthPerPacket:[%d],nStreamOffSet(file totalsize):[%d],sizepackage[%d].",
                 registerAddressOf(request), static_cast<int>(maxChunk), static_cast<int>(payload.size()), count);
    // A file or picture is written to consecutive addresses whatever the flag says.
    return frameChunks(maxPerFrame, request, frames, payload.size(), &payload, true, false);
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_WriteFileRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                                          INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                          std::list<ST_MSGToHardDriver>& frames,
                                                          const bool& /*selfIncreasing*/, bool isRequestLocalDevice)
{
    const em_ProtoAnalyze checked = startTransfer(request, filePath, isRequestLocalDevice, m_nImageFormat);
    if (checked != PROTO_ANALYZE_OK)
        return checked;
    std::string payload = bytesOf(request.data);
    if (isRequestLocalDevice && !readWholeFile(filePath, payload))
        return PROTO_ANALYZE_NOTHING_DONE;
    return frameWritePayload(maxPerFrame, request, frames, payload, false);
}

em_ProtoAnalyze ProtoAnalyze3rd::analyzeReadImageRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                                         INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                         std::list<ST_MSGToHardDriver>& frames,
                                                         const bool& /*selfIncreasing*/, int imageFormat,
                                                         bool isRequestLocalDevice)
{
    const em_ProtoAnalyze checked = startTransfer(request, filePath, isRequestLocalDevice, imageFormat);
    if (checked != PROTO_ANALYZE_OK)
        return checked;
    // The size of a local picture read is that of the picture already at the path;
    // a remote request names it in its valid data length. A write-coded remote one is
    // cut like a remote write, from the bytes it carries.
    std::string existing;
    std::uint64_t total = request.validDataLength;
    if (isRequestLocalDevice) {
        if (!readWholeFile(filePath, existing))
            return PROTO_ANALYZE_NOTHING_DONE;
        total = existing.size();
    } else if (request.code == OPERATION_CODE_WRITE) {
        existing = bytesOf(request.data);
        total = existing.size();
    }
    const std::string* payload = request.code == OPERATION_CODE_WRITE ? &existing : nullptr;
    return frameChunks(maxPerFrame, request, frames, total, payload, true, false);
}

em_ProtoAnalyze ProtoAnalyze3rd::analyzeWriteImageRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                                          INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                          std::list<ST_MSGToHardDriver>& frames,
                                                          const bool& /*selfIncreasing*/, int imageFormat,
                                                          bool isRequestLocalDevice)
{
    const em_ProtoAnalyze checked = startTransfer(request, filePath, isRequestLocalDevice, imageFormat);
    if (checked != PROTO_ANALYZE_OK)
        return checked;
    std::string payload = bytesOf(request.data);
    if (isRequestLocalDevice) {
        const QByteArray pixels = getImageDataByte(filePath, imageFormat);
        payload.assign(pixels.constData(), static_cast<std::size_t>(pixels.size()));
    }
    return frameWritePayload(maxPerFrame, request, frames, payload, true);
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_OnePackageRequst(const ST_RegisterAddrAndValid& subPackage,
                                                          const INTER_ST::ThirdGenerationCommRequest_Data& request,
                                                          ST_MSGToHardDriver& frame)
{
    if (request.code != OPERATION_CODE_READ && request.code != OPERATION_CODE_WRITE) {
        PEMO_LOG(3, "error em_OperationCodeType:%d", static_cast<int>(request.code));
        return PROTO_ANALYZE_BAD_OPERATION_CODE;
    }
    const std::size_t dataCount = subPackage.dataCount > 0 ? static_cast<std::size_t>(subPackage.dataCount) : 0;
    const bool isWrite = request.code == OPERATION_CODE_WRITE;
    std::string bytes = makeRequestFrame(request, subPackage.registerAddress,
                                         (isWrite ? dataCount : 0) + ProtoFrame::kFrameOverhead);
    m_lastLabel = m_label;
    if (isWrite) {
        ProtoFrame::writeLe16(bytes, ProtoFrame::kLengthOffset, static_cast<std::uint16_t>(dataCount));
        std::copy_n(subPackage.data.begin(), std::min(dataCount, subPackage.data.size()),
                    bytes.begin() + ProtoFrame::kDataOffset);
    } else {
        ProtoFrame::writeLe16(bytes, ProtoFrame::kLengthOffset, static_cast<std::uint16_t>(subPackage.length & 0xFFFF));
    }
    const std::uint32_t sum = ProtoFrame::sealFrame(bytes);
    std::vector<ST_MSGToHardDriverMatchOne> items(3);
    items[0] = {"AA55", 0};
    items[1] = {std::to_string(m_label), 3};
    items[2] = {std::to_string(sum), static_cast<int>(bytes.size()) - 2};
    fillMatchFrame(frame, m_strProtoTag, std::move(bytes), std::move(items));
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_DeviceData(const em_RequestType& requestType, const std::string& buffer,
                                                    const ST_MSGToHardDriverMatch& match, int& offset)
{
    if (match.items.empty()) {
        PEMO_LOG(3, "msg match size is 0.");
        return PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG;
    }
    PEMO_LOG(0, "find package list begin, buffer size:%d, match size:%d, offset:%d.", static_cast<int>(buffer.size()),
             static_cast<int>(match.items.size()), offset);
    std::vector<ProtoFrame::FrameSpan> spans;
    ProtoFrame::cutFrames(buffer, 0, spans);
    PEMO_LOG(0, "find package list ret(bool):%d, type:%d, buffer size:%d, match size:%d, offset:%d, package size:%d.",
             spans.empty() ? 0 : 1, static_cast<int>(requestType), static_cast<int>(buffer.size()),
             static_cast<int>(match.items.size()), offset, static_cast<int>(spans.size()));
    for (const auto& span : spans) {
        // The consumed bytes end with the matched reply: a frame behind it stays in
        // the caller's buffer.
        int matchedEnd = static_cast<int>(span.offset);
        const em_ProtoAnalyze result = analyzeDeviceData_ByCommonProtocol(buffer.substr(span.offset, span.length),
                                                                          match.items, requestType, matchedEnd);
        PEMO_LOG(0, "analyze common package opeResTmp[%d],offset[%d].", static_cast<int>(result), matchedEnd);
        if (result == PROTO_ANALYZE_OK) {
            offset = matchedEnd;
            return PROTO_ANALYZE_OK;
        }
        PEMO_LOG(3, "analyzeDeviceData_ByCommonProtocol has error!");
    }
    return PROTO_ANALYZE_NOTHING_DONE;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyzeDeviceData_ByCommonProtocol(const std::string& package,
                                                                    const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                                                    const em_RequestType& requestType, int& offset)
{
    if (package.size() < ProtoFrame::kFrameOverhead)
        return PROTO_ANALYZE_NOT_MATCHED;
    m_replyPackage->ack = byteAt(package, 2);
    if (!reviseOk(package, 0, package.size())) {
        PEMO_LOG(2, "match crc error, msgType[%d], offset valid[%d].", static_cast<int>(requestType), offset);
        return PROTO_ANALYZE_REPLY_CHECKSUM;
    }
    const int matchCount = countMatchingItems(package, items, false);
    if (items.empty() || matchCount != static_cast<int>(items.size()) - 1) {
        PEMO_LOG(2, "msgType[%d], matchCount[%d].", static_cast<int>(requestType), matchCount);
        return PROTO_ANALYZE_NOT_MATCHED;
    }
    offset += static_cast<int>(package.size());

    ++m_nAlreadyRecievedCount;
    PEMO_LOG(0, "m_nAlreadyRecievedCount: %d", static_cast<int>(m_nAlreadyRecievedCount));
    const std::uint8_t code = byteAt(package, 10);
    const std::size_t dataLength = std::min<std::size_t>(ProtoFrame::readLe16(package, ProtoFrame::kLengthOffset),
                                                         package.size() - ProtoFrame::kFrameOverhead);
    const bool complete = m_nAlreadyRecievedCount == m_nSubPackageCount;
    if (code == OPERATION_CODE_WRITE) {
        m_replyPackage->data.clear();
    } else if (code == OPERATION_CODE_READ) {
        ProtoFrame::appendBytes(m_replyPackage->data, package, ProtoFrame::kDataOffset, dataLength);
        // Replies beyond the request's count (a repeated answer) add nothing to files.
        const bool inRequest = m_nAlreadyRecievedCount <= m_nSubPackageCount;
        if (!m_bIsRequestLocalDevice) {
            PEMO_LOG(1, " Request is from remote App.");
        } else if (inRequest && requestType == REQUEST_TYPE_READ_FILE) {
            writeToOutputFile(package.substr(ProtoFrame::kDataOffset, dataLength));
        } else if (inRequest && requestType == REQUEST_TYPE_READ_IMAGE) {
            m_imageData.append(package.data() + ProtoFrame::kDataOffset, static_cast<int>(dataLength));
            if (complete)
                saveCollectedImage();
        }
    } else {
        PEMO_LOG(3, "error ReadWrite Type :%d", static_cast<int>(code));
        return PROTO_ANALYZE_BAD_OPERATION_CODE;
    }
    m_replyPackage->validDataLength = m_replyPackage->data.size();
    if (complete) {
        PEMO_LOG(1, "all sub package is received !");
        closeOutputFile();
    }
    PEMO_LOG(0, "end ! emReadWriteCode[%d], validDataLength[%d], recv count[%d], send count[%d], ack[%d]]",
             static_cast<int>(code), static_cast<int>(dataLength), static_cast<int>(m_nAlreadyRecievedCount),
             static_cast<int>(m_nSubPackageCount), static_cast<int>(m_replyPackage->ack));
    return PROTO_ANALYZE_OK;
}

em_ProtoAnalyze ProtoAnalyze3rd::analyze_DeviceReportPushData(std::vector<ST_DeviceAutoReportResponseInfo>& /*reports*/,
                                                              const std::string& /*bytes*/, std::uint64_t& /*offset*/)
{
    return PROTO_ANALYZE_OK;
}
