// The project archive: packing with its comment, the comment rules and suffix guards,
// the checks (checksum, entry walk with CRC), and refused entry names.
#include "harrowktestsupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

using Harrowk::Internal::EngineerPacketInfo;
using Harrowk::Internal::ZipPackageHandle;
using namespace harrowktest;

namespace {

class ZipPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath("192.168.0.10");
        writeFile(m_source + "/192.168.0.10.json", R"({"name":"System1"})");
        QByteArray picture(300 * 1024, Qt::Uninitialized);
        for (char& c : picture)
            c = char(QRandomGenerator::global()->bounded(256));
        m_picture = picture;
        writeFile(m_source + "/BKG/BKG_0.png", picture);
        writeFile(m_source + "/Preset/1.NPst", QByteArray("\x00\x00\x00\x02" "ab", 6));
    }

    QString pack(const QString& name, const QString& comment = QStringLiteral("20260101_120000"))
    {
        EngineerPacketInfo info;
        info.m_strFilePath = m_dir.filePath(name);
        info.m_strProjectName = QFileInfo(name).completeBaseName();
        info.m_strComment = comment;
        EXPECT_TRUE(ZipPackageHandle::createEngineerZipFile(m_source, info));
        return info.m_strFilePath;
    }

    QTemporaryDir m_dir;
    QString m_source;
    QByteArray m_picture;
};

TEST_F(ZipPackageTest, packedFileCarriesTheThreeKeysInOrderAndPassesEveryCheck)
{
    const QString path = pack("Project1.korvopro", QStringLiteral("Zwölf Kisten"));
    EXPECT_TRUE(ZipPackageHandle::checkEngineervalid(path));
    EXPECT_TRUE(ZipPackageHandle::checkZipFileValid(path));
    EngineerPacketInfo info;
    info.m_strFilePath = path;
    ASSERT_TRUE(ZipPackageHandle::getZipFileEngineerInfo(info));
    EXPECT_EQ(info.m_strProjectName, "Project1");
    EXPECT_EQ(info.m_strComment, QStringLiteral("Zwölf Kisten"));
    EXPECT_EQ(info.m_strMD5, ZipPackageHandle::getZipFileMD5(path));
    EXPECT_TRUE(QRegExp("[0-9a-f]{32}").exactMatch(info.m_strMD5));

    const QString expected = QStringLiteral("{\n    \"Checksum\": \"%1\",\n    \"comment\": \"Zwölf Kisten\",\n"
                                            "    \"projectName\": \"Project1\"\n}\n")
                                 .arg(info.m_strMD5);
    EXPECT_EQ(ZipPackageHandle::getZipFileComment(path), expected);
    if (!QStandardPaths::findExecutable("unzip").isEmpty()) {
        QProcess unzip;
        unzip.start("unzip", {"-z", path});
        ASSERT_TRUE(unzip.waitForFinished(10000));
        const QString shown = QString::fromUtf8(unzip.readAllStandardOutput());
        EXPECT_TRUE(shown.contains(expected.trimmed())) << shown.toStdString();
    }
    QStringList names = ZipPackageHandle::getFileList(path);
    names.removeAll("BKG/");
    names.removeAll("Preset/");
    names.sort();
    EXPECT_EQ(names, QStringList({"192.168.0.10.json", "BKG/BKG_0.png", "Preset/1.NPst"}));
    // No temporary file is left beside the project file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Project1.korvopro"}));
}

TEST_F(ZipPackageTest, commentAndSuffixRules)
{
    const QString path = pack("Mixed.KorvoPro");
    EXPECT_TRUE(ZipPackageHandle::checkEngineervalid(path)) << "mixed-case suffix";
    EXPECT_TRUE(ZipPackageHandle::checkZipFileValid(path));
    EXPECT_EQ(ZipPackageHandle::extractJsonFile(path, m_dir.filePath("x")).size(), 1);

    struct Case
    {
        const char* what;
        QString comment;
        bool parses;
        bool valid;
    };
    const QString md5 = ZipPackageHandle::getZipFileMD5(path);
    const QList<Case> cases{
        {"same checksum, new name and comment", QString(R"({"Checksum":"%1","comment":"c","projectName":"n"})").arg(md5), true, true},
        {"checksum in upper case", QString(R"({"Checksum":"%1","comment":"c","projectName":"n"})").arg(md5.toUpper()), true, false},
        {"three other keys", R"({"a":1,"b":2,"c":3})", true, false},
        {"two keys", QString(R"({"Checksum":"%1","comment":"c"})").arg(md5), false, false},
        {"no JSON", "not json", false, false},
    };
    for (const Case& c : cases) {
        EngineerPacketInfo info;
        EXPECT_EQ(ZipPackageHandle::parseFileComment(info, c.comment), c.parses) << c.what;
        ASSERT_TRUE(ZipPackageHandle::setZipFileComment(path, c.comment)) << c.what;
        EXPECT_EQ(ZipPackageHandle::checkEngineervalid(path), c.valid) << c.what;
        EXPECT_EQ(ZipPackageHandle::checkZipFileValid(path), c.valid) << c.what;
        EXPECT_EQ(ZipPackageHandle::getZipFileMD5(path), md5) << c.what << ": the comment lies outside the checksum";
    }

    // An existing file of another name: the comment is read and written, no JSON comes out.
    const QString foreign = m_dir.filePath("other.zip");
    ASSERT_TRUE(QFile::copy(path, foreign));
    EXPECT_TRUE(ZipPackageHandle::setZipFileComment(foreign, "{}"));
    EXPECT_EQ(ZipPackageHandle::getZipFileComment(foreign), "{}");
    EXPECT_TRUE(ZipPackageHandle::extractJsonFile(foreign, m_dir.filePath("y")).isEmpty());
    // A missing project file.
    const QString missing = m_dir.filePath("missing.korvopro");
    EXPECT_TRUE(ZipPackageHandle::getZipFileComment(missing).isEmpty());
    EXPECT_FALSE(ZipPackageHandle::setZipFileComment(missing, "{}"));
    EXPECT_FALSE(ZipPackageHandle::checkEngineervalid(missing));
    EngineerPacketInfo missingInfo;
    missingInfo.m_strFilePath = missing;
    EXPECT_FALSE(ZipPackageHandle::getZipFileEngineerInfo(missingInfo));
    // A file that is no archive has no checksum.
    writeFile(m_dir.filePath("plain.korvopro"), "plain text");
    EXPECT_TRUE(ZipPackageHandle::getZipFileMD5(m_dir.filePath("plain.korvopro")).isEmpty());
    EXPECT_FALSE(ZipPackageHandle::checkZipFileValid(m_dir.filePath("plain.korvopro")));
}

TEST_F(ZipPackageTest, aFlippedByteInsideAnEntryFailsTheChecks)
{
    const QString path = pack("Project1.korvopro");
    QByteArray bytes = readFile(path);
    // The picture's random bytes are stored as they are; flip one in the middle of them.
    const int at = bytes.indexOf(m_picture.mid(150 * 1024, 32));
    ASSERT_GT(at, 0);
    bytes[at + 7] = char(bytes[at + 7] ^ 0x40);
    ASSERT_TRUE(writeFile(path, bytes));
    EXPECT_FALSE(ZipPackageHandle::checkEngineervalid(path));
    EXPECT_FALSE(ZipPackageHandle::checkZipFileValid(path));
    EngineerPacketInfo info;
    info.m_strFilePath = path;
    EXPECT_FALSE(ZipPackageHandle::getZipFileEngineerInfo(info));
    EXPECT_TRUE(ZipPackageHandle::extractEntryUnder(path, "BKG/BKG_0.png", m_dir.filePath("out")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("out/BKG/BKG_0.png")));
}

// A link planted in the output folder does not lead an entry out of it: the entry is
// refused and nothing is written where the link points.
TEST_F(ZipPackageTest, aLinkInTheOutputFolderDoesNotLeadAnEntryOutOfIt)
{
    const QString path = pack("Project1.korvopro");
    const QString out = m_dir.filePath("out");
    const QString elsewhere = m_dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, out + "/BKG"));
    EXPECT_TRUE(ZipPackageHandle::extractEntryUnder(path, "BKG/BKG_0.png", out).isEmpty());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    // Without the link the same entry comes out.
    ASSERT_TRUE(QFile::remove(out + "/BKG"));
    EXPECT_EQ(ZipPackageHandle::extractEntryUnder(path, "BKG/BKG_0.png", out), out + "/BKG/BKG_0.png");
    EXPECT_EQ(readFile(out + "/BKG/BKG_0.png"), m_picture);
}

// A file whose comment lost its keys is not read, even by a caller that holds its checksum.
TEST_F(ZipPackageTest, aCommentWithoutItsKeysIsNotReadEvenWithAKnownChecksum)
{
    const QString path = pack("Project1.korvopro");
    EngineerPacketInfo info;
    info.m_strFilePath = path;
    ASSERT_TRUE(ZipPackageHandle::getZipFileEngineerInfo(info));
    ASSERT_TRUE(ZipPackageHandle::setZipFileComment(path, R"({"Checksum":")" + info.m_strMD5 + R"("})"));
    EXPECT_FALSE(ZipPackageHandle::getZipFileEngineerInfo(info));
}

TEST_F(ZipPackageTest, aFailedPackKeepsTheEarlierFile)
{
    const QString path = pack("Project1.korvopro");
    const QByteArray before = readFile(path);
    EngineerPacketInfo info;
    info.m_strFilePath = path;
    EXPECT_FALSE(ZipPackageHandle::createEngineerZipFile(m_dir.filePath("no such folder"), info));
    EXPECT_EQ(readFile(path), before);
}

// A folder whose pack the import would refuse (here a preset larger than a preset may
// be) fails the pack rather than leaving a file that no import takes: the earlier file
// of that name stays, and no half-made archive is left beside it.
TEST_F(ZipPackageTest, aPackTheImportWouldRefuseFailsAndKeepsTheEarlierFile)
{
    const QString path = pack("Project1.korvopro");
    const QByteArray before = readFile(path);
    QByteArray preset(int(ZipPackageHandle::kMaxPresetBytes) + 1, Qt::Uninitialized);
    for (char& c : preset)
        c = char(QRandomGenerator::global()->bounded(256));
    ASSERT_TRUE(writeFile(m_source + "/Preset/2.NPst", preset));
    EngineerPacketInfo info;
    info.m_strFilePath = path;
    info.m_strProjectName = "Project1";
    EXPECT_FALSE(ZipPackageHandle::createEngineerZipFile(m_source, info));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Project1.korvopro"}));
}

TEST(ZipEntryNames, unsafeNamesAndKeysAreRecognised)
{
    for (const char* bad : {"../x.json", "/x.json", "C:/x.json", "BKG\\..\\x.png", "BKG/../../x.png", "a//b", "./x", ""}) {
        EXPECT_FALSE(ZipPackageHandle::isSafeEntryName(QString::fromLatin1(bad))) << bad;
    }
    EXPECT_FALSE(ZipPackageHandle::isSafeEntryName(QString("x") + QChar(0) + "y"));
    for (const char* good : {"192.168.0.10.json", "BKG/BKG_0.png", "Preset/", "LOGO/LOGO_12.png"}) {
        EXPECT_TRUE(ZipPackageHandle::isSafeEntryName(QString::fromLatin1(good))) << good;
    }
    // Names are bounded at 1024 characters.
    EXPECT_TRUE(ZipPackageHandle::isSafeEntryName(QString(1024, QLatin1Char('a'))));
    EXPECT_FALSE(ZipPackageHandle::isSafeEntryName(QString(1025, QLatin1Char('a'))));

    using Kind = ZipPackageHandle::EntryKind;
    struct Case
    {
        const char* name;
        Kind kind;
        bool keyValid;
        int key;
    };
    for (const Case& c : {Case{"BKG/BKG_10.png", Kind::Bkg, true, 10}, Case{"LOGO/LOGO_2.PNG", Kind::Logo, true, 2},
                          Case{"BKG/BKG_300.png", Kind::Bkg, false, -1}, Case{"BKG/BKG_x1.png", Kind::Bkg, false, -1},
                          Case{"logo/LOGO_2.png", Kind::StrayPicture, false, -1},
                          Case{"Preset/128.NPst", Kind::Preset, true, 128}, Case{"Preset/129.NPst", Kind::Preset, false, -1},
                          Case{"Preset/0.NPst", Kind::Preset, false, -1}, Case{"a.JSON", Kind::DeviceJson, false, -1},
                          Case{"BKG/a.json", Kind::Other, false, -1}, Case{"BKG/", Kind::Folder, false, -1},
                          // A preset needs both its folder and its suffix.
                          Case{"Preset/1.txt", Kind::Other, false, -1}, Case{"Other/1.NPst", Kind::Other, false, -1}}) {
        const auto entry = ZipPackageHandle::classifyEntry(QString::fromLatin1(c.name));
        EXPECT_EQ(entry.kind, c.kind) << c.name;
        EXPECT_EQ(entry.keyValid, c.keyValid) << c.name;
        if (c.keyValid) {
            EXPECT_EQ(entry.key, c.key) << c.name;
        }
    }
    EXPECT_TRUE(ZipPackageHandle::pictureSizeAllowed(QSize(16384, 16384)));
    EXPECT_FALSE(ZipPackageHandle::pictureSizeAllowed(QSize(16385, 1)));
    EXPECT_FALSE(ZipPackageHandle::pictureSizeAllowed(QSize(100000, 100000)));
    EXPECT_FALSE(ZipPackageHandle::pictureSizeAllowed(QSize(0, 10)));
}

// A sealed archive holding a link entry is no project: every check refuses it (Import
// Project does not copy it, the page does not list it), whether the link stands for a
// picture or for the description. The same entries as plain files pass.
TEST(ZipEntryLinks, aSealedArchiveWithALinkEntryFailsEveryCheck)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* what;
        bool jsonLink;
        bool pictureLink;
    } cases[] = {{"plain files", false, false}, {"a linked picture", false, true}, {"a linked description", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("%1.korvopro").arg(QLatin1String(c.what)));
        ASSERT_TRUE(writeZip(path, {ZipEntry{"192.168.0.10.json", c.jsonLink ? "/etc/passwd" : "{}", c.jsonLink},
                                    ZipEntry{"BKG/BKG_0.png", c.pictureLink ? "/etc/passwd" : "x", c.pictureLink}}));
        ASSERT_TRUE(sealZip(path));
        const bool plain = !c.jsonLink && !c.pictureLink;
        ZipPackageHandle::Refusal refusal = ZipPackageHandle::Refusal::None;
        EXPECT_EQ(ZipPackageHandle::checkEngineervalid(path, &refusal), plain);
        EXPECT_EQ(refusal, plain ? ZipPackageHandle::Refusal::None : ZipPackageHandle::Refusal::Damaged);
        EXPECT_EQ(ZipPackageHandle::checkZipFileValid(path), plain);
        Harrowk::Internal::EngineerPacketInfo info;
        info.m_strFilePath = path;
        EXPECT_EQ(ZipPackageHandle::getZipFileEngineerInfo(info), plain);
    }
}

} // namespace

// An archive may hold up to kMaxEntries entries; one more and it is refused before any
// entry is read.
TEST(ZipEntryCount, anArchiveOfTheMostEntriesPassesOneMoreIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int count : {ZipPackageHandle::kMaxEntries, ZipPackageHandle::kMaxEntries + 1}) {
        QList<ZipEntry> entries;
        for (int i = 0; i < count; ++i)
            entries << ZipEntry{QStringLiteral("Other/f%1.bin").arg(i), "x"};
        const QString path = dir.filePath(QStringLiteral("n%1.korvopro").arg(count));
        ASSERT_TRUE(writeZip(path, entries)) << count;
        QString reason;
        EXPECT_EQ(ZipPackageHandle::checkArchiveEntries(path, &reason), count == ZipPackageHandle::kMaxEntries)
            << count << " " << reason.toStdString();
    }
}

// Only the device's own document at the archive's top is taken out as JSON; a JSON file
// inside a folder of the archive is passed over and writes nothing.
TEST(ZipJsonExtraction, onlyTheTopLevelDocumentComesOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("p.korvopro");
    ASSERT_TRUE(writeZip(path, {ZipEntry{"Notes/extra.json", "{}"}, ZipEntry{"192.168.0.10.json", "{}"},
                                ZipEntry{"Preset/1.json", "{}"}}));
    const QString out = dir.filePath("out");
    EXPECT_EQ(ZipPackageHandle::extractJsonFile(path, out), QStringList({out + "/192.168.0.10.json"}));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"192.168.0.10.json"}));
}

// A link entry never comes out, not even as a file holding the link's target: its
// extraction fails, alone or as the device description.
TEST(ZipJsonExtraction, aLinkEntryIsNotWrittenOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("p.korvopro");
    ASSERT_TRUE(writeZip(path, {ZipEntry{"192.168.0.10.json", "/etc/passwd", true}}));
    const QString out = dir.filePath("out");
    EXPECT_TRUE(ZipPackageHandle::extractFile(path, "192.168.0.10.json", out + "/d.json").isEmpty());
    EXPECT_EQ(ZipPackageHandle::extractJsonFile(path, out), QStringList({QString()}));
    EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
}
