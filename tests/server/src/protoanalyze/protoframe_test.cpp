#include "frametestutil.h"

#include <pemoserverprotoanalyze/protoframe.h>

#include <gtest/gtest.h>

using namespace FrameTest;

namespace {

struct ChecksumCase
{
    const char* name;
    const char* frameWithoutChecksum;
    const char* checksum;
};

TEST(ProtoFrame, checksumMatchesTheWorkedExamples)
{
    const ChecksumCase cases[] = {
        {"read 16 bytes from register 0, label 1", "55 AA 00 01 00 00 00 00 00 00 00 00 00 00 00 00 10 00", "66 55"},
        {"write 12 34 to register 0x100, label 2", "55 AA 00 02 00 00 00 00 00 00 01 00 00 01 00 00 02 00 12 34",
         "A1 55"},
        {"read reply, label 1, data AB CD", "AA 55 00 01 00 00 00 00 00 00 00 00 00 00 00 00 02 00 AB CD", "D0 56"},
        {"serial probe frame", "55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00", "6A 56"},
    };
    for (const auto& c : cases) {
        std::string frame = bytes(c.frameWithoutChecksum) + std::string(2, '\0');
        ProtoFrame::sealFrame(frame);
        EXPECT_EQ(hex(frame.substr(frame.size() - 2)), c.checksum) << c.name;
        EXPECT_TRUE(ProtoFrame::checksumFits(frame, 0, frame.size())) << c.name;
        frame[5] ^= 1;
        EXPECT_FALSE(ProtoFrame::checksumFits(frame, 0, frame.size())) << c.name;
        // A span reaching past the buffer never fits, whatever lies there.
        frame[5] ^= 1;
        EXPECT_FALSE(ProtoFrame::checksumFits(frame, 1, frame.size())) << c.name;
        // The same when the bytes past the view would complete a fitting frame.
        const std::string padded = "\x01" + frame;
        EXPECT_FALSE(ProtoFrame::checksumFits(std::string_view(padded.data(), padded.size() - 1), 1, frame.size()))
            << c.name;
        EXPECT_TRUE(ProtoFrame::checksumFits(padded, 1, frame.size())) << c.name;
    }
}

TEST(ProtoFrame, aHeadIsBothBytesOfARequestOrAReply)
{
    const std::pair<const char*, bool> cases[] = {{"55 AA", true},  {"AA 55", true},  {"55 00", false},
                                                  {"00 AA", false}, {"AA 00", false}, {"00 55", false},
                                                  {"55 55", false}, {"55", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ProtoFrame::isHeadAt(bytes(c.first), 0), c.second) << c.first;
}

struct CutCase
{
    const char* name;
    std::string buffer;
    std::vector<std::size_t> frameLengths; // expected frames in order
    ProtoFrame::CutStop stop;
};

TEST(ProtoFrame, cutterTakesOnlyWholeFramesAndNeverReadsPastTheBuffer)
{
    const std::string reply = readReply(1, "\xAB\xCD");        // 22 bytes
    const std::string second = readReply(2, pattern(300));     // 320 bytes
    const std::string junk = bytes("01 02 55 00 AA 03");
    const CutCase cases[] = {
        {"one reply", reply, {22}, ProtoFrame::CutStop::End},
        {"a reply without data (a write acknowledgement)", readReply(5, ""), {20}, ProtoFrame::CutStop::End},
        {"junk before the head", junk + reply, {22}, ProtoFrame::CutStop::End},
        {"two replies back to back", reply + second, {22, 320}, ProtoFrame::CutStop::End},
        {"exactly 19 bytes", reply.substr(0, 19), {}, ProtoFrame::CutStop::Incomplete},
        {"last byte AA and no head", "\x01\x02\x03\xAA", {}, ProtoFrame::CutStop::NoHead},
        // A head this close to the end has no length field inside the buffer yet.
        {"head 10 bytes before the end", junk + reply.substr(0, 10), {}, ProtoFrame::CutStop::Incomplete},
        {"second frame cut off", reply + second.substr(0, 100), {22}, ProtoFrame::CutStop::Incomplete},
        {"reply one byte short", reply.substr(0, 21), {}, ProtoFrame::CutStop::Incomplete},
        {"second frame one byte short", reply + second.substr(0, 319), {22}, ProtoFrame::CutStop::Incomplete},
        {"junk behind a frame", reply + "\x07\x07\x07", {22}, ProtoFrame::CutStop::NoHead},
    };
    for (const auto& c : cases) {
        std::vector<ProtoFrame::FrameSpan> spans;
        const ProtoFrame::CutResult result = ProtoFrame::cutFrames(c.buffer, 0, spans);
        std::vector<std::size_t> lengths;
        for (const auto& span : spans)
            lengths.push_back(span.length);
        EXPECT_EQ(lengths, c.frameLengths) << c.name;
        EXPECT_EQ(result.stop, c.stop) << c.name;
    }
}

TEST(ProtoFrame, cutterGivesTheSameFramesWhateverTheArrivalChunks)
{
    // A 64 KiB reply (the largest a frame can carry) followed by a small one, fed the
    // way a link delivers them: the frames appear once their last byte has arrived.
    const std::string stream = "\x11\x22" + readReply(3, pattern(65515)) + readReply(4, "\x01");
    for (std::size_t chunk : {std::size_t(1), std::size_t(100), std::size_t(4096)}) {
        std::string buffer;
        std::vector<std::size_t> seenAt;
        std::size_t taken = 0;
        for (std::size_t sent = 0; sent < stream.size(); sent += chunk) {
            buffer.append(stream, sent, chunk);
            std::vector<ProtoFrame::FrameSpan> spans;
            const ProtoFrame::CutResult cut = ProtoFrame::cutFrames(buffer, taken, spans);
            for (const auto& span : spans)
                seenAt.push_back(span.offset + span.length);
            taken = cut.next;
        }
        EXPECT_EQ(seenAt, (std::vector<std::size_t>{2 + 65535, 2 + 65535 + 21})) << "chunk " << chunk;
    }
}

TEST(ProtoFrame, firstPossibleHeadKeepsEverythingThatMayStartAFrame)
{
    EXPECT_EQ(ProtoFrame::firstPossibleHead(bytes("01 02 AA 55 00")), 2u);
    EXPECT_EQ(ProtoFrame::firstPossibleHead(bytes("01 02 03 55")), 3u);
    EXPECT_EQ(ProtoFrame::firstPossibleHead(bytes("01 02 03")), 3u);
    EXPECT_EQ(ProtoFrame::firstPossibleHead(""), 0u);
}

TEST(ProtoFrame, reportAcknowledgementsSwapAddressesAndCarryTheAck)
{
    FrameFields report;
    report.head1 = 0x55;
    report.head2 = 0xAA;
    report.label = 0x21;
    report.source = 0x01;
    report.destination = 0x02;
    report.code = 0x10;
    report.reg = 0x04030201;
    report.data = "\x09\x08";
    for (const auto& [ackByte, expectedAck] : {std::pair<int, int>{0, 0}, {5, 2}, {2, 2}}) {
        report.ack = static_cast<std::uint8_t>(ackByte);
        const std::string ack = ProtoFrame::buildReportAck(frame(report), static_cast<unsigned char>(ackByte));
        std::string expected = bytes("AA 55 00 21 02 01 00 00 00 00 10 00 01 02 03 04 00 00 00 00");
        expected[2] = static_cast<char>(expectedAck);
        seal(expected);
        EXPECT_EQ(hex(ack), hex(expected)) << "report ack byte " << ackByte;
    }
    std::string fixed = bytes("AA 55 02 00 FE FF 00 00 00 00 01 00 00 00 00 00 00 00 00 00");
    seal(fixed);
    EXPECT_EQ(hex(ProtoFrame::buildReportAck(bytes("55 AA 00 01 02"), 0)), hex(fixed));
}

TEST(ProtoFrame, extendedAcknowledgementEchoesTheHeader)
{
    const std::string report = pushedReport(0x10, "", 3, 2);
    const std::string ack = ProtoFrame::buildExtendedReportAck(report, 0);
    ASSERT_EQ(ack.size(), 38u);
    EXPECT_EQ(hex(ack.substr(0, 6)), "AA 55 00 09 02 01");
    EXPECT_EQ(hex(ack.substr(16, 2)), "12 00");
    EXPECT_EQ(ack.substr(18, 18), report.substr(18, 18));
    EXPECT_TRUE(ProtoFrame::checksumFits(ack, 0, ack.size()));

    // A report is one only when its whole span lies in the buffer.
    EXPECT_TRUE(ProtoFrame::isExtendedPushedReport(report, 0, report.size()));
    EXPECT_TRUE(ProtoFrame::isExtendedPushedReport("xy" + report, 2, report.size()));
    EXPECT_FALSE(ProtoFrame::isExtendedPushedReport(report.substr(0, report.size() - 1), 0, report.size()));
    EXPECT_FALSE(ProtoFrame::isExtendedPushedReport("xy" + report, 3, report.size()));
    // Both head bytes, the packet type and the header length must be right.
    const std::pair<std::size_t, char> damages[] = {{0, '\x00'}, {0, '\xAA'}, {1, '\x00'},
                                                    {1, '\x55'}, {11, '\x31'}, {16, '\x11'}};
    for (const auto& [index, value] : damages) {
        std::string damaged = report;
        damaged[index] = value;
        EXPECT_FALSE(ProtoFrame::isExtendedPushedReport(damaged, 0, damaged.size())) << "byte " << index;
    }

    const std::string fixed = ProtoFrame::buildExtendedReportAck(report.substr(0, 37), 0);
    EXPECT_EQ(hex(fixed.substr(0, 18)), "AA 55 02 00 FE FF 00 00 00 00 01 00 00 00 00 00 00 00");
    EXPECT_EQ(fixed.substr(18, 18), std::string(18, '\0'));
    EXPECT_TRUE(ProtoFrame::checksumFits(fixed, 0, fixed.size()));
}

TEST(ProtoFrame, hexTextDecodesPairsAndDropsAnOddDigit)
{
    EXPECT_EQ(hex(ProtoFrame::hexToBytes("AA55")), "AA 55");
    EXPECT_EQ(hex(ProtoFrame::hexToBytes("aa5")), "AA");
    EXPECT_EQ(ProtoFrame::hexToBytes(""), "");
    // A pair with a non-digit goes; a zero digit is a digit.
    EXPECT_EQ(hex(ProtoFrame::hexToBytes("G1A00F1Z")), "A0 0F");
    // Every digit, in either case.
    EXPECT_EQ(hex(ProtoFrame::hexToBytes("0123456789abcdefABCDEF")), "01 23 45 67 89 AB CD EF AB CD EF");
}

} // namespace
