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

// A pushed report whose code is neither of the two report codes is taken out of the
// receive buffer but never handed on.
TEST(ProtoStubReportGaps, aBufferedReportWithAnotherCodeIsDropped)
{
    ProtoStub stub;
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 0, 0, 0};
    request.validDataLength = 2;
    std::list<ST_MSGToHardDriver> frames;
    ASSERT_EQ(stub.analyze_ClientData(1024, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0,
                                      true),
              PROTO_ANALYZE_OK);
    const auto label = static_cast<std::uint8_t>((*frames.front().data)[3]);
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
