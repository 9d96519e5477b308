#include "frametestutil.h"

#include <pemoserverprotoanalyze/protostub.h>

#include <gtest/gtest.h>

using namespace FrameTest;

namespace {

// Arrivals that begin with a pushed report, or are too short to tell: only whole
// reports are taken, and a frame behind them that is no report stays for the reply
// analysis.
TEST(ProtoStubReportGaps, onlyWholeReportsAreTakenFromAnArrival)
{
    FrameFields notAReport;
    notAReport.head1 = 0x55;
    notAReport.head2 = 0xAA;
    notAReport.code = 0x10;
    notAReport.data = std::string(18, '\0');
    const std::string report = pushedReport(0x10, "a");
    struct Case
    {
        const char* name;
        std::string bytes;
        em_ProtoAnalyze result;
        std::size_t reports;
        std::uint64_t consumed;
    } cases[] = {
        {"no bytes", std::string(), PROTO_ANALYZE_SHORT_FRAME, 0, 0},
        {"one head byte", bytes("55"), PROTO_ANALYZE_SHORT_FRAME, 0, 0},
        {"a report and a frame of another packet type", report + frame(notAReport), PROTO_ANALYZE_OK, 1, 39},
        {"a report and half a report", report + pushedReport(0x18, "bc").substr(0, 30), PROTO_ANALYZE_OK, 1, 39},
        // Too few bytes behind the report to hold a length field: none is read there.
        {"a report and a few bytes", report + bytes("55 AA 00 01 02"), PROTO_ANALYZE_OK, 1, 39},
    };
    for (const auto& c : cases) {
        ProtoStub stub;
        std::uint64_t consumed = 0;
        bool ackNeeded = false;
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        EXPECT_EQ(stub.isAutoPushThirdPackage(c.bytes, consumed, ackNeeded, reports), c.result) << c.name;
        EXPECT_EQ(reports.size(), c.reports) << c.name;
        if (c.result == PROTO_ANALYZE_OK) {
            EXPECT_EQ(consumed, c.consumed) << c.name;
        }
    }
}

// Asks the stub for a two-byte register read and returns the label of its frame.
std::uint8_t startRead(ProtoStub& stub, std::list<ST_MSGToHardDriver>& frames)
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.validDataLength = 2;
    EXPECT_EQ(stub.analyze_ClientData(1024, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0,
                                      true),
              PROTO_ANALYZE_OK);
    return frames.empty() ? 0 : static_cast<std::uint8_t>((*frames.front().data)[3]);
}

// A pushed report whose code is neither of the two report codes is taken out of the
// receive buffer but never handed on.
TEST(ProtoStubReportGaps, aBufferedReportWithAnotherCodeIsDropped)
{
    ProtoStub stub;
    std::list<ST_MSGToHardDriver> frames;
    const std::uint8_t label = startRead(stub, frames);
    ASSERT_FALSE(frames.empty());
    const std::string arrival = pushedReport(0x00, "odd") + readReply(label, "\x01\x02") + pushedReport(0x18, "ok");
    EXPECT_EQ(stub.analyze_DeviceData("3rd-proto", REQUEST_TYPE_READ_REGISTER, arrival, frames.front()),
              PROTO_ANALYZE_OK);
    EXPECT_TRUE(stub.bufferedBytes().empty());
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    bool ackNeeded = false;
    ASSERT_TRUE(stub.takePendingReports(reports, ackNeeded));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].pResponseData->data.size(), 20u);
    EXPECT_FALSE(ackNeeded);
}

// A damaged report, or one with another code, that comes while the reply is awaited
// or behind it leaves the receive buffer at once and is handed to no one.
TEST(ProtoStubReportGaps, aReportThatIsNotHandedOnDoesNotStayInTheBuffer)
{
    std::string damaged = pushedReport(0x10, "payload");
    damaged[30] ^= 0x08;
    const std::string otherCode = pushedReport(0x00, "odd");
    struct Case
    {
        const char* name;
        std::string report;
        bool behindTheReply;
        em_ProtoAnalyze result;
    } cases[] = {
        {"damaged, alone", damaged, false, PROTO_ANALYZE_NOT_MATCHED},
        {"another code, alone", otherCode, false, PROTO_ANALYZE_NOT_MATCHED},
        {"damaged, behind the reply", damaged, true, PROTO_ANALYZE_OK},
        {"another code, behind the reply", otherCode, true, PROTO_ANALYZE_OK},
    };
    for (const Case& c : cases) {
        ProtoStub stub;
        std::list<ST_MSGToHardDriver> frames;
        const std::uint8_t label = startRead(stub, frames);
        ASSERT_FALSE(frames.empty()) << c.name;
        const std::string arrival = c.behindTheReply ? readReply(label, "\x01\x02") + c.report : c.report;
        EXPECT_EQ(stub.analyze_DeviceData("3rd-proto", REQUEST_TYPE_READ_REGISTER, arrival, frames.front()), c.result)
            << c.name;
        EXPECT_EQ(hex(stub.bufferedBytes()), "") << c.name;
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        bool ackNeeded = false;
        EXPECT_FALSE(stub.takePendingReports(reports, ackNeeded)) << c.name;
    }
}

// Report bytes for a protocol the stub does not know are dropped, so they cannot
// pile up in the listener's buffer.
TEST(ProtoStubReportGaps, reportBytesOfAnUnknownProtocolAreDropped)
{
    ProtoStub stub;
    std::string buffer = pushedReport(0x10, "abc");
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    stub.analyze_DeviceReportData(buffer, "4th-proto", reports);
    EXPECT_TRUE(buffer.empty());
    EXPECT_TRUE(reports.empty());
}

} // namespace
