#include "pemoservertransfer/msgsendthread.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoservertransfer/devicetransfercontroller.h"
#include "pemoservertransfer/itransferdevicemap.h"
#include "pemoservertransfer/transferenvironment.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>
#include <tamsumsgdispatcher/afterrequestpass.h>
#include <pemoservercore/inter_st_requests.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>
#include <vector>

namespace {

const char* const kPriorityNames[] = {"HIGHT", "COMMON", "LOWEST"};
const char* const kStatusNames[] = {"WAIT", "BUSY", "COMPLETED"};
constexpr std::uint64_t kUnInitDrainMs = 100;

const char* nameOf(const char* const* names, int value)
{
    return value >= 0 && value <= 2 ? names[value] : "UNKNOWN";
}

} // namespace

MsgSendThread::MsgSendThread(const std::string& linkPortDesc, std::shared_ptr<const TransferEnvironment> environment)
    : m_strLinkPortDesc(linkPortDesc)
    , m_environment(std::move(environment))
{
}

MsgSendThread::~MsgSendThread()
{
    m_timer.unInit();
    // A send thread that was never stopped must not outlive its thread object.
    if (m_thread && m_thread->joinable()) {
        m_bIsThreadExitCmd = true;
        m_condition.notify_all();
        if (m_thread->get_id() == std::this_thread::get_id())
            m_thread->detach();
        else
            m_thread->join();
    }
}

bool MsgSendThread::init()
{
    PEMO_LOG(0, "MsgSendThread::init...,linkPortDesc:%s", m_strLinkPortDesc.c_str());
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_nSpecialPackageId = 0;
        m_bIsOpenSpecial = false;
    }
    if (m_environment && m_environment->deviceMap)
        m_environment->deviceMap->setIsCheckDeviceConnection(m_strLinkPortDesc, true);
    if (!m_timer.Init()) {
        PEMO_LOG(3, "MsgSendThread::init, no timer thread,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return false;
    }
    m_pController = std::make_shared<DeviceTransferController>(shared_from_this(), m_environment);
    try {
        m_thread = std::make_shared<std::thread>(&MsgSendThread::sendThreadFunc, this);
    } catch (const std::system_error& e) {
        PEMO_LOG(3, "MsgSendThread::init, no send thread (%s),linkPortDesc:%s", e.what(), m_strLinkPortDesc.c_str());
        m_timer.unInit();
        m_pController.reset();
        return false;
    }
    PEMO_LOG(0, "MsgSendThread::init ok!,linkPortDesc:%s", m_strLinkPortDesc.c_str());
    return true;
}

void MsgSendThread::setWaitTimeOut_For_NoRequest(std::uint64_t timeOutMs)
{
    PEMO_LOG(0, "setWaitTimeOut_For_NoRequest strPortDesc=[%s] ,nTimeOut =%d", m_strLinkPortDesc.c_str(),
             static_cast<int>(timeOutMs));
    m_nWaitTimeOutForNoRequest = timeOutMs;
}

std::size_t MsgSendThread::queueSize()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_lstMSGEachPort.size();
}

bool MsgSendThread::isSpecialModeOpen()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_bIsOpenSpecial;
}

std::string MsgSendThread::specialModeClient()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_strSpecialModeClient;
}

void MsgSendThread::debugOutSendMsgList(const MSG_Client& client, std::size_t queueSize)
{
    PEMO_LOG(0,
             "linkPort:%s,msgSendList.size:%u,MsgId[%d],clientKey:%s,MsgType[%d], createTime[%s], Priority[%s], Status[%s], "
             "SpecialId[%d]",
             m_strLinkPortDesc.c_str(), static_cast<unsigned>(queueSize), static_cast<int>(client.m_nMsgId),
             client.m_strClientKey.c_str(), static_cast<int>(client.m_emMSGtype), client.m_strCreateTime.c_str(),
             nameOf(kPriorityNames, client.m_emPriority), nameOf(kStatusNames, client.m_nStatus),
             client.m_nSpecialPackageId);
}

int MsgSendThread::addMsgSendList(INTER_ST::MSGType type, std::shared_ptr<INTER_ST::InterProtocolBase> request,
                                  std::weak_ptr<DeviceBase> device, em_Msg_Priority priority)
{
    if (!request) {
        PEMO_LOG(3, "*msg is NULL !");
        return kRefused;
    }
    auto client = std::make_shared<MSG_Client>();
    client->m_emMSGtype = type;
    client->m_pClient = request;
    client->m_emPriority = priority;
    client->m_strClientKey = request->packagekey_;
    client->m_nMsgId = MSG_Client::nextMsgId();
    if (device.expired()) {
        PEMO_LOG(3, "pDevicePtr is null \xEF\xBC\x8Cm_lstMSGEachPort.size :%d!", static_cast<int>(queueSize()));
        return kRefused;
    }
    const std::shared_ptr<MsgSendThread> self = weak_from_this().lock();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_bIsThreadExitCmd) {
            PEMO_LOG(3, "send thread of port %s is stopping, request refused.", m_strLinkPortDesc.c_str());
            return kRefused;
        }
        m_pDevice = device;
        m_lstMSGEachPort.push_back(client);
        if (self)
            ++m_nHandOversDue;
        debugOutSendMsgList(*client, m_lstMSGEachPort.size());
    }
    // Handed over by this thread, or its send thread woken, once the request pass that
    // queued it has let the request list go: a device write inside the pass would hold
    // every other client's request.
    if (self)
        Tamsu::AfterRequestPass::run([self] { self->serveNextHere(true); });
    else
        m_condition.notify_all();
    return kOk;
}

void MsgSendThread::sendThreadFunc()
{
    ZelkBreakpad::installThreadCrashStack();
    pthread_setname_np(pthread_self(), "port-send");
    while (!m_bIsThreadExitCmd) {
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            // Sleeps while idle and while a request is in service; the controller's
            // end of a request and every add wake it.
            const bool ready = m_condition.wait_for(lock, std::chrono::milliseconds(m_nWaitTimeOutForNoRequest.load()), [this] {
                return m_bIsThreadExitCmd || (!m_lstMSGEachPort.empty() && !m_bIsBusy && m_nHandOversDue == 0);
            });
            if (m_bIsThreadExitCmd) {
                if (!ready)
                    PEMO_LOG(2, "m_bIsThreadExitCmd == true, but wait time out,linkPortDesc:%s !", m_strLinkPortDesc.c_str());
                break;
            }
            if (!ready)
                continue;
        }
        excuteProto();
    }
    PEMO_LOG(0, "MsgSendThread Thread runningStatus:%d ", 0);
}

bool MsgSendThread::dropHeadLocked(const std::shared_ptr<MSG_Client>& head)
{
    if (m_lstMSGEachPort.empty() || m_lstMSGEachPort.front() != head)
        return false;
    m_lstMSGEachPort.pop_front();
    return true;
}

std::shared_ptr<MSG_Client> MsgSendThread::claimHeadLocked(std::weak_ptr<DeviceBase>& device)
{
    if (m_bIsThreadExitCmd || m_bIsBusy)
        return nullptr;
    while (!m_lstMSGEachPort.empty() && !m_lstMSGEachPort.front()) {
        PEMO_LOG(3, "pInfo is empty! ");
        m_lstMSGEachPort.pop_front();
    }
    if (m_lstMSGEachPort.empty()) {
        PEMO_LOG(0, "m_lstMSGEachPort is empty! ");
        return nullptr;
    }
    std::shared_ptr<MSG_Client> head = m_lstMSGEachPort.front();
    m_bIsBusy = true;
    head->m_nStatus = MSG_STATUS_BUSY;
    device = m_pDevice;
    PEMO_LOG(1, "has a queue's new msg will sendToDevicePort! linkPortDesc:%s,MsgId:%d,MsgSize:%d", m_strLinkPortDesc.c_str(),
             static_cast<int>(head->m_nMsgId), static_cast<int>(m_lstMSGEachPort.size()));
    return head;
}

namespace {
// Set while this thread hands a request over outside the send thread: a request that
// ends inside that hand-over leaves the next one to the send thread instead of nesting.
thread_local bool t_servingHere = false;
} // namespace

bool MsgSendThread::mayServeHereLocked() const
{
    if (t_servingHere || !m_bLastEndedWell || m_lstMSGEachPort.empty() || !m_lstMSGEachPort.front())
        return false;
    // Register frames are a few bytes built from the request; files and pictures are
    // read and cut first, and serial and USB writes block, so those stay on the send
    // thread.
    if (m_lstMSGEachPort.front()->m_emMSGtype != INTER_ST::MSG_PROTOL_DATA_REQUEST)
        return false;
    const std::shared_ptr<DeviceBase> link = m_pDevice.lock();
    return link && link->getLinkType() == INTER_ST::LINK_TYPE_LAN;
}

void MsgSendThread::serveNextHere(bool handOverDue)
{
    std::shared_ptr<MSG_Client> head;
    std::weak_ptr<DeviceBase> device;
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (handOverDue && m_nHandOversDue > 0)
            --m_nHandOversDue;
        if (mayServeHereLocked())
            head = claimHeadLocked(device);
        // The send thread is woken only for a request it is to hand over: a busy port's
        // next one is handed over when the one in service ends, and an empty queue has
        // none.
        wake = !head && !m_bIsBusy && !m_lstMSGEachPort.empty();
    }
    if (!head) {
        if (wake)
            m_condition.notify_all();
        return;
    }
    t_servingHere = true;
    serve(head, device);
    t_servingHere = false;
}

void MsgSendThread::excuteProto()
{
    std::shared_ptr<MSG_Client> head;
    std::weak_ptr<DeviceBase> device;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        head = claimHeadLocked(device);
    }
    if (head)
        serve(head, device);
}

void MsgSendThread::serve(const std::shared_ptr<MSG_Client>& head, const std::weak_ptr<DeviceBase>& device)
{
    const int result = m_pController->sendToDevicePort(head, device);
    if (result == DeviceTransferController::kStarted || result == DeviceTransferController::kAnswered)
        return; // busy until notifyMSGResponseAchieved

    // A request that cannot be sent leaves the queue at once and is answered here;
    // offering it again would block the port for good.
    switch (result) {
    case DeviceTransferController::kUnknownType:
        PEMO_LOG(3, "MsgId:%d,sendToDevicePort failed ", static_cast<int>(head->m_nMsgId));
        break;
    case DeviceTransferController::kNoRequestOrLink:
        PEMO_LOG(3, "client msg packageKey is[%s].", head->m_strClientKey.c_str());
        break;
    default:
        PEMO_LOG(3, "MsgId:%d,sendToDevicePort failed nRet=%d ", static_cast<int>(head->m_nMsgId), result);
        break;
    }
    bool dropped = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        dropped = dropHeadLocked(head);
        m_bIsBusy = false;
    }
    if (dropped) {
        if (result == DeviceTransferController::kNoRequestOrLink)
            m_pController->answerUnsent(*head, 5, 4, 255);
        else
            m_pController->answerUnsent(*head, 9, 7, 255);
    }
    m_condition.notify_all();
}

void MsgSendThread::notifyMSGResponseAchieved(const MSG_Client& client, bool ok)
{
    if (!ok)
        PEMO_LOG(0, "cur response package is error ,but not 's setSpecialFlagEnd!");
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_lstMSGEachPort.empty()) {
            PEMO_LOG(3, "m_lstMSGEachPort.size is 0!\n");
            return;
        }
        const std::shared_ptr<MSG_Client>& head = m_lstMSGEachPort.front();
        if (!head || head->m_strClientKey != client.m_strClientKey || head->m_nMsgId != client.m_nMsgId) {
            PEMO_LOG(3, "Request and Reply's MSG.m_pClient no Match,rspClientKey:%s,rspMsgId:%d!",
                     client.m_strClientKey.c_str(), static_cast<int>(client.m_nMsgId));
            return;
        }
        PEMO_LOG(1,
                 "******************msg is done!!!,strLinkPortDesc = %s, MSG's clientKey=%s, MsgId = %d,msgType = %d,"
                 "             thread busyStatus(bool) = %d, m_lstMSGEachPort.size:%d",
                 m_strLinkPortDesc.c_str(), client.m_strClientKey.c_str(), static_cast<int>(client.m_nMsgId),
                 static_cast<int>(client.m_emMSGtype), m_bIsBusy ? 1 : 0, static_cast<int>(m_lstMSGEachPort.size()));
        m_lstMSGEachPort.pop_front();
        m_bIsBusy = false;
        m_bLastEndedWell = ok;
    }
    serveNextHere();
}

void MsgSendThread::clearCurClientAllMsg(const std::string& clientKey)
{
    PEMO_LOG(0, "clearCurClientAllMsg.  strClientKey=[%s] ", clientKey.c_str());
    std::uint64_t busyMsgId = 0;
    std::vector<std::shared_ptr<MSG_Client>> removed;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        for (auto it = m_lstMSGEachPort.begin(); it != m_lstMSGEachPort.end();) {
            const std::shared_ptr<MSG_Client> client = *it;
            if (client)
                debugOutSendMsgList(*client, m_lstMSGEachPort.size());
            if (!client || client->m_strClientKey != clientKey) {
                ++it;
                continue;
            }
            if (client->m_nStatus == MSG_STATUS_BUSY) {
                busyMsgId = client->m_nMsgId;
                ++it;
                continue;
            }
            PEMO_LOG(0, "delete strClientKey=[%s],MsgId=[%d]", clientKey.c_str(), static_cast<int>(client->m_nMsgId));
            removed.push_back(client);
            it = m_lstMSGEachPort.erase(it);
        }
    }
    PEMO_LOG(0, "clearCurClientAllMsg.  strClientKey=[%s] ,isBusy =%d", clientKey.c_str(), busyMsgId != 0 ? 1 : 0);
    // Cancelled requests end like the one in service: with the cancel triple.
    for (const auto& client : removed)
        m_pController->answerUnsent(*client, 252, 7, 255);
    if (busyMsgId != 0)
        m_pController->cancelTimeout_ClientExit(clientKey, busyMsgId);
}

int MsgSendThread::setSpecialPackageFlag(std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    if (!request) {
        PEMO_LOG(3, "pMSG is null");
        return kNoMessageOrLink;
    }
    const auto& special = static_cast<const INTER_ST::SpecialProtolDataStartOrEnd_Request&>(*request);
    const bool start = special.m_nStartOrEndFlag == 0;
    {
        // Only the client that opened special mode may end it or open it anew.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_bIsOpenSpecial && m_strSpecialModeClient != special.packagekey_) {
            PEMO_LOG(3, "special mode of port %s is held by client %s, %s of client %s refused.", m_strLinkPortDesc.c_str(),
                     m_strSpecialModeClient.c_str(), start ? "start" : "end", special.packagekey_.c_str());
            return kHeldByOtherClient;
        }
    }
    if (start) {
        setSpecialFlagStart(special.packagekey_, static_cast<std::uint64_t>(special.m_nSpecialMsgId),
                            static_cast<std::uint64_t>(special.m_specialEndFlagTimeOut < 0 ? 0 : special.m_specialEndFlagTimeOut),
                            special.m_isEnabledDeviceHeartBeat);
    } else {
        setSpecialFlagEnd();
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    PEMO_LOG(1, "PortName:%s,StartOrEnd-flag=%d,m_bIsOpenSpecial(bool) = %d, specialPackgeId = %d , nSpecailEndTimeOut=%d!",
             m_strLinkPortDesc.c_str(), special.m_nStartOrEndFlag, m_bIsOpenSpecial ? 1 : 0,
             static_cast<int>(m_nSpecialPackageId), static_cast<int>(special.m_specialEndFlagTimeOut));
    return kOk;
}

void MsgSendThread::setSpecialFlagStart(const std::string& clientKey, std::uint64_t specialMsgId, std::uint64_t endTimeOut,
                                        bool deviceHeartBeat)
{
    PEMO_LOG(0, "setSpecialFlagStart -strClientKey:%s", clientKey.c_str());
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_nSpecialEndTimerId != 0)
            m_timer.removeTimer(m_nSpecialEndTimerId);
        m_nSpecialPackageId = static_cast<std::int64_t>(specialMsgId);
        const std::uint64_t generation = ++m_nSpecialTimerGeneration;
        // The timer is stopped first thing in the destructor, so this stays valid.
        m_nSpecialEndTimerId = m_timer.addTimer(
            static_cast<unsigned int>(std::min<std::uint64_t>(endTimeOut, std::numeric_limits<unsigned int>::max())), 1,
            [this, generation](int id, void* user) {
                {
                    // An entry of an earlier start that fell due meanwhile changes nothing.
                    std::lock_guard<std::mutex> lock(m_queueMutex);
                    if (generation != m_nSpecialTimerGeneration)
                        return;
                }
                onTimerEvent(id, user);
            },
            this);
        m_bIsOpenSpecial = true;
        m_strSpecialModeClient = clientKey;
    }
    if (!deviceHeartBeat && m_environment && m_environment->deviceMap)
        m_environment->deviceMap->setIsCheckDeviceConnection(m_strLinkPortDesc, false);
}

void MsgSendThread::setSpecialFlagEnd()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        PEMO_LOG(1, "setSpecialFlagEnd -m_strSpecialModeClient:%s", m_strSpecialModeClient.c_str());
        if (m_nSpecialEndTimerId != 0)
            m_timer.removeTimer(m_nSpecialEndTimerId);
        m_nSpecialEndTimerId = 0;
        ++m_nSpecialTimerGeneration;
        m_nSpecialPackageId = 0;
        m_bIsOpenSpecial = false;
        m_strSpecialModeClient.clear();
    }
    if (m_environment && m_environment->deviceMap)
        m_environment->deviceMap->setIsCheckDeviceConnection(m_strLinkPortDesc, true);
}

void MsgSendThread::onTimerEvent(int id, void* user)
{
    if (!user)
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (id == 0 || m_nSpecialEndTimerId == 0) {
            PEMO_LOG(0, "MsgSendThread - onTimerEvent is timeOut!already");
            return;
        }
        if (id != m_nSpecialEndTimerId)
            return;
        m_nSpecialEndTimerId = 0;
    }
    setSpecialFlagEnd();
}

bool MsgSendThread::test_AutoPush(const std::string& bytes)
{
    return m_pController && m_pController->test_autoReport(bytes) != 0;
}

void MsgSendThread::unInit()
{
    PEMO_LOG(0, "MsgSendThread's port:%s unInit begin......", m_strLinkPortDesc.c_str());
    if (m_thread && m_thread->joinable()) {
        if (m_pController)
            m_pController->cancelTimeOut_DeviceOffLine();
        m_condition.notify_all();
        // The thread goes on serving: every request now meets the offline controller and
        // is answered at once. What is still queued after the drain time is answered here.
        const std::uint64_t start = PEMO_TOOLS::getCurMillisecond();
        std::vector<std::shared_ptr<MSG_Client>> left;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_condition.wait_for(lock, std::chrono::milliseconds(kUnInitDrainMs), [this] { return m_lstMSGEachPort.empty(); });
            if (!m_lstMSGEachPort.empty()) {
                PEMO_LOG(0,
                         "wait msgSendThread uninit time out,  nMaxWaitTime:%d,port:%s unInit ,will clear allmsg,curMsgSize:%d......",
                         static_cast<int>(PEMO_TOOLS::getCurMillisecond() - start), m_strLinkPortDesc.c_str(),
                         static_cast<int>(m_lstMSGEachPort.size()));
                for (auto it = m_lstMSGEachPort.begin(); it != m_lstMSGEachPort.end();) {
                    // The request in service is the controller's to answer.
                    if (*it && (*it)->m_nStatus == MSG_STATUS_BUSY) {
                        ++it;
                        continue;
                    }
                    if (*it)
                        left.push_back(*it);
                    it = m_lstMSGEachPort.erase(it);
                }
            }
            m_bIsThreadExitCmd = true;
        }
        for (const auto& client : left)
            m_pController->answerUnsent(*client, 5, 4, 255);
    }
    PEMO_LOG(0, "wait msgSendThread uninit ......");
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_nSpecialEndTimerId = 0;
        ++m_nSpecialTimerGeneration;
    }
    m_timer.unInit();
    m_bIsThreadExitCmd = true;
    setWaitTimeOut_For_NoRequest(1);
    m_condition.notify_all();
    if (m_thread) {
        PEMO_LOG(0, "MsgSendThread's thread -- port:%s,runningStatus:%d ", m_strLinkPortDesc.c_str(),
                 m_thread->joinable() ? 1 : 0);
        if (m_thread->joinable()) {
            if (m_thread->get_id() == std::this_thread::get_id())
                m_thread->detach();
            else
                m_thread->join();
        }
    }
    m_bIsBusy = false;
    PEMO_LOG(1, "MsgSendThread's port:%s unInit end!\n", m_strLinkPortDesc.c_str());
}
