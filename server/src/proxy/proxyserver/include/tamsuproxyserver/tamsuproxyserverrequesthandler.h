#pragma once

// TamsuProxyServerRequestHandler: the server side of ProxyForServer. Each request
// method turns its RPC structure into the matching INTER_ST request and hands it to
// the request dispatcher, which delivers it to the core synchronously on the calling
// connection thread. Replies never pass through here; the bool result only tells the
// client that the server took the request. One handler serves every connection.

#include "tamsuproxyserver_global.h"

#include "ProxyForServer.h"

#include <memory>
#include <mutex>
#include <string>

namespace INTER_ST { class InterProtocolBase; }
namespace Tamsu { class IDispatcher; }

class TAMSUPROXYSERVER_EXPORT TamsuProxyServerRequestHandler : public Tamsu::Proxy::Comm::Interface::ProxyForServerIf
{
public:
    TamsuProxyServerRequestHandler() = default;
    TamsuProxyServerRequestHandler(const TamsuProxyServerRequestHandler& other);
    TamsuProxyServerRequestHandler& operator=(const TamsuProxyServerRequestHandler& other);
    ~TamsuProxyServerRequestHandler() override;

    void ping() override;
    bool send_Login_Request(const Tamsu::Proxy::Comm::Interface::ST_Register_Request& pack) override;
    bool send_Logout_Request(const Tamsu::Proxy::Comm::Interface::ST_UnRegister_Request& pack) override;
    bool send_HandShake_Request(const Tamsu::Proxy::Comm::Interface::ST_HandShake_Request& pack) override;
    bool send_Reconnect_SingleDevice_Request(const Tamsu::Proxy::Comm::Interface::ST_ReConnectSingle_Request& pack) override;
    bool send_Reconnect_AllDevices_Request(const Tamsu::Proxy::Comm::Interface::ST_ReConnectAll_Request& pack) override;
    bool send_ProtoData_Request(const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request& pack) override;
    bool send_ProtoDataFile_Request(const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Request& pack) override;
    bool send_SpecialProtoDataStarOrEnd_Request(
        const Tamsu::Proxy::Comm::Interface::ST_ProtolDataStartOrEnd_Request& pack) override;
    bool send_ModifyDeviceIp_Request(const Tamsu::Proxy::Comm::Interface::ST_ModifyDeviceIP_Request& pack) override;
    bool send_CancelOnePortMsgRequst_Request(const Tamsu::Proxy::Comm::Interface::ST_CancelOnePortMsg_Request& pack) override;
    bool send_CancelAllPortMsg_Request(const Tamsu::Proxy::Comm::Interface::ST_CancelAllPortMsg_Request& pack) override;
    bool send_CombinationPackage_Request(const Tamsu::Proxy::Comm::Interface::ST_CombinationPackage_Request& pack) override;
    bool send_ModifyComBaudRate_Request(const Tamsu::Proxy::Comm::Interface::ST_ModifyComBaudRate_Request& pack) override;
    bool send_MakeDeviceExclusive_Request(const Tamsu::Proxy::Comm::Interface::ST_MakeDeviceExclusive_Request& pack) override;
    bool send_EnabledLocalServerHLHT_Request(const Tamsu::Proxy::Comm::Interface::ST_EnabledLocalServerHLHT& pack) override;
    bool send_ExitPemoServer_Request(const Tamsu::Proxy::Comm::Interface::ST_ExitPemoServer& pack) override;
    bool send_protoDataImage_Request(const Tamsu::Proxy::Comm::Interface::ST_ProtolDataImage_Request& pack) override;

    // Hands a finished message to the dispatcher; drops it when none is set.
    void pushRequestPackageToSendList(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    // The client key of the latest request that carried a header.
    std::string getPackageKey() const;
    void setDispatcher(std::shared_ptr<Tamsu::IDispatcher> dispatcher);

private:
    void storePackageKey(const std::string& clientKey);

    std::string m_strPackageKey;
    std::shared_ptr<Tamsu::IDispatcher> m_dispatcher;
    mutable std::mutex m_mutex;
};
