#pragma once

// DeviceBaseInfoQuery: the worker of one port. It runs one thread that takes the
// port's change messages and the replies to its own requests from one queue and
// turns them into the port's life: it opens and registers the port's link when the
// port comes up, finds the devices behind it (a sort request, then a walk along the
// cascade, one query per position), sends heartbeat requests, takes the link down
// when the port vanishes or no device answers, and after every find and removal tells
// the device finder. Because replies are worked on the same thread as the changes,
// the find state needs no lock.
//
// Its requests travel like client requests, through the request adapter and the
// port's send thread, at the lowest priority.

#include "portchange.h"
#include "pemoserverdiscovery_global.h"

#include <pemoservercore/cascadedata.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DeviceControllerSub;
namespace INTER_ST {
class InterProtocolBase;
class ProtolData_Request;
}

class PEMOSERVERDISCOVERY_EXPORT DeviceBaseInfoQuery
{
public:
    static constexpr std::uint64_t kCascadeReplyLength = 68;
    static constexpr std::uint64_t kDeviceNameLength = 88;
    static constexpr std::uint64_t kMaxCascadeIndex = 128;
    static constexpr std::uint64_t kDefaultCascadeTimeOut = 1500;
    // Results of the find and heartbeat steps.
    static constexpr int kUnusable = 14;
    static constexpr int kNoLink = 17;

    explicit DeviceBaseInfoQuery(const std::string& linkPortDesc);
    ~DeviceBaseInfoQuery();
    DeviceBaseInfoQuery(const DeviceBaseInfoQuery&) = delete;
    DeviceBaseInfoQuery& operator=(const DeviceBaseInfoQuery&) = delete;

    bool init();
    void unInit();

    // Add and remove messages equal to one still waiting are dropped.
    void pushBackDeviceChangeMsg(std::shared_ptr<DeviceChangeMsgData> change);
    // A reply to one of this object's requests; worked on the object's thread.
    int onDealDeviceBasicInfoRsp(std::shared_ptr<INTER_ST::InterProtocolBase> reply);

    std::string linkPortDesc() const { return m_strLinkPortDesc; }
    // Finds in a row that found no device, and the cascade time-out they lead to.
    std::uint64_t queryCascadeFaildTimes() const { return m_nFailedFindCount.load(); }
    std::uint64_t queryCascadeTimeOut() const { return m_nCascadeTimeOut.load(); }
    bool isFinding() const { return m_bIsFinding.load(); }
    // True while nothing is queued or being handled: the object may be retired once
    // its port is gone (asked by the finder under its map mutex).
    bool isIdle();
    // The link type of the latest add message (-1 before the first).
    INTER_ST::emLinkType linkType() const { return m_emLinkType.load(); }

    // The data request the object sends: client key, port, source type, code (0 read,
    // 1 write), destination, register, length, time-out and data (used by a write).
    static std::shared_ptr<INTER_ST::ProtolData_Request>
    makeProtolDataRequest(const std::string& clientKey, const std::string& linkPortDesc, int sourceType,
                          std::uint8_t code, std::uint8_t destination, std::uint32_t registerAddress,
                          std::uint64_t length, std::uint64_t timeOut, const std::vector<std::uint8_t>& data);

    // Decodes the 68 data bytes of a cascade reply into a cascade record of the port
    // at that position; false (with error text) when there are not 68 bytes.
    static bool decodeCascadeReply(const std::vector<std::uint8_t>& data, const std::string& linkPortDesc,
                                   std::uint64_t cascadeIndex, INTER_ST::CascadeData& cascade, std::string& error);
    // The cascade time-out after that many failed finds in a row, from the four
    // configured reconnect time-outs.
    static std::uint64_t cascadeTimeOutFor(std::uint64_t failedFinds, const std::vector<std::uint64_t>& timeOuts);
    // The sort request's time-out on a link of that type: a USB device takes 5 s to sort
    // its cascade; 0 (the link's own time-out) elsewhere.
    static std::uint64_t sortTimeOutFor(INTER_ST::emLinkType linkType);

private:
    struct Item
    {
        std::shared_ptr<DeviceChangeMsgData> change;
        std::shared_ptr<INTER_ST::InterProtocolBase> reply;
    };

    void deviceChangeThreadFunc();
    void doWork(const std::shared_ptr<DeviceChangeMsgData>& change);
    void addDeviceInstanse(const std::shared_ptr<DeviceChangeMsgData>& change);
    void removeDeviceInstanse(const std::shared_ptr<DeviceChangeMsgData>& change);
    int reConnectOnePort(const FindDeviceRequestData& request);
    int sendCheckDeviceConnectionRequest(const FindDeviceRequestData& request);
    int sendSortPackageRequest();
    int sendQuerryCascadeRequest();
    void findNextCascade();
    void dealReply(const std::shared_ptr<INTER_ST::InterProtocolBase>& reply);
    void dealDeviceInfoRsp(const std::shared_ptr<INTER_ST::InterProtocolBase>& reply);
    void dealHeartBeatRsp(const std::shared_ptr<INTER_ST::InterProtocolBase>& reply);
    bool findFunctionCard();
    void markDeviceFindCompleted();
    // Ends a find that could not start, without counting it as a find without devices.
    void abortFind();
    void setFindBusy(bool busy);
    void pushItem(Item item);
    int send(const std::shared_ptr<INTER_ST::ProtolData_Request>& request);

    const std::string m_strLinkPortDesc;
    std::atomic<INTER_ST::emLinkType> m_emLinkType{INTER_ST::LINK_TYPE_NONE};

    std::mutex m_queueMutex;
    std::list<Item> m_queue;
    // A batch taken from the queue is being handled (guarded by the queue mutex).
    bool m_bProcessing = false;
    std::condition_variable m_condNotEmpty;
    std::atomic<bool> m_bStop{false};
    std::shared_ptr<std::thread> m_thread;

    // Owned by the object's thread (read by others only through the atomics).
    std::uint64_t m_nCascadeIndex = 0;
    std::atomic<bool> m_bIsFinding{false};
    // True while a cascade reply is awaited, so that a late or doubled reply cannot
    // advance a walk that has ended.
    bool m_bAwaitCascade = false;
    bool m_bUsable = true;
    FindDeviceRequestData m_findDevRst;
    // Finds asked for while another runs: that one's report answers them as well.
    std::vector<FindDeviceRequestData> m_waitingFinds;
    std::atomic<std::uint64_t> m_nFailedFindCount{0};
    std::atomic<std::uint64_t> m_nCascadeTimeOut{kDefaultCascadeTimeOut};
    std::vector<std::uint64_t> m_vecReconnectTimeOut;
    std::vector<std::uint64_t> m_vecNameModelIds;
    std::shared_ptr<DeviceControllerSub> m_pDeviceController;
};
