/*
 * Checks how ProtoAnalyze3rd cuts a client request into frames and puts the device's replies
 * together again as reply data, files or pictures. split() fills the fixture's list of frames, and
 * answerAll() walks that list and feeds the same analyser one reply for each frame, carrying that
 * frame's label. The analyser keeps its label counter, reply package and file state from one call
 * to the next, so several tests send requests in a row to see what an earlier one leaves behind.
 * Files live in temporary directories, and log lines are caught through an observer on the logger.
 */
#include "frametestutil.h"

#include <pemoserverprotoanalyze/protoanalyze3rd.h>
#include <pemoserverprotoanalyze/protoframe.h>
#include <pemologger/pemospdlog.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace FrameTest;

namespace {

// The register is stored least significant byte first, so 0x12345678 becomes 78 56 34 12. The
// valid length is not taken from the data: a test may state 4 for 3 bytes to have the request
// refused, or 0 where the analyser takes the size from a file.
INTER_ST::ThirdGenerationCommRequest_Data makeRequest(std::uint8_t code, std::uint32_t reg, std::uint64_t validLength,
                                                      const std::string& data = {})
{
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.code = code;
    request.sourceAddress = 0xFE;
    request.destinationAddress = 0x01;
    request.boardAddress = {0x00, 0x00};
    request.registerUnitAddress = {static_cast<std::uint8_t>(reg), static_cast<std::uint8_t>(reg >> 8),
                                   static_cast<std::uint8_t>(reg >> 16), static_cast<std::uint8_t>(reg >> 24)};
    request.validDataLength = validLength;
    request.data.assign(data.begin(), data.end());
    return request;
}

// A file that cannot be opened reads as an empty string, so a comparison with non-empty contents
// also proves that the file exists. Binary mode keeps line-end bytes unchanged.
std::string readFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream closes on return, so the bytes are in the file
// before the analyser opens it.
void writeFile(const QString& path, const std::string& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One row of the cutting test. The two vectors must have one entry for each expected frame, in
// sending order, since they are compared whole with what the frames carry.
struct SplitCase
{
    const char* name;
    em_RequestType kind;
    std::uint8_t code;
    std::uint64_t maxPerFrame;
    std::uint64_t validLength;
    bool selfIncreasing;
    std::vector<std::uint32_t> lengths;   // length field of each frame
    std::vector<std::uint32_t> registers; // register address of each frame
};

class ProtoAnalyze3rdTest : public ::testing::Test
{
protected:
    // The request is passed by reference and may be sent again by the caller. Requests are local
    // unless stated otherwise, the reverse of remote transfers, whose bytes travel in the request
    // and the reply. The picture format is always 0, so tests that need another one call
    // analyze_ClientData() directly.
    em_ProtoAnalyze split(INTER_ST::ThirdGenerationCommRequest_Data& request, em_RequestType kind,
                          std::uint64_t maxPerFrame, bool selfIncreasing = false, const std::string& path = {},
                          bool local = true)
    {
        frames.clear();
        return analyser.analyze_ClientData(maxPerFrame, kind, &request, frames, path, selfIncreasing, 0, local);
    }

    // Feeds replies to the frames in flight one after another, as the transfer engine does.
    void answerAll(const std::function<std::string(std::uint8_t label, std::size_t index)>& reply)
    {
        std::size_t index = 0;
        for (const auto& sent : frames) {
            const std::uint8_t label = static_cast<std::uint8_t>((*sent.data)[3]);
            // Each reply is a buffer of its own, so its offset starts at 0 again.
            int offset = 0;
            // The kind comes from the fixture, not from the last split(). A failed ASSERT leaves
            // only this helper; the calling test goes on and its own checks run on an incomplete
            // transfer.
            ASSERT_EQ(analyser.analyze_DeviceData(kind, reply(label, index++), sent, offset), PROTO_ANALYZE_OK);
        }
    }

    // A 600-byte file read from 0x2000 in frames of 256 bytes, answered with content.
    void readFile600(const QString& path, bool local, const std::string& content)
    {
        kind = REQUEST_TYPE_READ_FILE;
        auto request = makeRequest(0, 0x2000, 600);
        ASSERT_EQ(split(request, kind, 256, false, path.toStdString(), local), PROTO_ANALYZE_OK);
        ASSERT_EQ(frames.size(), 3u);
        // substr() stops at the end of the content, so the third reply carries the last 88 bytes:
        // 600 - 2 * 256. The content must therefore be 600 bytes long.
        answerAll([&](std::uint8_t label, std::size_t i) { return readReply(label, content.substr(i * 256, 256)); });
    }

    ProtoAnalyze3rd analyser;
    std::list<ST_MSGToHardDriver> frames;
    // The kind answerAll() hands over with each reply. A test that answers something other than a
    // register read must set it first, to the same kind the frames were split with.
    em_RequestType kind = REQUEST_TYPE_READ_REGISTER;
};

TEST_F(ProtoAnalyze3rdTest, requestsAreCutByTheLargestPacketLength)
{
    // A length of 1000 at 256 a frame gives three full frames and one of 232; 512 gives exactly
    // two, with no empty third. Register reads advance the address only with the self-increase
    // flag, while the file read does so without it. A largest length of 0 counts as 1, and 70000
    // is held to 65535, which leaves 4465 for the second frame.
    const SplitCase cases[] = {
        {"read 1000, self-increase", REQUEST_TYPE_READ_REGISTER, 0, 256, 1000, true,
         {256, 256, 256, 232}, {0x1000, 0x1100, 0x1200, 0x1300}},
        {"read 1000, fixed address", REQUEST_TYPE_READ_REGISTER, 0, 256, 1000, false,
         {256, 256, 256, 232}, {0x1000, 0x1000, 0x1000, 0x1000}},
        {"read exactly 512", REQUEST_TYPE_READ_REGISTER, 0, 256, 512, false, {256, 256}, {0x1000, 0x1000}},
        {"file read 600 grows the address anyway", REQUEST_TYPE_READ_FILE, 0, 256, 600, false,
         {256, 256, 88}, {0x1000, 0x1100, 0x1200}},
        // A largest length of 0 would divide by zero; one above 16 bits would not fit
        // the length field.
        {"largest length 0", REQUEST_TYPE_READ_REGISTER, 0, 0, 3, true, {1, 1, 1}, {0x1000, 0x1001, 0x1002}},
        {"largest length above 16 bits", REQUEST_TYPE_READ_REGISTER, 0, 70000, 70000, true,
         {65535, 4465}, {0x1000, 0x1000 + 65535}},
    };
    for (const auto& c : cases) {
        auto request = makeRequest(c.code, 0x1000, c.validLength);
        ASSERT_EQ(split(request, c.kind, c.maxPerFrame, c.selfIncreasing), PROTO_ANALYZE_OK) << c.name;
        std::vector<std::uint32_t> lengths;
        std::vector<std::uint32_t> registers;
        for (const auto& f : frames) {
            // A read frame is 18 header bytes and 2 checksum bytes. Its length field says how much
            // the device should send, so the frame stays at 20 bytes even for a length of 65535.
            ASSERT_EQ(f.data->size(), 20u) << c.name;
            lengths.push_back(ProtoFrame::readLe16(*f.data, 16));
            registers.push_back(ProtoFrame::readLe32(*f.data, 12));
        }
        EXPECT_EQ(lengths, c.lengths) << c.name;
        EXPECT_EQ(registers, c.registers) << c.name;
        EXPECT_EQ(analyser.subPackageCount(), c.lengths.size()) << c.name;
    }
}

TEST_F(ProtoAnalyze3rdTest, malformedRequestsBuildNoFrame)
{
    struct Case
    {
        const char* name;
        em_RequestType kind;
        INTER_ST::ThirdGenerationCommRequest_Data request;
        em_ProtoAnalyze expected;
    };
    auto threeByteRegister = makeRequest(0, 0x10, 4);
    threeByteRegister.registerUnitAddress.pop_back();
    // The operation code is 0 for a read and 1 for a write; 2 is the first value that is neither.
    auto badCode = makeRequest(2, 0x10, 4);
    Case cases[] = {
        {"write of 3 bytes with valid length 4", REQUEST_TYPE_WRITE_REGISTER, makeRequest(1, 0x10, 4, "abc"),
         PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"read of nothing", REQUEST_TYPE_READ_REGISTER, makeRequest(0, 0x10, 0), PROTO_ANALYZE_BAD_VALID_LENGTH},
        {"unknown kind", static_cast<em_RequestType>(6), makeRequest(0, 0x10, 4), PROTO_ANALYZE_UNKNOWN_REQUEST_TYPE},
        {"code neither read nor write", REQUEST_TYPE_READ_REGISTER, badCode, PROTO_ANALYZE_BAD_OPERATION_CODE},
    };
    for (auto& c : cases) {
        EXPECT_EQ(split(c.request, c.kind, 256), c.expected) << c.name;
        EXPECT_TRUE(frames.empty()) << c.name;
    }
    // Runs over the enum values from the register read to the picture write, with one request
    // whose address has 3 bytes. That request also has a valid length of 4 and no data, yet the
    // address error is the answer for every kind, write kinds included.
    for (int k = REQUEST_TYPE_READ_REGISTER; k <= REQUEST_TYPE_WRITE_IMAGE; ++k) {
        EXPECT_EQ(split(threeByteRegister, static_cast<em_RequestType>(k), 256, false, "/nonexistent/x", false),
                  PROTO_ANALYZE_BAD_REGISTER_ADDRESS)
            << "kind " << k;
        EXPECT_TRUE(frames.empty());
    }
}

TEST_F(ProtoAnalyze3rdTest, frameLayoutFollowsTheRequestFields)
{
    auto request = makeRequest(1, 0x12345678, 3, bytes("01 00 02"));
    // A single board address byte still fills both bytes of the field: the frame shows 07 00.
    request.boardAddress = {0x07};
    request.deviceType = 0x33;
    request.portAddress = 0x44;
    request.reserved = 0x55;
    ASSERT_EQ(split(request, REQUEST_TYPE_WRITE_REGISTER, 256), PROTO_ANALYZE_OK);
    const ST_MSGToHardDriver& frame = frames.front();
    // The prefix covers 21 bytes, at three characters each less the last blank: 18 of header and
    // the 3 data bytes. The checksum behind them is left out and checked on its own. In order the
    // header bytes are the head 55 AA, 00, label, source, destination, device type, port, two
    // board bytes, code, reserved, register and length. The 00 inside the data must not end it
    // early.
    EXPECT_EQ(hex(*frame.data).substr(0, 3 * 18 + 8),
              "55 AA 00 01 FE 01 33 44 07 00 01 55 78 56 34 12 03 00 01 00 02");
    EXPECT_TRUE(ProtoFrame::checksumFits(*frame.data, 0, frame.data->size()));
    EXPECT_EQ(frame.tag, "3rd-proto");
    // These items say what a reply is matched by: its head AA55, the label as decimal text at
    // offset 3, and the checksum. The checksum item's position is where this frame's own checksum
    // starts, 18 + 3 = 21.
    ASSERT_EQ(frame.items.size(), 3u);
    EXPECT_EQ(frame.items[0].key, "AA55");
    EXPECT_EQ(frame.items[1].key, "1");
    EXPECT_EQ(frame.items[1].position, 3);
    EXPECT_EQ(frame.items[2].position, 21);
    // Only the low 16 bits of the checksum key are compared, because the frame has two bytes for
    // it.
    EXPECT_EQ(std::stoul(frame.items[2].key) & 0xFFFF, ProtoFrame::readLe16(*frame.data, 21));
}

TEST_F(ProtoAnalyze3rdTest, labelsRunOnAcrossRequestsAndWrap)
{
    auto request = makeRequest(0, 0, 1);
    // A one-byte read makes one frame, so i is also the number of frames built so far. The first
    // label is 1, the 256th is 0 and the 257th is 1 again. The label is a single byte, so it can
    // tell only 256 frames apart.
    for (int i = 1; i <= 257; ++i) {
        ASSERT_EQ(split(request, REQUEST_TYPE_READ_REGISTER, 256), PROTO_ANALYZE_OK);
        const auto label = static_cast<std::uint8_t>((*frames.front().data)[3]);
        if (i == 1 || i == 256 || i == 257) {
            EXPECT_EQ(label, static_cast<std::uint8_t>(i & 0xFF)) << "frame " << i;
        }
    }
}

TEST_F(ProtoAnalyze3rdTest, repliesAreMatchedByHeadLabelAndChecksum)
{
    auto request = makeRequest(0, 0, 300);
    // 300 bytes fit into one frame of at most 1024, and it is the analyser's first, so the awaited
    // label is 1.
    ASSERT_EQ(split(request, REQUEST_TYPE_READ_REGISTER, 1024), PROTO_ANALYZE_OK);
    const auto& sent = frames.front();
    const std::string data = pattern(300);

    std::string corrupted = readReply(1, data);
    // Byte 100 lies in the data, behind the 18-byte header. Head and label still fit, so the reply
    // is recognised as the awaited one and reported as damaged; one with another label is only not
    // matched.
    corrupted[100] ^= 0x01;
    int offset = 0;
    EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(corrupted, sent.items, kind, offset),
              PROTO_ANALYZE_REPLY_CHECKSUM);
    EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(readReply(2, data), sent.items, kind, offset),
              PROTO_ANALYZE_NOT_MATCHED);
    // A device report whose data holds AA 55 is no reply, even with the right label.
    FrameFields report;
    report.head1 = 0x55;
    report.head2 = 0xAA;
    report.label = 1;
    report.data = "\xAA\x55\x00";
    EXPECT_EQ(analyser.analyzeDeviceData_ByCommonProtocol(frame(report), sent.items, kind, offset),
              PROTO_ANALYZE_NOT_MATCHED);
    // None of the three attempts may move the offset or store data, or the right reply could no
    // longer be found in the same buffer.
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(analyser.replyPackage()->data.empty());

    // Junk, a stale reply, the awaited one and the start of another: the consumed
    // offset ends exactly behind the awaited reply, and it is counted once.
    const std::string awaited = readReply(1, data);
    const std::string buffer = "\x01\x02" + readReply(9, "\x01") + awaited + readReply(1, data).substr(0, 10);
    offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(kind, buffer, sent, offset), PROTO_ANALYZE_OK);
    // 2 bytes of junk, the stale reply of 18 + 1 + 2 = 21 bytes and the awaited one of 320 give
    // 343. The 10 bytes of the next reply stay unconsumed, although they start with the right head
    // and label.
    EXPECT_EQ(offset, static_cast<int>(2 + 21 + awaited.size()));
    EXPECT_EQ(analyser.receivedCount(), 1u);
    EXPECT_EQ(std::string(analyser.replyPackage()->data.begin(), analyser.replyPackage()->data.end()), data);
    EXPECT_EQ(analyser.replyPackage()->validDataLength, 300u);
}

TEST_F(ProtoAnalyze3rdTest, localFileReadWritesTheRepliesInOrderAndStartsEachFileAfresh)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("read.bin");
    writeFile(path, "old contents");
    const std::string content = pattern(600, 3);
    // The old file goes before the first frame: the first reply starts the new one.
    readFile600(path, true, content);
    EXPECT_EQ(readFile(path), content);

    // A file read cut off after its first reply leaves nothing for the next one.
    auto request = makeRequest(0, 0x2000, 600);
    ASSERT_EQ(split(request, kind, 256, false, path.toStdString()), PROTO_ANALYZE_OK);
    // The old file goes as soon as the request is split. If the device never answers, no outdated
    // contents can pass for the result.
    EXPECT_FALSE(QFile::exists(path));
    int offset = 0;
    const auto& first = frames.front();
    // Only the first of three frames is answered, so the analyser is left in the middle of a file
    // when the next request arrives.
    ASSERT_EQ(analyser.analyze_DeviceData(kind, readReply(static_cast<std::uint8_t>((*first.data)[3]), "stale"), first,
                                          offset),
              PROTO_ANALYZE_OK);
    readFile600(path, true, content);
    EXPECT_EQ(readFile(path), content);

    // A file that appears between the request and its first reply is started afresh too.
    ASSERT_EQ(split(request, kind, 256, false, path.toStdString()), PROTO_ANALYZE_OK);
    // The deletion at the request cannot catch this file, so the first reply has to empty it
    // again; appending would leave these bytes in front of the content.
    writeFile(path, "appeared meanwhile");
    answerAll([&](std::uint8_t label, std::size_t i) { return readReply(label, content.substr(i * 256, 256)); });
    EXPECT_EQ(readFile(path), content);
}

TEST_F(ProtoAnalyze3rdTest, remoteFileReadKeepsTheBytesInTheReplyOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("server-file.bin");
    writeFile(path, "must stay");
    const std::string content = pattern(600, 5);
    // The path is still passed on, but with local set to false it names a file elsewhere. A file
    // of the same name here must be neither deleted nor written.
    readFile600(path, false, content);
    const auto reply = analyser.replyPackage();
    EXPECT_EQ(std::string(reply->data.begin(), reply->data.end()), content);
    EXPECT_EQ(readFile(path), "must stay");
}

TEST_F(ProtoAnalyze3rdTest, fileAndPictureWritesCarryEveryByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("write.bin");
    // 513 is two full frames and one byte more, so a remainder that was dropped or padded would
    // show in the sizes.
    const std::string content = pattern(513, 11);
    writeFile(path, content);
    // The valid length is 0: for a local file write the amount comes from the file itself.
    auto request = makeRequest(1, 0x3000, 0);
    ASSERT_EQ(split(request, REQUEST_TYPE_WRITE_FILE, 256, false, path.toStdString()), PROTO_ANALYZE_OK);
    std::string carried;
    std::vector<std::size_t> sizes;
    for (const auto& f : frames) {
        sizes.push_back(f.data->size() - 20);
        // Cuts the data out of a frame: it starts behind the 18 header bytes, and the size less 20
        // also leaves out the checksum.
        carried += f.data->substr(18, f.data->size() - 20);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{256, 256, 1}));
    EXPECT_EQ(carried, content);

    writeFile(path, "");
    EXPECT_EQ(split(request, REQUEST_TYPE_WRITE_FILE, 256, false, path.toStdString()), PROTO_ANALYZE_NOTHING_DONE);
    EXPECT_EQ(split(request, REQUEST_TYPE_WRITE_FILE, 256, false, dir.filePath("missing").toStdString()),
              PROTO_ANALYZE_NOTHING_DONE);
    // A missing local file sends nothing, not the bytes the request happens to carry.
    auto carrying = makeRequest(1, 0x3000, 4, "abcd");
    EXPECT_EQ(split(carrying, REQUEST_TYPE_WRITE_FILE, 256, false, dir.filePath("missing").toStdString()),
              PROTO_ANALYZE_NOTHING_DONE);
    EXPECT_TRUE(frames.empty());

    // Remote picture bytes with zeros in them: four chunks, each frame 20 bytes longer.
    std::string pixels = pattern(1000, 1);
    pixels[10] = pixels[500] = '\0';
    auto picture = makeRequest(1, 0x4000, pixels.size(), pixels);
    ASSERT_EQ(split(picture, REQUEST_TYPE_WRITE_IMAGE, 256, false, {}, false), PROTO_ANALYZE_OK);
    sizes.clear();
    carried.clear();
    for (const auto& f : frames) {
        sizes.push_back(f.data->size());
        carried += f.data->substr(18, f.data->size() - 20);
    }
    // Each size is the chunk plus 20: 256 + 20 = 276 three times, then 232 + 20 = 252 for the rest
    // of the 1000 bytes.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{276, 276, 276, 252}));
    EXPECT_EQ(carried, pixels);
}

// Each chunk of a request cut in several is logged: a read with its length and the next
// address, a write (and a picture read, cut like a write) with the next address and the
// bytes cut so far.
TEST_F(ProtoAnalyze3rdTest, eachChunkOfASplitRequestIsLoggedByItsKind)
{
    // 300 bytes are cut into 256 and 44. The address logged is the one after the chunk: 0x1000 +
    // 256 = 0x1100, then 0x1100 + 44 = 0x112c. The index in the write lines is the running total,
    // 256 and then 300.
    const std::vector<std::string> readLines{"len:256,register address[0x1100].", "len:44,register address[0x112c]."};
    const std::vector<std::string> writeLines{"register address[0x1100], index[256]",
                                              "register address[0x112c], index[300]"};
    const struct Case
    {
        em_RequestType kind;
        std::uint8_t code;
        // A reference, so the two vectors above must be declared before the table and outlive it.
        const std::vector<std::string>& lines;
    } cases[] = {
        {REQUEST_TYPE_READ_REGISTER, 0, readLines},  {REQUEST_TYPE_READ_FILE, 0, readLines},
        {REQUEST_TYPE_WRITE_REGISTER, 1, writeLines}, {REQUEST_TYPE_WRITE_FILE, 1, writeLines},
        {REQUEST_TYPE_WRITE_IMAGE, 1, writeLines},    {REQUEST_TYPE_READ_IMAGE, 0, writeLines},
    };
    std::vector<std::string> lines;
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        // Keeps only the two kinds of chunk line. A line that starts with a register address must
        // also contain an index, so other messages do not disturb the comparison.
        if (text.rfind("len:", 0) == 0 || (text.rfind("register address[", 0) == 0 && text.find("index[") != std::string::npos))
            lines.push_back(text);
    });
    for (const auto& c : cases) {
        lines.clear();
        auto request = makeRequest(c.code, 0x1000, 300, c.code == 1 ? pattern(300) : std::string());
        // Sent as remote, so writes take their 300 bytes from the request and no file is needed.
        EXPECT_EQ(split(request, c.kind, 256, true, {}, false), PROTO_ANALYZE_OK) << c.kind;
        EXPECT_EQ(lines, c.lines) << c.kind;
    }
    // The observer refers to the local vector of lines. It has to be removed before the test
    // returns, or a later log line would be added to a vector that is gone.
    PemoSpdLog::getLoger().setLineObserver(nullptr);
}

// A file write and a picture write each name their total in their own words.
TEST_F(ProtoAnalyze3rdTest, fileAndPictureWritesLogTheirTotalByKind)
{
    const struct Case
    {
        em_RequestType kind;
        const char* own;
        const char* other;
    } cases[] = {
        {REQUEST_TYPE_WRITE_FILE, "nStreamOffSet(file totalsize):[300]", "file size(file totalsize)"},
        {REQUEST_TYPE_WRITE_IMAGE, "file size(file totalsize):[300]", "nStreamOffSet(file totalsize)"},
    };
    std::vector<std::string> lines;
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        if (text.find("registerbase[") != std::string::npos)
            lines.push_back(text);
    });
    for (const auto& c : cases) {
        lines.clear();
        auto request = makeRequest(1, 0x1000, 300, pattern(300));
        EXPECT_EQ(split(request, c.kind, 256, false, {}, false), PROTO_ANALYZE_OK) << c.kind;
        // The total is logged once for the request, not once for each of its two frames.
        ASSERT_EQ(lines.size(), 1u) << c.kind;
        EXPECT_NE(lines[0].find(c.own), std::string::npos) << lines[0];
        // The wording of the other kind must be absent as well, so one line holding both texts
        // would fail.
        EXPECT_EQ(lines[0].find(c.other), std::string::npos) << lines[0];
    }
    PemoSpdLog::getLoger().setLineObserver(nullptr);
}

// A file or picture goes to consecutive addresses whatever the self-increase flag says:
// frames at one address would each overwrite the one before.
TEST_F(ProtoAnalyze3rdTest, filesAndPicturesGoToConsecutiveAddresses)
{
    const std::string content = pattern(600, 2);
    for (const em_RequestType transfer : {REQUEST_TYPE_WRITE_FILE, REQUEST_TYPE_WRITE_IMAGE, REQUEST_TYPE_READ_IMAGE}) {
        const std::uint8_t code = transfer == REQUEST_TYPE_READ_IMAGE ? 0 : 1;
        auto request = makeRequest(code, 0x3000, content.size(), code == 1 ? content : std::string());
        // Self-increase is false here, as in the fixed-address register read, yet the second and
        // third frames must go 256 and 512 bytes further on.
        ASSERT_EQ(split(request, transfer, 256, false, {}, false), PROTO_ANALYZE_OK) << transfer;
        std::vector<std::uint32_t> registers;
        for (const auto& f : frames)
            registers.push_back(ProtoFrame::readLe32(*f.data, 12));
        EXPECT_EQ(registers, (std::vector<std::uint32_t>{0x3000, 0x3100, 0x3200})) << transfer;
    }
}

// A remote picture read whose code is a write is cut like a remote write: its frames
// carry the bytes the request brought, and a request without bytes frames nothing (no
// zeros the client never gave, no chunk cut past the end of what is there).
TEST_F(ProtoAnalyze3rdTest, aRemoteWriteCodedPictureReadCarriesTheRequestBytes)
{
    // The kind says read but the code 1 says write, and here the code decides: the frames carry
    // data, in chunks of 256, 256 and 88.
    const std::string content = pattern(600, 4);
    auto carrying = makeRequest(1, 0x5000, content.size(), content);
    ASSERT_EQ(split(carrying, REQUEST_TYPE_READ_IMAGE, 256, false, {}, false), PROTO_ANALYZE_OK);
    std::string carried;
    std::vector<std::uint32_t> lengths;
    for (const auto& f : frames) {
        lengths.push_back(ProtoFrame::readLe16(*f.data, 16));
        carried += f.data->substr(18, f.data->size() - 20);
    }
    EXPECT_EQ(lengths, (std::vector<std::uint32_t>{256, 256, 88}));
    EXPECT_EQ(carried, content);

    // One length fits into a single frame and the other needs three, so both ways of cutting are
    // tried without any bytes to cut.
    for (const std::uint64_t validLength : {std::uint64_t(4), std::uint64_t(600)}) {
        auto empty = makeRequest(1, 0x5000, validLength);
        EXPECT_EQ(split(empty, REQUEST_TYPE_READ_IMAGE, 256, false, {}, false), PROTO_ANALYZE_NOTHING_DONE)
            << validLength;
        EXPECT_TRUE(frames.empty()) << validLength;
    }
}

TEST_F(ProtoAnalyze3rdTest, refusedRequestLeavesNoEarlierReplyBehind)
{
    auto request = makeRequest(0, 0, 4);
    ASSERT_EQ(split(request, REQUEST_TYPE_READ_REGISTER, 256), PROTO_ANALYZE_OK);
    int offset = 0;
    ASSERT_EQ(analyser.analyze_DeviceData(kind, readReply(1, "\x01\x02\x03\x04"), frames.front(), offset),
              PROTO_ANALYZE_OK);
    // Makes sure there is a reply to lose; without it, the empty data at the end would prove
    // nothing.
    ASSERT_EQ(analyser.replyPackage()->data.size(), 4u);
    auto refused = makeRequest(0, 0, 0);
    EXPECT_EQ(split(refused, REQUEST_TYPE_READ_REGISTER, 256), PROTO_ANALYZE_BAD_VALID_LENGTH);
    EXPECT_TRUE(analyser.replyPackage()->data.empty());
}

TEST_F(ProtoAnalyze3rdTest, picturesTravelAsPixelRowsWithoutPaddingAndComeBackAsFiles)
{
    QTemporaryDir dir;
    // Three RGB888 pixels make 9 bytes a row; Qt pads each row to 12.
    QImage source(3, 2, QImage::Format_RGB888);
    source.fill(QColor(10, 20, 30));
    const QString sourcePath = dir.filePath("source.png");
    ASSERT_TRUE(source.save(sourcePath));
    const QByteArray pixels = analyser.getImageDataByte(sourcePath.toStdString(), QImage::Format_RGB888);
    // Two rows of 9 bytes. With Qt's padding there would be 24, and index 9 would be a padding
    // byte instead of the red value 10 that starts the second row.
    ASSERT_EQ(pixels.size(), 18);
    EXPECT_EQ(static_cast<unsigned char>(pixels[9]), 10);
    EXPECT_TRUE(analyser.getImageDataByte(dir.filePath("none.png").toStdString(), QImage::Format_RGB888).isEmpty());
    // A format the client names that Qt does not have gives no bytes.
    for (const int format : {-1, int(QImage::Format_Invalid), int(QImage::NImageFormats)})
        EXPECT_TRUE(analyser.getImageDataByte(sourcePath.toStdString(), format).isEmpty()) << format;

    // A picture read: the device sends an encoded picture, saved at the path.
    const std::string encoded = readFile(sourcePath);
    const QString target = dir.filePath("target.png");
    writeFile(target, encoded); // a local picture read takes its size from the file there
    kind = REQUEST_TYPE_READ_IMAGE;
    auto request = makeRequest(0, 0x5000, 0);
    frames.clear();
    ASSERT_EQ(analyser.analyze_ClientData(64, kind, &request, frames, target.toStdString(), false,
                                          QImage::Format_ARGB32, true),
              PROTO_ANALYZE_OK);
    // Removed once the request has taken its size, so the picture loaded below can only come from
    // the replies.
    QFile::remove(target);
    // The replies carry consecutive 64-byte pieces of the encoded file. No single piece is a
    // picture, so it can be decoded only from the pieces joined in order.
    answerAll([&](std::uint8_t label, std::size_t i) { return readReply(label, encoded.substr(i * 64, 64)); });
    QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), source.size());
    EXPECT_EQ(saved.pixelColor(2, 1), QColor(10, 20, 30));
}

// Only a picture read saves a picture: a register read after a local one leaves that
// picture's file alone, even when the registers hold an encoded image.
TEST_F(ProtoAnalyze3rdTest, aRegisterReadAfterALocalPictureReadWritesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    const QString otherPath = dir.filePath("other.png");
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    // Differs from the first picture in size and colour, so saving it over the first would change
    // that file.
    QImage other(3, 1, QImage::Format_RGB32);
    other.fill(QColor(200, 0, 0));
    ASSERT_TRUE(picture.save(path) && other.save(otherPath));
    const std::string encoded = readFile(path);
    const std::string otherEncoded = readFile(otherPath);

    kind = REQUEST_TYPE_READ_IMAGE;
    auto request = makeRequest(0, 0x5000, 0);
    frames.clear();
    ASSERT_EQ(analyser.analyze_ClientData(1024, kind, &request, frames, path.toStdString(), false, 0, true),
              PROTO_ANALYZE_OK);
    // The whole file is returned whatever the index, which works because a picture this small fits
    // into one frame of 1024 bytes.
    answerAll([&](std::uint8_t label, std::size_t) { return readReply(label, encoded); });
    // Read back after saving, since an analyser may encode the picture anew. The last check
    // compares with these bytes and not with the ones the device sent.
    const std::string saved = readFile(path);
    ASSERT_FALSE(QImage(path).isNull());

    kind = REQUEST_TYPE_READ_REGISTER;
    auto registers = makeRequest(0, 0x6000, otherEncoded.size());
    ASSERT_EQ(split(registers, kind, 1024), PROTO_ANALYZE_OK);
    answerAll([&](std::uint8_t label, std::size_t) { return readReply(label, otherEncoded); });
    // Shows that the image bytes did arrive as register data, so the unchanged file is not due to
    // a reply that was missed.
    EXPECT_EQ(std::string(analyser.replyPackage()->data.begin(), analyser.replyPackage()->data.end()), otherEncoded);
    EXPECT_EQ(readFile(path), saved);
}

} // namespace
