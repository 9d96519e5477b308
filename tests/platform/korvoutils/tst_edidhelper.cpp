// EDID files: timings written and read back, the base block alone, sync flags and
// files that cannot be written.

#include <korvoutils/edidhelper.h>

#include <zelkvesa/dmtmanager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Korvo::Utils::EDIDHelper;
using Zelk::VESA::s_DMTSchemaData;

// The lookup's result is not checked here: without a matching entry the caller gets a default
// timing, which is why the round trip below first compares the active width.
s_DMTSchemaData dmt(int width, int height, float rate)
{
    s_DMTSchemaData t;
    Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(width, height), rate, t);
    return t;
}

// True only when every byte was taken. The file is closed as the function returns, so the bytes
// are on disk before a reader opens the path.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(EdidHelper, aTimingReadsBackWithItsPolaritiesFromTheWholeFileAndFromTheBaseBlockAlone)
{
    struct Row
    {
        int width, height;
        int hPolarity, vPolarity;
    };
    const Row rows[] = {
        {1920, 1080, 0, 0},
        {1024, 768, 1, 1},
        {1280, 720, 0, 1},
        {1280, 720, 1, 0},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " " << row.hPolarity << row.vPolarity);
        s_DMTSchemaData t = dmt(row.width, row.height, 60.0f);
        ASSERT_EQ(int(t.horizontal.active), row.width);
        // The polarities are set over those of the table, so that both mixed pairs are tried on
        // the same 1280x720 timing and a swap of the two cannot go unnoticed.
        t.horizontal.syncPolarity = quint32(row.hPolarity);
        t.vertical.syncPolarity = quint32(row.vPolarity);

        EDIDHelper helper;
        QString err;
        const QString whole = dir.filePath(QStringLiteral("whole.bin"));
        ASSERT_TRUE(helper.writeEDID(whole, err, t)) << err.toStdString();
        ASSERT_TRUE(helper.readEDID(whole, err)) << err.toStdString();
        // 256 bytes are the 128-byte base block and one extension block of the same length.
        EXPECT_EQ(helper.data().size(), 256);
        EXPECT_TRUE(helper.detailedTimingInfomation() == t);

        // A file of the base block only carries the same timing.
        const QString base = dir.filePath(QStringLiteral("base.bin"));
        // Only the first 128 bytes are written, so the file ends where its extension would begin;
        // reading must not depend on that second block.
        ASSERT_TRUE(writeBytes(base, EDIDHelper::build(t).left(128)));
        ASSERT_TRUE(helper.readEDID(base, err)) << err.toStdString();
        EXPECT_TRUE(helper.detailedTimingInfomation() == t);
    }
}

TEST(EdidHelper, theBaseBlockDescribesADigitalEightBitHdmiInput)
{
    // Video input byte: digital (bit 7), 8 bits per colour (bits 6-4 = 010), HDMI-a (bits 3-0 = 0010).
    EXPECT_EQ(quint8(EDIDHelper::build(dmt(1920, 1080, 60.0f)).at(20)), 0xA2);
}

TEST(EdidHelper, polaritiesAreReadOnlyFromDigitalSeparateSync)
{
    // The first detailed timing starts at byte 54 of the base block and is 18 bytes long, which
    // puts its flags in byte 17.
    const QByteArray descriptor = EDIDHelper::build(dmt(1920, 1080, 60.0f)).mid(54, 18);
    struct Row
    {
        unsigned char flags;
        quint32 hPolarity, vPolarity;
    };
    // Bits 4 and 3 both set mean digital separate sync; then bit 2 is the vertical and bit 1 the
    // horizontal polarity, and a set bit (positive) is held as 0. So 0x1A, binary 11010, gives
    // horizontal 0 and vertical 1. In 0x06 and 0x16 bits 2 and 1 are set too but mean something
    // else, so both polarities stay 1.
    const Row rows[] = {
        {0x1E, 0, 0},
        {0x1A, 0, 1},
        {0x1C, 1, 0},
        {0x18, 1, 1},
        {0x06, 1, 1}, // analogue composite sync: no polarity bits
        {0x16, 1, 1}, // digital composite sync
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.flags));
        QByteArray p = descriptor;
        p[17] = char(row.flags);
        const s_DMTSchemaData t = EDIDHelper::parseDetailedTiming(p);
        EXPECT_EQ(t.horizontal.syncPolarity, row.hPolarity);
        EXPECT_EQ(t.vertical.syncPolarity, row.vPolarity);
    }
}

TEST(EdidHelper, aFileThatCannotBeWrittenIsAFailureWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder "missing" is never created, so opening the file fails whatever rights the user
    // has.
    const QString path = dir.filePath(QStringLiteral("missing/a.bin"));
    EDIDHelper helper;
    // An old text is put in first, to show that the failure replaces it with its own reason.
    QString err = QStringLiteral("old");
    EXPECT_FALSE(helper.writeEDID(path, err, dmt(1920, 1080, 60.0f)));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_NE(err, QStringLiteral("old"));
    EXPECT_FALSE(QFile::exists(path));

    EXPECT_FALSE(helper.readEDID(path, err));
    EXPECT_EQ(err, QStringLiteral("cannot open file"));
    EXPECT_TRUE(helper.data().isEmpty());
}

} // namespace
