#include "pemoservertransfer/msgsendthreadmanager.h"

#include "pemoservertransfer/msgsendthread.h"

#include <pemodeviceaccess/devicebase.h>
#include <pemologger/pemospdlog.h>

MsgSendThreadManager::MsgSendThreadManager(std::shared_ptr<const TransferEnvironment> environment)
    : m_environment(std::move(environment))
{
}

MsgSendThreadManager::~MsgSendThreadManager()
{
    clearAllSendMsgThread();
}

std::shared_ptr<MsgSendThread> MsgSendThreadManager::findMsgSendThread(const std::string& linkPortDesc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapMsgSendThread.find(linkPortDesc);
    return found == m_mapMsgSendThread.end() ? nullptr : found->second;
}

bool MsgSendThreadManager::createMsgSendThread(const std::string& linkPortDesc)
{
    PEMO_LOG(1, "createMsgSendThread ,port:%s", linkPortDesc.c_str());
    if (findMsgSendThread(linkPortDesc)) {
        PEMO_LOG(3, "already exist strLinkPortDesc :%s", linkPortDesc.c_str());
        return false;
    }
    // Started outside the mutex: init() calls into the device map.
    auto thread = std::make_shared<MsgSendThread>(linkPortDesc, m_environment);
    if (!thread->init()) {
        PEMO_LOG(3, "msgSendThread->init() error,port:%s", linkPortDesc.c_str());
        return false;
    }
    bool inserted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        inserted = m_mapMsgSendThread.emplace(linkPortDesc, thread).second;
    }
    if (!inserted) {
        PEMO_LOG(3, "already exist strLinkPortDesc :%s", linkPortDesc.c_str());
        thread->unInit();
    }
    return inserted;
}

bool MsgSendThreadManager::destroyMsgSendThread(const std::string& linkPortDesc)
{
    PEMO_LOG(1, "destroyMsgSendThread strLinkPortDesc = %s", linkPortDesc.c_str());
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapMsgSendThread.find(linkPortDesc);
        if (found == m_mapMsgSendThread.end())
            return false;
        thread = found->second;
        m_mapMsgSendThread.erase(found);
    }
    // Stopped outside the mutex: the drain and the join do not hold up other ports.
    if (thread)
        thread->unInit();
    return true;
}

void MsgSendThreadManager::clearAllSendMsgThread()
{
    PEMO_LOG(1, "clearAllSendMsgThread ");
    std::map<std::string, std::shared_ptr<MsgSendThread>> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_mapMsgSendThread);
    }
    for (auto& entry : threads) {
        if (entry.second)
            entry.second->unInit();
    }
}

int MsgSendThreadManager::addMsgSendThreadList(INTER_ST::MSGType type, std::shared_ptr<INTER_ST::InterProtocolBase> request,
                                               std::weak_ptr<DeviceBase> device, em_Msg_Priority priority)
{
    const std::shared_ptr<DeviceBase> link = device.lock();
    if (!link)
        return MsgSendThread::kNoMessageOrLink;
    const std::string port = link->getLinkPortDesc();
    PEMO_LOG(1, "addMsgSendThreadList ,port:%s", port.c_str());
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapMsgSendThread.find(port);
        if (found == m_mapMsgSendThread.end())
            return kNoSendThread;
        thread = found->second;
    }
    if (!thread)
        return MsgSendThread::kNoMessageOrLink;
    return thread->addMsgSendList(type, std::move(request), device, priority);
}

// The send threads are called outside the mutex: what they call (the transfer engine,
// the device map, the reply route) never runs under the manager's lock.
std::vector<std::shared_ptr<MsgSendThread>> MsgSendThreadManager::allMsgSendThreads()
{
    std::vector<std::shared_ptr<MsgSendThread>> threads;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapMsgSendThread) {
        if (entry.second)
            threads.push_back(entry.second);
    }
    return threads;
}

void MsgSendThreadManager::clearClientAllRequstMsg(const std::string& clientKey)
{
    PEMO_LOG(0, "111clearClientAllRequstMsg");
    for (const std::shared_ptr<MsgSendThread>& thread : allMsgSendThreads())
        thread->clearCurClientAllMsg(clientKey);
    PEMO_LOG(0, "222clearClientAllRequstMsg");
}

void MsgSendThreadManager::clearClientPortRequestMsg(const std::string& clientKey, const std::string& linkPortDesc)
{
    PEMO_LOG(0, "clearClientPortRequestMsg-begin");
    const std::shared_ptr<MsgSendThread> thread = findMsgSendThread(linkPortDesc);
    if (!thread) {
        PEMO_LOG(3, "clearClientPortRequstMsg error, linkPort is [%s] ", linkPortDesc.c_str());
        return;
    }
    thread->clearCurClientAllMsg(clientKey);
    PEMO_LOG(0, "clearClientPortRequestMsg-end");
}

int MsgSendThreadManager::setSpecialPackageFlag(const std::string& linkPortDesc,
                                                std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    if (!request) {
        PEMO_LOG(3, "pMSG is nullptr");
        return MsgSendThread::kNoMessageOrLink;
    }
    PEMO_LOG(1, "setSpecialPackageFlag ,linkPortDesc:%s", linkPortDesc.c_str());
    std::shared_ptr<MsgSendThread> thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapMsgSendThread.find(linkPortDesc);
        if (found == m_mapMsgSendThread.end())
            return kNoSendThread;
        thread = found->second;
    }
    if (!thread)
        return MsgSendThread::kNoMessageOrLink;
    return thread->setSpecialPackageFlag(std::move(request));
}

bool MsgSendThreadManager::test_AutoPush(const std::string& linkPortDesc, const std::string& bytes)
{
    PEMO_LOG(1, "test_AutoPush ,linkPortDesc:%s", linkPortDesc.c_str());
    const std::shared_ptr<MsgSendThread> thread = findMsgSendThread(linkPortDesc);
    return thread && thread->test_AutoPush(bytes);
}
