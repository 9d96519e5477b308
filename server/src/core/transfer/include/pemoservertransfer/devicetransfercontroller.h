#pragma once

// DeviceTransferController: the transfer engine of one device port. It serves one
// request at a time: cuts it into frames with its own ProtoStub, writes one frame at
// a time to the port's link, matches each reply, sends a progress reply for every
// intermediate frame and ends the request with exactly one final reply, whichever of
// reply, time-out, write failure, client cancel or device loss comes first.
//
// Every entry (send thread, the link's read thread, the reply timer, the cancelling
// threads) runs under one re-entrant lock, so the reply-needed flag decides alone
// which event answers. Every write to the link (frames and report acknowledgements)
// happens under that lock, so the link never has two writers.
//
// Time-outs guard each frame separately: above 0 ms the reply timer answers
// (252, 5, 255) when the device stays silent; 0 ms means that no reply is awaited,
// which only a single-frame request may ask for.

#include "msg_client.h"
#include "pemoservertransfer_global.h"

#include <pemodeviceaccess/readdevicedata_callbacker.h>
#include <pemoserverprotoanalyze/protodefine.h>
#include <pemoservercore/ctimer.h>
#include <pemoservercore/inter_st_responses.h>

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DeviceBase;
class MsgSendThread;
class ProtoStub;
struct TransferEnvironment;
namespace INTER_ST { class ThirdGenerationCommRequest_Data; }

class PEMOSERVERTRANSFER_EXPORT DeviceTransferController : public ReadDeviceData_CallBacker,
                                                           public std::enable_shared_from_this<DeviceTransferController>
{
public:
    // Results of sendToDevicePort.
    static constexpr int kStarted = 0;
    static constexpr int kUnknownType = 4;
    static constexpr int kNoRequestOrLink = 8;
    static constexpr int kBusy = 13;
    static constexpr int kAnswered = 54;
    // Results of onReceiveDeviceData.
    static constexpr int kNothingRead = 201;
    static constexpr int kNotAccepted = 210;
    static constexpr std::uint64_t kMinTimeOut = 500;

    DeviceTransferController(const std::shared_ptr<MsgSendThread>& owner,
                             std::shared_ptr<const TransferEnvironment> environment);
    ~DeviceTransferController();
    DeviceTransferController(const DeviceTransferController&) = delete;
    DeviceTransferController& operator=(const DeviceTransferController&) = delete;

    int sendToDevicePort(std::shared_ptr<MSG_Client> client, std::weak_ptr<DeviceBase> device);
    void cancelTimeout_ClientExit(const std::string& clientKey, std::uint64_t msgId);
    void cancelTimeOut_DeviceOffLine();
    // Answers a request that leaves its queue without being sent, with a reply of its
    // own class carrying the triple; the request in service is not touched.
    void answerUnsent(const MSG_Client& client, int packageResult, int commResult, int ackResult);

    int onReceiveDeviceData() override;
    int test_autoReport(const std::string& bytes);

    bool handleAutoPushPackages(std::vector<ST_DeviceAutoReportResponseInfo>& reports, bool ackNeeded);
    static bool isSortPackRequst(const INTER_ST::ThirdGenerationCommRequest_Data& request);
    static bool isSortPackResponse(const INTER_ST::ThirdGenerationCommResponse_Data* response);

    std::string linkPortDesc() const { return m_strLinkPortDesc; }
    bool isDeviceOnline();

private:
    int initMSGResponseFromDriver(const std::shared_ptr<MSG_Client>& client);
    void onSendClientData();
    void driverRspTimeOut();
    void onReplyTimer(int id, std::uint64_t generation);
    bool armReplyTimer();
    void disarmReplyTimer();
    void clear_MSGToHardDriverList();
    void pop_front_form_MSGToHardDriverList();
    int onMSGResponseAchieved(em_ProtoAnalyze result, std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> reply);
    void makeReplyPackage_Percent();
    void makeFinalReplyPackage_Common(bool complete);
    void makeFinalReplyPackage_EmptyRsp();
    void endOfRequest(bool complete);
    void setErrorCode(int packageResult, int commResult, int ackResult);
    int writeToLink(const std::string& bytes);
    void reply(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    // While a device's data is handled (m_mutex held), its replies are held and sent when
    // the handling ends: the next request, handed over inside, reaches the device first.
    struct HeldReplies;
    int m_holdReplies = 0;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> m_heldReplies;
    bool isInternalClient() const;

    std::recursive_mutex m_mutex;
    std::shared_ptr<MSG_Client> m_pMSGClient;
    ST_MSGToHardDriverMatch m_frameMatch;
    std::list<ST_MSGToHardDriver> m_packageList;
    std::shared_ptr<ProtoStub> m_pProtoStub;
    std::shared_ptr<DeviceBase> m_pDevice;
    em_RequestType m_eMSGTypeRequest = REQUEST_TYPE_READ_REGISTER;
    std::string m_strMatchKey;
    MSG_Client m_clientCopy;
    std::unique_ptr<INTER_ST::ProtolData_Response> m_pDataRsp;
    std::unique_ptr<INTER_ST::ProtolDataFile_Response> m_pDataFileRsp;
    std::unique_ptr<INTER_ST::ProtolDataImageResponse> m_pDataImageRsp;
    std::unique_ptr<INTER_ST::ModifyDeviceIp_Response> m_pModifyIpRsp;
    std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> m_pBufferProto;
    CTimer m_timer;
    int m_nDeviceRspTimerId = 0;
    // Told apart from an earlier entry that fell due while the lock was taken.
    std::uint64_t m_nTimerGeneration = 0;
    std::uint64_t m_nTimeOut = 0;
    bool m_bIsDeviceOnline = true;
    bool m_bIsReplyArrived = false;
    std::uint64_t m_nSendCount = 0;
    std::uint64_t m_nRecievedCount = 0;
    std::weak_ptr<MsgSendThread> m_pMsgSendThread;
    bool m_bIsSortPackRequst = false;
    int m_nPackageResults = 52;
    int m_nCommResult = 7;
    std::uint8_t m_nAckResult = 255;
    std::string m_strLinkPortDesc;
    bool m_bIsNeedReply = true;
    std::shared_ptr<const TransferEnvironment> m_environment;
};
