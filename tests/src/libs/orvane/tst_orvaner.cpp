// The picture store: storing, loading, verification, keys and concurrent writers.

#include <messagecapture.h>
#include <modelfixture.h>

#include <model/materail.h>
#include <orvane/orvaner.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace {

using Model::testing::ModelFixture;

// The helpers look at the store from outside, through its folder under the home folder, so a test
// can count, damage and compare the files it wrote.
class PictureStore : public ModelFixture
{
protected:
    static QPixmap picture(QColor colour)
    {
        QImage image(32, 16, QImage::Format_ARGB32);
        image.fill(colour);
        // The temporary painter is destroyed at the end of this statement, so painting is over
        // before the image becomes a pixmap.
        QPainter(&image).drawLine(0, 0, 31, 15);
        return QPixmap::fromImage(image);
    }
    static QString folder() { return homeFolder() + QStringLiteral("/.images"); }
    // Hidden files are not counted, since QDir::Hidden is not asked for.
    static int fileCount() { return QDir(folder()).entryList(QDir::Files).size(); }
};

TEST_F(PictureStore, storesOnceAndLoadsWhatItStored)
{
    const QPixmap source = picture(Qt::red);
    const QString key = Orvaner::instance()->store(source);
    ASSERT_TRUE(Orvaner::isValidKey(key)) << key.toStdString();
    const int files = fileCount();
    // Taken before the second store(), so that a rewrite of the file would show as a changed time.
    const QDateTime written = QFileInfo(folder() + QLatin1Char('/') + key).lastModified();
    EXPECT_EQ(Orvaner::instance()->store(source), key);
    EXPECT_EQ(fileCount(), files);
    EXPECT_EQ(QFileInfo(folder() + QLatin1Char('/') + key).lastModified(), written);

    const QPixmap loaded = Orvaner::instance()->load(key, QImage::Format_ARGB32);
    ASSERT_FALSE(loaded.isNull());
    // Both sides are brought to one format, because QImage compares images of different formats as
    // unequal.
    EXPECT_EQ(loaded.toImage().convertToFormat(QImage::Format_ARGB32),
              source.toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Orvaner::instance()->load(key, QImage::Format_RGB32).toImage().format(), QImage::Format_RGB32);
    EXPECT_EQ(Orvaner::instance()->getPath(), QStringLiteral(".images"));

    // A picture file is read by its content, whatever its name says.
    const QString misnamed = homeFolder() + QStringLiteral("/red.jpg");
    // The format is named because save() would otherwise choose JPEG from the suffix, which is
    // lossy and would not keep the same pixels.
    ASSERT_TRUE(source.save(misnamed, "PNG"));
    EXPECT_EQ(Orvaner::instance()->store(misnamed), key);

    // A picture the model stored for a material loads through the store too.
    Model::Materail material;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    material.setImage(image);
    EXPECT_FALSE(Orvaner::instance()->load(material.imageKey(), QImage::Format_RGB32).isNull());
}

TEST_F(PictureStore, refusesEmptyMissingTamperedAndMalformedKeys)
{
    const QString key = Orvaner::instance()->store(picture(Qt::green));
    QFile file(folder() + QLatin1Char('/') + key);
    // One byte appended to the stored file is enough to make its content disagree with its key.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();

    struct Row
    {
        QString key;
        bool fileStays;
    };
    const Row rows[] = {
        {QString(), true},
        {QString(40, QLatin1Char('0')), true},
        {key, true},
        {QStringLiteral("../.images/") + key, true},
        {key.toUpper(), true},
        {QStringLiteral("/etc/passwd"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key.toStdString());
        EXPECT_TRUE(Orvaner::instance()->load(row.key, QImage::Format_ARGB32).isNull());
    }
    // The failed loads leave the damaged file in place; only remove() below takes it away.
    EXPECT_TRUE(QFile::exists(folder() + QLatin1Char('/') + key));
    EXPECT_FALSE(Orvaner::instance()->remove(QStringLiteral("../") + key));
    // Capturing starts after the loop, which has already loaded the damaged key once, so the count
    // of one below belongs to the single load that follows.
    Model::testing::MessageCapture log;
    EXPECT_TRUE(Orvaner::instance()->load(key, QImage::Format_ARGB32).isNull());
    EXPECT_FALSE(Orvaner::instance()->remove(QString(40, QLatin1Char('1'))));
    // The texts come out as written, without quotes around the key.
    EXPECT_EQ(log.count(QtDebugMsg, key + QStringLiteral(" checksum is incorrect.")), 1);
    EXPECT_EQ(log.count(QtDebugMsg, QString(40, QLatin1Char('1')) + QStringLiteral(" file not exsits.")), 1);
    // Removal asks for a well formed key and an existing file, not for correct content, so the
    // damaged file can still be deleted.
    EXPECT_TRUE(Orvaner::instance()->remove(key));
    // A null pixmap is answered with this text, while the path without a file at the end of this
    // test yields a null string. Neither is a key.
    EXPECT_EQ(Orvaner::instance()->store(QPixmap()), QStringLiteral("Invalid picture"));

    // Keys are exactly 40 lower-case hex digits; nothing else names a file, so a key can
    // never reach outside the store.
    const QString hexDigits = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    EXPECT_TRUE(Orvaner::isValidKey(hexDigits));
    // In turn: 39 digits, 41 digits, capitals, a letter past f, and a path of the right length, as
    // "../" takes 3 characters and the digits the other 37.
    for (const QString& bad : {hexDigits.left(39), hexDigits + QLatin1Char('8'), hexDigits.toUpper(),
                               hexDigits.left(39) + QLatin1Char('g'), QStringLiteral("../") + hexDigits.left(37)})
        EXPECT_FALSE(Orvaner::isValidKey(bad)) << bad.toStdString();
    // Lies in the folder above the store under a name of 37 digits, so "../" plus those digits
    // would reach it if the key were used as a path.
    const QString outside = homeFolder() + QLatin1Char('/') + hexDigits.left(37);
    QFile outsideFile(outside);
    ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write("not a picture");
    outsideFile.close();
    EXPECT_FALSE(Orvaner::instance()->remove(QStringLiteral("../") + hexDigits.left(37)));
    // Also proves that the file was still there, since QFile::remove() fails on a missing one.
    EXPECT_TRUE(QFile::remove(outside));
    EXPECT_TRUE(Orvaner::instance()->store(folder() + QStringLiteral("/nothing.png")).isNull());
}

// An existing file does not suffice for store() to skip the write: an empty or damaged one is
// replaced, and the key stays the same.
TEST_F(PictureStore, emptyFileCountsAsAbsent)
{
    const QPixmap source = picture(Qt::yellow);
    const QString key = Orvaner::instance()->store(source);
    QFile file(folder() + QLatin1Char('/') + key);
    // Truncating and closing without a write leaves a file of zero bytes under the key.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    EXPECT_EQ(Orvaner::instance()->store(source), key);
    // A new QFileInfo is built here so that the size is read after the second store() and not
    // taken from a cache.
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_FALSE(Orvaner::instance()->load(key, QImage::Format_ARGB32).isNull());

    // A damaged file under the key is written again as well.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("damaged");
    file.close();
    EXPECT_EQ(Orvaner::instance()->store(source), key);
    EXPECT_FALSE(Orvaner::instance()->load(key, QImage::Format_ARGB32).isNull());
}

TEST_F(PictureStore, manyThreadsStoringTheSamePictureLeaveOneValidFile)
{
    const QImage image = picture(Qt::cyan).toImage();
    const QString expected = Orvaner::instance()->store(QPixmap::fromImage(image));
    // Taken away again, so that the threads do not start with the file this store() call wrote.
    ASSERT_TRUE(Orvaner::instance()->remove(expected));
    // Sized before the threads start: each one writes only its own element and the vector does not
    // reallocate, so no lock is needed.
    std::vector<QString> keys(8);
    std::vector<std::thread> threads;
    // The lambda copies i, which changes while the threads run; image and keys are captured by
    // reference and outlive them because of the joins below.
    for (size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back([&, i] {
            Model::Materail material;
            material.setImage(image);
            keys[i] = material.imageKey();
        });
    // The keys may be read only after each thread has been joined.
    for (auto& t : threads)
        t.join();
    const QString first = keys.front();
    for (const QString& k : keys)
        EXPECT_EQ(k, first);
    EXPECT_FALSE(Orvaner::instance()->load(first, QImage::Format_ARGB32).isNull());
    // The filter keeps names that contain the key, so a temporary file left behind with the key in
    // its name would raise the count above one.
    const QStringList leftovers = QDir(folder()).entryList(QDir::Files).filter(first);
    EXPECT_EQ(leftovers.size(), 1) << leftovers.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PictureStore, byteChunksRoundTripRowByRow)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    // Red carries the column and green the row, so a pixel put in the wrong place differs from the
    // expected one.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(x * 10, y * 10, 7, 255));
    const QPixmap source = QPixmap::fromImage(image);
    QByteArray all;
    // An ARGB32 pixel takes 4 bytes, so the picture has 4 * 3 * 4 = 48 bytes in rows of 16, and
    // the request for 1000 is cut to that.
    EXPECT_EQ(Orvaner::instance()->convertImageToByte(source, 0, 1000, all, QImage::Format_ARGB32), 48);
    QByteArray untouched("keep");
    // An offset at the end of the data returns 0 and leaves the output array as it was.
    EXPECT_EQ(Orvaner::instance()->convertImageToByte(source, 48, 10, untouched, QImage::Format_ARGB32), 0);
    EXPECT_EQ(untouched, QByteArray("keep"));

    QImage rebuilt(4, 3, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; zeroing them lets the checks tell written pixels from
    // untouched ones.
    rebuilt.fill(0);
    // The last argument is the chunk's byte offset in the whole picture. Bytes 0 to 15 are row 0,
    // so row 1 stays zero until the second chunk arrives at offset 16.
    Orvaner::instance()->convertByteToImage(rebuilt, 4, 3, all.left(16), 0);
    EXPECT_EQ(rebuilt.pixel(3, 0), image.pixel(3, 0));
    EXPECT_EQ(rebuilt.pixel(0, 1), 0u);
    Orvaner::instance()->convertByteToImage(rebuilt, 4, 3, all.mid(16), 16);
    EXPECT_EQ(rebuilt, image);
    // A chunk that starts inside a row fills that row from its own pixel on.
    rebuilt.fill(0);
    // Offset 8 is pixel 8 / 4 = 2 of row 0. The 12 bytes fill pixels 2 and 3 there, then pixel 0
    // of row 1.
    Orvaner::instance()->convertByteToImage(rebuilt, 4, 3, all.mid(8, 12), 8);
    EXPECT_EQ(rebuilt.pixel(1, 0), 0u);
    EXPECT_EQ(rebuilt.pixel(2, 0), image.pixel(2, 0));
    EXPECT_EQ(rebuilt.pixel(3, 0), image.pixel(3, 0));
    EXPECT_EQ(rebuilt.pixel(0, 1), image.pixel(0, 1));
    EXPECT_EQ(rebuilt.pixel(1, 1), 0u);
    // A chunk running past the height stops at the last row; an unaligned one is ignored.
    QImage small(4, 1, QImage::Format_ARGB32);
    small.fill(0);
    // Offers 48 bytes to a picture that holds 16.
    Orvaner::instance()->convertByteToImage(small, 4, 1, all, 0);
    EXPECT_EQ(small.pixel(3, 0), image.pixel(3, 0));
    // The given height bounds the rows even in a taller picture.
    QImage tall(4, 3, QImage::Format_ARGB32);
    tall.fill(0);
    Orvaner::instance()->convertByteToImage(tall, 4, 1, all, 0);
    EXPECT_EQ(tall.pixel(3, 0), image.pixel(3, 0));
    EXPECT_EQ(tall.pixel(0, 1), 0u);
    // The given width bounds the columns even in a wider picture.
    QImage wide(5, 3, QImage::Format_ARGB32);
    wide.fill(0);
    // Rows in the data are 4 pixels long though the picture's are 5, so byte 16 belongs to (0, 1)
    // and not to (4, 0).
    Orvaner::instance()->convertByteToImage(wide, 4, 3, all, 0);
    EXPECT_EQ(wide.pixel(0, 1), image.pixel(0, 1));
    EXPECT_EQ(wide.pixel(4, 0), 0u);
    EXPECT_EQ(wide.pixel(4, 1), 0u);
    // Offset 2 is not a multiple of the 4 bytes of a pixel, so the earlier content has to survive.
    Orvaner::instance()->convertByteToImage(small, 4, 1, QByteArray(8, '\xff'), 2);
    EXPECT_EQ(small.pixel(0, 0), image.pixel(0, 0));
    // A trailing partial pixel is skipped, not completed from bytes past the chunk.
    small.fill(0x12345678);
    // Seven bytes make one whole pixel and three bytes over; the second pixel keeps its fill
    // value.
    Orvaner::instance()->convertByteToImage(small, 4, 1, QByteArray(7, '\xaa'), 0);
    EXPECT_EQ(small.pixel(0, 0), 0xaaaaaaaau);
    EXPECT_EQ(small.pixel(1, 0), 0x12345678u);
}

} // namespace
