// Write request packages: constructors, file-sized lengths, binary composition, text
// forms, part counts and the device frame form.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/packagerequestwritememdata.h>

#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using BexEnum::ClientPackageType;
using BexEnum::CommResults;
using BexEnum::ReadWriteCode;

namespace {

// Runs the write request packages through their binary form, comma-separated text form and device
// frame, mostly by encoding one package and decoding the result into another that starts with
// different values. The factories fix the numeric fields, so a test varies just the payload, path,
// offset or length. Each package level adds its own fields behind those of the level below, which
// is why the tests cut texts at exact field counts and compare the tails of byte arrays. Lengths
// of file and image packages come from real files, which TempFiles creates and removes.
PackageRequestWriteData writeData(const QByteArray &data, int length, uchar reserved2 = 0,
                                  bool broadcast = false)
{
    return PackageRequestWriteData(QStringLiteral("dev"), 1, 2, 3, 4, 0x0506, 0x0708, 0x090A,
                                   reserved2, 100, QStringLiteral("tag"), broadcast, data, length);
}

// Broadcast is true here but false in writeImage and writeMem, so the write fields of this package
// start with 01 in binary form.
PackageRequestWriteFile writeFile(const QString &path, int offset)
{
    return PackageRequestWriteFile(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                   QStringLiteral("t"), true, path, offset);
}

// The image bytes "img" are unrelated to the file at the path, which lets a test tell the two
// sources apart.
PackageRequestWriteImage writeImage(const QString &path, int offset)
{
    return PackageRequestWriteImage(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                    QStringLiteral("t"), false, path, offset, QByteArray("img"),
                                    QImage::Format_RGB888);
}

PackageRequestWriteMemData writeMem(long offset, int length)
{
    return PackageRequestWriteMemData(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                      QStringLiteral("t"), false, offset, length);
}

// Size of a request in front of the write fields: 23 bytes plus the text of "dev" and of "tag", 3
// each. The factories with the one-letter tag "t" start their write fields 2 bytes earlier, at 27.
constexpr int baseRequestSize = 23 + 3 + 3;

class TempFiles
{
public:
    // Resizing sets the size without writing content, which keeps even a 2 GiB file cheap where
    // sparse files exist. The checks are EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    QString make(const QString &name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path;
    }
    QString missing() const { return m_dir.filePath(QStringLiteral("missing.bin")); }

private:
    // Removes the directory with its files on destruction, so a TempFiles object has to outlive
    // the packages that ask for a file's size.
    QTemporaryDir m_dir;
};

} // namespace

TEST(WritePackages, constructorsSetKindDirectionAndLength)
{
    // Three bytes with a length of 2: the constructor keeps the first two.
    const PackageRequestWriteData data = writeData(hex("01 02 03"), 2, 0x30, true);
    const PackageRequestWriteMemData mem = writeMem(64, 512);
    const PackageRequestWriteImage image = writeImage(QString(), 0);
    // This package has 0x30 as reserved2, the one in the next check the default 0, and their proto
    // tags differ.
    EXPECT_EQ(data.getTagProto(), QStringLiteral("3rdKorvo-proto"));
    EXPECT_EQ(writeData({}, 0).getTagProto(), QStringLiteral("3rd-proto"));
    EXPECT_EQ(data.getReadWriteCode(), ReadWriteCode::write);
    EXPECT_TRUE(data.getIsRegisterAddrSelfIncreasing());
    EXPECT_TRUE(data.bBroadcast());
    EXPECT_EQ(data.data(), hex("01 02"));
    EXPECT_EQ(data.getPackageDataLength(), 2);
    EXPECT_EQ(data.getClientPackageType(), ClientPackageType::data);
    EXPECT_EQ(mem.getClientPackageType(), ClientPackageType::memData);
    EXPECT_EQ(mem.getDataLength(), 512);
    EXPECT_EQ(image.getClientPackageType(), ClientPackageType::file);
    EXPECT_TRUE(writeFile(QString(), 0).isBroadcastRspToAllApp());

    // A length beyond the given bytes copies only what is there.
    const PackageRequestWriteData longer = writeData(hex("01 02"), 5);
    EXPECT_EQ(longer.data(), hex("01 02"));
    // The stated length stays 5 although two bytes are stored. Length and data are separate
    // values, so code that uses one must not assume the other.
    EXPECT_EQ(longer.getPackageDataLength(), 5);

    PackageRequestWriteData changed = writeData(hex("01 02"), 2);
    changed.setData(hex("01 02 03 04"));
    // setData() leaves the length alone: four bytes are stored, yet the package still states 2. A
    // caller that wants them all counted sets the length as well.
    EXPECT_EQ(changed.getPackageDataLength(), 2);

    PackageRequestWriteIP ip(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                             QStringLiteral("t"), false, hex("0A"), 1);
    ip.setIPAddress(QStringLiteral("192.0.2.7"));
    const PackageRequestWriteIP ipCopy(ip);
    EXPECT_EQ(ipCopy.getIPAddress(), QStringLiteral("192.0.2.7"));
    // The IP address lives in the object and its copies but is not part of the request text, so a
    // receiver cannot recover it from there.
    EXPECT_FALSE(ip.makePackageRequest().contains(QStringLiteral("192.0.2.7")));
}

TEST(WritePackages, fileAndImageLengthIsTheFileSize)
{
    TempFiles files;
    const QString path = files.make(QStringLiteral("f.bin"), 5096);
    PackageRequestWriteFile file = writeFile(path, 0);
    PackageRequestWriteImage image = writeImage(path, 0);
    // A length set by hand has no effect on a file package; the 5096 bytes on disk win.
    file.setPackageDataLength(3);
    EXPECT_EQ(file.getPackageDataLength(), 5096);
    EXPECT_EQ(file.getDataLength(), 5096);
    EXPECT_EQ(image.getPackageDataLength(), 5096);
    // A file that does not exist counts as empty and raises no error here.
    EXPECT_EQ(writeFile(files.missing(), 0).getPackageDataLength(), 0);
    // Sparse files: one of 2 GiB does not fit the 32-bit length and is refused as empty.
    const qint64 largest = std::numeric_limits<int>::max();
    EXPECT_EQ(writeFile(files.make(QStringLiteral("largest.bin"), largest), 0).getPackageDataLength(), largest);
    // The sum is done in 64 bits because largest is a qint64; as an int it would overflow before
    // reaching the file.
    EXPECT_EQ(writeFile(files.make(QStringLiteral("huge.bin"), largest + 1), 0).getPackageDataLength(), 0);
    EXPECT_EQ(writeImage(QString(), 0).getDataLength(), 0);
}

TEST(WritePackages, binaryFieldsOnlyWhenFlagged)
{
    PackageRequestWriteData p = writeData(hex("A1 B2"), 2, 0, true);
    p.setAckCode(1);
    const QByteArray request = p.MackPackageRequest();
    // Broadcast 01, kind 00 for data, the length 2 as four bytes with the low byte first, then the
    // two data bytes: 8 bytes behind the base part.
    EXPECT_EQ(request.mid(baseRequestSize), hex("01 00 02000000 A1B2"));
    // The short reply has the same 6 bytes for other write packages too; neither the write fields
    // nor the data are in it.
    EXPECT_EQ(p.MackPackageReply(false).size(), 6);
    const QByteArray longReply = p.MackPackageReply(true);
    // The request takes 29 + 8 = 37 bytes, so the long reply takes 48. The extra 11 bytes lie
    // before the write fields, which still close the package.
    EXPECT_EQ(longReply.size(), request.size() + 3 + 8);
    EXPECT_EQ(longReply.right(8), hex("01 00 02000000 A1B2"));

    PackageRequestWriteData q;
    int consumed = 0;
    bool isLong = false;
    // The decoder finds out by itself whether the reply is a long one and reports it through the
    // last argument.
    ASSERT_TRUE(q.UnPackageReply(longReply, 0, &consumed, &isLong));
    EXPECT_TRUE(isLong);
    EXPECT_EQ(consumed, longReply.size());
    EXPECT_EQ(q.data(), hex("A1 B2"));
    EXPECT_TRUE(q.bBroadcast());
    EXPECT_EQ(q.getAckCode(), 1u);

    // A data length beyond the input takes only the bytes that are there.
    QByteArray cut = request;
    // The request ends in four length bytes and two data bytes, so the sixth byte from the end is
    // the low byte of the length. It now claims 64 bytes where 2 are left.
    cut[cut.size() - 6] = char(0x40);
    ASSERT_TRUE(q.UnPackageRequest(cut, 0, &consumed));
    EXPECT_EQ(q.data(), hex("A1 B2"));
    // The consumed count follows the bytes really taken, not the claimed 64, so it stops at the
    // end of the input.
    EXPECT_EQ(consumed, cut.size());
}

TEST(WritePackages, fileImageAndMemoryBinaryRoundTrips)
{
    PackageRequestWriteFile file = writeFile(QStringLiteral("/p/文件"), 77);
    const QByteArray request = file.MackPackageRequest();
    const QByteArray path = QStringLiteral("/p/文件").toUtf8();
    // The path length counts UTF-8 bytes, not characters: three ASCII bytes and two characters of
    // three bytes each give 9. Behind the path comes the offset 77 as 4D000000.
    EXPECT_EQ(request.mid(baseRequestSize - 2), hex("01 01") + hex("09000000") + path + hex("4D000000"));

    PackageRequestWriteImage image;
    int consumed = 0;
    // The image package reads what a file package wrote and uses up every byte, so this form needs
    // neither a format nor image bytes.
    ASSERT_TRUE(image.UnPackageRequest(request, 0, &consumed));
    EXPECT_EQ(image.getFileNameWithPath(), QStringLiteral("/p/文件"));
    EXPECT_EQ(image.Offset(), 77);
    EXPECT_EQ(consumed, request.size());

    PackageRequestWriteMemData mem = writeMem(9, 10);
    // The request ends with broadcast 00 and kind 02. The offset 9 and the length 10 do not follow
    // them, so the binary form is no way to pass these on.
    EXPECT_EQ(mem.MackPackageRequest().mid(baseRequestSize - 2), hex("00 02"));
}

TEST(WritePackages, writeDataTextForms)
{
    PackageRequestWriteData p = writeData(hex("00 7F FF"), 3);
    const QString request = p.makePackageRequest();
    // Bytes are written as unsigned decimals joined by '/', so FF becomes 255 and not -1. The
    // number before them is the length.
    EXPECT_TRUE(request.endsWith(QStringLiteral(",false,data,3,0/127/255")));
    PackageRequestWriteData q;
    ASSERT_TRUE(q.unPackageRequest(request));
    EXPECT_EQ(q.data(), hex("00 7F FF"));
    EXPECT_EQ(q.getPackageDataLength(), 3);
    EXPECT_EQ(q.getPartCount(), 1);

    struct Case { QString text; bool request; bool ok; QByteArray data; };
    const QString reply = p.makePackageReply();
    // A request must list exactly as many items as its length says, so both one more and one fewer
    // fail. A reply needs at least that many. Cutting four characters removes "/255", the third
    // item.
    const Case cases[] = {
        {request + "/1", true, false, {}},
        {request.left(request.size() - 4), true, false, {}},
        {reply + "/1", false, true, hex("00 7F FF")},  // extra items are ignored
        {reply.left(reply.size() - 4), false, false, {}},
        // A reply claiming far more bytes than it lists is refused before any allocation.
        {QString(reply).replace(",3,0/127/255", ",2000000000,1"), false, false, {}},
        {QString(reply).replace(",3,0/127/255", ",-1,1"), false, false, {}},  // no negative byte count
    };
    for (const Case &c : cases) {
        PackageRequestWriteData r;
        EXPECT_EQ(c.request ? r.unPackageRequest(c.text) : r.unPackageReply(c.text), c.ok)
            << c.text.toStdString();
        // What a package holds after a refused text is left open, so the data is compared on
        // success alone.
        if (c.ok) {
            EXPECT_EQ(r.data(), c.data);
        }
    }

    // A package without data decodes back to none.
    ASSERT_TRUE(q.unPackageRequest(writeData({}, 0).makePackageRequest()));
    // q still held three bytes from the first decode, so this also shows that old data is cleared.
    EXPECT_TRUE(q.data().isEmpty());
}

TEST(WritePackages, broadcastAndKindTexts)
{
    struct Case { const char *broadcast; const char *kind; bool isBroadcast; ClientPackageType type; };
    // Just the exact text "true" means broadcast; "True" and "1" count as false. An unknown kind
    // is not refused but read as data.
    const Case cases[] = {{"true", "data", true, ClientPackageType::data},
                          {"True", "file", false, ClientPackageType::file},
                          {"1", "memData", false, ClientPackageType::memData},
                          {"false", "other", false, ClientPackageType::data}};
    for (const Case &c : cases) {
        // Splitting a valid text and swapping two fields keeps the rest well formed. Counted from
        // 0, fields 0 to 14 belong to the base part, 15 is the broadcast flag and 16 the kind.
        QStringList fields = writeMem(0, 0).makePackageRequest().split(',');
        ASSERT_EQ(fields.size(), 19);
        fields[15] = QString::fromLatin1(c.broadcast);
        fields[16] = QString::fromLatin1(c.kind);
        // Starts with the kind memData, so the result data for "other" must have been set by the
        // decoder.
        PackageRequestWriteMemData q = writeMem(1, 1);
        ASSERT_TRUE(q.unPackageRequest(fields.join(',')));
        EXPECT_EQ(q.bBroadcast(), c.isBroadcast) << c.broadcast;
        EXPECT_EQ(q.getClientPackageType(), c.type) << c.kind;
    }
}

TEST(WritePackages, requestTextPartCounts)
{
    TempFiles files;
    const QString exact = files.make(QStringLiteral("a.bin"), 5096);
    const QString oneMore = files.make(QStringLiteral("b.bin"), 5097);
    struct Case { QString text; int parts; };
    // A part holds up to 2048 bytes and the offset is taken off first: 5096 - 1000 = 4096 gives 2
    // parts, one byte more gives 3. Memory works alike, 4097 - 2048 = 2049 giving 2. An offset
    // past the end, or a missing file, gives 0.
    const Case cases[] = {
        {writeFile(exact, 1000).makePackageRequest(), 2},
        {writeFile(oneMore, 1000).makePackageRequest(), 3},
        {writeFile(exact, 6000).makePackageRequest(), 0},
        {writeFile(files.missing(), 0).makePackageRequest(), 0},
        {writeImage(oneMore, 1000).makePackageRequest(), 3},
        {writeMem(0, 2048).makePackageRequest(), 1},
        {writeMem(2048, 4097).makePackageRequest(), 2},
        {writeData(QByteArray(4097, 'x'), 4097).makePackageRequest(), 3},
    };
    for (const Case &c : cases) {
        QScopedPointer<PackageBase> q;
        // File and image texts share the kind "file", so the field count decides: 21 for an image
        // request, 19 for a file request.
        if (c.text.contains(QStringLiteral(",file,"))) {
            // The cast gives both branches of the conditional a common pointer type, which the two
            // classes do not have by themselves.
            q.reset(c.text.split(',').size() == 21 ? static_cast<PackageBase *>(new PackageRequestWriteImage)
                                                   : new PackageRequestWriteFile);
        } else if (c.text.contains(QStringLiteral(",memData,"))) {
            q.reset(new PackageRequestWriteMemData(writeMem(0, 0)));
        } else {
            q.reset(new PackageRequestWriteData);
        }
        ASSERT_TRUE(q->unPackageRequest(c.text)) << c.text.toStdString();
        // The count is read from the decoded package, as on the receiving side, so the files named
        // in the texts must still exist at this point.
        EXPECT_EQ(q->getPartCount(), c.parts) << c.text.toStdString();
    }
}

TEST(WritePackages, fileImageAndMemoryTextRoundTrips)
{
    PackageRequestWriteImage image = writeImage(QStringLiteral("/i.png"), 12);
    PackageRequestWriteImage imageBack;
    // Unlike the binary form, the text carries the image bytes and the format along with path and
    // offset.
    ASSERT_TRUE(imageBack.unPackageReply(image.makePackageReply()));
    EXPECT_EQ(imageBack.data(), QByteArray("img"));
    EXPECT_EQ(imageBack.Offset(), 12);
    EXPECT_EQ(imageBack.getFileNameWithPath(), QStringLiteral("/i.png"));
    EXPECT_EQ(imageBack.getImageFormat(), QImage::Format_RGB888);

    PackageRequestWriteFile fileBack;
    ASSERT_TRUE(fileBack.unPackageReply(writeFile(QStringLiteral("/f"), 5).makePackageReply()));
    EXPECT_EQ(fileBack.fileNameWithPath(), QStringLiteral("/f"));
    EXPECT_EQ(fileBack.Offset(), 5);

    PackageRequestWriteMemData memBack = writeMem(0, 0);
    ASSERT_TRUE(memBack.unPackageReply(writeMem(300, 40).makePackageReply()));
    EXPECT_EQ(memBack.offset(), 300L);
    EXPECT_EQ(memBack.getPackageDataLength(), 40);
    // A file request has 19 fields, two fewer than an image request, so the image level turns it
    // down.
    EXPECT_FALSE(imageBack.unPackageRequest(writeFile(QStringLiteral("/f"), 5).makePackageRequest()));
}

// Too few fields for the file or image level: refused, whatever the text held, and the
// package keeps what it had. The own binary fields parse from where they start and
// report success.
TEST(WritePackages, fileAndImageLevelsRefuseShortTextsAndParseTheirBinaryFields)
{
    const QStringList imageReply = writeImage(QStringLiteral("/i.png"), 12).makePackageReply().split(',');
    const QStringList fileReply = writeFile(QStringLiteral("/f"), 5).makePackageReply().split(',');
    // A reply has one field more than the matching request: 22 against 21 for an image, 20 against
    // 19 for a file.
    ASSERT_EQ(imageReply.size(), 22);
    const QStringList fileRequest = writeFile(QStringLiteral("/f"), 5).makePackageRequest().split(',');
    ASSERT_EQ(fileReply.size(), 20);
    ASSERT_EQ(fileRequest.size(), 19);
    // 18 fields end right after the write level; 21 lack just the last image field. Path and
    // offset are complete in the second text and still must not be stored, so the count has to be
    // checked before anything is taken over.
    for (const int fields : {18, 21}) {
        PackageRequestWriteImage image = writeImage(QStringLiteral("/kept"), 3);
        EXPECT_FALSE(image.unPackageReply(imageReply.mid(0, fields).join(','))) << fields;
        EXPECT_EQ(image.getFileNameWithPath(), QStringLiteral("/kept")) << fields;
        EXPECT_EQ(image.Offset(), 3) << fields;
        EXPECT_EQ(image.getImageFormat(), QImage::Format_RGB888) << fields;
    }
    // The same cut one level down: 18 fields have neither path nor offset, 19 have the path alone.
    for (const int fields : {18, 19}) {
        PackageRequestWriteFile file = writeFile(QStringLiteral("/kept"), 3);
        EXPECT_FALSE(file.unPackageReply(fileReply.mid(0, fields).join(','))) << fields;
        EXPECT_EQ(file.fileNameWithPath(), QStringLiteral("/kept")) << fields;
        EXPECT_EQ(file.Offset(), 3) << fields;
    }
    // A client's write-file request text that stops after the write level or the path.
    for (const int fields : {17, 18}) {
        PackageRequestWriteFile file = writeFile(QStringLiteral("/kept"), 3);
        EXPECT_FALSE(file.unPackageRequest(fileRequest.mid(0, fields).join(','))) << fields;
        EXPECT_EQ(file.fileNameWithPath(), QStringLiteral("/kept")) << fields;
        EXPECT_EQ(file.Offset(), 3) << fields;
    }

    // Write level (broadcast, kind), path length, path, offset, behind one stray byte.
    const QByteArray own = hex("EE 01 01 02000000") + QByteArrayLiteral("/p") + hex("4D000000");
    PackageRequestWriteImage image;
    PackageRequestWriteFile file;
    int imageConsumed = 0;
    int fileConsumed = 0;
    // Parsing starts at index 1, behind the stray EE. The first argument says that the flagged
    // fields are present.
    EXPECT_TRUE(image.ParseDataFromPackage(true, own, 1, &imageConsumed));
    EXPECT_TRUE(file.ParseDataFromPackage(true, own, 1, &fileConsumed));
    EXPECT_EQ(image.getFileNameWithPath(), QStringLiteral("/p"));
    EXPECT_EQ(file.fileNameWithPath(), QStringLiteral("/p"));
    EXPECT_EQ(image.Offset(), 77);
    EXPECT_EQ(file.Offset(), 77);
    // Consumed bytes are counted from the start index, not from the front of the array: 12 of the
    // 13 bytes. A caller adds the count to its own position.
    EXPECT_EQ(imageConsumed, own.size() - 1);
    EXPECT_EQ(fileConsumed, own.size() - 1);
}

TEST(WritePackages, deviceFrameForms)
{
    PackageRequestWriteData p = writeData(hex("A1 B2"), 2);
    // A value above one byte shows what the frame keeps of it: bytes 2 and 3 read 00 55, so the 01
    // is lost and a reply can be matched by the low byte at most.
    p.setSerialNum(0x0155);
    const QByteArray frame = p.ParseSendRequest_Linux();
    ASSERT_EQ(frame.size(), 22);
    EXPECT_EQ(frame.mid(2, 2), hex("00 55"));
    EXPECT_EQ(frame.mid(10, 1), hex("01"));
    // Here the length takes two bytes, low byte first, against four in the binary form. With the
    // data it ends at byte 20, leaving two closing bytes of the 22.
    EXPECT_EQ(frame.mid(16, 4), hex("0200 A1B2"));
    EXPECT_TRUE(PackageBase::ReviseOk(frame, 0, frame.size()));

    p.setPackageDataLength(3);  // more than the package holds
    // An empty array is the refusal: no frame is built that promises more data than it carries.
    EXPECT_TRUE(p.ParseSendRequest_Linux().isEmpty());
    p.setReadWriteCode(ReadWriteCode::read);
    // The same length of 3 is accepted for a read, since it states what is wanted and no data is
    // appended. That leaves the 20 bytes around the data.
    EXPECT_EQ(p.ParseSendRequest_Linux().size(), 20);

    const QByteArray header = hex("00 07 01 02 03 04 0506 01 00 0A09 0807");
    // Four old bytes are in place first, so the checks below show how a reply changes existing
    // data.
    PackageRequestWriteData r = writeData(hex("FF FF FF FF"), 4);
    ASSERT_TRUE(r.unPackageReply_Linux(replyFrame(header, 3, hex("01 02 03"))));
    // The reply's length of 3 replaces the old 4, and the fourth FF is gone.
    EXPECT_EQ(r.data(), hex("01 02 03"));
    EXPECT_EQ(r.getPackageDataLength(), 3);
    ASSERT_TRUE(r.unPackageReply_Linux(replyFrame(header, 5, hex("09"))));
    // The reply claims 5 bytes and brings one. The data is resized to 5 with zeros at the end,
    // then the first byte is overwritten, so 02 03 survive from the reply before.
    EXPECT_EQ(r.data(), hex("09 02 03 00 00"));
    // Length and data agree in this frame; the false passed to replyFrame is what makes it
    // unacceptable.
    EXPECT_FALSE(r.unPackageReply_Linux(replyFrame(header, 1, hex("01"), false)));
}

// The write level's broadcast flag and kind: behind the base part only when flagged (a
// short binary reply has nothing there), kept by the reply text, and refused when a
// text lacks them.
TEST(WritePackages, writeLevelFieldsInEveryForm)
{
    for (const bool broadcast : {true, false}) {
        // Built directly because writeMem fixes broadcast to false.
        PackageRequestWriteMemData p(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                     QStringLiteral("t"), broadcast, 300L, 40);
        EXPECT_EQ(p.MackPackageReply(false).size(), 6) << broadcast;
        // These two bytes close the long reply: the broadcast flag, then 02 for memData. Offset
        // and length do not follow, as in the request.
        EXPECT_EQ(p.MackPackageReply(true).right(2), broadcast ? hex("01 02") : hex("00 02"));
        PackageRequestWriteMemData back = writeMem(1, 1);
        ASSERT_TRUE(back.unPackageReply(p.makePackageReply())) << broadcast;
        EXPECT_EQ(back.bBroadcast(), broadcast);
        EXPECT_EQ(back.getClientPackageType(), ClientPackageType::memData);
    }

    // The write level on its own, without a subclass adding fields, so its texts end with the
    // broadcast flag and the kind.
    PackageRequestWrite write(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100, QStringLiteral("t"),
                              CommResults::ok, true, ClientPackageType::file);
    const QStringList request = write.makePackageRequest().split(',');
    const QStringList reply = write.makePackageReply().split(',');
    ASSERT_EQ(request.size(), 17);
    ASSERT_EQ(reply.size(), 18);
    // 15 fields lack both values, 16 lack the kind. The second text does contain "true", so a flag
    // that stays false shows that nothing is stored before the count is checked.
    for (const int fields : {15, 16}) {
        PackageRequestWrite back;
        EXPECT_FALSE(back.unPackageRequest(request.mid(0, fields).join(','))) << fields;
        EXPECT_FALSE(back.bBroadcast()) << fields;
    }
    // Replies are cut at the same places, one field later than requests.
    for (const int fields : {16, 17}) {
        PackageRequestWrite back;
        EXPECT_FALSE(back.unPackageReply(reply.mid(0, fields).join(','))) << fields;
        EXPECT_FALSE(back.bBroadcast()) << fields;
    }
    PackageRequestWrite back;
    ASSERT_TRUE(back.unPackageRequest(request.join(',')));
    EXPECT_TRUE(back.bBroadcast());
    EXPECT_EQ(back.getClientPackageType(), ClientPackageType::file);

    PackageRequestWriteMemData mem = writeMem(0, 0);
    int consumed = 0;
    // The kind byte is taken as it comes: 01 turns this memory package into kind file, as the
    // class does not insist on its own kind.
    EXPECT_TRUE(mem.ParseDataFromPackage(true, hex("EE 01 01"), 1, &consumed));
    EXPECT_EQ(consumed, 2);
    EXPECT_TRUE(mem.bBroadcast());
    EXPECT_EQ(mem.getClientPackageType(), ClientPackageType::file);
}
