// The RPC endpoint with a recording core: every ProxyForServer method arrives as its
// INTER_ST request, odd calls get the exact answers, and a closed connection turns
// into the unregister of source type 5.

#include "rpctestsupport.h"

#include <pemoservercore/inter_st_requests.h>
#include <tamsuproxycomminterface/monitorserverlaunch.h>
#include <tamsumsgdispatcher/notify.h>
#include <tamsumsgdispatcher/requestdispatcher.h>
#include <tamsuproxyserver/tamsuproxyserverresponsehandler.h>
#include <tamsuproxyserver/threadidtext.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <gtest/gtest.h>

using namespace RpcTest;

namespace {

// Stands where the server's core would: added to a Notify as observer, it keeps each message in
// arrival order. Messages come in on the endpoint's threads while the test reads from its own, so
// the list is touched under the mutex alone.
class RecordingCore : public Tamsu::NOTIFY::IObserver
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override
    {
        // Called without the mutex held, so the hook may take its time or query this object.
        // Because the message is stored afterwards, a test that has waited for message n also sees
        // what the hook wrote for it.
        if (onUpdate) {
            onUpdate();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back(std::move(message));
        }
        m_cond.notify_all();
    }
    std::shared_ptr<INTER_ST::InterProtocolBase> waitForMessage(std::size_t index)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Indices start at 0, so index 0 needs one stored message. The result of the wait is
        // ignored and the size tested again below: a time-out ends in a null pointer, which the
        // tests must check before use.
        m_cond.wait_for(lock, kWait, [&] { return m_messages.size() > index; });
        return m_messages.size() > index ? m_messages[index] : nullptr;
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages.size();
    }

    // Runs on the delivering thread before the message is recorded; set it before any
    // connection is made.
    std::function<void()> onUpdate;

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> m_messages;
};

// Gives each test its own core and running endpoint, so message indices start at 0 in each of
// them.
class RpcEndpoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto notify = std::make_shared<Tamsu::NOTIFY::Notify>();
        notify->add(core);
        PortRun run(1);
        // The run holds its port until released; the endpoint could not bind it otherwise.
        run.release();
        // A failure here skips the test body, but gtest still calls TearDown, so uninitServerProxy
        // also runs after a failed start.
        ASSERT_TRUE(handler.initServerProxy(std::make_shared<Tamsu::RequestDispatcher>(notify), run.base()));
        // The port it listens on: another program may take the one just released first.
        port = ServerProxyLaunch::instance()->listenPort();
    }
    void TearDown() override { handler.uninitServerProxy(); }

    // Declared before the handler and therefore destroyed after it.
    std::shared_ptr<RecordingCore> core = std::make_shared<RecordingCore>();
    TamsuProxyServerResponseHandler handler;
    std::uint16_t port = 0;
};

ST_Package_Request_Header header(int label)
{
    ST_Package_Request_Header h;
    h.m_label = label;
    h.m_strClientKey = "ClientProxy_{k}";
    // Goes out as a signed -1 and is expected in the core as the largest unsigned 64-bit value,
    // see dataCheck.
    h.m_timeout = -1;
    return h;
}

// A frame whose values would show a wrong conversion: a byte above 127, unequal address bytes that
// betray a swapped order, and data that begins with a zero byte.
ST_ProtoData_ThirdGenerationComm frame()
{
    ST_ProtoData_ThirdGenerationComm f;
    // 0xFE does not fit a signed byte and travels as -2; the core must see 254 again.
    f.m_sourceAddress = static_cast<int8_t>(0xFE);
    f.m_boardAddress = std::string("\x34\x12", 2);
    f.m_code = 1;
    f.m_registerUnitAddress = std::string("\x06\x05\x04\x03", 4);
    f.m_validDataLength = 5; // unlike the data: carried as it is
    // The explicit length matters: built from the bare literal, the string would end at the
    // leading zero byte and be empty.
    f.m_data = std::string("\x00\x01\x02", 3);
    return f;
}

// An endpoint on a port of its own that lets each address hold that many connections,
// with no idle time-out.
struct LimitedEndpoint
{
    explicit LimitedEndpoint(std::size_t perPeer)
    {
        auto notify = std::make_shared<Tamsu::NOTIFY::Notify>();
        notify->add(core);
        RpcConnectionLimits limits;
        limits.idleTimeoutMs = 0;
        limits.maxConnectionsPerPeer = perPeer;
        // Set before the server starts, so the very first connection already falls under the
        // limits.
        handler.setConnectionLimits(limits);
        run.release();
        started = handler.initServerProxy(std::make_shared<Tamsu::RequestDispatcher>(notify), run.base());
        // The port it listens on: another program may take the one just released first.
        m_port = ServerProxyLaunch::instance()->listenPort();
    }
    // Runs at the end of the test's scope, so connections declared after the endpoint are closed
    // before the server is stopped.
    ~LimitedEndpoint() { handler.uninitServerProxy(); }
    std::uint16_t port() const { return m_port; }

    std::shared_ptr<RecordingCore> core = std::make_shared<RecordingCore>();
    TamsuProxyServerResponseHandler handler;
    PortRun run{1};
    // ASSERT_TRUE cannot be used in a constructor, so the outcome is kept here for the test to
    // assert first.
    bool started = false;

private:
    std::uint16_t m_port = 0;
};

} // namespace

TEST_F(RpcEndpoint, everyMethodArrivesAsItsRequest)
{
    ServerConnection connection(port);
    ProxyForServerClient& c = connection.client;
    using Check = std::function<void(const INTER_ST::InterProtocolBase&)>;
    // One row per remote method: how to call it, what the call must answer, and what must arrive
    // at the core.
    struct Case {
        const char* method;
        std::function<bool()> call;
        INTER_ST::MSGType type;
        // The answer is checked apart from the arrival: the HLHT, exit and image calls expect
        // false, yet their requests must still reach the core.
        bool result;
        // Null where the type and the common header fields, checked in the loop for each row, are
        // enough.
        Check check;
    };
    // Shared by the single data request and the first part of the combination, which must be
    // converted alike. A message of another class makes the reference cast throw, which gtest
    // reports as a failure of the test.
    const auto dataCheck = [](const INTER_ST::InterProtocolBase& m) {
        const auto& r = dynamic_cast<const INTER_ST::ProtolData_Request&>(m);
        // Sign extension is expected: -1 becomes 2^64 - 1, not 2^32 - 1.
        EXPECT_EQ(r.m_timeout, static_cast<std::uint64_t>(-1));
        EXPECT_EQ(r.m_strDeviceKey, "dev");
        EXPECT_EQ(r.m_nPackageRWType, 1);
        EXPECT_EQ(r.m_request.sourceAddress, 0xFE);
        // The bytes keep the order they were sent in; 34 12 is not turned into a number or
        // swapped.
        EXPECT_EQ(r.m_request.boardAddress, (std::vector<std::uint8_t>{0x34, 0x12}));
        EXPECT_EQ(r.m_request.registerUnitAddress, (std::vector<std::uint8_t>{6, 5, 4, 3}));
        EXPECT_EQ(r.m_request.validDataLength, 5u);
        EXPECT_EQ(r.m_request.data, (std::vector<std::uint8_t>{0, 1, 2}));
        EXPECT_TRUE(r.m_bIsRegisterAddrSelfIncreasing);
    };
    // Lives outside the table because two rows capture it by reference, and their calls run later,
    // in the loop.
    ST_ProtolData_Request data;
    data.m_requstHeader = header(7);
    data.m_onePort_RequstInfo.m_strDeviceKey = "dev";
    data.m_onePort_RequstInfo.m_nPackageRWType = 1;
    data.m_tgcrd = frame();
    data.m_bIsRegisterAddrSelfIncreasing = true;

    std::vector<Case> cases = {
        {"send_Login_Request",
         [&] {
             ST_Register_Request r;
             r.m_requstHeader = header(1);
             // The interface has a signed 16-bit port: 50000 is sent as 50000 - 65536 = -15536,
             // and the check below wants 50000 back.
             r.m_client_port = static_cast<int16_t>(50000);
             r.m_client_ipSet = {"127.0.0.1"};
             r.m_strConnectionKey = "127.0.0.1_18951";
             return c.send_Login_Request(r);
         },
         INTER_ST::MSG_REGISTER_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             const auto& r = dynamic_cast<const INTER_ST::Register_Request&>(m);
             EXPECT_EQ(r.m_clientPort, 50000);
             EXPECT_EQ(r.m_strConnectionKey, "127.0.0.1_18951");
             EXPECT_EQ(r.m_clientIpSet.size(), 1u);
         }},
        {"send_Logout_Request",
         [&] {
             ST_UnRegister_Request r;
             r.m_requstHeader = header(2);
             return c.send_Logout_Request(r);
         },
         INTER_ST::MSG_UNREGISTER_REQUEST, true, nullptr},
        {"send_HandShake_Request",
         [&] {
             ST_HandShake_Request r;
             // Zero is a label like any other here; the handshake must arrive with it all the
             // same.
             r.m_requstHeader = header(0);
             r.m_handshake = "handshake";
             return c.send_HandShake_Request(r);
         },
         INTER_ST::MSG_HANDSHAKE_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::Handshake_Request&>(m).m_handshake, "handshake");
         }},
        {"send_Reconnect_SingleDevice_Request",
         [&] {
             ST_ReConnectSingle_Request r;
             r.m_requstHeader = header(3);
             r.m_strDeviceKey = "port@desc";
             return c.send_Reconnect_SingleDevice_Request(r);
         },
         INTER_ST::MSG_SINGLE_RECONNECT_DEVICE_REQUEST, true, nullptr},
        {"send_Reconnect_AllDevices_Request",
         [&] {
             ST_ReConnectAll_Request r;
             r.m_requstHeader = header(4);
             return c.send_Reconnect_AllDevices_Request(r);
         },
         INTER_ST::MSG_RECONNECT_ALL_DEVICE_REQUEST, true, nullptr},
        {"send_ProtoData_Request", [&] { return c.send_ProtoData_Request(data); }, INTER_ST::MSG_PROTOL_DATA_REQUEST, true,
         dataCheck},
        {"send_ProtoDataFile_Request",
         [&] {
             ST_ProtolDataFile_Request r;
             r.m_requstHeader = header(8);
             r.m_strFilePath = "a.bin";
             r.m_bBroadcast = true;
             return c.send_ProtoDataFile_Request(r);
         },
         INTER_ST::MSG_PROTOL_DATA_FILE_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             const auto& r = dynamic_cast<const INTER_ST::ProtolDataFile_Request&>(m);
             EXPECT_EQ(r.m_strFilePath, "a.bin");
             EXPECT_FALSE(r.m_bIsRequestLocalDevice) << "unset optional flag arrives as false";
         }},
        {"send_SpecialProtoDataStarOrEnd_Request",
         [&] {
             ST_ProtolDataStartOrEnd_Request r;
             r.m_requstHeader = header(9);
             r.m_nSpecailMsgId = -2;
             r.m_nStartOrEndFlag = 1;
             r.m_bIsEnabledSpecialPackForAllPort = true;
             // The setter also marks the field as present; Thrift leaves an optional field out of
             // the message when that mark is missing.
             r.__set_m_isEnabledDeviceHeartBeat(true);
             return c.send_SpecialProtoDataStarOrEnd_Request(r);
         },
         INTER_ST::MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             const auto& r = dynamic_cast<const INTER_ST::SpecialProtolDataStartOrEnd_Request&>(m);
             // Stays negative, unlike the timeout, which the core holds as an unsigned number.
             EXPECT_EQ(r.m_nSpecialMsgId, -2);
             EXPECT_EQ(r.m_nStartOrEndFlag, 1);
             EXPECT_TRUE(r.m_bIsEnabledSpecialPackForAllPort);
             EXPECT_TRUE(r.m_isEnabledDeviceHeartBeat);
         }},
        {"send_ModifyDeviceIp_Request",
         [&] {
             ST_ModifyDeviceIP_Request r;
             r.m_requstHeader = header(10);
             r.m_strNewIpAddr = "10.0.0.7";
             return c.send_ModifyDeviceIp_Request(r);
         },
         INTER_ST::MSG_MODIFY_DEVICE_IP_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::ModifyDeviceIp_Request&>(m).m_strNewIpAddr, "10.0.0.7");
         }},
        {"send_CancelOnePortMsgRequst_Request",
         [&] {
             ST_CancelOnePortMsg_Request r;
             r.m_requstHeader = header(11);
             r.m_strDeviceKey = "dev";
             return c.send_CancelOnePortMsgRequst_Request(r);
         },
         INTER_ST::MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST, true, nullptr},
        {"send_CancelAllPortMsg_Request",
         [&] {
             ST_CancelAllPortMsg_Request r;
             r.m_requstHeader = header(12);
             return c.send_CancelAllPortMsg_Request(r);
         },
         INTER_ST::MSG_CANCEL_CLIENT_ALL_SEND_REQUEST, true, nullptr},
        {"send_CombinationPackage_Request",
         [&] {
             ST_CombinationPackage_Request r;
             r.m_requstHeader = header(13);
             r.m_list_requestData = {data, data};
             // Both parts start as copies with label 7. Giving the second one 14, while the outer
             // header has 13, shows that a part keeps its own label and does not take over that of
             // its neighbour or of the package.
             r.m_list_requestData[1].m_requstHeader.m_label = 14;
             return c.send_CombinationPackage_Request(r);
         },
         INTER_ST::MSG_COMBINATION_PACKAGE_REQUEST, true,
         [&](const INTER_ST::InterProtocolBase& m) {
             const auto& r = dynamic_cast<const INTER_ST::CombinationPackage_Request&>(m);
             // A fatal assertion returns from this lambda alone, which is enough to keep the
             // indexing below from running past the list.
             ASSERT_EQ(r.m_listDataRequest.size(), 2u);
             EXPECT_EQ(r.m_listDataRequest[1].proxyLabelNo, 14u);
             dataCheck(r.m_listDataRequest[0]);
         }},
        {"send_ModifyComBaudRate_Request",
         [&] {
             ST_ModifyComBaudRate_Request r;
             r.m_requstHeader = header(15);
             r.m_nNewBaudRate = 115200;
             return c.send_ModifyComBaudRate_Request(r);
         },
         INTER_ST::MSG_MODIFY_BAUD_RATE_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::ModifyBaudRate_Request&>(m).m_nNewBaudRate, 115200);
         }},
        {"send_MakeDeviceExclusive_Request",
         [&] {
             ST_MakeDeviceExclusive_Request r;
             r.m_requstHeader = header(16);
             r.m_bMakeDeviceExclusive = true;
             return c.send_MakeDeviceExclusive_Request(r);
         },
         INTER_ST::MSG_EXCLUSIVE_DEVICE_REQUEST, true,
         [](const INTER_ST::InterProtocolBase& m) {
             EXPECT_TRUE(dynamic_cast<const INTER_ST::ExclusiveDevice_Request&>(m).m_bMakeDeviceExclusive);
         }},
        {"send_EnabledLocalServerHLHT_Request",
         [&] {
             ST_EnabledLocalServerHLHT r;
             r.m_requstHeader = header(17);
             return c.send_EnabledLocalServerHLHT_Request(r);
         },
         INTER_ST::MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST, false, nullptr},
        {"send_ExitPemoServer_Request",
         [&] {
             ST_ExitPemoServer r;
             // This request is filled with a bare key and no header, so the core still gets its
             // package key but sees label 0.
             r.m_clientKey = "ClientProxy_{k}";
             return c.send_ExitPemoServer_Request(r);
         },
         INTER_ST::MSG_EXIT_PEMO_SERVER_REQUEST, false,
         [](const INTER_ST::InterProtocolBase& m) { EXPECT_EQ(m.proxyLabelNo, 0u); }},
        {"send_protoDataImage_Request",
         [&] {
             ST_ProtolDataImage_Request r;
             r.m_requstHeader = header(18);
             r.m_nImageFormat = 5;
             return c.send_protoDataImage_Request(r);
         },
         INTER_ST::MSG_PROTOL_DATA_IMAGE_REQUEST, false,
         [](const INTER_ST::InterProtocolBase& m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::ProtolDataImageRequest&>(m).m_nImageFormat, 5);
         }},
    };
    // Relies on each call producing exactly one message: row n is matched with message n, so an
    // additional or lost message would shift all rows after it.
    std::size_t index = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.method);
        EXPECT_EQ(testCase.call(), testCase.result);
        auto message = core->waitForMessage(index++);
        // Fatal on purpose, since the lines below use the pointer.
        ASSERT_TRUE(message);
        EXPECT_EQ(message->msgtype_, testCase.type);
        EXPECT_EQ(message->packagekey_, "ClientProxy_{k}");
        // 0 marks a request that a client sent; the unregister made from a closed connection has
        // 5.
        EXPECT_EQ(message->msgSourceType_, 0);
        // A request of its own, not a part of a combination: its replies go out as such.
        EXPECT_FALSE(message->bIsSubPackageOfCombination);
        if (testCase.check) {
            testCase.check(*message);
        }
    }
    // Throws if the connection no longer answers, so neither the logout nor the exit request in
    // the table may have closed it.
    c.ping();
}

// The generated client has no method for an unknown name, so the call is written and its reply
// read by hand, field by field.
TEST_F(RpcEndpoint, unknownMethodAndServiceGetTheLibraryAnswers)
{
    ServerConnection connection(port);
    auto& protocol = *connection.protocol;
    protocol.writeMessageBegin("send_Nothing_Request", apache::thrift::protocol::T_CALL, 0);
    // An empty argument structure, borrowed from ping, keeps the message well formed, so the
    // server can skip the body and stay in step with the stream.
    ProxyForServer_ping_pargs().write(&protocol);
    protocol.writeMessageEnd();
    protocol.getTransport()->writeEnd();
    // The message is buffered until here; without the flush the read below would wait for a reply
    // to a call never sent.
    protocol.getTransport()->flush();
    std::string name;
    apache::thrift::protocol::TMessageType type;
    int32_t seqid = 0;
    protocol.readMessageBegin(name, type, seqid);
    apache::thrift::TApplicationException error;
    // The body of an exception reply is a TApplicationException, which must be read in full before
    // the connection can be used for the ping below.
    error.read(&protocol);
    protocol.readMessageEnd();
    EXPECT_EQ(type, apache::thrift::protocol::T_EXCEPTION);
    EXPECT_EQ(name, "send_Nothing_Request");
    EXPECT_EQ(error.getType(), apache::thrift::TApplicationException::UNKNOWN_METHOD);
    EXPECT_STREQ(error.what(), "Invalid method name: 'send_Nothing_Request'");
    // The connection goes on.
    connection.client.ping();

    // Another service name ends the connection after the exception reply.
    auto socket = std::make_shared<apache::thrift::transport::TSocket>("127.0.0.1", port);
    // A server that never answered would then fail the test after ten seconds instead of hanging
    // it.
    socket->setRecvTimeout(10000);
    auto buffered = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket);
    // The multiplexed protocol puts the service name in front of each method name, so even ping is
    // addressed to a service the endpoint does not offer.
    auto other = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
        std::make_shared<apache::thrift::protocol::TBinaryProtocol>(buffered), "OtherServer");
    buffered->open();
    ProxyForServerClient stranger(other);
    // The first call still gets a proper exception reply; the second finds the connection closed.
    // For that one the base exception type suffices, as the point is that no answer comes.
    EXPECT_THROW(stranger.ping(), apache::thrift::TApplicationException);
    EXPECT_THROW(stranger.ping(), apache::thrift::TException);
}

TEST_F(RpcEndpoint, closedConnectionBecomesUnregisterOfSourceFive)
{
    LogCapture log;
    {
        // The ping makes sure the server has taken up the connection before the end of this scope
        // closes it.
        ServerConnection connection(port);
        connection.client.ping();
    }
    // Being message 0, the unregister also shows that the ping before it was not passed on to the
    // core.
    auto message = core->waitForMessage(0);
    ASSERT_TRUE(message);
    const auto& unregister = dynamic_cast<const INTER_ST::UNRegister_Request&>(*message);
    EXPECT_EQ(unregister.msgtype_, INTER_ST::MSG_UNREGISTER_REQUEST);
    EXPECT_EQ(unregister.msgSourceType_, 5);
    // No login was made on this connection, so there is no client key to report, and the
    // connection key is a fixed text with two spaces in it.
    EXPECT_TRUE(unregister.packagekey_.empty());
    EXPECT_EQ(unregister.m_strConnectionKey, "unknown  clientConnectionKey");
    // Waited for, not just counted, because the line is written on the server's side and may come
    // a little after the message.
    EXPECT_TRUE(log.waitFor(" server proxy: client was deleted !!!"));
    EXPECT_EQ(log.count(" server proxy : new client was connected .  clent ip :  127.0.0.1"), 1u);
}

// A call whose arguments cannot be decoded ends its connection at once, while the
// client still holds it open: the rest of the stream can no longer be trusted.
TEST_F(RpcEndpoint, undecodableArgumentsEndTheConnection)
{
    LogCapture log;
    ServerConnection connection(port);
    auto& protocol = *connection.protocol;
    protocol.writeMessageBegin("ping", apache::thrift::protocol::T_CALL, 0);
    // ping takes no arguments, but a reader must still skip a field it does not know, and to skip
    // a text it has to read the length first. The -1 makes that fail in the middle of the message.
    protocol.writeFieldBegin("pack", apache::thrift::protocol::T_STRING, 9);
    protocol.writeI32(-1); // a text of negative length
    protocol.getTransport()->writeEnd();
    protocol.getTransport()->flush();

    // The client's connection object is still alive here, so the unregister can only stem from the
    // server ending the connection.
    auto lost = core->waitForMessage(0);
    ASSERT_TRUE(lost) << "the connection was kept after the broken call";
    EXPECT_EQ(lost->msgSourceType_, 5);
    EXPECT_EQ(log.levelOf("TProtocolException 2:"), 3);
    std::string name;
    apache::thrift::protocol::TMessageType type;
    int32_t seqid = 0;
    // No exception reply is sent for such a call: the client's read meets the end of the
    // connection.
    EXPECT_THROW(protocol.readMessageBegin(name, type, seqid), apache::thrift::transport::TTransportException);
}

// The core looks up the client address of the connection thread that delivers to it:
// the client's address while the connection is open; nothing, and a level-3 line, for
// the unregister of the closed connection, whose entry is already gone.
TEST_F(RpcEndpoint, theCoreFindsTheAddressOfTheConnectionThatDeliversToIt)
{
    LogCapture log;
    // Needs no lock of its own: the connection thread appends before update() takes the core's
    // mutex, and the test reads after waitForMessage(1) has taken the same one.
    std::vector<std::string> addresses; // written before each message is recorded
    core->onUpdate = [&] {
        // A start value that is neither an address nor empty tells a lookup that clears the text
        // from one that leaves it untouched.
        std::string ip = "unset";
        // The hook runs on the thread that delivers the message, so the id asked for is that of
        // the connection's own thread.
        handler.getCleintIpOfThreadId(Tamsu::Proxy::Server::currentThreadIdText(), ip);
        addresses.push_back(ip);
    };
    {
        ServerConnection connection(port);
        ST_Register_Request login;
        login.m_requstHeader = header(1);
        login.m_client_port = static_cast<int16_t>(50000);
        login.m_client_ipSet = {"127.0.0.1"};
        connection.client.send_Login_Request(login);
    }
    // Message 0 is the login and message 1 the unregister, so two addresses have been noted by
    // now.
    auto lost = core->waitForMessage(1);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->msgSourceType_, 5);
    EXPECT_EQ(addresses, (std::vector<std::string>{"127.0.0.1", ""}));
    EXPECT_EQ(log.levelOf("no find strThreadId: "), 3);

    // Asked from the test's own thread this time, which the endpoint has never seen.
    std::string ip = "unset";
    handler.getCleintIpOfThreadId(Tamsu::Proxy::Server::currentThreadIdText(), ip);
    EXPECT_TRUE(ip.empty()) << "a thread that serves no connection";
}

// One connection per address: a second one is shut down at once and its end is no lost
// client (nothing reaches the core); the first one's end is, and frees the address.
TEST(RpcEndpointLimits, aConnectionBeyondTheAddresssLimitIsShutAndItsEndIsNoLostClient)
{
    LogCapture log;
    LimitedEndpoint endpoint(1);
    ASSERT_TRUE(endpoint.started);
    auto& core = endpoint.core;
    {
        ServerConnection first(endpoint.port());
        // The answer proves that the first connection holds the only place before the second one
        // tries.
        first.client.ping();
        {
            ServerConnection second(endpoint.port());
            // Opening the refused connection succeeds; the refusal shows at the first call, which
            // finds the connection shut.
            EXPECT_THROW(second.client.ping(), apache::thrift::transport::TTransportException);
        }
        EXPECT_TRUE(log.waitFor(" server proxy : connection from 127.0.0.1 refused, it already holds 1 connections ."));
        // The server must be done with the refused connection before the count below means
        // anything; checked earlier, a zero could just be a message still to come.
        EXPECT_TRUE(log.waitFor(" ------------deleteContext-------threadid:  ", 1));
        first.client.ping(); // the first one is served on
        EXPECT_EQ(core->count(), 0u) << "the refused connection's end reached the core";
    }
    auto lost = core->waitForMessage(0);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->msgSourceType_, 5);
    {
        // Connects as soon as the core has heard of the lost client, so the place must be given
        // back before the core is told, or this ping could be refused.
        ServerConnection again(endpoint.port());
        again.client.ping();
    }
    ASSERT_TRUE(core->waitForMessage(1));
    EXPECT_TRUE(log.waitFor(" server proxy: client was deleted !!!", 2));
    // Three connections have ended, but the refused one leaves no message: 3 - 1 = 2.
    EXPECT_EQ(core->count(), 2u);
    EXPECT_EQ(log.count(" refused, it already holds "), 1u);
}

// A closed connection gives back only its own place: with two per address, one closed
// of two lets one more in, not two.
TEST(RpcEndpointLimits, aClosedConnectionFreesOnePlaceOfItsAddress)
{
    LogCapture log;
    LimitedEndpoint endpoint(2);
    ASSERT_TRUE(endpoint.started);
    auto& core = endpoint.core;
    {
        ServerConnection first(endpoint.port());
        first.client.ping();
        {
            ServerConnection second(endpoint.port());
            second.client.ping();
        }
        // Waits until the server has noticed the close; a third connection made earlier could
        // still find both places taken.
        ASSERT_TRUE(core->waitForMessage(0)) << "the second connection's end was not seen";
        ServerConnection third(endpoint.port());
        EXPECT_NO_THROW(third.client.ping());
        // First and third now fill the two places. Had the close freed more than one, this
        // connection would be served.
        ServerConnection fourth(endpoint.port());
        EXPECT_THROW(fourth.client.ping(), apache::thrift::transport::TTransportException);
        EXPECT_TRUE(log.waitFor(" server proxy : connection from 127.0.0.1 refused, it already holds 2 connections ."));
    }
}

TEST_F(RpcEndpoint, theLibrarysReportsGoToTheLogNotToTheConsole)
{
    LogCapture log;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
        // Connects and leaves without a call: the processor meets the end of input.
        ServerConnection connection(port);
    }
    // Results are collected first and asserted after both captures have been fetched: a fatal
    // assertion in between would return with the console still captured. Waiting inside the
    // capture also catches output that the server thread writes late.
    auto message = core->waitForMessage(0);
    const bool logged = log.waitFor("RPC library: TTransportException3No more data to read.");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(message);
    EXPECT_TRUE(logged);
    // A client that just leaves is logged at level 2, while the undecodable call above is logged
    // at 3.
    EXPECT_EQ(log.levelOf("RPC library: TTransportException3"), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

TEST(RpcEndpointStart, allTenPortsTakenFailsAndALaterAttemptServes)
{
    LogCapture log;
    // Holds ten ports in a row from base() on, so that each port the start tries is taken.
    PortRun run(10);
    ASSERT_TRUE(run.valid());
    auto core = std::make_shared<RecordingCore>();
    auto notify = std::make_shared<Tamsu::NOTIFY::Notify>();
    notify->add(core);
    auto dispatcher = std::make_shared<Tamsu::RequestDispatcher>(notify);
    TamsuProxyServerResponseHandler first;
    EXPECT_FALSE(first.initServerProxy(dispatcher, run.base()));
    // One line for the whole failed start, not one for each port tried.
    EXPECT_EQ(log.count("initServerProxy has transportException,errInfo:failed to bind on server socket"), 1u);
    EXPECT_EQ(log.levelOf("initServerProxy has transportException"), 3);

    // The retry builds the server from its own handlers, which hold the dispatcher.
    run.release(9);
    TamsuProxyServerResponseHandler second;
    // The surplus 65536 must fall away when the port is cut to 16 bits: with a base of 20000,
    // 85536 becomes 20000 again. From there the attempts move up to the one port released, 20009
    // in this example.
    ASSERT_TRUE(second.initServerProxy(dispatcher, run.base() + 65536));
    {
        ServerConnection connection(static_cast<std::uint16_t>(run.base() + 9));
        ST_HandShake_Request handshake;
        handshake.m_requstHeader.m_strClientKey = "K";
        EXPECT_TRUE(connection.client.send_HandShake_Request(handshake));
    }
    // The handshake is message 0, so the failed first start has delivered nothing to the core they
    // share.
    auto message = core->waitForMessage(0);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->msgtype_, INTER_ST::MSG_HANDSHAKE_REQUEST);
    second.uninitServerProxy();
}
