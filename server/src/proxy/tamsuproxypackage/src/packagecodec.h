#pragma once

#include <tamsuproxypackage/bexenum.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class PackageBase;
class PackageRequestWrite;

// Byte and text helpers shared by the package encodings. All readers are bounded by
// the input they are given.
namespace PackageCodec {

// Appends the low `count` bytes of `value`, little-endian.
void appendLE(QByteArray &bytes, quint64 value, int count);
// Reads `count` bytes little-endian at *pos and advances *pos; when they do not all
// fit, reads 0 and leaves *pos where it was.
quint32 readLE(const QByteArray &bytes, int *pos, int count);
// Takes up to `count` bytes at *pos (fewer when the input ends first) and advances *pos.
QByteArray takeBytes(const QByteArray &bytes, int *pos, int count);
// UTF-8 of `text`, cut to at most `maxBytes` bytes.
QByteArray utf8Capped(const QString &text, int maxBytes);
// UTF-8 decode of the bytes up to the first zero byte.
QString utf8UpToZero(const QByteArray &bytes);

// Splits a text form at every ",", keeping empty fields.
QStringList splitFields(const QString &text);
// Appends the first min(count, size) bytes as decimal numbers joined by "/".
void appendByteList(QString *text, const QByteArray &bytes, int count);
// Parses a "/"-separated byte list into exactly `length` bytes. The list must hold
// `length` items (or, when !exactCount, at least that many; only the first `length`
// are taken). An empty field holds no item.
bool parseByteList(const QString &field, int length, bool exactCount, QByteArray *out);
// Number of parts of `maxPartSize` bytes that `length` bytes need.
int partCount(qint64 length, int maxPartSize);

// Kind texts of the package encodings: "file" for 1, "memData" for 2, "data" otherwise.
QString kindText(BexEnum::ClientPackageType type);
// The reads decode "data" as 0, "file" as 1 and anything else as 2.
BexEnum::ClientPackageType readKindFromText(const QString &text);
// The writes decode "file" as 1, "memData" as 2 and anything else as 0.
BexEnum::ClientPackageType writeKindFromText(const QString &text);

// Binary forms of the read and write levels: PackageBase's form followed by the
// level's own fields (AppendDataToPackage / ParseDataFromPackage). The request always
// carries the fields marked by the flag; a reply only in its long form.
QByteArray composedRequest(PackageBase &package);
bool composedUnRequest(PackageBase &package, const QByteArray &bytes, int start, int *consumed);
QByteArray composedReply(PackageBase &package, bool longForm);
bool composedUnReply(PackageBase &package, const QByteArray &bytes, int start, int *consumed,
                     bool *longForm);

// Fields of the file and image writes, all only when flagged: PackageRequestWrite's,
// then the UTF-8 path behind its 4-byte length and the 4-byte offset. A path length of
// 0 leaves the path as it was.
void appendFileWriteFields(PackageRequestWrite &package, bool flag, QByteArray *bytes,
                           const QString &path, qint32 offset);
void parseFileWriteFields(PackageRequestWrite &package, bool flag, const QByteArray &bytes,
                          int start, int *consumed, QString *path, qint32 *offset);
// Size of the file at `path` as a package data length: 0 when the file does not exist
// or does not fit a 32-bit length.
int fileDataLength(const QString &path);

// Image format from its decimal text; a number that names no format gives
// QImage::Format_Invalid.
QImage::Format imageFormatFromText(const QString &text);

// Device request frame of `package` with the given length field and the first
// `dataCount` bytes of `data` behind it. Empty when the length does not fit the 16-bit
// field or `data` holds fewer than `dataCount` bytes.
QByteArray buildDeviceFrame(const PackageBase &package, int lengthField, const QByteArray &data,
                            int dataCount);
// Length field of a reply frame that has passed the base frame check.
int replyFrameLength(const QByteArray &frame);
// Data bytes of a reply frame: from offset 18, at most `length` of them, stopping before
// the two checksum bytes.
QByteArray replyFrameData(const QByteArray &frame, int length);

// Smallest well-formed device frame: 18 header bytes and the 2-byte checksum.
constexpr int minimumFrameSize = 20;

} // namespace PackageCodec
