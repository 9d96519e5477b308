#include "frametestutil.h"
#include "logcapture.h"

#include <pemoserverprotoanalyze/protoanalyze3rd.h>

#include <gtest/gtest.h>

using namespace FrameTest;

namespace {

// The reply cutter hands back every whole frame from the offset on, moves the offset to the
// end of the last one and names, as an error, only a buffer that stops inside a frame or
// holds no head.
TEST(ProtoBaseReplies, wholeFramesAreCutAndOnlyAStopInsideAFrameOrWithoutHeadIsLogged)
{
    const std::string first = readReply(1, "abc");
    const std::string second = writeReply(2);
    const std::string cutOff = readReply(3, pattern(40)).substr(0, 30);
    const std::string junk(24, 'x');
    struct Case
    {
        const char* name;
        std::string buffer;
        std::size_t packages;
        std::string firstPackage;
        std::size_t offsetAfter;
        bool incompleteLogged;
        bool noHeadLogged;
    };
    const Case cases[] = {
        {"two whole frames", first + second, 2, first, first.size() + second.size(), false, false},
        {"a frame and a cut-off one", first + cutOff, 1, first, first.size(), true, false},
        {"no head at all", junk, 0, {}, 0, false, true},
        // A data-less reply is exactly as long as the frame overhead.
        {"one data-less frame alone", second, 1, second, second.size(), false, false},
    };
    ProtoAnalyze3rd proto;
    for (const Case& c : cases) {
        LogCapture capture;
        std::vector<std::string> packages;
        int offset = 0;
        proto.getFullResPackages(c.buffer, packages, offset);
        EXPECT_EQ(packages.size(), c.packages) << c.name;
        if (!packages.empty()) {
            EXPECT_EQ(packages[0], c.firstPackage) << c.name;
        }
        EXPECT_EQ(offset, static_cast<int>(c.offsetAfter)) << c.name;
        EXPECT_EQ(capture.contains("-buffer length: ", 3), c.incompleteLogged) << c.name;
        EXPECT_EQ(capture.contains("Can't find head index", 3), c.noHeadLogged) << c.name;
    }
}

// The checksum verdict holds only for a window that lies inside the buffer and can hold
// a checksum at all; a window past the end is refused without reading there.
TEST(ProtoBaseReplies, aChecksumIsAcceptedOnlyForAWholeWindowInsideTheBuffer)
{
    const std::string reply = readReply(1, "abcd");
    std::string corrupted = reply;
    corrupted[19] = static_cast<char>(corrupted[19] ^ 0x01);
    const std::string behindJunk = std::string(3, 'x') + reply;
    struct Case
    {
        const char* name;
        const std::string& buffer;
        int index;
        std::uint64_t length;
        bool expected;
    };
    const Case cases[] = {
        {"whole frame", reply, 0, reply.size(), true},
        {"frame behind other bytes", behindJunk, 3, reply.size(), true},
        {"one data byte changed", corrupted, 0, corrupted.size(), false},
        {"window one byte past the end", reply, 0, reply.size() + 1, false},
        {"window starting past the end", reply, static_cast<int>(reply.size()), 4, false},
        {"negative start", behindJunk, -1, reply.size(), false},
        {"too short to hold a checksum", reply, 0, 3, false},
    };
    ProtoAnalyze3rd proto;
    for (const Case& c : cases) {
        EXPECT_EQ(proto.reviseOk(c.buffer, c.index, c.length), c.expected) << c.name;
    }
}

} // namespace
