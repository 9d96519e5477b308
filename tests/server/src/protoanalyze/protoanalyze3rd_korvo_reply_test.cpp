#include "frametestutil.h"

#include <pemoserverprotoanalyze/protoanalyze3rd_korvo.h>
#include <pemoserverprotoanalyze/protoframe.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace FrameTest;
using ProtoFrame::readLe16;
using ProtoFrame::readLe32;

namespace {

INTER_ST::ThirdGenerationCommRequest_Data korvoRequest(std::uint8_t code, std::uint64_t validLength,
                                                       const std::string& data)
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = code;
    request.registerUnitAddress = {0x00, 0x10, 0x00, 0x00};
    request.validDataLength = validLength;
    request.data.assign(data.begin(), data.end());
    return request;
}

// A reply with the echoed 18-byte header and a payload behind it.
std::string korvoReply(std::uint8_t label, std::uint8_t code, const std::string& payload, std::uint8_t ack = 0)
{
    FrameFields f;
    f.label = label;
    f.code = code;
    f.ack = ack;
    f.data = std::string(18, '\0') + payload;
    return frame(f);
}

std::string pngFile()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}

class ProtoAnalyze3rdKorvoReplyTest : public ::testing::Test
{
protected:
    em_ProtoAnalyze split(INTER_ST::ThirdGenerationCommRequest_Data request, em_RequestType kind,
                          std::uint64_t maxPerFrame = 1024, const std::string& path = {}, bool local = false)
    {
        frames.clear();
        return analyser.analyze_ClientData(maxPerFrame, kind, &request, frames, path, false, 0, local);
    }
    static std::uint8_t label(const ST_MSGToHardDriver& f) { return static_cast<std::uint8_t>((*f.data)[3]); }

    ProtoAnalyze3rd_Korvo analyser;
    std::list<ST_MSGToHardDriver> frames;
};

TEST_F(ProtoAnalyze3rdKorvoReplyTest, requestsTheDeviceCannotTakeAreRefused)
{
    auto threeByteAddress = korvoRequest(0, 50, extendedHeader(1, 0));
    threeByteAddress.registerUnitAddress = {0x00, 0x10, 0x00};
    struct Case
    {
        const char* name;
        em_RequestType kind;
        INTER_ST::ThirdGenerationCommRequest_Data request;
        std::uint64_t maxPerFrame;
        em_ProtoAnalyze expected;
    } cases[] = {
        {"register read with a 3-byte address", REQUEST_TYPE_READ_REGISTER, threeByteAddress, 1024,
         PROTO_ANALYZE_BAD_REGISTER_ADDRESS},
        {"file write with a 3-byte address", REQUEST_TYPE_WRITE_FILE, threeByteAddress, 1024,
         PROTO_ANALYZE_BAD_REGISTER_ADDRESS},
        {"register read of valid length 0", REQUEST_TYPE_READ_REGISTER, korvoRequest(0, 0, extendedHeader(1, 0)), 1024,
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"file read of valid length 0", REQUEST_TYPE_READ_FILE, korvoRequest(0, 0, extendedHeader(1, 0)), 1024,
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"picture read of valid length 0", REQUEST_TYPE_READ_IMAGE, korvoRequest(0, 0, extendedHeader(1, 0)), 1024,
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"register write of valid length 0", REQUEST_TYPE_WRITE_REGISTER, korvoRequest(1, 0, extendedHeader(1, 0)), 1024,
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"register read with the header over the largest length", REQUEST_TYPE_READ_REGISTER,
         korvoRequest(0, 50, extendedHeader(1, 0, "\x01\x02")), 19, PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"file read with the header over the largest length", REQUEST_TYPE_READ_FILE,
         korvoRequest(0, 50, extendedHeader(1, 0)), 17, PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"register read with an unknown operation code", REQUEST_TYPE_READ_REGISTER,
         korvoRequest(2, 50, extendedHeader(1, 0)), 1024, PROTO_ANALYZE_BAD_OPERATION_CODE},
    };
    for (auto& c : cases) {
        EXPECT_EQ(split(c.request, c.kind, c.maxPerFrame), c.expected) << c.name;
        EXPECT_TRUE(frames.empty()) << c.name;
    }
    // The header exactly at the largest length still goes.
    EXPECT_EQ(split(korvoRequest(0, 50, extendedHeader(1, 0, "\x01\x02")), REQUEST_TYPE_READ_REGISTER, 20),
              PROTO_ANALYZE_OK);
    // A register write may consist of its header alone: the further bytes are its data.
    ASSERT_EQ(split(korvoRequest(1, 20, extendedHeader(1, 0, "\x05\x06")), REQUEST_TYPE_WRITE_REGISTER), PROTO_ANALYZE_OK);
    ASSERT_EQ(frames.front().data->size(), 40u);
    EXPECT_EQ(readLe16(*frames.front().data, 18), 2u);
    EXPECT_EQ(frames.front().data->substr(36, 2), "\x05\x06");
    EXPECT_EQ(analyser.analyze_ClientData(1024, REQUEST_TYPE_READ_REGISTER, nullptr, frames, {}, false, 0, false),
              PROTO_ANALYZE_NOTHING_DONE);
}

// A register read carries the whole supplied header, further bytes included; a file read
// carries only the packet count in an otherwise empty header and asks for the bytes behind it.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, readFramesCarryTheHeaderTheirKindAsksFor)
{
    std::string supplied = extendedHeader(3, 2, "\x0A\x0B\x0C");
    supplied[2] = '\x44';
    supplied[12] = '\x55';
    ASSERT_EQ(split(korvoRequest(0, 60, supplied), REQUEST_TYPE_READ_REGISTER), PROTO_ANALYZE_OK);
    std::string f = *frames.front().data;
    ASSERT_EQ(f.size(), 41u);
    EXPECT_EQ(readLe16(f, 16), 60u);
    EXPECT_EQ(hex(f.substr(18, 21)), hex(supplied));
    EXPECT_TRUE(ProtoFrame::checksumFits(f, 0, f.size()));

    for (const em_RequestType kind : {REQUEST_TYPE_READ_FILE, REQUEST_TYPE_READ_IMAGE}) {
        ASSERT_EQ(split(korvoRequest(0, 60, supplied), kind), PROTO_ANALYZE_OK) << kind;
        f = *frames.front().data;
        ASSERT_EQ(f.size(), 38u) << kind;
        EXPECT_EQ(readLe16(f, 16), 60u - 21u) << kind;
        std::string expected(18, '\0');
        expected[3] = 3;
        EXPECT_EQ(hex(f.substr(18, 18)), hex(expected)) << kind;
        EXPECT_EQ(analyser.packetSum(), 3u) << kind;
    }

    // Without a packet count the client's sequence number is not taken: the frame is the
    // first and only packet.
    const struct
    {
        em_RequestType kind;
        std::uint8_t code;
        std::string data;
    } uncounted[] = {{REQUEST_TYPE_READ_REGISTER, 0, extendedHeader(0, 4)},
                     {REQUEST_TYPE_WRITE_REGISTER, 1, extendedHeader(0, 4) + "abcd"}};
    for (const auto& c : uncounted) {
        ASSERT_EQ(split(korvoRequest(c.code, c.data.size(), c.data), c.kind), PROTO_ANALYZE_OK) << c.kind;
        f = *frames.front().data;
        EXPECT_EQ(readLe32(f, 21), 1u) << c.kind;
        EXPECT_EQ(readLe32(f, 25), 0u) << c.kind;
    }
}

// A read goes as one frame, so the length it asks for must fit the frame's 16-bit length
// field: a longer one is refused instead of asking the device for a cut length.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, readsLongerThanTheLengthFieldAreRefused)
{
    struct Case
    {
        em_RequestType kind;
        std::uint64_t validLength;
        em_ProtoAnalyze expected;
        std::uint32_t lengthField;
    } cases[] = {
        {REQUEST_TYPE_READ_REGISTER, 0xFFFF, PROTO_ANALYZE_OK, 0xFFFF},
        {REQUEST_TYPE_READ_REGISTER, 0x10000, PROTO_ANALYZE_BAD_VALID_LENGTH, 0},
        {REQUEST_TYPE_READ_REGISTER, 0x10000 + 30, PROTO_ANALYZE_BAD_VALID_LENGTH, 0},
        {REQUEST_TYPE_READ_FILE, 0xFFFF + 18, PROTO_ANALYZE_OK, 0xFFFF},
        {REQUEST_TYPE_READ_FILE, 0x10000 + 18, PROTO_ANALYZE_BAD_VALID_LENGTH, 0},
        {REQUEST_TYPE_READ_IMAGE, 0x10000 + 18 + 12, PROTO_ANALYZE_BAD_VALID_LENGTH, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(korvoRequest(0, c.validLength, extendedHeader(1, 0)), c.kind), c.expected)
            << c.kind << " " << c.validLength;
        if (c.expected == PROTO_ANALYZE_OK) {
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(readLe16(*frames.front().data, 16), c.lengthField) << c.kind;
        } else {
            EXPECT_TRUE(frames.empty()) << c.kind << " " << c.validLength;
        }
    }
}

// A reply is refused unless it is a whole reply frame with its head, checksum and a known
// operation code (the label is compared before, by analyze_DeviceData); a reply that
// reached the checksum test keeps its acknowledge byte.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, malformedRepliesAreRefusedWithTheirReason)
{
    ASSERT_EQ(split(korvoRequest(0, 30, extendedHeader(1, 0)), REQUEST_TYPE_READ_REGISTER), PROTO_ANALYZE_OK);
    const ST_MSGToHardDriver sent = frames.front();
    const std::uint8_t own = label(sent);

    std::string badSum = korvoReply(own, 0, "abc", 3);
    badSum[30] ^= 0x10;
    FrameFields request;
    request.head1 = 0x55;
    request.head2 = 0xAA;
    request.label = own;
    struct Case
    {
        const char* name;
        std::string package;
        em_ProtoAnalyze expected;
    } cases[] = {
        {"checksum wrong", badSum, PROTO_ANALYZE_KORVO_REPLY_CHECKSUM},
        {"request head", frame(request), PROTO_ANALYZE_NOT_MATCHED},
        {"unknown operation code", korvoReply(own, 2, "abc"), PROTO_ANALYZE_BAD_OPERATION_CODE},
        {"shorter than a frame", korvoReply(own, 0, "").substr(0, 19), PROTO_ANALYZE_NOT_MATCHED},
    };
    for (const auto& c : cases) {
        int offset = 0;
        EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(c.package, sent.items, REQUEST_TYPE_READ_REGISTER, offset),
                  c.expected)
            << c.name;
    }
    int offset = 0;
    analyser.analyzeDeviceData_ByCommonProtocol(badSum, sent.items, REQUEST_TYPE_READ_REGISTER, offset);
    EXPECT_EQ(analyser.replyPackage()->ack, 3);
    EXPECT_EQ(offset, 0);

    ST_MSGToHardDriverMatch headOnly;
    headOnly.items = {sent.items.front()};
    EXPECT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_REGISTER, korvoReply(own, 0, "abc"), headOnly, offset),
              PROTO_ANALYZE_FEW_MATCH_ITEMS);
}

// The reply is found behind other frames of the buffer, offset ends just after it and the
// reply package takes its whole data area.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, aReplyBehindOtherFramesIsFoundAndMeasured)
{
    ASSERT_EQ(split(korvoRequest(0, 30, extendedHeader(1, 0)), REQUEST_TYPE_READ_REGISTER), PROTO_ANALYZE_OK);
    const ST_MSGToHardDriver sent = frames.front();
    const std::string other = korvoReply(static_cast<std::uint8_t>(label(sent) + 7), 0, "xy");
    const std::string reply = korvoReply(label(sent), 0, pattern(12));
    int offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_REGISTER, other + reply + other, sent, offset),
              PROTO_ANALYZE_OK);
    EXPECT_EQ(offset, static_cast<int>(other.size() + reply.size()));
    const auto answer = analyser.replyPackage();
    EXPECT_EQ(answer->validDataLength, 30u);
    ASSERT_EQ(answer->data.size(), 30u);
    EXPECT_EQ(std::string(answer->data.begin() + 18, answer->data.end()), pattern(12));
}

// Write replies carry no data: the 20-byte reply of each chunk counts, and the last one
// completes the request.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, dataLessWriteRepliesCompleteAChunkedWrite)
{
    ASSERT_EQ(split(korvoRequest(1, 0, extendedHeader(1, 0) + pattern(600)), REQUEST_TYPE_WRITE_FILE, 256),
              PROTO_ANALYZE_OK);
    ASSERT_EQ(frames.size(), 3u);
    std::uint32_t replied = 0;
    for (const auto& sent : frames) {
        const std::string reply = writeReply(label(sent));
        ASSERT_EQ(reply.size(), 20u);
        int offset = 0;
        ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_WRITE_FILE, reply, sent, offset), PROTO_ANALYZE_OK)
            << replied;
        EXPECT_EQ(offset, 20);
        EXPECT_EQ(analyser.receivedCount(), ++replied);
    }
    EXPECT_EQ(analyser.receivedCount(), analyser.packetSum());
    EXPECT_EQ(analyser.replyPackage()->validDataLength, 0u);
}

// The path of an earlier picture read belongs to that request: a later register read on
// the same port writes nothing there, even when its reply happens to hold an image file.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, aRegisterReadAfterALocalPictureReadWritesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    const std::string image = pngFile();
    auto pictureRead = korvoRequest(0, 18 + image.size(), extendedHeader(1, 0));
    frames.clear();
    ASSERT_EQ(analyser.analyze_ClientData(1024, REQUEST_TYPE_READ_IMAGE, &pictureRead, frames, path.toStdString(),
                                          false, 0, true),
              PROTO_ANALYZE_OK);
    int offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_IMAGE, korvoReply(label(frames.front()), 0, image),
                                          frames.front(), offset),
              PROTO_ANALYZE_OK);
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(QFile::remove(path));

    ASSERT_EQ(split(korvoRequest(0, 18 + image.size(), extendedHeader(1, 0)), REQUEST_TYPE_READ_REGISTER),
              PROTO_ANALYZE_OK);
    offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_REGISTER, korvoReply(label(frames.front()), 0, image),
                                          frames.front(), offset),
              PROTO_ANALYZE_OK);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(analyser.replyPackage()->data.size(), 18 + image.size());
}

// Reports are taken from the given offset one after another; the record holds the fixed
// fields and the data area, and what is no report is left alone.
TEST_F(ProtoAnalyze3rdKorvoReplyTest, pushedReportsAreTakenInTurnFromTheOffset)
{
    const std::string first = pushedReport(0x21, "abcd", 2, 1, 5);
    const std::string second = pushedReport(0x22, "", 1, 0, 6);
    const std::string bytes = "\x01\x02" + first + second;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    std::uint64_t offset = 2;
    ASSERT_EQ(analyser.analyze_DeviceReportPushData(reports, bytes, offset), PROTO_ANALYZE_OK);
    EXPECT_EQ(offset, 2 + first.size());
    ASSERT_EQ(analyser.analyze_DeviceReportPushData(reports, bytes, offset), PROTO_ANALYZE_OK);
    EXPECT_EQ(offset, bytes.size());
    ASSERT_EQ(reports.size(), 2u);

    const auto& record = *reports[0].pResponseData;
    EXPECT_EQ(record.label, 5);
    EXPECT_EQ(record.code, 0x21);
    EXPECT_EQ(record.reserved, 0x32);
    EXPECT_EQ(record.validDataLength, 22u);
    ASSERT_EQ(record.data.size(), 22u);
    EXPECT_EQ(std::string(record.data.begin() + 18, record.data.end()), "abcd");
    EXPECT_EQ(hex(std::string(record.extraData.begin(), record.extraData.end())), hex(first.substr(40, 2)));
    const std::string& ack = *reports[0].pAckFrame;
    ASSERT_EQ(ack.size(), 38u);
    EXPECT_EQ(readLe32(ack, 21), 2u);
    EXPECT_EQ(readLe32(ack, 25), 1u);
    EXPECT_EQ(reports[1].pResponseData->code, 0x22);

    std::uint64_t at = 0;
    EXPECT_EQ(analyser.analyze_DeviceReportPushData(reports, korvoReply(1, 0, "abcd"), at), PROTO_ANALYZE_NOT_A_REPORT);
    at = bytes.size() - 10;
    EXPECT_EQ(analyser.analyze_DeviceReportPushData(reports, bytes, at), PROTO_ANALYZE_SHORT_FRAME);
    at = bytes.size() + 1;
    EXPECT_EQ(analyser.analyze_DeviceReportPushData(reports, bytes, at), PROTO_ANALYZE_SHORT_FRAME);
    EXPECT_EQ(reports.size(), 2u);
}

} // namespace
