// The real Tiven of the build with the preset plug-in, the real server and one emulated
// demo device, on the Preset tab, driven as a user does (the mordane driver's step lists):
// - a device that takes everything: the grid's bottom buttons (a cover and a clear declined
//   first, then a preset of the PGM on an empty key), a key's cover button, names the page
//   refuses, a double click, keys, the scroll buttons, the touch pop-up, the take pane's
//   Swap, All Take and All Cut, the previews after a change of the selection, and Clear
//   All;
// - a device that refuses what the pane and the removals send;
// - a device that stops answering at the first take;
// - a preset renamed, another loaded and taken, and a cover from PVW, on a device that
//   takes everything and on one that refuses preset updates;
// - the console's SAVE key over the console link, then a key clicked on the tab, on a
//   device that takes the new preset and on one that refuses it.
// Each step sends its records once, in order, and nothing else; the tab shows what the
// device holds. Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/mordane/<steps>/.
#include <refusedsteps.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list)
{
    return list.join(" | ").toStdString();
}

// The console's follow-ups of a step (the lamps of the presets, layers and screens, its
// key list, the effect a take restores): each checked for repeats with the rest, but
// not listed.
bool consoleFollowUp(const QString& line)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(Update Model::Layer \\d+ \\{46,48\\}|Update Model::Preset \\d+ \\{9\\}|Update Model::Screen \\d+ \\{26\\}"
        "|Create Model::ECCommandItem \\{0\\}|Batch Model::Screen 0 \\{9\\}( x\\d+)?)$"));
    return pattern.match(line).hasMatch();
}

// The step's records that change the device, the console's follow-ups left out, as
// "Update Model::Preset 4 {12,5,6} accepted".
QStringList sentAt(const QList<emu::Action>& actions, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(actions, QLatin1String(step)).records)) {
        const QString line = emu::describe(v.toObject());
        if (!consoleFollowUp(line))
            out << line + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    }
    return out;
}

// The map the step's first record (of what sentAt lists) sent.
QJsonObject firstKeys(const QList<emu::Action>& actions, const char* step)
{
    for (const QJsonValue& v : emu::changes(emu::actionNamed(actions, QLatin1String(step)).records))
        if (!consoleFollowUp(emu::describe(v.toObject())))
            return emu::keysOf(v.toObject());
    return {};
}

// Every record of the step once: no change repeated, no record described twice.
void expectOnceEach(const QList<emu::Action>& actions, const char* step)
{
    const QJsonArray records = emu::actionNamed(actions, QLatin1String(step)).records;
    QStringList described = emu::describeAll(records);
    EXPECT_TRUE(emu::repeats(records).isEmpty()) << step << ": " << all(described);
    EXPECT_EQ(described.removeDuplicates(), 0) << step << ": " << all(emu::describeAll(records));
}

// What the step's line "<step>: ..." says of the tab.
QString shownAt(const QStringList& report, const char* step)
{
    return QString::fromStdString(emu::reportedAt(report, step));
}

// The previews show the selected screens with the layers the model holds for them on PGM
// and PVW ("PGM=<screens>/<layers> PVW=<screens>/<layers> model=<selected>/<PGM>/<PVW>").
void expectPreviewsFollowTheModel(const QString& shown, const char* step)
{
    static const QRegularExpression pattern(
        QStringLiteral("PGM=(\\d+)/(\\d+) PVW=(\\d+)/(\\d+) model=(\\d+)/(\\d+)/(\\d+)"));
    const QRegularExpressionMatch m = pattern.match(shown);
    ASSERT_TRUE(m.hasMatch()) << step << ": " << shown.toStdString();
    EXPECT_EQ(m.captured(1), m.captured(5)) << step << " (PGM screens): " << shown.toStdString();
    EXPECT_EQ(m.captured(3), m.captured(5)) << step << " (PVW screens): " << shown.toStdString();
    EXPECT_EQ(m.captured(2), m.captured(6)) << step << " (PGM layers): " << shown.toStdString();
    EXPECT_EQ(m.captured(4), m.captured(7)) << step << " (PVW layers): " << shown.toStdString();
}

// "<keyNo>:<name>:<type>" of each preset the device holds at the end.
QStringList heldPresets(const QJsonObject& document)
{
    QStringList kept;
    for (const QJsonValue& preset : document.value(QStringLiteral("presets")).toArray())
        kept << QStringLiteral("%1:%2:%3")
                    .arg(preset.toObject().value("keyNo").toInt())
                    .arg(preset.toObject().value("name").toString())
                    .arg(preset.toObject().value("type").toInt());
    return kept;
}

struct Step
{
    const char* step;
    QStringList sent;   // what sentAt lists
    QStringList shown;  // parts of the step's line
    const char* told;   // the boxes of the step
};

void expectSteps(const tiventest::RefusedStepsRun& run, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        EXPECT_EQ(all(sentAt(run.actions, s.step)), all(s.sent)) << s.step;
        expectOnceEach(run.actions, s.step);
        const QString shown = shownAt(run.window.report, s.step);
        for (const QString& part : s.shown)
            EXPECT_TRUE(shown.contains(part)) << s.step << ": " << part.toStdString() << " in " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" told=%1").arg(QLatin1String(s.told))))
            << s.step << ": " << shown.toStdString();
        // No busy dialog is left up, and the previews show what the model holds.
        EXPECT_TRUE(shown.contains(QLatin1String("waiting=0"))) << s.step << ": " << shown.toStdString();
        expectPreviewsFollowTheModel(shown, s.step);
        EXPECT_FALSE(QImage(run.out + "/" + s.step + ".png").isNull()) << s.step;
    }
}

void expectRunClean(const tiventest::RefusedStepsRun& run)
{
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
    EXPECT_EQ(run.window.exitCode, 0) << run.window.err.right(3000).toStdString();
    for (const QString& line : run.window.report)
        EXPECT_FALSE(line.startsWith("not") || line.startsWith("no") || line.startsWith("disabled=")
                     || line.startsWith("hidden=") || line.startsWith("stillTaking=") || line == "deviceNotReady")
            << all(run.window.report);
}

const char kCover[] = "Are you sure you want to cover the presets?";
const char kClear[] = "Are you sure you want to clean up this preset?";
const char kClearAll[] = "Are you sure you want to clean up all the presets?";

} // namespace

TEST(MordaneOperationsWindow, eachGridAndPaneOperationSendsItsRecordsOnce)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {}, "mordane", "operations", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "operations");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectRunClean(run);
    const QStringList& report = run.window.report;
    const std::vector<Step> steps = {
        // A click on an empty key selects it and sends nothing.
        {"selected", {}, {"current=4 clear=0 clearall=1 key4=Preset 4||empty"}, ""},
        // The bottom buttons on it: a new preset (then its key binding), a cover, a removal
        // (then the key's release).
        {"button-saved",
         {"Create Model::Preset 4 {12,5,6} accepted", "Update Model::Preset 4 {7,9} accepted"},
         {"current=4 clear=1 clearall=1 key4=Preset 4|PVW|held"},
         ""},
        // Save PGM and Clear answered No: the device gets nothing and the key keeps its
        // preset from PVW.
        {"cover-declined", {}, {"current=4 clear=1 clearall=1 key4=Preset 4|PVW|held"}, kCover},
        {"clear-declined", {}, {"current=4 clear=1 clearall=1 key4=Preset 4|PVW|held"}, kClear},
        {"button-covered", {"Update Model::Preset 4 {12,5,6} accepted"}, {"key4=Preset 4|PGM|held"}, kCover},
        {"button-cleared",
         {"Remove Model::Preset 4 {} accepted", "Update Model::Preset 4 {10} accepted"},
         {"current=-1 clear=0 clearall=1 key4=Preset 4||empty"},
         kClear},
        // Save PGM on the empty key makes a preset of the PGM at once, without the cover
        // question; Clear removes it again.
        {"pgm-saved",
         {"Create Model::Preset 4 {12,5,6} accepted", "Update Model::Preset 4 {7,9} accepted"},
         {"current=4 clear=1 clearall=1 key4=Preset 4|PGM|held"},
         ""},
        {"pgm-cleared",
         {"Remove Model::Preset 4 {} accepted", "Update Model::Preset 4 {10} accepted"},
         {"current=-1 clear=0 clearall=1 key4=Preset 4||empty"},
         kClear},
        // Key 1 recalls its preset of Screen 1 to PVW: Screen 1 alone is the selection,
        // and both previews show it (PGM too).
        {"recalled", {"Update Model::Preset 1 {3} accepted"}, {"current=1", "PGM=1/", "PVW=1/", "model=1/"}, ""},
        {"cover-button", {"Update Model::Preset 1 {12,5,6} accepted"}, {"current=1 clear=1 clearall=1 key1=Preset 1|PVW|held"}, kCover},
        // Names the page refuses send nothing, and the key keeps its name.
        {"rename-taken", {}, {"key1=Preset 1|PVW|held key2=Preset 2|PGM|held"}, "The Preset name [Preset 2] already exists!"},
        {"rename-blank", {}, {"key1=Preset 1|PVW|held"}, ""},
        {"keys", {}, {"current=1"}, ""},
        {"scrolled", {}, {"current=1"}, ""},
        // The touch pop-up on empty key 5, then on key 5 holding its new preset.
        {"touch-saved",
         {"Create Model::Preset 5 {12,5,6} accepted", "Update Model::Preset 5 {7,9} accepted"},
         {"current=5 clear=1 clearall=1 key5=Preset 5|PVW|held"},
         ""},
        {"touch-cleared",
         {"Remove Model::Preset 5 {} accepted", "Update Model::Preset 5 {10} accepted"},
         {"current=-1 clear=0 clearall=1 key5=Preset 5||empty"},
         kClear},
        // The pane.
        {"swap-on", {"Update Model::Device 0 {18} accepted"}, {"swap=1 take=1 cut=1"}, ""},
        {"swap-off", {"Update Model::Device 0 {18} accepted"}, {"swap=0 take=1 cut=1"}, ""},
        // All Take pressed twice in a row is one take; the device's take mark holds the
        // second until the device confirms the first.
        {"all-take", {"Batch Model::Screen 0 {6} accepted"}, {"taking=1"}, ""},
        {"all-take-done", {}, {"take=1 cut=1", "taking=0"}, ""},
        {"all-cut", {"Batch Model::Screen 0 {6} accepted"}, {"take=1 cut=1"}, ""},
        // A double click recalls key 2's preset (from PGM) once; its screens are the
        // selection.
        {"double-clicked", {"Update Model::Preset 2 {4} accepted"}, {"current=2", "model=2/"}, ""},
        // Screen 2 left out on the screen page: the previews show Screen 1 alone.
        {"deselected", {}, {"model=1/"}, ""},
        {"cleared-all",
         {"Remove Model::Preset 1 {} accepted", "Remove Model::Preset 2 {} accepted"},
         {"clear=0 clearall=0 key1=Preset 1||empty key2=Preset 2||empty"},
         kClearAll},
    };
    expectSteps(run, steps);

    // A declined cover or clear sends nothing at all, not even the console's follow-ups.
    for (const char* step : {"cover-declined", "clear-declined"}) {
        EXPECT_TRUE(emu::changes(emu::actionNamed(run.actions, QLatin1String(step)).records).isEmpty())
            << step << ": " << all(emu::describeAll(emu::actionNamed(run.actions, QLatin1String(step)).records));
    }

    // What each record carried: the cover from PGM, the cover button's and the touch
    // pop-up's from PVW, the recalls to PVW and to PGM, the swap on and off, a fade for
    // the take and a cut for the cut.
    EXPECT_EQ(firstKeys(run.actions, "button-covered").value("5").toInt(), 1);
    EXPECT_EQ(firstKeys(run.actions, "pgm-saved").value("5").toInt(), 1);
    EXPECT_EQ(firstKeys(run.actions, "cover-button").value("5").toInt(), 0);
    EXPECT_EQ(firstKeys(run.actions, "touch-saved").value("5").toInt(), 0);
    EXPECT_EQ(firstKeys(run.actions, "recalled").value("3").toInt(), 1);
    EXPECT_EQ(firstKeys(run.actions, "double-clicked").value("4").toInt(), 2);
    EXPECT_EQ(firstKeys(run.actions, "swap-on").value("18").toBool(), true);
    EXPECT_EQ(firstKeys(run.actions, "swap-off").value("18").toBool(), false);
    const auto effectType = [&](const char* step) {
        return firstKeys(run.actions, step).value("6").toObject().value("fields").toArray().first().toInt(-1);
    };
    EXPECT_EQ(effectType("all-take"), 1);
    EXPECT_EQ(effectType("all-cut"), 0);

    // The busy dialog showed for the new presets and the removals; the pop-up offered
    // Clear only on a key holding a preset; the scroll buttons moved by one step and back.
    const QStringList afterStart = report.mid(report.indexOf(QRegularExpression(QStringLiteral("before: .*"))));
    EXPECT_EQ(afterStart.count("wait=Syncing device data , please wait."), 7) << all(afterStart);
    EXPECT_TRUE(report.contains("popup=Save PVW")) << all(report);
    EXPECT_TRUE(report.contains("popup=Save PVW,Clear")) << all(report);
    EXPECT_TRUE(report.contains("scrolled-down: bar=200 up=1 down=1")) << all(report);
    EXPECT_TRUE(report.contains("scrolled-up: bar=0 up=0 down=1")) << all(report);
    EXPECT_TRUE(heldPresets(run.document).isEmpty()) << all(heldPresets(run.document));
}

TEST(MordaneOperationsWindow, refusedPaneAndRemovalsLeaveTheTabShowingWhatTheDeviceHolds)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {"--refuse", "Update:Model::Screen", "--refuse", "Update:Model::Device", "--refuse", "Remove:Model::Preset"},
        "mordane", "pane-refused", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "pane-refused");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectRunClean(run);
    // Each step sent its one record, which the device refused; Clear All stopped at the
    // first preset. The tab shows what the device holds: PGM and PVW as before, the
    // pane's buttons enabled, Swap off, no take mark, both presets on their keys.
    const QStringList asBefore = {"PGM=2/1 PVW=2/3", "swap=0 take=1 cut=1", "taking=0"};
    const std::vector<Step> steps = {
        {"all-take", {"Batch Model::Screen 0 {6} x2 refused"}, asBefore, ""},
        {"all-cut", {"Batch Model::Screen 0 {6} x2 refused"}, asBefore, ""},
        {"swap", {"Update Model::Device 0 {18} refused"}, asBefore, ""},
        {"cleared-all",
         {"Remove Model::Preset 1 {} refused"},
         {"PGM=2/1 PVW=2/3", "clearall=1 key1=Preset 1|PVW|held key2=Preset 2|PGM|held"},
         kClearAll},
        {"cleared", {"Remove Model::Preset 1 {} refused"}, {"current=1 clear=1 clearall=1 key1=Preset 1|PVW|held key2=Preset 2|PGM|held"}, kClear},
    };
    expectSteps(run, steps);
    // The user is told on the status bar.
    for (const char* step : {"all-take", "all-cut", "swap", "cleared-all", "cleared"})
        EXPECT_TRUE(run.window.report.filter(QRegularExpression(QStringLiteral("^%1: status=.*Refused").arg(step))).size() == 1)
            << step << "\n" << all(run.window.report);
    EXPECT_EQ(heldPresets(run.document), QStringList({"1:Preset 1:0", "2:Preset 2:1"})) << all(heldPresets(run.document));
}

TEST(MordaneOperationsWindow, aDeviceThatStopsAnsweringGetsEachRecordOnce)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {"--mute-at", "Batch:Model::Screen"}, "mordane", "mute", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE",
        "TIVEN_MORDANE_STEPS", "mute");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectRunClean(run);
    // The first take goes unanswered, and every record after it: each step sends its one
    // record and nothing after it (no retry), and the tab shows what the device confirmed.
    const QStringList asBefore = {"PGM=2/1 PVW=2/3", "swap=0 take=1 cut=1", "taking=0"};
    const std::vector<Step> steps = {
        {"all-take", {"Batch Model::Screen 0 {6} x2 unanswered"}, asBefore, ""},
        // Key 1 recalled, renamed and covered: the key keeps the preset's name and type.
        // The cover's right press is held while the device goes unanswered: it is no
        // finger held on the key (no function pop-up, and the key's lamp sent once).
        {"recalled", {"Update Model::Preset 1 {3} unanswered"}, {"PGM=2/1 PVW=2/3", "key1=Preset 1|PVW|held"},
         "Play preset [Preset 1] failed!"},
        {"renamed", {"Update Model::Preset 1 {0} unanswered"}, {"PGM=2/1 PVW=2/3", "key1=Preset 1|PVW|held"},
         "Edit preset [Preset 1] failed!"},
        {"covered", {"Update Model::Preset 1 {12,5,6} unanswered"}, {"PGM=2/1 PVW=2/3", "key1=Preset 1|PVW|held"},
         "Are you sure you want to cover the presets?;cover preset [1] failed!"},
        {"saved", {"Create Model::Preset 3 {12,5,6} unanswered"}, {"PGM=2/1 PVW=2/3", "current=-1 clear=0 clearall=1 key3=Preset 3||empty"},
         "Create preset failed!"},
        {"cleared-all",
         {"Remove Model::Preset 1 {} unanswered"},
         {"PGM=2/1 PVW=2/3", "clearall=1 key1=Preset 1|PVW|held key2=Preset 2|PGM|held"},
         kClearAll},
    };
    expectSteps(run, steps);
    for (const char* step : {"all-take", "recalled", "renamed", "covered", "saved", "cleared-all"}) {
        // Each ends within the device's time-out (3 s), with room for a loaded machine,
        // and the status bar says so.
        const QString took = QString::fromStdString(emu::reportedAt(run.window.report, (std::string(step) + "-time").c_str()));
        ASSERT_TRUE(took.startsWith("ms=")) << step << ": " << took.toStdString();
        EXPECT_LT(took.mid(3).toInt(), tiventest::scaledMs(10000)) << step;
        EXPECT_EQ(run.window.report.filter(QRegularExpression(QStringLiteral("^%1: status=.*timed out").arg(step))).size(), 1)
            << step << "\n" << all(run.window.report);
    }
    EXPECT_EQ(heldPresets(run.document), QStringList({"1:Preset 1:0", "2:Preset 2:1"})) << all(heldPresets(run.document));
}

namespace {

// The sources of the layers of screen `key` the device holds on PGM or PVW ("pgm",
// "pvw"), in their order there.
QList<QVariant> heldSources(const QJsonObject& document, int key, const char* bus)
{
    for (const QJsonValue& v : document.value(QStringLiteral("screens")).toArray()) {
        const QJsonObject screen = v.toObject();
        if (screen.value("keyNo").toInt() != key)
            continue;
        QHash<int, QVariant> byNo;
        for (const QJsonValue& layer : screen.value("layers").toArray())
            byNo.insert(layer.toObject().value("uniqueNo").toInt(), layer.toObject().value("source").toVariant());
        QList<QVariant> sources;
        for (const QJsonValue& entry : screen.value(QLatin1String(bus)).toArray())
            sources << byNo.value(entry.isArray() ? entry.toArray().first().toInt() : entry.toInt());
        return sources;
    }
    return {};
}

// The sources of the layers preset `keyNo` holds for its screens, in their order.
QList<QVariant> presetSources(const QJsonObject& document, int keyNo)
{
    QList<QVariant> sources;
    for (const QJsonValue& v : document.value(QStringLiteral("presets")).toArray())
        if (v.toObject().value("keyNo").toInt() == keyNo)
            for (const QJsonValue& screen : v.toObject().value("screens").toArray())
                for (const QJsonValue& layer : screen.toObject().value("layers").toArray())
                    sources << layer.toObject().value("source").toVariant();
    return sources;
}

} // namespace

// Key 2 (from PGM) renamed, key 1 clicked (its preset of Screen 1 loaded onto PVW), All
// Take, and Save PVW over key 2 answered Yes.
TEST(MordaneOperationsWindow, renameLoadTakeAndCoverReachTheDeviceOnce)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {}, "mordane", "load-take", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "load-take");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectRunClean(run);
    const std::vector<Step> steps = {
        {"renamed", {"Update Model::Preset 2 {0} accepted"}, {"current=2", "key2=Closing|PGM|held", "PGM=2/1 PVW=2/3"}, ""},
        // The load makes Screen 1 alone the selection, PVW holding the preset's layers.
        {"loaded", {"Update Model::Preset 1 {3} accepted"}, {"current=1", "PGM=1/1 PVW=1/2", "model=1/1/2"}, ""},
        // The take goes to Screen 1 alone, with its own effect (one screen: no forced fade).
        {"taken", {"Batch Model::Screen 0 {6} accepted"}, {"PGM=1/2 PVW=1/2", "model=1/2/2"}, ""},
        {"covered",
         {"Update Model::Preset 2 {12,5,6} accepted"},
         {"current=2", "key1=Preset 1|PVW|held key2=Closing|PVW|held"},
         kCover},
    };
    expectSteps(run, steps);
    EXPECT_EQ(firstKeys(run.actions, "renamed").value("0").toString(), "Closing");
    EXPECT_EQ(firstKeys(run.actions, "loaded").value("3").toInt(), 1);
    EXPECT_EQ(firstKeys(run.actions, "taken").value("6").toObject().value("fields").toArray(), QJsonArray({1, 1, 0}));
    const QJsonObject cover = firstKeys(run.actions, "covered");
    EXPECT_EQ(cover.value("5").toInt(-1), 0);
    ASSERT_EQ(cover.value("6").toArray().size(), 1) << QJsonDocument(cover).toJson().toStdString();
    EXPECT_EQ(cover.value("6").toArray().first().toObject().value("fields").toArray().first().toInt(-1), 0);

    // The device holds the new name and the PVW's content in preset 2, and on Screen 1's
    // PGM the layers preset 1 put on PVW.
    EXPECT_EQ(heldPresets(run.document), QStringList({"1:Preset 1:0", "2:Closing:0"})) << all(heldPresets(run.document));
    const QList<QVariant> loaded = presetSources(run.document, 1);
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(heldSources(run.document, 0, "pvw"), loaded);
    EXPECT_EQ(heldSources(run.document, 0, "pgm"), loaded);
    EXPECT_EQ(presetSources(run.document, 2), loaded);
}

// The same steps on a device that refuses every preset update: the rename, the load and
// the cover are each sent once and told in their box, the keys keep what the device
// holds, and the take after the refused load takes the PVW the device holds on both
// screens.
TEST(MordaneOperationsWindow, refusedRenameLoadAndCoverLeaveTheKeysAsTheDeviceHoldsThem)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {"--refuse", "Update:Model::Preset"}, "mordane", "load-take-refused", QStringLiteral(MORDANEDRIVER_FOLDER),
        "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS", "load-take");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectRunClean(run);
    const std::vector<Step> steps = {
        {"renamed", {"Update Model::Preset 2 {0} refused"}, {"current=2", "key2=Preset 2|PGM|held"}, "Edit preset [Preset 2] failed!"},
        // The selection stays both screens, PVW as the device holds it.
        {"loaded", {"Update Model::Preset 1 {3} refused"}, {"current=1", "PGM=2/1 PVW=2/3", "model=2/1/3"}, "Play preset [Preset 1] failed!"},
        // Two screens: a fade, then Screen 2's own effect type restored.
        {"taken", {"Batch Model::Screen 0 {6} x2 accepted", "Update Model::Screen 1 {9} accepted"}, {"PGM=2/3 PVW=2/3", "model=2/3/3"}, ""},
        {"covered",
         {"Update Model::Preset 2 {12,5,6} refused"},
         {"current=2", "key1=Preset 1|PVW|held key2=Preset 2|PGM|held"},
         "Are you sure you want to cover the presets?;cover preset [2] failed!"},
    };
    expectSteps(run, steps);
    EXPECT_EQ(firstKeys(run.actions, "taken").value("6").toObject().value("fields").toArray().first().toInt(-1), 1);
    int restored = -1;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, "taken").records))
        if (emu::describe(v.toObject()) == QLatin1String("Update Model::Screen 1 {9}"))
            restored = emu::keysOf(v.toObject()).value("9").toInt(-1);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(firstKeys(run.actions, "covered").value("6").toArray().size(), 2);

    EXPECT_EQ(heldPresets(run.document), QStringList({"1:Preset 1:0", "2:Preset 2:1"})) << all(heldPresets(run.document));
    for (int screen : {0, 1}) {
        EXPECT_FALSE(heldSources(run.document, screen, "pvw").isEmpty()) << screen;
        EXPECT_EQ(heldSources(run.document, screen, "pgm"), heldSources(run.document, screen, "pvw")) << screen;
    }
}

// The console's SAVE key pressed over the console link, then empty key 3 clicked on the
// tab: the page stores the PVW of the selected screens there, once; a device that
// refuses the new preset leaves the key empty and the user is told.
TEST(MordaneOperationsWindow, aSaveOnTheConsoleStoresPvwOnTheKeyClickedOnce)
{
    const struct
    {
        const char* subfolder;
        QStringList refuse;
        Step saved;
        QStringList held;
    } runs[] = {
        {"console-save",
         {},
         {"console-saved",
          {"Create Model::Preset 3 {12,5,6} accepted", "Update Model::Preset 3 {7,9} accepted"},
          {"current=3 clear=1 clearall=1 key3=Preset 3|PVW|held"},
          ""},
         {"1:0", "2:1", "3:0"}},
        {"console-save-refused",
         {"--refuse", "Create:Model::Preset"},
         {"console-saved", {"Create Model::Preset 3 {12,5,6} refused"}, {"current=-1", "key3=Preset 3||empty"}, "Create preset failed!"},
         {"1:0", "2:1"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.subfolder);
        const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
            r.refuse, "mordane", r.subfolder, QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE",
            "TIVEN_MORDANE_STEPS", "console-save");
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_TRUE(run.ready);
        expectRunClean(run);
        ASSERT_TRUE(run.window.report.contains("consoleLinked=1")) << all(run.window.report);
        // The SAVE key alone changes nothing on the device or the tab.
        expectSteps(run, {{"save-mode", {}, {"current=-1 clear=0 clearall=1 key3=Preset 3||empty"}, ""}, r.saved});
        // The new preset holds the PVW of both selected screens; the busy dialog showed
        // once for it.
        const QJsonObject created = firstKeys(run.actions, "console-saved");
        EXPECT_EQ(created.value("5").toInt(-1), 0);
        EXPECT_EQ(created.value("6").toArray().size(), 2);
        const QStringList fromSave =
            run.window.report.mid(run.window.report.indexOf(QRegularExpression(QStringLiteral("save-mode: .*"))));
        EXPECT_EQ(fromSave.count("wait=Syncing device data , please wait."), 1) << all(fromSave);
        // "<keyNo>:<type>" of each preset the device holds.
        QStringList held = heldPresets(run.document);
        held.replaceInStrings(QRegularExpression(QStringLiteral(":.*:")), QStringLiteral(":"));
        EXPECT_EQ(held, r.held) << all(heldPresets(run.document));
    }
}
