// The export and import threads on the demo device: the package's entries, the result
// codes, hostile archives, a failed offline import that changes nothing, and a round
// trip onto an offline copy.
#include "harrowktestsupport.h"

#include <engineerdocbackup.h>
#include <engineerdocload.h>

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>

#include <QBuffer>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <optional>

using Harrowk::Internal::EngineerDocBackup;
using Harrowk::Internal::EngineerDocLoad;
using Harrowk::Internal::EngineerPacketInfo;
using Harrowk::Internal::ZipPackageHandle;
using namespace harrowktest;

namespace {

const QString kIP = QStringLiteral("192.168.0.10");

class ProjectRunTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        m_documents.emplace();
        ASSERT_TRUE(m_documents->isValid());
        QDir(Core::ICore::deviceConfigFilePath()).removeRecursively();
        QDir(Core::ICore::ExtractJsonPath()).removeRecursively();
        ASSERT_TRUE(m_out.isValid());
        m_device = Model::testing::makeDemoDevice();
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
    }

    void TearDown() override
    {
        // Changes made on the worker threads reach the GUI thread's receivers queued:
        // deliver them while their devices still live.
        QCoreApplication::processEvents();
        ModelFixture::TearDown();
        m_documents.reset();
    }

    int exportTo(const QString& name, const QString& ip = kIP, EngineerDocBackup** keep = nullptr)
    {
        EngineerDocBackup backup(nullptr, QString());
        backup.setSavePath(m_out.path() + "/");
        backup.setDeviceIP(ip);
        backup.setProjectInfo(name, "comment");
        if (keep)
            *keep = &backup;
        backup.start();
        backup.wait();
        return backup.m_nErrorCode;
    }

    // Checks and, when they pass, the run; the code either way.
    int importFile(const QString& path, const QString& ip = kIP)
    {
        EngineerDocLoad load;
        load.setDeviceIP(ip);
        load.setFilePath(path);
        if (!load.checkDocIsvalid() || !load.checkInputAndOutputvalid())
            return load.errorCode();
        load.start();
        load.wait();
        return load.errorCode();
    }

    // A project of the demo device whose description went through `edit`, with extra entries.
    QString project(const QString& name, const std::function<void(QJsonObject&)>& edit = {},
                    const QList<ZipEntry>& extra = {})
    {
        QJsonObject description = m_device->serailize();
        if (edit)
            edit(description);
        QList<ZipEntry> entries{{kIP + ".json", QJsonDocument(description).toJson()}};
        entries << extra;
        const QString path = m_out.filePath(name);
        EXPECT_TRUE(writeZip(path, entries));
        EXPECT_TRUE(sealZip(path));
        return path;
    }

    std::optional<OwnDocuments> m_documents;
    QTemporaryDir m_out;
    std::shared_ptr<Model::Device> m_device;
};

QJsonObject withoutIdentity(QJsonObject o)
{
    for (const char* key : {"ip", "mask", "gateway", "mac", "id", "protocol"})
        o.remove(QLatin1String(key));
    for (const char* list : {"bkgs", "logos"}) {
        QJsonArray materials = o.value(QLatin1String(list)).toArray();
        for (int i = 0; i < materials.size(); ++i) {
            QJsonObject m = materials[i].toObject();
            m.remove("thumbKey");
            materials[i] = m;
        }
        o.insert(QLatin1String(list), materials);
    }
    return o;
}

TEST_F(ProjectRunTest, onlineExportPacksDescriptionPicturesAndPresets)
{
    m_device->setDeviceOnlineFlag(true);
    ASSERT_EQ(exportTo("Demo"), 0);
    const QString path = m_out.filePath("Demo.korvopro");
    ASSERT_TRUE(ZipPackageHandle::checkEngineervalid(path));
    QStringList names = ZipPackageHandle::getFileList(path);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) { return n.endsWith('/'); }),
                names.end());
    names.sort();
    EXPECT_EQ(names, QStringList({kIP + ".json", "BKG/BKG_0.png", "LOGO/LOGO_0.png", "Preset/1.NPst", "Preset/2.NPst"}));
    const QString scratch = m_out.filePath("x");
    for (const char* preset : {"Preset/1.NPst", "Preset/2.NPst"}) {
        const QByteArray bytes = readFile(ZipPackageHandle::extractEntryUnder(path, preset, scratch));
        ASSERT_GT(bytes.size(), 4) << preset;
        const quint32 length = (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
                               | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3]));
        EXPECT_EQ(length, quint32(bytes.size() - 4)) << preset;
        EXPECT_EQ(uchar(bytes[5]), QString(preset).mid(7, 1).toUInt()) << "key in the second header byte";
    }
    // The online device's resource folders are emptied again.
    EXPECT_TRUE(QDir(EngineerDocBackup::deviceFolderPath(kIP) + "BKG").isEmpty());
}

TEST_F(ProjectRunTest, exportCodes)
{
    // Offline, its BKG file missing: code 3 and the earlier file survives.
    const QByteArray earlier("earlier project");
    writeFile(m_out.filePath("Keep.korvopro"), earlier);
    EXPECT_EQ(exportTo("Keep"), EngineerDocBackup::OfflineSourceIncomplete);
    EXPECT_EQ(readFile(m_out.filePath("Keep.korvopro")), earlier);

    // A device that has gone: 7.
    EXPECT_EQ(exportTo("Gone", "10.0.0.99"), EngineerDocBackup::DeviceMissing);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Gone.korvopro")));

    // A cancel while a picture is asked for: 4, no package.
    m_device->setDeviceOnlineFlag(true);
    EngineerDocBackup* running = nullptr;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        if (records.front().api == control::Api::Query && running) {
            running->cancel();
            return false;
        }
        return true;
    });
    EXPECT_EQ(exportTo("Cancelled", kIP, &running), EngineerDocBackup::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Cancelled.korvopro")));
    control::CallRecorder::instance()->resetHandler();

    // A preset whose binary form cannot be built (more screens than its header counts):
    // 8, not a package holding a null preset.
    auto unbuildable = m_device->addPreset(3, Model::Preset::FromPVW);
    unbuildable->initPreset(QList<Model::PresetScreenElement>() << QVector<Model::PresetScreenElement>(256).toList());
    EXPECT_EQ(exportTo("NoPresets"), EngineerDocBackup::PresetFailed);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("NoPresets.korvopro")));
    m_device->removePreset(unbuildable);

    // A picture the store cannot deliver: 1, not a package with a hole.
    m_device->getBKGs().front().data()->setImageKey(QString(40, 'a'));
    EXPECT_EQ(exportTo("Hole"), EngineerDocBackup::BkgFailed);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Hole.korvopro")));
}

TEST_F(ProjectRunTest, importCheckCodes)
{
    const auto slotType = [](int pos, int type) {
        return [pos, type](QJsonObject& o) {
            QJsonArray cards = o["slots"].toArray();
            for (int i = 0; i < cards.size(); ++i) {
                QJsonObject s = cards[i].toObject();
                if (s["pos"].toInt() == pos)
                    s["type"] = type;
                cards[i] = s;
            }
            o["slots"] = cards;
        };
    };
    const QString damaged = project("damaged.korvopro");
    {
        // One byte inside the description's compressed data.
        QByteArray bytes = readFile(damaged);
        const int at = 30 + (kIP + ".json").size() + 200;
        bytes[at] = char(bytes[at] ^ 0x10);
        writeFile(damaged, bytes);
    }
    QString noJson = m_out.filePath("nojson.korvopro");
    ASSERT_TRUE(writeZip(noJson, {{"readme.txt", "x"}}) && sealZip(noJson));

    struct Case
    {
        const char* what;
        QString path;
        bool online;
        int code;
        QString ip;
    };
    const QList<Case> cases{
        {"missing file", m_out.filePath("none.korvopro"), false, 2, kIP},
        {"damaged entry", damaged, false, 2, kIP},
        {"unknown device", project("a.korvopro"), false, 5, "10.0.0.99"},
        {"no device description", noJson, false, 8, kIP},
        {"description out of range", project("b.korvopro", [](QJsonObject& o) { o["presets"] = QJsonArray{QJsonObject{{"keyNo", 300}}}; }), false, 8, kIP},
        {"other model", project("c.korvopro", [](QJsonObject& o) { o["modelId"] = 0x7502; }), false, 10, kIP},
        {"slot count online", project("d.korvopro", [](QJsonObject& o) { QJsonArray s = o["slots"].toArray(); s.removeLast(); o["slots"] = s; }), true, 3, kIP},
        {"types 3 and 5 off the multiviewer position", project("e.korvopro", slotType(2, 5)), true, 3, kIP},
        {"types 5 and 3 at the multiviewer position", project("f.korvopro", slotType(4, 3)), true, 0, kIP},
        {"any slots offline", project("g.korvopro", slotType(2, 5)), false, 0, kIP},
        {"newer protocol online", project("h.korvopro", [](QJsonObject& o) { o["protocol"] = 1.4; }), true, 12, kIP},
        {"equal protocol online", project("i.korvopro", [](QJsonObject& o) { o["protocol"] = 1.3; }), true, 0, kIP},
    };
    for (const Case& c : cases) {
        m_device->setDeviceOnlineFlag(c.online);
        EngineerDocLoad load;
        load.setDeviceIP(c.ip);
        load.setFilePath(c.path);
        const bool passed = load.checkDocIsvalid() && load.checkInputAndOutputvalid();
        EXPECT_EQ(passed, c.code == 0) << c.what;
        EXPECT_EQ(load.errorCode(), c.code) << c.what;
    }
}

TEST_F(ProjectRunTest, badGalleryKeysStopTheImport)
{
    for (const char* name : {"BKG/BKG_300.png", "BKG/BKG_x.png"}) {
        const QString path = project("k.korvopro", {}, {{QString::fromLatin1(name), pngHeader(8, 8)}});
        EXPECT_EQ(importFile(path), EngineerDocLoad::BadGallery) << name;
    }
}

TEST_F(ProjectRunTest, failedOfflineImportChangesNothing)
{
    // The offline device with its files on disk.
    Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize();
    const QString folder = EngineerDocBackup::deviceFolderPath(kIP);
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(folder + "BKG/BKG_0.png");
    writeFile(folder + "Preset/1.NPst", "old preset");
    const QJsonObject modelBefore = m_device->serailize();
    const auto diskBefore = snapshot(Core::ICore::deviceConfigFilePath());

    QImage good(16, 16, QImage::Format_ARGB32);
    good.fill(Qt::blue);
    QByteArray goodPng;
    {
        QBuffer buffer(&goodPng);
        buffer.open(QIODevice::WriteOnly);
        good.save(&buffer, "PNG");
    }
    const QList<ZipEntry> failing{{"BKG/BKG_0.png", goodPng}, {"Preset/1.NPst", "new"}, {"LOGO/LOGO_0.png", pngHeader(100000, 100000)}};
    const QString path = project("fail.korvopro", [](QJsonObject& o) { o["name"] = "Changed"; }, failing);
    EXPECT_EQ(importFile(path), EngineerDocLoad::BadPicture);
    EXPECT_EQ(m_device->serailize(), modelBefore);
    EXPECT_EQ(snapshot(Core::ICore::deviceConfigFilePath()), diskBefore);
}

TEST_F(ProjectRunTest, exportThenImportOntoAnOfflineCopySerialisesEqual)
{
    m_device->setDeviceOnlineFlag(true);
    ASSERT_EQ(exportTo("Round"), 0);
    QString error;
    auto copy = Model::Device::fromDescription(Model::testing::makeDemoDevice()->serailize(), error);
    ASSERT_TRUE(copy) << error.toStdString();
    copy->setIPAddress("192.168.0.20");
    copy->setName("Copy");
    copy->clearPreset();
    copy->clearMaterial();
    Model::DeviceList::instance()->append(copy);
    ASSERT_EQ(importFile(m_out.filePath("Round.korvopro"), "192.168.0.20"), 0);
    QJsonObject mine = withoutIdentity(m_device->serailize());
    QJsonObject theirs = withoutIdentity(copy->serailize());
    mine.remove("online");
    theirs.remove("online");
    EXPECT_EQ(QJsonDocument(theirs).toJson().toStdString(), QJsonDocument(mine).toJson().toStdString());
    const QString folder = EngineerDocBackup::deviceFolderPath("192.168.0.20");
    for (const char* file : {"BKG/BKG_0.png", "LOGO/LOGO_0.png", "Preset/1.NPst", "Preset/2.NPst"})
        EXPECT_TRUE(QFileInfo::exists(folder + file)) << file;
    EXPECT_FALSE(copy->getBKGs().front().data()->thumbKey().isEmpty());
    // The scratch folder is emptied after the import.
    EXPECT_TRUE(QDir(EngineerDocLoad::scratchFolder()).isEmpty());
}

TEST_F(ProjectRunTest, hostileArchivesWriteNothingOutsideTheScratchFolder)
{
    const QString home = Model::testing::ModelFixture::homeFolder();
    const QString scratch = EngineerDocLoad::scratchFolder();
    const QByteArray description = QJsonDocument(m_device->serailize()).toJson();
    struct Case
    {
        const char* what;
        ZipEntry entry;
    };
    const QList<Case> cases{
        {"parent name", {"../x.json", "{}"}},
        {"absolute name", {"/x.json", "{}"}},
        {"drive letter", {"C:/x.json", "{}"}},
        {"backslashes", {"BKG\\..\\x.png", "x"}},
        {"climbing name", {"BKG/../../x.png", "x"}},
        {"symbolic link", {"BKG/BKG_0.png", home.toUtf8() + "/victim", true}},
        {"10 GiB declared", {"BKG/BKG_0.png", QByteArray(1024, 'z'), false, 10ull << 30}},
        {"100000 x 100000 picture", {"BKG/BKG_0.png", pngHeader(100000, 100000)}},
    };
    writeFile(home + "/victim", "victim");
    for (const Case& c : cases) {
        const auto before = snapshot(home, scratch);
        const QString path = m_out.filePath("hostile.korvopro");
        QFile::remove(path);
        ASSERT_TRUE(writeZip(path, {{kIP + ".json", description}, c.entry})) << c.what;
        ASSERT_TRUE(sealZip(path)) << c.what;
        const int code = importFile(path);
        EXPECT_NE(code, 0) << c.what;
        ZipPackageHandle::extractJsonFile(path, scratch);
        ZipPackageHandle::extractEntryUnder(path, c.entry.name, scratch);
        EXPECT_EQ(snapshot(home, scratch), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists("/x.json")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(scratch).absolutePath() + "/x.json")) << c.what;
        EXPECT_EQ(readFile(home + "/victim"), "victim") << c.what;
    }
}

} // namespace
