#include "logcapture.h"

#include <pemoservercore/inter_st_requests.h>
#include <pemoservercore/inter_st_responses.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace INTER_ST;

namespace {

InterProtocolBase validBase(std::int32_t type)
{
    InterProtocolBase message;
    message.msgtype_ = static_cast<MSGType>(type);
    message.packagekey_ = "client-1";
    return message;
}

} // namespace

TEST(MessageModel, validityFollowsTypeCodeKeyAndSource)
{
    const std::pair<std::int32_t, bool> types[] = {
        {1001, true},  {1006, true},  {1007, false}, {1008, true},   {2003, false}, {2010, true},  {2012, true},
        {3003, false}, {4008, true},  {5002, true},  {5003, false},  {8001, false}, {8002, true},  {10003, false},
        {10014, true}, {10021, true}, {10022, false}, {0, false},    {1000, false}, {-1001, false},
    };
    for (const auto& t : types)
        EXPECT_EQ(validBase(t.first).isValid(), t.second) << t.first;

    InterProtocolBase noKey = validBase(3001);
    noKey.packagekey_.clear();
    EXPECT_FALSE(noKey.isValid());

    const std::pair<std::int32_t, bool> sources[] = {{0, true}, {6, true}, {7, false}};
    for (const auto& source : sources) {
        InterProtocolBase message = validBase(3001);
        message.msgSourceType_ = source.first;
        EXPECT_EQ(message.isValid(), source.second) << source.first;
    }
}

TEST(MessageModel, combinationRequestNeedsAnElement)
{
    CombinationPackage_Request request;
    request.packagekey_ = "client-1";
    EXPECT_FALSE(request.isValid());
    const InterProtocolBase& asBase = request;
    EXPECT_FALSE(asBase.isValid()) << "the rule holds through the base too";
    request.m_listFileRequest.emplace_back();
    EXPECT_TRUE(request.isValid());
}

TEST(MessageModel, everyClassSetsItsTypeCode)
{
    using Factory = std::function<std::shared_ptr<InterProtocolBase>()>;
    const std::pair<Factory, std::int32_t> cases[] = {
        {[] { return std::make_shared<Register_Request>(); }, 1001},
        {[] { return std::make_shared<Register_Response>(); }, 1002},
        {[] { return std::make_shared<UNRegister_Request>(); }, 1003},
        {[] { return std::make_shared<UNRegister_Response>(); }, 1004},
        {[] { return std::make_shared<Handshake_Request>(); }, 1005},
        {[] { return std::make_shared<Handshake_Response>(); }, 1006},
        {[] { return std::make_shared<ServerConnectStatus_Response>(); }, 1008},
        {[] { return std::make_shared<ReconnectAllDevice_Request>(); }, 2001},
        {[] { return std::make_shared<ReconnectAllDeviceBegin_Response>(); }, 2002},
        {[] { return std::make_shared<ReconnectAllEquipmentComplete_Response>(); }, 2004},
        {[] { return std::make_shared<Single_ReconnectDevice_Request>(); }, 2005},
        {[] { return std::make_shared<Single_ReconnectDeviceBegin_Response>(); }, 2006},
        {[] { return std::make_shared<Single_ReconnectDeviceComplete_Response>(); }, 2008},
        {[] { return std::make_shared<AutoPushChangeDeviceList_Response>(); }, 2010},
        {[] { return std::make_shared<ProtolData_Request>(); }, 3001},
        {[] { return std::make_shared<ProtolDataDoing_Response>(); }, 3002},
        {[] { return std::make_shared<ProtolData_Response>(); }, 3004},
        {[] { return std::make_shared<ProtolDataFile_Request>(); }, 4001},
        {[] { return std::make_shared<ProtolDataFileDoing_Response>(); }, 4002},
        {[] { return std::make_shared<ProtolDataFile_Response>(); }, 4004},
        {[] { return std::make_shared<ProtolDataImageRequest>(); }, 4005},
        {[] { return std::make_shared<ProtolDataImageDoingResponse>(); }, 4006},
        {[] { return std::make_shared<ProtolDataImageResponse>(); }, 4008},
        {[] { return std::make_shared<ModifyBaudRate_Request>(); }, 5001},
        {[] { return std::make_shared<SpecialProtolDataStartOrEnd_Request>(); }, 6001},
        {[] { return std::make_shared<SpecialProtolDataStartOrEnd_Response>(); }, 6002},
        {[] { return std::make_shared<ModifyDeviceIp_Request>(); }, 7001},
        {[] { return std::make_shared<ModifyDeviceIp_Response>(); }, 7002},
        {[] { return std::make_shared<DeviceAutoReport_Response>(); }, 8002},
        {[] { return std::make_shared<CancelClientAllsend_Request>(); }, 9001},
        {[] { return std::make_shared<CancelClientAllRequest_Response>(); }, 9002},
        {[] { return std::make_shared<CancelClientRequestByPort_Request>(); }, 9003},
        {[] { return std::make_shared<CancelClientRequestByPort_Response>(); }, 9004},
        {[] { return std::make_shared<CombinationPackage_Request>(); }, 10001},
        {[] { return std::make_shared<CombinationPackage_Response>(); }, 10002},
        {[] { return std::make_shared<ExclusiveDevice_Request>(); }, 10011},
        {[] { return std::make_shared<ExclusiveDevice_Response>(); }, 10012},
        {[] { return std::make_shared<EnabledLocalServerHLHTRequest>(); }, 10013},
        {[] { return std::make_shared<EnabledLocalServerHLHTResponse>(); }, 10014},
        {[] { return std::make_shared<ExitPemoServerRequest>(); }, 10021},
    };
    for (const auto& c : cases) {
        const auto message = c.first();
        EXPECT_EQ(message->msgtype_, c.second);
        EXPECT_TRUE(isValidMsgType(message->msgtype_)) << c.second;
        EXPECT_TRUE(message->packagekey_.empty());
        EXPECT_EQ(message->proxyLabelNo, 0u);
        EXPECT_EQ(message->msgSourceType_, 0);
        EXPECT_FALSE(message->bIsSubPackageOfCombination);
    }
}

TEST(MessageModel, requestDefaultsAreAllSet)
{
    const ProtolData_Request data;
    EXPECT_EQ(data.m_nPackageRWType, 255);
    EXPECT_TRUE(data.m_request.data.empty());
    EXPECT_FALSE(data.m_bIsRegisterAddrSelfIncreasing);
    EXPECT_EQ(data.m_timeout, 0u);
    EXPECT_EQ(data.m_request.validDataLength, 0u);

    const ProtolDataImageRequest image;
    EXPECT_TRUE(image.m_bIsRequestLocalDevice);
    EXPECT_EQ(image.m_nImageFormat, 0);

    const SpecialProtolDataStartOrEnd_Request special;
    EXPECT_EQ(special.m_nSpecialMsgId, -1);
    EXPECT_EQ(special.m_nStartOrEndFlag, 255);

    // Fields that every producer sets start defined all the same.
    const ExclusiveDevice_Request exclusive;
    EXPECT_FALSE(exclusive.m_bMakeDeviceExclusive);
    EXPECT_EQ(exclusive.m_timeout, 0u);
    EXPECT_EQ(Register_Request().m_clientPort, 0);
    EXPECT_EQ(ModifyBaudRate_Request().m_nNewBaudRate, 0);
    EXPECT_FALSE(EnabledLocalServerHLHTRequest().m_bIsEnabledHLHT);
}

TEST(MessageModel, unfilledReplyReportsTheDefaultTripleUntilSet)
{
    ProtolData_Response reply;
    EXPECT_EQ(reply.m_errorCode.m_PackageResults, 52);
    EXPECT_EQ(reply.m_errorCode.m_commResult, 7);
    EXPECT_EQ(reply.m_errorCode.m_nAckResult, 255);
    EXPECT_EQ(reply.m_errorCode.m_strMsg, "0");

    reply.m_errorCode.m_strMsg = "special id 77";
    reply.setErrorCode(0, 1, 0);
    EXPECT_EQ(reply.m_errorCode.m_PackageResults, 0);
    EXPECT_EQ(reply.m_errorCode.m_commResult, 1);
    EXPECT_EQ(reply.m_errorCode.m_nAckResult, 0);
    EXPECT_EQ(reply.m_errorCode.m_strMsg, "");

    const ThirdGenerationCommResponse_Data frame;
    EXPECT_EQ(frame.ack, 2);
    EXPECT_EQ(frame.headByte1 | frame.headByte2 | frame.label | frame.sourceAddress | frame.destinationAddress
                  | frame.deviceType | frame.portAddress | frame.code | frame.reserved,
              0);
    EXPECT_TRUE(ProtolDataFile_Response().m_bIsRequestLocalDevice);
    EXPECT_TRUE(ProtolDataImageDoingResponse().m_bIsRequestLocalDevice);
}

TEST(MessageModel, copiesCarryBaseFieldsAndResultTriple)
{
    ProtolDataFileDoing_Response reply;
    reply.packagekey_ = "client-7";
    reply.proxyLabelNo = 99;
    reply.msgSourceType_ = 6;
    reply.bIsSubPackageOfCombination = true;
    reply.setErrorCode(9, 4, 255);
    reply.m_process = 50;
    reply.m_response.data = {1, 2, 3};

    const ProtolDataFileDoing_Response copy(reply);
    EXPECT_EQ(copy.toText(), reply.toText());
    EXPECT_EQ(copy.m_errorCode.m_PackageResults, 9);
    EXPECT_EQ(copy.m_errorCode.m_commResult, 4);
    EXPECT_EQ(copy.m_process, 50);
    EXPECT_EQ(copy.m_response.data, reply.m_response.data);
}

TEST(MessageModel, baseTextForm)
{
    InterProtocolBase message = validBase(3001);
    message.proxyLabelNo = 12;
    message.msgSourceType_ = 2;
    message.bIsSubPackageOfCombination = true;
    EXPECT_EQ(message.toText(),
              ", msgtype_: 3001, packagekey_: client-1, proxyLabelNo: 12, msgSourceType_: 2, "
              "bIsSubPackageOfCombination(bool): 1");
}

TEST(MessageModel, printDataInfoShowsAddressesAsLittleEndianNumbers)
{
    LogCapture capture;
    ProtolDataImageRequest image;
    image.m_strDeviceKey = "dev";
    image.proxyLabelNo = 5;
    image.m_strFilePath = "/tmp/pic.bmp";
    image.m_request.boardAddress = {0x34, 0x12};
    image.m_request.registerUnitAddress = {0x00, 0x00, 0x00, 0x01};
    image.m_request.data.assign(600, 0);
    image.printDataInfo();

    ExclusiveDevice_Request exclusive;
    exclusive.packagekey_ = "c";
    exclusive.m_strDeviceKey = "dev";
    exclusive.m_bMakeDeviceExclusive = true;
    exclusive.m_timeout = 3000;
    exclusive.printDataInfo();

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 0);
    for (const char* part : {"[Devicekey]: dev, [Msgtype]: 4005, [ProxyLabelNo]: 5", "[FilePath]: /tmp/pic.bmp",
                             "[PackageReadWriteCode]: 255", "[Board Address]: 1234", "[Register Unit Address]: 1000000",
                             "[Data Size]: 600"})
        EXPECT_NE(lines[0].text.find(part), std::string::npos) << part;
    EXPECT_EQ(lines[1].text,
              "------------------------------------" + exclusive.toText()
                  + ",[devicekey]: dev, [timeout] : 3000, [IsMakeDeviceExclusive] : 1 \n"
                    "------------------------------------");
}
