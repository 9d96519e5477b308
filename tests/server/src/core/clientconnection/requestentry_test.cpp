// The request entry with a small test core: a Thrift client with its own callback
// server registers, sends data and gets the core's reply back, and the key it
// registered stays bound to its connection.

#include "rpctestsupport.h"

#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoserverclientconn/iservercontrol.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercore/clientmanager.h>
#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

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
        port = run.base();
        entry->setListenPort(port);
        entry->setRequestDistributor(core);
        ASSERT_TRUE(entry->init());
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
    } cases[] = {
        {[&] { connection.client.send_ProtoData_Request(data("ClientProxy_{b}", 7)); }, "send_ProtoData_Response"},
        {[&] {
             ST_ReConnectAll_Request r;
             r.m_requstHeader.m_strClientKey = "ClientProxy_{b}";
             r.m_requstHeader.m_label = 8;
             connection.client.send_Reconnect_AllDevices_Request(r);
         },
         "send_Reconnect_AllDevicesComplete_Response"},
    };
    std::size_t expected = 1;
    for (const Case& c : cases) {
        c.call();
        const auto calls = callback.callbacks->waitFor(++expected);
        ASSERT_EQ(calls.size(), expected);
        EXPECT_EQ(calls.back().name, c.callback);
        EXPECT_EQ(calls.back().header.m_packageResult, 50);
        EXPECT_EQ(calls.back().header.m_commResult, 7);
        EXPECT_EQ(calls.back().header.m_ackResult, 255);
    }
    EXPECT_EQ(core->requests.load(), 0);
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

    // The owner's replies still come to it, and nothing of the intruder's did before.
    first.client.send_ProtoData_Request(data("ClientProxy_{d}", 11));
    const auto calls = owner.callbacks->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "send_ProtoData_Response");
    EXPECT_EQ(calls[1].header.m_label, 11);
    EXPECT_TRUE(intruderCallback.callbacks->calls().empty());
}

TEST_F(RequestEntry, wrongCredentialsAndUnreachableCallbacksAreRefusedPromptly)
{
    LogCapture log;
    entry->setClientCredentials("operator", "s3cret");
    CallbackServer callback;
    ServerConnection connection(port);
    auto wrong = login("ClientProxy_{e}", callback.port());
    wrong.m_password = "guess";
    connection.client.send_Login_Request(wrong);
    EXPECT_EQ(log.count(" register refused: wrong user name or password."), 1u);
    EXPECT_EQ(log.count("guess"), 0u);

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
