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
        std::size_t offsetAfter;
        bool incompleteLogged;
        bool noHeadLogged;
    };
    const Case cases[] = {
        {"two whole frames", first + second, 2, first.size() + second.size(), false, false},
        {"a frame and a cut-off one", first + cutOff, 1, first.size(), true, false},
        {"no head at all", junk, 0, 0, false, true},
    };
    ProtoAnalyze3rd proto;
    for (const Case& c : cases) {
        LogCapture capture;
        std::vector<std::string> packages;
        int offset = 0;
        proto.getFullResPackages(c.buffer, packages, offset);
        EXPECT_EQ(packages.size(), c.packages) << c.name;
        if (!packages.empty()) {
            EXPECT_EQ(packages[0], first) << c.name;
        }
        EXPECT_EQ(offset, static_cast<int>(c.offsetAfter)) << c.name;
        EXPECT_EQ(capture.contains("-buffer length: ", 3), c.incompleteLogged) << c.name;
        EXPECT_EQ(capture.contains("Can't find head index", 3), c.noHeadLogged) << c.name;
    }
}

} // namespace
