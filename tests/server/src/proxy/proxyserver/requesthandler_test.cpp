// The request handler called directly, as the RPC processor calls it: the fields each
// request carries into its core message, the client key it keeps, and what happens
// without a dispatcher.

#include <pemoservercore/inter_st_requests.h>
#include <tamsumsgdispatcher/notify.h>
#include <tamsumsgdispatcher/requestdispatcher.h>
#include <tamsuproxyserver/tamsuproxyserverrequesthandler.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

// The core: keeps what the dispatcher delivers (synchronously, on the caller's thread).
class Core : public Tamsu::NOTIFY::IObserver
{
public:
    // The vector has no lock, which works only because delivery stays on the calling thread.
    // Messages keep their arrival order, and the tests rely on it: they compare sizes before and
    // after a call, index by position and take back() as the newest.
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override { messages.push_back(std::move(message)); }
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> messages;
};

// Builds the whole delivery path: the core observes a Notify, and the dispatcher is made from that
// Notify. Each call gives a new dispatcher, so the caller's core is the one thing the tests read
// results from.
std::shared_ptr<Tamsu::RequestDispatcher> dispatcherTo(const std::shared_ptr<Core> &core)
{
    auto notify = std::make_shared<Tamsu::NOTIFY::Notify>();
    notify->add(core);
    return std::make_shared<Tamsu::RequestDispatcher>(notify);
}

// The time-out starts at -1; the cases that check a time-out overwrite it after the header is
// assigned to their request.
ST_Package_Request_Header header(int label, const std::string &key = "ClientProxy_{a}")
{
    ST_Package_Request_Header h;
    h.m_label = label;
    h.m_strClientKey = key;
    h.m_timeout = -1;
    return h;
}

// Every field of a frame set to a value of its own.
ST_ProtoData_ThirdGenerationComm frame()
{
    ST_ProtoData_ThirdGenerationComm f;
    f.m_sourceAddress = 1;
    // 0xF2 is 242, which does not fit a signed byte, so the cast stores -14. The same happens to
    // 0x86 (134) below, which is stored as -122.
    f.m_destinationAddress = static_cast<int8_t>(0xF2);
    f.m_deviceType = 3;
    f.m_portAddress = 4;
    f.m_code = 1;
    f.m_reserved = static_cast<int8_t>(0x86);
    // The length is passed explicitly because these strings are binary. Without it the constructor
    // would stop at the first zero byte: the register address below would be empty and the data
    // would shrink from two bytes to one.
    f.m_boardAddress = std::string("\x02\x01", 2);
    f.m_registerUnitAddress = std::string("\x00\x10\x00\x02", 4);
    f.m_data = std::string("\xAA\x00", 2);
    // A negative length makes the widening to the core's 64-bit unsigned field visible, which a
    // small positive number would not.
    f.m_validDataLength = -2;
    return f;
}

// Shared by the cases that address one device port, so the same three values are expected wherever
// a case checks them.
ST_OnePort_Request_Info port()
{
    ST_OnePort_Request_Info info;
    info.m_strDeviceKey = "dev";
    info.m_strProtocalTag = "3rdKorvo-proto";
    info.m_nPackageRWType = 1;
    return info;
}

// The counterpart of frame(): a value changed there has to be changed here too. The checks are
// EXPECT ones, so one wrong field does not hide the others of the same frame.
void expectFrame(const INTER_ST::ThirdGenerationCommRequest_Data &f)
{
    EXPECT_EQ(f.sourceAddress, 1);
    // The byte went in as -14 and has to come out as 242. A conversion that kept the sign would
    // fail here and at the reserved byte.
    EXPECT_EQ(f.destinationAddress, 0xF2);
    EXPECT_EQ(f.deviceType, 3);
    EXPECT_EQ(f.portAddress, 4);
    EXPECT_EQ(f.code, 1);
    EXPECT_EQ(f.reserved, 0x86);
    // The bytes keep the order they had in the string; the pair is not swapped or joined into a
    // number.
    EXPECT_EQ(f.boardAddress, (std::vector<std::uint8_t>{2, 1}));
    EXPECT_EQ(f.registerUnitAddress, (std::vector<std::uint8_t>{0, 0x10, 0, 2}));
    EXPECT_EQ(f.data, (std::vector<std::uint8_t>{0xAA, 0}));
    // Unlike the single bytes, the length is widened with its sign: -2 becomes
    // 18446744073709551614, that is 2^64 - 2.
    EXPECT_EQ(f.validDataLength, static_cast<std::uint64_t>(-2));
}

} // namespace

// The fields that the request methods carry besides the header: credentials and the
// client's description, device keys, time-outs, protocol tags, flags and whole frames.
TEST(RequestHandler, eachRequestCarriesItsFieldsIntoItsCoreMessage)
{
    // One core and one handler serve every case, so messages pile up over the test and the loop
    // looks at the growth, not at the total.
    auto core = std::make_shared<Core>();
    TamsuProxyServerRequestHandler handler;
    handler.setDispatcher(dispatcherTo(core));
    using Check = std::function<void(const INTER_ST::InterProtocolBase &)>;
    // One row of the table. The call fills a request, sends it and returns true when the method
    // gave its usual result; a method that usually answers false is negated inside its row. The
    // check then reads the core message that came out.
    struct Case
    {
        const char *method;
        std::function<bool()> call;
        Check check;
    };
    // The call lambdas capture by reference and use the handler above, so the table must not
    // outlive this test body.
    const std::vector<Case> cases = {
        {"login",
         [&] {
             ST_Register_Request r;
             r.m_requstHeader = header(-1);
             r.m_client_port = static_cast<int16_t>(0xC350); // 50000 as the interface's 16 bits
             r.m_userName = "user";
             r.m_password = "secret";
             r.m_client_name = "Tiven";
             r.m_client_version = "V4.2.0.18";
             r.m_client_MACAddr = "00:11:22:33:44:55";
             r.m_client_OSName = "Linux";
             return handler.send_Login_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             // The cast is a check too: a reference dynamic_cast throws std::bad_cast when the
             // request became another message type, and the test then fails. The other rows rely
             // on the same effect.
             const auto &r = dynamic_cast<const INTER_ST::Register_Request &>(m);
             EXPECT_EQ(r.proxyLabelNo, static_cast<std::uint64_t>(-1)) << "labels are sign-widened";
             // 0xC350 as a signed 16-bit number is -15536, so the port has to be widened without
             // its sign to become 50000 again. The label above goes the other way: -1 turns into
             // 2^64 - 1.
             EXPECT_EQ(r.m_clientPort, 50000);
             EXPECT_EQ(r.m_userName, "user");
             EXPECT_EQ(r.m_password, "secret");
             EXPECT_EQ(r.m_clientName, "Tiven");
             EXPECT_EQ(r.m_clientVersion, "V4.2.0.18");
             EXPECT_EQ(r.m_clientMACAddr, "00:11:22:33:44:55");
             EXPECT_EQ(r.m_clientOSName, "Linux");
         }},
        {"logout",
         [&] {
             ST_UnRegister_Request r;
             r.m_requstHeader = header(2);
             r.m_userName = "user";
             r.m_password = "secret";
             r.m_strConnectionKey = "127.0.0.1_18951";
             return handler.send_Logout_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::UNRegister_Request &>(m);
             EXPECT_EQ(r.m_userName, "user");
             EXPECT_EQ(r.m_password, "secret");
             EXPECT_EQ(r.m_strConnectionKey, "127.0.0.1_18951");
         }},
        {"reconnect one",
         [&] {
             ST_ReConnectSingle_Request r;
             r.m_requstHeader = header(3);
             r.m_strDeviceKey = "dev";
             return handler.send_Reconnect_SingleDevice_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::Single_ReconnectDevice_Request &>(m).m_strDeviceKey, "dev");
         }},
        {"data",
         [&] {
             ST_ProtolData_Request r;
             r.m_requstHeader = header(4);
             r.m_onePort_RequstInfo = port();
             r.m_tgcrd = frame();
             return handler.send_ProtoData_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::ProtolData_Request &>(m);
             EXPECT_EQ(r.m_strProtocolTag, "3rdKorvo-proto");
             // The call above does not set this flag, so false is what has to arrive; the file
             // case covers true.
             EXPECT_FALSE(r.m_bIsRegisterAddrSelfIncreasing);
             expectFrame(r.m_request);
         }},
        {"file",
         [&] {
             ST_ProtolDataFile_Request r;
             r.m_requstHeader = header(5);
             // Replaces the -1 from header(). The time-out is compared as an unsigned number in
             // the check.
             r.m_requstHeader.m_timeout = 3000;
             r.m_onePort_RequstInfo = port();
             r.m_strFilePath = "a.bin";
             r.m_bIsRegisterAddrSelfIncreasing = true;
             // Thrift's generated setter stores the value and also marks the field as present; a
             // plain assignment would leave the mark unset.
             r.__set_m_bIsRequestLocalDevice(true);
             r.m_tgcrd = frame();
             return handler.send_ProtoDataFile_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::ProtolDataFile_Request &>(m);
             EXPECT_EQ(r.m_timeout, 3000u);
             EXPECT_EQ(r.m_strDeviceKey, "dev");
             EXPECT_EQ(r.m_strProtocolTag, "3rdKorvo-proto");
             EXPECT_EQ(r.m_nPackageRWType, 1);
             EXPECT_TRUE(r.m_bIsRegisterAddrSelfIncreasing);
             EXPECT_TRUE(r.m_bIsRequestLocalDevice);
             expectFrame(r.m_request);
         }},
        {"special",
         [&] {
             ST_ProtolDataStartOrEnd_Request r;
             r.m_requstHeader = header(6);
             r.m_strDeviceKey = "dev";
             // A negative value shows that this time-out keeps its sign on the way to the core.
             r.m_specialEndFlagTimeOut = -5;
             return handler.send_SpecialProtoDataStarOrEnd_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::SpecialProtolDataStartOrEnd_Request &>(m);
             EXPECT_EQ(r.m_strDeviceKey, "dev");
             EXPECT_EQ(r.m_specialEndFlagTimeOut, -5);
             // Neither flag was set in the request, so both have to arrive as false.
             EXPECT_FALSE(r.m_bIsEnabledSpecialPackForAllPort);
             EXPECT_FALSE(r.m_isEnabledDeviceHeartBeat);
         }},
        {"device address",
         [&] {
             ST_ModifyDeviceIP_Request r;
             r.m_requstHeader = header(7);
             r.m_requstHeader.m_timeout = 4000;
             r.m_onePort_RequstInfo = port();
             r.m_tgcrd = frame();
             return handler.send_ModifyDeviceIp_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::ModifyDeviceIp_Request &>(m);
             EXPECT_EQ(r.m_timeout, 4000u);
             EXPECT_EQ(r.m_strDeviceKey, "dev");
             EXPECT_EQ(r.m_strProtocolTag, "3rdKorvo-proto");
             EXPECT_EQ(r.m_nPackageRWType, 1);
             expectFrame(r.m_request);
         }},
        {"cancel one",
         [&] {
             ST_CancelOnePortMsg_Request r;
             r.m_requstHeader = header(8);
             r.m_strDeviceKey = "dev";
             return handler.send_CancelOnePortMsgRequst_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::CancelClientRequestByPort_Request &>(m).m_strDeviceKey, "dev");
         }},
        {"empty combination",
         [&] {
             ST_CombinationPackage_Request r;
             // No package is added to the request. The message must still reach the core, with an
             // empty list, since the loop expects one new message from this row as well.
             r.m_requstHeader = header(9);
             return handler.send_CombinationPackage_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             EXPECT_TRUE(dynamic_cast<const INTER_ST::CombinationPackage_Request &>(m).m_listDataRequest.empty());
         }},
        {"baud rate",
         [&] {
             ST_ModifyComBaudRate_Request r;
             r.m_requstHeader = header(10);
             r.m_strDeviceKey = "dev";
             r.m_nNewBaudRate = 9600;
             return handler.send_ModifyComBaudRate_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             EXPECT_EQ(dynamic_cast<const INTER_ST::ModifyBaudRate_Request &>(m).m_strDeviceKey, "dev");
         }},
        {"exclusive",
         [&] {
             ST_MakeDeviceExclusive_Request r;
             r.m_requstHeader = header(11);
             r.m_requstHeader.m_timeout = 2500;
             r.m_strDeviceKey = "dev";
             return handler.send_MakeDeviceExclusive_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::ExclusiveDevice_Request &>(m);
             EXPECT_EQ(r.m_strDeviceKey, "dev");
             EXPECT_EQ(r.m_timeout, 2500u);
             // The request leaves the exclusive flag unset, so the message has to say false.
             EXPECT_FALSE(r.m_bMakeDeviceExclusive);
         }},
        {"sharing",
         [&] {
             ST_EnabledLocalServerHLHT r;
             r.m_requstHeader = header(12);
             r.m_bIsEnabledHLHT = true;
             // This method usually returns false although its message is delivered. The negation
             // lets the loop expect true for every row; the image case does the same.
             return !handler.send_EnabledLocalServerHLHT_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             EXPECT_TRUE(dynamic_cast<const INTER_ST::EnabledLocalServerHLHTRequest &>(m).m_bIsEnabledHLHT);
         }},
        {"image",
         [&] {
             ST_ProtolDataImage_Request r;
             r.m_requstHeader = header(13);
             r.m_requstHeader.m_timeout = 6000;
             r.m_onePort_RequstInfo = port();
             r.m_strFilePath = "b.png";
             // Present but false, where the file case sends present and true, so the two rows
             // together cover both values of the flag.
             r.__set_m_bIsRequestLocalDevice(false);
             r.m_tgcrd = frame();
             return !handler.send_protoDataImage_Request(r);
         },
         [](const INTER_ST::InterProtocolBase &m) {
             const auto &r = dynamic_cast<const INTER_ST::ProtolDataImageRequest &>(m);
             EXPECT_EQ(r.m_timeout, 6000u);
             EXPECT_EQ(r.m_strDeviceKey, "dev");
             EXPECT_EQ(r.m_strFilePath, "b.png");
             EXPECT_FALSE(r.m_bIsRequestLocalDevice);
             expectFrame(r.m_request);
         }},
    };
    for (const Case &c : cases) {
        // Adds the case's name to any failure below, including those raised inside expectFrame,
        // whose own location is the same for several cases.
        SCOPED_TRACE(c.method);
        const std::size_t before = core->messages.size();
        EXPECT_TRUE(c.call()) << "the method's usual result";
        // Exactly one message per request. This must be an ASSERT: after a missing message, back()
        // would return the previous case's message, or be undefined for the first case, where the
        // vector is still empty.
        ASSERT_EQ(core->messages.size(), before + 1);
        c.check(*core->messages.back());
    }
}

// The handler keeps the client key of the latest request with a header; the exit and
// image requests leave it. A copy keeps the key and the dispatcher; without a
// dispatcher requests are taken and dropped.
TEST(RequestHandler, theLatestClientKeyIsKeptAndRequestsWithoutDispatcherAreDropped)
{
    auto core = std::make_shared<Core>();
    TamsuProxyServerRequestHandler handler;
    EXPECT_TRUE(handler.getPackageKey().empty());
    ST_HandShake_Request handshake;
    handshake.m_requstHeader = header(1, "ClientProxy_{early}");
    // No dispatcher is set yet. The call still returns true and the key is kept, but no message
    // exists for it.
    EXPECT_TRUE(handler.send_HandShake_Request(handshake));
    EXPECT_EQ(handler.getPackageKey(), "ClientProxy_{early}");

    // Setting the dispatcher does not deliver the earlier handshake later: the count of 3 below is
    // made up of the cancel, exit and image requests alone.
    handler.setDispatcher(dispatcherTo(core));
    ST_CancelAllPortMsg_Request cancel;
    cancel.m_requstHeader = header(2, "ClientProxy_{b}");
    EXPECT_TRUE(handler.send_CancelAllPortMsg_Request(cancel));
    ST_ExitPemoServer exit;
    exit.m_clientKey = "ClientProxy_{exit}";
    // The result is false although the message arrives, as it does for the image request below.
    EXPECT_FALSE(handler.send_ExitPemoServer_Request(exit));
    ST_ProtolDataImage_Request image;
    image.m_requstHeader = header(3, "ClientProxy_{image}");
    EXPECT_FALSE(handler.send_protoDataImage_Request(image));
    // Still the key of the cancel request: neither the exit nor the image request replaced it.
    EXPECT_EQ(handler.getPackageKey(), "ClientProxy_{b}");
    ASSERT_EQ(core->messages.size(), 3u);
    // The key each request brought still travels in its own message, even though the handler does
    // not keep it. Index 0 is the cancel request.
    EXPECT_EQ(core->messages[1]->packagekey_, "ClientProxy_{exit}");
    EXPECT_EQ(core->messages[2]->packagekey_, "ClientProxy_{image}");

    TamsuProxyServerRequestHandler copy(handler);
    EXPECT_EQ(copy.getPackageKey(), "ClientProxy_{b}");
    // The fourth message proves that the copy took over the dispatcher and not just the key; it
    // reaches the same core.
    EXPECT_TRUE(copy.send_CancelAllPortMsg_Request(cancel));
    EXPECT_EQ(core->messages.size(), 4u);

    TamsuProxyServerRequestHandler assigned;
    assigned = handler;
    EXPECT_EQ(assigned.getPackageKey(), "ClientProxy_{b}");
    // Assigning through a reference gives a self-assignment that does not look like one in the
    // source. The key must survive it, and the fifth message below shows that the dispatcher did
    // too.
    TamsuProxyServerRequestHandler &self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.getPackageKey(), "ClientProxy_{b}");
    ST_ReConnectAll_Request all;
    // An empty key overwrites "ClientProxy_{b}" in the assigned handler only. The original still
    // has its key afterwards, so handlers share the dispatcher but each holds a key of its own.
    all.m_requstHeader = header(4, "");
    EXPECT_TRUE(assigned.send_Reconnect_AllDevices_Request(all));
    EXPECT_EQ(core->messages.size(), 5u);
    EXPECT_TRUE(assigned.getPackageKey().empty()) << "an empty key is kept too";
    EXPECT_EQ(handler.getPackageKey(), "ClientProxy_{b}");
}
