// Adding a BKG picture: the refusals come from the picture's header, before decoding.
#include "pagefixture.h"

#include <QFile>

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(QByteArray& out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

// A PNG whose header claims the size and whose picture data is missing.
QString claimingPng(const QString& path, quint32 width, quint32 height)
{
    QByteArray ihdr("IHDR");
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    put32(file, 13);
    file.append(ihdr);
    put32(file, crc32(ihdr));
    for (const char* tag : {"IDAT", "IEND"}) {
        put32(file, 0);
        file.append(tag);
        put32(file, crc32(QByteArray(tag)));
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file);
    return path;
}

class MaterialTest : public PageFixture
{
protected:
    QString lastBox() const
    {
        const auto boxes = Zelk::Widgets::testing::recordedBoxes();
        return boxes.empty() ? QString() : boxes.back().text;
    }
};

} // namespace

TEST_F(MaterialTest, refusalsReadTheHeaderOnly)
{
    enterPage();
    const struct
    {
        quint32 width, height;
        quint64 bytesLeft;
        const char* box;
    } cases[] = {
        {30000, 30000, 64ull << 20, "There is not enough space left to complete the operation!"},
        {70000, 10, 1ull << 40, "The picture you added exceeds the BKG width-height limit."},
    };
    for (const auto& c : cases) {
        Zelk::Widgets::testing::clearRecordedBoxes();
        const QString path = claimingPng(m_dir.filePath("claim.png"), c.width, c.height);
        EXPECT_FALSE(page()->addMaterail(path, c.bytesLeft, Model::Materail::BKG));
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.width;
    }
    Zelk::Widgets::testing::clearRecordedBoxes();
    QFile junk(m_dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(page()->addMaterail(junk.fileName(), 1ull << 30, Model::Materail::BKG));
    EXPECT_EQ(lastBox(), QStringLiteral("Picture exception, please reload."));
}
