/*
 * Turns package fields into bytes or text and back for the package classes. The little-endian and
 * byte-list helpers at the top hold no state; the readers among them that take a position move it
 * forward, so fields must be read in the order they were written. The composed functions run
 * PackageBase's encoding first and then the level's own fields, and the decoders start the second
 * step where the first one ended. The device frame functions share one fixed layout: 18 header
 * bytes, the data, then a 2-byte checksum.
 */
#include "packagecodec.h"

#include <tamsuproxypackage/packagebase.h>
#include <tamsuproxypackage/packagerequestwrite.h>

#include <QFileInfo>
#include <QStringRef>

#include <algorithm>
#include <limits>

namespace PackageCodec {

void appendLE(QByteArray &bytes, quint64 value, int count)
{
    // Shifting a 64-bit value by 64 or more is undefined, so bytes past the eighth are written as
    // zero. The value 0x1234 with count 2 appends 0x34, then 0x12.
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
}

quint32 readLE(const QByteArray &bytes, int *pos, int count)
{
    const int at = *pos;
    // Comparing with the bytes left, not with at + count, avoids integer overflow for a huge
    // count. A position past the end makes the remainder negative and is refused too.
    if (at < 0 || count < 0 || count > bytes.size() - at)
        return 0;
    quint64 value = 0;
    for (int i = 0; i < count && i < 8; ++i)
        value |= quint64(quint8(bytes.at(at + i))) << (8 * i);
    *pos = at + count;
    // Up to eight bytes are gathered, but only the low 32 bits are returned.
    return quint32(value);
}

QByteArray takeBytes(const QByteArray &bytes, int *pos, int count)
{
    const int at = *pos;
    if (at < 0 || at >= bytes.size() || count <= 0)
        return QByteArray();
    // At least one byte is left here, so the position moves forward by one or more.
    const int n = std::min(count, bytes.size() - at);
    *pos = at + n;
    return bytes.mid(at, n);
}

QByteArray utf8Capped(const QString &text, int maxBytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > maxBytes)
        utf8.truncate(maxBytes);
    return utf8;
}

QString utf8UpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
}

QStringList splitFields(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

void appendByteList(QString *text, const QByteArray &bytes, int count)
{
    // A negative count becomes zero, so the resize below can never shorten the existing text.
    const int n = std::max(0, std::min(count, bytes.size()));
    const int kept = text->size();
    // Up to three digits and a separator per byte, written straight into the text.
    text->resize(kept + n * 4);
    // This pointer stays valid because the text is not resized again until the final truncate.
    QChar *const begin = text->data();
    QChar *at = begin + kept;
    for (int i = 0; i < n; ++i) {
        if (i)
            *at++ = QLatin1Char('/');
        const unsigned v = quint8(bytes.at(i));
        // The bytes 7 and 205 reserve eight characters, write "7/205" and leave three spare ones
        // for the truncate to drop.
        if (v >= 100)
            *at++ = QLatin1Char(char('0' + v / 100));
        if (v >= 10)
            *at++ = QLatin1Char(char('0' + v / 10 % 10));
        *at++ = QLatin1Char(char('0' + v % 10));
    }
    text->truncate(int(at - begin));
}

// Decimal value of field[from, to): plain digits are read directly, anything else goes
// through QString's number parsing (0 when that fails too).
static uint byteItemValue(const QString &field, int from, int to)
{
    const QChar *chars = field.constData();
    uint value = 0;
    // Nine digits reach at most 999999999, which fits a uint; longer items take the slower path
    // that detects overflow.
    bool plain = to > from && to - from <= 9;
    for (int i = from; plain && i < to; ++i) {
        const ushort c = chars[i].unicode();
        plain = c >= '0' && c <= '9';
        // A non-digit may wrap this unsigned value, which does no harm because plain is already
        // false and the value is recomputed.
        value = value * 10 + (c - '0');
    }
    if (plain)
        return value;
    bool ok = false;
    value = QStringRef(&field, from, to - from).toUInt(&ok);
    return ok ? value : 0;
}

bool parseByteList(const QString &field, int length, bool exactCount, QByteArray *out)
{
    if (length < 0)
        return false;
    // The text "1/2/3" has two separators and so three items. An empty field would otherwise count
    // as one.
    const int items = field.isEmpty() ? 0 : field.count(QLatin1Char('/')) + 1;
    if (exactCount ? items != length : items < length)
        return false;
    // Decoding into a local array leaves *out untouched when the checks above refuse the list.
    QByteArray bytes(length, '\0');
    int from = 0;
    for (int i = 0; i < length; ++i) {
        int to = field.indexOf(QLatin1Char('/'), from);
        // The last item has no separator behind it and runs to the end of the field.
        if (to < 0)
            to = field.size();
        // Only the low eight bits are kept, so an item of 300 is stored as 44.
        bytes[i] = static_cast<char>(byteItemValue(field, from, to) & 0xFF);
        from = to + 1;
    }
    *out = bytes;
    return true;
}

int partCount(qint64 length, int maxPartSize)
{
    if (length <= 0)
        return 0;
    // A part size of zero or less means one undivided part, which also keeps the division below
    // from dividing by zero.
    if (maxPartSize <= 0)
        return 1;
    // With parts of 2048 bytes, 4096 bytes need 2 parts and 4097 need 3.
    return int(length / maxPartSize + (length % maxPartSize ? 1 : 0));
}

QString kindText(BexEnum::ClientPackageType type)
{
    switch (type) {
    case BexEnum::ClientPackageType::file:
        return QStringLiteral("file");
    case BexEnum::ClientPackageType::memData:
        return QStringLiteral("memData");
    default:
        return QStringLiteral("data");
    }
}

BexEnum::ClientPackageType readKindFromText(const QString &text)
{
    if (text == QLatin1String("data"))
        return BexEnum::ClientPackageType::data;
    if (text == QLatin1String("file"))
        return BexEnum::ClientPackageType::file;
    return BexEnum::ClientPackageType::memData;
}

BexEnum::ClientPackageType writeKindFromText(const QString &text)
{
    if (text == QLatin1String("file"))
        return BexEnum::ClientPackageType::file;
    if (text == QLatin1String("memData"))
        return BexEnum::ClientPackageType::memData;
    return BexEnum::ClientPackageType::data;
}

QByteArray composedRequest(PackageBase &package)
{
    // The qualified name selects PackageBase's own version even where a derived class overrides
    // it, so an override may call this helper without recursing into itself.
    QByteArray bytes = package.PackageBase::MackPackageRequest();
    package.AppendDataToPackage(true, &bytes);
    return bytes;
}

bool composedUnRequest(PackageBase &package, const QByteArray &bytes, int start, int *consumed)
{
    int baseLength = 0;
    const bool ok = package.PackageBase::UnPackageRequest(bytes, start, &baseLength);
    int ownLength = 0;
    // The level's fields are parsed only after the base form decodes, because baseLength tells
    // where they start.
    if (ok)
        package.ParseDataFromPackage(true, bytes, start + baseLength, &ownLength);
    if (consumed)
        *consumed = ok ? baseLength + ownLength : 0;
    return ok;
}

QByteArray composedReply(PackageBase &package, bool longForm)
{
    QByteArray bytes = package.PackageBase::MackPackageReply(longForm);
    package.AppendDataToPackage(longForm, &bytes);
    return bytes;
}

bool composedUnReply(PackageBase &package, const QByteArray &bytes, int start, int *consumed,
                     bool *longForm)
{
    int baseLength = 0;
    // The base decoder reports the form here, and that result decides whether the level's own
    // fields are parsed as present.
    bool isLong = true;
    const bool ok = package.PackageBase::UnPackageReply(bytes, start, &baseLength, &isLong);
    int ownLength = 0;
    if (ok)
        package.ParseDataFromPackage(isLong, bytes, start + baseLength, &ownLength);
    if (consumed)
        *consumed = ok ? baseLength + ownLength : 0;
    if (longForm)
        *longForm = isLong;
    return ok;
}

void appendFileWriteFields(PackageRequestWrite &package, bool flag, QByteArray *bytes,
                           const QString &path, qint32 offset)
{
    if (!flag || !bytes)
        return;
    package.PackageRequestWrite::AppendDataToPackage(flag, bytes);
    // The length field counts UTF-8 bytes, not characters, so the path is converted before its
    // size is taken.
    const QByteArray utf8 = path.toUtf8();
    appendLE(*bytes, quint32(utf8.size()), 4);
    bytes->append(utf8);
    appendLE(*bytes, quint32(offset), 4);
}

void parseFileWriteFields(PackageRequestWrite &package, bool flag, const QByteArray &bytes,
                          int start, int *consumed, QString *path, qint32 *offset)
{
    int pos = start;
    if (flag) {
        int upper = 0;
        package.PackageRequestWrite::ParseDataFromPackage(flag, bytes, start, &upper);
        // The order here must mirror appendFileWriteFields: the upper level's fields, path length,
        // path, then offset.
        pos += upper;
        const qint32 length = qint32(readLE(bytes, &pos, 4));
        if (length > 0)
            *path = QString::fromUtf8(takeBytes(bytes, &pos, length));
        *offset = qint32(readLE(bytes, &pos, 4));
    }
    if (consumed)
        *consumed = pos - start;
}

int fileDataLength(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    // QFileInfo reports a 64-bit size, so the limit is tested before the cast to int could cut it.
    if (!info.exists() || info.size() > std::numeric_limits<int>::max())
        return 0;
    return int(info.size());
}

QImage::Format imageFormatFromText(const QString &text)
{
    // Text that is not a number converts to 0, which the range test below turns into
    // Format_Invalid.
    const int value = text.toInt();
    return value > 0 && value < QImage::NImageFormats ? QImage::Format(value)
                                                      : QImage::Format_Invalid;
}

QByteArray buildDeviceFrame(const PackageBase &package, int lengthField, const QByteArray &data,
                            int dataCount)
{
    // The length field and dataCount are separate, so a frame can announce a length while carrying
    // no data bytes.
    if (lengthField < 0 || lengthField > 0xFFFF || dataCount < 0 || dataCount > data.size())
        return QByteArray();
    QByteArray frame;
    frame.reserve(minimumFrameSize + dataCount);
    frame.append(char(0x55)).append(char(0xAA)).append('\0');
    // Only the low byte of the serial number travels in the frame: 300 goes out as 44.
    appendLE(frame, package.getSerialNum(), 1);
    appendLE(frame, package.getScrAddr(), 1);
    appendLE(frame, package.getDesAddr(), 1);
    appendLE(frame, quint32(package.getDeviceType()), 1);
    appendLE(frame, package.getPortAddr(), 1);
    appendLE(frame, quint32(package.getScanBoardAddr()), 2);
    appendLE(frame, quint32(package.getReadWriteCode()), 1);
    appendLE(frame, quint32(package.getReserved2()), 1);
    // With the low address first, the four bytes at offsets 12 to 15 read as one little-endian
    // 32-bit address.
    appendLE(frame, package.getLowAddr(), 2);
    appendLE(frame, package.getHighAddr(), 2);
    appendLE(frame, quint32(lengthField), 2);
    frame.append(data.constData(), dataCount);
    int sum = 0;
    // The sum must be taken before its own two bytes are appended, and its low 16 bits are stored.
    PackageBase::calcRevise(frame, 2, frame.size() - 2, &sum);
    appendLE(frame, quint32(sum), 2);
    return frame;
}

int replyFrameLength(const QByteArray &frame)
{
    // Offset 16 is where buildDeviceFrame also places the length, just ahead of the data.
    int pos = 16;
    return int(readLE(frame, &pos, 2));
}

QByteArray replyFrameData(const QByteArray &frame, int length)
{
    // A 25-byte frame with length 10 ends at min(23, 28) = 23 and yields five data bytes.
    const int end = std::min(frame.size() - 2, 18 + std::max(0, length));
    return end > 18 ? frame.mid(18, end - 18) : QByteArray();
}

} // namespace PackageCodec
