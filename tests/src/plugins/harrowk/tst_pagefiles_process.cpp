// The real Tiven of the build with one emulated demo device that the real server finds, on
// the "Project File" page, driven as a user drives it (the driver's step lists):
// - project files from outside: a sound one imported through the page's file dialog (its
//   name typed), applied with a backup first (the backup file written, then the project
//   sent), renamed and given a new comment in the property dialog, and deleted after its
//   question; a truncated archive, a file that is no archive and a project whose picture
//   has another size than its material are refused with their messages and change
//   nothing on the device;
// - an apply that the device refuses part way, and one during which the device stops
//   answering: what the user is told, what the device holds and what the window shows;
// - projects of other devices (other cards, model, protocol, a description out of range)
//   refused before the device is reset; a factory reset the device refuses or leaves
//   unanswered; a picture the device refuses during an apply;
// - Save Project with a typed name, its copy out through the row's Save as and All Delete;
//   Cancel in the property dialog and to the backup question; an export the device
//   refuses or leaves unanswered when asked for its project file mode.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/harrowk/<run>/.
#include "harrowktestsupport.h"
#include "harrowkwindow.h"

#include <demodevice.h>
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <model/materail.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace emu = tiventest::emulator;
using harrowktest::ZipEntry;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// A project of the demo device as the export packs it: its description, one picture per
// material of its size (the BKG's `bkgGrowth` wider), sealed with its checksum; `edit`
// changes the description first.
bool writeDemoProject(const QString& path, const QString& name, const QString& comment, int bkgGrowth = 0,
                      const std::function<void(QJsonObject&)>& edit = {})
{
    const auto demo = Model::testing::makeDemoDevice();
    QJsonObject description = demo->serailize();
    if (edit)
        edit(description);
    QList<ZipEntry> entries{{QStringLiteral("127.0.0.2.json"), QJsonDocument(description).toJson()}};
    for (const Model::weak_materail& bkg : demo->getBKGs())
        if (bkg.data())
            entries << ZipEntry{QStringLiteral("BKG/BKG_%1.png").arg(bkg.data()->getKeyNo()),
                                harrowktest::png(bkg.data()->size() + QSize(bkgGrowth, 0))};
    for (const Model::weak_materail& logo : demo->getLogos())
        if (logo.data())
            entries << ZipEntry{QStringLiteral("LOGO/LOGO_%1.png").arg(logo.data()->getKeyNo()), harrowktest::png(logo.data()->size())};
    return harrowktest::writeZip(path, entries) && harrowktest::sealZip(path, name, comment);
}

// The demo project as other devices exported it, with the box the card and device checks
// refuse it with: the card in slot 2 of another type, one card fewer, another model, a
// newer protocol, and a description out of its range.
struct ForeignProject
{
    const char* name;
    std::function<void(QJsonObject&)> edit;
    const char* told;
};

const QList<ForeignProject>& foreignProjects()
{
    static const QList<ForeignProject> projects{
        {"OtherCard",
         [](QJsonObject& o) {
             QJsonArray cards = o.value("slots").toArray();
             for (int i = 0; i < cards.size(); ++i) {
                 QJsonObject card = cards.at(i).toObject();
                 if (card.value("pos").toInt() == 2)
                     card["type"] = 5;
                 cards[i] = card;
             }
             o["slots"] = cards;
         },
         "Input or output card mismatch"},
        {"FewerCards",
         [](QJsonObject& o) {
             QJsonArray cards = o.value("slots").toArray();
             cards.removeLast();
             o["slots"] = cards;
         },
         "Input or output card mismatch"},
        {"OtherModel", [](QJsonObject& o) { o["modelId"] = 0x7502; }, "Device type mismatch"},
        {"NewerProtocol", [](QJsonObject& o) { o["protocol"] = 1.4; }, "Protocol version mismatch"},
        {"PresetOutOfRange", [](QJsonObject& o) { o["presets"] = QJsonArray{QJsonObject{{"keyNo", 300}}}; },
         "Incorrect JSON file"},
    };
    return projects;
}

// The files a user brings from elsewhere, in the install's "outside" folder.
bool writeOutsideFiles(const QString& folder)
{
    if (!QDir().mkpath(folder + "/Copies") || !writeDemoProject(folder + "/Outside.korvopro", "Outside", "from the other desk")
        || !writeDemoProject(folder + "/OtherSize.korvopro", "OtherSize", "picture too wide", 1))
        return false;
    for (const ForeignProject& project : foreignProjects())
        if (!writeDemoProject(QStringLiteral("%1/%2.korvopro").arg(folder, project.name), project.name,
                              "from another device", 0, project.edit))
            return false;
    const QByteArray sound = harrowktest::readFile(folder + "/Outside.korvopro");
    return harrowktest::writeFile(folder + "/Truncated.korvopro", sound.left(sound.size() / 2))
           && harrowktest::writeFile(folder + "/Foreign.korvopro", "name;comment\nnot a project\n");
}

struct PageRun
{
    QString skip;
    bool ready = false;
    QStringList report;
    QString err;
    QList<emu::Action> actions;
    QJsonObject document; // what the device holds at the end
    QString out;
    QString documents; // the run's project folder
    QString outside;   // where the files from outside lie
    QStringList files; // the project folder at the end: "<file> <name>/<comment> valid=<0|1> bkg=<0|1>"
    QStringList copies; // the "Copied*" files written outside and those of its "Copies" folder, as `files`
                        // and " holds <what its description holds>"
};

// "<file> <name>/<comment> valid=<0|1> bkg=<0|1>" of a project file in `folder`.
QString describeFile(const QString& folder, const QString& file)
{
    using Harrowk::Internal::ZipPackageHandle;
    Harrowk::Internal::EngineerPacketInfo info;
    info.m_strFilePath = folder + "/" + file;
    const bool valid = ZipPackageHandle::getZipFileEngineerInfo(info);
    return QStringLiteral("%1 %2/%3 valid=%4 bkg=%5")
        .arg(file, info.m_strProjectName, info.m_strComment)
        .arg(valid)
        .arg(ZipPackageHandle::getFileList(info.m_strFilePath).contains("BKG/BKG_0.png"));
}

// What a stored document or a project's description holds, as the driver reports the
// window's model.
std::string documentShows(const QJsonObject& document)
{
    return QStringLiteral("screens=%1 aux=%2 bkgs=%3 logos=%4")
        .arg(document.value("screens").toArray().size())
        .arg(document.value("auxScreens").toArray().size())
        .arg(document.value("bkgs").toArray().size())
        .arg(document.value("logos").toArray().size())
        .toStdString();
}

// The description a project file carries, read back out of it as the page's checks read
// it; empty when it holds none.
QJsonObject descriptionIn(const QString& file, const QString& folder)
{
    const QStringList json = Harrowk::Internal::ZipPackageHandle::extractJsonFile(file, folder);
    return json.size() == 1 ? QJsonDocument::fromJson(harrowktest::readFile(json.first())).object() : QJsonObject();
}

PageRun runSteps(const char* name, const QStringList& emulatorOptions, const QString& steps)
{
    tiventest::EmulatedDemoInstall demo(emulatorOptions);
    PageRun run;
    run.skip = demo.skip;
    run.ready = demo.isReady();
    if (!run.skip.isEmpty() || !run.ready)
        return run;
    tiventest::TivenInstall& install = demo.install;
    const QString outside = install.path("home/outside");
    run.outside = outside;
    if (!harrowktest::storeDemoPictures(install) || !writeOutsideFiles(outside)) {
        run.ready = false;
        return run;
    }
    run.out = tiventest::testOutputSubfolder("harrowk", name);
    run.documents = install.path("home/Documents/Bexwood/Tiven/ProjectFiles");
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_HARROWK_DRIVE", run.out);
    env.insert("TIVEN_HARROWK_STEPS", steps);
    env.insert("TIVEN_HARROWK_OUTSIDE", outside);
    const tiventest::TivenRun window = install.run(QStringLiteral(DRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.err = window.err;
    run.actions = demo.actions(window.report);
    for (const QString& file : QDir(run.documents).entryList({"*.korvopro"}, QDir::Files, QDir::Name))
        run.files << describeFile(run.documents, file);
    for (const QString& folder : {outside, outside + "/Copies"})
        for (const QString& file : QDir(folder).entryList({"*.korvopro"}, QDir::Files, QDir::Name))
            if (folder != outside || file.startsWith("Copied"))
                run.copies << describeFile(folder, file) + " holds "
                                  + QString::fromStdString(documentShows(descriptionIn(folder + "/" + file, outside + "/unpacked")));
    run.document = emu::documentOf(
        emu::deviceAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()), QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    return run;
}

// What went wrong with a step run that should have run through all its steps on a ready
// device: empty when nothing did.
std::string runFault(const PageRun& run)
{
    if (!run.ready)
        return "the device did not get ready";
    if (!run.report.contains("done"))
        return all(run.report) + run.err.right(3000).toStdString();
    for (const QString& line : run.report)
        if (line.contains(": no") || line.contains("notEnded") || line == "deviceNotReady")
            return line.toStdString() + " in " + all(run.report);
    return {};
}

// The step's changes of the device, as "SpecialMode on" / "SpecialMode off" for the
// project file mode and "<describe> <verdict>" for the others.
QStringList changes(const PageRun& run, const char* step)
{
    QStringList out;
    for (const QJsonValue& value : emu::changes(emu::actionNamed(run.actions, step).records)) {
        const QJsonObject record = value.toObject();
        const QJsonObject keys = emu::keysOf(record);
        if (record.value("kind").toString() == "SpecialMode")
            out << QStringLiteral("SpecialMode %1 %2")
                       .arg(keys.value("1").toBool() ? "on" : "off", record.value("verdict").toString());
        else
            out << emu::describe(record) + QLatin1Char(' ') + record.value("verdict").toString();
    }
    return out;
}

const char kHeld[] = "screens=2 aux=1 bkgs=1 logos=1";
const char kQuestion[] = "Whether the current configuration needs to be backed up before the project file is imported?";

// What an apply of the demo project sends after the factory reset, up to its screens: the
// slots, the pictures, the inputs and outputs, the two screens with their layers.
const QStringList kProjectScreens = {
    "Remove Model::Output 9 {} accepted", "Update Model::Device 0 {6} accepted", "Create Model::Output 9 {} accepted",
    "Update Model::MVR 0 {9} accepted", "Update Model::MVR 2 {9} accepted", "Update Model::Slot 0 {0} accepted",
    "Update Model::Slot 1 {0} accepted", "Update Model::Slot 2 {0} accepted", "Update Model::Slot 3 {0} accepted",
    "Update Model::Slot 4 {0} accepted", "Create Model::Materail 0 {2,3,5} accepted",
    "Create Model::Materail 0 {2,3,5} accepted", "Update Model::Device 0 {24} accepted",
    "Update Model::Input 0 {35} accepted", "Update Model::Input 1 {35} accepted", "Update Model::Input 2 {35} accepted",
    "Update Model::Input 3 {35} accepted", "Update Model::Input 4 {35} accepted", "Update Model::Input 5 {35} accepted",
    "Update Model::Input 6 {35} accepted", "Update Model::Input 7 {35} accepted", "Update Model::Output 0 {29} accepted",
    "Update Model::Output 1 {29} accepted", "Update Model::Output 2 {29} accepted", "Update Model::Output 3 {29} accepted",
    "Update Model::Output 4 {29} accepted", "Update Model::Output 5 {29} accepted", "Update Model::Output 6 {29} accepted",
    "Update Model::Output 7 {29} accepted", "Update Model::Output 9 {29} accepted", "Create Model::Screen 0 {} accepted",
    "Update Model::Screen 0 {13,16} accepted", "Update Model::Screen 0 {46} accepted",
    "Update Model::Screen 0 {13,16} accepted", "Update Model::Screen 0 {13,16} accepted",
    "Update Model::Screen 0 {13,16} accepted", "Update Model::Screen 0 {50} accepted",
    "Update Model::Screen 0 {17} accepted", "Batch Model::Layer 1 {11,12,9} accepted",
    "Update Model::Screen 0 {17} accepted", "Batch Model::Layer 2 {11,12,9} accepted",
    "Update Model::Screen 0 {18} accepted", "Batch Model::Layer 3 {11,12,9} accepted",
    "Update Model::Screen 0 {30} accepted", "Update Model::Screen 0 {33} accepted",
    "Update Model::Screen 0 {29} accepted", "Create Model::Screen 1 {} accepted",
    "Update Model::Screen 1 {13,16} accepted", "Update Model::Screen 1 {46} accepted",
    "Update Model::Screen 1 {13,16} accepted", "Update Model::Screen 1 {50} accepted",
    "Update Model::Screen 1 {17} accepted", "Batch Model::Layer 1 {11,12,9} accepted"};

// The multiviewer's windows, copied last.
const QStringList kProjectWindows = {
    "Update Model::MVR 0 {11} accepted",     "Create Model::MVRItem 0 {12} accepted",
    "Update Model::MVRItem 0 {16} accepted", "Create Model::MVRItem 1 {12} accepted",
    "Update Model::MVRItem 1 {16} accepted", "Create Model::MVRItem 2 {14} accepted",
    "Update Model::MVRItem 2 {16} accepted", "Create Model::MVRItem 3 {13} accepted",
    "Update Model::MVRItem 3 {16} accepted", "Update Model::MVR 2 {11} accepted"};

// Where the apply's own records lie among a step's changes: from the project file mode's
// last start to its end (all of them when there is no such span).
QPair<int, int> applySpan(const QStringList& records)
{
    const int on = records.lastIndexOf("SpecialMode on accepted");
    for (int i = on + 1; on >= 0 && i < records.size(); ++i)
        if (records.at(i).startsWith("SpecialMode off"))
            return {on, i - on + 1};
    return {0, int(records.size())};
}

QStringList applyRecords(const QStringList& records)
{
    const QPair<int, int> span = applySpan(records);
    return records.mid(span.first, span.second);
}

// What the window sends by itself once the project file mode has ended (the console's key
// bindings and lamps for the device it read back), with any record sent more than once.
QStringList afterMode(const QStringList& records)
{
    const QPair<int, int> span = applySpan(records);
    return records.mid(span.first + span.second);
}

std::string sentTwice(const QStringList& records)
{
    QStringList twice;
    for (const QString& record : records)
        if (records.count(record) > 1 && !twice.contains(record))
            twice << record;
    return all(twice);
}

// Changes among the apply's own records that repeat the one before them for the same
// objects.
std::string applyRepeats(const PageRun& run, const char* step)
{
    const QJsonArray records = emu::changes(emu::actionNamed(run.actions, step).records);
    const QPair<int, int> span = applySpan(changes(run, step));
    QJsonArray own;
    for (int i = span.first; i < span.first + span.second && i < records.size(); ++i)
        own.append(records.at(i));
    return emu::repeats(own).join(" | ").toStdString();
}


TEST(ProjectFilePage, filesFromOutsideImportedAppliedEditedDeletedAndDamagedOnesRefused)
{
    const QString steps = "import-good=import:Outside.korvopro;"
                          "import-truncated=import:Truncated.korvopro;"
                          "import-foreign=import:Foreign.korvopro;"
                          "apply-truncated=applyOthers:Truncated.korvopro:No;"
                          "apply-foreign=applyOthers:Foreign.korvopro:No;"
                          "import-picture=import:OtherSize.korvopro;"
                          "apply-picture=apply:OtherSize:No;"
                          "backup=apply:Outside:Yes;"
                          "edit=edit:Outside:Renamed:Edited comment;"
                          "delete=delete:OtherSize";
    const PageRun run = runSteps("files", {}, steps);
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err.right(3000).toStdString();
    for (const QString& line : run.report) {
        EXPECT_FALSE(line.contains(": no") || line.contains("notEnded") || line.startsWith("disabled=")
                     || line == "deviceNotReady")
            << all(run.report);
    }
    const auto shown = [&](const char* step) { return emu::reportedAt(run.report, step); };
    const std::string held = kHeld;
    const std::string question = kQuestion;
    const auto invalid = [&](const char* file) {
        return " told=The content of the file [" + (run.outside + "/" + file).toStdString() + "] is invalid.";
    };
    const std::string one = "rows=Outside/from the other desk files=Outside.korvopro " + held;
    const std::string two = "rows=OtherSize/picture too wide,Outside/from the other desk "
                            "files=OtherSize.korvopro,Outside.korvopro " + held;

    // Files only, or files refused before anything is sent: the device receives nothing.
    // A damaged file is not copied into the folder, and the box names it.
    const struct
    {
        const char* step;
        std::string shown;
    } fileSteps[] = {
        {"import-good", one + " told=Import succeeded"},
        {"import-truncated", one + invalid("Truncated.korvopro")},
        {"import-foreign", one + invalid("Foreign.korvopro")},
        {"apply-truncated", one + " told=The file does not exist or the file format is incorrect."},
        {"apply-foreign", one + " told=The file does not exist or the file format is incorrect."},
        {"import-picture", two + " told=Import succeeded"},
    };
    for (const auto& s : fileSteps) {
        EXPECT_EQ(all(changes(run, s.step)), "") << s.step;
        EXPECT_EQ(shown(s.step), s.shown) << s.step;
    }

    // A picture of another size than its material is refused with its message before the
    // device is reset: the device only enters and leaves its project file mode.
    EXPECT_EQ(all(changes(run, "apply-picture")), "SpecialMode on accepted | SpecialMode off accepted");
    EXPECT_EQ(shown("apply-picture"), two + " told=" + question + ";Incorrect gallery file.");

    // Apply with a backup: the export reads the device in its project file mode and writes
    // the backup; then the import resets the device and sends the project, each record
    // once and in order, and the mode ends once. (What follows the mode's end is the
    // window's own work on the device it read back.)
    const QStringList backup = changes(run, "backup");
    EXPECT_EQ(all(backup.mid(0, 2)), "SpecialMode on accepted | SpecialMode off accepted") << all(backup);
    EXPECT_EQ(all(applyRecords(backup)),
              all(QStringList{"SpecialMode on accepted", "Update Model::Device 0 {10} accepted"} + kProjectScreens
                  + QStringList{"Create Model::AuxScreen 0 {9} accepted", "Update Model::AuxScreen 0 {4,5} accepted",
                                "Create Model::AuxLayer 512 {0} accepted", "Create Model::AuxLayer 256 {0} accepted",
                                "Update Model::AuxScreen 0 {11} accepted", "Update Model::Layer 1 {57} accepted",
                                "Update Model::Layer 2 {57} accepted", "Update Model::Layer 3 {57} accepted",
                                "Update Model::Layer 1 {57} accepted", "Update Model::Materail 0 {6} accepted",
                                "Update Model::Materail 0 {6} accepted", "Update Model::Preset 1 {11} accepted",
                                "Update Model::Preset 2 {11} accepted"}
                  + kProjectWindows + QStringList{"SpecialMode off accepted"}));
    EXPECT_EQ(backup.filter("SpecialMode").size(), 4) << all(backup);
    EXPECT_EQ(backup.filter("Remove").size(), 1) << "the project's own output replaces the reset's; " << all(backup);
    EXPECT_EQ(applyRepeats(run, "backup"), "");
    EXPECT_EQ(sentTwice(afterMode(backup)), "") << all(afterMode(backup));
    // The backup is the newest row, its comment its date; the device shows the project.
    EXPECT_EQ(shown("backup").rfind("rows=Project1/20", 0), 0u) << shown("backup");
    EXPECT_NE(shown("backup").find(",OtherSize/picture too wide,Outside/from the other desk "
                                   "files=OtherSize.korvopro,Outside.korvopro,Project1.korvopro " + held
                                   + " told=" + question),
              std::string::npos)
        << shown("backup");
    EXPECT_EQ(documentShows(run.document), held) << "what the device stored last";
    // Edit and Delete change files only: the renamed file carries the new name and
    // comment and still passes its checks; the deleted one is gone from folder and table.
    EXPECT_EQ(emu::reportedAt(run.report, "edit-dialog"), "name=Outside comment=from the other desk");
    EXPECT_EQ(all(changes(run, "edit")), "");
    // (Rewriting the comment makes the file the newest: a scan may list it first.)
    EXPECT_NE(shown("edit").find("Renamed/Edited comment"), std::string::npos) << shown("edit");
    EXPECT_EQ(shown("edit").find("Outside/"), std::string::npos) << shown("edit");
    EXPECT_NE(shown("edit").find(" files=OtherSize.korvopro,Project1.korvopro,Renamed.korvopro " + held + " told="),
              std::string::npos)
        << shown("edit");
    EXPECT_EQ(all(changes(run, "delete")), "");
    EXPECT_NE(shown("delete").find("Renamed/Edited comment"), std::string::npos) << shown("delete");
    EXPECT_NE(shown("delete").find("Project1/20"), std::string::npos) << shown("delete");
    EXPECT_NE(shown("delete").find(" files=Project1.korvopro,Renamed.korvopro " + held
                                   + " told=Confirm to delete the selected project file?"),
              std::string::npos)
        << shown("delete");
    EXPECT_EQ(shown("delete").find("OtherSize"), std::string::npos) << shown("delete");
    // What the folder holds at the end: the backup, a sound project of the device with its
    // pictures, and the renamed file with its new name and comment, its checksum intact.
    ASSERT_EQ(run.files.size(), 2) << all(run.files);
    EXPECT_TRUE(run.files.at(0).startsWith("Project1.korvopro Project1/20")) << all(run.files);
    EXPECT_TRUE(run.files.at(0).endsWith(" valid=1 bkg=1")) << all(run.files);
    EXPECT_EQ(run.files.at(1).toStdString(), "Renamed.korvopro Renamed/Edited comment valid=1 bkg=1");

    for (const char* picture : {"import-good.png", "filedialog.png", "edit-dialog.png", "backup.png", "delete.png"}) {
        EXPECT_FALSE(QImage(run.out + "/" + picture).isNull()) << picture;
    }
}

// An apply that the device refuses part way, and one during which it stops answering: the
// reset and the project up to that record reach the device once each, the multiviewer's
// windows are still copied, the project file mode ends once, and the user is told that
// the import failed and that nothing sent is rolled back.
TEST(ProjectFilePage, anApplyTheDeviceRefusesOrStopsAnsweringPartWay)
{

    const struct
    {
        const char* name;
        QStringList options;
        QStringList after; // what the apply sends from the record the device does not take
        const char* told;  // the boxes after the import's failure
        const char* shows; // what the window shows of the device afterwards
        bool answered;     // the device answers what the window sends after the mode's end
    } cases[] = {
        // Refused: the apply goes on with the multiviewer's windows; the window reads the
        // device back and shows what it holds.
        {"refused", {"--refuse", "Create:Model::AuxScreen"},
         QStringList{"Create Model::AuxScreen 0 {9} refused"} + kProjectWindows
             + QStringList{"SpecialMode off accepted"},
         "", "screens=2 aux=0 bkgs=1 logos=1", true},
        // Unanswered: the windows' copy stops at its first record; the read-back fails and
        // says so.
        {"mute", {"--mute-at", "Create:Model::AuxScreen"},
         QStringList{"Create Model::AuxScreen 0 {9} unanswered", "Update Model::MVR 0 {11} unanswered",
                     "Create Model::MVRItem 0 {12} unanswered", "SpecialMode off unanswered"},
         ";The device has not been synchronized, please click Sync device data first",
         // The window's model is left as it was: the device could not be read.
         "screens=2 aux=1 bkgs=1 logos=1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun run = runSteps(c.name, c.options, "import=import:Outside.korvopro;apply=apply:Outside:No");
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_EQ(runFault(run), "");
        EXPECT_EQ(all(changes(run, "import")), "");
        const QStringList applied = changes(run, "apply");
        EXPECT_EQ(all(applyRecords(applied)),
                  all(QStringList{"SpecialMode on accepted", "Update Model::Device 0 {10} accepted"} + kProjectScreens
                      + c.after));
        EXPECT_EQ(applyRepeats(run, "apply"), "");
        // Nothing of the project is sent again after the mode's end (what follows is the
        // window's own work on the device it reads back), and the window shows what the
        // device holds.
        const QStringList own = applyRecords(applied);
        const QStringList rest = applied.mid(applySpan(applied).first + own.size());
        for (const QString& record : rest) {
            EXPECT_FALSE(own.contains(record)) << record.toStdString();
        }
        // A device that answers gets each of the window's own records once.
        if (c.answered) {
            EXPECT_EQ(sentTwice(rest), "") << all(rest);
        }
        const std::string shown = emu::reportedAt(run.report, "apply");
        EXPECT_NE(shown.find(" told=" + std::string(kQuestion) + ";Project file import failed" + c.told),
                  std::string::npos)
            << shown;
        EXPECT_TRUE(run.report.contains("Nothing already sent to the device is rolled back: it was restored to its "
                                        "factory state before the import and now holds only part of the project."))
            << all(run.report);
        EXPECT_NE(shown.find("files=Outside.korvopro " + documentShows(run.document) + " told="), std::string::npos)
            << shown;
        EXPECT_NE(shown.find(c.shows), std::string::npos) << shown;
        EXPECT_FALSE(QImage(run.out + "/apply.png").isNull());
    }
}

// Projects that other devices exported, applied as a user applies a file from outside
// (Apply Others) and, for one, as a row of the folder: the checks refuse each while the
// device still holds its configuration, so the device only enters and leaves its project
// file mode and is never reset; the user is told why.
TEST(ProjectFilePage, projectsOfOtherDevicesAreRefusedBeforeTheDeviceIsReset)
{
    QStringList steps;
    for (const ForeignProject& project : foreignProjects())
        steps << QStringLiteral("others-%1=applyOthers:%1.korvopro:No").arg(project.name);
    steps << "import=import:FewerCards.korvopro"
          << "row=apply:FewerCards:No";
    const PageRun run = runSteps("layout", {}, steps.join(';'));
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_EQ(runFault(run), "");
    QList<QPair<QString, QString>> refused;
    for (const ForeignProject& project : foreignProjects())
        refused << qMakePair(QStringLiteral("others-%1").arg(project.name), QString::fromLatin1(project.told));
    refused << qMakePair(QStringLiteral("row"), QStringLiteral("Input or output card mismatch"));
    for (const auto& step : refused) {
        const QByteArray label = step.first.toLatin1();
        SCOPED_TRACE(label.constData());
        EXPECT_EQ(all(changes(run, label.constData())), "SpecialMode on accepted | SpecialMode off accepted");
        const std::string shown = emu::reportedAt(run.report, label.constData());
        EXPECT_TRUE(QString::fromStdString(shown).endsWith(
            QStringLiteral("%1 told=%2;%3").arg(kHeld, kQuestion, step.second)))
            << shown;
        EXPECT_FALSE(QImage(run.out + "/" + step.first + ".png").isNull());
    }
    EXPECT_EQ(all(changes(run, "import")), "");
    EXPECT_EQ(documentShows(run.document), kHeld) << "what the device stored last";
}

// A factory reset before an import that the device refuses, or leaves unanswered: the
// user is told the reset failed, nothing of the project is sent, the project file mode
// ends once, and the device keeps its configuration.
TEST(ProjectFilePage, aFactoryResetTheDeviceRefusesOrLeavesUnansweredStopsTheImport)
{
    const struct
    {
        const char* name;
        QStringList options;
        const char* sent;
    } cases[] = {
        {"reset-refused", {"--refuse", "Update:Model::Device"},
         "SpecialMode on accepted | Update Model::Device 0 {10} refused | SpecialMode off accepted"},
        {"reset-mute", {"--mute-at", "Update:Model::Device"},
         "SpecialMode on accepted | Update Model::Device 0 {10} unanswered | SpecialMode off unanswered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun run = runSteps(c.name, c.options, "import=import:Outside.korvopro;apply=apply:Outside:No");
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_EQ(runFault(run), "");
        EXPECT_EQ(all(changes(run, "import")), "");
        EXPECT_EQ(all(changes(run, "apply")), c.sent);
        const std::string shown = emu::reportedAt(run.report, "apply");
        EXPECT_EQ(shown, "rows=Outside/from the other desk files=Outside.korvopro " + std::string(kHeld) + " told="
                             + kQuestion + "; Restore factory failed ");
        EXPECT_EQ(documentShows(run.document), kHeld) << "what the device stored last";
        EXPECT_FALSE(QImage(run.out + "/apply.png").isNull());
    }
}

// A picture the device refuses to create during an apply: nothing after it of the
// project's settings is sent, the multiviewer's windows are still copied, the project
// file mode ends once, and the user is told the pictures failed, not that it succeeded.
TEST(ProjectFilePage, aPictureTheDeviceRefusesDuringAnApplyIsShownAsSuch)
{
    const PageRun run = runSteps("picture-refused", {"--refuse", "Create:Model::Materail"},
                                 "import=import:Outside.korvopro;apply=apply:Outside:No");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_EQ(runFault(run), "");
    const QString picture = QStringLiteral("Create Model::Materail 0 {2,3,5} accepted");
    const QStringList before = kProjectScreens.mid(0, kProjectScreens.indexOf(picture));
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(all(applyRecords(changes(run, "apply"))),
              all(QStringList{"SpecialMode on accepted", "Update Model::Device 0 {10} accepted"} + before
                  + QStringList{"Create Model::Materail 0 {2,3,5} refused"} + kProjectWindows
                  + QStringList{"SpecialMode off accepted"}));
    EXPECT_EQ(applyRepeats(run, "apply"), "");
    const std::string shown = emu::reportedAt(run.report, "apply");
    EXPECT_TRUE(QString::fromStdString(shown).endsWith(QStringLiteral(" told=%1;apply gallery failed").arg(kQuestion)))
        << shown;
    EXPECT_NE(shown.find("files=Outside.korvopro " + documentShows(run.document) + " told="), std::string::npos)
        << shown;
    EXPECT_FALSE(QImage(run.out + "/apply.png").isNull());
}

// Save Project as a user names the project, and the actions that start nothing: Cancel in
// its dialog and Cancel to the backup question send nothing. The saved project reads the
// device in its project file mode only and carries what the device holds; its row's Save
// as and ALL Save as copy it out unchanged, and All Delete empties the folder and the
// table.
TEST(ProjectFilePage, saveProjectKeepsWhatTheDeviceHoldsAndCancelledActionsSendNothing)
{
    const PageRun run = runSteps("save", {},
                                 "import=import:Outside.korvopro;"
                                 "no-apply=apply:Outside:Cancel;"
                                 "no-save=save:Cancel;"
                                 "save=save:OK:Typed:typed comment;"
                                 "copy=saveAs:Typed:Copied.korvopro;"
                                 "copy-all=saveAll:Copies;"
                                 "clear=deleteAll");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_EQ(runFault(run), "");
    const auto shown = [&](const char* step) { return emu::reportedAt(run.report, step); };
    const std::string held = kHeld;
    const std::string one = "rows=Outside/from the other desk files=Outside.korvopro " + held;
    for (const char* step : {"import", "no-apply", "no-save", "copy", "copy-all", "clear"}) {
        EXPECT_EQ(all(changes(run, step)), "") << step;
    }
    EXPECT_EQ(shown("no-apply"), one + " told=" + kQuestion);
    EXPECT_EQ(emu::reportedAt(run.report, "no-save-dialog").rfind("name=Project1 comment=20", 0), 0u)
        << emu::reportedAt(run.report, "no-save-dialog");
    EXPECT_TRUE(run.report.contains("no-apply-run=none")) << all(run.report);
    EXPECT_TRUE(run.report.contains("no-save-run=none")) << all(run.report);
    EXPECT_EQ(shown("no-save"), one + " told=");

    // The export reads the device in its project file mode and ends it once; a sound
    // export tells nothing.
    EXPECT_EQ(all(changes(run, "save")), "SpecialMode on accepted | SpecialMode off accepted");
    EXPECT_TRUE(run.report.contains("save-run=started")) << all(run.report);
    EXPECT_NE(shown("save").find("Typed/typed comment"), std::string::npos) << shown("save");
    EXPECT_NE(shown("save").find(" files=Outside.korvopro,Typed.korvopro " + held + " told="), std::string::npos)
        << shown("save");
    EXPECT_TRUE(QString::fromStdString(shown("save")).endsWith(" told=")) << shown("save");

    // The copy written outside is the saved project: its name, comment and checksum hold,
    // and its description is what the device held.
    EXPECT_EQ(shown("copy"), "rows=" + shown("save").substr(5, shown("save").find(" files=") - 5)
                                 + " files=Outside.korvopro,Typed.korvopro " + held + " told=save as success");
    // ALL Save as copies every listed file into the folder chosen.
    EXPECT_TRUE(QString::fromStdString(shown("copy-all")).endsWith(" told=save as success")) << shown("copy-all");
    EXPECT_EQ(all(run.copies), "Copied.korvopro Typed/typed comment valid=1 bkg=1 holds " + held
                                   + " | Outside.korvopro Outside/from the other desk valid=1 bkg=1 holds " + held
                                   + " | Typed.korvopro Typed/typed comment valid=1 bkg=1 holds " + held);
    EXPECT_EQ(documentShows(run.document), held);

    EXPECT_EQ(shown("clear"), "rows= files= " + held + " told=Confirm to delete all project file?");
    EXPECT_TRUE(run.files.isEmpty()) << all(run.files);
    EXPECT_FALSE(QImage(run.out + "/save.png").isNull());
}

// A device that refuses its project file mode, or stops answering when asked for it:
// Save Project, and the backup asked for before an apply, write no file, and the apply
// waiting on that backup does not reset the device; the mode is switched off once.
TEST(ProjectFilePage, anExportTheDeviceRefusesOrLeavesUnansweredWritesNothingAndImportsNothing)
{
    const struct
    {
        const char* name;
        QStringList options;
        const char* steps;
        const char* verdict;
    } cases[] = {
        {"mode-refused", {"--refuse", "SpecialMode"}, "import=import:Outside.korvopro;save=save:OK;backup=apply:Outside:Yes",
         "refused"},
        // The device answers nothing more: the apply is not tried after it.
        {"mode-mute", {"--mute-at", "SpecialMode"}, "import=import:Outside.korvopro;save=save:OK", "unanswered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun run = runSteps(c.name, c.options, c.steps);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_EQ(runFault(run), "");
        const std::string one = "rows=Outside/from the other desk files=Outside.korvopro " + std::string(kHeld);
        const std::string tried = QStringLiteral("SpecialMode on %1 | SpecialMode off %1").arg(c.verdict).toStdString();
        EXPECT_EQ(all(changes(run, "save")), tried);
        EXPECT_TRUE(run.report.contains("save-run=none")) << all(run.report);
        EXPECT_EQ(emu::reportedAt(run.report, "save"), one + " told=");
        if (QString(c.steps).contains("backup=")) {
            EXPECT_EQ(all(changes(run, "backup")), tried);
            EXPECT_TRUE(run.report.contains("backup-run=none")) << all(run.report);
            EXPECT_EQ(emu::reportedAt(run.report, "backup"), one + " told=" + kQuestion);
        }
        EXPECT_EQ(all(run.files), "Outside.korvopro Outside/from the other desk valid=1 bkg=1");
        EXPECT_EQ(documentShows(run.document), kHeld) << "what the device stored last";
    }
}

} // namespace
