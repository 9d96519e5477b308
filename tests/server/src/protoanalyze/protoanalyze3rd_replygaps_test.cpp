#include "frametestutil.h"

#include <pemoserverprotoanalyze/protoanalyze3rd.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace FrameTest;

namespace {

INTER_ST::ThirdGenerationCommRequest_Data readRequest(std::uint64_t validLength)
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = 0;
    request.registerUnitAddress = {0x00, 0x20, 0x00, 0x00};
    request.validDataLength = validLength;
    return request;
}

std::string fileContents(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProtoAnalyze3rdReplyGapsTest : public ::testing::Test
{
protected:
    void send(INTER_ST::ThirdGenerationCommRequest_Data request, em_RequestType requestKind, const std::string& path = {})
    {
        kind = requestKind;
        frames.clear();
        ASSERT_EQ(analyser.analyze_ClientData(256, kind, &request, frames, path, false, 0, true), PROTO_ANALYZE_OK);
    }
    static std::uint8_t label(const ST_MSGToHardDriver& f) { return static_cast<std::uint8_t>((*f.data)[3]); }
    std::string replyData() const
    {
        const auto reply = analyser.replyPackage();
        return std::string(reply->data.begin(), reply->data.end());
    }

    ProtoAnalyze3rd analyser;
    std::list<ST_MSGToHardDriver> frames;
    em_RequestType kind = REQUEST_TYPE_READ_REGISTER;
};

// Only a four-byte register address is sent: a longer one would be cut to another
// register of the device.
TEST_F(ProtoAnalyze3rdReplyGapsTest, registerAddressesOfAnotherWidthAreRefused)
{
    for (const std::size_t width : {std::size_t(0), std::size_t(5), std::size_t(8)}) {
        for (const em_RequestType requestKind : {REQUEST_TYPE_READ_REGISTER, REQUEST_TYPE_WRITE_REGISTER}) {
            INTER_ST::ThirdGenerationCommRequest_Data request = readRequest(2);
            request.code = requestKind == REQUEST_TYPE_WRITE_REGISTER ? 1 : 0;
            request.data = {0x01, 0x02};
            request.registerUnitAddress.assign(width, 0x10);
            frames.clear();
            EXPECT_EQ(analyser.analyze_ClientData(256, requestKind, &request, frames, {}, false, 0, true),
                      PROTO_ANALYZE_BAD_REGISTER_ADDRESS)
                << width << " address bytes, kind " << requestKind;
            EXPECT_TRUE(frames.empty());
        }
    }
}

// Bytes with the reply head, the awaited label and a fitting checksum are still no
// reply when they are shorter than a frame: nothing is read behind them.
TEST_F(ProtoAnalyze3rdReplyGapsTest, aPackageShorterThanAFrameIsNoReply)
{
    send(readRequest(4), REQUEST_TYPE_READ_REGISTER);
    const ST_MSGToHardDriver& sent = frames.front();
    for (const std::size_t size : {std::size_t(6), std::size_t(11), std::size_t(18), std::size_t(19)}) {
        std::string package(size, '\0');
        package[0] = static_cast<char>(0xAA);
        package[1] = 0x55;
        package[3] = static_cast<char>(label(sent));
        if (size >= 18)
            package[16] = package[17] = static_cast<char>(0xFF); // a length far behind the end
        seal(package);
        int offset = 0;
        EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(package, sent.items, kind, offset),
                  PROTO_ANALYZE_NOT_MATCHED)
            << size << " bytes";
        EXPECT_EQ(offset, 0) << size << " bytes";
    }
    EXPECT_EQ(analyser.receivedCount(), 0u);
    EXPECT_TRUE(replyData().empty());
}

// A reply with the awaited label but a code that is neither read nor write is a
// failure, never a match the caller may take as the answer.
TEST_F(ProtoAnalyze3rdReplyGapsTest, aReplyWithAnUnknownCodeIsNoAnswer)
{
    send(readRequest(2), REQUEST_TYPE_READ_REGISTER);
    const ST_MSGToHardDriver& sent = frames.front();
    FrameFields fields;
    fields.label = label(sent);
    fields.code = 5;
    fields.data = "\x01\x02";
    const std::string reply = frame(fields);
    int offset = 0;
    EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(reply, sent.items, kind, offset),
              PROTO_ANALYZE_BAD_OPERATION_CODE);
    offset = 0;
    EXPECT_EQ(analyser.analyze_DeviceData(kind, reply, sent, offset), PROTO_ANALYZE_NOTHING_DONE);
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(replyData().empty());
    EXPECT_EQ(analyser.replyPackage()->validDataLength, 0u);
}

// Write replies complete a write in several frames and leave no data in the reply.
TEST_F(ProtoAnalyze3rdReplyGapsTest, writeRepliesCompleteAWriteWithoutData)
{
    INTER_ST::ThirdGenerationCommRequest_Data request = readRequest(600);
    request.code = 1;
    const std::string payload = pattern(600, 9);
    request.data.assign(payload.begin(), payload.end());
    send(request, REQUEST_TYPE_WRITE_REGISTER);
    ASSERT_EQ(frames.size(), 3u);
    for (const auto& sent : frames) {
        int offset = 0;
        const std::string reply = writeReply(label(sent));
        ASSERT_EQ(analyser.analyze_DeviceData(kind, reply, sent, offset), PROTO_ANALYZE_OK);
        EXPECT_EQ(offset, static_cast<int>(reply.size()));
    }
    EXPECT_EQ(analyser.receivedCount(), 3u);
    EXPECT_TRUE(replyData().empty());
    EXPECT_EQ(analyser.replyPackage()->validDataLength, 0u);
}

// The device may answer the last frame of a file read twice; the file keeps exactly
// the bytes that were asked for.
TEST_F(ProtoAnalyze3rdReplyGapsTest, aRepeatedLastReplyAddsNothingToTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("read.bin");
    const std::string content = pattern(300, 4);
    send(readRequest(content.size()), REQUEST_TYPE_READ_FILE, path.toStdString());
    ASSERT_EQ(frames.size(), 2u);
    std::size_t index = 0;
    std::string last;
    for (const auto& sent : frames) {
        last = readReply(label(sent), content.substr(index++ * 256, 256));
        int offset = 0;
        ASSERT_EQ(analyser.analyze_DeviceData(kind, last, sent, offset), PROTO_ANALYZE_OK);
    }
    ASSERT_EQ(fileContents(path), content);
    int offset = 0;
    EXPECT_EQ(analyser.analyze_DeviceData(kind, last, frames.back(), offset), PROTO_ANALYZE_OK);
    // The next request closes whatever the analyser still holds open.
    send(readRequest(4), REQUEST_TYPE_READ_REGISTER);
    EXPECT_EQ(fileContents(path), content);
}

} // namespace
