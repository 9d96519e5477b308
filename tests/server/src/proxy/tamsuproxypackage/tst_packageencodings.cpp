// Base package encodings: binary request and reply forms, the text form with its
// escapes and result texts, and the raw device reply frame.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagebase.h>

#include <gtest/gtest.h>

using BexEnum::CommResults;
using BexEnum::PackageResults;
using BexEnum::ReadWriteCode;

namespace {

void fillAddressing(PackageBase &p)
{
    p.setDeviceKey(QStringLiteral("k"));
    p.setSerialNum(0x1234);
    p.setScrAddr(0x11);
    p.setDesAddr(0x22);
    p.setDeviceType(0x1FF);
    p.setPortAddr(0x33);
    p.setScanBoardAddr(0x4455);
    p.setReadWriteCode(ReadWriteCode(2));
    p.setReserved2(0x166);
    p.setLowAddr(0x7788);
    p.setHighAddr(0x99AA);
}

// Request form of fillAddressing() with the default time-out 3.
const char *const requestHex =
    "00 0100 6B 0000 03000000 3412 11 22 FF 33 5544 01 66 8877 AA99";

} // namespace

TEST(PackageBinaryForm, requestFormLayout)
{
    PackageBase p;
    fillAddressing(p);
    EXPECT_EQ(p.MackPackageRequest().toHex(' '), hex(requestHex).toHex(' '));

    p.setSerialNum(0x12345);  // only the low 16 bits travel
    p.setTag(QStringLiteral("ab"));
    const QByteArray withTag = p.MackPackageRequest();
    ASSERT_EQ(withTag.size(), 23 + 1 + 2);
    EXPECT_EQ(withTag.mid(4, 4), hex("0200 6162"));
    EXPECT_EQ(withTag.mid(12, 2), hex("4523"));
}

TEST(PackageBinaryForm, requestFormRoundTrips)
{
    PackageBase p;
    fillAddressing(p);
    p.setDeviceKey(QStringLiteral("设备/1"));
    p.setTag(QStringLiteral("tag"));
    p.setTimeout(-2);
    const QByteArray bytes = hex("FFFF") + p.MackPackageRequest();

    PackageBase q;
    int consumed = 0;
    ASSERT_TRUE(q.UnPackageRequest(bytes, 2, &consumed));
    EXPECT_EQ(consumed, bytes.size() - 2);
    EXPECT_EQ(q.getDeviceKey(), p.getDeviceKey());
    EXPECT_EQ(q.getTag(), QStringLiteral("tag"));
    EXPECT_EQ(q.getTimeout(), -2);
    EXPECT_EQ(q.getSerialNum(), 0x1234u);
    EXPECT_EQ(q.getDeviceType(), 0xFF);
    EXPECT_EQ(q.getScanBoardAddr(), 0x4455);
    EXPECT_EQ(q.getReadWriteCode(), ReadWriteCode::write);
    EXPECT_EQ(q.getReserved2(), 0x66);
    EXPECT_EQ(q.getLowAddr(), 0x7788);
    EXPECT_EQ(q.getHighAddr(), 0x99AA);
}

TEST(PackageBinaryForm, malformedRequestsNeverReadPastTheInput)
{
    const QByteArray full = hex(requestHex);
    struct Case { const char *name; QByteArray bytes; int start; bool ok; int consumed; };
    const Case cases[] = {
        {"key longer than input", hex("00 0500 6B"), 0, false, 0},
        {"tag longer than input", hex("00 0100 6B 0900 61"), 0, false, 0},
        {"key one byte past the input", hex("00 0200 6B"), 0, false, 0},
        {"tag one byte past the input", hex("00 0100 6B 0200 61"), 0, false, 0},
        {"key ends with the input", hex("00 0100 6B"), 0, true, 4},
        {"tag ends with the input", hex("00 0100 6B 0100 61"), 0, true, 7},
        {"negative start", full, -1, false, 0},
        // Missing numbers read as 0 and are not counted.
        {"numbers cut off", full.left(10), 0, true, 10},
        {"start past the end", full, full.size() + 3, true, 1},
    };
    for (const Case &c : cases) {
        PackageBase p;
        p.setDeviceKey(QStringLiteral("kept"));
        int consumed = -1;
        EXPECT_EQ(p.UnPackageRequest(c.bytes, c.start, &consumed), c.ok) << c.name;
        EXPECT_EQ(consumed, c.consumed) << c.name;
        if (!c.ok) {
            EXPECT_EQ(p.getDeviceKey(), QStringLiteral("kept")) << c.name;
        }
    }
    PackageBase p;
    int consumed = 0;
    ASSERT_TRUE(p.UnPackageRequest(full.left(10), 0, &consumed));
    EXPECT_EQ(p.getTimeout(), 3);
    EXPECT_EQ(p.getSerialNum(), 0u);
}

TEST(PackageBinaryForm, shortAndLongReplyForms)
{
    PackageBase p;
    fillAddressing(p);
    p.setAckCode(2);
    p.setCommResult(CommResults::timeout);
    p.setPackResult(PackageResults::timeOut);

    EXPECT_EQ(p.MackPackageReply(false), hex("00 3412 02 05 FF"));
    const QByteArray longForm = p.MackPackageReply(true);
    ASSERT_EQ(longForm.size(), 27);
    EXPECT_EQ(longForm.at(0), 1);
    EXPECT_EQ(longForm.mid(1, 23), hex(requestHex).mid(1));
    EXPECT_EQ(longForm.right(3), hex("02 05 FF"));

    struct Case { QByteArray bytes; bool longForm; int consumed; };
    for (const Case &c : {Case{p.MackPackageReply(false), false, 6}, Case{longForm, true, 27}}) {
        PackageBase q;
        int consumed = 0;
        bool isLong = !c.longForm;
        ASSERT_TRUE(q.UnPackageReply(c.bytes, 0, &consumed, &isLong));
        EXPECT_EQ(isLong, c.longForm);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(q.getSerialNum(), 0x1234u);
        EXPECT_EQ(q.getAckCode(), 2u);
        EXPECT_EQ(q.getCommResult(), CommResults::timeout);
        EXPECT_EQ(q.getPackResult(), PackageResults::timeOut);
        EXPECT_EQ(q.getDeviceKey(), c.longForm ? QStringLiteral("k") : QString());
    }
}

TEST(PackageBinaryForm, truncatedRepliesReadZeros)
{
    PackageBase q;
    q.setAckCode(9);
    int consumed = 0;
    bool isLong = true;
    ASSERT_TRUE(q.UnPackageReply(QByteArray(), 0, &consumed, &isLong));
    EXPECT_FALSE(isLong);
    EXPECT_EQ(consumed, 6);
    EXPECT_EQ(q.getAckCode(), 0u);
    // A long form whose embedded key runs past the end fails.
    EXPECT_FALSE(q.UnPackageReply(hex("01 0900 6B"), 0, &consumed, &isLong));
    EXPECT_EQ(consumed, 0);
}

TEST(PackageTextForm, fieldsAndEscapes)
{
    PackageBase p;
    fillAddressing(p);
    p.setDeviceKey(QStringLiteral("A/B,C"));
    p.setTag(QStringLiteral("t"));
    p.setCommResult(CommResults::timeout);
    p.setPackResult(PackageResults::timeOut);
    p.setAckCode(7);
    const QString request = p.makePackageRequest();
    EXPECT_EQ(request, QStringLiteral("4660,A#*#B*#*C,511,17,34,51,17493,39338,30600,358,read,3,t,"
                                      "timeout,timeOut"));
    EXPECT_EQ(p.makePackageReply(), request + QStringLiteral(",7"));

    PackageBase q;
    ASSERT_TRUE(q.unPackageReply(p.makePackageReply()));
    EXPECT_EQ(q.getDeviceKey(), QStringLiteral("A/B,C"));
    EXPECT_EQ(q.getSerialNum(), 4660u);
    EXPECT_EQ(q.getDeviceType(), 511);
    EXPECT_EQ(q.getReserved2(), 358);
    EXPECT_EQ(q.getReadWriteCode(), ReadWriteCode::read);  // code 2 is written as "read"
    EXPECT_EQ(q.getTag(), QStringLiteral("t"));
    EXPECT_EQ(q.getCommResult(), CommResults::timeout);
    EXPECT_EQ(q.getPackResult(), PackageResults::timeOut);
    EXPECT_EQ(q.getAckCode(), 7u);
}

TEST(PackageTextForm, knownRoundTripLimits)
{
    PackageBase p;
    p.setDeviceKey(QStringLiteral("x*#*y"));
    PackageBase q;
    ASSERT_TRUE(q.unPackageRequest(p.makePackageRequest()));
    EXPECT_EQ(q.getDeviceKey(), QStringLiteral("x,y"));

    p.setDeviceKey(QStringLiteral("k"));
    p.setTag(QStringLiteral("a,b"));  // the comma adds a field; later fields shift by one
    p.setTimeout(9);
    ASSERT_TRUE(q.unPackageRequest(p.makePackageRequest()));
    EXPECT_EQ(q.getTag(), QStringLiteral("a"));
    EXPECT_EQ(q.getCommResult(), CommResults::ok);  // "b" is not a communication result
}

TEST(PackageTextForm, resultTextsOfTheLibraryTables)
{
    struct Case { qint32 comm; qint32 pack; QString commText; QString packText;
                  CommResults commBack; PackageResults packBack; };
    const Case cases[] = {
        {5, 255, "timeout", "timeOut", CommResults::timeout, PackageResults::timeOut},
        {7, 8, "forcedCancel", "forceCancel", CommResults::forcedCancel, PackageResults::forceCancel},
        {0, 11, "pending", "", CommResults::pending, PackageResults::ok},  // busy is unknown here
        {8, 52, "", "", CommResults::ok, PackageResults::ok},
        {-1, 10, "", "parsePackAddrFailure", CommResults::ok, PackageResults::parsePackAddrFailure},
    };
    for (const Case &c : cases) {
        PackageBase p;
        p.setCommResult(CommResults(c.comm));
        p.setPackResult(PackageResults(c.pack));
        const QStringList fields = p.makePackageRequest().split(',');
        ASSERT_EQ(fields.size(), 15);
        EXPECT_EQ(fields.at(13), c.commText) << c.comm;
        EXPECT_EQ(fields.at(14), c.packText) << c.pack;
        PackageBase q;
        ASSERT_TRUE(q.unPackageRequest(fields.join(',')));
        EXPECT_EQ(q.getCommResult(), c.commBack) << c.comm;
        EXPECT_EQ(q.getPackResult(), c.packBack) << c.pack;
    }

    // The texts differ in case only; each is refused by the other table.
    PackageBase p;
    QStringList swapped = p.makePackageRequest().split(',');
    swapped[13] = QStringLiteral("timeOut");
    swapped[14] = QStringLiteral("timeout");
    PackageBase q;
    q.setCommResult(CommResults::crcErr);
    q.setPackResult(PackageResults::busy);
    ASSERT_TRUE(q.unPackageRequest(swapped.join(',')));
    EXPECT_EQ(q.getCommResult(), CommResults::ok);
    EXPECT_EQ(q.getPackResult(), PackageResults::ok);
}

TEST(PackageTextForm, decodersNeedEnoughFields)
{
    PackageBase p;
    const QString request = p.makePackageRequest();
    QStringList fourteen = request.split(',');
    fourteen.removeLast();

    PackageBase q;
    q.setTag(QStringLiteral("kept"));
    EXPECT_FALSE(q.unPackageRequest(fourteen.join(',')));
    EXPECT_EQ(q.getTag(), QStringLiteral("kept"));
    EXPECT_FALSE(q.unPackageReply(request));  // a 15-field request is no reply
    EXPECT_TRUE(q.unPackageReply(request + QStringLiteral(",x")));
    EXPECT_EQ(q.getAckCode(), 0u);  // an unparsable number reads as 0
}

TEST(PackageDeviceFrame, baseReplyFrameFields)
{
    // ack 3, label 0x42, src, des, type 0x81, port, board 0x0201, code 1, reserved 0x31,
    // low 0x0403, high 0x0605.
    const QByteArray header = hex("03 42 0A 0B 81 0C 0102 01 31 0304 0506");
    PackageBase p;
    ASSERT_TRUE(p.unBasePackageReply_Linux(replyFrame(header, 0, QByteArray())));
    EXPECT_EQ(p.getAckCode(), 3u);
    EXPECT_EQ(p.getPackResult(), PackageResults(3));
    EXPECT_EQ(p.getCommResult(), CommResults(4));
    EXPECT_EQ(p.getSerialNum(), 0x42u);
    EXPECT_EQ(p.getScrAddr(), 0x0A);
    EXPECT_EQ(p.getDesAddr(), 0x0B);
    EXPECT_EQ(p.getDeviceType(), -127);
    EXPECT_EQ(p.getPortAddr(), 0x0C);
    EXPECT_EQ(p.getScanBoardAddr(), 0x0201);
    EXPECT_EQ(p.getReadWriteCode(), ReadWriteCode::write);
    EXPECT_EQ(p.getReserved2(), 0x31);
    EXPECT_EQ(p.getLowAddr(), 0x0403);
    EXPECT_EQ(p.getHighAddr(), 0x0605);

    PackageBase ok;
    ASSERT_TRUE(ok.unBasePackageReply_Linux(replyFrame(hex("00").leftJustified(14, '\0'), 0, {})));
    EXPECT_TRUE(ok.isPackageSuccess());
}

TEST(PackageDeviceFrame, refusedFramesLeaveThePackageUnchanged)
{
    const QByteArray header = hex("03 42 0A 0B 81 0C 0102 01 31 0304 0506");
    const QByteArray cases[] = {
        replyFrame(header, 0, QByteArray(), false),  // wrong checksum
        hex("AA 55 01 02 58 55"),                    // checksum holds, but no header
        replyFrame(header, 0, QByteArray()).left(19),
        QByteArray(),
    };
    for (const QByteArray &frame : cases) {
        PackageBase p;
        p.setSerialNum(77);
        EXPECT_FALSE(p.unBasePackageReply_Linux(frame)) << frame.toHex().data();
        EXPECT_EQ(p.getSerialNum(), 77u);
        EXPECT_TRUE(p.isPackageSuccess());
    }
}
