// Read request packages: constructors, binary composition, text forms, part counts and
// the device frame form.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestreadmemdata.h>

#include <gtest/gtest.h>

using BexEnum::ClientPackageType;
using BexEnum::CommResults;
using BexEnum::ReadWriteCode;

namespace {

PackageRequestReadData readData(int replyLength, const QByteArray &data = QByteArray(),
                                uchar reserved2 = 0)
{
    return PackageRequestReadData(QStringLiteral("dev"), 1, 2, 3, 4, 0x0506, 0x0708, 0x090A,
                                  reserved2, 100, QStringLiteral("tag"), data, replyLength);
}

// Length of the base request form of readData() (key "dev", tag "tag").
constexpr int baseRequestSize = 23 + 3 + 3;

} // namespace

TEST(ReadPackages, constructorsSetKindDirectionAndProtocolTag)
{
    const PackageRequestReadData plain = readData(4);
    const PackageRequestReadData korvo = readData(4, QByteArray(), 0x30);
    PackageRequestReadFile file(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 0x30, 100,
                                QStringLiteral("t"), 16, QStringLiteral("/tmp/x"));
    PackageRequestReadImage image(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, QStringLiteral("/tmp/x.png"),
                                  QByteArray(), QImage::Format_RGB32);
    PackageRequestReadMemData mem(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, 4096L);

    EXPECT_EQ(plain.getTagProto(), QStringLiteral("3rd-proto"));
    EXPECT_EQ(korvo.getTagProto(), QStringLiteral("3rdKorvo-proto"));
    EXPECT_EQ(file.getTagProto(), QStringLiteral("3rdKorvo-proto"));
    EXPECT_EQ(plain.getClientPackageType(), ClientPackageType::data);
    EXPECT_EQ(file.getClientPackageType(), ClientPackageType::file);
    EXPECT_EQ(image.getClientPackageType(), ClientPackageType::file);
    EXPECT_EQ(mem.getClientPackageType(), ClientPackageType::memData);
    for (const PackageBase *p : {static_cast<const PackageBase *>(&plain),
                                 static_cast<const PackageBase *>(&file),
                                 static_cast<const PackageBase *>(&image),
                                 static_cast<const PackageBase *>(&mem)}) {
        EXPECT_EQ(p->getReadWriteCode(), ReadWriteCode::read);
        EXPECT_TRUE(p->getIsRegisterAddrSelfIncreasing());
        EXPECT_EQ(p->getDataLength(), p == &plain ? 4 : 16);
        EXPECT_EQ(p->getCommResult(), CommResults::ok);
    }
    EXPECT_TRUE(file.isBroadcastRspToAllApp());
    EXPECT_EQ(mem.offset(), 4096L);
    EXPECT_EQ(PackageRequestReadImage().getImageFormat(), QImage::Format_ARGB32);

    PackageRequestReadMemData moved(std::move(mem));
    EXPECT_EQ(moved.offset(), 4096L);
    EXPECT_EQ(moved.getSerialNum(), mem.getSerialNum());
}

TEST(ReadPackages, readDataBinaryFormsCarryTheirAppendix)
{
    PackageRequestReadData p = readData(3, hex("A1 B2 C3"));
    const QByteArray request = p.MackPackageRequest();
    // Read fields (length, kind), then the always-appended length and data.
    EXPECT_EQ(request.mid(baseRequestSize).toHex(' '), hex("03000000 00 03000000 A1B2C3").toHex(' '));

    const QByteArray shortReply = p.MackPackageReply(false);
    EXPECT_EQ(shortReply.size(), 6 + 4 + 3);
    EXPECT_EQ(shortReply.mid(6), hex("03000000 A1B2C3"));

    const QByteArray longReply = p.MackPackageReply(true);
    EXPECT_EQ(longReply.size(), request.size() + 3 + 5 + 4 + 3);
    EXPECT_EQ(longReply.mid(1, request.size() - 1), request.mid(1));
    EXPECT_EQ(longReply.right(12), hex("03000000 00 03000000 A1B2C3"));

    for (bool isLong : {false, true}) {
        PackageRequestReadData q;
        int consumed = 0;
        bool gotLong = !isLong;
        const QByteArray reply = isLong ? longReply : shortReply;
        ASSERT_TRUE(q.UnPackageReply(reply, 0, &consumed, &gotLong));
        EXPECT_EQ(gotLong, isLong);
        EXPECT_EQ(consumed, reply.size());
        EXPECT_EQ(q.data(), hex("A1 B2 C3"));
        EXPECT_EQ(q.getReplyDataLength(), 3);
    }
}

TEST(ReadPackages, binaryLengthFieldsAreBoundedByTheInput)
{
    PackageRequestReadData p = readData(3, hex("A1 B2 C3"));
    QByteArray request = p.MackPackageRequest();
    request[request.size() - 7] = char(0xFF);  // the data length now claims 0x...FF bytes
    request[request.size() - 6] = char(0x7F);

    PackageRequestReadData q;
    int consumed = 0;
    ASSERT_TRUE(q.UnPackageRequest(request, 0, &consumed));
    EXPECT_EQ(consumed, request.size());
    EXPECT_EQ(q.data(), hex("A1 B2 C3"));

    PackageRequestReadFile file;
    QByteArray fileRequest = file.MackPackageRequest();  // empty path: length 0, no bytes
    ASSERT_EQ(fileRequest.right(2), hex("0000"));
    PackageRequestReadFile target;
    target.setFileNameWithPath(QStringLiteral("/kept"));
    ASSERT_TRUE(target.UnPackageRequest(fileRequest, 0, &consumed));
    EXPECT_EQ(target.fileNameWithPath(), QStringLiteral("/kept"));

    fileRequest = fileRequest.left(fileRequest.size() - 2) + hex("FFFF") + "/a";
    ASSERT_TRUE(target.UnPackageRequest(fileRequest, 0, &consumed));
    EXPECT_EQ(target.fileNameWithPath(), QStringLiteral("/a"));
    EXPECT_EQ(consumed, fileRequest.size());
}

TEST(ReadPackages, fileImageAndMemoryBinaryRoundTrips)
{
    PackageRequestReadFile file(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                QStringLiteral("t"), 16, QStringLiteral("/data/文件.bin"));
    PackageRequestReadImage image(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, QStringLiteral("/i.png"),
                                  hex("00 01 02"), QImage::Format_RGB32);
    PackageRequestReadFile fileBack;
    PackageRequestReadImage imageBack;
    int consumed = 0;
    ASSERT_TRUE(fileBack.UnPackageRequest(file.MackPackageRequest(), 0, &consumed));
    EXPECT_EQ(fileBack.fileNameWithPath(), file.fileNameWithPath());
    EXPECT_EQ(fileBack.getReplyDataLength(), 16);
    EXPECT_EQ(fileBack.getClientPackageType(), ClientPackageType::file);
    ASSERT_TRUE(imageBack.UnPackageReply(image.MackPackageReply(false), 0, &consumed, nullptr));
    EXPECT_EQ(imageBack.MackPackageReply(false), image.MackPackageReply(false));
}

TEST(ReadPackages, requestTextSetsPartCount)
{
    struct Case { int length; int parts; };
    for (const Case &c : {Case{4096, 2}, Case{4097, 3}, Case{0, 0}, Case{1, 1}}) {
        PackageRequestReadData q;
        ASSERT_TRUE(q.unPackageRequest(readData(c.length).makePackageRequest()));
        EXPECT_EQ(q.getReplyDataLength(), c.length);
        EXPECT_EQ(q.getPartCount(), c.parts) << c.length;
    }
}

TEST(ReadPackages, kindTextOfReads)
{
    struct Case { const char *kind; ClientPackageType type; };
    const Case cases[] = {{"data", ClientPackageType::data},
                          {"file", ClientPackageType::file},
                          {"memData", ClientPackageType::memData},
                          {"Data", ClientPackageType::memData},
                          {"", ClientPackageType::memData}};
    for (const Case &c : cases) {
        QStringList fields = readData(8).makePackageRequest().split(',');
        ASSERT_EQ(fields.size(), 17);
        fields[16] = QString::fromLatin1(c.kind);
        PackageRequestReadData q;
        ASSERT_TRUE(q.unPackageRequest(fields.join(',')));
        EXPECT_EQ(q.getClientPackageType(), c.type) << c.kind;
    }
}

TEST(ReadPackages, readDataReplyTextNeedsExactByteCount)
{
    PackageRequestReadData p = readData(3, hex("00 7F FF"));
    const QString reply = p.makePackageReply();
    EXPECT_TRUE(reply.endsWith(QStringLiteral(",3,data,3,0/127/255")));

    PackageRequestReadData q;
    ASSERT_TRUE(q.unPackageReply(reply));
    EXPECT_EQ(q.data(), hex("00 7F FF"));

    // Each count of digits, at its bounds.
    const QByteArray bounds = hex("00 09 0A 63 64 C7 FF");
    const QString boundsReply = readData(7, bounds).makePackageReply();
    EXPECT_TRUE(boundsReply.endsWith(QStringLiteral(",7,0/9/10/99/100/199/255"))) << boundsReply.toStdString();
    ASSERT_TRUE(q.unPackageReply(boundsReply));
    EXPECT_EQ(q.data(), bounds);

    const QString cases[] = {reply + QStringLiteral("/1"), reply.left(reply.size() - 4)};
    for (const QString &text : cases)
        EXPECT_FALSE(PackageRequestReadData().unPackageReply(text)) << text.toStdString();

    // A reply without data decodes to empty data.
    PackageRequestReadData empty = readData(0, hex("01"));
    ASSERT_TRUE(q.unPackageReply(empty.makePackageReply()));
    EXPECT_TRUE(q.data().isEmpty());

    // Fewer bytes than the reply length are listed as they are: such a text is refused.
    PackageRequestReadData shortData = readData(4, hex("01 02"));
    EXPECT_TRUE(shortData.makePackageReply().endsWith(QStringLiteral(",4,1/2")));
    EXPECT_FALSE(q.unPackageReply(shortData.makePackageReply()));

    // Each byte is the number its item names, as QString reads it (blanks around it are
    // allowed, a sign too); an item that is no number gives 0, never a value made of its
    // characters.
    const QString prefix = reply.left(reply.size() - QStringLiteral("0/127/255").size());
    const struct
    {
        const char *items;
        const char *bytes;
    } items[] = {{"0/127/255", "00 7F FF"}, {" 12/+5/7 ", "0C 05 07"}, {"1x/-1/a", "00 00 00"},
                 {"12345678901/9/3", "00 09 03"}};
    for (const auto &c : items) {
        PackageRequestReadData r;
        ASSERT_TRUE(r.unPackageReply(prefix + QLatin1String(c.items))) << c.items;
        EXPECT_EQ(r.data(), hex(c.bytes)) << c.items;
    }
}

TEST(ReadPackages, fileImageAndMemoryTextRoundTrips)
{
    PackageRequestReadFile file(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                QStringLiteral("t"), 16, QStringLiteral("/data/f.bin"));
    PackageRequestReadImage image(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, QStringLiteral("/i.png"),
                                  QByteArray("abc\0def", 7), QImage::Format_RGB32);
    PackageRequestReadMemData mem(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, 123456L);

    PackageRequestReadFile fileBack;
    ASSERT_TRUE(fileBack.unPackageRequest(file.makePackageRequest()));
    EXPECT_EQ(fileBack.fileNameWithPath(), QStringLiteral("/data/f.bin"));
    ASSERT_TRUE(fileBack.unPackageReply(file.makePackageReply()));
    EXPECT_EQ(fileBack.getClientPackageType(), ClientPackageType::file);

    PackageRequestReadImage imageBack;
    ASSERT_TRUE(imageBack.unPackageRequest(image.makePackageRequest()));
    EXPECT_EQ(imageBack.getFileNameWithPath(), QStringLiteral("/i.png"));
    EXPECT_EQ(imageBack.getImageFormat(), QImage::Format_RGB32);
    EXPECT_EQ(imageBack.makePackageRequest(), image.makePackageRequest());  // text up to the zero
    EXPECT_TRUE(image.makePackageReply().endsWith(QStringLiteral(",abc,/i.png,4")));

    PackageRequestReadMemData memBack;
    ASSERT_TRUE(memBack.unPackageReply(mem.makePackageReply()));
    EXPECT_EQ(memBack.offset(), 123456L);

    // Each level needs its own fields.
    QStringList fields = file.makePackageRequest().split(',');
    fields.removeLast();
    EXPECT_FALSE(PackageRequestReadFile().unPackageRequest(fields.join(',')));
    EXPECT_FALSE(PackageRequestReadImage().unPackageReply(file.makePackageReply()));
}

// A picture format number that QImage does not know is read as no format, so that a
// saved picture never gets an out-of-range format.
TEST(ReadPackages, pictureFormatNumbersOutsideTheKnownRangeReadAsInvalid)
{
    PackageRequestReadImage image(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                  QStringLiteral("t"), 16, QStringLiteral("/i.png"), QByteArray("abc"),
                                  QImage::Format_RGB32);
    const QStringList fields = image.makePackageRequest().split(',');
    ASSERT_EQ(fields.last(), QString::number(QImage::Format_RGB32));
    struct Case { QString format; QImage::Format expected; };
    const Case cases[] = {
        {QString::number(QImage::Format_RGB888), QImage::Format_RGB888},
        {QString::number(QImage::NImageFormats - 1), QImage::Format(QImage::NImageFormats - 1)},
        {QStringLiteral("0"), QImage::Format_Invalid},
        {QString::number(QImage::NImageFormats), QImage::Format_Invalid},
        {QStringLiteral("-3"), QImage::Format_Invalid},
        {QStringLiteral("rgb"), QImage::Format_Invalid},
    };
    for (const Case &c : cases) {
        QStringList changed = fields;
        changed.last() = c.format;
        PackageRequestReadImage back;
        ASSERT_TRUE(back.unPackageRequest(changed.join(','))) << c.format.toStdString();
        EXPECT_EQ(back.getImageFormat(), c.expected) << c.format.toStdString();
    }
}

TEST(ReadPackages, deviceFrameRequest)
{
    PackageRequestReadData p = readData(0x0102, hex("EE"));
    p.setSerialNum(0x1234);
    const QByteArray frame = p.ParseSendRequest_Linux();
    ASSERT_EQ(frame.size(), 20);
    EXPECT_EQ(frame.left(18).toHex(' '),
              hex("55AA 00 34 01 02 03 04 0605 00 00 0A09 0807 0201").toHex(' '));
    EXPECT_TRUE(PackageBase::ReviseOk(frame, 0, frame.size()));

    // Only the code write carries data; a frame that cannot be expressed is refused.
    p.setReplyDataLength(1);
    p.setReadWriteCode(ReadWriteCode::write);
    const QByteArray withData = p.ParseSendRequest_Linux();
    ASSERT_EQ(withData.size(), 21);
    EXPECT_EQ(withData.at(18), char(0xEE));
    EXPECT_TRUE(PackageBase::ReviseOk(withData, 0, withData.size()));
    p.setReplyDataLength(2);
    EXPECT_TRUE(p.ParseSendRequest_Linux().isEmpty());
    p.setReadWriteCode(ReadWriteCode::read);
    p.setReplyDataLength(0x10000);
    EXPECT_TRUE(p.ParseSendRequest_Linux().isEmpty());
}

TEST(ReadPackages, deviceFrameReply)
{
    const QByteArray header = hex("00 07 01 02 03 04 0506 00 00 0A09 0807");
    PackageRequestReadData p = readData(0, hex("AA"));
    // The frame announces 5 bytes but holds 3: those are appended to what was there.
    ASSERT_TRUE(p.unPackageReply_Linux(replyFrame(header, 5, hex("01 02 03"))));
    EXPECT_EQ(p.getReplyDataLength(), 5);
    EXPECT_EQ(p.data(), hex("AA 01 02 03"));
    EXPECT_EQ(p.getSerialNum(), 7u);
    EXPECT_TRUE(p.isPackageSuccess());

    PackageRequestReadData q = readData(0);
    ASSERT_TRUE(q.unPackageReply_Linux(replyFrame(header, 2, hex("01 02 03"))));
    EXPECT_EQ(q.data(), hex("01 02"));
    EXPECT_FALSE(q.unPackageReply_Linux(replyFrame(header, 2, hex("01 02"), false)));
    EXPECT_EQ(q.data(), hex("01 02"));
}

// The read level's decoders refuse a text without its two fields and keep the package as
// it was; its binary fields parse with a true result and their length.
TEST(ReadPackages, readLevelNeedsItsOwnFields)
{
    PackageRequestRead read(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100, QStringLiteral("t"),
                            CommResults::ok, 64, ClientPackageType::file);
    const QStringList request = read.makePackageRequest().split(',');
    const QStringList reply = read.makePackageReply().split(',');
    ASSERT_EQ(request.size(), 17);
    ASSERT_EQ(reply.size(), 18);
    for (const int fields : {15, 16}) {
        const QString text = request.mid(0, fields).join(',');
        PackageRequestRead back;
        EXPECT_FALSE(back.unPackageRequest(text)) << fields;
        EXPECT_EQ(back.getReplyDataLength(), 0) << fields;
        EXPECT_FALSE(PackageRequestReadData().unPackageRequest(text)) << fields;
    }
    for (const int fields : {16, 17}) {
        PackageRequestRead back;
        EXPECT_FALSE(back.unPackageReply(reply.mid(0, fields).join(','))) << fields;
        EXPECT_EQ(back.getReplyDataLength(), 0) << fields;
    }
    PackageRequestRead back;
    ASSERT_TRUE(back.unPackageReply(reply.join(',')));
    EXPECT_EQ(back.getReplyDataLength(), 64);
    EXPECT_EQ(back.getClientPackageType(), ClientPackageType::file);

    PackageRequestReadMemData mem;
    int consumed = 0;
    EXPECT_TRUE(mem.ParseDataFromPackage(true, hex("EE 40000000 01"), 1, &consumed));
    EXPECT_EQ(consumed, 5);
    EXPECT_EQ(mem.getReplyDataLength(), 64);
    EXPECT_EQ(mem.getClientPackageType(), ClientPackageType::file);
}
