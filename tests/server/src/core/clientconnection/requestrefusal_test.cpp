// Requests of a client whose registration is gone: each is refused with exactly one
// reply of its own kind, carrying the refusal triple, and none reaches the core.

#include "rpctestsupport.h"

#include <pemoserverclientconn/iclientrequestdistributor.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <pemoservercore/clientmanager.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace RpcTest;

namespace {

// Logs a client in to a real listener, removes its registration while the connection stays open,
// and checks what comes back for requests sent afterwards. CountingCore takes the place of the
// request distributor and counts whatever is handed to it. Replies arrive at a separate callback
// server, which records them in order, so the test finds each one by its position after the login
// reply. Login must complete before the key is removed, and the requests must follow the removal.
class CountingCore : public IClientRequestDistributor
{
public:
    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase>, int) override
    {
        ++requests;
        return 0;
    }
    void clearClientAllRequstMsg(const std::string&) override {}
    void clearClientRequestMsgByPort(const std::string&, const std::string&) override {}

    // Atomic, so the test can read the count whichever thread the distributor is called on.
    std::atomic<int> requests{0};
};

constexpr char kKey[] = "ClientProxy_{refused}";

ST_Package_Request_Header headerOf(int label)
{
    ST_Package_Request_Header header;
    header.m_label = label;
    header.m_strClientKey = kKey;
    return header;
}

} // namespace

TEST(RequestRefusal, eachRequestOfALostRegistrationGetsOneRefusalOfItsOwnKind)
{
    PortRun run(1);
    // The reserved port has to be given up before init(), or the listener could not bind it.
    run.release();
    const std::shared_ptr<TCPConnectionClient> entry = TCPConnectionClient::instance();
    const auto core = std::make_shared<CountingCore>();
    entry->setListenPort(run.base());
    entry->setRequestDistributor(core);
    ASSERT_TRUE(entry->init());
    // The port it listens on: another program may take the one just released first.
    const std::uint16_t port = ServerProxyLaunch::instance()->listenPort();
    // Runs on a failed ASSERT too. Being declared before callback and connection, it is destroyed
    // after them, so the listener stops last.
    struct Stop
    {
        ~Stop() { TCPConnectionClient::instance()->unInit(); }
    } stop;

    CallbackServer callback;
    ServerConnection connection(port);
    ST_Register_Request login;
    login.m_requstHeader = headerOf(1);
    login.m_strConnectionKey = "127.0.0.1_" + std::to_string(port);
    login.m_client_ipSet = {"127.0.0.1"};
    // A port above 32767 turns negative here but keeps its 16 bits: 40000 is passed as -25536.
    login.m_client_port = static_cast<int16_t>(callback.port());
    login.m_client_name = "ClientProxy";
    connection.client.send_Login_Request(login);
    ASSERT_EQ(callback.callbacks->waitFor(1).size(), 1u);
    // Only now is the registration gone. The wait above ensures the login was answered first, and
    // that answer is recorded call 0.
    ClientManager::instance().removeClientKey_Registered(kKey);

    const struct {
        std::function<void(int)> send;
        const char* callback;
    } cases[] = {
        {[&](int label) {
             ST_ProtolDataStartOrEnd_Request r;
             r.m_requstHeader = headerOf(label);
             r.m_strDeviceKey = "dev";
             r.m_nSpecailMsgId = 3;
             connection.client.send_SpecialProtoDataStarOrEnd_Request(r);
         },
         "send_SpecialProtoDataStarOrEnd_Response"},
        {[&](int label) {
             ST_MakeDeviceExclusive_Request r;
             r.m_requstHeader = headerOf(label);
             r.m_strDeviceKey = "dev";
             r.m_bMakeDeviceExclusive = true;
             connection.client.send_MakeDeviceExclusive_Request(r);
         },
         "send_MakeDeviceExclusive_Response"},
        {[&](int label) {
             ST_ReConnectSingle_Request r;
             r.m_requstHeader = headerOf(label);
             r.m_strDeviceKey = "dev";
             connection.client.send_Reconnect_SingleDevice_Request(r);
         },
         "send_Reconnect_SingleDeviceComplete_Response"},
    };
    // Each refusal is followed by a data request's: a second reply to one shows in its place.
    std::size_t expected = 1;
    int label = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        c.send(label);
        ST_ProtolData_Request data;
        data.m_requstHeader = headerOf(label + 1);
        data.m_onePort_RequstInfo.m_strDeviceKey = "dev";
        connection.client.send_ProtoData_Request(data);
        // Counts the login reply plus two per case: 3, 5, 7. In the first case the refusal is
        // therefore calls[1] and the data reply calls[2].
        expected += 2;
        const auto calls = callback.callbacks->waitFor(expected);
        // Stops the test before the indexing below could run past a short list.
        ASSERT_EQ(calls.size(), expected);
        EXPECT_EQ(calls[expected - 2].name, c.callback);
        EXPECT_EQ(calls[expected - 2].header.m_label, label);
        EXPECT_EQ(calls[expected - 2].header.m_packageResult, 50);
        EXPECT_EQ(calls[expected - 2].header.m_commResult, 7);
        EXPECT_EQ(calls[expected - 2].header.m_ackResult, 255);
        EXPECT_EQ(calls[expected - 1].name, "send_ProtoData_Response");
        EXPECT_EQ(calls[expected - 1].header.m_label, label + 1);
        label += 2;
    }
    // Covers the login and all six later requests, the data requests included.
    EXPECT_EQ(core->requests.load(), 0);
}
