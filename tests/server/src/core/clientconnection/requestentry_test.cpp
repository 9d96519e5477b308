// The request entry with a small test core: a Thrift client with its own callback
// server registers, sends data and gets the core's reply back, and the key it
// registered stays bound to its connection.

#include "rpctestsupport.h"

#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoserverclientconn/iservercontrol.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <QCoreApplication>
#include <QThread>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

using namespace RpcTest;

namespace {

// Answers every data request with a final reply of the same label and data.
class EchoCore : public IClientRequestDistributor
{
public:
    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, int) override
    {
        ++requests;
        if (request->msgtype_ == INTER_ST::MSG_PROTOL_DATA_REQUEST) {
            const auto& data = dynamic_cast<const INTER_ST::ProtolData_Request&>(*request);
            lastDeviceKey = data.m_strDeviceKey;
            auto reply = std::make_shared<INTER_ST::ProtolData_Response>();
            reply->packagekey_ = data.packagekey_;
            reply->proxyLabelNo = data.proxyLabelNo;
            reply->m_strDeviceKey = data.m_strDeviceKey;
            reply->m_response.data = data.m_request.data;
            reply->setErrorCode(0, 1, 0);
            TCPConnectionClient::instance()->responseToClient("port", reply);
        }
        return 0;
    }
    void clearClientAllRequstMsg(const std::string& clientKey) override { cancelledAll = clientKey; }
    void clearClientRequestMsgByPort(const std::string&, const std::string& deviceKey) override { cancelledPort = deviceKey; }

    std::atomic<int> requests{0};
    std::string lastDeviceKey;
    std::string cancelledAll;
    std::string cancelledPort;
};

class StopRecorder : public IServerControl
{
public:
    void stopServer() override { onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread(); ++stops; }
    std::atomic<int> stops{0};
    bool onMainThread = false;
};

class RequestEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PortRun run(1);
        run.release();
        entry->setListenPort(run.base());
        entry->setRequestDistributor(core);
        ASSERT_TRUE(entry->init());
        // The port it listens on: another program may take the one just released first.
        port = ServerProxyLaunch::instance()->listenPort();
    }
    void TearDown() override { entry->unInit(); }

    ST_Register_Request login(const std::string& key, std::uint16_t callbackPort, int label = 1)
    {
        ST_Register_Request request;
        request.m_requstHeader.m_label = label;
        request.m_requstHeader.m_strClientKey = key;
        request.m_strConnectionKey = "127.0.0.1_" + std::to_string(port);
        request.m_client_ipSet = {"127.0.0.1"};
        request.m_client_port = static_cast<int16_t>(callbackPort);
        request.m_client_name = "ClientProxy";
        request.m_client_version = "V4.2.0.18";
        return request;
    }
    static ST_ProtolData_Request data(const std::string& key, int label)
    {
        ST_ProtolData_Request request;
        request.m_requstHeader.m_label = label;
        request.m_requstHeader.m_strClientKey = key;
        request.m_onePort_RequstInfo.m_strDeviceKey = "dev";
        request.m_tgcrd.m_data = "xyz";
        return request;
    }

    std::shared_ptr<TCPConnectionClient> entry = TCPConnectionClient::instance();
    std::shared_ptr<EchoCore> core = std::make_shared<EchoCore>();
    std::uint16_t port = 0;
};

} // namespace

TEST_F(RequestEntry, registeredClientGetsLoginAndDataReplies)
{
    CallbackServer callback;
    ServerConnection connection(port);
    EXPECT_TRUE(connection.client.send_Login_Request(login("ClientProxy_{a}", callback.port())));
    auto calls = callback.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "send_Login_Response");
    EXPECT_EQ(calls[0].header.m_ackResult, 0);
    EXPECT_EQ(calls[0].header.m_commResult, 1);
    EXPECT_EQ(calls[0].header.m_label, 1);
    EXPECT_NE(calls[0].text.find("m_strConnectionKey=127.0.0.1_" + std::to_string(port)), std::string::npos);
    EXPECT_TRUE(ClientManager::instance().isRegisteredClient("ClientProxy_{a}"));
    EXPECT_TRUE(TCPConnectionClient::instance()->isClientPeerLocal("ClientProxy_{a}")) << "registered over loopback";
    EXPECT_FALSE(TCPConnectionClient::instance()->isClientPeerLocal("ClientProxy_{unknown}"));

    EXPECT_TRUE(connection.client.send_ProtoData_Request(data("ClientProxy_{a}", 42)));
    EXPECT_EQ(core->lastDeviceKey, "dev");
    calls = callback.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "send_ProtoData_Response");
    EXPECT_EQ(calls[1].header.m_label, 42);
    EXPECT_EQ(calls[1].header.m_packageResult, 0);
    EXPECT_NE(calls[1].text.find("m_data=xyz"), std::string::npos);

    ST_HandShake_Request handshake;
    handshake.m_requstHeader.m_strClientKey = "ClientProxy_{a}";
    handshake.m_requstHeader.m_label = 3;
    handshake.m_handshake = "handshake";
    connection.client.send_HandShake_Request(handshake);
    calls = callback.callbacks->waitFor(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].name, "send_HandShake_Response");
    EXPECT_NE(calls[2].text.find("m_server_HandShake=handshake"), std::string::npos);
}

TEST_F(RequestEntry, unregisteredRequestsGetTheRefusalTriple)
{
    CallbackServer callback;
    ServerConnection connection(port);
    connection.client.send_Login_Request(login("ClientProxy_{b}", callback.port()));
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    // The registration is lost while the callback connection stays.
    ClientManager::instance().removeClientKey_Registered("ClientProxy_{b}");

    struct Case {
        std::function<void()> call;
        const char* callback;
        bool carriesResult = true; // a handshake answer carries only its label and text
    } cases[] = {
        // First, so that a second reply to it would show in the place of the next one's.
        {[&] {
             ST_HandShake_Request r;
             r.m_requstHeader.m_strClientKey = "ClientProxy_{b}";
             r.m_requstHeader.m_label = 6;
             r.m_handshake = "handshake";
             connection.client.send_HandShake_Request(r);
         },
         "send_HandShake_Response", false},
        {[&] { connection.client.send_ProtoData_Request(data("ClientProxy_{b}", 7)); }, "send_ProtoData_Response"},
        {[&] {
             ST_ReConnectAll_Request r;
             r.m_requstHeader.m_strClientKey = "ClientProxy_{b}";
             r.m_requstHeader.m_label = 8;
             connection.client.send_Reconnect_AllDevices_Request(r);
         },
         "send_Reconnect_AllDevicesComplete_Response"},
        // Each refusal but the last is followed by another: a second reply to one shows.
        {[&] {
             ST_ModifyDeviceIP_Request r;
             r.m_requstHeader.m_strClientKey = "ClientProxy_{b}";
             r.m_requstHeader.m_label = 9;
             r.m_onePort_RequstInfo.m_strDeviceKey = "dev";
             r.m_strNewIpAddr = "127.0.0.9";
             connection.client.send_ModifyDeviceIp_Request(r);
         },
         "send_ModifyDeviceIp_Response"},
        {[&] {
             ST_ProtolDataFile_Request r;
             r.m_requstHeader.m_strClientKey = "ClientProxy_{b}";
             r.m_requstHeader.m_label = 11;
             r.m_onePort_RequstInfo.m_strDeviceKey = "dev";
             r.m_strFilePath = "/tmp/unsent.bin";
             connection.client.send_ProtoDataFile_Request(r);
         },
         "send_ProtoDataFile_Response"},
        {[&] { connection.client.send_ProtoData_Request(data("ClientProxy_{b}", 10)); }, "send_ProtoData_Response"},
    };
    std::size_t expected = 1;
    for (const Case& c : cases) {
        c.call();
        const auto calls = callback.callbacks->waitFor(++expected);
        ASSERT_EQ(calls.size(), expected);
        EXPECT_EQ(calls.back().name, c.callback);
        if (!c.carriesResult)
            continue;
        EXPECT_EQ(calls.back().header.m_packageResult, 50);
        EXPECT_EQ(calls.back().header.m_commResult, 7);
        EXPECT_EQ(calls.back().header.m_ackResult, 255);
    }
    EXPECT_EQ(core->requests.load(), 0);
}

// A reply the core hands over empty is dropped; the client is served on.
TEST_F(RequestEntry, anEmptyReplyIsDroppedAndTheClientIsServedOn)
{
    CallbackServer callback;
    ServerConnection connection(port);
    connection.client.send_Login_Request(login("ClientProxy_{l}", callback.port()));
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    entry->responseToClient("port", nullptr);
    EXPECT_TRUE(connection.client.send_ProtoData_Request(data("ClientProxy_{l}", 14)));
    const auto calls = callback.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].header.m_label, 14);
}

// Replies to the device finder's own requests (sorting, cascade queries, the connection
// check) go back to the finder instead of to a client; a client's reply does not.
TEST_F(RequestEntry, theFindersOwnRepliesGoToTheFinder)
{
    std::vector<std::pair<std::string, std::int32_t>> reached;
    entry->setDeviceFinderSink([&reached](const std::string& port, TCPConnectionClient::Message reply) {
        reached.emplace_back(port, reply->msgSourceType_);
    });
    for (const std::int32_t source : {INTER_ST::MSG_SOURCE_SORT, INTER_ST::MSG_SOURCE_CASCADE, INTER_ST::MSG_SOURCE_HEARTBEAT,
                                      INTER_ST::MSG_SOURCE_CLIENT}) {
        auto reply = std::make_shared<INTER_ST::ProtolData_Response>();
        reply->packagekey_ = "ClientProxy_{nobody}";
        reply->msgSourceType_ = source;
        entry->responseToClient("LAN.port", reply);
    }
    entry->setDeviceFinderSink(nullptr);
    const std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"LAN.port", INTER_ST::MSG_SOURCE_SORT}, {"LAN.port", INTER_ST::MSG_SOURCE_CASCADE}, {"LAN.port", INTER_ST::MSG_SOURCE_HEARTBEAT}};
    EXPECT_EQ(reached, expected);
}

// The server's status goes to each client by the connection key it logged in with; a
// client that gave none gets no status.
TEST_F(RequestEntry, serverStatusGoesOnlyToClientsWithAConnectionKey)
{
    CallbackServer keyedCallback;
    CallbackServer keylessCallback;
    ServerConnection keyed(port);
    ServerConnection keyless(port);
    ASSERT_TRUE(keyed.client.send_Login_Request(login("ClientProxy_{s}", keyedCallback.port())));
    ST_Register_Request noKey = login("ClientProxy_{t}", keylessCallback.port());
    noKey.m_strConnectionKey.clear();
    ASSERT_TRUE(keyless.client.send_Login_Request(noKey));
    ASSERT_TRUE(keyedCallback.callbacks->waitUntil(1));
    ASSERT_TRUE(keylessCallback.callbacks->waitUntil(1));

    entry->sendServerStatusResponse(false);
    const auto keyedCalls = keyedCallback.callbacks->waitFor(2);
    ASSERT_EQ(keyedCalls.size(), 2u);
    EXPECT_EQ(keyedCalls[1].name, "send_ServerConnectStatus_Response");
    EXPECT_NE(keyedCalls[1].text.find("127.0.0.1_" + std::to_string(port)), std::string::npos);

    // Replies to one client keep their order: a status would come before this one.
    ST_HandShake_Request handshake;
    handshake.m_requstHeader.m_strClientKey = "ClientProxy_{t}";
    handshake.m_requstHeader.m_label = 5;
    handshake.m_handshake = "handshake";
    keyless.client.send_HandShake_Request(handshake);
    const auto keylessCalls = keylessCallback.callbacks->waitFor(2);
    ASSERT_GE(keylessCalls.size(), 2u);
    EXPECT_EQ(keylessCalls[1].name, "send_HandShake_Response");
    EXPECT_EQ(keylessCallback.callbacks->count(), 2u);
}

TEST_F(RequestEntry, closingTheConnectionUnregistersTheClient)
{
    LogCapture log;
    CallbackServer callback;
    {
        ServerConnection connection(port);
        connection.client.send_Login_Request(login("ClientProxy_{c}", callback.port()));
        ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    }
    EXPECT_TRUE(log.waitFor("!!!  Invalid Unregister request, remove connection. "));
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{c}"));
    EXPECT_FALSE(TCPConnectionClient::instance()->isClientPeerLocal("ClientProxy_{c}")) << "the binding ends with it";
    EXPECT_EQ(log.levelOf("!!!  Invalid Unregister request"), 2);
}

// A logout ends the key it names: a key the connection does not own leaves the
// connection's own client registered and served; the owner's logout is answered and ends it.
TEST_F(RequestEntry, aLogoutEndsOnlyTheKeyItNames)
{
    CallbackServer callback;
    ServerConnection connection(port);
    connection.client.send_Login_Request(login("ClientProxy_{l}", callback.port()));
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);

    ST_UnRegister_Request stranger;
    stranger.m_requstHeader.m_label = 2;
    stranger.m_requstHeader.m_strClientKey = "ClientProxy_{stranger}";
    connection.client.send_Logout_Request(stranger);
    connection.client.send_ProtoData_Request(data("ClientProxy_{l}", 3));
    // The stranger's answer goes to the stranger's key, which has no callback here.
    auto calls = callback.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "send_ProtoData_Response");
    EXPECT_EQ(calls[1].header.m_label, 3);
    EXPECT_EQ(calls[1].header.m_ackResult, 0);
    EXPECT_TRUE(ClientManager::instance().isRegisteredClient("ClientProxy_{l}"));

    ST_UnRegister_Request own;
    own.m_requstHeader.m_label = 4;
    own.m_requstHeader.m_strClientKey = "ClientProxy_{l}";
    connection.client.send_Logout_Request(own);
    calls = callback.callbacks->waitFor(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].name, "send_Logout_Response");
    EXPECT_EQ(calls[2].header.m_label, 4);
    EXPECT_EQ(calls[2].header.m_ackResult, 0);
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{l}"));
    EXPECT_EQ(core->requests.load(), 1);
}

TEST_F(RequestEntry, aKeyBelongsToTheConnectionThatRegisteredIt)
{
    LogCapture log;
    CallbackServer owner;
    CallbackServer intruderCallback;
    ServerConnection first(port);
    ServerConnection second(port);
    first.client.send_Login_Request(login("ClientProxy_{d}", owner.port()));
    ASSERT_EQ(owner.callbacks->waitFor(1).size(), 1u);

    second.client.send_ProtoData_Request(data("ClientProxy_{d}", 9));
    ST_CancelAllPortMsg_Request cancel;
    cancel.m_requstHeader.m_strClientKey = "ClientProxy_{d}";
    second.client.send_CancelAllPortMsg_Request(cancel);
    ST_UnRegister_Request logout;
    logout.m_requstHeader.m_strClientKey = "ClientProxy_{d}";
    second.client.send_Logout_Request(logout);
    second.client.send_Login_Request(login("ClientProxy_{d}", intruderCallback.port(), 10));
    EXPECT_EQ(core->requests.load(), 0);
    EXPECT_TRUE(core->cancelledAll.empty());
    EXPECT_TRUE(ClientManager::instance().isRegisteredClient("ClientProxy_{d}"));
    EXPECT_EQ(log.count("was registered on another connection"), 3u);
    EXPECT_EQ(log.count("is registered on another connection, register refused."), 1u);

    // The owner's replies still come to it; the intruder hears only its refusal.
    first.client.send_ProtoData_Request(data("ClientProxy_{d}", 11));
    const auto calls = owner.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "send_ProtoData_Response");
    EXPECT_EQ(calls[1].header.m_label, 11);
    const auto refusal = intruderCallback.callbacks->waitFor(1);
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_EQ(refusal[0].name, "send_Login_Response");
    EXPECT_EQ(refusal[0].header.m_ackResult, 255);
}

// A connection that holds a key of its own cannot send with another connection's key either.
TEST_F(RequestEntry, aConnectionWithItsOwnKeyCannotUseAnothers)
{
    CallbackServer owner;
    CallbackServer other;
    ServerConnection first(port);
    ServerConnection second(port);
    first.client.send_Login_Request(login("ClientProxy_{o}", owner.port()));
    ASSERT_EQ(owner.callbacks->waitFor(1).size(), 1u);
    second.client.send_Login_Request(login("ClientProxy_{p}", other.port()));
    ASSERT_EQ(other.callbacks->waitFor(1).size(), 1u);

    second.client.send_ProtoData_Request(data("ClientProxy_{o}", 9));
    second.client.send_ProtoData_Request(data("ClientProxy_{p}", 10));
    const auto calls = other.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].header.m_label, 10);
    EXPECT_EQ(core->requests.load(), 1) << "only the connection's own request reaches the core";
}

TEST_F(RequestEntry, wrongCredentialsAndUnreachableCallbacksAreRefusedPromptly)
{
    LogCapture log;
    entry->setClientCredentials("operator", "s3cret");
    CallbackServer callback;
    ServerConnection connection(port);
    auto wrong = login("ClientProxy_{e}", callback.port());
    wrong.m_password = "guess";
    const auto started = std::chrono::steady_clock::now();
    connection.client.send_Login_Request(wrong);
    EXPECT_EQ(log.count(" register refused: wrong user name or password."), 1u);
    EXPECT_EQ(log.count("guess"), 0u);
    // The client is told at once instead of waiting out its time-out.
    const auto refusal = callback.callbacks->waitFor(1);
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_EQ(refusal[0].name, "send_Login_Response");
    EXPECT_EQ(refusal[0].header.m_packageResult, 50);
    EXPECT_EQ(refusal[0].header.m_commResult, 7);
    EXPECT_EQ(refusal[0].header.m_ackResult, 255);
    EXPECT_EQ(refusal[0].header.m_label, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{e}"));

    // A callback port where nothing listens: the call returns at once, the dial fails
    // on its own thread and nothing is registered.
    PortRun closed(1);
    closed.release();
    auto right = login("ClientProxy_{e}", closed.base());
    right.m_userName = "operator";
    right.m_password = "s3cret";
    EXPECT_TRUE(connection.client.send_Login_Request(right));
    EXPECT_TRUE(log.waitFor("---error, failed to connect to client proxy"));
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{e}"));
    EXPECT_EQ(log.count("s3cret"), 0u);
    entry->setClientCredentials("", "");
}

TEST_F(RequestEntry, exitRequestRunsOnTheMainThread)
{
    auto stop = std::make_shared<StopRecorder>();
    entry->setPemoServerStub(stop);
    CallbackServer callback;
    ServerConnection connection(port);
    connection.client.send_Login_Request(login("ClientProxy_{f}", callback.port()));
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    ST_ExitPemoServer request;
    request.m_clientKey = "ClientProxy_{f}";
    EXPECT_FALSE(connection.client.send_ExitPemoServer_Request(request));
    EXPECT_EQ(stop->stops.load(), 0) << "not on the connection thread";
    for (int i = 0; i < 2000 && stop->stops.load() == 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_EQ(stop->stops.load(), 1);
    EXPECT_TRUE(stop->onMainThread);
}

TEST_F(RequestEntry, oneConnectionOwnsOneKeyAndTheServerKeysAreReserved)
{
    LogCapture log;
    CallbackServer first;
    CallbackServer second;
    ServerConnection connection(port);
    connection.client.send_Login_Request(login("ClientProxy_{g}", first.port()));
    ASSERT_EQ(first.callbacks->waitFor(1).size(), 1u);

    // A second key on the same connection is refused and the first stays usable.
    connection.client.send_Login_Request(login("ClientProxy_{h}", second.port(), 2));
    const auto refusal = second.callbacks->waitFor(1);
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_EQ(refusal[0].name, "send_Login_Response");
    EXPECT_EQ(refusal[0].header.m_ackResult, 255);
    EXPECT_EQ(refusal[0].header.m_label, 2);
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{h}"));
    EXPECT_TRUE(ClientManager::instance().isRegisteredClient("ClientProxy_{g}"));
    EXPECT_EQ(log.count("connection already owns clientKey [ClientProxy_{g}]"), 1u);
    connection.client.send_ProtoData_Request(data("ClientProxy_{g}", 5));
    const auto calls = first.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].header.m_label, 5);

    // The server's own keys cannot be registered, on any connection.
    for (const char* reserved : {INTER_ST::CHECK_DEVCONNECT_CLIENT_KEY, INTER_ST::AUTO_CONNECT_DEVICE_CLIENT_KEY,
                                 INTER_ST::UI_CONNECT_DEVICE_CLIENT_KEY}) {
        CallbackServer callback;
        ServerConnection other(port);
        other.client.send_Login_Request(login(reserved, callback.port()));
        const auto answer = callback.callbacks->waitFor(1);
        ASSERT_EQ(answer.size(), 1u) << reserved;
        EXPECT_EQ(answer[0].header.m_ackResult, 255) << reserved;
        EXPECT_FALSE(ClientManager::instance().isRegisteredClient(reserved)) << reserved;
    }
    EXPECT_EQ(log.count("is reserved for the server itself, register refused."), 3u);
}

namespace {

// A Thrift connection to the server from a chosen loopback source address.
struct SourcedConnection
{
    SourcedConnection(const std::string& source, std::uint16_t port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, source.c_str(), &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        connected = ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
            ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
        socket = std::make_shared<apache::thrift::transport::TSocket>(fd);
        socket->setRecvTimeout(5000);
        auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket);
        auto protocol = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
            std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport), Tamsu::kMonitorServiceName);
        client = std::make_unique<ProxyForServerClient>(protocol);
    }
    // True when the server has closed (or shut down) the connection.
    bool closedByServer()
    {
        std::uint8_t byte = 0;
        try {
            return socket->read(&byte, 1) == 0;
        } catch (const apache::thrift::transport::TTransportException&) {
            return false;
        }
    }
    bool connected = false;
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    std::unique_ptr<ProxyForServerClient> client;
};

class LimitedRequestEntry : public RequestEntry
{
protected:
    void SetUp() override
    {
        entry->setConnectionLimits(600, 8);
        RequestEntry::SetUp();
    }
    void TearDown() override
    {
        RequestEntry::TearDown();
        entry->setConnectionLimits(30000, 16);
    }
};

} // namespace

TEST_F(LimitedRequestEntry, idleConnectionsAreClosedSoANewClientIsServed)
{
    LogCapture log;
    // Every one of the 64 connection slots is held by a connection that pinged once.
    std::vector<std::unique_ptr<SourcedConnection>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<SourcedConnection>("127.0.0." + std::to_string(2 + i / 8), port));
        ASSERT_TRUE(idle.back()->connected);
        ASSERT_NO_THROW(idle.back()->client->ping());
    }
    CallbackServer callback;
    ServerConnection connection(port);
    EXPECT_NO_THROW(connection.client.send_Login_Request(login("ClientProxy_{i}", callback.port())));
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    EXPECT_NO_THROW(connection.client.send_ProtoData_Request(data("ClientProxy_{i}", 12)));
    ASSERT_EQ(callback.callbacks->waitFor(2).size(), 2u);
    EXPECT_TRUE(idle.front()->closedByServer());
    EXPECT_TRUE(log.waitFor("closed, no message within 600 ms"));
    // A registered connection may idle: it is still served after the time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_NO_THROW(connection.client.send_ProtoData_Request(data("ClientProxy_{i}", 13)));
    EXPECT_EQ(callback.callbacks->waitFor(3).size(), 3u);
}

TEST_F(LimitedRequestEntry, onePeerAddressHoldsAtMostItsShare)
{
    LogCapture log;
    std::vector<std::unique_ptr<SourcedConnection>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(std::make_unique<SourcedConnection>("127.0.0.20", port));
        ASSERT_NO_THROW(held.back()->client->ping());
    }
    // The server accepts a connection once it has data; the ninth gets no answer.
    SourcedConnection extra("127.0.0.20", port);
    EXPECT_THROW(extra.client->ping(), apache::thrift::transport::TTransportException);
    EXPECT_TRUE(log.waitFor("connection from 127.0.0.20 refused"));
    SourcedConnection otherPeer("127.0.0.21", port);
    EXPECT_NO_THROW(otherPeer.client->ping());
    // A freed slot is usable again.
    held.pop_back();
    std::unique_ptr<SourcedConnection> again;
    for (int attempt = 0; attempt < 100; ++attempt) {
        again = std::make_unique<SourcedConnection>("127.0.0.20", port);
        try {
            again->client->ping();
            break;
        } catch (const apache::thrift::transport::TTransportException&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_NO_THROW(again->client->ping());
}


namespace {

// A loopback port whose accept queue is full: a connect to it hangs until the port is
// released (the next retry of the connect is then refused).
class HangingPort
{
public:
    HangingPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ok = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listener, 0) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        port = ntohs(address.sin_port);
        // The one connection the queue holds, never accepted.
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ok = ok && ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~HangingPort() { release(); }
    void release()
    {
        for (int* fd : {&m_filler, &m_listener}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
    bool ok = false;
    std::uint16_t port = 0;

private:
    int m_listener = -1;
    int m_filler = -1;
};

} // namespace

// The callbacks are dialled one after another: while the first connection's callback of
// a key is still to be dialled, a second connection's login with that key is refused
// and the first one's login goes through.
TEST_F(RequestEntry, aKeyStillBeingDialledForOneConnectionIsRefusedToAnother)
{
    HangingPort hanging;
    ASSERT_TRUE(hanging.ok);
    CallbackServer first;
    CallbackServer second;
    ServerConnection slow(port);
    ServerConnection owner(port);
    ServerConnection other(port);
    // This dial holds the dialler until the port is released.
    EXPECT_TRUE(slow.client.send_Login_Request(login("ClientProxy_{j}", hanging.port)));
    EXPECT_TRUE(owner.client.send_Login_Request(login("ClientProxy_{k}", first.port(), 2)));
    EXPECT_TRUE(other.client.send_Login_Request(login("ClientProxy_{k}", second.port(), 3)));
    hanging.release();

    const auto accepted = first.callbacks->waitFor(1);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].name, "send_Login_Response");
    EXPECT_EQ(accepted[0].header.m_label, 2);
    EXPECT_EQ(accepted[0].header.m_ackResult, 0);
    const auto refused = second.callbacks->waitFor(1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].name, "send_Login_Response");
    EXPECT_EQ(refused[0].header.m_label, 3);
    EXPECT_EQ(refused[0].header.m_ackResult, 255);
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{j}"));

    // The key is the first connection's.
    owner.client.send_ProtoData_Request(data("ClientProxy_{k}", 4));
    const auto calls = first.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].header.m_label, 4);
    EXPECT_EQ(second.callbacks->count(), 1u);
}

namespace {

// A loopback port that takes connections into its queue without accepting them: it
// tells whether anything dialled it.
class DialWitness
{
public:
    DialWitness()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ok = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listener, 4) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        port = ntohs(address.sin_port);
    }
    ~DialWitness() { ::close(m_listener); }
    bool dialled() const
    {
        pollfd waiting{m_listener, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }
    bool ok = false;
    std::uint16_t port = 0;

private:
    int m_listener = -1;
};

} // namespace

// A login whose connection closes while its callback waits to be dialled is dropped:
// nothing dials the address of a client that has gone.
TEST_F(RequestEntry, aLoginWhoseConnectionClosedBeforeItsDialIsNeverDialled)
{
    LogCapture log;
    HangingPort hanging;
    DialWitness gone;
    ASSERT_TRUE(hanging.ok && gone.ok);
    CallbackServer later;
    ServerConnection slow(port);
    // This dial holds the dialler until the port is released.
    EXPECT_TRUE(slow.client.send_Login_Request(login("ClientProxy_{m}", hanging.port)));
    {
        ServerConnection leaving(port);
        EXPECT_TRUE(leaving.client.send_Login_Request(login("ClientProxy_{n}", gone.port)));
    }
    ASSERT_TRUE(log.waitFor(" strClientKey is not found in thread!!!")) << "the closed connection is unregistered";
    ServerConnection next(port);
    EXPECT_TRUE(next.client.send_Login_Request(login("ClientProxy_{o}", later.port())));
    hanging.release();
    // The dials run one after another: once the later login is answered, the dropped one
    // has had its turn.
    ASSERT_EQ(later.callbacks->waitFor(1).size(), 1u);
    EXPECT_FALSE(gone.dialled());
    EXPECT_FALSE(ClientManager::instance().isRegisteredClient("ClientProxy_{n}"));
}
