#include "frametestutil.h"

#include <pemoserverprotoanalyze/converterrorcode_proxycode.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <gtest/gtest.h>

using namespace FrameTest;

namespace {

const std::string kThird = "3rd-proto";

class ProtoStubTest : public ::testing::Test
{
protected:
    // Builds the frame of a register read and returns its label.
    std::uint8_t sendRead(std::uint64_t length)
    {
        INTER_ST::ThirdGenerationCommRequest_Data request;
        request.registerUnitAddress = {0, 0, 0, 0};
        request.validDataLength = length;
        frames.clear();
        EXPECT_EQ(stub.analyze_ClientData(1024, kThird, REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0, true),
                  PROTO_ANALYZE_OK);
        return static_cast<std::uint8_t>((*frames.front().data)[3]);
    }
    em_ProtoAnalyze arrive(const std::string& bytes)
    {
        return stub.analyze_DeviceData(kThird, REQUEST_TYPE_READ_REGISTER, bytes, frames.front());
    }
    std::string replyData() const
    {
        const auto reply = const_cast<ProtoStub&>(stub).getReplyPackage(kThird);
        return std::string(reply->data.begin(), reply->data.end());
    }

    ProtoStub stub;
    std::list<ST_MSGToHardDriver> frames;
};

TEST_F(ProtoStubTest, unknownTagsAndEmptyArrivalsAreRefused)
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.validDataLength = 4;
    EXPECT_EQ(stub.analyze_ClientData(256, "4th-proto", REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0, true),
              PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(stub.getReplyPackage("4th-proto"), nullptr);

    const std::uint8_t label = sendRead(2);
    const std::string half = readReply(label, "\x01\x02").substr(0, 11);
    EXPECT_EQ(arrive(half), PROTO_ANALYZE_NOT_MATCHED);
    EXPECT_EQ(arrive(""), PROTO_ANALYZE_NO_DEVICE_DATA);
    EXPECT_EQ(stub.bufferedBytes(), half);
    EXPECT_EQ(stub.analyze_DeviceData("4th-proto", REQUEST_TYPE_READ_REGISTER, "x", frames.front()),
              PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG);
}

TEST_F(ProtoStubTest, aReplyInPiecesMatchesOnceAndKeepsWhatFollowsIt)
{
    const std::uint8_t label = sendRead(300);
    const std::string reply = readReply(label, pattern(300));
    const std::string next = readReply(static_cast<std::uint8_t>(label + 1), "\x05");
    const std::string stream = "\x13\x37" + reply + next.substr(0, 7);
    for (std::size_t chunk : {std::size_t(1), std::size_t(100), std::size_t(4096)}) {
        sendRead(300);
        stub.clearRecvDeviceData();
        const std::uint8_t current = static_cast<std::uint8_t>((*frames.front().data)[3]);
        const std::string expectedReply = readReply(current, pattern(300));
        const std::string arrival = "\x13\x37" + expectedReply + next.substr(0, 7);
        int matches = 0;
        for (std::size_t sent = 0; sent < arrival.size(); sent += chunk) {
            const em_ProtoAnalyze result = arrive(arrival.substr(sent, chunk));
            if (result == PROTO_ANALYZE_OK)
                ++matches;
            else
                EXPECT_EQ(result, PROTO_ANALYZE_NOT_MATCHED);
        }
        EXPECT_EQ(matches, 1) << "chunk " << chunk;
        EXPECT_EQ(replyData(), pattern(300)) << "chunk " << chunk;
        // Only the start of the following frame is left, untouched.
        EXPECT_EQ(stub.bufferedBytes(), next.substr(0, 7)) << "chunk " << chunk;
    }
    (void)stream;
}

TEST_F(ProtoStubTest, aClearedBufferCannotCompleteALaterReply)
{
    const std::uint8_t label = sendRead(2);
    const std::string reply = readReply(label, "\x01\x02");
    EXPECT_EQ(arrive(reply.substr(0, 12)), PROTO_ANALYZE_NOT_MATCHED);
    stub.clearRecvDeviceData();
    EXPECT_EQ(arrive(reply.substr(12)), PROTO_ANALYZE_NOT_MATCHED);
    // A tail without a head is junk; at most a last byte that may begin a head stays.
    EXPECT_LE(stub.bufferedBytes().size(), 1u);
}

TEST_F(ProtoStubTest, junkDoesNotPileUpInTheBuffer)
{
    sendRead(2);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(arrive(std::string(1, static_cast<char>(i % 0x50))), PROTO_ANALYZE_NOT_MATCHED);
    EXPECT_LE(stub.bufferedBytes().size(), 1u);
}

TEST(ProtoStub, generalReplyCheckFollowsTheLengthField)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool expected;
        std::uint64_t length;
    } cases[] = {
        {"AA 55 with zero length", bytes("AA 55") + std::string(18, '\0'), true, 20},
        {"length 4 in 23 bytes", bytes("AA 55") + std::string(14, '\0') + bytes("04 00") + "abcde", false, 0},
        {"length 4 in 24 bytes", bytes("AA 55") + std::string(14, '\0') + bytes("04 00") + "abcdef", true, 24},
        {"request head", bytes("55 AA") + std::string(18, '\0'), false, 0},
    };
    for (const auto& c : cases) {
        std::uint64_t length = 99;
        EXPECT_EQ(ProtoStub::isGeneralThirdPackage(c.bytes, length), c.expected) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
    }
    std::uint64_t untouched = 99;
    EXPECT_FALSE(ProtoStub::isGeneralThirdPackage("\xAA", untouched));
    EXPECT_EQ(untouched, 99u);
}

TEST(ProtoStub, pushedReportsAreRecognisedAtTheStartOfAnArrival)
{
    auto withLength = [](std::string frame, std::uint16_t length) {
        frame[16] = static_cast<char>(length & 0xFF);
        frame[17] = static_cast<char>(length >> 8);
        seal(frame);
        return frame;
    };
    FrameFields other;
    other.head1 = 0x55;
    other.head2 = 0xAA;
    other.code = 0x10;
    other.data = std::string(18, '\0');
    FrameFields otherWithAnotherCode = other;
    otherWithAnotherCode.code = 0x00;
    FrameFields shortReport = other;
    shortReport.reserved = 0x32;
    shortReport.data = std::string(17, '\0');
    struct Case
    {
        const char* name;
        std::string bytes;
        em_ProtoAnalyze result;
        std::size_t reports;
        bool ackNeeded;
        std::uint64_t consumed;
    } cases[] = {
        {"report asking for an ack", pushedReport(0x10, ""), PROTO_ANALYZE_OK, 1, true, 38},
        {"report asking for none", pushedReport(0x18, ""), PROTO_ANALYZE_OK, 1, false, 38},
        {"report with another code", pushedReport(0x00, ""), PROTO_ANALYZE_NOT_MATCHED, 1, false, 38},
        {"a reply", readReply(1, "ab"), PROTO_ANALYZE_NOT_A_REPORT, 0, false, 0},
        // No report was taken, so there is nothing to acknowledge.
        {"another packet type", frame(other), PROTO_ANALYZE_OK, 0, false, 0},
        {"another packet type with another code", frame(otherWithAnotherCode), PROTO_ANALYZE_NOT_MATCHED, 0, false, 0},
        {"report with length 17", frame(shortReport), PROTO_ANALYZE_OK, 0, false, 0},
        {"19 bytes", pushedReport(0x10, "").substr(0, 19), PROTO_ANALYZE_SHORT_FRAME, 0, false, 0},
        {"length asks for more", withLength(pushedReport(0x10, ""), 40), PROTO_ANALYZE_FRAME_INCOMPLETE, 0, false, 0},
        {"zero length", withLength(pushedReport(0x10, ""), 0), PROTO_ANALYZE_NOT_A_REPORT, 0, false, 0},
        // Exactly the fixed part is enough to read the length field.
        {"20 bytes of zero length", withLength(pushedReport(0x10, ""), 0).substr(0, 20), PROTO_ANALYZE_NOT_A_REPORT, 0,
         false, 0},
        {"two reports in one arrival", pushedReport(0x18, "a") + pushedReport(0x10, "bc"), PROTO_ANALYZE_OK, 2, true,
         39 + 40},
        {"a report and a reply", pushedReport(0x18, "a") + readReply(1, "z"), PROTO_ANALYZE_OK, 1, false, 39},
    };
    for (const auto& c : cases) {
        ProtoStub stub;
        std::uint64_t consumed = 77;
        bool ackNeeded = false;
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        EXPECT_EQ(stub.isAutoPushThirdPackage(c.bytes, consumed, ackNeeded, reports), c.result) << c.name;
        EXPECT_EQ(reports.size(), c.reports) << c.name;
        if (c.result == PROTO_ANALYZE_OK) {
            EXPECT_EQ(ackNeeded, c.ackNeeded) << c.name;
            EXPECT_EQ(consumed, c.consumed) << c.name;
        }
    }
}

TEST(ProtoStub, corruptedPushedReportsAreDroppedWithoutAnAck)
{
    ProtoStub stub;
    std::string report = pushedReport(0x10, "payload");
    report[30] ^= 0x08;
    std::uint64_t consumed = 0;
    bool ackNeeded = true;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    EXPECT_EQ(stub.isAutoPushThirdPackage(report, consumed, ackNeeded, reports), PROTO_ANALYZE_OK);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(ackNeeded);
    EXPECT_EQ(consumed, report.size());
}

TEST_F(ProtoStubTest, aReportBehindTheReplyInOneReadIsKept)
{
    const std::uint8_t label = sendRead(2);
    const std::string arrival = readReply(label, "\x01\x02") + pushedReport(0x10, "rep");
    std::uint64_t consumed = 0;
    bool ackNeeded = false;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    EXPECT_EQ(stub.isAutoPushThirdPackage(arrival, consumed, ackNeeded, reports), PROTO_ANALYZE_NOT_A_REPORT);
    EXPECT_EQ(arrive(arrival), PROTO_ANALYZE_OK);
    EXPECT_TRUE(stub.bufferedBytes().empty());
    ASSERT_TRUE(stub.takePendingReports(reports, ackNeeded));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(ackNeeded);
    EXPECT_EQ(reports[0].pResponseData->data.size(), 21u);
    EXPECT_FALSE(stub.takePendingReports(reports, ackNeeded));
}

TEST(ProtoStub, udpReportsAreCutByTheirLengthAndBadPiecesGetNoAck)
{
    ProtoStub stub;
    FrameFields report;
    report.head1 = 0x55;
    report.head2 = 0xAA;
    report.ack = 5;
    report.source = 1;
    report.destination = 2;
    report.data = "\x55\xAA\x01" + pattern(297); // data holding a head does not split the report
    const std::string good = frame(report);
    FrameFields corrupted = report;
    corrupted.data = "xyz";
    std::string bad = frame(corrupted);
    bad[19] ^= 0x10; // a report whose checksum no longer fits
    std::string buffer = "junk" + good + bad + good;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    stub.analyze_DeviceReportData(buffer, "3rdKorvo-proto", reports);
    EXPECT_TRUE(buffer.empty());
    ASSERT_EQ(reports.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(reports[i].pResponseData->data.size(), 300u);
        EXPECT_EQ(reports[i].nAck, 5);
        ASSERT_TRUE(reports[i].pAckFrame);
        EXPECT_EQ(hex(reports[i].pAckFrame->substr(0, 6)), "AA 55 02 01 02 01");
    }
    EXPECT_EQ(reports[2].nAck, 255);
    EXPECT_FALSE(reports[2].pAckFrame);

    // A report without data that ends the buffer is whole too.
    FrameFields empty = report;
    empty.data.clear();
    std::string emptyOnly = frame(empty);
    reports.clear();
    stub.analyze_DeviceReportData(emptyOnly, "3rdKorvo-proto", reports);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].nAck, 5);
    EXPECT_TRUE(reports[0].pAckFrame);

    std::string noHead = "0123456789";
    reports.clear();
    stub.analyze_DeviceReportData(noHead, "3rdKorvo-proto", reports);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].nAck, 255);
}

TEST(ConvertErrorCode, everyFailureBecomesAFailedPackage)
{
    const std::pair<int, int> table[] = {{0, 0},   {1, 6},   {5, 6},   {8, 6},   {9, 200}, {10, 6}, {11, 6},
                                         {12, 6},  {13, 6},  {15, 6},  {16, 15}, {17, 6},  {18, 6}, {19, 6},
                                         {20, 6},  {23, 6},  {25, 6},  {254, 6}, {255, 6}, {-1, 6}};
    for (const auto& [value, expected] : table)
        EXPECT_EQ(ConvertErrorCode_ProxyCode::getPackageResults(static_cast<em_ProtoAnalyze>(value)), expected)
            << value;
}

} // namespace
