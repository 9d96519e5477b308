// The real Tiven of the build with the preset plug-in and one emulated demo device that
// the real server finds: the Preset tab with its keys and previews of the screens the
// user selected, a click on a key that recalls its preset, and on an empty key a preset
// saved from its menu, renamed, covered and cleared, with what the device received for
// each step. Discovery needs a
// network of the test's own (root). The picture goes to
// <build>/test-output/mordane/preset.png.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(MordaneWindow, presetTabOfTheRealWindow)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;

    const QString out = tiventest::testOutputSubfolder("mordane", "window");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_MORDANE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(MORDANEDRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    namespace emu = tiventest::emulator;
    const QJsonObject document = emu::documentOf(emu::deviceAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()),
                                                               QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("keys=128")) << report;
    EXPECT_TRUE(run.report.contains("key1=Preset 1|PVW|strip|-")) << report;
    EXPECT_TRUE(run.report.contains("key2=Preset 2|PGM|strip|AUX")) << report;
    EXPECT_TRUE(run.report.contains("preview=PGM:2")) << report;
    EXPECT_TRUE(run.report.contains("preview=PVW:2")) << report;
    const QString picture = tiventest::testOutputFile("mordane", "preset.png");
    QFile::remove(picture);
    QFile::copy(out + "/preset.png", picture);
    EXPECT_FALSE(QImage(picture).isNull());
    ASSERT_EQ(actions.size(), 7) << run.report.join('|').toStdString();
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();
    // A click on key 1 recalls its preset to PVW once, first; the console's keys then
    // follow (the preset's and the screen's lamps, the layers' keys), each once.
    const QJsonArray recalled = tiventest::emulator::actionNamed(actions, "recalled").records;
    const QStringList described = tiventest::emulator::describeAll(recalled);
    const std::string recalls = described.join(" | ").toStdString();
    ASSERT_FALSE(described.isEmpty()) << report;
    EXPECT_EQ(described.first(), "Update Model::Preset 1 {3}") << recalls;
    EXPECT_EQ(tiventest::emulator::count(recalled, "Update Model::Preset 1 {3}"), 1) << recalls;
    EXPECT_EQ(tiventest::emulator::count(recalled, "Update Model::Preset"), 2) << recalls;
    EXPECT_TRUE(tiventest::emulator::repeats(recalled).isEmpty()) << recalls;
    QStringList once = described;
    EXPECT_EQ(once.removeDuplicates(), 0) << recalls;

    // Key 3, empty, from its menu and pencil: each step sends the device its change once,
    // the preset's own record first.
    EXPECT_TRUE(run.report.contains("key3=Preset 3|PVW")) << report;
    EXPECT_TRUE(run.report.contains("key3=Preset 3|empty")) << report;
    EXPECT_TRUE(run.report.contains("box=Are you sure you want to cover the presets?")) << report;
    EXPECT_TRUE(run.report.contains("box=Are you sure you want to clean up this preset?")) << report;
    const struct
    {
        const char* action;
        const char* first; // the step's record of the preset itself
        int presetRecords; // the step's records of any preset
    } steps[] = {
        // The content (screens, AUX screens, from PVW) in the create; then the key binding
        // and the lamp of the selected key; preset 1's lamp goes out before. A clear
        // removes the preset; the console then darkens its key and releases its binding.
        {"saved", "Create Model::Preset 3 {12,5,6}", 3},
        {"renamed", "Update Model::Preset 3 {0}", 1},
        {"covered", "Update Model::Preset 3 {12,5,6}", 1},
        {"cleared", "Remove Model::Preset 3 {}", 3},
    };
    for (const auto& step : steps) {
        const QJsonArray records = emu::actionNamed(actions, step.action).records;
        const QStringList sent = emu::describeAll(records);
        const std::string text = step.action + (": " + sent.join(" | ").toStdString());
        QStringList ofPreset3 = sent.filter(QRegularExpression(QStringLiteral("^\\w+ Model::Preset 3 ")));
        ASSERT_FALSE(ofPreset3.isEmpty()) << text;
        EXPECT_EQ(ofPreset3.first(), QLatin1String(step.first)) << text;
        EXPECT_EQ(emu::count(records, QStringLiteral("Update Model::Preset")) + emu::count(records, QStringLiteral("Create Model::Preset"))
                      + emu::count(records, QStringLiteral("Remove Model::Preset")),
                  step.presetRecords)
            << text;
        EXPECT_EQ(ofPreset3.removeDuplicates(), 0) << text;
        EXPECT_TRUE(emu::repeats(records).isEmpty()) << text;
    }
    const QJsonArray saved = emu::actionNamed(actions, "saved").records;
    EXPECT_EQ(emu::count(saved, QStringLiteral("Update Model::Preset 1 {9}")), 1) << emu::describeAll(saved).join(" | ").toStdString();
    EXPECT_EQ(emu::count(saved, QStringLiteral("Update Model::Preset 3 {7,9}")), 1) << emu::describeAll(saved).join(" | ").toStdString();
    const QJsonArray renamed = emu::actionNamed(actions, "renamed").records;
    EXPECT_EQ(emu::keysOf(renamed.first().toObject()).value(QStringLiteral("0")).toString(), QStringLiteral("Opening"));
    // PGM over PVW: the type the cover sends is the PGM's.
    const QJsonArray covered = emu::actionNamed(actions, "covered").records;
    EXPECT_EQ(emu::keysOf(covered.first().toObject()).value(QStringLiteral("5")).toInt(), 1);
    // The device keeps presets 1 and 2 of the demo, and not the cleared one.
    QList<int> kept;
    for (const QJsonValue& preset : document.value(QStringLiteral("presets")).toArray())
        kept << preset.toObject().value(QStringLiteral("keyNo")).toInt();
    EXPECT_EQ(kept, QList<int>({1, 2}));
}
