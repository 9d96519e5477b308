#include <korvoechovideo/echoframes.h>

#include <array>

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

inline void putPixel(uchar* out, int y, int ruv, int guv, int buv, const ClampTable& clamp)
{
    const int yy = (y - 16) * 76309;
    out[0] = clamp((yy + buv) >> 16);
    out[1] = clamp((yy - guv) >> 16);
    out[2] = clamp((yy + ruv) >> 16);
    out[3] = 255;
}

} // namespace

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

QImage decodeStreamFrame(const QByteArray& data)
{
    static const QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    static const QByteArray jpeg = QByteArrayLiteral("\xFF\xD8\xFF");
    if (data.startsWith(png))
        return QImage::fromData(data, "PNG");
    if (data.startsWith(jpeg))
        return QImage::fromData(data, "JPEG");
    return QImage();
}

int StreamParser::takeFrame(QByteArray* frame)
{
    // The buffer starts with "Content-Length".
    const int lineEnd = m_buffer.indexOf(kLineEnd, kHeader.size());
    if (lineEnd < 0)
        return m_buffer.size() > kMaxHeaderBytes ? -1 : 0;
    const int bodyLine = m_buffer.indexOf(kLineEnd, lineEnd + 2);
    if (bodyLine < 0)
        return m_buffer.size() > kMaxHeaderBytes ? -1 : 0;

    // "Content-Length:", optional blanks, the decimal length, the line end.
    int pos = kHeader.size();
    if (m_buffer.at(pos) != ':')
        return -1;
    ++pos;
    while (pos < lineEnd && (m_buffer.at(pos) == ' ' || m_buffer.at(pos) == '\t'))
        ++pos;
    const QByteArray digits = m_buffer.mid(pos, lineEnd - pos);
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok, 10);
    if (!ok || digits.isEmpty() || !(digits.at(0) >= '0' && digits.at(0) <= '9') || n <= 0 || n > kMaxStreamFrame)
        return -1;

    const qlonglong bodyStart = bodyLine + 2;
    if (m_buffer.size() < bodyStart + n)
        return 0;
    *frame = m_buffer.mid(int(bodyStart), int(n));
    m_buffer.remove(0, int(bodyStart + n));
    return 1;
}

bool StreamParser::append(const char* data, int size, QByteArray* newest)
{
    m_buffer.append(data, size);
    bool taken = false;
    for (;;) {
        const int header = m_buffer.indexOf(kHeader);
        if (header < 0) {
            // Keep what could be the start of a header split across reads.
            if (m_buffer.size() > kKeepWithoutHeader)
                m_buffer.remove(0, m_buffer.size() - kKeepWithoutHeader);
            break;
        }
        if (header > 0)
            m_buffer.remove(0, header);
        QByteArray frame;
        const int result = takeFrame(&frame);
        if (result == 0)
            break;
        if (result < 0) {
            ++m_refused;
            m_buffer.remove(0, 1);
            continue;
        }
        taken = true;
        if (newest)
            *newest = frame;
    }
    if (m_buffer.size() > kMaxBuffer) {
        ++m_resets;
        m_buffer.clear();
    }
    return taken;
}

} // namespace Internal
} // namespace EchoVideo
} // namespace Korvo
