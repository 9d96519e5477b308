#pragma once

// MsgSendThread: the send queue of one device port and the thread that serves it.
// Requests are served first in, first out; the head is handed to the port's
// DeviceTransferController and the next one only follows when the controller reports
// the head finished (notifyMSGResponseAchieved). While a request is in service the
// thread sleeps on its condition variable; it never polls.
//
// A register request on a network link whose last request ended well is handed over
// without waking the send thread: queued into an idle port, by the thread that queued
// it once its request pass has let the request list go (inside the pass the write
// would hold every other client's request); queued behind another, by the link's read
// thread that has just finished the request before it. Everything else, and a
// hand-over that would nest in another, is left to the send thread, which is woken
// only when it has a request to hand over.
//
// Every request that leaves the queue is answered once: by the controller when it was
// served, and with a reply of its own class when it is dropped unsent (its link
// vanished, the client cancelled, the port is torn down).
//
// Special mode is a sub-state of the port: a client opens it with a special start
// request and only that client (or the end time-out) closes it.

#include "msg_client.h"
#include "pemoservertransfer_global.h"

#include <pemoservercore/ctimer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class DeviceBase;
class DeviceTransferController;
struct TransferEnvironment;

class PEMOSERVERTRANSFER_EXPORT MsgSendThread : public std::enable_shared_from_this<MsgSendThread>
{
public:
    // Result codes of the add and special operations.
    static constexpr int kOk = 0;
    static constexpr int kNoMessageOrLink = 17;
    static constexpr int kRefused = 201;
    static constexpr int kHeldByOtherClient = 213;

    MsgSendThread(const std::string& linkPortDesc, std::shared_ptr<const TransferEnvironment> environment);
    ~MsgSendThread();
    MsgSendThread(const MsgSendThread&) = delete;
    MsgSendThread& operator=(const MsgSendThread&) = delete;

    // Switches the port's connection check on, starts the timer, makes the
    // controller and starts the thread; always true.
    bool init();
    // Answers the request in service, lets the thread serve the rest of the queue for
    // up to 100 ms, answers what is left, stops the timer and joins the thread.
    void unInit();

    int addMsgSendList(INTER_ST::MSGType type, std::shared_ptr<INTER_ST::InterProtocolBase> request,
                       std::weak_ptr<DeviceBase> device, em_Msg_Priority priority);
    // Drops the client's waiting requests (each answered as cancelled) and cancels the
    // one in service.
    void clearCurClientAllMsg(const std::string& clientKey);
    int setSpecialPackageFlag(std::shared_ptr<INTER_ST::InterProtocolBase> request);
    void setSpecialFlagStart(const std::string& clientKey, std::uint64_t specialMsgId, std::uint64_t endTimeOut,
                             bool deviceHeartBeat);
    void setSpecialFlagEnd();
    void onTimerEvent(int id, void* user);
    void notifyMSGResponseAchieved(const MSG_Client& client, bool ok);
    bool test_AutoPush(const std::string& bytes);
    void setWaitTimeOut_For_NoRequest(std::uint64_t timeOutMs);

    std::string linkPortDesc() const { return m_strLinkPortDesc; }
    std::shared_ptr<DeviceTransferController> controller() const { return m_pController; }
    std::size_t queueSize();
    bool isSpecialModeOpen();
    std::string specialModeClient();

private:
    void sendThreadFunc();
    void excuteProto();
    // Sets the head busy and returns it with the port's link, unless the port is
    // stopping, empty or busy; the queue mutex is held.
    std::shared_ptr<MSG_Client> claimHeadLocked(std::weak_ptr<DeviceBase>& device);
    // The hand-over of a claimed head and what follows when it cannot be sent.
    void serve(const std::shared_ptr<MSG_Client>& head, const std::weak_ptr<DeviceBase>& device);
    // After a request was queued or ended, without the queue mutex: hands the head
    // over on this thread when it may (see above), else wakes the send thread when
    // the head is waiting for it.
    void serveNextHere(bool handOverDue = false);
    bool mayServeHereLocked() const;
    void debugOutSendMsgList(const MSG_Client& client, std::size_t queueSize);
    // Takes the head out when it is still that request; the queue mutex is held.
    bool dropHeadLocked(const std::shared_ptr<MSG_Client>& head);

    std::weak_ptr<DeviceBase> m_pDevice;
    std::list<std::shared_ptr<MSG_Client>> m_lstMSGEachPort;
    std::mutex m_queueMutex;
    std::shared_ptr<DeviceTransferController> m_pController;
    std::atomic<bool> m_bIsBusy{false};
    bool m_bLastEndedWell = true; // the last request's end, reported by the controller
    // Requests queued inside a request pass whose hand-over has not run yet: the send
    // thread leaves the queue to that hand-over until then (guarded by m_queueMutex).
    std::size_t m_nHandOversDue = 0;
    const std::string m_strLinkPortDesc;
    std::atomic<bool> m_bIsThreadExitCmd{false};
    std::condition_variable m_condition;
    // Special mode (guarded by the queue mutex).
    int m_nSpecialEndTimerId = 0;
    std::uint64_t m_nSpecialTimerGeneration = 0;
    CTimer m_timer;
    bool m_bIsOpenSpecial = false;
    std::int64_t m_nSpecialPackageId = -1;
    std::string m_strSpecialModeClient;
    std::shared_ptr<std::thread> m_thread;
    std::atomic<std::uint64_t> m_nWaitTimeOutForNoRequest{20000};
    std::shared_ptr<const TransferEnvironment> m_environment;
};
