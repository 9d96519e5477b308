/*
 * Turns raw video bytes into pictures: YV12 frames become four-byte pixels through fixed-point
 * arithmetic and a clamp table, and PNG or JPEG bodies become a QImage. For a network stream,
 * StreamParser::append() collects bytes as they arrive and lets takeFrame() cut out each body
 * announced by a Content-Length line, using lineEndBefore() to find the line ends. Incomplete
 * input stays in m_buffer between calls, so one parser must see the bytes of one connection in
 * order.
 */
#include <korvoechovideo/echoframes.h>

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstring>

namespace Korvo {
namespace EchoVideo {
namespace Internal {
namespace {

const QByteArray kHeader = QByteArrayLiteral("Content-Length");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Clamp table for indices -384 to 639.
struct ClampTable
{
    std::array<uchar, 1024> values{};
    ClampTable()
    {
        for (int i = 0; i < 1024; ++i) {
            const int v = i - 384;
            values[size_t(i)] = uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
    uchar operator()(int v) const
    {
        // With 8-bit samples putPixel() asks for values from -290 to 546, all inside the table;
        // these limits keep the index in bounds for other ints.
        if (v < -384)
            v = -384;
        else if (v > 639)
            v = 639;
        return values[size_t(v + 384)];
    }
};

const ClampTable& clampTable()
{
    static const ClampTable table;
    return table;
}

// The factors are scaled by 65536, so the shift by 16 returns to whole levels: y = 16 without
// chroma gives 0, and y = 235 gives 219 * 76309 >> 16 = 254. The bytes are stored as blue, green,
// red, alpha.
inline void putPixel(uchar* out, int y, int ruv, int guv, int buv, const ClampTable& clamp)
{
    const int yy = (y - 16) * 76309;
    out[0] = clamp((yy + buv) >> 16);
    out[1] = clamp((yy - guv) >> 16);
    out[2] = clamp((yy + ruv) >> 16);
    out[3] = 255;
}

} // namespace

// Converts 2x2 blocks whose four pixels share one U and one V sample. The V plane comes before the
// U plane: at 1920x1080, V starts at byte 2073600 and U at 2592000. The output needs width * 4
// bytes per row without padding; with an odd width or height the last column or row is not
// written.
void yuvToRgb(const uchar* yv12, uchar* bgra, int width, int height)
{
    const ClampTable& clamp = clampTable();
    const uchar* yPlane = yv12;
    const uchar* vPlane = yv12 + width * height;
    const uchar* uPlane = vPlane + (width / 2) * (height / 2);
    const int stride = width * 4;
    for (int row = 0; row + 1 < height; row += 2) {
        const uchar* y0 = yPlane + row * width;
        const uchar* y1 = y0 + width;
        const uchar* vRow = vPlane + (row / 2) * (width / 2);
        const uchar* uRow = uPlane + (row / 2) * (width / 2);
        uchar* out0 = bgra + row * stride;
        uchar* out1 = out0 + stride;
        for (int col = 0; col + 1 < width; col += 2) {
            const int u = uRow[col / 2] - 128;
            const int v = vRow[col / 2] - 128;
            const int ruv = v * 117489;
            const int guv = u * 13975 + v * 34925;
            const int buv = u * 138438;
            putPixel(out0 + col * 4, y0[col], ruv, guv, buv, clamp);
            putPixel(out0 + col * 4 + 4, y0[col + 1], ruv, guv, buv, clamp);
            putPixel(out1 + col * 4, y1[col], ruv, guv, buv, clamp);
            putPixel(out1 + col * 4 + 4, y1[col + 1], ruv, guv, buv, clamp);
        }
    }
}

// Chooses the decoder by the leading bytes and returns a null image for other data, so callers
// must test isNull().
QImage decodeStreamFrame(const QByteArray& data)
{
    static const QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    static const QByteArray jpeg = QByteArrayLiteral("\xFF\xD8\xFF");
    const char* format = data.startsWith(png) ? "PNG" : data.startsWith(jpeg) ? "JPEG" : nullptr;
    if (!format)
        return QImage();
    // QBuffer needs a non-const array. This copy shares the caller's bytes, which must therefore
    // stay valid until the function returns.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The inputs' cells are cut from a 1920x1080 picture: a larger one is decoded at that
    // size (a JPEG then decodes only the pixels kept).
    const QSize size = reader.size();
    // One oversized side is enough, and the proportions are not kept: 3840x1080 becomes 1920x1080.
    if (size.width() > kFrameWidth || size.height() > kFrameHeight)
        reader.setScaledSize(QSize(kFrameWidth, kFrameHeight));
    return reader.read();
}

// Returns the index of a '\r' whose '\n' also lies before limit, or -1. Searching only to limit -
// 1 keeps the look at the following byte inside the range; a lone '\r' is skipped.
int StreamParser::lineEndBefore(int from, int limit) const
{
    const char* data = m_buffer.constData();
    while (from < limit - 1) {
        const void* cr = std::memchr(data + from, '\r', size_t(limit - 1 - from));
        if (!cr)
            return -1;
        const int at = int(static_cast<const char*>(cr) - data);
        if (data[at + 1] == '\n')
            return at;
        from = at + 1;
    }
    return -1;
}

// Returns 1 with pos moved past the body, 0 when more bytes are needed, or -1 when the header is
// refused; pos changes only on 1. For "Content-Length: 5\r\n\r\nhello" at pos 0, the line ends are
// at 17 and 19, the body starts at 21 and pos becomes 26.
int StreamParser::takeFrame(int& pos, QByteArray* frame)
{
    // The buffer holds "Content-Length" at pos; both line ends lie within the header limit.
    const int limit = std::min(m_buffer.size(), pos + kMaxHeaderBytes);
    const int lineEnd = lineEndBefore(pos + kHeader.size(), limit);
    const int bodyLine = lineEnd < 0 ? -1 : lineEndBefore(lineEnd + 2, limit);
    if (bodyLine < 0)
        return m_buffer.size() >= pos + kMaxHeaderBytes ? -1 : 0;

    // "Content-Length:", optional blanks, the decimal length, the line end.
    int at = pos + kHeader.size();
    if (m_buffer.at(at) != ':')
        return -1;
    ++at;
    while (at < lineEnd && (m_buffer.at(at) == ' ' || m_buffer.at(at) == '\t'))
        ++at;
    const QByteArray digits = m_buffer.mid(at, lineEnd - at);
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok, 10);
    // toLongLong() would accept a sign, hence the test of the first digit. The upper limit also
    // guarantees that a frame fits the reader's fixed buffer.
    if (!ok || digits.isEmpty() || !(digits.at(0) >= '0' && digits.at(0) <= '9') || n <= 0 || n > kMaxStreamFrame)
        return -1;

    const qlonglong bodyStart = bodyLine + 2;
    if (m_buffer.size() < bodyStart + n)
        return 0;
    *frame = m_buffer.mid(int(bodyStart), int(n));
    pos = int(bodyStart + n);
    return 1;
}

// Returns true if at least one frame was completed. Of several frames in one read only the last
// reaches newest, which stays untouched when none is complete.
bool StreamParser::append(const char* data, int size, QByteArray* newest)
{
    m_buffer.append(data, size);
    bool taken = false;
    int pos = 0;
    for (;;) {
        const int header = m_buffer.indexOf(kHeader, pos);
        if (header < 0) {
            // Keep what could be the start of a header split across reads.
            pos = std::max(pos, m_buffer.size() - kKeepWithoutHeader);
            break;
        }
        pos = header;
        QByteArray frame;
        const int result = takeFrame(pos, &frame);
        if (result == 0)
            break;
        if (result < 0) {
            ++m_refused;
            // Skip only the refused header word, so that a proper header in the bytes right after
            // it is still found.
            pos += kHeader.size();
            continue;
        }
        taken = true;
        if (newest)
            *newest = frame;
    }
    if (pos > 0)
        m_buffer.remove(0, pos);
    // Unfinished input beyond the limit is dropped whole; parsing resumes at the next header that
    // arrives.
    if (m_buffer.size() > kMaxBuffer) {
        ++m_resets;
        m_buffer.clear();
    }
    return taken;
}

} // namespace Internal
} // namespace EchoVideo
} // namespace Korvo
