#include "pemoserverprotoanalyze/protostub.h"

#include "pemoserverprotoanalyze/protoanalyze3rd.h"
#include "pemoserverprotoanalyze/protoanalyze3rd_korvo.h"
#include "pemoserverprotoanalyze/protoframe.h"

#include <pemologger/pemospdlog.h>

#include <algorithm>

using ProtoFrame::byteAt;

namespace {

constexpr std::uint8_t kCodeAckNeeded = 0x10;
constexpr std::uint8_t kCodeNoAck = 0x18;
constexpr std::uint8_t kPushedReportType = 0x32;
// Reports kept for a caller that does not collect them are bounded.
constexpr std::size_t kMaxPendingReports = 256;

} // namespace

ProtoStub::ProtoStub()
{
    const std::shared_ptr<ProtoBase> third = std::make_shared<ProtoAnalyze3rd>();
    const std::shared_ptr<ProtoBase> korvo = std::make_shared<ProtoAnalyze3rd_Korvo>();
    m_mapProto[third->getProtocolTag()] = third;
    m_mapProto[korvo->getProtocolTag()] = korvo;
}

ProtoStub::~ProtoStub() = default;

std::shared_ptr<ProtoBase> ProtoStub::findProto(const std::string& tag) const
{
    const auto it = m_mapProto.find(tag);
    return it == m_mapProto.end() ? nullptr : it->second;
}

em_ProtoAnalyze ProtoStub::analyze_ClientData(std::uint64_t nHwMaxRecvLen, const std::string& tag,
                                              const em_RequestType& requestType, void* request,
                                              std::list<ST_MSGToHardDriver>& frames, const std::string& filePath,
                                              const bool& registerAddrSelfIncreasing, int imageFormat,
                                              bool isRequestLocalDevice)
{
    if (m_mapProto.find(tag) == m_mapProto.end()) {
        PEMO_LOG(2, "map proto is not contain match key.matchKey=[%s].", tag.c_str());
        return PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG;
    }
    const std::shared_ptr<ProtoBase> proto = findProto(tag);
    if (!proto) {
        PEMO_LOG(2, "not found proto object,matchKey=[%s].", tag.c_str());
        return PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG;
    }
    const std::uint64_t maxPerFrame = nHwMaxRecvLen;
    const em_ProtoAnalyze result = proto->analyze_ClientData(maxPerFrame, requestType, request, frames, filePath,
                                                             registerAddrSelfIncreasing, imageFormat,
                                                             isRequestLocalDevice);
    PEMO_LOG(1, "end ---nHwMaxRecvLen = %llu, match key = %s, type = %d, em_ProtoAnalyze = %d.",
             static_cast<unsigned long long>(nHwMaxRecvLen), tag.c_str(), static_cast<int>(requestType),
             static_cast<int>(result));
    return result;
}

em_ProtoAnalyze ProtoStub::analyze_DeviceData(const std::string& tag, const em_RequestType& requestType,
                                              const std::string& newBytes, const ST_MSGToHardDriverMatch& match)
{
    PEMO_LOG(0, "enter, matchKey = %s", tag.c_str());
    if (newBytes.empty()) {
        PEMO_LOG(3, "proto buffer is empty.");
        return PROTO_ANALYZE_NO_DEVICE_DATA;
    }
    if (m_mapProto.find(tag) == m_mapProto.end()) {
        PEMO_LOG(3, "map proto is not contain match key.");
        return PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG;
    }
    const std::shared_ptr<ProtoBase> proto = findProto(tag);
    if (!proto) {
        PEMO_LOG(3, "not found proto object.");
        return PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG;
    }
    std::lock_guard<std::mutex> lock(m_mtxProtoBuffer);
    m_strProtoBuffer.append(newBytes);
    extractBufferedReports();
    int offset = 0;
    const em_ProtoAnalyze result = proto->analyze_DeviceData(requestType, m_strProtoBuffer, match, offset);
    PEMO_LOG(1, "analyzeFromHardDriver, em_RequestType = %d,ProtoBase.analyzeFromHardDriver's nOpers(bool) = %d.",
             static_cast<int>(requestType), static_cast<int>(result));
    if (result == PROTO_ANALYZE_OK && offset > 0) {
        // Exactly the matched reply and what came before it go; a frame that arrived
        // behind it stays for the next request.
        m_strProtoBuffer.erase(0, std::min<std::size_t>(static_cast<std::size_t>(offset), m_strProtoBuffer.size()));
        extractBufferedReports();
        return PROTO_ANALYZE_OK;
    }
    PEMO_LOG(3, " protocol does not match.");
    // Bytes in front of the first possible head can never become part of a frame;
    // dropping them keeps every later scan short.
    m_strProtoBuffer.erase(0, ProtoFrame::firstPossibleHead(m_strProtoBuffer));
    return PROTO_ANALYZE_NOT_MATCHED;
}

void ProtoStub::extractBufferedReports()
{
    std::vector<ProtoFrame::FrameSpan> spans;
    ProtoFrame::cutFrames(m_strProtoBuffer, 0, spans);
    std::string kept;
    std::size_t keptUpTo = 0;
    bool removed = false;
    for (const auto& span : spans) {
        if (!ProtoFrame::isExtendedPushedReport(m_strProtoBuffer, span.offset, span.length))
            continue;
        std::vector<ST_DeviceAutoReportResponseInfo> found;
        bool ackNeeded = false;
        if (!takePushedReport(m_strProtoBuffer, span.offset, span.length, found, ackNeeded))
            continue;
        for (auto& report : found) {
            if (m_pendingReports.size() >= kMaxPendingReports)
                m_pendingReports.erase(m_pendingReports.begin());
            m_pendingReports.push_back(std::move(report));
        }
        kept.append(m_strProtoBuffer, keptUpTo, span.offset - keptUpTo);
        keptUpTo = span.offset + span.length;
        removed = true;
    }
    if (removed) {
        kept.append(m_strProtoBuffer, keptUpTo, std::string::npos);
        m_strProtoBuffer.swap(kept);
    }
}

bool ProtoStub::takePushedReport(const std::string& bytes, std::size_t offset, std::size_t length,
                                 std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool& ackNeeded)
{
    if (!ProtoFrame::isExtendedPushedReport(bytes, offset, length))
        return false;
    const std::shared_ptr<ProtoBase> korvo = findProto(ProtoAnalyze3rd_Korvo::kProtoTag);
    if (!korvo)
        return false;
    const std::uint8_t code = byteAt(bytes, offset + 10);
    std::vector<ST_DeviceAutoReportResponseInfo> parsed;
    std::uint64_t reportOffset = offset;
    const em_ProtoAnalyze result = korvo->analyze_DeviceReportPushData(parsed, bytes, reportOffset);
    // A report that fails its checksum, or whose code is neither of the two report
    // codes, is consumed without being forwarded or acknowledged.
    if (result != PROTO_ANALYZE_OK || (code != kCodeAckNeeded && code != kCodeNoAck))
        return true;
    for (auto& report : parsed) {
        report.bNeedAck = code == kCodeAckNeeded;
        ackNeeded = ackNeeded || report.bNeedAck;
        reports.push_back(std::move(report));
    }
    return true;
}

em_ProtoAnalyze ProtoStub::isAutoPushThirdPackage(const std::string& newBytes, std::uint64_t& consumed, bool& ackNeeded,
                                                  std::vector<ST_DeviceAutoReportResponseInfo>& reports)
{
    if (newBytes.size() < 2)
        return PROTO_ANALYZE_SHORT_FRAME;
    consumed = 0;
    const auto firstReport = static_cast<std::ptrdiff_t>(reports.size());
    if (byteAt(newBytes, 0) != 0x55 || byteAt(newBytes, 1) != 0xAA)
        return PROTO_ANALYZE_NOT_A_REPORT;
    if (newBytes.size() < ProtoFrame::kFrameOverhead)
        return PROTO_ANALYZE_SHORT_FRAME;
    const std::size_t dataLength = ProtoFrame::readLe16(newBytes, ProtoFrame::kLengthOffset);
    if (dataLength == 0)
        return PROTO_ANALYZE_NOT_A_REPORT;
    const std::size_t length = dataLength + ProtoFrame::kFrameOverhead;
    if (newBytes.size() < length)
        return PROTO_ANALYZE_FRAME_INCOMPLETE;

    const std::uint8_t code = byteAt(newBytes, 10);
    bool dropped = false;
    if (byteAt(newBytes, 11) == kPushedReportType) {
        PEMO_LOG(1, "buffer.at(11) == 0x32!");
        if (dataLength < ProtoFrame::kExtHeaderSize) {
            PEMO_LOG(1, "valiadLength < 18!");
        } else {
            PEMO_LOG(1, "valiadLength >= 18!");
            const std::shared_ptr<ProtoBase> korvo = findProto(ProtoAnalyze3rd_Korvo::kProtoTag);
            if (!korvo) {
                PEMO_LOG(3, "not found proto object.");
                return PROTO_ANALYZE_OK;
            }
            std::vector<ST_DeviceAutoReportResponseInfo> parsed;
            std::uint64_t offset = 0;
            // A report that fails its checksum is consumed and dropped: neither
            // forwarded nor acknowledged.
            dropped = korvo->analyze_DeviceReportPushData(parsed, newBytes, offset) != PROTO_ANALYZE_OK;
            for (auto& report : parsed) {
                report.bNeedAck = code == kCodeAckNeeded;
                reports.push_back(std::move(report));
            }
            consumed = length;
        }
    } else {
        PEMO_LOG(1, "Packet Type = %d!", static_cast<int>(byteAt(newBytes, 11)));
    }
    if (!dropped) {
        PEMO_LOG(1, "recv a package code :%d !", static_cast<int>(code));
        if (code != kCodeAckNeeded && code != kCodeNoAck) {
            PEMO_LOG(3, "recv a error code :%d !", static_cast<int>(code));
            return PROTO_ANALYZE_NOT_MATCHED;
        }
    }
    // An acknowledgement is asked for only by a report that was taken: a frame that
    // is no report leaves nothing to acknowledge.
    ackNeeded = std::any_of(reports.begin() + firstReport, reports.end(), [](const auto& r) { return r.bNeedAck; });
    // Further reports that follow in the same arrival are taken too.
    while (consumed > 0 && newBytes.size() - consumed >= ProtoFrame::kFrameOverhead) {
        const std::size_t next = ProtoFrame::readLe16(newBytes, consumed + ProtoFrame::kLengthOffset)
                               + ProtoFrame::kFrameOverhead;
        const std::uint8_t nextCode = byteAt(newBytes, consumed + 10);
        if (next > newBytes.size() - consumed || (nextCode != kCodeAckNeeded && nextCode != kCodeNoAck)
            || !takePushedReport(newBytes, consumed, next, reports, ackNeeded))
            break;
        consumed += next;
    }
    return PROTO_ANALYZE_OK;
}

bool ProtoStub::takePendingReports(std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool& ackNeeded)
{
    std::lock_guard<std::mutex> lock(m_mtxProtoBuffer);
    if (m_pendingReports.empty())
        return false;
    for (auto& report : m_pendingReports) {
        ackNeeded = ackNeeded || report.bNeedAck;
        reports.push_back(std::move(report));
    }
    m_pendingReports.clear();
    return true;
}

const std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> ProtoStub::getReplyPackage(const std::string& tag)
{
    const auto it = m_mapProto.find(tag);
    if (it == m_mapProto.end())
        return nullptr;
    if (!it->second) {
        PEMO_LOG(3, "not found proto object.");
        return nullptr;
    }
    return it->second->replyPackage();
}

void ProtoStub::clearRecvDeviceData()
{
    std::lock_guard<std::mutex> lock(m_mtxProtoBuffer);
    m_strProtoBuffer.clear();
}

bool ProtoStub::isGeneralThirdPackage(const std::string& bytes, std::uint64_t& frameLength)
{
    return ProtoFrame::isGeneralReply(bytes, frameLength);
}

void ProtoStub::analyze_DeviceReportData(std::string& bytes, const std::string& tag,
                                         std::vector<ST_DeviceAutoReportResponseInfo>& reports)
{
    if (m_mapProto.empty()) {
        PEMO_LOG(3, " m_mapProto is empty !");
        return;
    }
    const std::shared_ptr<ProtoBase> proto = findProto(tag);
    if (!proto) {
        PEMO_LOG(3, "not found proto object.");
        bytes.clear();
        return;
    }
    proto->ProtoBase::analyze_DeviceReportData(bytes, reports);
}

em_ProtoAnalyze ProtoStub::analyze_DeviceAutoReportData(const std::string& /*tag*/,
                                                        const std::vector<std::string>& /*reports*/)
{
    return PROTO_ANALYZE_OK;
}

std::string ProtoStub::bufferedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mtxProtoBuffer);
    return m_strProtoBuffer;
}
