// Frame slice holder kept inside the package library (compiled into this test).
#include "commpackagebase.h"
#include "packagetesthelpers.h"

#include <gtest/gtest.h>

TEST(CommPackageBase, frameSliceAndChecksumResult)
{
    const QByteArray stream = hex("FF AA 55 01 02 58 55 FF");
    struct Case { int start; int length; QByteArray frame; int result; };
    const Case cases[] = {
        {1, 6, hex("AA 55 01 02 58 55"), 1},
        {0, 6, hex("FF AA 55 01 02 58"), 2},  // wrong checksum: result crcErr, bytes kept
        {5, 6, hex("58 55 FF"), 2},           // the stream ends first
    };
    for (const Case &c : cases) {
        const CommPackageBase slice(stream, c.start, c.length);
        EXPECT_EQ(slice.frameBytes(), c.frame) << c.start;
        EXPECT_EQ(slice.frameLength(), c.length);
        EXPECT_EQ(slice.commResult(), c.result) << c.start;
        EXPECT_TRUE(slice.requestBytes().isEmpty());
        EXPECT_EQ(slice.userValue(), 0);
    }
    CommPackageBase copy;
    copy = CommPackageBase(stream, 1, 6);
    EXPECT_EQ(copy.commResult(), 1);
    EXPECT_EQ(CommPackageBase().commResult(), 1);
}
