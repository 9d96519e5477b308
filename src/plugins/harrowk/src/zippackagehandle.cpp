/*
 * Packs a device folder into a project archive, stores a JSON comment with its checksum, and
 * checks and unpacks such archives. Packing writes to a temporary file, hashes it, writes the hash
 * into the comment, runs the full check on the result and only then renames it. Reading goes the
 * other way: the comment is parsed, the checksum recomputed and compared, and then the entries are
 * walked. Extraction tests names, links and sizes again for itself, so it does not depend on an
 * earlier check. The methods share no object state, but they do set the process-wide locale codec,
 * on which the text conversions here depend.
 */
#include "zippackagehandle.h"

#include <quazip/JlCompress.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <coreplugin/icore.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QtDebug>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace Harrowk {
namespace Internal {

namespace {

// 10 MiB, the unit in which the checksum is built. It is part of the checksum's definition:
// another value would give other digests, and the checksums stored in existing files would no
// longer match.
constexpr qint64 kChunkBytes = 0xA00000;
constexpr qint64 kCopyBytes = 1 << 20;

// Qt owns the returned codec, so callers must not delete it.
QTextCodec* utf8()
{
    return QTextCodec::codecForName("UTF-8");
}

// Local 8-bit round trip of a comment, as the archive codec sees it.
QString throughLocal(const QString& text)
{
    return QString::fromLocal8Bit(text.toLocal8Bit());
}

// True only when both conditions hold. An existing file passes under any name, which lets the
// ".part" file be processed while packing; a missing file with the project suffix passes here too
// and is caught later, when it is opened.
bool missingAndForeign(const QString& path)
{
    return !QFileInfo::exists(path) && !ZipPackageHandle::hasProjectSuffix(path);
}

// Accepts one to three ASCII digits within low..high and leaves *key untouched otherwise, so a
// refused key stays at the -1 of a fresh Entry. Leading zeros are allowed: "007" gives 7, while
// "300" fails a range of 0..255.
bool decimalKey(const QString& text, int low, int high, int* key)
{
    // Three digits at most also means that toInt() below cannot overflow.
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int value = text.toInt();
    if (value < low || value > high)
        return false;
    *key = value;
    return true;
}

} // namespace

// Changes the codec for the whole process, not just for this class. The methods that convert names
// or comments call it first, because toLocal8Bit() and fromLocal8Bit() follow this codec and would
// otherwise depend on the system's locale.
void ZipPackageHandle::useUtf8Locale()
{
    QTextCodec::setCodecForLocale(utf8());
}

bool ZipPackageHandle::hasProjectSuffix(const QString& path)
{
    return path.toUpper().endsWith(QLatin1String(".KORVOPRO"));
}

// Decides on the text alone, without touching the disk. A single trailing slash is allowed because
// it marks a folder entry: "BKG/" passes, while "a//b", "a//" and "../a" fail on an empty or ".."
// segment.
bool ZipPackageHandle::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.size() > 1024)
        return false;
    if (name.contains(QChar(0)) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        return false;
    // Refuses a colon as second character, which covers both "C:/x" and the drive-relative "C:x".
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    QStringList segments = name.split(QLatin1Char('/'));
    // Splitting "BKG/" yields "BKG" and an empty segment; the latter is dropped here so that the
    // loop does not take it for a doubled slash.
    if (name.endsWith(QLatin1Char('/')))
        segments.removeLast();
    for (const QString& segment : segments)
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    return true;
}

// Compares cleaned paths as text and does not resolve links; extractEntryUnder adds the canonical
// comparison for those. The folder itself does not count as inside.
bool ZipPackageHandle::isInside(const QString& folder, const QString& path)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps siblings apart: "/data/ab" starts with "/data/a" but not with
    // "/data/a/".
    return target.startsWith(root + QLatin1Char('/'));
}

// The order of the tests matters: folders first, then JSON at the top level, then pictures by
// folder, then presets. A JSON file in a subfolder falls through to Other. The kind also selects
// the size bound, so a change here moves the limits that the checks and the extraction apply.
ZipPackageHandle::Entry ZipPackageHandle::classifyEntry(const QString& name)
{
    Entry entry;
    if (name.endsWith(QLatin1Char('/'))) {
        entry.kind = EntryKind::Folder;
        return entry;
    }
    const QString upper = name.toUpper();
    if (!name.contains(QLatin1Char('/')) && upper.endsWith(QLatin1String(".JSON"))) {
        entry.kind = EntryKind::DeviceJson;
        return entry;
    }
    if (upper.endsWith(QLatin1String(".PNG"))) {
        QString prefix;
        // The folder name is matched with its case, the rest of the name without. "BKG/bkg_7.Png"
        // is therefore a background with key 7, but "bkg/BKG_7.png" is a stray picture.
        if (name.startsWith(QLatin1String("BKG/"))) {
            entry.kind = EntryKind::Bkg;
            prefix = QStringLiteral("BKG/BKG_");
        } else if (name.startsWith(QLatin1String("LOGO/"))) {
            entry.kind = EntryKind::Logo;
            prefix = QStringLiteral("LOGO/LOGO_");
        } else {
            entry.kind = EntryKind::StrayPicture;
            return entry;
        }
        if (upper.startsWith(prefix)) {
            // Cuts the key out between the prefix and the four characters of ".PNG". For
            // "BKG/BKG_12.PNG" that is mid(8, 14 - 8 - 4), which gives "12". A name without the
            // prefix keeps its kind but has no valid key.
            const QString key = upper.mid(prefix.size(), upper.size() - prefix.size() - 4);
            entry.keyValid = decimalKey(key, 0, 255, &entry.key);
        }
        return entry;
    }
    if (name.startsWith(QLatin1String("Preset/")) && name.endsWith(QLatin1String(".NPst"))) {
        entry.kind = EntryKind::Preset;
        // Drops the 7 characters of "Preset/" and the 5 of ".NPst": "Preset/5.NPst" has 13, which
        // leaves one, "5". Unlike picture keys, preset keys start at 1.
        const QString key = name.mid(7, name.size() - 7 - 5);
        entry.keyValid = decimalKey(key, 1, kMaxPresetKey, &entry.key);
        return entry;
    }
    return entry;
}

qint64 ZipPackageHandle::sizeLimit(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        // A folder carries no data, so a folder entry that declares even one byte exceeds its
        // bound and is refused.
        return 0;
    case EntryKind::DeviceJson:
        return kMaxJsonBytes;
    case EntryKind::Preset:
        return kMaxPresetBytes;
    // The picture bound also applies to stray pictures and to entries of kind Other.
    default:
        return kMaxPictureBytes;
    }
}

bool ZipPackageHandle::pictureSizeAllowed(const QSize& size)
{
    // Also turns away the default QSize of -1 by -1, which pictureSizes reports for a header it
    // could not read.
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return false;
    return qint64(size.width()) * qint64(size.height()) <= qint64(kMaxPictureSide) * kMaxPictureSide;
}

QString ZipPackageHandle::commentText(const EngineerPacketInfo& info)
{
    QJsonObject object;
    object.insert(QStringLiteral("Checksum"), info.m_strMD5);
    object.insert(QStringLiteral("projectName"), info.m_strProjectName);
    object.insert(QStringLiteral("comment"), info.m_strComment);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Returns true only once the finished archive has its final name. info.m_strMD5 is set on the way
// and may already hold the new checksum when a later step fails.
bool ZipPackageHandle::createEngineerZipFile(const QString& sourceFolder, EngineerPacketInfo& info)
{
    useUtf8Locale();
    if (!QFileInfo(sourceFolder).isDir()) {
        qCritical() << "File does not exist. " << sourceFolder;
        return false;
    }
    // Packed beside the target under a temporary name and renamed over it only when
    // complete, so that an earlier file of that name survives a failure.
    const QFileInfo target(info.m_strFilePath);
    QString temporary;
    {
        // Opening the file reserves a unique name in the target's folder, so the final rename
        // stays within one directory. Automatic removal is off because the file must outlive this
        // block; from here on the fail lambda removes it.
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.korvopro-XXXXXX.part"));
        reserve.setAutoRemove(false);
        if (!reserve.open()) {
            qCritical() << "compressDir error. file:" << sourceFolder << "   project file:" << info.m_strFilePath;
            return false;
        }
        temporary = reserve.fileName();
    }
    const auto fail = [&](const char* what) {
        qCritical() << what << sourceFolder << "   project file:" << info.m_strFilePath;
        QFile::remove(temporary);
        return false;
    };
    if (!JlCompress::compressDir(temporary, sourceFolder, true))
        return fail("compressDir error. file:");
    // The checksum must be taken before the comment is written, because the comment contains it.
    info.m_strMD5 = getZipFileMD5(temporary);
    if (info.m_strMD5.isEmpty())
        return fail("stPackInfo.m_strMD5 error. file:");
    if (!setZipFileComment(temporary, commentText(info)))
        return fail("setZipFileComment error. file:");
    // Runs the same check as for a file being read, so an archive that would be refused on
    // reading, for instance for its size, is never renamed into place.
    if (!checkEngineervalid(temporary))
        return fail("project file check error. file:");
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail("rename error. file:");
    return true;
}

// Hashes the file in chunks, joins the hex digests and returns the MD5 of that joined text. A 25
// MiB file without a comment gives chunks of 10, 10 and 5 MiB, so three digests of 32 characters,
// and the 96 characters are hashed again. Empty when the file is no readable zip archive or the
// buffer cannot be allocated.
QString ZipPackageHandle::getZipFileMD5(const QString& zipFile)
{
    QuaZip archive(zipFile);
    if (!archive.open(QuaZip::mdUnzip))
        return QString();
    // The comment sits at the end of the file and holds the checksum itself, so its bytes are left
    // out of the hashed length.
    const qint64 commentBytes = getZipFileComment(zipFile).toUtf8().size();
    const qint64 length = QFileInfo(zipFile).size() - commentBytes;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kChunkBytes]);
    if (!buffer) {
        archive.close();
        return QString();
    }
    QFile file(zipFile);
    if (!file.open(QIODevice::ReadOnly)) {
        archive.close();
        return QString();
    }
    qint64 remaining = length;
    QByteArray digests;
    while (qMin(remaining, kChunkBytes) > 0) {
        const qint64 n = file.read(buffer.get(), qMin(remaining, kChunkBytes));
        if (n <= 0)
            break;
        remaining -= n;
        // Only the bytes before the chunk's first zero byte enter its digest; a chunk without one
        // counts in full. This too is part of the stored checksum's definition.
        const char* end = static_cast<const char*>(memchr(buffer.get(), 0, size_t(n)));
        const int used = end ? int(end - buffer.get()) : int(n);
        // fromRawData does not copy, which works because the digest is finished before the next
        // read overwrites the buffer.
        digests += QCryptographicHash::hash(QByteArray::fromRawData(buffer.get(), used), QCryptographicHash::Md5).toHex();
    }
    file.close();
    archive.close();
    return QString::fromLatin1(QCryptographicHash::hash(digests, QCryptographicHash::Md5).toHex());
}

// An empty result stands for a missing file, an unreadable archive or an archive without a
// comment. Callers need not tell these apart, since an empty text fails to parse as JSON.
QString ZipPackageHandle::getZipFileComment(const QString& zipFile)
{
    useUtf8Locale();
    if (missingAndForeign(zipFile))
        return QString();
    QuaZip archive(zipFile);
    archive.setCommentCodec(utf8());
    if (!archive.open(QuaZip::mdUnzip))
        return QString();
    const QString comment = throughLocal(archive.getComment());
    archive.close();
    return comment;
}

bool ZipPackageHandle::setZipFileComment(const QString& zipFile, const QString& comment)
{
    useUtf8Locale();
    if (missingAndForeign(zipFile)) {
        qCritical() << "strZipFile not exist. file:" << zipFile;
        return false;
    }
    QuaZip archive(zipFile);
    archive.setCommentCodec(utf8());
    // Adding to a missing file would create a new, empty archive.
    if (!QFileInfo::exists(zipFile) || !archive.open(QuaZip::mdAdd)) {
        qCritical() << "zip1.open error. file:" << zipFile;
        return false;
    }
    archive.setComment(throughLocal(comment));
    archive.close();
    // The comment reaches the file only in close(), so the error has to be read after it.
    return archive.getZipError() == UNZ_OK;
}

// Leaves info unchanged on failure. At least three members are required, but not their names: an
// absent one reads as an empty string.
bool ZipPackageHandle::parseFileComment(EngineerPacketInfo& info, const QString& comment)
{
    useUtf8Locale();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(comment.toLocal8Bit(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical() << "Json parse error ." << error.error;
        return false;
    }
    const QJsonObject object = document.object();
    if (object.size() > 2) {
        info.m_strMD5 = object.value(QStringLiteral("Checksum")).toString();
        info.m_strProjectName = object.value(QStringLiteral("projectName")).toString();
        info.m_strComment = object.value(QStringLiteral("comment")).toString();
        return true;
    }
    qCritical() << "File data size error. size:" << object.size();
    return false;
}

bool ZipPackageHandle::checkEngineervalid(const QString& zipFile, Refusal* refusal, UnpackedSize* size)
{
    // Set up front so that each early return below reports Damaged; checkArchiveEntries then
    // replaces it with its own verdict.
    if (refusal)
        *refusal = Refusal::Damaged;
    useUtf8Locale();
    if (!QFileInfo::exists(zipFile)) {
        qCritical() << "File not exist. path:" << zipFile;
        return false;
    }
    const QString computed = getZipFileMD5(zipFile);
    const QString comment = getZipFileComment(zipFile);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(comment.toLocal8Bit(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical() << "Json parse error ." << zipFile;
        return false;
    }
    const QJsonObject object = document.object();
    if (object.size() < 3)
        return false;
    const QString stored = object.value(QStringLiteral("Checksum")).toString();
    if (computed != stored) {
        qCritical() << "MD5 check failed .cal MD5:" << computed << " file MD5:" << stored;
        return false;
    }
    QString reason;
    if (!checkArchiveEntries(zipFile, &reason, refusal, size)) {
        qCritical() << "Archive check failed:" << zipFile << reason;
        return false;
    }
    return true;
}

bool ZipPackageHandle::checkZipFileValid(const QString& zipFile)
{
    if (missingAndForeign(zipFile))
        return false;
    EngineerPacketInfo info;
    if (!parseFileComment(info, getZipFileComment(zipFile)))
        return false;
    // The entry walk unpacks the whole archive, so it comes last and is skipped when the checksums
    // differ.
    return getZipFileMD5(zipFile) == info.m_strMD5 && checkArchiveEntries(zipFile);
}

// Takes the path from info.m_strFilePath and fills the other fields from the comment. They are
// filled before the checksum is compared, so they may be set even when the result is false.
bool ZipPackageHandle::getZipFileEngineerInfo(EngineerPacketInfo& info)
{
    if (!QFileInfo::exists(info.m_strFilePath)) {
        qDebug() << "File is not exist";
        return false;
    }
    if (!parseFileComment(info, getZipFileComment(info.m_strFilePath)))
        return false;
    return getZipFileMD5(info.m_strFilePath) == info.m_strMD5 && checkArchiveEntries(info.m_strFilePath);
}

quint64 ZipPackageHandle::maxUnpackedBytes()
{
    // The checks run on workers: a settings object of their own reads the system file.
    const QSettings* shared = Core::ICore::settings(QSettings::SystemScope);
    if (!shared)
        return kDefaultMaxUnpackedBytes;
    const QSettings system(shared->fileName(), shared->format());
    const QVariant value = system.value(QStringLiteral("ProjectFile/MaxUnpackedBytes"));
    bool ok = false;
    const qulonglong bytes = value.toULongLong(&ok);
    // An unset value also fails the conversion above, so it is sorted out first; otherwise each
    // check without the setting would log the warning.
    if (!value.isValid())
        return kDefaultMaxUnpackedBytes;
    if (!ok || bytes == 0) {
        qWarning() << "ProjectFile/MaxUnpackedBytes" << value.toString() << "is no positive number; the default"
                   << kDefaultMaxUnpackedBytes << "is used";
        return kDefaultMaxUnpackedBytes;
    }
    return bytes;
}

// Works in two passes: the first judges the headers alone, the second inflates each entry and
// compares it with its header. *size is written between the two, so it may be filled although the
// second pass still refuses the archive.
bool ZipPackageHandle::checkArchiveEntries(const QString& zipFile, QString* reason, Refusal* refusal,
                                           UnpackedSize* size)
{
    Refusal why = Refusal::Damaged;
    // Returns false so that a caller can refuse in one statement. It captures why by reference:
    // the size and ratio tests change it just before they call, and the other refusals report
    // Damaged.
    const auto refuse = [reason, refusal, &why](const QString& text) {
        if (reason)
            *reason = text;
        if (refusal)
            *refusal = why;
        return false;
    };
    if (refusal)
        *refusal = Refusal::None;
    useUtf8Locale();
    QuaZip archive(zipFile);
    if (!archive.open(QuaZip::mdUnzip))
        return refuse(QStringLiteral("not a zip archive"));
    if (archive.getEntriesCount() > kMaxEntries)
        return refuse(QStringLiteral("%1 entries").arg(archive.getEntriesCount()));
    // The headers first: what the entries would unpack to is bounded before a byte of
    // them is inflated.
    const quint64 limit = maxUnpackedBytes();
    const quint64 packed = quint64(qMax<qint64>(0, QFileInfo(zipFile).size()));
    UnpackedSize declared;
    int count = 0;
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        // Counts the entries actually walked, independently of the number the archive states for
        // itself.
        if (++count > kMaxEntries)
            return refuse(QStringLiteral("too many entries"));
        QuaZipFileInfo64 info;
        if (!archive.getCurrentFileInfo(&info))
            return refuse(QStringLiteral("unreadable entry"));
        if (!isSafeEntryName(info.name))
            return refuse(QStringLiteral("entry name refused: %1").arg(info.name));
        if (info.isSymbolicLink())
            return refuse(QStringLiteral("symbolic link: %1").arg(info.name));
        const EntryKind kind = classifyEntry(info.name).kind;
        if (info.uncompressedSize > quint64(sizeLimit(kind)))
            return refuse(QStringLiteral("entry too large: %1 (%2 bytes)").arg(info.name).arg(info.uncompressedSize));
        // Dividing instead of multiplying keeps the test free of overflow. An entry of 1048576
        // bytes gives 5242, so it needs at least 5242 packed bytes. Taking the smaller of its
        // packed size and the file's size means that a declared packed size beyond the whole file
        // gains nothing.
        if (info.uncompressedSize > kRatioAllowance
            && info.uncompressedSize / kMaxPackingRatio > qMin(info.compressedSize, packed)) {
            why = Refusal::PackingRatio;
            return refuse(QStringLiteral("entry %1 unpacks to %2 bytes from %3").arg(info.name).arg(info.uncompressedSize)
                              .arg(info.compressedSize));
        }
        // Cannot overflow: at most 1024 entries of at most 512 MiB each are added, which is 512
        // GiB.
        declared.total += info.uncompressedSize;
        if (kind == EntryKind::DeviceJson)
            declared.descriptions += info.uncompressedSize;
        else if (kind == EntryKind::Bkg || kind == EntryKind::Logo)
            declared.largestPicture = qMax(declared.largestPicture, info.uncompressedSize);
        if (declared.total > limit) {
            why = Refusal::TooLarge;
            return refuse(QStringLiteral("the entries unpack to more than %1 bytes").arg(limit));
        }
    }
    // goToNextFile() returns false at the end of the list and on an error alike; only the error
    // code tells them apart.
    if (archive.getZipError() != UNZ_OK)
        return refuse(QStringLiteral("archive damaged"));
    // Entries can pass one by one and still fail together, for instance many small ones below the
    // allowance. An archive of 10000 bytes may declare up to 2000199 bytes; one more gives 10001
    // and is refused.
    if (declared.total > kRatioAllowance && declared.total / kMaxPackingRatio > packed) {
        why = Refusal::PackingRatio;
        return refuse(QStringLiteral("the entries unpack to %1 bytes from %2").arg(declared.total).arg(packed));
    }
    if (size)
        *size = declared;
    std::unique_ptr<char[]> buffer(new char[kCopyBytes]);
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!archive.getCurrentFileInfo(&info))
            return refuse(QStringLiteral("unreadable entry"));
        QuaZipFile entry(&archive);
        if (!entry.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("entry cannot be opened: %1").arg(info.name));
        quint64 total = 0;
        for (;;) {
            const qint64 n = entry.read(buffer.get(), kCopyBytes);
            if (n < 0)
                return refuse(QStringLiteral("entry damaged: %1").arg(info.name));
            if (n == 0)
                break;
            total += quint64(n);
            // Stops as soon as the data exceeds the declared size, so the bounds checked in the
            // first pass also hold for what is really inflated.
            if (total > info.uncompressedSize)
                return refuse(QStringLiteral("entry longer than declared: %1").arg(info.name));
        }
        // The CRC is verified on closing, after the entry was read to its end, so the error code
        // must be read after this call.
        entry.close();
        if (entry.getZipError() != UNZ_OK || total != info.uncompressedSize)
            return refuse(QStringLiteral("entry damaged: %1").arg(info.name));
    }
    if (archive.getZipError() != UNZ_OK)
        return refuse(QStringLiteral("archive damaged"));
    return true;
}

// The list gets one item for each extraction tried; an entry that could not be written adds an
// empty string.
QStringList ZipPackageHandle::extractJsonFile(const QString& zipFile, const QString& folder)
{
    QStringList written;
    if (!QFileInfo::exists(zipFile) || !hasProjectSuffix(zipFile)) {
        qCritical() << "File is not exist! path:" << zipFile;
        return written;
    }
    for (const QString& name : getFileList(zipFile)) {
        if (!name.toUpper().endsWith(QLatin1String(".JSON")))
            continue;
        if (classifyEntry(name).kind != EntryKind::DeviceJson || !isSafeEntryName(name)) {
            qWarning() << "Skipped entry:" << name;
            continue;
        }
        written << extractEntryUnder(zipFile, name, folder);
    }
    return written;
}

QString ZipPackageHandle::extractEntryUnder(const QString& zipFile, const QString& entryName, const QString& folder)
{
    const QString destination = QStringLiteral("%1/%2").arg(folder, entryName);
    if (!isSafeEntryName(entryName) || !isInside(folder, destination)) {
        qCritical() << "Entry refused:" << entryName;
        return QString();
    }
    // The folders must exist before the next step, because canonicalFilePath() returns an empty
    // string for a missing path.
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        return QString();
    // A link planted in the folder must not lead the write elsewhere.
    const QString parent = QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    // For a top-level entry parent and root are equal; for a nested one the parent must lie below
    // the root.
    if (parent.isEmpty() || root.isEmpty() || (parent != root && !parent.startsWith(root + QLatin1Char('/')))) {
        qCritical() << "Entry refused:" << entryName;
        return QString();
    }
    return extractFile(zipFile, entryName, destination);
}

QString ZipPackageHandle::extractFile(const QString& zipFile, const QString& entryName, const QString& destination)
{
    useUtf8Locale();
    if (!isSafeEntryName(entryName) || entryName.endsWith(QLatin1Char('/'))) {
        qCritical() << "Entry refused:" << entryName;
        return QString();
    }
    QuaZip archive(zipFile);
    if (!archive.open(QuaZip::mdUnzip) || !archive.setCurrentFile(entryName, QuaZip::csSensitive))
        return QString();
    QuaZipFileInfo64 info;
    if (!archive.getCurrentFileInfo(&info) || info.isSymbolicLink())
        return QString();
    // The bound follows from the entry's name, not from the destination, so it is the same one the
    // archive check uses.
    const qint64 limit = sizeLimit(classifyEntry(entryName).kind);
    if (info.uncompressedSize > quint64(limit)) {
        qCritical() << "Entry too large:" << entryName << info.uncompressedSize;
        return QString();
    }
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        return QString();
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::ReadOnly))
        return QString();
    // Written beside the destination and renamed over it: a link at the destination is
    // replaced, never followed.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    std::unique_ptr<char[]> buffer(new char[kCopyBytes]);
    quint64 total = 0;
    for (;;) {
        const qint64 n = entry.read(buffer.get(), kCopyBytes);
        if (n < 0) {
            out.cancelWriting();
            return QString();
        }
        if (n == 0)
            break;
        total += quint64(n);
        if (total > info.uncompressedSize || out.write(buffer.get(), n) != n) {
            out.cancelWriting();
            return QString();
        }
    }
    entry.close();
    if (entry.getZipError() != UNZ_OK || total != info.uncompressedSize) {
        out.cancelWriting();
        return QString();
    }
    // The destination appears only with commit(); on the earlier returns the unfinished file is
    // discarded and a previous file there stays as it was.
    return out.commit() ? destination : QString();
}

QStringList ZipPackageHandle::getFileList(const QString& zipFile)
{
    useUtf8Locale();
    return JlCompress::getFileList(zipFile);
}

// An entry whose header cannot be read is still listed, with an invalid size. An archive that
// cannot be opened gives an empty list.
QList<QPair<QString, QSize>> ZipPackageHandle::pictureSizes(const QString& zipFile)
{
    useUtf8Locale();
    QList<QPair<QString, QSize>> out;
    QuaZip archive(zipFile);
    if (!archive.open(QuaZip::mdUnzip))
        return out;
    // One pass over the archive: each picture's header lies in its first bytes.
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!archive.getCurrentFileInfo(&info) || !info.name.toUpper().endsWith(QLatin1String(".PNG")))
            continue;
        QSize size;
        QuaZipFile entry(&archive);
        if (!info.isSymbolicLink() && entry.open(QIODevice::ReadOnly)) {
            QByteArray head = entry.read(4096);
            entry.close();
            QBuffer buffer(&head);
            buffer.open(QIODevice::ReadOnly);
            // Reads the dimensions from the header without decoding the picture. The buffer refers
            // to head, which has to live until this is done.
            size = QImageReader(&buffer).size();
        }
        out << qMakePair(info.name, size);
    }
    return out;
}

} // namespace Internal
} // namespace Harrowk
