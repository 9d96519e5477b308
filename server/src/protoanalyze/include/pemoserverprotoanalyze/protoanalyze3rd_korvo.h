#pragma once

// ProtoAnalyze3rd_Korvo: the analyser of the extended protocol "3rdKorvo-proto". Its
// frames keep the 20-byte layout of the third generation and carry an extended
// header of 18 + E bytes from offset 18 (E at header offset 17): the data length
// behind offset 36 at 18..19, PacketSum at 21..24 and the packet sequence number at
// 25..28. The client supplies the header as the first bytes of its request data.
// Devices of this protocol also push reports (55 AA, packet type 0x32 at byte 11)
// that are acknowledged with a 38-byte frame.

#include "protobase.h"

class PEMOSERVERPROTOANALYZE_EXPORT ProtoAnalyze3rd_Korvo : public ProtoBase
{
public:
    static constexpr const char* kProtoTag = "3rdKorvo-proto";

    ProtoAnalyze3rd_Korvo();
    ~ProtoAnalyze3rd_Korvo() override;

    em_ProtoAnalyze analyze_ClientData(const std::uint64_t& maxPerFrame, const em_RequestType& requestType,
                                       void* request, std::list<ST_MSGToHardDriver>& frames,
                                       const std::string& filePath, const bool& registerAddrSelfIncreasing,
                                       int imageFormat, bool isRequestLocalDevice) override;
    em_ProtoAnalyze analyze_DeviceData(const em_RequestType& requestType, const std::string& buffer,
                                       const ST_MSGToHardDriverMatch& match, int& offset) override;
    // Parses the pushed report that starts at offset of bytes and appends it with its
    // acknowledgement; offset advances past the report. A report that is cut off or
    // fails its checksum is not appended.
    em_ProtoAnalyze analyze_DeviceReportPushData(std::vector<ST_DeviceAutoReportResponseInfo>& reports,
                                                 const std::string& bytes, std::uint64_t& offset) override;

    em_ProtoAnalyze analyze_ReadRequest(const std::uint64_t& maxPerFrame, INTER_ST::ThirdGenerationCommRequest_Data& request,
                                        std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing);
    em_ProtoAnalyze analyze_WriteRequest(const std::uint64_t& maxPerFrame, INTER_ST::ThirdGenerationCommRequest_Data& request,
                                         std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing);
    em_ProtoAnalyze analyze_ReadFileRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                            INTER_ST::ThirdGenerationCommRequest_Data& request,
                                            std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing,
                                            bool isRequestLocalDevice);
    em_ProtoAnalyze analyze_WriteFileRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                             INTER_ST::ThirdGenerationCommRequest_Data& request,
                                             std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing,
                                             bool isRequestLocalDevice);
    em_ProtoAnalyze analyzeReadImageRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                            INTER_ST::ThirdGenerationCommRequest_Data& request,
                                            std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing,
                                            int imageFormat, bool isRequestLocalDevice);
    em_ProtoAnalyze analyzeWriteImageRequest(const std::uint64_t& maxPerFrame, const std::string& filePath,
                                             INTER_ST::ThirdGenerationCommRequest_Data& request,
                                             std::list<ST_MSGToHardDriver>& frames, const bool& selfIncreasing,
                                             int imageFormat, bool isRequestLocalDevice);

    // Reads PacketSum, the sequence number and E from the request data and sets the
    // request's packet count; always 1. The data must hold 18 bytes.
    int getPacketSumSequeseNum(const std::uint64_t& maxPerFrame, INTER_ST::ThirdGenerationCommRequest_Data* request);
    em_ProtoAnalyze analyze_OnePackageRequst(const ST_RegisterAddrAndValid& subPackage,
                                             INTER_ST::ThirdGenerationCommRequest_Data* request, ST_MSGToHardDriver& frame);
    em_ProtoAnalyze analyzeDeviceData_ByCommonProtocol(const std::string& package,
                                                       const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                                       const em_RequestType& requestType, int& offset);
    void getResponseDataFromDeviceReport(const std::string& report, unsigned char ack,
                                         const std::shared_ptr<std::string>& answer);

    std::uint8_t lastLabel() const { return m_lastLabel; }
    std::uint32_t packetSum() const { return m_nPacketSum; }
    std::uint32_t receivedCount() const { return m_nAlreadyRecievedCount; }

private:
    // The checks every splitter makes on the request data; 0 when it may be framed.
    em_ProtoAnalyze checkHeader(const em_RequestType& requestType, const INTER_ST::ThirdGenerationCommRequest_Data& request);
    em_ProtoAnalyze checkReadLengths(const std::uint64_t& maxPerFrame, const INTER_ST::ThirdGenerationCommRequest_Data& request);
    std::uint64_t headerLength(const INTER_ST::ThirdGenerationCommRequest_Data& request) const;
    std::uint32_t startSequenceNumber(const INTER_ST::ThirdGenerationCommRequest_Data& request) const;
    // Frames payload as write chunks of at most chunkSize bytes, each carrying the
    // further header bytes of the request before its chunk.
    em_ProtoAnalyze frameWriteChunks(INTER_ST::ThirdGenerationCommRequest_Data& request,
                                     std::list<ST_MSGToHardDriver>& frames, const std::string& payload,
                                     std::uint64_t chunkSize, std::uint64_t maxPerFrame);
    em_ProtoAnalyze frameSingle(INTER_ST::ThirdGenerationCommRequest_Data& request, std::list<ST_MSGToHardDriver>& frames,
                                ST_RegisterAddrAndValid& subPackage);
    void startRequest(const INTER_ST::ThirdGenerationCommRequest_Data& request);

    std::uint8_t m_lastLabel = 0;
    std::uint32_t m_nPacketSum = 0;
    std::uint32_t m_nAlreadyRecievedCount = 0;
    int m_nRecvDataLength = 0;
    std::uint8_t m_nLenExp = 0;
};
