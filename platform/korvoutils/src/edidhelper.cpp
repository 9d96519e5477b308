/*
 * Builds, reads and writes EDID data, the 128-byte blocks in which a display describes itself.
 * Writing turns a timing into a 256-byte image and saves it; reading checks a file, keeps its
 * bytes in m_data and decodes the first detailed timing on request. build and parseDetailedTiming
 * share one bit layout, so a change to one needs the matching change in the other.
 */
#include <korvoutils/edidhelper.h>

#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace Korvo {
namespace Utils {

namespace {

const unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

void setChecksum(QByteArray& bytes, int blockStart)
{
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += static_cast<unsigned char>(bytes[blockStart + i]);
    // The last byte brings the block's sum to a multiple of 256: a sum of 1000 leaves 232, so 24
    // is stored. The outer modulo turns 256 into 0 when nothing is missing.
    bytes[blockStart + 127] = static_cast<char>((256 - sum % 256) % 256);
}

bool checksumOk(const QByteArray& bytes, int blockStart)
{
    unsigned sum = 0;
    for (int i = 0; i < 128; ++i)
        sum += static_cast<unsigned char>(bytes[blockStart + i]);
    return sum % 256 == 0;
}

void put(QByteArray& b, int at, unsigned value)
{
    b[at] = static_cast<char>(value & 0xFF);
}

unsigned byteAt(const QByteArray& b, int at)
{
    return static_cast<unsigned char>(b[at]);
}

// A display-descriptor of 18 bytes with the given tag and text (padded as the standard asks).
void textDescriptor(QByteArray& b, int at, unsigned char tag, const QByteArray& text)
{
    put(b, at + 3, tag);
    for (int i = 0; i < 13; ++i) {
        // Text shorter than 13 bytes gets one line feed and then blanks, so a 10-letter name is
        // followed by 0x0A and two blanks; longer text is cut at 13.
        unsigned c = 0x20;
        if (i < text.size())
            c = static_cast<unsigned char>(text[i]);
        else if (i == text.size())
            c = 0x0A;
        put(b, at + 5 + i, c);
    }
}

} // namespace

QByteArray EDIDHelper::build(const Zelk::VESA::s_DMTSchemaData& t)
{
    // Fields not set below, such as the serial number, stay zero; textDescriptor counts on this
    // for the bytes it skips.
    QByteArray b(256, '\0');
    for (int i = 0; i < 8; ++i)
        put(b, i, kHeader[i]);
    // Maker "TVN" (three 5-bit letters), product 1, no serial, week 1 of 2024, EDID 1.4.
    const unsigned maker = ((('T' - '@') & 31) << 10) | ((('V' - '@') & 31) << 5) | (('N' - '@') & 31);
    // The maker code goes high byte first, unlike the pixel clock: TVN packs to 0x52CE, stored as
    // 0x52 and then 0xCE.
    put(b, 8, maker >> 8);
    put(b, 9, maker);
    put(b, 10, 1);
    put(b, 16, 1);
    put(b, 17, 2024 - 1990);
    put(b, 18, 1);
    put(b, 19, 4);
    put(b, 20, 0xA2); // digital, 8 bits per colour, HDMI-a interface
    put(b, 23, 120);  // gamma 2.2
    put(b, 24, 0x0A); // RGB 4:4:4 and YCbCr 4:4:4; the first timing is the preferred one
    const unsigned char chroma[10] = {0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54};
    for (int i = 0; i < 10; ++i)
        put(b, 25 + i, chroma[i]);
    for (int i = 38; i < 54; ++i)
        put(b, i, 0x01); // unused standard timings

    // Detailed timing descriptor 1.
    const auto& h = t.horizontal;
    const auto& v = t.vertical;
    double clockMHz = t.pixelClock;
    // Without a given clock it follows from the totals: 2200 x 1125 at 60 Hz makes 148.5 MHz,
    // stored as 14850, low byte 0x02 and then 0x3A.
    if (clockMHz <= 0)
        clockMHz = double(h.total) * double(v.total) * double(t.refreshRate) / 1e6;
    const unsigned clock = static_cast<unsigned>(std::lround(clockMHz * 100.0)); // 10 kHz units
    // A total not above the active size gives zero blanking, since the unsigned subtraction would
    // wrap round.
    const unsigned hBlank = h.total > h.active ? h.total - h.active : 0;
    const unsigned vBlank = v.total > v.active ? v.total - v.active : 0;
    const int d = 54;
    put(b, d + 0, clock);
    put(b, d + 1, clock >> 8);
    put(b, d + 2, h.active);
    put(b, d + 3, hBlank);
    // Sizes have 12 bits, and the top four bits of two sizes share this byte: active 1920 (0x780)
    // with blanking 280 (0x118) gives 0x80, 0x18 and 0x71.
    put(b, d + 4, ((h.active >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    put(b, d + 5, v.active);
    put(b, d + 6, vBlank);
    put(b, d + 7, ((v.active >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    put(b, d + 8, h.frontPorch);
    put(b, d + 9, h.syncWidth);
    put(b, d + 10, (v.frontPorch & 0x0F) << 4 | (v.syncWidth & 0x0F));
    put(b, d + 11, ((h.frontPorch >> 8) & 3) << 6 | ((h.syncWidth >> 8) & 3) << 4 | ((v.frontPorch >> 4) & 3) << 2
                       | ((v.syncWidth >> 4) & 3));
    // Digital separate sync; bit 2 vertical and bit 1 horizontal polarity (set: positive).
    put(b, d + 17, 0x18 | (v.syncPolarity == 0 ? 0x04 : 0) | (h.syncPolarity == 0 ? 0x02 : 0));

    textDescriptor(b, 72, 0xFC, "TIVEN EDID");
    put(b, 90 + 3, 0x10); // dummy descriptors
    put(b, 108 + 3, 0x10);
    put(b, 126, 1); // one extension block
    // Must come after byte 126 is written, as the sum covers it.
    setChecksum(b, 0);

    // CTA-861 extension, revision 3, no data blocks: detailed timings would start at byte 4.
    put(b, 128, 0x02);
    put(b, 129, 0x03);
    put(b, 130, 4);
    put(b, 131, 0);
    setChecksum(b, 128);
    return b;
}

Zelk::VESA::s_DMTSchemaData EDIDHelper::parseDetailedTiming(const QByteArray& p)
{
    Zelk::VESA::s_DMTSchemaData t;
    if (p.size() < 18)
        return t;
    const unsigned clock = byteAt(p, 0) | byteAt(p, 1) << 8;
    const unsigned hActive = byteAt(p, 2) | (byteAt(p, 4) >> 4) << 8;
    const unsigned hBlank = byteAt(p, 3) | (byteAt(p, 4) & 0x0F) << 8;
    const unsigned vActive = byteAt(p, 5) | (byteAt(p, 7) >> 4) << 8;
    const unsigned vBlank = byteAt(p, 6) | (byteAt(p, 7) & 0x0F) << 8;
    const unsigned hFront = byteAt(p, 8) | ((byteAt(p, 11) >> 6) & 3) << 8;
    const unsigned hSync = byteAt(p, 9) | ((byteAt(p, 11) >> 4) & 3) << 8;
    const unsigned vFront = (byteAt(p, 10) >> 4) | ((byteAt(p, 11) >> 2) & 3) << 4;
    const unsigned vSync = (byteAt(p, 10) & 0x0F) | (byteAt(p, 11) & 3) << 4;
    const unsigned flags = byteAt(p, 17);
    t.pixelClock = float(clock) / 100.0f;
    t.horizontal.active = hActive;
    t.horizontal.total = hActive + hBlank;
    t.horizontal.frontPorch = quint16(hFront);
    t.horizontal.syncWidth = quint16(hSync);
    // Blanking of 280 less a front porch of 88 and a sync of 44 leaves 148; porches larger than
    // the blanking give zero.
    t.horizontal.backPorch = hBlank >= hFront + hSync ? hBlank - hFront - hSync : 0;
    t.vertical.active = vActive;
    t.vertical.total = vActive + vBlank;
    t.vertical.frontPorch = quint16(vFront);
    t.vertical.syncWidth = quint16(vSync);
    t.vertical.backPorch = vBlank >= vFront + vSync ? vBlank - vFront - vSync : 0;
    const bool digitalSeparate = (flags & 0x18) == 0x18;
    // Zero stands for positive polarity, as in build; without digital separate sync both
    // polarities come out as 1.
    t.horizontal.syncPolarity = digitalSeparate && (flags & 0x02) ? 0 : 1;
    t.vertical.syncPolarity = digitalSeparate && (flags & 0x04) ? 0 : 1;
    const double pixels = double(t.horizontal.total) * double(t.vertical.total);
    // The clock counts units of 10 kHz, hence the factor 10000. The rate is rounded to two
    // decimals: a clock of 14835 over 2200 x 1125 pixels gives 59.94.
    if (pixels > 0)
        t.refreshRate = float(std::round(double(clock) * 10000.0 / pixels * 100.0) / 100.0);
    return t;
}

bool EDIDHelper::readEDID(const QString& path, QString& err)
{
    // Cleared first, so after a failed read detailedTimingInfomation returns a default timing and
    // not that of the previous file.
    m_data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err = QStringLiteral("cannot open file");
        return false;
    }
    // One byte more than the largest accepted size, so a longer file shows up as 257 bytes and is
    // refused.
    const QByteArray bytes = file.read(257);
    if ((bytes.size() != 128 && bytes.size() != 256)
        || !bytes.startsWith(QByteArray(reinterpret_cast<const char*>(kHeader), 8))) {
        err = QStringLiteral("not an EDID file");
        return false;
    }
    for (int block = 0; block < bytes.size(); block += 128) {
        if (!checksumOk(bytes, block)) {
            err = QStringLiteral("checksum error");
            return false;
        }
    }
    m_data = bytes;
    err.clear();
    return true;
}

Zelk::VESA::s_DMTSchemaData EDIDHelper::detailedTimingInfomation() const
{
    if (m_data.size() < 128)
        return {};
    return parseDetailedTiming(m_data.mid(54, 18));
}

bool EDIDHelper::writeEDID(const QString& path, QString& err, const Zelk::VESA::s_DMTSchemaData& timing)
{
    if (path.isEmpty()) {
        err = QStringLiteral("no file name");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, which also
    // reports an earlier write error, so a failure leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err = file.errorString();
        return false;
    }
    file.write(build(timing));
    if (!file.commit()) {
        err = file.errorString();
        return false;
    }
    err.clear();
    return true;
}

} // namespace Utils
} // namespace Korvo
