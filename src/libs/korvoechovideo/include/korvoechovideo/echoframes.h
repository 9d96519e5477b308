#pragma once
// The frame formats of the echo video: the YV12 test-file frame and its conversion to
// blue-green-red-alpha, and the parser of the "Content-Length" picture stream.

#include <korvoechovideo/korvoechovideo_global.h>

#include <QByteArray>
#include <QImage>

namespace Korvo {
namespace EchoVideo {
namespace Internal {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
// One YV12 frame: the Y plane, then V, then U (each chroma plane a quarter of Y).
constexpr int kYuvFrameBytes = kFrameWidth * kFrameHeight * 3 / 2;
// The largest stream frame the reader takes: 1920 x 1080 x 3 + 1 bytes.
constexpr int kMaxStreamFrame = kFrameWidth * kFrameHeight * 3 + 1;

// YV12 (width x height, both even) to 4 bytes a pixel in the order blue, green, red,
// alpha (255), rows without gaps; BT.709 limited range in 16-bit fixed point.
KORVOECHOVIDEO_EXPORT void yuvToRgb(const uchar* yv12, uchar* bgra, int width, int height);

// The decoded picture of a stream frame: only PNG and JPEG are decoded, chosen by
// their leading bytes; anything else gives a null image. A picture larger than 1920x1080
// comes at 1920x1080, the picture the inputs' cells are cut from.
KORVOECHOVIDEO_EXPORT QImage decodeStreamFrame(const QByteArray& data);

// Cuts frames out of the stream: any bytes, a line "Content-Length:" with optional
// blanks and the decimal length n, one more line, then n bytes. The stream is read
// forward, so a body is never searched for headers. A length outside
// 0 < n <= kMaxStreamFrame is refused and its header skipped. Without a header only
// the last bytes that could start one are kept; a buffer that grows beyond two frames
// is emptied.
class KORVOECHOVIDEO_EXPORT StreamParser
{
public:
    static constexpr int kKeepWithoutHeader = 15;
    static constexpr int kMaxBuffer = 2 * kMaxStreamFrame;
    // A header and its following line longer than this are taken for garbage.
    static constexpr int kMaxHeaderBytes = 1024;

    // Appends bytes and takes every complete frame; true when one was complete, with
    // the newest in `newest` (the older ones of the same call are dropped).
    bool append(const char* data, int size, QByteArray* newest);
    bool append(const QByteArray& bytes, QByteArray* newest) { return append(bytes.constData(), bytes.size(), newest); }

    int bufferedSize() const { return m_buffer.size(); }
    int refusedHeaders() const { return m_refused; }
    int resets() const { return m_resets; }
    void clear() { m_buffer.clear(); }

private:
    // Takes the frame whose header starts at pos: 1 taken (pos moves past it), 0
    // incomplete, -1 refused.
    int takeFrame(int& pos, QByteArray* frame);
    // The first CR LF that starts at or after from and ends before limit, or -1.
    int lineEndBefore(int from, int limit) const;

    QByteArray m_buffer;
    int m_refused = 0;
    int m_resets = 0;
};

} // namespace Internal
} // namespace EchoVideo
} // namespace Korvo
