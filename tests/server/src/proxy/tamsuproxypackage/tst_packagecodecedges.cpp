// Edges of the byte and text helpers behind the package encodings, seen through the
// packages that use them: empty list items, a path length of 0, unflagged file fields,
// picture texts that start with a zero byte and part counts without a part size.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>

#include <gtest/gtest.h>

namespace {

PackageRequestReadData readData(int replyLength, const QByteArray &data = QByteArray())
{
    return PackageRequestReadData(QStringLiteral("dev"), 1, 2, 3, 4, 0x0506, 0x0708, 0x090A, 0, 100,
                                  QStringLiteral("tag"), data, replyLength);
}

PackageRequestWriteFile writeFile(const QString &path, int offset)
{
    return PackageRequestWriteFile(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                   QStringLiteral("t"), true, path, offset);
}

} // namespace

// An empty item of a byte list is a 0 byte wherever it stands, the first included; the
// items after it keep their values.
TEST(PackageCodecEdges, emptyByteListItemsReadAsZero)
{
    const QString reply = readData(3, hex("01 02 03")).makePackageReply();
    const QString prefix = reply.left(reply.size() - QStringLiteral("1/2/3").size());
    const struct
    {
        const char *items;
        const char *bytes;
    } cases[] = {{"/5/7", "00 05 07"}, {"5//7", "05 00 07"}, {"5/7/", "05 07 00"}, {"//", "00 00 00"}};
    for (const auto &c : cases) {
        PackageRequestReadData back;
        ASSERT_TRUE(back.unPackageReply(prefix + QLatin1String(c.items))) << c.items;
        EXPECT_EQ(back.data(), hex(c.bytes)) << c.items;
    }
}

// The binary file write: its path, offset and write fields travel only when flagged (a
// short reply is the base reply alone), and a path length of 0 keeps the path.
TEST(PackageCodecEdges, fileWriteFieldsOnlyWhenFlaggedAndAnEmptyPathKeepsThePath)
{
    PackageRequestWriteFile file = writeFile(QStringLiteral("/p/f.bin"), 77);
    EXPECT_EQ(file.MackPackageReply(false).size(), 6);

    const QByteArray empty = writeFile(QString(), 5).MackPackageRequest();
    PackageRequestWriteFile target = writeFile(QStringLiteral("/kept"), 1);
    int consumed = 0;
    ASSERT_TRUE(target.UnPackageRequest(empty, 0, &consumed));
    EXPECT_EQ(consumed, empty.size());
    EXPECT_EQ(target.fileNameWithPath(), QStringLiteral("/kept"));
    EXPECT_EQ(target.Offset(), 5);
}

// A picture's bytes are shown as text up to their first zero byte: bytes that begin
// with one show as an empty text.
TEST(PackageCodecEdges, pictureTextEndsAtTheFirstZeroByte)
{
    const struct
    {
        QByteArray bytes;
        const char *shown;
    } cases[] = {{QByteArray("\0abc", 4), ",,/i.png,"}, {QByteArray("ab\0c", 4), ",ab,/i.png,"}, {QByteArray("abc"), ",abc,/i.png,"}};
    for (const auto &c : cases) {
        PackageRequestReadImage image(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100, QStringLiteral("t"), 16,
                                      QStringLiteral("/i.png"), c.bytes, QImage::Format_RGB32);
        EXPECT_TRUE(image.makePackageReply().contains(QLatin1String(c.shown))) << c.shown;
    }
}

// Without a part size a package is sent whole: one part when it has data, none when it
// has not, and never a division by zero.
TEST(PackageCodecEdges, withoutAPartSizeAPackageIsOnePart)
{
    for (int size : {0, -1}) {
        for (int length : {0, 5}) {
            PackageRequestWriteData back;
            back.setMaxPartSize(size);
            const QByteArray data(length, 'x');
            const QString text = PackageRequestWriteData(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                                         QStringLiteral("t"), false, data, length)
                                     .makePackageRequest();
            ASSERT_TRUE(back.unPackageRequest(text)) << size << " " << length;
            EXPECT_EQ(back.getPartCount(), length ? 1 : 0) << size << " " << length;
        }
    }
}

// The device frame's 16-bit length field takes every length from 0 to 0xFFFF; only a
// length beyond it has no frame.
TEST(PackageCodecEdges, deviceFrameLengthFieldTakesItsWholeRange)
{
    for (int length : {0, 0xFFFF}) {
        PackageRequestReadData p = readData(length);
        const QByteArray frame = p.ParseSendRequest_Linux();
        ASSERT_EQ(frame.size(), 20) << length;
        EXPECT_EQ(frame.mid(16, 2), QByteArray(1, char(length & 0xFF)) + char(length >> 8)) << length;
        EXPECT_TRUE(PackageBase::ReviseOk(frame, 0, frame.size())) << length;
    }
    EXPECT_TRUE(readData(0x10000).ParseSendRequest_Linux().isEmpty());
}
