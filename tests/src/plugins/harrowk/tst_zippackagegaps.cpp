// The project archive at the edges of its rules: the bounds on what entries declare,
// entry keys that are no short decimal number, and the packing ratio of the whole
// archive at its exact bound.
#include "harrowktestsupport.h"

#include <zelkextensionsystem/pluginmanager.h>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

using Harrowk::Internal::ZipPackageHandle;
using namespace harrowktest;

namespace {

QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Each bound on what an entry declares lets through exactly its value and refuses one
// more: the size of its kind, the bytes exempt from the packing ratio, the ratio of the
// entry's packed bytes, and the setting that bounds all entries together. Entries that
// declare more than they hold pass the bounds and are refused afterwards as damaged.
TEST(ZipEntryBounds, eachBoundLetsItsExactValueThrough)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Zelk::ExtensionSystem::PluginManager manager;
    QSettings system(dir.filePath("Tiven.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);

    using Refusal = ZipPackageHandle::Refusal;
    const quint64 allowance = ZipPackageHandle::kRatioAllowance;
    const quint64 ratio = ZipPackageHandle::kMaxPackingRatio;
    const QByteArray preset = noise(int(ZipPackageHandle::kMaxPresetBytes) + 1);
    const QByteArray packed400 = noise(400);
    const struct
    {
        const char* what;
        ZipEntry entry;
        quint64 limit; // 0: no setting
        bool valid;
        Refusal refusal;
    } cases[] = {
        {"a preset of the most bytes", {"Preset/1.NPst", preset.left(int(ZipPackageHandle::kMaxPresetBytes))}, 0, true,
         Refusal::None},
        {"a preset one byte more", {"Preset/1.NPst", preset}, 0, false, Refusal::Damaged},
        {"zeros of the exempt size", {"Other/z.bin", QByteArray(int(allowance), '\0')}, 0, true, Refusal::None},
        {"zeros one byte more", {"Other/z.bin", QByteArray(int(allowance) + 1, '\0')}, 0, false, Refusal::PackingRatio},
        {"an entry of exactly the ratio", {"Other/r.bin", packed400, false, 400 * ratio}, 0, false, Refusal::Damaged},
        {"an entry one ratio's worth more", {"Other/r.bin", packed400, false, 401 * ratio}, 0, false,
         Refusal::PackingRatio},
        {"entries of exactly the set bound", {"Other/n.bin", noise(5000)}, 5000, true, Refusal::None},
        {"entries one byte over the set bound", {"Other/n.bin", noise(5001)}, 5000, false, Refusal::TooLarge},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        system.remove("ProjectFile/MaxUnpackedBytes");
        if (c.limit)
            system.setValue("ProjectFile/MaxUnpackedBytes", c.limit);
        const QString path = dir.filePath(QStringLiteral("bound%1.korvopro").arg(++n));
        ASSERT_TRUE(writeZip(path, {c.entry}));
        QString reason;
        Refusal refusal = Refusal::None;
        EXPECT_EQ(ZipPackageHandle::checkArchiveEntries(path, &reason, &refusal), c.valid) << reason.toStdString();
        EXPECT_EQ(refusal, c.refusal) << reason.toStdString();
        // What passes the checks also comes out whole.
        if (c.valid) {
            const QString out = dir.filePath(QStringLiteral("out%1").arg(n));
            EXPECT_EQ(ZipPackageHandle::extractEntryUnder(path, c.entry.name, out), out + "/" + c.entry.name);
            EXPECT_EQ(readFile(out + "/" + c.entry.name), c.entry.data);
        }
    }
    system.remove("ProjectFile/MaxUnpackedBytes");
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
}

// A picture or preset key is one to three decimal digits: an empty key, a longer one or
// one too long for a number never stands for a key (a number that overflows must not
// read as key 0 and replace the real key 0).
TEST(ZipEntryKeys, aKeyIsOneToThreeDecimalDigits)
{
    for (const char* name : {"BKG/BKG_.png", "LOGO/LOGO_.png", "Preset/.NPst", "BKG/BKG_0000.png",
                             "LOGO/LOGO_0001.png", "Preset/0001.NPst", "BKG/BKG_99999999999.png",
                             "Preset/4294967297.NPst"}) {
        EXPECT_FALSE(ZipPackageHandle::classifyEntry(QString::fromLatin1(name)).keyValid) << name;
    }
    // Every digit counts, and three digits are still a key, leading zeros included.
    const struct
    {
        const char* name;
        int key;
    } keys[] = {{"BKG/BKG_007.png", 7}, {"BKG/BKG_9.png", 9}, {"LOGO/LOGO_199.png", 199}, {"Preset/99.NPst", 99}};
    for (const auto& k : keys) {
        const auto entry = ZipPackageHandle::classifyEntry(QString::fromLatin1(k.name));
        EXPECT_TRUE(entry.keyValid) << k.name;
        EXPECT_EQ(entry.key, k.key) << k.name;
    }
}

// All entries together may unpack to at most kMaxPackingRatio times the archive's size:
// exactly that (the remainder of the division aside) passes the ratio, one ratio's worth
// more is refused for it. The entries here declare more than they hold, so an archive
// that passes the ratio is refused afterwards as damaged.
TEST(ZipPackingRatio, theWholeArchiveMayUnpackToExactlyTheRatioOfItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kEntries = 300;
    const auto build = [&](const QString& path, quint64 total) {
        QList<ZipEntry> entries;
        const quint64 each = total / kEntries;
        for (int i = 0; i < kEntries; ++i) {
            const quint64 declared = i == kEntries - 1 ? total - each * (kEntries - 1) : each;
            entries << ZipEntry{QStringLiteral("Other/f%1.bin").arg(i, 3, 10, QLatin1Char('0')), "0123456789", false,
                                declared};
        }
        return writeZip(path, entries);
    };
    // The size fields have a fixed width, so the archive's size does not depend on what
    // the entries declare.
    const QString probe = dir.filePath("probe.korvopro");
    ASSERT_TRUE(build(probe, 1000ull * kEntries));
    const quint64 packed = quint64(QFileInfo(probe).size());
    ASSERT_GT(packed * ZipPackageHandle::kMaxPackingRatio / kEntries, 1000u);
    ASSERT_LE(packed * ZipPackageHandle::kMaxPackingRatio / kEntries + 1, ZipPackageHandle::kRatioAllowance);

    using Refusal = ZipPackageHandle::Refusal;
    const struct
    {
        const char* what;
        quint64 total;
        Refusal refusal;
    } cases[] = {
        {"the ratio exactly", packed * ZipPackageHandle::kMaxPackingRatio, Refusal::Damaged},
        {"the ratio and the remainder", packed * ZipPackageHandle::kMaxPackingRatio + ZipPackageHandle::kMaxPackingRatio - 1,
         Refusal::Damaged},
        {"one ratio's worth more", (packed + 1) * ZipPackageHandle::kMaxPackingRatio, Refusal::PackingRatio},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("ratio%1.korvopro").arg(++n));
        ASSERT_TRUE(build(path, c.total));
        ASSERT_EQ(quint64(QFileInfo(path).size()), packed);
        QString reason;
        Refusal refusal = Refusal::None;
        EXPECT_FALSE(ZipPackageHandle::checkArchiveEntries(path, &reason, &refusal));
        EXPECT_EQ(refusal, c.refusal) << reason.toStdString();
    }
}

} // namespace
