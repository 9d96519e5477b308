// Base packages read out of a longer byte stream (the decoders read at their start position
// only, count exactly their own bytes and read what the stream lacks as 0), and their order.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagebase.h>

#include <gtest/gtest.h>

using BexEnum::CommResults;
using BexEnum::PackageResults;
using BexEnum::ReadWriteCode;

namespace {

PackageBase answered()
{
    PackageBase p;
    p.setDeviceKey(QStringLiteral("dk"));
    p.setTag(QStringLiteral("t"));
    p.setSerialNum(0x2468);
    p.setScrAddr(0x11);
    p.setLowAddr(0x7788);
    p.setHighAddr(0x99AA);
    p.setReadWriteCode(ReadWriteCode::write);
    p.setAckCode(3);
    p.setCommResult(CommResults::crcErr);
    p.setPackResult(PackageResults::fileNoExist);
    return p;
}

// Bytes that decode to other values than the reply's wherever they are read instead.
const QByteArray before = hex("01 FF EE DD");
const QByteArray after = hex("7E 7D 7C 7B 7A");

} // namespace

TEST(PackageStreamDecoding, repliesAreReadAtTheirPlaceInTheStream)
{
    PackageBase source = answered();
    for (bool longForm : {false, true}) {
        SCOPED_TRACE(longForm ? "long form" : "short form");
        const QByteArray reply = source.MackPackageReply(longForm);
        const QByteArray stream = before + reply + after;

        PackageBase q;
        int consumed = -1;
        bool isLong = !longForm;
        ASSERT_TRUE(q.UnPackageReply(stream, before.size(), &consumed, &isLong));
        EXPECT_EQ(isLong, longForm);
        EXPECT_EQ(consumed, reply.size());
        EXPECT_EQ(q.getSerialNum(), 0x2468u);
        EXPECT_EQ(q.getAckCode(), 3u);
        EXPECT_EQ(q.getCommResult(), CommResults::crcErr);
        EXPECT_EQ(q.getPackResult(), PackageResults::fileNoExist);
        EXPECT_EQ(q.getDeviceKey(), longForm ? QStringLiteral("dk") : QString());
        EXPECT_EQ(q.getLowAddr(), longForm ? 0x7788 : 0);
        EXPECT_EQ(q.getHighAddr(), longForm ? 0x99AA : 0);
    }

    // The request form inside a stream reads the same way.
    const QByteArray request = source.MackPackageRequest();
    PackageBase r;
    int consumed = -1;
    ASSERT_TRUE(r.UnPackageRequest(before + request + after, before.size(), &consumed));
    EXPECT_EQ(consumed, request.size());
    EXPECT_EQ(r.getDeviceKey(), QStringLiteral("dk"));
    EXPECT_EQ(r.getTag(), QStringLiteral("t"));
    EXPECT_EQ(r.getHighAddr(), 0x99AA);
}

TEST(PackageStreamDecoding, resultBytesMissingFromTheStreamReadAsZero)
{
    PackageBase source = answered();
    const QByteArray longReply = source.MackPackageReply(true);
    const QByteArray shortReply = source.MackPackageReply(false);
    struct Case { const char *name; QByteArray bytes; bool longForm; int consumed;
                  quint64 serial; uint ack; CommResults comm; };
    const Case cases[] = {
        // The embedded request is whole; of the three result bytes only the first is there.
        {"long form cut after the acknowledge", longReply.left(longReply.size() - 2), true,
         longReply.size(), 0x2468, 3, CommResults::pending},
        {"long form without results", longReply.left(longReply.size() - 3), true,
         longReply.size(), 0x2468, 0, CommResults::pending},
        {"short form cut inside the serial number", shortReply.left(2), false, 6, 0, 0,
         CommResults::pending},
        {"short form without results", shortReply.left(3), false, 6, 0x2468, 0,
         CommResults::pending},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PackageBase q;
        q.setAckCode(9);
        q.setCommResult(CommResults::timeout);
        q.setPackResult(PackageResults::abort);
        int consumed = -1;
        bool isLong = !c.longForm;
        ASSERT_TRUE(q.UnPackageReply(c.bytes, 0, &consumed, &isLong));
        EXPECT_EQ(isLong, c.longForm);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(q.getSerialNum(), c.serial);
        EXPECT_EQ(q.getAckCode(), c.ack);
        EXPECT_EQ(q.getCommResult(), c.comm);
        EXPECT_EQ(q.getPackResult(), PackageResults::ok);
    }
}

// Packages order by serial number alone, strictly: equal serials are not less either way.
TEST(PackageOrdering, packagesOrderStrictlyBySerialNumber)
{
    PackageBase low;
    low.setSerialNum(5);
    low.setHighAddr(0xFFFF);
    PackageBase high;
    high.setSerialNum(6);
    PackageBase same;
    same.setSerialNum(5);
    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);
    EXPECT_FALSE(low < same);
    EXPECT_FALSE(same < low);
    EXPECT_FALSE(low < low);
}

// A start before the bytes is refused even where the bytes from 0 on would decode.
TEST(PackageStreamDecoding, aStartBeforeTheBytesIsRefused)
{
    PackageBase source = answered();
    // Read from offset 0 on, these hold an empty key, an empty tag and all the numbers.
    const QByteArray bytes = hex("00 0000") + source.MackPackageRequest() + hex("00 00 00");

    PackageBase q;
    q.setDeviceKey(QStringLiteral("kept"));
    int consumed = -1;
    EXPECT_FALSE(q.UnPackageRequest(bytes, -1, &consumed));
    EXPECT_EQ(consumed, 0);
    consumed = -1;
    bool isLong = false;
    EXPECT_FALSE(q.UnPackageReply(bytes, -1, &consumed, &isLong));
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(q.getDeviceKey(), QStringLiteral("kept"));
    EXPECT_EQ(q.getSerialNum(), 0u);
}

// The base package carries no payload: its payload hooks and buffer forms succeed without
// reading or writing anything, and clearing no package is silent.
TEST(PackageBasePayload, baseHooksSucceedAndTouchNothing)
{
    PackageBase p = answered();
    const QString before = p.makePackageReply();

    QByteArray bytes = hex("01 02");
    p.AppendDataToPackage(true, &bytes);
    EXPECT_EQ(bytes, hex("01 02"));
    int consumed = -1;
    EXPECT_TRUE(p.ParseDataFromPackage(true, hex("05 06 07"), 1, &consumed));
    EXPECT_EQ(consumed, 0);
    // The buffer forms never look at the buffer, so none is needed.
    EXPECT_TRUE(p.unPackage(nullptr, 64));
    EXPECT_TRUE(p.unPackageReply(nullptr, 64));
    EXPECT_EQ(p.makePackageReply(), before);
    EXPECT_TRUE(p.data().isEmpty());
    EXPECT_EQ(p.getDataLength(), 0);

    LogCapture log;
    PackageBase::clear(nullptr);
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg}) {
        EXPECT_TRUE(log.messages(type).isEmpty()) << log.messages(type).join('\n').toStdString();
    }
}
