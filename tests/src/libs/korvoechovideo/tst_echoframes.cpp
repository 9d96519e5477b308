/*
 * Checks the steps from received bytes to a displayable picture: cutting a stream into
 * length-prefixed frames, turning YV12 planes into BGRA pixels, and decoding PNG or JPEG bodies.
 * The parser tests feed chunks to a StreamParser and compare the newest frame, the refused headers
 * and the bytes still buffered, so state kept between chunks is checked too. The conversion and
 * decoding tests call free functions and compare sizes and colours at chosen points.
 */
#include "testoutput.h"

#include <korvoechovideo/echoframes.h>

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Korvo::EchoVideo::Internal;

namespace {

// An empty lengthText announces the body's true size; a row passes its own text to announce a
// length that disagrees with the body, as frame("abc", "-1") does.
QByteArray frame(const QByteArray& body, const QByteArray& lengthText = QByteArray())
{
    return "Content-Length: " + (lengthText.isEmpty() ? QByteArray::number(body.size()) : lengthText) + "\r\n\r\n" +
           body;
}

// A YV12 frame with one value per plane region.
std::vector<uchar> yv12(int w, int h, uchar y, uchar u, uchar v)
{
    // For 4 x 4 this is 24 bytes: Y at 0 to 15, V at 16 to 19, U at 20 to 23. V lies before U, so
    // swapping the last two fills would exchange the colours.
    std::vector<uchar> data(size_t(w * h * 3 / 2));
    std::fill(data.begin(), data.begin() + w * h, y);
    std::fill(data.begin() + w * h, data.begin() + w * h * 5 / 4, v);
    std::fill(data.begin() + w * h * 5 / 4, data.end(), u);
    return data;
}

} // namespace

TEST(EchoStreamParser, FramesHeadersAndGarbage)
{
    struct Row
    {
        const char* name;
        std::vector<QByteArray> chunks;
        std::vector<QByteArray> taken; // newest frame after each chunk, empty for none
        int refused;
        int bufferedAtMost;
    };
    const QByteArray bodyWithHeader = "xx" + frame("abc") + "yy";
    // A header and its following line that end exactly at, or one byte past, the 1024
    // bytes a header may take.
    const auto longLine = [](int headerAndLine) {
        // This header is 19 bytes with its line end, so longLine(1024) adds 1003 filler bytes and
        // a 2-byte line end; the body is not counted.
        const QByteArray header = "Content-Length: 3\r\n";
        return header + QByteArray(headerAndLine - header.size() - 2, 'p') + "\r\nabc";
    };
    const QByteArray unended = "Content-Length: 5" + QByteArray(1024 - 17, ' ');
    const QByteArray largest(kMaxStreamFrame, 'm');
    const Row rows[] = {
        {"two frames in one chunk give the second", {frame("first") + frame("second")}, {"second"}, 0, 0},
        {"a split header is completed later", {"Content-Le", "ngth: 5\r", "\n\r\nHEL", "LO"}, {"", "", "", "HELLO"}, 0, 0},
        {"complete frame then the start of the next", {frame("one") + "Content-Length: 3\r\n", "\r\ntwo"},
         {"one", "two"}, 0, 0},
        {"a body holding a header is one body", {frame(bodyWithHeader)}, {bodyWithHeader}, 0, 0},
        {"blanks after the colon", {"Content-Length:    4\r\n\r\nabcd"}, {"abcd"}, 0, 0},
        {"garbage before the header", {"\x01\x02garbage" + frame("ok")}, {"ok"}, 0, 0},
        {"length -1 refused", {frame("abc", "-1") + frame("good")}, {"good"}, 1, 0},
        {"length 0 refused", {frame("", "0") + frame("good")}, {"good"}, 1, 0},
        {"length above the frame buffer refused", {frame("abc", "6220802") + frame("good")}, {"good"}, 1, 0},
        {"a body as long as the frame buffer taken", {frame(largest)}, {largest}, 0, 0},
        {"no number refused", {"Content-Length: x\r\n\r\n" + frame("good")}, {"good"}, 1, 0},
        {"no colon refused", {"Content-LengthX 3\r\n\r\nabc" + frame("good")}, {"good"}, 1, 0},
        {"a leading zero is still decimal", {"Content-Length: 010\r\n\r\n0123456789"}, {"0123456789"}, 0, 0},
        {"header and line of 1024 bytes taken", {longLine(1024)}, {"abc"}, 0, 0},
        {"header and line of 1025 bytes refused", {longLine(1025)}, {""}, 1, 15},
        {"1024 bytes without a line end refused at once", {unended}, {""}, 1, 15},
        {"incomplete body waits", {"Content-Length: 10\r\n\r\nabc"}, {""}, 0, 27},
        {"header without its line end waits", {"Content-Length: 10"}, {""}, 0, 18},
        {"bytes without a header keep their last 15", {QByteArray(1000, 'z')}, {""}, 0, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new parser for each row, since buffered bytes and the refusal count carry over from
        // one append() to the next.
        StreamParser parser;
        for (size_t i = 0; i < row.chunks.size(); ++i) {
            QByteArray newest;
            const bool taken = parser.append(row.chunks[i], &newest);
            // An empty entry can stand for no frame because a length of 0 is refused, so a taken
            // frame has at least one byte.
            EXPECT_EQ(taken, !row.taken[i].isEmpty()) << "chunk " << i;
            EXPECT_EQ(newest, row.taken[i]) << "chunk " << i;
        }
        EXPECT_EQ(parser.refusedHeaders(), row.refused);
        EXPECT_LE(parser.bufferedSize(), row.bufferedAtMost);
    }
}

TEST(EchoStreamParser, SevenMegabytesOfGarbageStayBounded)
{
    StreamParser parser;
    QByteArray garbage(7 * 1024 * 1024, '\0');
    // The bytes step by 131 modulo 251, while the letters C and o are 44 apart, so the header word
    // cannot turn up by chance. The largest product, about 962 million, still fits an int.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131) % 251);
    QByteArray newest;
    EXPECT_FALSE(parser.append(garbage, &newest));
    EXPECT_LE(parser.bufferedSize(), StreamParser::kKeepWithoutHeader);

    // A header that never ends its line, then megabytes of headers without line ends.
    QByteArray headers = "Content-Length: 100";
    while (headers.size() < 7 * 1024 * 1024)
        headers += "Content-Length";
    EXPECT_FALSE(parser.append(headers, &newest));
    // The 14 extra bytes are the length of the word Content-Length.
    EXPECT_LE(parser.bufferedSize(), StreamParser::kMaxHeaderBytes + 14);
    EXPECT_GT(parser.refusedHeaders(), 0);
    // The same parser may still hold the tail of the bad input here, and that remainder must not
    // swallow the next valid frame.
    EXPECT_TRUE(parser.append(frame("after"), &newest));
    EXPECT_EQ(newest, "after");
}

TEST(EchoFrames, Yv12ToBgra)
{
    struct Row
    {
        const char* name;
        uchar y, u, v;
        int b, g, r;
    };
    // Luma runs from 16 to 235, so Y 63 gives (63 - 16) * 255 / 219, about 55. In the red row V
    // 240 lifts red by about 201 to 255 and pulls green down to about 0.
    const Row rows[] = {
        {"Y 16 is black", 16, 128, 128, 0, 0, 0},
        {"Y 235 is white", 235, 128, 128, 255, 255, 255},
        {"below black clamps", 0, 128, 128, 0, 0, 0},
        {"a BT.709 red", 63, 102, 240, 0, 0, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto in = yv12(4, 4, row.y, row.u, row.v);
        // Starts out zeroed, so the alpha of 255 expected below has to be written by yuvToRgb().
        std::vector<uchar> out(4 * 4 * 4);
        yuvToRgb(in.data(), out.data(), 4, 4);
        for (int p = 0; p < 16; ++p) {
            EXPECT_NEAR(out[size_t(p * 4)], row.b, 2) << p;
            EXPECT_NEAR(out[size_t(p * 4 + 1)], row.g, 2) << p;
            EXPECT_NEAR(out[size_t(p * 4 + 2)], row.r, 2) << p;
            EXPECT_EQ(out[size_t(p * 4 + 3)], 255) << p;
        }
    }

    // One 2x2 block of each colour on a grey field: each block takes its own chroma.
    const int w = kFrameWidth, h = kFrameHeight;
    auto in = yv12(w, h, 126, 128, 128);
    uchar* vPlane = in.data() + w * h;
    uchar* uPlane = vPlane + (w / 2) * (h / 2);
    for (int row = 200; row < 400; ++row) {
        for (int col = 300; col < 600; ++col) {
            // Chroma has half the picture's resolution, so a row has w / 2 samples. Rows 200 to
            // 399 and columns 300 to 599 colour the pixels x 600 to 1199, y 400 to 799.
            const int i = row * (w / 2) + col;
            vPlane[i] = 240; // red block
            uPlane[i] = 102;
        }
    }
    // At 32 bits a pixel the rows have no padding, so bits() can be filled as one packed block.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    yuvToRgb(in.data(), image.bits(), w, h);
    const QColor grey = image.pixelColor(10, 10);
    EXPECT_NEAR(grey.red(), 128, 3);
    EXPECT_EQ(grey.red(), grey.blue());
    const QColor red = image.pixelColor(900, 600);
    // Luma stays 126 inside the block, so red clamps at 255 while green and blue end near 74; the
    // limits leave room around that.
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 120);
    EXPECT_LT(red.blue(), 120);
    // Pixel 1199, 799 takes the last red chroma sample, 599, 399, and 1200, 800 the grey one past
    // it. Blending chroma between samples would break both exact comparisons.
    EXPECT_EQ(image.pixelColor(1199, 799), red) << "the block ends at its 2x2 boundary";
    EXPECT_EQ(image.pixelColor(1200, 800), grey);

    EXPECT_TRUE(image.save(tiventest::testOutputFile(QStringLiteral("echovideo"), QStringLiteral("frame.png"))));
}

TEST(EchoFrames, OnlyPngAndJpegAreDecoded)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const auto encoded = [&](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        return bytes;
    };
    EXPECT_EQ(decodeStreamFrame(encoded("PNG")).size(), QSize(8, 6));
    EXPECT_EQ(decodeStreamFrame(encoded("JPEG")).size(), QSize(8, 6));
    // Qt can read BMP and PPM itself, so a null image here comes from the decoder's own limit on
    // formats.
    EXPECT_TRUE(decodeStreamFrame(encoded("BMP")).isNull());
    EXPECT_TRUE(decodeStreamFrame(encoded("PPM")).isNull());
    // The 8-byte PNG signature is correct and the 6 bytes after it are not PNG data: recognising
    // the format is not enough to yield a picture.
    EXPECT_TRUE(decodeStreamFrame(QByteArray("\x89PNG\r\n\x1a\nbroken", 14)).isNull());
}

TEST(EchoFrames, PicturesLargerThanTheEchoPictureAreDecodedAtItsSize)
{
    struct Row
    {
        QSize size;
        const char* format;
        QSize decoded;
    };
    // 2000 x 1000 exceeds the echo picture in width alone and still becomes 1920 x 1080, so the
    // aspect ratio is not kept.
    const std::vector<Row> rows = {
        {QSize(3840, 2160), "JPEG", QSize(1920, 1080)},
        {QSize(3840, 2160), "PNG", QSize(1920, 1080)},
        {QSize(2000, 1000), "JPEG", QSize(1920, 1080)},
        {QSize(1920, 1080), "JPEG", QSize(1920, 1080)},
        {QSize(960, 540), "PNG", QSize(960, 540)},
        // Only as high or only as wide as the echo picture: kept at its own size.
        {QSize(1280, 1080), "PNG", QSize(1280, 1080)},
        {QSize(1920, 720), "PNG", QSize(1920, 720)},
    };
    for (const auto& row : rows) {
        // Left half red, right half blue: after decoding, each input cell still shows the
        // part of the picture it stands for.
        QImage picture(row.size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = picture.width() / 2; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, row.format, 95));
        const QImage decoded = decodeStreamFrame(bytes);
        // Stops on a wrong size or a null image before pixels are read at positions derived from
        // that size.
        ASSERT_EQ(decoded.size(), row.decoded) << row.size.width() << " " << row.format;
        // At a width of 1920 the two points are x 480 and 1440, far from the seam at 960 where
        // scaling may mix red and blue.
        const QColor left = decoded.pixelColor(decoded.width() / 4, decoded.height() / 2);
        const QColor right = decoded.pixelColor(decoded.width() * 3 / 4, decoded.height() / 2);
        EXPECT_GT(left.red(), 200) << row.size.width() << " " << row.format;
        EXPECT_GT(right.blue(), 200) << row.size.width() << " " << row.format;
    }
}
