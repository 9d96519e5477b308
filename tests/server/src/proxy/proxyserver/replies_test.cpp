// The reply road: INTER_ST replies handed to the response handler reach the right
// client's callback server as the right ProxyForClient call, filled as the interface
// says; the conversions' own rules are checked on the structures.

#include "rpctestsupport.h"
#include "threadstate.h"

#include <pemoservercore/inter_st_responses.h>
#include <tamsuproxyserver/replyconversions.h>
#include <tamsuproxyserver/tamsuproxyserverresponsehandler.h>
#include <tamsuproxycomminterface/rpclimits.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

using namespace RpcTest;

namespace {

template <class Reply>
std::shared_ptr<Reply> reply(const std::string& key, std::uint64_t label)
{
    auto message = std::make_shared<Reply>();
    message->packagekey_ = key;
    message->proxyLabelNo = label;
    return message;
}

INTER_ST::DevicePortData port()
{
    INTER_ST::DevicePortData data;
    data.deviceKey = "dev";
    data.deviceLinkStatus = 2;
    data.serverInfo.ipAddresses = {"10.0.0.2", "10.0.0.1", "10.0.0.2"};
    INTER_ST::CascadeData lan;
    lan.linkType = INTER_ST::LINK_TYPE_LAN;
    lan.communicationProtocol = 2.9;
    lan.lanAdditional.communicationPort = 40000;
    lan.lanAdditional.localNetCardIp = "10.0.0.1";
    INTER_ST::CascadeData usb;
    usb.linkType = INTER_ST::LINK_TYPE_USB;
    usb.communicationProtocol = -1.5;
    usb.usbAdditional.usbCommunicationName = "USB.Port.1.Hub.2";
    data.cascadeDatas = {lan, usb};
    return data;
}

} // namespace

TEST(RpcReplies, eachReplyTypeReachesItsCallback)
{
    CallbackServer second;
    CallbackServer first;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", first.port(), "A"));
    ASSERT_TRUE(handler.createClient("127.0.0.1", second.port(), "B"));

    auto data = reply<INTER_ST::ProtolData_Response>("B", 0x100000007ull);
    data->m_errorCode.m_PackageResults = 70000;
    data->m_errorCode.m_commResult = 1;
    data->m_errorCode.m_nAckResult = 255;
    data->m_response.data = {1, 2, 3};
    auto report = reply<INTER_ST::DeviceAutoReport_Response>("", 99);
    report->m_response.label = 7;
    auto status = reply<INTER_ST::ServerConnectStatus_Response>("", 0);
    status->m_clientKey = "A";
    status->m_serverStatus = true;
    auto handshake = reply<INTER_ST::Handshake_Response>("A", 3);
    handshake->m_strServerHandshake = "handshake";
    handshake->setErrorCode(0, 1, 0);
    auto list = reply<INTER_ST::ReconnectAllEquipmentComplete_Response>("A", 4);
    list->m_deviceDataList = {port()};
    auto baud = reply<INTER_ST::ModifyDeviceIp_Response>("A", 5);
    baud->msgtype_ = INTER_ST::MSG_MODIFY_BAUD_RATE_RESPONSE;
    auto combination = reply<INTER_ST::CombinationPackage_Response>("A", 6);
    combination->m_listDataResponse.resize(2);
    auto exclusive = reply<INTER_ST::ExclusiveDevice_Response>("A", 8);

    struct Case {
        std::shared_ptr<INTER_ST::InterProtocolBase> message;
        RecordingCallbacks* receiver;
        const char* callback;
        std::vector<std::string> parts;
    } cases[] = {
        {data, second.callbacks.get(), "send_ProtoData_Response",
         {"m_label=7,", "m_packageResult=4464,", "m_ackResult=255,", "m_msg=0)", std::string("m_data=\x01\x02\x03"),
          // The i8 flag prints as a character: the NUL byte must be part of the text.
          std::string("m_bIsSubPackageOfCombination=") + '\0' + ")"}},
        {handshake, first.callbacks.get(), "send_HandShake_Response",
         {"m_label=3,", "m_packageResult=0, m_commResult=0, m_ackResult=0, m_msg=<null>", "m_server_HandShake=handshake"}},
        {status, first.callbacks.get(), "send_ServerConnectStatus_Response", {"m_clientKey=A,", "m_serverStatus=1)"}},
        {list, first.callbacks.get(), "send_Reconnect_AllDevicesComplete_Response",
         {"m_deviceTypeCount=2,", "m_netCardList={10.0.0.1, 10.0.0.2}", "m_deviceLinkStatus=2)", "m_communicationProtocol=2)",
          "m_communicationProtocol=-1)", "m_nCommunicationPort=-25536,", "m_strDeviceNetCardIp=10.0.0.1)",
          "m_strUsbCommunicationName=USB.Port.1.Hub.2)"}},
        {baud, first.callbacks.get(), "send_ModifyDeviceIp_Response", {"m_label=5,"}},
        {combination, first.callbacks.get(), "send_CombinationPackage_Response", {"m_protoDataRsp_List=[ST_ProtolData_Response("}},
        {exclusive, first.callbacks.get(), "send_MakeDeviceExclusive_Response", {"m_strClientKey=A,"}},
    };
    std::size_t expectedFirst = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        const std::size_t before = c.receiver->calls().size();
        handler.update(c.message);
        const auto calls = c.receiver->waitFor(before + 1);
        ASSERT_GT(calls.size(), before);
        EXPECT_EQ(calls[before].name, c.callback);
        for (const std::string& part : c.parts) {
            EXPECT_NE(calls[before].text.find(part), std::string::npos) << part << " in " << calls[before].text;
        }
        expectedFirst += c.receiver == first.callbacks.get() ? 1 : 0;
    }
    // The data reply went to B alone; the auto report goes to every client, with its
    // frame's label; cancel replies send nothing.
    handler.update(reply<INTER_ST::CancelClientAllRequest_Response>("A", 1));
    handler.update(reply<INTER_ST::CancelClientRequestByPort_Response>("A", 1));
    handler.update(report);
    const auto toFirst = first.callbacks->waitFor(expectedFirst + 1);
    const auto toSecond = second.callbacks->waitFor(2);
    ASSERT_EQ(toFirst.size(), expectedFirst + 1);
    ASSERT_EQ(toSecond.size(), 2u);
    EXPECT_EQ(toFirst.back().name, "send_DeviceAutoReport_Response");
    EXPECT_EQ(toFirst.back().header.m_label, 7);
    EXPECT_EQ(toSecond.back().name, "send_DeviceAutoReport_Response");
}

namespace {

// A callback server whose data callback waits until the test opens the gate.
class GatedCallbacks : public RecordingCallbacks
{
public:
    bool send_ProtoData_Response(const ST_ProtolData_Response& pack) override
    {
        {
            std::unique_lock<std::mutex> lock(m_gateMutex);
            m_entered = true;
            m_gateCond.notify_all();
            m_gateCond.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
        }
        return RecordingCallbacks::send_ProtoData_Response(pack);
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_gateMutex);
        return m_gateCond.wait_for(lock, std::chrono::seconds(20), [this] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        m_open = true;
        m_gateCond.notify_all();
    }

private:
    std::mutex m_gateMutex;
    std::condition_variable m_gateCond;
    bool m_entered = false;
    bool m_open = false;
};

// A client's callback server on a free loopback port whose data callback is gated.
struct GatedServer
{
    GatedServer()
        : callbacks(std::make_shared<GatedCallbacks>())
        , thread(std::make_shared<Tamsu::Service::MonitorServerState>(std::make_shared<ProxyForClientProcessor>(callbacks), nullptr),
                 false)
    {
        PortRun run(1);
        run.release();
        thread.setPort(run.base());
        thread.start();
    }
    ~GatedServer() { thread.stop(); }
    std::uint16_t port() const { return thread.getPort(); }

    std::shared_ptr<GatedCallbacks> callbacks;
    Tamsu::ServerThread thread;
};

} // namespace

TEST(RpcReplies, aBlockingClientDoesNotHoldTheRepliesToOthers)
{
    LogCapture log;
    GatedServer slowServer;
    const auto& gated = slowServer.callbacks;
    CallbackServer fast;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", slowServer.port(), "slow"));
    ASSERT_TRUE(handler.createClient("127.0.0.1", fast.port(), "fast"));

    handler.update(reply<INTER_ST::ProtolData_Response>("slow", 1));
    ASSERT_TRUE(gated->waitEntered());
    // While the call to the slow client is under way, another reply to it waits for its
    // writer, and the fast one gets its reply.
    handler.update(reply<INTER_ST::ProtolData_Response>("slow", 3));
    handler.update(reply<INTER_ST::Handshake_Response>("slow", 4));
    handler.update(reply<INTER_ST::ProtolData_Response>("fast", 2));
    const auto calls = fast.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].header.m_label, 2);
    gated->open();
    const auto slowCalls = gated->waitFor(3);
    ASSERT_EQ(slowCalls.size(), 3u);
    EXPECT_EQ(slowCalls[0].header.m_label, 1);
    EXPECT_EQ(slowCalls[1].header.m_label, 3);
    EXPECT_EQ(slowCalls[2].header.m_label, 4);
    EXPECT_TRUE(log.waitFor("---end! send_ProtoData_Response to client proxy end....", 3));
    EXPECT_EQ(log.count("send_ProtoData_Response TTransportException"), 0u) << "the slow call was not cut short";
}

// The stop's wait for the replies handed over: it ends once the client has answered a
// call under way and the one queued behind it, and not before.
TEST(RpcReplies, theHandlerTellsOnceEveryReplyHandedOverHasBeenSent)
{
    GatedServer slowServer;
    const auto& gated = slowServer.callbacks;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", slowServer.port(), "slow"));
    EXPECT_TRUE(handler.waitUntilRepliesSent(std::chrono::steady_clock::now())) << "nothing was handed over";

    handler.update(reply<INTER_ST::ProtolData_Response>("slow", 1));
    ASSERT_TRUE(gated->waitEntered());
    EXPECT_FALSE(handler.waitUntilRepliesSent(std::chrono::steady_clock::now() + std::chrono::milliseconds(100)))
        << "the call under way";
    handler.update(reply<INTER_ST::Handshake_Response>("slow", 2));
    EXPECT_FALSE(handler.waitUntilRepliesSent(std::chrono::steady_clock::now() + std::chrono::milliseconds(100)));
    gated->open();
    EXPECT_TRUE(handler.waitUntilRepliesSent(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
    EXPECT_EQ(gated->calls().size(), 2u);
}

namespace {

// Waits (bounded) until the thread of this process with that id sleeps.
bool threadSleeps(pid_t thread)
{
    const auto end = std::chrono::steady_clock::now() + kWait;
    do {
        if (tiventest::threadSleeps(thread))
            return true;
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

} // namespace

// A client removed while the stop waits for its replies ends that wait at once, though
// its call is still under way; the wait does not run on to its deadline.
TEST(RpcReplies, removingAClientEndsTheWaitForItsReplies)
{
    GatedServer slowServer;
    const auto& gated = slowServer.callbacks;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", slowServer.port(), "slow"));
    handler.update(reply<INTER_ST::ProtolData_Response>("slow", 1));
    ASSERT_TRUE(gated->waitEntered());

    std::promise<pid_t> waiterId;
    auto waited = std::async(std::launch::async, [&] {
        waiterId.set_value(static_cast<pid_t>(::syscall(SYS_gettid)));
        return handler.waitUntilRepliesSent(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    });
    ASSERT_TRUE(threadSleeps(waiterId.get_future().get())) << "the waiter never waited";
    // The removal itself waits for the call under way, so it runs beside the check.
    auto removed = std::async(std::launch::async, [&] { handler.removeClient("slow"); });
    const bool ended = waited.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    gated->open();
    removed.wait();
    ASSERT_TRUE(ended) << "the wait ran on after the client was removed";
    EXPECT_FALSE(waited.get()) << "the call under way was not answered";
}

// A data reply whose answer does not come within the connection's receive time-out ends
// as a timed-out receive (logged, the client stays); the client's later replies wait for
// that and then go out, and other clients never wait for it.
TEST(RpcReplies, anAnswerThatDoesNotComeEndsAsATimedOutReceive)
{
    LogCapture log;
    GatedServer silentServer;
    const auto& gated = silentServer.callbacks;
    CallbackServer other;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", silentServer.port(), "silent"));
    ASSERT_TRUE(handler.createClient("127.0.0.1", other.port(), "other"));

    const auto sent = std::chrono::steady_clock::now();
    handler.update(reply<INTER_ST::ProtolData_Response>("silent", 1));
    ASSERT_TRUE(gated->waitEntered());
    handler.update(reply<INTER_ST::Handshake_Response>("silent", 2));
    handler.update(reply<INTER_ST::ProtolData_Response>("other", 3));
    EXPECT_EQ(other.callbacks->waitFor(1).size(), 1u);
    ASSERT_TRUE(log.waitFor("send_ProtoData_Response TTransportException error: THRIFT_EAGAIN (timed out) "));
    // Once, not a wait for the answer followed by a receive that waits again.
    const auto waited = std::chrono::steady_clock::now() - sent;
    EXPECT_GE(waited, std::chrono::milliseconds(Tamsu::RpcLimits::kReceiveTimeoutMs - 100));
    EXPECT_LT(waited, std::chrono::milliseconds(2 * Tamsu::RpcLimits::kReceiveTimeoutMs - 300));
    EXPECT_EQ(log.count("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : 1 "), 0u);
    gated->open();
    // The reply that waited went out once the time-out had ended the call before it.
    const auto calls = gated->waitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, "send_HandShake_Response");
    // The late answer to the first call is not taken for the second's, nor does it put
    // the connection out of step: the replies after it go out and their answers are read.
    handler.update(reply<INTER_ST::ProtolData_Response>("silent", 5));
    handler.update(reply<INTER_ST::Handshake_Response>("silent", 6));
    handler.update(reply<INTER_ST::ProtolData_Response>("silent", 7));
    EXPECT_EQ(gated->waitFor(5).size(), 5u);
    EXPECT_TRUE(log.waitFor("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : 7 "));
    EXPECT_TRUE(log.waitFor("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : 5 "));
    EXPECT_EQ(log.count("TProtocolException"), 0u);
    EXPECT_EQ(log.count("TApplicationException"), 0u);
    EXPECT_EQ(log.count("TTransportException"), 1u) << "only the first call's time-out";
}

// The processor time the threads of this process with that name have had, in ms.
double threadsProcessorMs(const std::string& name)
{
    double total = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return total;
    while (const dirent* entry = ::readdir(tasks)) {
        const std::string folder = std::string("/proc/self/task/") + entry->d_name;
        std::ifstream comm(folder + "/comm");
        std::string threadName;
        std::getline(comm, threadName);
        std::ifstream schedstat(folder + "/schedstat");
        double runNs = 0;
        if (threadName == name && schedstat >> runNs)
            total += runNs / 1e6;
    }
    ::closedir(tasks);
    return total;
}

// A client whose callback server went away while nothing was owed: its writer does not
// spin on the closed connection, the next data reply fails with a line (the
// connection's end is read as the answer) and the client stays.
TEST(RpcReplies, aCallbackServerGoneWhileIdleFailsTheNextReply)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    auto gone = std::make_unique<CallbackServer>();
    ASSERT_TRUE(handler.createClient("127.0.0.1", gone->port(), "A"));
    handler.update(reply<INTER_ST::ProtolData_Response>("A", 1));
    ASSERT_EQ(gone->callbacks->waitFor(1).size(), 1u);
    ASSERT_TRUE(log.waitFor("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : 1 "));
    gone.reset();
    // A span in which a writer that kept polling the closed connection would have a
    // processor most of the time; a waiting one has next to none of it.
    const double before = threadsProcessorMs("rpc-reply");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(threadsProcessorMs("rpc-reply") - before, 50.0);
    handler.update(reply<INTER_ST::ProtolData_Response>("A", 2));
    EXPECT_TRUE(log.waitFor("send_ProtoData_Response TTransportException error: "));
    // The writer watches the socket for the owed answer, so the end is seen at once, not
    // the receive time-out.
    EXPECT_EQ(log.count("THRIFT_EAGAIN (timed out)"), 0u);
    EXPECT_EQ(log.count("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : 2 "), 0u);
    // Still the client's connection: a logout removes it.
    handler.update(reply<INTER_ST::UNRegister_Response>("A", 3));
    EXPECT_TRUE(log.waitFor(" begin to erease client proxy object from client .  packageClient is : A ."));
}

// The detail line of an address change, logged once the reply is sent, names the device's
// new address.
TEST(RpcReplies, anAddressChangeReplyIsLoggedWithItsNewAddress)
{
    LogCapture log;
    CallbackServer client;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", client.port(), "A"));
    auto address = reply<INTER_ST::ModifyDeviceIp_Response>("A", 5);
    address->m_strNewIpAddr = "192.0.2.7";
    handler.update(address);
    ASSERT_EQ(client.callbacks->waitFor(1).size(), 1u);
    EXPECT_TRUE(log.waitFor("NewIp: [192.0.2.7]"));
}

TEST(RpcReplies, repliesToOneClientArriveInTheirOrderWhateverTheirKind)
{
    LogCapture log;
    CallbackServer client;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", client.port(), "A"));
    // A data reply of another class than its type code names is dropped with a line, also
    // when the worker itself would write it.
    auto mismatched = reply<INTER_ST::Handshake_Response>("A", 99);
    mismatched->msgtype_ = INTER_ST::MSG_PROTOL_DATA_RESPONSE;
    handler.update(mismatched);
    EXPECT_EQ(log.count(" reply class does not match message type : 3004 ."), 1u);
    // Data replies (written by the worker while the connection is idle) mixed with other
    // replies (always on the writer) and bursts that find the connection busy.
    std::vector<std::string> expected;
    for (std::uint64_t label = 1; label <= 60; ++label) {
        if (label % 7 == 0) {
            handler.update(reply<INTER_ST::Handshake_Response>("A", label));
            expected.push_back("send_HandShake_Response");
        } else {
            handler.update(reply<INTER_ST::ProtolData_Response>("A", label));
            expected.push_back("send_ProtoData_Response");
        }
        if (label % 10 == 0) {
            ASSERT_TRUE(client.callbacks->waitUntil(label)); // an idle connection again
        }
    }
    const auto calls = client.callbacks->waitFor(60);
    ASSERT_EQ(calls.size(), 60u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].header.m_label, static_cast<int>(i + 1));
        EXPECT_EQ(calls[i].name, expected[i]);
    }
    EXPECT_TRUE(log.waitFor("---end! send_ProtoData_Response to client proxy end....", 52));
    EXPECT_EQ(log.count("send_ProtoData_Response TTransportException"), 0u);
}

TEST(RpcReplies, logoutRemovesTheClientEvenWhenItsCallbackIsGone)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    {
        CallbackServer gone;
        ASSERT_TRUE(handler.createClient("127.0.0.1", gone.port(), "A"));
    }
    handler.update(reply<INTER_ST::UNRegister_Response>("A", 2));
    // Sent on the client's writer.
    EXPECT_TRUE(log.waitFor("send Logout response to client proxy end...."));
    EXPECT_TRUE(log.waitFor(" begin to erease client proxy object from client .  packageClient is : A ."));
    // Nothing left to send to: the start and end lines only.
    handler.update(reply<INTER_ST::Handshake_Response>("A", 3));
    EXPECT_EQ(log.count("send HandShake response to client proxy end...."), 1u);
    EXPECT_EQ(log.count("send_HandShake_Response TTransportException"), 0u);

    handler.update(nullptr);
    EXPECT_EQ(log.count(" reply msg is null or client's packageClient is empty . "), 1u);
    auto request = std::make_shared<INTER_ST::InterProtocolBase>();
    request->msgtype_ = INTER_ST::MSG_PROTOL_DATA_REQUEST;
    handler.update(request);
    EXPECT_EQ(log.count(" Unknown message type : 3001 ."), 1u);
    // A reply whose class is not the one its type code names is dropped with a line.
    auto mismatched = reply<INTER_ST::Handshake_Response>("A", 4);
    mismatched->msgtype_ = INTER_ST::MSG_PROTOL_DATA_RESPONSE;
    handler.update(mismatched);
    EXPECT_EQ(log.count(" reply class does not match message type : 3004 ."), 1u);
}

// Registering a key again replaces its callback connection: replies go to the new one.
TEST(RpcReplies, reRegisteredKeyUsesItsNewCallbackConnection)
{
    CallbackServer old;
    CallbackServer renewed;
    TamsuProxyServerResponseHandler handler;
    ASSERT_TRUE(handler.createClient("127.0.0.1", old.port(), "A"));
    ASSERT_TRUE(handler.createClient("127.0.0.1", renewed.port(), "A"));
    handler.update(reply<INTER_ST::Handshake_Response>("A", 3));
    const auto calls = renewed.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().name, "send_HandShake_Response");
    EXPECT_EQ(old.callbacks->count(), 0u);
}

TEST(RpcReplies, createClientRefusesEmptyKeysAndUnreachablePeers)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    CallbackServer callback;
    EXPECT_FALSE(handler.createClient("127.0.0.1", callback.port(), ""));
    EXPECT_EQ(log.count(" packageClient is empty. create client failed."), 1u);
    PortRun closed(1);
    closed.release();
    EXPECT_FALSE(handler.createClient("127.0.0.1", closed.base(), "A"));
    EXPECT_EQ(log.count(" proxy for client open operation error : "), 1u);
}

TEST(RpcReplies, removingAKeyWithoutAClientLeavesTheOthers)
{
    // A connection that closes before its login made a callback slot is removed too.
    TamsuProxyServerResponseHandler handler;
    CallbackServer callback;
    ASSERT_TRUE(handler.createClient("127.0.0.1", callback.port(), "A"));
    handler.removeClient("B");
    handler.removeClient("");
    handler.update(reply<INTER_ST::Handshake_Response>("A", 3));
    const auto calls = callback.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().name, "send_HandShake_Response");
}

TEST(RpcReplies, aRefusedLoginIsAnsweredOnAConnectionOfItsOwn)
{
    LogCapture log;
    TamsuProxyServerResponseHandler handler;
    CallbackServer callback;
    auto refused = reply<INTER_ST::Register_Response>("A", 1);
    refused->m_strConnectionKey = "127.0.0.1_50000";
    EXPECT_TRUE(handler.answerRefusedLogin("127.0.0.1", callback.port(), refused));
    const auto calls = callback.callbacks->waitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().name, "send_Login_Response");
    EXPECT_NE(calls.front().text.find("127.0.0.1_50000"), std::string::npos) << calls.front().text;

    // No reply, a reply of another class, nobody listening: nothing is claimed answered.
    PortRun closed(1);
    closed.release();
    EXPECT_FALSE(handler.answerRefusedLogin("127.0.0.1", callback.port(), nullptr));
    EXPECT_FALSE(handler.answerRefusedLogin("127.0.0.1", callback.port(), reply<INTER_ST::Handshake_Response>("A", 2)));
    EXPECT_FALSE(handler.answerRefusedLogin("127.0.0.1", closed.base(), refused));
    EXPECT_EQ(log.count(" refused login of packageKey[A] could not be answered to 127.0.0.1:"), 2u);
    EXPECT_EQ(callback.callbacks->count(), 1u);
}

TEST(RpcReplyConversions, linkTypesAndHeaders)
{
    struct Case {
        std::int32_t linkType;
        bool lanFilled;
        bool loggedUnknown;
    } cases[] = {{INTER_ST::LINK_TYPE_LAN, true, false}, {INTER_ST::LINK_TYPE_NONE, false, false}, {INTER_ST::LINK_TYPE_IPC, false, true}};
    for (const Case& c : cases) {
        LogCapture log;
        INTER_ST::CascadeData cascade;
        cascade.linkType = c.linkType;
        cascade.lanAdditional.communicationIp = "10.0.0.9";
        Tamsu::Proxy::Comm::Interface::ST_Cascade_Data data;
        Tamsu::Proxy::Server::setCascadeAdditionalInfo(data, cascade);
        EXPECT_EQ(data.m_lanAdditionalInfo.m_strCommunicationIp == "10.0.0.9", c.lanFilled) << c.linkType;
        EXPECT_EQ(data.m_lanAdditionalInfo.__isset.m_strDeviceNetCardIp, c.lanFilled) << c.linkType;
        EXPECT_EQ(log.count("setCascadeAdditionalInfo ,unknown linkType:3"), c.loggedUnknown ? 1u : 0u);
    }

    INTER_ST::ExclusiveDevice_Response exclusive;
    exclusive.packagekey_ = "K";
    exclusive.proxyLabelNo = 5;
    INTER_ST::ProtolData_Response plain;
    plain.packagekey_ = "K";
    const auto withKey = Tamsu::Proxy::Server::toMakeDeviceExclusiveResponse(exclusive);
    const auto withoutKey = Tamsu::Proxy::Server::toProtolDataResponse(plain);
    EXPECT_EQ(withKey.m_rspHeader.m_strClientKey, "K");
    EXPECT_TRUE(withoutKey.m_rspHeader.m_strClientKey.empty());
    EXPECT_TRUE(withoutKey.m_rspHeader.__isset.m_msg);
    EXPECT_EQ(withoutKey.m_rspHeader.m_packageResult, 52);
    EXPECT_EQ(withoutKey.m_rspHeader.m_ackResult, 255);

    INTER_ST::CombinationPackage_Response combination;
    combination.bIsSubPackageOfCombination = true;
    combination.m_listDataResponse.resize(1);
    const auto list = Tamsu::Proxy::Server::toCombinationPackageResponse(combination);
    ASSERT_EQ(list.m_protoDataRsp_List.size(), 1u);
    EXPECT_FALSE(list.m_protoDataRsp_List[0].m_rspHeader.__isset.m_msg);
    EXPECT_EQ(list.m_protoDataRsp_List[0].m_bIsSubPackageOfCombination, 1);

    INTER_ST::ProtolDataDoing_Response doing;
    const auto progress = Tamsu::Proxy::Server::toProtolDataDoingResponse(doing);
    EXPECT_FALSE(progress.__isset.m_tgcrd);

    // A file read for a client of another server carries its bytes in the progress and
    // final replies; a local read or a write does not.
    const struct {
        bool local;
        std::uint8_t rwType;
        bool carried;
    } reads[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& r : reads) {
        INTER_ST::ProtolDataFileDoing_Response fileDoing;
        fileDoing.m_bIsRequestLocalDevice = r.local;
        fileDoing.m_nPackageRWType = r.rwType;
        fileDoing.m_response.data = {'a', 'b', 'c'};
        INTER_ST::ProtolDataFile_Response file;
        file.m_bIsRequestLocalDevice = r.local;
        file.m_nPackageRWType = r.rwType;
        file.m_response.data = {'a', 'b', 'c'};
        const auto doingReply = Tamsu::Proxy::Server::toProtolDataFileDoingResponse(fileDoing);
        const auto fileReply = Tamsu::Proxy::Server::toProtolDataFileResponse(file);
        EXPECT_EQ(doingReply.__isset.m_tgcrd, r.carried) << r.local << int(r.rwType);
        EXPECT_EQ(doingReply.m_tgcrd.m_data, r.carried ? "abc" : "") << r.local << int(r.rwType);
        EXPECT_EQ(fileReply.m_tgcrd.m_data, r.carried ? "abc" : "") << r.local << int(r.rwType);
    }
}

// Only the exclusivity and HLHT answers name the client in their header; the others
// (the device lists among them, which go to every client) leave the key empty.
TEST(RpcReplyConversions, onlyExclusivityAnswersCarryTheClientKey)
{
    namespace S = Tamsu::Proxy::Server;
    INTER_ST::Register_Response login;
    INTER_ST::ReconnectAllEquipmentComplete_Response list;
    INTER_ST::AutoPushChangeDeviceList_Response pushed;
    INTER_ST::CombinationPackage_Response combination;
    INTER_ST::Pemo_Response hlht;
    INTER_ST::ProtolDataDoing_Response progress;
    INTER_ST::ModifyDeviceIp_Response address;
    for (INTER_ST::InterProtocolBase* message :
         std::initializer_list<INTER_ST::InterProtocolBase*>{&login, &list, &pushed, &combination, &hlht, &progress, &address})
        message->packagekey_ = "K";
    EXPECT_EQ(S::toRegisterResponse(login).m_rspHeader.m_strClientKey, "");
    EXPECT_EQ(S::toReconnectAllDevicesCompleteResponse(list).m_rspHeader.m_strClientKey, "");
    EXPECT_EQ(S::toAutoReportAllDevicesResponse(pushed).m_rspHeader.m_strClientKey, "");
    EXPECT_EQ(S::toCombinationPackageResponse(combination).m_rspHeader.m_strClientKey, "");
    EXPECT_EQ(S::toEnableLocalServerHLHTResponse(hlht).m_rspHeader.m_strClientKey, "K");
    // Nor do the replies about one device port.
    EXPECT_EQ(S::toProtolDataDoingResponse(progress).m_rspHeader.m_strClientKey, "");
    EXPECT_EQ(S::toModifyDeviceIpResponse(address).m_rspHeader.m_strClientKey, "");
}

// A cascade's additional information is that of its own link type only, even where the
// record carries the others too; a known link type is never logged as unknown.
TEST(RpcReplyConversions, eachLinkTypeFillsOnlyItsOwnAdditionalInfo)
{
    const struct {
        std::int32_t linkType;
        bool usb;
        bool com;
    } cases[] = {{INTER_ST::LINK_TYPE_USB, true, false}, {INTER_ST::LINK_TYPE_COM, false, true}};
    for (const auto& c : cases) {
        LogCapture log;
        INTER_ST::CascadeData cascade;
        cascade.linkType = c.linkType;
        cascade.usbAdditional.usbCommunicationName = "USB.Port.1";
        cascade.comAdditional.comName = "COM3";
        cascade.comAdditional.baudRate = 115200;
        Tamsu::Proxy::Comm::Interface::ST_Cascade_Data data;
        Tamsu::Proxy::Server::setCascadeAdditionalInfo(data, cascade);
        EXPECT_EQ(data.m_usbAdditionalInfo.m_strUsbCommunicationName == "USB.Port.1", c.usb) << c.linkType;
        EXPECT_EQ(data.m_comAdditionalInfo.m_strComName == "COM3", c.com) << c.linkType;
        EXPECT_EQ(data.m_comAdditionalInfo.m_nBaudRate == 115200, c.com) << c.linkType;
        EXPECT_EQ(log.count("setCascadeAdditionalInfo ,unknown linkType:"), 0u) << c.linkType;
    }
}
