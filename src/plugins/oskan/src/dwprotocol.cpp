/*
 * Converts between the byte layout of the media server protocol and the program's values, in
 * little-endian order whatever the host uses. The record readers check the size before they use
 * fixed offsets, and the builders write into a zero-filled buffer. The value builders mirror the
 * readers, so their offsets have to change together. Text read from a datagram goes through
 * plainText().
 */
#include <oskan/dwprotocol.h>

#include <cstring>

namespace Oskan {
namespace DwWire {

using namespace Constants;

quint16 readU16(const char* p)
{
    // Plain char can be signed; without the cast a byte such as 0x80 would extend its sign over
    // the higher bits. Bytes 0x34 0x12 give 0x1234.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 readU32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void writeU16(char* p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void writeU32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

QString readText(const char* p, int fieldSize)
{
    // A field filled to its last byte has no zero; then the whole field is the text.
    const void* zero = std::memchr(p, 0, size_t(fieldSize));
    const int length = zero ? int(static_cast<const char*>(zero) - p) : fieldSize;
    return plainText(QString::fromUtf8(p, length));
}

QString plainText(const QString& text)
{
    // Control characters, tab and line break included, and the Unicode marks that steer text
    // direction are dropped, so that a name does not reorder or break the text around it.
    const auto shown = [](QChar c) {
        const ushort u = c.unicode();
        if (c.category() == QChar::Other_Control)
            return false;
        return !(u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
                 || (u >= 0x2066 && u <= 0x2069));
    };
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (shown(c))
            out.append(c);
    return out;
}

void writeText(char* p, int fieldSize, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // The last byte stays untouched, so the text ends with a zero only if the caller zero-filled
    // the buffer. A field of 8 takes at most 7 bytes.
    if (bytes.size() > fieldSize - 1)
        bytes.truncate(fieldSize - 1);
    std::memcpy(p, bytes.constData(), size_t(bytes.size()));
}

static void writeHead(char* p, quint16 sequence, int totalSize)
{
    writeU32(p, DwStartCode);
    writeU32(p + 4, DwFixedCode);
    writeU16(p + 8, sequence);
    // The length counts the bytes after the 12-byte head: 20 bytes in total give 8.
    writeU16(p + 10, quint16(totalSize - DwHeadSize));
}

QByteArray buildRequest(quint16 sequence, quint16 tag, bool withValue, quint32 value)
{
    const int size = withValue ? DwCommandRequestSize : DwRequestSize;
    QByteArray out(size, '\0');
    char* p = out.data();
    writeHead(p, sequence, size);
    // A request holds two items: the client model from byte 12, whose value area from 16 to 79
    // stays zero after its two letters, and the requested tag at byte 80.
    writeU16(p + 12, DwClientModelTag);
    writeU16(p + 14, DwClientModelLength);
    p[16] = 'Q';
    p[17] = 'z';
    writeU16(p + 80, tag);
    writeU16(p + 82, withValue ? 4 : 0);
    if (withValue)
        writeU32(p + 84, value);
    return out;
}

bool readHead(const QByteArray& datagram, DwProtocolHead& head)
{
    if (datagram.size() < DwHeadSize)
        return false;
    const char* p = datagram.constData();
    head.startCode = readU32(p);
    head.fixedCode = readU32(p + 4);
    head.sequence = readU16(p + 8);
    head.length = readU16(p + 10);
    return true;
}

bool readServerInfo(const QByteArray& value, ServerInfo& info)
{
    if (value.size() < DwServerInfoSize)
        return false;
    const char* p = value.constData();
    info.hostName = readText(p, DwHostNameSize);
    info.softName = readText(p + DwHostNameSize, DwSoftNameSize);
    info.softVersion = readText(p + DwHostNameSize + DwSoftNameSize, DwSoftVersionSize);
    return true;
}

bool readProgramRecord(const QByteArray& value, ProgramRecord& record)
{
    if (value.size() < DwProgramRecordSize)
        return false;
    const char* p = value.constData();
    // The total is signed, so 0xFFFFFFFF reads as -1. On a short value the record is left
    // untouched.
    record.total = qint32(readU32(p));
    record.id = readU32(p + 4);
    record.index = readU32(p + 8);
    record.name = readText(p + 12, DwProgramNameSize);
    record.isEmpty = p[140] != 0;
    return true;
}

QByteArray buildReply(quint16 sequence, quint16 tag, const QByteArray& value)
{
    const int size = DwHeadSize + DwItemHeadSize + value.size();
    QByteArray out(size, '\0');
    char* p = out.data();
    writeHead(p, sequence, size);
    writeU16(p + 12, tag);
    writeU16(p + 14, quint16(value.size()));
    if (!value.isEmpty())
        std::memcpy(p + 16, value.constData(), size_t(value.size()));
    return out;
}

QByteArray serverInfoValue(const ServerInfo& info)
{
    QByteArray out(DwServerInfoSize, '\0');
    writeText(out.data(), DwHostNameSize, info.hostName);
    writeText(out.data() + DwHostNameSize, DwSoftNameSize, info.softName);
    writeText(out.data() + DwHostNameSize + DwSoftNameSize, DwSoftVersionSize, info.softVersion);
    return out;
}

QByteArray programRecordValue(const ProgramRecord& record)
{
    QByteArray out(DwProgramRecordSize, '\0');
    char* p = out.data();
    writeU32(p, quint32(record.total));
    writeU32(p + 4, record.id);
    writeU32(p + 8, record.index);
    writeText(p + 12, DwProgramNameSize, record.name);
    // The reader takes any non-zero byte at 140 as true; this side writes 1.
    out[140] = char(record.isEmpty ? 1 : 0);
    return out;
}

} // namespace DwWire
} // namespace Oskan
