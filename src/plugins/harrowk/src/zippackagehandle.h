#pragma once
// Every zip operation on project files (".korvopro"): packing a device folder with its
// comment, the comment's checksum, reading and writing the comment, the checks and the
// extraction of entries.
//
// Archives come from anywhere, so the checks also walk every entry: each name must be
// a plain relative path (no absolute name, drive letter, backslash, NUL or ".."
// segment), no entry may be a symbolic link, the entry count and the declared sizes
// stay within the bounds below, and every entry must read back with its size and CRC.
// The declared sizes are bounded before anything is unpacked: all entries together at
// most maxUnpackedBytes(), and no entry, nor the whole archive, unpacking to more than
// kMaxPackingRatio times its packed size (kRatioAllowance bytes aside, for small files).
// Extraction writes only under the folder it is given.

#include "engineerpacketinfo.h"

#include <QSize>
#include <QStringList>

namespace Harrowk {
namespace Internal {

class ZipPackageHandle
{
public:
    static constexpr int kMaxEntries = 1024;
    static constexpr qint64 kMaxJsonBytes = 64ll << 20;
    static constexpr int kMaxPictureSide = 16384;
    static constexpr qint64 kMaxPictureBytes = 512ll << 20;
    static constexpr qint64 kMaxPresetBytes = 1ll << 20;
    static constexpr int kMaxPresetKey = 128;
    static constexpr quint64 kDefaultMaxUnpackedBytes = 4ull << 30;
    static constexpr quint64 kMaxPackingRatio = 200;
    static constexpr quint64 kRatioAllowance = 64ull << 10;

    // Why an archive was refused by its checks.
    enum class Refusal { None, Damaged, TooLarge, PackingRatio };
    // What the archive's entries declare.
    struct UnpackedSize
    {
        quint64 total = 0;
        quint64 largestPicture = 0;
        quint64 descriptions = 0; // the device JSON entries
    };

    // What an entry name stands for. Pictures and presets carry their key; `keyValid`
    // is false for a key that is not decimal or out of range.
    enum class EntryKind { Folder, DeviceJson, Bkg, Logo, Preset, StrayPicture, Other };
    struct Entry
    {
        EntryKind kind = EntryKind::Other;
        int key = -1;
        bool keyValid = false;
    };

    static bool createEngineerZipFile(const QString& sourceFolder, EngineerPacketInfo& info);
    static QString getZipFileMD5(const QString& zipFile);
    static QString getZipFileComment(const QString& zipFile);
    static bool setZipFileComment(const QString& zipFile, const QString& comment);
    static bool parseFileComment(EngineerPacketInfo& info, const QString& comment);
    static bool checkEngineervalid(const QString& zipFile, Refusal* refusal = nullptr, UnpackedSize* size = nullptr);
    static bool checkZipFileValid(const QString& zipFile);
    static bool getZipFileEngineerInfo(EngineerPacketInfo& info);
    static QStringList extractJsonFile(const QString& zipFile, const QString& folder);
    // Writes the entry to `destination` (its folders created); the written path, empty
    // on failure or when the entry is refused.
    static QString extractFile(const QString& zipFile, const QString& entryName, const QString& destination);
    static QStringList getFileList(const QString& zipFile);
    // Each picture entry (".png") with the size its header declares, read from the
    // entry's first bytes in one pass without unpacking it; an empty size when it cannot
    // be read.
    static QList<QPair<QString, QSize>> pictureSizes(const QString& zipFile);

    // Extracts the entry to folder + "/" + name, refused unless that stays under folder.
    static QString extractEntryUnder(const QString& zipFile, const QString& entryName, const QString& folder);
    // The comment text the writer emits for a record.
    static QString commentText(const EngineerPacketInfo& info);
    // Names, count, kinds, declared sizes and their bounds, symbolic links, and each entry
    // read back with its size and CRC. False with the reason when anything is wrong.
    static bool checkArchiveEntries(const QString& zipFile, QString* reason = nullptr, Refusal* refusal = nullptr,
                                    UnpackedSize* size = nullptr);
    // The bound of all entries together: the system setting "ProjectFile/MaxUnpackedBytes"
    // (bytes), kDefaultMaxUnpackedBytes when it is not set or no positive number.
    static quint64 maxUnpackedBytes();
    static bool isSafeEntryName(const QString& name);
    // True when the cleaned `path` lies inside the cleaned `folder`.
    static bool isInside(const QString& folder, const QString& path);
    static Entry classifyEntry(const QString& name);
    // Most bytes an entry of that kind may declare.
    static qint64 sizeLimit(EntryKind kind);
    // A picture may be decoded: both sides 1..kMaxPictureSide (area taken in 64 bits).
    static bool pictureSizeAllowed(const QSize& size);
    static bool hasProjectSuffix(const QString& path);
    static void useUtf8Locale();
};

} // namespace Internal
} // namespace Harrowk
