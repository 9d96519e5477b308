/*
 * Checks how ProtoAnalyze3rd_Korvo turns a client request into frames for the device and turns the
 * device's answers back into reply data, files, pictures and acknowledgements. A request whose
 * data opens with an 18-byte further header goes through split(), which fills the shared list of
 * frames. The tests then read fields at fixed offsets in those frames, or build an answer with
 * korvoReply() and hand it back to the same analyser. An answer has to carry the label of the
 * frame it belongs to, so a request must be split before its reply can be analysed.
 */
#include "frametestutil.h"

#include <pemoserverprotoanalyze/protoanalyze3rd_korvo.h>
#include <pemoserverprotoanalyze/protoframe.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace FrameTest;
using ProtoFrame::readLe16;
using ProtoFrame::readLe32;

namespace {

// The valid length is passed separately and never derived from the data, so a test can make the
// two disagree on purpose. The address bytes are little-endian: 00 10 00 00 is register 0x1000,
// the start address the chunk test counts from.
INTER_ST::ThirdGenerationCommRequest_Data makeRequest(std::uint8_t code, std::uint64_t validLength, const std::string& data)
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = code;
    request.registerUnitAddress = {0x00, 0x10, 0x00, 0x00};
    request.validDataLength = validLength;
    request.data.assign(data.begin(), data.end());
    return request;
}

// A reply of the extended protocol: the echoed 18-byte header, then the payload.
std::string korvoReply(std::uint8_t label, std::uint8_t code, const std::string& payload)
{
    FrameFields f;
    f.label = label;
    f.code = code;
    // The echoed header is all zeros, even where the request's own header gave a packet count of
    // 3. Such replies are still accepted, so a match does not rest on these 18 bytes. They do
    // count towards the size of the reply data.
    f.data = std::string(18, '\0') + payload;
    return frame(f);
}

class ProtoAnalyze3rdKorvoTest : public ::testing::Test
{
protected:
    // The request is taken by value, so the analyser gets a pointer to a copy and the tables of
    // cases stay as written. By default the request is remote (local is false) and has no path.
    // The self-increase flag is fixed to false and the picture format to 0; a test that needs
    // another format calls analyze_ClientData() itself.
    em_ProtoAnalyze split(INTER_ST::ThirdGenerationCommRequest_Data request, em_RequestType kind,
                          std::uint64_t maxPerFrame = 1024, const std::string& path = {}, bool local = false)
    {
        // Cleared first, so that a refused request can be shown to have left the list empty and
        // not just unchanged.
        frames.clear();
        return analyser.analyze_ClientData(maxPerFrame, kind, &request, frames, path, false, 0, local);
    }
    // The label is the byte at offset 3 of a sent frame. Replies must repeat it, so tests read it
    // from the frame and do not assume a number.
    std::uint8_t label(const ST_MSGToHardDriver& f) const { return static_cast<std::uint8_t>((*f.data)[3]); }

    ProtoAnalyze3rd_Korvo analyser;
    std::list<ST_MSGToHardDriver> frames;
};

TEST_F(ProtoAnalyze3rdKorvoTest, registerReadsAreOneFrameWithTheClientsPacketCount)
{
    struct Case
    {
        std::uint32_t packetSum;
        std::uint32_t sequence;
        // The client's sequence number is passed on as it stands, even when it is not below the
        // packet count, as with 4 of 3.
        std::uint32_t frameSequence;
    } cases[] = {{1, 0, 0}, {3, 2, 2}, {3, 4, 4}, {5, 0, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(split(makeRequest(0, 50, extendedHeader(c.packetSum, c.sequence)), REQUEST_TYPE_READ_REGISTER),
                  PROTO_ANALYZE_OK);
        ASSERT_EQ(frames.size(), 1u);
        const std::string& f = *frames.front().data;
        // 18 bytes of frame header, 18 of further header and 2 of checksum make 38: a read carries
        // no payload. The length field still holds the 50 bytes asked for, not the size of this
        // frame's data.
        ASSERT_EQ(f.size(), 38u);
        EXPECT_EQ(readLe16(f, 16), 50u);
        EXPECT_EQ(readLe32(f, 21), c.packetSum);
        EXPECT_EQ(readLe32(f, 25), c.frameSequence);
        EXPECT_TRUE(ProtoFrame::checksumFits(f, 0, f.size()));
        EXPECT_EQ(frames.front().items.size(), 2u);
        EXPECT_EQ(frames.front().tag, "3rdKorvo-proto");
        // One matched reply completes the request.
        int offset = 0;
        ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_REGISTER, korvoReply(label(frames.front()), 0, "ab"),
                                              frames.front(), offset),
                  PROTO_ANALYZE_OK);
        EXPECT_EQ(analyser.receivedCount(), analyser.packetSum());
    }
}

TEST_F(ProtoAnalyze3rdKorvoTest, registerWritesCarryTheFurtherHeaderAndPayload)
{
    const std::string payload = pattern(12);
    ASSERT_EQ(split(makeRequest(1, 30, extendedHeader(1, 0) + payload), REQUEST_TYPE_WRITE_REGISTER), PROTO_ANALYZE_OK);
    std::string f = *frames.front().data;
    ASSERT_EQ(f.size(), 50u);
    EXPECT_EQ(readLe16(f, 16), 30u);
    // The two length fields count different things: the one at 16 includes the 18-byte further
    // header (18 + 12 = 30), the one at 18 only what follows that header (12).
    EXPECT_EQ(readLe16(f, 18), 12u);
    EXPECT_EQ(f.substr(36, 12), payload);
    EXPECT_TRUE(ProtoFrame::checksumFits(f, 0, f.size()));

    // With E = 2 the length field counts exactly the bytes the frame carries.
    const std::string tenBytes = pattern(10, 4);
    ASSERT_EQ(split(makeRequest(1, 30, extendedHeader(1, 0, "\x77\x88") + tenBytes), REQUEST_TYPE_WRITE_REGISTER),
              PROTO_ANALYZE_OK);
    f = *frames.front().data;
    ASSERT_EQ(f.size(), 50u);
    EXPECT_EQ(readLe16(f, 16), f.size() - 20);
    // The 2 further bytes count as content of the inner length: 2 + 10 = 12. The outer length is
    // then 18 + 12 = 30, which is the 50-byte frame less its 18-byte header and 2-byte checksum.
    EXPECT_EQ(readLe16(f, 18), 12u);
    EXPECT_EQ(static_cast<int>(f[35]), 2);
    EXPECT_EQ(f.substr(36, 2), "\x77\x88");
    EXPECT_EQ(f.substr(38, 10), tenBytes);
}

// Each case breaks one rule and keeps the others, so the expected code names the check that
// refused it. In the E cases the data is 18 bytes long and its last byte claims 4 more that are
// not there. The overlong write has 18 + 65518 = 65536 bytes, which agrees with its valid length
// but is one more than 16 bits can hold.
TEST_F(ProtoAnalyze3rdKorvoTest, shortOrInconsistentRequestDataIsRefused)
{
    struct Case
    {
        const char* name;
        em_RequestType kind;
        INTER_ST::ThirdGenerationCommRequest_Data request;
        em_ProtoAnalyze expected;
    } cases[] = {
        {"read with valid length under the header", REQUEST_TYPE_READ_REGISTER, makeRequest(0, 10, extendedHeader(1, 0)),
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"read with 5 data bytes", REQUEST_TYPE_READ_REGISTER, makeRequest(0, 50, "abcde"),
         PROTO_ANALYZE_SHORT_REQUEST_DATA},
        {"file read with no data", REQUEST_TYPE_READ_FILE, makeRequest(0, 50, ""), PROTO_ANALYZE_SHORT_REQUEST_DATA},
        {"write whose E runs past the data", REQUEST_TYPE_WRITE_REGISTER,
         makeRequest(1, 18, extendedHeader(1, 0).substr(0, 17) + "\x04"), PROTO_ANALYZE_SHORT_REQUEST_DATA},
        {"write with valid length unlike the data", REQUEST_TYPE_WRITE_REGISTER, makeRequest(1, 40, extendedHeader(1, 0)),
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        // The frame's length field has 16 bits: a longer write cannot be framed.
        {"write longer than the length field holds", REQUEST_TYPE_WRITE_REGISTER,
         makeRequest(1, 0x10000, extendedHeader(1, 0) + std::string(0x10000 - 18, 'x')), PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"file write whose E runs past the data", REQUEST_TYPE_WRITE_FILE,
         makeRequest(1, 0, extendedHeader(1, 0).substr(0, 17) + "\x04"), PROTO_ANALYZE_SHORT_REQUEST_DATA},
        {"picture write with 17 data bytes", REQUEST_TYPE_WRITE_IMAGE, makeRequest(1, 0, std::string(17, '\0')),
         PROTO_ANALYZE_SHORT_REQUEST_DATA},
        {"unknown kind", static_cast<em_RequestType>(9), makeRequest(0, 50, extendedHeader(1, 0)),
         PROTO_ANALYZE_KORVO_UNKNOWN_REQUEST_TYPE},
        {"file write with an unknown operation code", REQUEST_TYPE_WRITE_FILE, makeRequest(5, 0, extendedHeader(1, 0) + "abc"),
         PROTO_ANALYZE_BAD_OPERATION_CODE},
    };
    for (auto& c : cases) {
        EXPECT_EQ(split(c.request, c.kind), c.expected) << c.name;
        EXPECT_TRUE(frames.empty()) << c.name;
    }
}

// With a largest length of 256, a file chunk gets 256 - 18 - 4 = 234 bytes, so 1000 bytes go as
// four chunks of 234 and one of 64. A picture chunk takes the full 256, which gives three of 256
// and one of 232. The length field of a full picture frame is therefore 18 + 4 + 256 = 278, above
// the largest length the client named.
TEST_F(ProtoAnalyze3rdKorvoTest, chunkedWritesFitTheFrameAndNumberTheirPackets)
{
    const std::string further = "\x01\x02\x03\x04";
    const std::string payload = pattern(1000, 9);
    struct Case
    {
        const char* name;
        em_RequestType kind;
        std::vector<std::size_t> chunks;
    } cases[] = {
        // A file chunk leaves room for the 22-byte header within the largest length.
        {"file write", REQUEST_TYPE_WRITE_FILE, {234, 234, 234, 234, 64}},
        // A picture chunk is the largest length itself.
        {"picture write", REQUEST_TYPE_WRITE_IMAGE, {256, 256, 256, 232}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(split(makeRequest(1, 0, extendedHeader(1, 0, further) + payload), c.kind, 256), PROTO_ANALYZE_OK) << c.name;
        ASSERT_EQ(frames.size(), c.chunks.size()) << c.name;
        std::string carried;
        std::uint32_t address = 0x1000;
        std::uint32_t sequence = 0;
        auto chunk = c.chunks.begin();
        for (const auto& sent : frames) {
            const std::string& f = *sent.data;
            ASSERT_EQ(f.size(), 38 + further.size() + *chunk) << c.name;
            EXPECT_EQ(readLe16(f, 16), f.size() - 20) << c.name;
            EXPECT_EQ(readLe16(f, 18), further.size() + *chunk) << c.name;
            // The request said one packet, but a cut write announces the number of frames really
            // made, and the sequence numbers count up from 0.
            EXPECT_EQ(readLe32(f, 21), c.chunks.size()) << c.name;
            EXPECT_EQ(readLe32(f, 25), sequence++) << c.name;
            EXPECT_EQ(readLe32(f, 12), address) << c.name;
            EXPECT_EQ(f.substr(36, further.size()), further) << c.name;
            EXPECT_TRUE(ProtoFrame::checksumFits(f, 0, f.size())) << c.name;
            carried += f.substr(36 + further.size(), *chunk);
            // The address advances by payload bytes alone, without the headers: the second file
            // frame goes to 0x1000 + 234 = 0x10EA, the second picture frame to 0x1100. It does so
            // although split() passes false for self-increase.
            address += static_cast<std::uint32_t>(*chunk);
            ++chunk;
        }
        EXPECT_EQ(carried, payload) << c.name;
        EXPECT_EQ(analyser.packetSum(), c.chunks.size()) << c.name;
    }
    // A largest length of 18 is used up by the fixed header and leaves no room for payload, so no
    // chunk size is possible and the request is refused.
    EXPECT_EQ(split(makeRequest(1, 0, extendedHeader(1, 0)), REQUEST_TYPE_WRITE_FILE, 18), PROTO_ANALYZE_BAD_VALID_LENGTH);
    // For a local write the bytes come from the file at the path, so a file that cannot be opened
    // has an error code of its own.
    EXPECT_EQ(split(makeRequest(1, 0, extendedHeader(1, 0)), REQUEST_TYPE_WRITE_FILE, 256, "/nonexistent/file", true),
              PROTO_ANALYZE_FILE_OPEN_FAILED);
}

// A payload of whole chunks ends with its last full chunk, and an empty one sends nothing:
// an extra empty frame would be one packet more than the device is told to expect.
TEST_F(ProtoAnalyze3rdKorvoTest, writesOfWholeChunksSendNoEmptyFrame)
{
    const std::string further = "\x01\x02\x03\x04";
    struct Case
    {
        const char* name;
        em_RequestType kind;
        std::size_t payload;
        std::size_t frames;
    } cases[] = {
        {"file write of two chunks", REQUEST_TYPE_WRITE_FILE, 2 * 234, 2},
        {"picture write of two chunks", REQUEST_TYPE_WRITE_IMAGE, 2 * 256, 2},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(split(makeRequest(1, 0, extendedHeader(1, 0, further) + pattern(c.payload)), c.kind, 256), PROTO_ANALYZE_OK)
            << c.name;
        EXPECT_EQ(frames.size(), c.frames) << c.name;
        EXPECT_EQ(analyser.packetSum(), c.frames) << c.name;
    }
    // The data holds the 18 fixed and 4 further header bytes but no payload. The result is neither
    // success nor an error about the request, so a caller can tell that there is no reply to wait
    // for.
    EXPECT_EQ(split(makeRequest(1, 0, extendedHeader(1, 0, further)), REQUEST_TYPE_WRITE_FILE, 256), PROTO_ANALYZE_NOTHING_DONE);
    EXPECT_TRUE(frames.empty());
}

// Reads of files and pictures take only the fixed header from the request: its E further
// bytes need not be in the data.
TEST_F(ProtoAnalyze3rdKorvoTest, fileAndPictureReadsNeedNoFurtherHeaderBytes)
{
    for (const em_RequestType kind : {REQUEST_TYPE_READ_FILE, REQUEST_TYPE_READ_IMAGE}) {
        // The same 18 bytes, with an E of 4 and nothing behind it, are refused for writes as short
        // request data.
        EXPECT_EQ(split(makeRequest(0, 30, extendedHeader(1, 0).substr(0, 17) + "\x04"), kind), PROTO_ANALYZE_OK) << kind;
        EXPECT_EQ(frames.size(), 1u) << kind;
    }
}

// A file read for another server's client keeps the bytes in the reply: nothing is written
// at the path, which names a file on the client's machine.
TEST_F(ProtoAnalyze3rdKorvoTest, aRemoteFileReadWritesNoFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("remote.bin").toStdString();
    ASSERT_EQ(split(makeRequest(0, 30, extendedHeader(1, 0)), REQUEST_TYPE_READ_FILE, 1024, path, false), PROTO_ANALYZE_OK);
    int offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_FILE, korvoReply(label(frames.front()), 0, pattern(12)),
                                          frames.front(), offset),
              PROTO_ANALYZE_OK);
    // The reply data keeps the echoed header in front of the payload: 18 + 12 = 30 bytes.
    EXPECT_EQ(analyser.replyPackage()->data.size(), 30u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(ProtoAnalyze3rdKorvoTest, repliesNeedTheirLabelAndLocalFileReadsKeepOnlyThePayload)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("korvo.bin");
    {
        std::ofstream old(path.toStdString(), std::ios::binary);
        // These 25 bytes outlast the 12 that will be read, so a file that was overwritten but not
        // emptied would show a leftover tail.
        old << "older and longer contents";
    }
    ASSERT_EQ(split(makeRequest(0, 30, extendedHeader(1, 0)), REQUEST_TYPE_READ_FILE, 1024, path.toStdString(), true),
              PROTO_ANALYZE_OK);
    const auto& sent = frames.front();
    ASSERT_EQ(sent.data->size(), 38u);
    // A file read asks for the payload alone: the valid length of 30 less the 18 header bytes. A
    // register read puts its valid length into this field unchanged.
    EXPECT_EQ(readLe16(*sent.data, 16), 12u);
    int offset = 0;
    // A well-formed reply with the next label belongs to another frame. It must not be taken or
    // written to the file, which the comparison of the contents below confirms.
    EXPECT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_FILE, korvoReply(label(sent) + 1, 0, pattern(12)), sent,
                                          offset),
              PROTO_ANALYZE_NOTHING_DONE);
    const std::string reply = korvoReply(label(sent), 0, pattern(12));
    ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_FILE, reply, sent, offset), PROTO_ANALYZE_OK);
    EXPECT_EQ(offset, static_cast<int>(reply.size()));
    EXPECT_EQ(analyser.replyPackage()->data.size(), 30u);
    const auto contents = [&path] {
        std::ifstream in(path.toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(contents(), pattern(12));

    // The device repeating its last reply adds nothing to the finished file, even once the
    // analyser is gone.
    {
        // A second analyser in its own block is destroyed before the file is read again, so bytes
        // it still held back would have reached the file by then. It reads pattern(12, 5), which
        // differs from the first run's contents.
        ProtoAnalyze3rd_Korvo again;
        auto request = makeRequest(0, 30, extendedHeader(1, 0));
        std::list<ST_MSGToHardDriver> sentAgain;
        ASSERT_EQ(again.analyze_ClientData(1024, REQUEST_TYPE_READ_FILE, &request, sentAgain, path.toStdString(), false,
                                           0, true),
                  PROTO_ANALYZE_OK);
        const std::string answer = korvoReply(label(sentAgain.front()), 0, pattern(12, 5));
        int at = 0;
        ASSERT_EQ(again.analyze_DeviceData(REQUEST_TYPE_READ_FILE, answer, sentAgain.front(), at), PROTO_ANALYZE_OK);
        // The result of the repeated reply is left unchecked. What counts is the file, which must
        // hold 12 bytes and not 24.
        again.analyze_DeviceData(REQUEST_TYPE_READ_FILE, answer, sentAgain.front(), at);
    }
    EXPECT_EQ(contents(), pattern(12, 5));
}

// The device sends a picture as an image file; it is saved in the format the client asked
// for, or as it came when the client asked for none (format 0) or for one Qt does not
// have.
TEST_F(ProtoAnalyze3rdKorvoTest, aReadPictureIsSavedInTheAskedFormatOrAsItCame)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // One pixel of another colour lets the comparison notice moved pixels, which a picture of a
    // single colour would hide.
    picture.setPixel(1, 1, qRgb(0, 200, 0));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    // Built with an explicit size because PNG data contains zero bytes, at which a plain C string
    // would end.
    const std::string sentFile(png.constData(), static_cast<std::size_t>(png.size()));

    QTemporaryDir dir;
    struct Case
    {
        int format;
        bool grey;
    } cases[] = {{0, false}, {QImage::Format_Grayscale8, true}, {-1, false}, {QImage::NImageFormats, false}};
    for (const auto& c : cases) {
        const std::string path = dir.filePath(QString("picture-%1.png").arg(c.format)).toStdString();
        auto request = makeRequest(0, 18 + sentFile.size(), extendedHeader(1, 0));
        frames.clear();
        ASSERT_EQ(analyser.analyze_ClientData(1024, REQUEST_TYPE_READ_IMAGE, &request, frames, path, false, c.format,
                                              true),
                  PROTO_ANALYZE_OK)
            << c.format;
        ASSERT_EQ(frames.size(), 1u);
        int offset = 0;
        ASSERT_EQ(analyser.analyze_DeviceData(REQUEST_TYPE_READ_IMAGE, korvoReply(label(frames.front()), 0, sentFile),
                                              frames.front(), offset),
                  PROTO_ANALYZE_OK)
            << c.format;
        QImage saved;
        ASSERT_TRUE(saved.load(QString::fromStdString(path))) << c.format;
        EXPECT_EQ(saved.isGrayscale(), c.grey) << c.format;
        if (!c.grey) {
            // QImage's comparison also looks at the pixel format, and loading a PNG may pick
            // another one than RGB32, so the loaded picture is converted first.
            EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture) << c.format;
        }
    }
}

TEST_F(ProtoAnalyze3rdKorvoTest, pushedReportsAreParsedAcknowledgedAndCheckedFirst)
{
    // A packet count of 0 is parsed and acknowledged just like a count of 1.
    for (std::uint32_t packetSum : {1u, 0u}) {
        const std::string report = pushedReport(0x10, "", packetSum, 0);
        std::vector<ST_DeviceAutoReportResponseInfo> reports;
        std::uint64_t offset = 0;
        ASSERT_EQ(analyser.analyze_DeviceReportPushData(reports, report, offset), PROTO_ANALYZE_OK);
        EXPECT_EQ(offset, 38u);
        ASSERT_EQ(reports.size(), 1u);
        const std::string& ack = *reports[0].pAckFrame;
        ASSERT_EQ(ack.size(), 38u);
        // The acknowledgement opens with AA 55, the head that marks a reply, and repeats the
        // report's 18 further header bytes behind its own frame header.
        EXPECT_EQ(hex(ack.substr(0, 6)), "AA 55 00 09 02 01");
        EXPECT_EQ(ack.substr(18, 18), report.substr(18, 18));
        EXPECT_EQ(reports[0].pResponseData->data.size(), 18u);
        EXPECT_EQ(reports[0].pResponseData->extraData.size(), 2u);
        EXPECT_EQ(reports[0].nAck, 0);
    }
    std::string corrupted = pushedReport(0x10, "xyz");
    // Flipping one bit after the report was built leaves its checksum stale. The report must then
    // be refused before an entry or an acknowledgement is made for it.
    corrupted[20] ^= 0x40;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    std::uint64_t offset = 0;
    EXPECT_EQ(analyser.analyze_DeviceReportPushData(reports, corrupted, offset), PROTO_ANALYZE_KORVO_REPLY_CHECKSUM);
    EXPECT_TRUE(reports.empty());
    // 30 bytes are fewer than the 38 of the smallest frame. That is reported as incomplete and not
    // as damaged, and the offset stays at 0, so the same bytes can be offered again once more have
    // arrived.
    EXPECT_EQ(analyser.analyze_DeviceReportPushData(reports, corrupted.substr(0, 30), offset),
              PROTO_ANALYZE_FRAME_INCOMPLETE);
    EXPECT_EQ(offset, 0u);
}

} // namespace
