// The real Tiven of the build with the AUX plug-in, the real server and one emulated demo
// device, on Configuration -> AUX, driven with the mouse and the keyboard as a user does
// (the driver's step lists "sources", "refusedsources", "mute", "switch", "preset",
// "pgmsources", "refusedpgmsources", "pgmclose" and "refusedpgmclose"):
// - a device that takes everything: tiles of the source lists clicked and double clicked,
//   inputs and a screen's PGM dragged from their tiles onto the drawn AUX windows, outside
//   the output area and onto an empty canvas, a window dragged and keyed, the PGM canvas
//   collapsed and opened, both canvases collapsed in turn, Clear answered No and Yes, Cut
//   twice in a row;
// - a device that refuses the AUX page's creates, updates and takes, and one that stops
//   answering: each step sends its record once, the page shows what the device holds and
//   the user is told once;
// - a second AUX screen without outputs: the header strip switches the panels, and drops,
//   Cut and All Take go to the AUX screens shown;
// - the Preset pop-up with Follow preset ticked: a preset saved with the AUX screen's PVW,
//   then recalled after the PVW changed;
// - a screen's PGM dropped on the empty PVW canvas, an input on PGM's window and All Cut,
//   on a device that takes them and on one that refuses them;
// - Follow preset ticked and unticked on a device that takes both, and unticked on one
//   that follows presets and refuses the change;
// - PGM's window closed with its close handle and an input on the empty PGM canvas, on a
//   device that takes them, then Clear answered No; the close and Clear answered Yes on
//   one that refuses removals.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/dovrin/sources/<steps>/.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <model/auxscreen.h>
#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list)
{
    return list.join(" | ").toStdString();
}

struct SourcesRun
{
    QString skip;
    tiventest::TivenRun window;
    QList<emu::Action> actions;
    QJsonObject document; // what the device holds at the end
    QString out;
};

// The demo device changed by `edit`, as the window's cache and the device's store hold
// it; the emulator is started again on it.
bool restartOnDemoDevice(tiventest::EmulatedDemoInstall& demo, const std::function<bool(Model::Device&)>& edit)
{
    Model::testing::installDemoCatalogues();
    const auto device = Model::testing::makeDemoDevice();
    if (!edit(*device))
        return false;
    const QByteArray json = QJsonDocument(device->serailize()).toJson(QJsonDocument::Compact);
    demo.stopEmulator();
    // The emulator keeps the device's store under its serial number.
    QFile store(demo.install.path(QStringLiteral("emulator/devicee055000000000000.json")));
    const bool stored = store.open(QIODevice::WriteOnly) && store.write(json) == json.size();
    store.close();
    return stored && demo.install.cacheOnlineDevice(QStringLiteral("127.0.0.2"), json) && demo.startEmulator();
}

// A second AUX screen that has no outputs yet.
bool addSecondAuxScreen(Model::Device& device)
{
    const auto second = device.addAuxScreen(false, 255, QString());
    if (!second)
        return false;
    second->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    return true;
}

// The AUX screen follows presets.
bool followPresets(Model::Device& device)
{
    device.getAuxScreens().front()->setFollowedPreset(true);
    return true;
}

// One run of the window with the driver's step list `steps`, the emulator given `extra`;
// `edit`, when given, changes the demo device before the window starts.
SourcesRun runSteps(const char* steps, const QStringList& extra,
                    const std::function<bool(Model::Device&)>& edit = nullptr)
{
    tiventest::EmulatedDemoInstall demo(extra);
    SourcesRun run;
    run.skip = demo.skip;
    if (!run.skip.isEmpty())
        return run;
    EXPECT_TRUE(demo.isReady());
    if (!demo.isReady())
        return run;
    if (edit && !restartOnDemoDevice(demo, edit)) {
        ADD_FAILURE() << "the changed device did not start";
        return run;
    }
    run.out = tiventest::testOutputSubfolder("dovrin", QStringLiteral("sources/%1").arg(steps));
    QFile::remove(run.out + "/report.txt");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_DOVRIN_DRIVE", run.out);
    env.insert("TIVEN_DOVRIN_STEPS", steps);
    run.window = demo.install.run(QStringLiteral(DOVRINDRIVER_FOLDER), run.out, env);
    run.actions = demo.actions(run.window.report);
    run.document = emu::documentOf(
        emu::deviceAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()), QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    return run;
}

// The step's records that change the device, as "Update Model::AuxLayer 512 {6} accepted".
std::string sent(const SourcesRun& run, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, step).records))
        out << emu::describe(v.toObject()) + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    return all(out);
}

// Each step of the table sent exactly its records, described as sent() gives them.
struct StepSent
{
    const char* step;
    const char* records;
};

void expectSent(const SourcesRun& run, std::initializer_list<StepSent> steps)
{
    for (const StepSent& s : steps)
        EXPECT_EQ(sent(run, s.step), s.records) << s.step;
}

// The device's AUX layers of its first AUX screen, each as its `fields` joined by ':'
// ("<scene>:<source id>:<name>" by default).
QStringList auxLayers(const SourcesRun& run, std::initializer_list<const char*> fields = {"scene", "sourceId", "name"})
{
    QStringList out;
    const QJsonObject aux = run.document.value("auxScreens").toArray().first().toObject();
    for (const QJsonValue& layer : aux.value("layers").toArray()) {
        QStringList values;
        for (const char* field : fields)
            values << layer.toObject().value(QLatin1String(field)).toVariant().toString();
        out << values.join(QLatin1Char(':'));
    }
    return out;
}

// The first record of the step that changes the device.
QJsonObject firstChange(const SourcesRun& run, const char* step)
{
    return emu::changes(emu::actionNamed(run.actions, step).records).first().toObject();
}

// The objects the step's first batch names, as "Model::Screen 0 | Model::AuxScreen 0".
std::string batchTargets(const SourcesRun& run, const char* step)
{
    QStringList out;
    for (const QJsonValue& op : firstChange(run, step).value("operations").toArray())
        for (const QJsonValue& object : op.toObject().value("objects").toArray())
            out << QStringLiteral("%1 %2").arg(object.toObject().value("class").toString())
                       .arg(object.toObject().value("key").toInt());
    return all(out);
}

void expectShown(const SourcesRun& run, const QString& line)
{
    EXPECT_TRUE(run.window.report.contains(line)) << line.toStdString() << "\n" << all(run.window.report);
}

// The run ended and no step missed what it looked for.
void expectDone(const SourcesRun& run)
{
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
    EXPECT_EQ(run.window.exitCode, 0) << run.window.err.right(3000).toStdString();
    for (const QString& line : run.window.report)
        EXPECT_FALSE(line.startsWith("no") || line == "deviceNotReady" || line == "stillTaking")
            << all(run.window.report);
}

// Where the panel drew its windows after `step` ("pvw=<rects> pgm=<rects>").
std::string drawnAt(const SourcesRun& run, const QString& step)
{
    for (const QString& line : run.window.report)
        if (line.startsWith(step + ": drawn "))
            return line.mid(step.size() + 8).toStdString();
    return "missing";
}

// The model's and the panel's lines of `step` with the step's name as "before", to compare
// with the lines of an earlier step.
QStringList shownAt(const SourcesRun& run, const QString& step)
{
    QStringList shown;
    for (const QString& line : run.window.report)
        if (line.startsWith(step + ": AUX Screen 1 ") || line.startsWith(step + ": views ")
            || line.startsWith(step + ": drawn "))
            shown << line.mid(step.size());
    return shown;
}

} // namespace

TEST(DovrinSourcesWindow, sourcesDroppedFromTheirTilesAndTheBottomBarReachTheDeviceOnceEach)
{
    const SourcesRun run = runSteps("sources", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);
    const std::string report = all(run.window.report);

    // A click or a double click on a tile changes nothing: the page takes sources by drags.
    for (const char* step : {"tile-click", "tile-dclick"}) {
        EXPECT_EQ(sent(run, step), "") << step;
        EXPECT_EQ(all(shownAt(run, step)), all(shownAt(run, "before"))) << step;
    }

    // Input 2-2's tile dragged onto PVW's window rebinds that window, then renames it.
    expectShown(run, "input-drop: drop=accepted data=application/tiven.input.keyno:5");
    EXPECT_EQ(sent(run, "input-drop"), "Update Model::AuxLayer 512 {6} accepted | Update Model::AuxLayer 512 {3} accepted");
    EXPECT_TRUE(emu::names(emu::keysOf(firstChange(run, "input-drop")).value("6"), "Model::Input", 5));
    expectShown(run, "input-drop: AUX Screen 1 pgm=0:Screen 1-PGM pvw=5:Input 2-2 follow=0");
    // The same input on the same window again: nothing to send.
    expectShown(run, "input-again: drop=accepted data=application/tiven.input.keyno:5");
    EXPECT_EQ(sent(run, "input-again"), "");
    // Outside the output area no drop is taken.
    expectShown(run, "outside: drop=refused data=application/tiven.input.keyno:4");
    EXPECT_EQ(sent(run, "outside"), "");
    EXPECT_EQ(all(shownAt(run, "outside")), all(shownAt(run, "input-drop")));

    // Screen 1's entry of the "Output" tab offers its PGM; on PVW's window it rebinds the
    // window to that PGM and names it after it.
    expectShown(run, "screen-drop: drop=accepted data=application/tiven.pgm.keyno:0");
    EXPECT_EQ(sent(run, "screen-drop"), "Update Model::AuxLayer 512 {8} accepted | Update Model::AuxLayer 512 {3} accepted");
    EXPECT_TRUE(emu::names(emu::keysOf(firstChange(run, "screen-drop")).value("8"), "Model::Screen", 0));
    expectShown(run, "screen-drop: AUX Screen 1 pgm=0:Screen 1-PGM pvw=0:Screen 1-PGM follow=0");

    // The window closed, Input 2-1 on the empty PVW makes one new window over the whole
    // AUX screen, drawn where the old one was.
    EXPECT_EQ(sent(run, "aux-closed"), "Remove Model::AuxLayer 512 {} accepted");
    expectShown(run, "pvw-close: views pgm=1 pvw=0 follow=0");
    expectShown(run, "input-new: drop=accepted data=application/tiven.input.keyno:4");
    EXPECT_EQ(sent(run, "input-new"), "Create Model::AuxLayer 512 {0} accepted");
    expectShown(run, "input-new: AUX Screen 1 pgm=0:Screen 1-PGM pvw=4:Input 2-1 follow=0");
    expectShown(run, "input-new: views pgm=1 pvw=1 follow=0");
    EXPECT_EQ(drawnAt(run, "input-new"), drawnAt(run, "before"));

    // A window does not move: dragged with the mouse or keyed, it stays where the device
    // has it and nothing is sent (the keys scroll the canvas).
    for (const char* step : {"window-drag", "window-keys"}) {
        EXPECT_EQ(sent(run, step), "") << step;
        expectShown(run, QStringLiteral("%1: AUX Screen 1 pgm=0:Screen 1-PGM pvw=4:Input 2-1 follow=0").arg(step));
        expectShown(run, QStringLiteral("%1: views pgm=1 pvw=1 follow=0").arg(step));
    }
    EXPECT_EQ(drawnAt(run, "window-drag"), drawnAt(run, "input-new"));

    // The PGM canvas collapses and opens again; PVW stays open.
    expectShown(run, "pgm-collapsed: pgm=0 pvw=1");
    expectShown(run, "pgm-opened: pgm=1 pvw=1");
    EXPECT_EQ(sent(run, "expand"), "");
    // Collapsing the one view left open opens the other; both open again, a drop on PVW's
    // window where it is drawn reaches that window.
    expectShown(run, "pgm-off: pgm=0 pvw=1");
    expectShown(run, "pvw-off: pgm=1 pvw=0");
    expectShown(run, "pvw-on: pgm=1 pvw=1");
    EXPECT_EQ(sent(run, "expand-both"), "");
    EXPECT_EQ(drawnAt(run, "expand-both"), drawnAt(run, "expand"));
    EXPECT_EQ(sent(run, "drop-expanded"), "Update Model::AuxLayer 512 {6} accepted | Update Model::AuxLayer 512 {3} accepted");
    expectShown(run, "drop-expanded: AUX Screen 1 pgm=0:Screen 1-PGM pvw=5:Input 2-2 follow=0");

    // Clear asks first; No keeps every layer: nothing sent, both windows drawn as before.
    expectShown(run, "clear-no: told=;box=Remind:Are you sure to delete all the layers in the screen?;status=Device sync");
    EXPECT_EQ(sent(run, "clear-no"), "");
    expectShown(run, "clear-no: views pgm=1 pvw=1 follow=0");
    EXPECT_EQ(all(shownAt(run, "clear-no")), all(shownAt(run, "drop-expanded")));

    // Cut twice in a row: one cut of the AUX screen alone (Screen 1 is not cut with it),
    // which copies PVW to PGM; after the device confirmed it, Cut cuts again.
    EXPECT_EQ(sent(run, "cut"), "Batch Model::Screen 0 {6} accepted");
    const QJsonArray cutOps = firstChange(run, "cut").value("operations").toArray();
    ASSERT_EQ(cutOps.size(), 1);
    EXPECT_EQ(cutOps.first().toObject().value("objects").toArray().first().toObject().value("class").toString(),
              "Model::AuxScreen");
    expectShown(run, "cut: AUX Screen 1 pgm=5:Input 2-2 pvw=5:Input 2-2 follow=0");
    expectShown(run, "cut: told=Take finished;box=;status=Take finished");
    EXPECT_EQ(sent(run, "cut-again"), "Batch Model::Screen 0 {6} accepted");

    // Clear answered Yes removes each layer once, PVW's then PGM's; the device holds none.
    EXPECT_EQ(sent(run, "clear-yes"), "Remove Model::AuxLayer 512 {} accepted | Remove Model::AuxLayer 256 {} accepted");
    expectShown(run, "clear-yes: views pgm=0 pvw=0 follow=0");
    EXPECT_EQ(all(auxLayers(run)), "");

    for (const char* name : {"before", "input-drop", "screen-drop", "input-new", "window-keys", "cut", "clear-yes"})
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
    // No step sent a change twice.
    for (const emu::Action& action : run.actions)
        EXPECT_TRUE(emu::repeats(action.records).isEmpty()) << action.name.toStdString() << ": " << report;
}

TEST(DovrinSourcesWindow, refusedStepsEachSendOnceAndThePageShowsWhatTheDeviceHolds)
{
    const SourcesRun run =
        runSteps("refusedsources", {"--refuse", "Create:Model::AuxLayer", "--refuse", "Update:Model::AuxLayer",
                                    "--refuse", "Update:Model::AuxScreen", "--refuse", "Batch"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // Each step sent its one record; the device refused all but the removals.
    expectSent(run, {
        {"follow", "Update Model::AuxScreen 0 {12} refused"},
        {"screen-drop", "Update Model::AuxLayer 512 {8} refused"},
        {"aux-closed", "Remove Model::AuxLayer 512 {} accepted"},
        {"input-new", "Create Model::AuxLayer 512 {0} refused"},
        {"cut", "Batch Model::Screen 0 {6} refused"},
        {"all-cut", "Batch Model::Screen 0 {6} x2 refused"},
        {"clear", "Remove Model::AuxLayer 256 {} accepted"},
    });

    // The page shows what the device holds after each step, and says once what it refused
    // (the same message stays on the status bar for the drop after Follow preset, and for
    // All Cut after Cut).
    expectShown(run, "follow: views pgm=1 pvw=1 follow=0");
    expectShown(run, "follow: told=Change on the device, failure reason: Refused 9000;box=;status=Change on the "
                     "device, failure reason: Refused 9000");
    for (const char* step : {"screen-drop", "pvw-close", "input-new", "cut", "all-cut"})
        expectShown(run, QStringLiteral("%1: AUX Screen 1 pgm=0:Screen 1-PGM pvw=%2 follow=0")
                             .arg(step, QLatin1String(qstrcmp(step, "screen-drop") == 0 ? "3:Input 1-4" : "")));
    expectShown(run, "screen-drop: told=;box=;status=Change on the device, failure reason: Refused 9000");
    expectShown(run, "input-new: told=Create on the device, failure reason: Refused 9000;box=;status=Create on the "
                     "device, failure reason: Refused 9000");
    expectShown(run, "input-new: views pgm=1 pvw=0 follow=0");
    expectShown(run, "cut: told=Changes on the device, failure reason: Refused 9000;box=;status=Changes on the "
                     "device, failure reason: Refused 9000");
    expectShown(run, "all-cut: told=;box=;status=Changes on the device, failure reason: Refused 9000");
    EXPECT_EQ(all(shownAt(run, "follow")), all(shownAt(run, "before")));
    EXPECT_EQ(all(shownAt(run, "screen-drop")), all(shownAt(run, "before")));
    EXPECT_EQ(all(shownAt(run, "cut")), all(shownAt(run, "input-new")));
    EXPECT_EQ(all(shownAt(run, "all-cut")), all(shownAt(run, "input-new")));
    expectShown(run, "clear: views pgm=0 pvw=0 follow=0");
    EXPECT_EQ(all(auxLayers(run)), "");
    for (const char* name : {"screen-drop", "input-new", "cut", "all-cut", "clear"})
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
}

TEST(DovrinSourcesWindow, aDeviceThatStopsAnsweringGetsEachStepOnce)
{
    const SourcesRun run = runSteps("mute", {"--mute-at", "Update:Model::AuxLayer"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // From the first AUX update on the device gives no verdicts: each step sent its one
    // record, no retry followed it. Follow preset, before, was taken.
    expectSent(run, {
        {"follow", "Update Model::AuxScreen 0 {12} accepted"},
        {"screen-drop", "Update Model::AuxLayer 512 {8} unanswered"},
        {"aux-closed", "Remove Model::AuxLayer 512 {} unanswered"},
        {"input-new", "Update Model::AuxLayer 512 {6} unanswered"},
        {"cut", "Batch Model::Screen 0 {6} unanswered"},
        {"all-cut", "Batch Model::Screen 0 {6} x2 unanswered"},
        {"clear", "Remove Model::AuxLayer 512 {} unanswered | Remove Model::AuxLayer 256 {} unanswered"},
    });

    // The page keeps showing what the device last confirmed; each time-out is told once.
    expectShown(run, "follow: views pgm=1 pvw=1 follow=1");
    for (const char* step : {"screen-drop", "pvw-close", "input-new", "cut", "all-cut", "clear"})
        EXPECT_EQ(all(shownAt(run, step)), all(shownAt(run, "follow"))) << step;
    expectShown(run, "screen-drop: told=Change on the device,Device response timed out;box=;status=Change on the "
                     "device,Device response timed out");
    expectShown(run, "pvw-close: told=Removal on the device,Device response timed out;box=;status=Removal on the "
                     "device,Device response timed out");
    expectShown(run, "aux-closed=1>1");
    expectShown(run, "cut: told=Changes on the device,Device response timed out;box=;status=Changes on the "
                     "device,Device response timed out");
    // Clear asks, then tells once that the removals timed out.
    expectShown(run, "clear: told=Removal on the device,Device response timed out;box=Remind:Are you sure to delete "
                     "all the layers in the screen?;status=Removal on the device,Device response timed out");
    EXPECT_EQ(all(auxLayers(run)), "2:3:Input 1-4 | 1:0:Screen 1-PGM");
}

TEST(DovrinSourcesWindow, theHeaderStripSwitchesTheShownAuxScreensAndEachStepGoesToThem)
{
    const SourcesRun run = runSteps("switch", {}, addSecondAuxScreen);
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // AUX Screen 2's header: its panel alone, with the note that it has no outputs yet;
    // an input dragged onto it is not taken, and Cut cuts that AUX screen alone.
    expectShown(run, "before: selected=AUX Screen 1 active=AUX Screen 1 panels=-:1/1/0");
    expectShown(run, "to-2: selected=AUX Screen 2 active=AUX Screen 2 panels=-:0/0/1");
    EXPECT_EQ(sent(run, "to-2"), "");
    expectShown(run, "drop-2: drop=refused data=application/tiven.input.keyno:5");
    EXPECT_EQ(sent(run, "drop-2"), "");
    EXPECT_EQ(sent(run, "cut-2"), "Batch Model::Screen 1 {6} accepted");
    const QJsonArray cut2 = firstChange(run, "cut-2").value("operations").toArray();
    ASSERT_EQ(cut2.size(), 1);
    EXPECT_EQ(cut2.first().toObject().value("objects").toArray().first().toObject().value("class").toString(),
              "Model::AuxScreen");
    expectShown(run, "cut-2: AUX Screen 1 pgm=0:Screen 1-PGM pvw=3:Input 1-4 follow=0");

    // Back on AUX Screen 1: its panel shows what the device holds, and a drop on its PVW
    // window reaches that window.
    expectShown(run, "to-1: selected=AUX Screen 1 active=AUX Screen 1 panels=-:1/1/0");
    EXPECT_EQ(sent(run, "to-1"), "");
    EXPECT_EQ(sent(run, "drop-1"), "Update Model::AuxLayer 512 {6} accepted | Update Model::AuxLayer 512 {3} accepted");
    expectShown(run, "drop-1: AUX Screen 1 pgm=0:Screen 1-PGM pvw=5:Input 2-2 follow=0");

    // MultiSelect and AUX Screen 2 added: both panels side by side, named; the active AUX
    // screen stays. All Take takes Screen 1 and the AUX screen with outputs in one batch;
    // Cut then cuts both AUX screens in one batch.
    expectShown(run, "both: selected=AUX Screen 1,AUX Screen 2 active=AUX Screen 1 "
                     "panels=AUX Screen 1:1/1/0,AUX Screen 2:0/0/1");
    const auto targets = [&run](const char* step) { return batchTargets(run, step); };
    EXPECT_EQ(sent(run, "all-take"), "Batch Model::Screen 0 {6} x2 accepted");
    EXPECT_EQ(targets("all-take"), "Model::Screen 0 | Model::AuxScreen 0");
    expectShown(run, "all-take: AUX Screen 1 pgm=5:Input 2-2 pvw=5:Input 2-2 follow=0");
    EXPECT_EQ(sent(run, "cut-both"), "Batch Model::Screen 0 {6} x2 accepted");
    EXPECT_EQ(targets("cut-both"), "Model::AuxScreen 0 | Model::AuxScreen 1");
    expectShown(run, "cut-both: selected=AUX Screen 1,AUX Screen 2 active=AUX Screen 1 "
                     "panels=AUX Screen 1:1/1/0,AUX Screen 2:0/0/1");
    for (const char* name : {"to-2", "to-1", "both", "cut-both"})
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
}

TEST(DovrinSourcesWindow, thePresetPopupSavesAndRecallsWithTheAuxScreenThatFollowsPresets)
{
    const SourcesRun run = runSteps("preset", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);
    for (const QString& line : run.window.report)
        EXPECT_FALSE(line.startsWith("notOffered") || line.startsWith("notShown") || line.startsWith("notSelected")
                     || line == "popupLeftOpen")
            << all(run.window.report);

    // Follow preset ticked: the AUX screen follows presets, once.
    EXPECT_EQ(sent(run, "follow"), "Update Model::AuxScreen 0 {12} accepted");
    expectShown(run, "follow: views pgm=1 pvw=1 follow=1");

    // PVW saved on key 3 from the pop-up: the new preset holds Screen 1 and the AUX screen
    // with its PVW window, in its one create; the key shows it holds AUX screens.
    const QStringList saved = emu::describeAll(emu::changes(emu::actionNamed(run.actions, "aux-saved").records));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.first(), "Create Model::Preset 3 {12,5,6}") << all(saved);
    EXPECT_EQ(saved.filter("Create Model::Preset").size(), 1) << all(saved);
    const QJsonArray auxElements = emu::keysOf(firstChange(run, "aux-saved")).value("12").toArray();
    ASSERT_EQ(auxElements.size(), 1);
    const QJsonArray auxFields = auxElements.first().toObject().value("fields").toArray();
    EXPECT_EQ(auxFields.at(0).toInt(), 0);
    ASSERT_EQ(auxFields.at(2).toArray().size(), 1);
    EXPECT_TRUE(emu::names(auxFields.at(2).toArray().first(), "Model::AuxLayer", 512));
    expectShown(run, "key3=Preset 3|PVW|AUX");
    EXPECT_EQ(all(shownAt(run, "aux-saved")), all(shownAt(run, "follow")));

    // The AUX PVW rebound to Input 2-2, then key 3 recalled: one recall of preset 3, and
    // the AUX page shows the AUX PVW the preset holds again.
    EXPECT_EQ(sent(run, "input-drop"), "Update Model::AuxLayer 512 {6} accepted | Update Model::AuxLayer 512 {3} accepted");
    expectShown(run, "input-drop: AUX Screen 1 pgm=0:Screen 1-PGM pvw=5:Input 2-2 follow=1");
    EXPECT_EQ(sent(run, "aux-recalled"), "Update Model::Preset 3 {3} accepted");
    EXPECT_EQ(all(shownAt(run, "aux-recalled")), all(shownAt(run, "follow")));
    for (const emu::Action& action : run.actions)
        EXPECT_TRUE(emu::repeats(action.records).isEmpty()) << action.name.toStdString();
    for (const char* name : {"follow", "aux-saved", "input-drop", "aux-recalled"})
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
}

TEST(DovrinSourcesWindow, aScreenOnTheEmptyPvwAndAnInputOnPgmReachTheDeviceOnceAndAllCutCopiesPvwToPgm)
{
    const SourcesRun run = runSteps("pgmsources", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // The "Output" tab offers each screen's PGM, never its PVW.
    expectShown(run, "outputs=0:PGM,1:PGM");

    // Each step sent its records once, in order: PVW's window removed; Screen 1's PGM on
    // the empty PVW canvas makes one new window; Input 2-2 on PGM's window rebinds the AUX
    // screen's PGM layer, then renames it; All Cut cuts Screen 1 and the AUX screen
    // together, then restores Screen 1's effect.
    expectSent(run, {
        {"aux-closed", "Remove Model::AuxLayer 512 {} accepted"},
        {"screen-new", "Create Model::AuxLayer 512 {0} accepted"},
        {"pgm-drop", "Update Model::AuxLayer 256 {6} accepted | Update Model::AuxLayer 256 {3} accepted"},
        {"all-cut", "Batch Model::Screen 0 {6} x2 accepted | Batch Model::Screen 0 {9} accepted"},
    });
    EXPECT_TRUE(emu::names(emu::keysOf(firstChange(run, "pgm-drop")).value("6"), "Model::Input", 5));

    // The new PVW window is fed by Screen 1's PGM, named after it and drawn where the old
    // one was; PVW keeps it while PGM takes Input 2-2.
    expectShown(run, "pvw-close: views pgm=1 pvw=0 follow=0");
    expectShown(run, "screen-new: drop=accepted data=application/tiven.pgm.keyno:0");
    expectShown(run, "screen-new: AUX Screen 1 pgm=0:Screen 1-PGM pvw=0:Screen 1-PGM follow=0");
    expectShown(run, "screen-new: views pgm=1 pvw=1 follow=0");
    EXPECT_EQ(drawnAt(run, "screen-new"), drawnAt(run, "before"));
    expectShown(run, "pgm-drop: drop=accepted data=application/tiven.input.keyno:5");
    expectShown(run, "pgm-drop: AUX Screen 1 pgm=5:Input 2-2 pvw=0:Screen 1-PGM follow=0");

    // All Cut's one cut holds Screen 1 and the AUX screen; the AUX screen's PGM then shows
    // its PVW, on the page as on the device.
    EXPECT_EQ(batchTargets(run, "all-cut"), "Model::Screen 0 | Model::AuxScreen 0");
    expectShown(run, "all-cut: AUX Screen 1 pgm=0:Screen 1-PGM pvw=0:Screen 1-PGM follow=0");
    expectShown(run, "all-cut: views pgm=1 pvw=1 follow=0");
    expectShown(run, "all-cut: told=Take finished;box=;status=Take finished");
    // Both AUX layers fed by Screen 1's PGM (source type 1): PVW's (scene 2) and PGM's.
    EXPECT_EQ(all(auxLayers(run, {"scene", "sourceType", "sourceId"})), "2:1:0 | 1:1:0");
    EXPECT_EQ(all(auxLayers(run)), "2:0:Screen 1-PGM | 1:0:Screen 1-PGM");

    for (const emu::Action& action : run.actions) {
        EXPECT_TRUE(emu::repeats(action.records).isEmpty()) << action.name.toStdString();
    }
    for (const char* name : {"screen-new", "pgm-drop", "all-cut"}) {
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
    }
}

TEST(DovrinSourcesWindow, refusedScreenOnPvwInputOnPgmAndAllCutLeaveThePageShowingWhatTheDeviceHolds)
{
    const SourcesRun run = runSteps("refusedpgmsources", {"--refuse", "Create:Model::AuxLayer", "--refuse",
                                                          "Update:Model::AuxLayer", "--refuse", "Batch"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // Each step sent its one record and stopped at the refusal: no rename after the
    // refused rebind, no restore after the refused cut (removals are not refused).
    expectSent(run, {
        {"aux-closed", "Remove Model::AuxLayer 512 {} accepted"},
        {"screen-new", "Create Model::AuxLayer 512 {0} refused"},
        {"pgm-drop", "Update Model::AuxLayer 256 {6} refused"},
        {"all-cut", "Batch Model::Screen 0 {6} x2 refused"},
    });

    // The page keeps what the device holds (PGM on Screen 1's PGM, PVW empty) and says
    // once what was refused.
    for (const char* step : {"screen-new", "pgm-drop", "all-cut"}) {
        EXPECT_EQ(all(shownAt(run, step)), all(shownAt(run, "pvw-close"))) << step;
    }
    expectShown(run, "pvw-close: AUX Screen 1 pgm=0:Screen 1-PGM pvw= follow=0");
    expectShown(run, "screen-new: told=Create on the device, failure reason: Refused 9000;box=;status=Create on the "
                     "device, failure reason: Refused 9000");
    expectShown(run, "pgm-drop: told=Change on the device, failure reason: Refused 9000;box=;status=Change on the "
                     "device, failure reason: Refused 9000");
    expectShown(run, "all-cut: told=Changes on the device, failure reason: Refused 9000;box=;status=Changes on the "
                     "device, failure reason: Refused 9000");
    EXPECT_EQ(all(auxLayers(run)), "1:0:Screen 1-PGM");
    for (const char* name : {"screen-new", "pgm-drop", "all-cut"}) {
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
    }
}

TEST(DovrinSourcesWindow, pgmsWindowClosedAndAnInputOnTheEmptyPgmReachTheDeviceOnceEach)
{
    const SourcesRun run = runSteps("pgmclose", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // Each step sent its records once, in order: PGM's window removed with its close
    // handle; Input 2-1 on the empty PGM canvas makes one new PGM window; Clear answered
    // No sends nothing.
    expectSent(run, {
        {"pgm-closed", "Remove Model::AuxLayer 256 {} accepted"},
        {"pgm-close", ""},
        {"pgm-new", "Create Model::AuxLayer 256 {0} accepted"},
        {"clear-no", ""},
    });

    // PGM loses its window while PVW keeps its own; the new PGM window is fed by Input 2-1
    // and drawn where the old one was.
    expectShown(run, "pgm-closed=1>0");
    expectShown(run, "pgm-close: AUX Screen 1 pgm= pvw=3:Input 1-4 follow=0");
    expectShown(run, "pgm-close: views pgm=0 pvw=1 follow=0");
    expectShown(run, "pgm-new: drop=accepted data=application/tiven.input.keyno:4");
    expectShown(run, "pgm-new: AUX Screen 1 pgm=4:Input 2-1 pvw=3:Input 1-4 follow=0");
    expectShown(run, "pgm-new: views pgm=1 pvw=1 follow=0");
    EXPECT_EQ(drawnAt(run, "pgm-new"), drawnAt(run, "before"));
    // Clear answered No: asked once, nothing removed; both windows stay drawn.
    expectShown(run, "clear-no: told=;box=Remind:Are you sure to delete all the layers in the screen?;status=Device "
                     "sync");
    EXPECT_EQ(all(shownAt(run, "clear-no")), all(shownAt(run, "pgm-new")));
    // The device holds PVW's window as it was and the new PGM window: fed by Input 2-1
    // (source type 0), named after it, over the whole AUX screen.
    EXPECT_EQ(all(auxLayers(run, {"scene", "sourceType", "sourceId", "name"})), "2:0:3:Input 1-4 | 1:0:4:Input 2-1");
    const QJsonArray layers = run.document.value("auxScreens").toArray().first().toObject().value("layers").toArray();
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers.at(1).toObject().value("windowRect").toArray(), QJsonArray({0, 0, 1920, 1080}));

    for (const emu::Action& action : run.actions) {
        EXPECT_TRUE(emu::repeats(action.records).isEmpty()) << action.name.toStdString();
    }
    for (const char* name : {"pgm-close", "pgm-new", "clear-no"}) {
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
    }
}

TEST(DovrinSourcesWindow, refusedRemovalsOfPgmsWindowAndOfClearLeaveThePageShowingWhatTheDeviceHolds)
{
    const SourcesRun run = runSteps("refusedpgmclose", {"--refuse", "Remove:Model::AuxLayer"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectDone(run);

    // The close sent its one removal; Clear went on to PGM's window after PVW's was
    // refused, each once.
    expectSent(run, {
        {"pgm-closed", "Remove Model::AuxLayer 256 {} refused"},
        {"pgm-close", ""},
        {"clear", "Remove Model::AuxLayer 512 {} refused | Remove Model::AuxLayer 256 {} refused"},
    });

    // Both windows stay where they were drawn, as the device keeps both layers; the
    // refused close is told once, and Clear tells nothing new.
    expectShown(run, "pgm-closed=1>1");
    for (const char* step : {"pgm-close", "clear"}) {
        EXPECT_EQ(all(shownAt(run, step)), all(shownAt(run, "before"))) << step;
    }
    expectShown(run, "before: AUX Screen 1 pgm=0:Screen 1-PGM pvw=3:Input 1-4 follow=0");
    expectShown(run, "before: views pgm=1 pvw=1 follow=0");
    expectShown(run, "pgm-close: told=Removal on the device, failure reason: Refused 9000;box=;status=Removal on the "
                     "device, failure reason: Refused 9000");
    expectShown(run, "clear: told=;box=Remind:Are you sure to delete all the layers in the screen?;status=Removal on "
                     "the device, failure reason: Refused 9000");
    EXPECT_EQ(all(auxLayers(run)), "2:3:Input 1-4 | 1:0:Screen 1-PGM");
    for (const char* name : {"pgm-close", "clear"}) {
        EXPECT_FALSE(QImage(run.out + "/" + name + ".png").isNull()) << name;
    }
}

TEST(DovrinSourcesWindow, followPresetUntickedReachesTheDeviceOnceAndARefusalLeavesItTicked)
{
    const struct
    {
        const char* steps;
        QStringList extra;
        std::function<bool(Model::Device&)> edit;
        const char* sent;  // the records of the untick
        const char* shown; // the panel after the untick
        bool held;         // the device follows presets at the end
    } cases[] = {
        {"follow", {}, nullptr, "Update Model::AuxScreen 0 {12} accepted", "follow-off: views pgm=1 pvw=1 follow=0",
         false},
        {"refusedfollow", {"--refuse", "Update:Model::AuxScreen"}, followPresets,
         "Update Model::AuxScreen 0 {12} refused", "follow-off: views pgm=1 pvw=1 follow=1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        const SourcesRun run = runSteps(c.steps, c.extra, c.edit);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        expectDone(run);
        expectShown(run, QStringLiteral("before: views pgm=1 pvw=1 follow=%1").arg(int(c.edit != nullptr)));
        // Ticked first where it was not: one update that sets it.
        if (!c.edit) {
            EXPECT_EQ(sent(run, "follow-on"), "Update Model::AuxScreen 0 {12} accepted");
            EXPECT_EQ(emu::keysOf(firstChange(run, "follow-on")).value("12"), QJsonValue(true));
            expectShown(run, "follow-on: views pgm=1 pvw=1 follow=1");
        }
        // The untick: one update that clears it; the box shows what the device holds.
        EXPECT_EQ(sent(run, "follow-off"), c.sent);
        EXPECT_EQ(emu::keysOf(firstChange(run, "follow-off")).value("12"), QJsonValue(false));
        expectShown(run, c.shown);
        EXPECT_EQ(run.document.value("auxScreens").toArray().first().toObject().value("followedPreset").toBool(), c.held);
        if (c.edit) {
            expectShown(run, "follow-off: told=Change on the device, failure reason: Refused 9000;box=;status=Change on "
                             "the device, failure reason: Refused 9000");
            EXPECT_EQ(all(shownAt(run, "follow-off")), all(shownAt(run, "before")));
        }
        EXPECT_FALSE(QImage(run.out + "/follow-off.png").isNull());
    }
}
