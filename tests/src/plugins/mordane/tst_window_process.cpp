// The real Tiven of the build with the preset plug-in and one emulated demo device that
// the real server finds: the Preset tab with its keys and previews of the screens the
// user selected, and a click on a key that recalls its preset. Discovery needs a
// network of the test's own (root). The picture goes to
// <build>/test-output/mordane/preset.png.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QFile>
#include <QImage>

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
    ASSERT_EQ(actions.size(), 3) << run.report.join('|').toStdString();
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
}
