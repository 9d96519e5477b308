#pragma once

// ProtoStub: the facade through which the server core uses the device frame
// analysers. It owns one analyser per protocol tag ("3rd-proto" and
// "3rdKorvo-proto"), keeps the bytes a port received until they form the awaited
// reply, and recognises the reports that devices of the extended protocol push on
// their link. One ProtoStub belongs to one device port.
//
// Calling order for one request: analyze_ClientData once; for every arrival of bytes
// isAutoPushThirdPackage on the new bytes, then analyze_DeviceData on what is left;
// after a match getReplyPackage; clearRecvDeviceData with every progress or final
// reply. Pushed reports that arrive behind a reply in the same read are kept by
// analyze_DeviceData and handed out by takePendingReports.

#include "pemoserverprotoanalyze_global.h"
#include "protobase.h"
#include "protodefine.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PEMOSERVERPROTOANALYZE_EXPORT ProtoStub
{
public:
    ProtoStub();
    ~ProtoStub();
    ProtoStub(const ProtoStub&) = delete;
    ProtoStub& operator=(const ProtoStub&) = delete;

    em_ProtoAnalyze analyze_ClientData(std::uint64_t nHwMaxRecvLen, const std::string& tag,
                                       const em_RequestType& requestType, void* request,
                                       std::list<ST_MSGToHardDriver>& frames, const std::string& filePath,
                                       const bool& registerAddrSelfIncreasing, int imageFormat, bool isRequestLocalDevice);
    // 0 when the awaited reply was found (the buffer then keeps the bytes behind it),
    // 5 for no new bytes, 1 for an unknown tag, 255 when nothing matched yet (the bytes
    // stay for the next arrival).
    em_ProtoAnalyze analyze_DeviceData(const std::string& tag, const em_RequestType& requestType,
                                       const std::string& newBytes, const ST_MSGToHardDriverMatch& match);
    const std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> getReplyPackage(const std::string& tag);
    void clearRecvDeviceData();

    // Recognises the pushed reports at the start of newBytes. On 0 every report in
    // reports is meant for the clients; consumed is the number of leading bytes they
    // took (the caller drops them before analyze_DeviceData); ackNeeded tells whether
    // a report asks for an acknowledgement (each such report carries its frame).
    em_ProtoAnalyze isAutoPushThirdPackage(const std::string& newBytes, std::uint64_t& consumed, bool& ackNeeded,
                                           std::vector<ST_DeviceAutoReportResponseInfo>& reports);
    // Pushed reports that analyze_DeviceData found in the buffer; ackNeeded as above.
    // True when at least one was handed out.
    bool takePendingReports(std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool& ackNeeded);

    // True when bytes begin with a whole reply frame; frameLength receives its size.
    static bool isGeneralThirdPackage(const std::string& bytes, std::uint64_t& frameLength);

    // Reports received outside a link (UDP): bytes are cut into reports and emptied.
    void analyze_DeviceReportData(std::string& bytes, const std::string& tag,
                                  std::vector<ST_DeviceAutoReportResponseInfo>& reports);
    // Kept for the exported interface; does nothing.
    em_ProtoAnalyze analyze_DeviceAutoReportData(const std::string& tag, const std::vector<std::string>& reports);

    // Bytes received and not yet consumed by a match (for inspection).
    std::string bufferedBytes() const;

private:
    std::shared_ptr<ProtoBase> findProto(const std::string& tag) const;
    // Parses one pushed report at offset of bytes into reports; false when it is not
    // one. A report that fails its checksum is consumed without a record.
    bool takePushedReport(const std::string& bytes, std::size_t offset, std::size_t length,
                          std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool& ackNeeded);
    // Moves the complete pushed reports out of the receive buffer (lock held).
    void extractBufferedReports();

    std::map<std::string, std::shared_ptr<ProtoBase>> m_mapProto;
    std::string m_strProtoBuffer;
    mutable std::mutex m_mtxProtoBuffer;
    std::vector<ST_DeviceAutoReportResponseInfo> m_pendingReports;
};
