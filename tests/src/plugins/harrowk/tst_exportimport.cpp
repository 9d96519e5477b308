// The export and import threads on the demo device: the package's entries, the result
// codes, hostile archives, archives beyond the unpack bounds, an offline import that
// changes nothing when any of its steps fails, and a round
// trip onto an offline copy.
#include "demodevicefixture.h"
#include "harrowktestsupport.h"

#include <engineerdocbackup.h>
#include <engineerdocload.h>

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>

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

// Runs exports and imports from start to finish against one demo device and judges them by result
// code, by package entries and by what is left in the model and on disk. The helpers block until a
// run is over, so a test can compare state straight after the call. Most import cases start from a
// package made of the device's own description, with just the field or entry under test altered,
// so a refusal points at that change. The tests share the fixture's device and output folder, and
// also reach process-wide state: the device list, the call handler and the global settings. What a
// test changes there has to be put back before a later step relies on it.
const QString kIP = QStringLiteral("192.168.0.10");

class ProjectRunTest : public DemoDeviceFixture
{
protected:
    // Runs one export to its end and returns its code. `keep` receives the address of the local
    // export object, which is gone once this returns, so only code that runs during the export,
    // such as a call handler, may use the pointer.
    int exportTo(const QString& name, const QString& ip = kIP, EngineerDocBackup** keep = nullptr)
    {
        EngineerDocBackup backup(nullptr, QString());
        backup.setSavePath(m_out.path() + "/");
        backup.setDeviceIP(ip);
        backup.setProjectInfo(name, "comment");
        if (keep)
            *keep = &backup;
        // The pointer is handed out before the thread starts, because a handler may need it at the
        // thread's first device call.
        backup.start();
        // The code is read after the wait, as the thread may still be setting it before then, and
        // a running thread object must not be destroyed.
        backup.wait();
        return backup.m_nErrorCode;
    }

    // Checks and, when they pass, the run; the code either way. `beforeApply` runs once
    // the thread has ended and before the queued call of an offline import.
    int importFile(const QString& path, const QString& ip = kIP, EngineerDocLoad::DiskSteps steps = {},
                   const std::function<void(EngineerDocLoad&)>& beforeApply = {})
    {
        EngineerDocLoad load;
        load.setDeviceIP(ip);
        load.setFilePath(path);
        load.setDiskSteps(std::move(steps));
        // The second check runs only if the first passes, so the code returned is that of the
        // first check to refuse the file, and the thread is not started.
        if (!load.checkDocIsvalid() || !load.checkInputAndOutputvalid())
            return load.errorCode();
        load.start();
        // Waiting blocks this thread's event loop, so a call queued to it stays pending until
        // processEvents. That gap is where `beforeApply` can cancel the run or remove the device.
        load.wait();
        if (beforeApply)
            beforeApply(load);
        // An offline import ends in a queued call on this thread.
        QCoreApplication::processEvents();
        // Read after the events have run: the queued call can still turn a finished thread into a
        // failure, such as a cancel or a missing device.
        return load.errorCode();
    }

    // The offline device's files on disk: its description, a BKG picture and a preset.
    void writeOfflineDevice()
    {
        // No LOGO folder is made here. The count of five folder moves in the offline failure test
        // depends on that.
        Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize();
        const QString folder = EngineerDocBackup::deviceFolderPath(kIP);
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QDir().mkpath(folder + "BKG");
        EXPECT_TRUE(picture.save(folder + "BKG/BKG_0.png"));
        writeFile(folder + "Preset/1.NPst", "old preset");
    }

    // A project of the demo device whose description went through `edit`, with extra entries.
    QString project(const QString& name, const std::function<void(QJsonObject&)>& edit = {},
                    const QList<ZipEntry>& extra = {})
    {
        // The edit works on a copy of the description, so the device itself keeps its values.
        QJsonObject description = m_device->serailize();
        if (edit)
            edit(description);
        // The description is the first entry. The damaged case of importCheckCodes finds its data
        // by an offset from the start of the file, so extra entries must come after it.
        QList<ZipEntry> entries{{kIP + ".json", QJsonDocument(description).toJson()}};
        entries << extra;
        const QString path = m_out.filePath(name);
        // These are EXPECTs because an ASSERT needs a function that returns void. After a failure
        // here the path is still returned and the test goes on.
        EXPECT_TRUE(writeZip(path, entries));
        EXPECT_TRUE(sealZip(path));
        return path;
    }

};

// Random bytes hardly compress, so an entry made of them takes about as much room packed as
// unpacked and stays clear of the ratio bounds.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Drops what may differ between two devices holding the same project. The name is not among these
// keys, so a comparison still covers it.
QJsonObject withoutIdentity(QJsonObject o)
{
    for (const char* key : {"ip", "mask", "gateway", "mac", "id", "protocol"})
        o.remove(QLatin1String(key));
    for (const char* list : {"bkgs", "logos"}) {
        QJsonArray materials = o.value(QLatin1String(list)).toArray();
        for (int i = 0; i < materials.size(); ++i) {
            QJsonObject m = materials[i].toObject();
            m.remove("thumbKey");
            // toObject() gives a copy, so the changed object has to go back into the array, and
            // the array back into the description below. A list that is absent comes out as an
            // empty one, so the two compare equal.
            materials[i] = m;
        }
        o.insert(QLatin1String(list), materials);
    }
    return o;
}

TEST_F(ProjectRunTest, onlineExportPacksDescriptionPicturesAndPresets)
{
    readOnline();
    ASSERT_EQ(exportTo("Demo"), 0);
    const QString path = m_out.filePath("Demo.korvopro");
    ASSERT_TRUE(ZipPackageHandle::checkEngineervalid(path));
    QStringList names = ZipPackageHandle::getFileList(path);
    // The listing may hold folder entries, whose names end in a slash; they are dropped so that
    // the comparison is about files.
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) { return n.endsWith('/'); }),
                names.end());
    // The order of entries in the package is not part of the test. Sorted, the address comes first
    // because digits sort before letters.
    names.sort();
    EXPECT_EQ(names, QStringList({kIP + ".json", "BKG/BKG_0.png", "LOGO/LOGO_0.png", "Preset/1.NPst", "Preset/2.NPst"}));
    const QString scratch = m_out.filePath("x");
    for (const char* preset : {"Preset/1.NPst", "Preset/2.NPst"}) {
        const QByteArray bytes = readFile(ZipPackageHandle::extractEntryUnder(path, preset, scratch));
        ASSERT_GT(bytes.size(), 4) << preset;
        // The count is stored high byte first: 00 00 01 2C is 300, for a file of 304 bytes. The
        // casts to uchar matter where char is signed, as a byte of 0xFF would otherwise spread its
        // sign over the higher bits.
        const quint32 length = (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
                               | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3]));
        EXPECT_EQ(length, quint32(bytes.size() - 4)) << preset;
        // Index 5 is the second byte after the 4-byte count. "Preset/" is seven characters long,
        // so mid(7, 1) takes the digit of the file name: 1 for "Preset/1.NPst".
        EXPECT_EQ(uchar(bytes[5]), QString(preset).mid(7, 1).toUInt()) << "key in the second header byte";
    }
    // The online device's resource folders are emptied again.
    EXPECT_TRUE(QDir(EngineerDocBackup::deviceFolderPath(kIP) + "BKG").isEmpty());
}

// The steps share one device and depend on their order: the offline case comes before readOnline,
// and each later step first clears or replaces what the one before it set up. The codes in the
// comments are the values of the named constants.
TEST_F(ProjectRunTest, exportCodes)
{
    // Offline, its BKG file missing: code 3 and the earlier file survives.
    const QByteArray earlier("earlier project");
    // A file of the same name is put there first, to show that a failed export does not replace or
    // delete what the user already had.
    writeFile(m_out.filePath("Keep.korvopro"), earlier);
    EXPECT_EQ(exportTo("Keep"), EngineerDocBackup::OfflineSourceIncomplete);
    EXPECT_EQ(readFile(m_out.filePath("Keep.korvopro")), earlier);

    // A device that has gone: 7.
    EXPECT_EQ(exportTo("Gone", "10.0.0.99"), EngineerDocBackup::DeviceMissing);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Gone.korvopro")));

    // A cancel while a picture is asked for: 4, no package.
    readOnline();
    EngineerDocBackup* running = nullptr;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        if (records.front().api == control::Api::Query && running) {
            // The query is refused as well as the run cancelled, so the run meets both a failed
            // picture and a cancel. Code 4 shows that the cancel decides; the next step has the
            // refusal alone and gets 1.
            running->cancel();
            return false;
        }
        return true;
    });
    EXPECT_EQ(exportTo("Cancelled", kIP, &running), EngineerDocBackup::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Cancelled.korvopro")));

    // A picture the device refuses, with no cancel asked: 1, and the export stops there.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString&) {
        return records.front().api != control::Api::Query;
    });
    EXPECT_EQ(exportTo("Refused"), EngineerDocBackup::BkgFailed);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Refused.korvopro")));
    // With the refusing handler still in place, the next export would stop at a picture and not
    // reach its presets.
    control::CallRecorder::instance()->resetHandler();

    // A preset whose binary form cannot be built (more screens than its header counts):
    // 8, not a package holding a null preset.
    auto unbuildable = m_device->addPreset(3, Model::Preset::FromPVW);
    unbuildable->initPreset(QList<Model::PresetScreenElement>() << QVector<Model::PresetScreenElement>(256).toList());
    EXPECT_EQ(exportTo("NoPresets"), EngineerDocBackup::PresetFailed);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("NoPresets.korvopro")));
    // Taken out again so that the last export has no unbuildable preset left and can fail only for
    // its picture.
    m_device->removePreset(unbuildable);

    // A picture the store cannot deliver: 1, not a package with a hole.
    m_device->getBKGs().front().data()->setImageKey(QString(40, 'a'));
    // The device keeps the bad image key, so a step that needs a working export has to come before
    // this one.
    EXPECT_EQ(exportTo("Hole"), EngineerDocBackup::BkgFailed);
    EXPECT_FALSE(QFileInfo::exists(m_out.filePath("Hole.korvopro")));
}

// An offline device's export packs the pictures in its folder: with all of them there it
// packs, and with any one missing (a background or a logo) it fails with code 3 and
// leaves no package.
TEST_F(ProjectRunTest, anOfflineExportNeedsEveryPictureInTheDevicesFolder)
{
    // The keys for the file names come from front(), which must not be called on an empty list.
    ASSERT_FALSE(m_device->getBKGs().empty());
    ASSERT_FALSE(m_device->getLogos().empty());
    writeOfflineDevice();
    const QString folder = EngineerDocBackup::deviceFolderPath(kIP);
    const QString bkg = QStringLiteral("BKG/BKG_%1.png").arg(m_device->getBKGs().front().data()->getKeyNo());
    const QString logo = QStringLiteral("LOGO/LOGO_%1.png").arg(m_device->getLogos().front().data()->getKeyNo());
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const struct
    {
        const char* name;
        QString missing; // empty: every picture is there
        int code;
    } cases[] = {
        {"Whole", QString(), 0},
        {"NoBkg", bkg, EngineerDocBackup::OfflineSourceIncomplete},
        {"NoLogo", logo, EngineerDocBackup::OfflineSourceIncomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both pictures are written anew in each round, since the round before may have removed
        // one. Each case therefore lacks exactly the file it names.
        for (const QString& file : {bkg, logo}) {
            // QImage::save does not create folders, and the device has no LOGO folder yet.
            QDir().mkpath(QFileInfo(folder + file).absolutePath());
            ASSERT_TRUE(picture.save(folder + file));
        }
        if (!c.missing.isEmpty()) {
            ASSERT_TRUE(QFile::remove(folder + c.missing));
        }
        EXPECT_EQ(exportTo(c.name), c.code);
        // Each case exports under its own name, so a package left by an earlier case cannot be
        // mistaken for this one's.
        EXPECT_EQ(QFileInfo::exists(m_out.filePath(QStringLiteral("%1.korvopro").arg(c.name))), c.code == 0);
    }
}

// Covers the checks alone: no case starts the run, so the cases that pass do not change the device
// for those after them.
TEST_F(ProjectRunTest, importCheckCodes)
{
    // Builds an edit that sets the type of the card at one position. If no card has that position,
    // the description stays as it was and the case would test nothing.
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
        // A zip entry's local header has 30 fixed bytes followed by its name. "192.168.0.10.json"
        // is 17 characters, so the changed byte is at 30 + 17 + 200 = 247.
        const int at = 30 + (kIP + ".json").size() + 200;
        // Flipping a bit changes the byte whatever its value; writing a fixed value might match
        // what is there. This comes after sealing, so the seal was made for the undamaged bytes.
        bytes[at] = char(bytes[at] ^ 0x10);
        writeFile(damaged, bytes);
    }
    QString noJson = m_out.filePath("nojson.korvopro");
    // The file is sealed like a proper project, so the missing description is the reason for its
    // refusal: code 8 and not the 2 of a damaged file.
    ASSERT_TRUE(writeZip(noJson, {{"readme.txt", "x"}}) && sealZip(noJson));
    // A description entry that holds a JSON list instead of an object.
    QString listJson = m_out.filePath("listjson.korvopro");
    ASSERT_TRUE(writeZip(listJson, {{kIP + ".json", "[1, 2]"}}) && sealZip(listJson));

    struct Case
    {
        const char* what;
        QString path;
        bool online;
        int code;
        QString ip;
    };
    // The packages are built with this list, before the loop switches the device online or
    // offline, so they all start from the same description. Slots and protocol are judged against
    // an online device: the same slotType(2, 5) edit gives 3 online and 0 offline.
    const QList<Case> cases{
        {"missing file", m_out.filePath("none.korvopro"), false, 2, kIP},
        {"damaged entry", damaged, false, 2, kIP},
        {"unknown device", project("a.korvopro"), false, 5, "10.0.0.99"},
        {"no device description", noJson, false, 8, kIP},
        {"description not an object", listJson, false, 8, kIP},
        {"description out of range", project("b.korvopro", [](QJsonObject& o) { o["presets"] = QJsonArray{QJsonObject{{"keyNo", 300}}}; }), false, 8, kIP},
        // Preset keys run from 1, and a key number is a whole number.
        {"preset key 0", project("b0.korvopro", [](QJsonObject& o) { o["presets"] = QJsonArray{QJsonObject{{"keyNo", 0}}}; }), false, 8, kIP},
        {"fractional preset key", project("b1.korvopro", [](QJsonObject& o) { o["presets"] = QJsonArray{QJsonObject{{"keyNo", 2.5}}}; }), false, 8, kIP},
        {"other model", project("c.korvopro", [](QJsonObject& o) { o["modelId"] = 0x7502; }), false, 10, kIP},
        {"slot count online", project("d.korvopro", [](QJsonObject& o) { QJsonArray s = o["slots"].toArray(); s.removeLast(); o["slots"] = s; }), true, 3, kIP},
        {"types 3 and 5 off the multiviewer position", project("e.korvopro", slotType(2, 5)), true, 3, kIP},
        {"types 5 and 3 at the multiviewer position", project("f.korvopro", slotType(4, 3)), true, 0, kIP},
        {"any slots offline", project("g.korvopro", slotType(2, 5)), false, 0, kIP},
        {"newer protocol online", project("h.korvopro", [](QJsonObject& o) { o["protocol"] = 1.4; }), true, 12, kIP},
        {"equal protocol online", project("i.korvopro", [](QJsonObject& o) { o["protocol"] = 1.3; }), true, 0, kIP},
    };
    for (const Case& c : cases) {
        // The state is set for each case, as the case before may have left the device the other
        // way round.
        if (c.online)
            readOnline();
        else
            m_device->setDeviceOnlineFlag(false);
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
    const QJsonObject before = m_device->serailize();
    // The new name makes a partly applied import visible; with an unedited description the model
    // would compare equal even if it had been taken over.
    const auto renamed = [](QJsonObject& o) { o["name"] = "Changed"; };
    for (const char* name : {"BKG/BKG_300.png", "BKG/BKG_x.png"}) {
        const QString path = project("k.korvopro", renamed, {{QString::fromLatin1(name), pngHeader(8, 8)}});
        EXPECT_EQ(importFile(path), EngineerDocLoad::BadGallery) << name;
        EXPECT_EQ(m_device->serailize(), before) << name;
    }
}

// Makes one offline step after another fail and compares model, disk and scratch folder with their
// state at the start. The same `before` values serve all failing runs, so each run must leave
// things as they were for the next one to mean anything.
TEST_F(ProjectRunTest, aFailureAtAnyOfflineStepLeavesModelAndFolderAsTheyWere)
{
    writeOfflineDevice();
    const QJsonObject modelBefore = m_device->serailize();
    const auto diskBefore = snapshot(Core::ICore::deviceConfigFilePath());
    // Blue at 16 by 16, where the device's own picture is red at 64 by 32, so a replaced file
    // shows up in the snapshot.
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        blue.save(&buffer, "PNG");
    }
    const auto changed = [](QJsonObject& o) { o["name"] = "Changed"; };
    const QString path = project("steps.korvopro", changed,
                                 {{"BKG/BKG_0.png", png}, {"LOGO/LOGO_0.png", png}, {"Preset/1.NPst", "new"}});
    // Until the queued call on the GUI thread the device is untouched.
    const auto untouchedOnTheThread = [&](EngineerDocLoad&) {
        // Passed as `beforeApply`, so it looks after the thread has ended and before the queued
        // call has run.
        EXPECT_EQ(m_device->serailize(), modelBefore);
        EXPECT_EQ(snapshot(Core::ICore::deviceConfigFilePath()), diskBefore);
    };
    const auto unchanged = [&](const char* what) {
        EXPECT_EQ(m_device->serailize(), modelBefore) << what;
        EXPECT_EQ(snapshot(Core::ICore::deviceConfigFilePath()), diskBefore) << what;
        EXPECT_TRUE(QDir(EngineerDocLoad::scratchFolder()).isEmpty()) << what;
    };

    // The other two entries are acceptable, so files that could have been taken over are present
    // when the last picture is refused.
    const QString badPicture = project("fail.korvopro", changed,
                                       {{"BKG/BKG_0.png", png}, {"Preset/1.NPst", "new"},
                                        {"LOGO/LOGO_0.png", pngHeader(100000, 100000)}});
    EXPECT_EQ(importFile(badPicture), EngineerDocLoad::BadPicture);
    unchanged("a staged picture fails its check");
    EngineerDocLoad::DiskSteps noWrite;
    noWrite.writeModel = [] { return false; };
    EXPECT_EQ(importFile(path, kIP, noWrite, untouchedOnTheThread), EngineerDocLoad::OfflineWriteFailed);
    unchanged("the model cannot be written");
    // The thread has already ended when this cancel arrives, so it is the queued call that has to
    // notice it.
    EXPECT_EQ(importFile(path, kIP, {}, [](EngineerDocLoad& load) { load.cancel(); }), EngineerDocLoad::Cancelled);
    unchanged("cancelled before the device takes the project");
    // The device leaves the list while the project waits for the GUI thread.
    const auto device = m_device;
    EXPECT_EQ(importFile(path, kIP, {}, [&](EngineerDocLoad&) { Model::DeviceList::instance()->remove(device); }),
              EngineerDocLoad::DeviceMissing);
    // Put back before the comparison and the imports that follow, which find the device by its
    // address.
    Model::DeviceList::instance()->append(device);
    unchanged("the device gone before it takes the project");
    // Each folder move in turn fails (the device's own folders out, the staged ones in).
    int moves = 0;
    // The loop has no fixed end: round n lets the nth move fail and stops at the first round with
    // fewer than n moves. With five moves, rounds 1 to 5 fail; round 6 counts 5 calls, 5 < 6, and
    // is the import that succeeds. A move added to the import is therefore tried without changing
    // the loop.
    for (int failing = 1;; ++failing) {
        int call = 0;
        EngineerDocLoad::DiskSteps steps;
        steps.rename = [&call, failing](const QString& from, const QString& to) {
            // The counter goes up first, and on a match the real rename is skipped, so the chosen
            // move does nothing and reports failure. Calls after it go through again, because the
            // count no longer matches.
            return ++call != failing && QDir().rename(from, to);
        };
        const int code = importFile(path, kIP, steps, untouchedOnTheThread);
        if (call < failing) {
            EXPECT_EQ(code, 0);
            moves = call;
            break;
        }
        EXPECT_EQ(code, EngineerDocLoad::OfflineWriteFailed) << failing;
        unchanged(qPrintable(QStringLiteral("move %1 fails").arg(failing)));
    }
    // Two out because writeOfflineDevice makes BKG and Preset but no LOGO; three in because the
    // package brings all three.
    EXPECT_EQ(moves, 5) << "BKG and Preset out, three folders in";
    // The last round was the successful import, so these checks of the new state must stay after
    // the loop.
    EXPECT_EQ(m_device->getName(), QStringLiteral("Changed"));
    EXPECT_EQ(readFile(EngineerDocBackup::deviceFolderPath(kIP) + "Preset/1.NPst"), QByteArray("new"));
}

// The device leaves the list after the checks, before the run: the run stops with the
// device missing, touches nothing and leaves no unpacked files.
TEST_F(ProjectRunTest, aDeviceGoneBeforeTheRunStopsIt)
{
    m_device->setDeviceOnlineFlag(false);
    const QJsonObject modelBefore = m_device->serailize();
    const QString path = project("gone.korvopro", [](QJsonObject& o) { o["name"] = "Changed"; });
    // Written out without importFile, because the device has to leave the list between the checks
    // and the start, and importFile gives no access to that point.
    EngineerDocLoad load;
    load.setDeviceIP(kIP);
    load.setFilePath(path);
    ASSERT_TRUE(load.checkDocIsvalid() && load.checkInputAndOutputvalid());
    const auto device = m_device;
    Model::DeviceList::instance()->remove(device);
    load.start();
    // The wait is limited to 30 seconds, so a thread that hangs fails the test and does not block
    // it for good.
    ASSERT_TRUE(load.wait(30000));
    // Lets a call the thread may have queued run before the comparison; otherwise a late change to
    // the model would go unnoticed.
    QCoreApplication::processEvents();
    Model::DeviceList::instance()->append(device);
    EXPECT_EQ(load.errorCode(), EngineerDocLoad::DeviceMissing);
    EXPECT_EQ(device->serailize(), modelBefore);
    EXPECT_TRUE(QDir(EngineerDocLoad::scratchFolder()).isEmpty());
}

TEST_F(ProjectRunTest, archivesBeyondTheUnpackBoundsAreRefusedBeforeAnythingIsWritten)
{
    Zelk::ExtensionSystem::PluginManager manager;
    QTemporaryDir settingsFolder;
    // The settings live in a temporary folder, so the bounds set here do not reach the user's own
    // settings.
    QSettings system(settingsFolder.filePath("Tiven.ini"), QSettings::IniFormat);
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(&system);
    writeOfflineDevice();
    const QJsonObject modelBefore = m_device->serailize();
    const auto diskBefore = snapshot(Core::ICore::deviceConfigFilePath());
    const QByteArray noise = randomBytes(150000);
    QList<ZipEntry> fourBig;
    // Each entry holds 4096 bytes and declares 500 MiB, 128000 times as much. The four declare
    // just under 2 GiB, below the default bound of 4 GiB, so the ratio is what refuses them.
    for (int key = 0; key < 4; ++key)
        fourBig << ZipEntry{QStringLiteral("BKG/BKG_%1.png").arg(key), noise.left(4096), false, 500ull << 20};
    QList<ZipEntry> manySmall;
    // Each entry declares a modest 64000 bytes, but together they claim 64,000,000 from 10,000
    // bytes of data. Only a check on the whole file can see this.
    for (int i = 0; i < 1000; ++i)
        manySmall << ZipEntry{QStringLiteral("Other/f%1.bin").arg(i), "0123456789", false, 64000};
    struct Case
    {
        const char* what;
        QList<ZipEntry> extra;
        quint64 limit; // 0: no setting
        quint64 free;
        int code;
    };
    // In the second case 10 MiB from 4096 bytes is 2560 times, yet the 150000 bytes of noise
    // beside it bring the whole file to about 70 times, under its 200. Where free space is not the
    // subject it is 1 TiB, so it cannot be the cause. The preset is one byte over its limit. A
    // limit of ~0 stands for a setting that holds text.
    const QList<Case> cases{
        {"four entries of 500 MiB in a small file", fourBig, 0, 1ull << 40, EngineerDocLoad::PackingRatioTooHigh},
        {"one entry 2500 times its packed size, the whole file within the ratio",
         {{"BKG/BKG_0.png", noise.left(4096), false, 10ull << 20}, {"LOGO/LOGO_0.png", noise}}, 0, 1ull << 40,
         EngineerDocLoad::PackingRatioTooHigh},
        {"small entries, the whole file over 200 times its size", manySmall, 0, 1ull << 40,
         EngineerDocLoad::PackingRatioTooHigh},
        {"more than the set bound", {{"BKG/BKG_0.png", noise}}, 100000, 1ull << 40, EngineerDocLoad::UnpackedTooLarge},
        {"within a bound that is no number", {{"BKG/BKG_0.png", noise}}, ~0ull, 1ull << 40, 0},
        {"more than the free space", {{"BKG/BKG_0.png", noise}}, 0, 100000, EngineerDocLoad::NoDiskSpace},
        {"a preset over 1 MiB", {{"Preset/1.NPst", randomBytes((1 << 20) + 1)}}, 0, 1ull << 40, EngineerDocLoad::BadFile},
    };
    for (const Case& c : cases) {
        // Removed in each round, so a case with limit 0 gets the default and not the bound of the
        // case before.
        system.remove("ProjectFile/MaxUnpackedBytes");
        if (c.limit == ~0ull)
            system.setValue("ProjectFile/MaxUnpackedBytes", "lots");
        else if (c.limit)
            system.setValue("ProjectFile/MaxUnpackedBytes", c.limit);
        EngineerDocLoad::DiskSteps steps;
        const quint64 free = c.free;
        // A fixed answer for the free space keeps the result independent of the disk the test runs
        // on.
        steps.freeBytes = [free](const QString&) { return free; };
        EngineerDocLoad load;
        load.setDeviceIP(kIP);
        load.setFilePath(project("bounds.korvopro", {}, c.extra));
        load.setDiskSteps(steps);
        // The run is not started: the bounds have to be enforced by the checks, before anything is
        // unpacked.
        const bool passed = load.checkDocIsvalid() && load.checkInputAndOutputvalid();
        EXPECT_EQ(load.errorCode(), c.code) << c.what;
        EXPECT_EQ(passed, c.code == 0) << c.what;
        if (c.code == EngineerDocLoad::NoDiskSpace) {
            EXPECT_GT(load.neededBytes(), 150000u) << c.what;
            EXPECT_EQ(load.freeBytes(), 100000u) << c.what;
        }
        if (!passed) {
            EXPECT_TRUE(QDir(EngineerDocLoad::scratchFolder()).isEmpty()) << c.what;
            EXPECT_EQ(m_device->serailize(), modelBefore) << c.what;
            EXPECT_EQ(snapshot(Core::ICore::deviceConfigFilePath()), diskBefore) << c.what;
        }
    }
    EXPECT_EQ(ZipPackageHandle::maxUnpackedBytes(), 4ull << 30) << "a bound that is no number";
    system.remove("ProjectFile/MaxUnpackedBytes");
    // The settings object is local to this test, so the global pointer to it is withdrawn before
    // it goes out of scope.
    Zelk::ExtensionSystem::PluginManager::setGlobalSettings(nullptr);
    EXPECT_EQ(ZipPackageHandle::maxUnpackedBytes(), 4ull << 30) << "no system settings";
}

// An imported picture's thumbnail is the one the device gives a picture of that size: a
// tenth of each side in the middle sizes, about 512 by 512 pixels' worth above them, and
// never less than one pixel a side.
TEST_F(ProjectRunTest, anImportedPictureGetsTheThumbnailOfItsSize)
{
    // 1024 x 512 is twice the 262144 pixels of 512 x 512, so each side shrinks by the root of 2,
    // to 724 x 362. 16000 x 8 has fewer pixels than that and takes a tenth, 1600 x 0.8, where the
    // height is held at 1. 512 x 512 lies on the edge and keeps its size.
    const struct
    {
        QSize picture, thumb;
    } cases[] = {
        {{256, 256}, {256, 256}}, {{300, 300}, {30, 30}},   {{512, 512}, {512, 512}},
        {{1024, 512}, {724, 362}}, {{16000, 8}, {1600, 1}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString size = QStringLiteral("%1x%2").arg(c.picture.width()).arg(c.picture.height());
        const QString path = project(QStringLiteral("thumb%1.korvopro").arg(++n), {}, {{"BKG/BKG_0.png", png(c.picture)}});
        ASSERT_EQ(importFile(path), 0) << size.toStdString();
        // One picture, though the cases import one after another: an import replaces the device's
        // pictures and does not add to them.
        ASSERT_EQ(m_device->getBKGs().size(), 1) << size.toStdString();
        const QString key = m_device->getBKGs().front().data()->thumbKey();
        // An image that cannot be loaded has size 0 x 0, so a thumbnail missing from the store
        // fails here too.
        EXPECT_EQ(QImage(Model::Materail::storeFolder() + "/" + key).size(), c.thumb) << size.toStdString();
    }
}

TEST_F(ProjectRunTest, exportThenImportOntoAnOfflineCopySerialisesEqual)
{
    readOnline();
    ASSERT_EQ(exportTo("Round"), 0);
    QString error;
    // The copy starts as a second demo device and loses its presets and pictures, so those found
    // in the comparison must have come from the package.
    auto copy = Model::Device::fromDescription(Model::testing::makeDemoDevice()->serailize(), error);
    ASSERT_TRUE(copy) << error.toStdString();
    // The address has to differ from that of the first device, as the import picks its target by
    // address.
    copy->setIPAddress("192.168.0.20");
    copy->setName("Copy");
    copy->clearPreset();
    copy->clearMaterial();
    Model::DeviceList::instance()->append(copy);
    ASSERT_EQ(importFile(m_out.filePath("Round.korvopro"), "192.168.0.20"), 0);
    QJsonObject mine = withoutIdentity(m_device->serailize());
    QJsonObject theirs = withoutIdentity(copy->serailize());
    // The source was read online and the copy is offline, so this field differs by design.
    mine.remove("online");
    theirs.remove("online");
    // Compared as text, so that a failure prints both descriptions.
    EXPECT_EQ(QJsonDocument(theirs).toJson().toStdString(), QJsonDocument(mine).toJson().toStdString());
    const QString folder = EngineerDocBackup::deviceFolderPath("192.168.0.20");
    for (const char* file : {"BKG/BKG_0.png", "LOGO/LOGO_0.png", "Preset/1.NPst", "Preset/2.NPst"})
        EXPECT_TRUE(QFileInfo::exists(folder + file)) << file;
    // withoutIdentity takes the thumbnail keys out of the comparison, so their presence is checked
    // separately.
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
    // "BKG/../../x.png" goes into BKG, back out and one level further, ending beside the scratch
    // folder. For the symbolic link the entry's data is the path the link points to, here the
    // victim file.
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
        // Taken anew for each case, so a stray file is reported against the case that wrote it.
        const auto before = snapshot(home, scratch);
        const QString path = m_out.filePath("hostile.korvopro");
        QFile::remove(path);
        ASSERT_TRUE(writeZip(path, {{kIP + ".json", description}, c.entry})) << c.what;
        ASSERT_TRUE(sealZip(path)) << c.what;
        const int code = importFile(path);
        // Any refusal will do here, as the cases break different rules; what counts is the state
        // of the disk.
        EXPECT_NE(code, 0) << c.what;
        // The unpacking functions are also called directly, because an import refused by its
        // checks may not reach them. Their results are ignored, since only what they leave on disk
        // matters.
        ZipPackageHandle::extractJsonFile(path, scratch);
        ZipPackageHandle::extractEntryUnder(path, c.entry.name, scratch);
        EXPECT_EQ(snapshot(home, scratch), before) << c.what;
        // The root folder lies outside the snapshot of the home folder, so the target of the
        // absolute name is looked up separately.
        EXPECT_FALSE(QFileInfo::exists("/x.json")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(scratch).absolutePath() + "/x.json")) << c.what;
        // Read back to show that nothing was written through the symbolic link.
        EXPECT_EQ(readFile(home + "/victim"), "victim") << c.what;
    }
}

} // namespace
