#pragma once

// TCPConnectionClient: the bridge between the RPC server and the server core. init()
// builds the request and reply dispatchers and starts the RPC server; update() receives
// every client request on the connection thread that carried it (one at a time, under
// the request notifier's lock) and handles registration, unregistration, handshake,
// the cancels and the exit request itself, refuses clients that are not registered and
// hands the rest to the request distribution. responseToClient() is the single exit of
// every reply.
//
// A client key belongs to the connection that registered it: requests that name a key
// registered on another connection are refused without a reply, and a live key cannot
// be registered again from another connection. One connection owns one key: a login
// with another key on a connection that owns one is refused. The server's own client
// keys cannot be registered. A refused registration is answered with a login response
// carrying (50, 7, 255), dialled to the registering peer. Registration dials the client's
// callback server at the registering connection's peer address only, on a thread of
// its own, so the request notifier is never held while dialling.

#include "clientpeertable.h"
#include "pemoserverclientconn_global.h"

#include <tamsumsgdispatcher/iobserver.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace INTER_ST { class InterProtocolBase; class Pemo_Response; }
namespace Tamsu { class ReplyDispatcher; }
class TamsuProxyServerResponseHandler;
class IClientRequestDistributor;
class IServerControl;
class CallbackDialer;

class PEMOSERVERCLIENTCONN_EXPORT TCPConnectionClient : public Tamsu::NOTIFY::IObserver,
                                                         public std::enable_shared_from_this<TCPConnectionClient>
{
public:
    using Message = std::shared_ptr<INTER_ST::InterProtocolBase>;
    // Receives the replies to the server's own device-finder requests with their port text.
    using DeviceFinderSink = std::function<void(const std::string& port, Message reply)>;

    static std::shared_ptr<TCPConnectionClient> instance();
    ~TCPConnectionClient() override;

    // True when the RPC server listens.
    bool init();
    // Stops the RPC server and the registration dialler, then releases the reply
    // dispatcher (joining its worker) and the response handler.
    void unInit();

    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;
    void responseToClient(const std::string& port, Message reply);
    // One status reply to every registered client.
    void sendServerStatusResponse(bool status);

    void setPemoServerStub(const std::shared_ptr<IServerControl>& stub);
    void setRequestDistributor(std::shared_ptr<IClientRequestDistributor> distributor);
    void setDeviceFinderSink(DeviceFinderSink sink);
    // The user name and password a registration must carry; both empty by default, so
    // an installation without configured credentials accepts empty ones.
    void setClientCredentials(const std::string& userName, const std::string& password);
    // True when the key is registered and the RPC connection that registered it comes
    // from this computer (a loopback address or an address of this host's network
    // cards). Only the connection's peer address counts, never what the client sends.
    bool isClientPeerLocal(const std::string& clientKey);
    // The listen port; 0 (the default) means the configured ListenPort.
    void setListenPort(std::uint64_t port);
    // Overrides the configured IdleConnectionTimeOut and MaxConnectionsPerAddress for
    // the next init (0 switches a limit off).
    void setConnectionLimits(std::uint64_t idleTimeoutMs, std::uint64_t maxConnectionsPerAddress);

    TCPConnectionClient(const TCPConnectionClient&) = delete;
    TCPConnectionClient& operator=(const TCPConnectionClient&) = delete;

private:
    TCPConnectionClient();

    struct PendingRegistration
    {
        std::string clientKey;
        std::uint64_t ticket = 0;
    };

    std::shared_ptr<TamsuProxyServerResponseHandler> responseHandler();
    enum class KeyOwner { Nobody, ThisConnection, OtherConnection };
    // Which connection the key is registered on (Nobody: not registered), asked of the
    // registry once.
    KeyOwner ownerOf(const std::string& clientKey, const std::string& threadId);
    // Registered, and registered on the calling connection.
    bool isClientOfThisConnection(const std::string& clientKey, const std::string& threadId);
    bool isRegisteredElsewhere(const std::string& clientKey, const std::string& threadId);

    void registerServer(const Message& request);
    void completeRegistration(const Message& request, const std::string& threadId, const std::string& clientIp,
                              std::uint64_t ticket, bool connected);
    bool isRegistrationCurrent(const std::string& threadId, std::uint64_t ticket);
    // Answers a refused registration with a login response carrying (50, 7, 255).
    void refuseRegistration(const Message& request, const std::string& threadId, const std::string& clientIp);
    void refuseRegistrationLocked(const Message& request, const std::string& threadId, const std::string& clientIp);
    void unRegisterServer(const Message& request);
    void unAuthorizedRequestResponse(const Message& request);
    void replyUnAuthorized(const Message& request, std::shared_ptr<INTER_ST::Pemo_Response> reply);
    void exitServer(const Message& request);
    void handleRegisteredRequest(const Message& request);

    mutable std::mutex m_memberMutex;
    std::shared_ptr<TamsuProxyServerResponseHandler> m_pReponseHandler;
    std::shared_ptr<Tamsu::ReplyDispatcher> m_replyDispatcher;
    std::weak_ptr<IServerControl> m_pemoServerStub;
    std::shared_ptr<IClientRequestDistributor> m_distributor;
    DeviceFinderSink m_deviceFinderSink;
    std::string m_requiredUserName;
    std::string m_requiredPassword;
    std::uint64_t m_listenPort = 0;
    bool m_limitsSet = false;
    std::uint64_t m_idleTimeoutMs = 0;
    std::uint64_t m_maxConnectionsPerAddress = 0;

    // Registrations whose callback connection is being dialled, by connection thread.
    std::mutex m_registrationMutex;
    std::map<std::string, PendingRegistration> m_pendingRegistrations;
    std::uint64_t m_nextTicket = 0;
    std::unique_ptr<CallbackDialer> m_dialer;
    // The peer address of each registered key's registering connection.
    ClientPeerTable m_clientPeers;
};
