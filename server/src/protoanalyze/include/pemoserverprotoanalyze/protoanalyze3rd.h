#pragma once

// ProtoAnalyze3rd: the analyser of the protocol "3rd-proto". It cuts one client
// request into frames of at most a given number of data bytes (register reads and
// writes, file and picture transfers) and turns the device's replies into the
// request's reply package, a local file or a local picture.

#include "protobase.h"

class PEMOSERVERPROTOANALYZE_EXPORT ProtoAnalyze3rd : public ProtoBase
{
public:
    static constexpr const char* kProtoTag = "3rd-proto";

    ProtoAnalyze3rd();
    ~ProtoAnalyze3rd() override;

    em_ProtoAnalyze analyze_ClientData(const std::uint64_t& maxPerFrame, const em_RequestType& requestType,
                                       void* request, std::list<ST_MSGToHardDriver>& frames,
                                       const std::string& filePath, const bool& registerAddrSelfIncreasing,
                                       int imageFormat, bool isRequestLocalDevice) override;
    em_ProtoAnalyze analyze_DeviceData(const em_RequestType& requestType, const std::string& buffer,
                                       const ST_MSGToHardDriverMatch& match, int& offset) override;
    // Reports of this protocol are analysed by ProtoBase::analyze_DeviceReportData.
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

    // Builds one request frame from a sub-package.
    em_ProtoAnalyze analyze_OnePackageRequst(const ST_RegisterAddrAndValid& subPackage,
                                             const INTER_ST::ThirdGenerationCommRequest_Data& request,
                                             ST_MSGToHardDriver& frame);
    // Matches one cut reply frame against the items of the frame in flight; on success
    // adds the frame's length to offset.
    em_ProtoAnalyze analyzeDeviceData_ByCommonProtocol(const std::string& package,
                                                       const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                                       const em_RequestType& requestType, int& offset);

    std::uint8_t lastLabel() const { return m_lastLabel; }
    std::uint64_t subPackageCount() const { return m_nSubPackageCount; }
    std::uint64_t receivedCount() const { return m_nAlreadyRecievedCount; }

private:
    // Frames total bytes as chunks of at most maxPerFrame; chunk bytes come from
    // payload for writes (nullptr for reads). The address grows by each chunk when
    // growAddress is set.
    em_ProtoAnalyze frameChunks(const std::uint64_t& maxPerFrame, INTER_ST::ThirdGenerationCommRequest_Data& request,
                                std::list<ST_MSGToHardDriver>& frames, std::uint64_t total, const std::string* payload,
                                bool growAddress, bool logAsRead);
    void startRequest(const INTER_ST::ThirdGenerationCommRequest_Data& request);
    // Checks the register address and keeps path, local flag and picture format.
    em_ProtoAnalyze startTransfer(const INTER_ST::ThirdGenerationCommRequest_Data& request, const std::string& filePath,
                                  bool isRequestLocalDevice, int imageFormat);
    em_ProtoAnalyze frameWritePayload(const std::uint64_t& maxPerFrame, INTER_ST::ThirdGenerationCommRequest_Data& request,
                                      std::list<ST_MSGToHardDriver>& frames, const std::string& payload, bool isPicture);

    std::uint8_t m_lastLabel = 0;
    std::uint64_t m_nSubPackageCount = 0;
    std::uint64_t m_nAlreadyRecievedCount = 0;
};
