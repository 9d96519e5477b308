#pragma once

// MsgSendThreadManager: the send threads of the server's ports by link-port
// descriptor. The mutex guards only the map: every call into a send thread (start,
// stop, queueing, clearing, special mode) is made outside it, so a port that is torn
// down does not hold up the others and nothing the send threads call (the transfer
// engine, the device map, the reply route) runs under the manager's lock.

#include "msg_client.h"
#include "pemoservertransfer_global.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DeviceBase;
class MsgSendThread;
struct TransferEnvironment;

class PEMOSERVERTRANSFER_EXPORT MsgSendThreadManager
{
public:
    static constexpr int kNoSendThread = 8;

    explicit MsgSendThreadManager(std::shared_ptr<const TransferEnvironment> environment);
    ~MsgSendThreadManager();
    MsgSendThreadManager(const MsgSendThreadManager&) = delete;
    MsgSendThreadManager& operator=(const MsgSendThreadManager&) = delete;

    bool createMsgSendThread(const std::string& linkPortDesc);
    bool destroyMsgSendThread(const std::string& linkPortDesc);
    // 0 queued; 8 no send thread for the device's port; 17 no live link or an empty
    // entry; 201 refused by the send thread.
    int addMsgSendThreadList(INTER_ST::MSGType type, std::shared_ptr<INTER_ST::InterProtocolBase> request,
                             std::weak_ptr<DeviceBase> device, em_Msg_Priority priority);
    void clearAllSendMsgThread();
    void clearClientAllRequstMsg(const std::string& clientKey);
    void clearClientPortRequestMsg(const std::string& clientKey, const std::string& linkPortDesc);
    int setSpecialPackageFlag(const std::string& linkPortDesc, std::shared_ptr<INTER_ST::InterProtocolBase> request);
    bool test_AutoPush(const std::string& linkPortDesc, const std::string& bytes);

    std::shared_ptr<MsgSendThread> findMsgSendThread(const std::string& linkPortDesc);

private:
    std::vector<std::shared_ptr<MsgSendThread>> allMsgSendThreads();

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<MsgSendThread>> m_mapMsgSendThread;
    std::shared_ptr<const TransferEnvironment> m_environment;
};
