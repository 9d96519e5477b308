#pragma once

// ProtoAdapter: the request distribution of the server core. The request entry
// (TCPConnectionClient) hands it every request of a registered client that it does
// not answer itself, and the device finder its own device queries. Each request is
// checked, its port found from its device key, refused when another client holds the
// device (special mode or exclusive hold), and otherwise queued on the port's send
// thread, whose transfer engine answers it. Exclusive holds, special start and end and
// the interconnection switch are carried out here. Every refusal is answered here with
// a reply of the request's own class.
//
// File and picture requests are local (the server reads or writes the named file)
// only when the client runs on this computer and the request says so; the path of a
// local request must lie inside the data folder, else the request is refused as
// invalid (6, 7, 255). Every other file request carries its bytes in the request and
// gets them in the reply.

#include "finddevicerequestdata.h"
#include "msg_client.h"
#include "pemoservertransfer_global.h"

#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoservercore/deviceportdata.h>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class DeviceBase;
class MsgSendThreadManager;
struct TransferEnvironment;
namespace INTER_ST {
class InterProtocolBase;
class Pemo_Response;
}

class PEMOSERVERTRANSFER_EXPORT ProtoAdapter : public IClientRequestDistributor
{
public:
    // Integer results of the handlers.
    static constexpr int kOk = 0;
    static constexpr int kInvalid = 4;
    static constexpr int kUnknownPort = 8;
    static constexpr int kNoManager = 17;
    static constexpr int kUnknownType = 208;
    static constexpr int kHeld = 213;

    static ProtoAdapter* instance();

    // The environment used by the next init(); the default one until set.
    void setEnvironment(std::shared_ptr<TransferEnvironment> environment);
    std::shared_ptr<const TransferEnvironment> environment();

    // Creates the send-thread manager and becomes the request entry's distributor.
    void init();
    // Stops every send thread; the manager object is kept.
    void unInit();

    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, int priority) override;
    void clearClientAllRequstMsg(const std::string& clientKey) override;
    void clearClientRequestMsgByPort(const std::string& clientKey, const std::string& deviceKey) override;

    int request_ProtolData(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_ProtolDataFile(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int requestProtolDataImage(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_ModifyDeivceIp(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_SpecialData(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_CombinationPackage(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_ExclusiveDevice(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    int request_EnableLocalServerHLHT(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);

    // True when the request must be refused because another client holds the device;
    // message receives the holder's special id when special mode is the reason.
    bool isDeviceInSpecialMode(const std::shared_ptr<INTER_ST::InterProtocolBase>& request,
                               const std::string& linkPortDesc, std::string& message);

    bool createMsgSendThread(const std::string& linkPortDesc);
    bool destroyMsgSendThread(const std::string& linkPortDesc);
    // A port that disappears leaves no special mode behind.
    void dropPortByKey(const std::string& linkPortDesc);
    // Keeps no state; always false.
    bool isSpecialFlagSet(const std::string& linkPortDesc, bool flag);
    // Feeds the bytes to the port's send thread as if its device had reported them (a
    // test path of the tray); the caller names the port of the first linked device.
    void testAutoReport(const std::string& linkPortDesc, const std::string& bytes);
    // Stores the interconnection switch in the server settings.
    bool setHLHTEnabled(bool enabled);

    std::shared_ptr<MsgSendThreadManager> msgSendThreadManager();

    ProtoAdapter(const ProtoAdapter&) = delete;
    ProtoAdapter& operator=(const ProtoAdapter&) = delete;

private:
    ProtoAdapter();
    ~ProtoAdapter() override;

    struct Target;
    bool findTarget(const std::string& linkPortDesc, Target& target);
    // Queues a checked request on its port; the manager's code, or 17 without manager.
    int queueRequest(INTER_ST::MSGType type, const std::shared_ptr<INTER_ST::InterProtocolBase>& request,
                     const std::shared_ptr<DeviceBase>& device, em_Msg_Priority priority);
    // Decides whether a file request is local and, for a local one, confines its path.
    bool applyFilePolicy(INTER_ST::InterProtocolBase& request);
    int requestFileOrImage(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    void respond(const std::string& port, std::shared_ptr<INTER_ST::Pemo_Response> reply, int packageResult,
                 int commResult, int ackResult, const std::string& message = std::string());

    std::shared_ptr<MsgSendThreadManager> m_pMsgSendThreadManager;
    std::mutex m_managerMutex;
    std::shared_ptr<TransferEnvironment> m_environment;
};
