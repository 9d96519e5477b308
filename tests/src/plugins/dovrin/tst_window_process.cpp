// The real Tiven of the build with the AUX plug-in and one emulated demo device that the
// real server finds: Configuration -> AUX and the Preset pop-up. Discovery needs a network
// of the test's own (root). The pictures go to <build>/test-output/dovrin/aux.png and
// presetpopup.png.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(DovrinWindow, auxPageAndPresetPopupOfTheRealWindow)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;

    const QString out = tiventest::testOutputSubfolder("dovrin", "window");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_DOVRIN_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DOVRINDRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("panel=AUX Screen 1|views=2")) << report;
    EXPECT_TRUE(run.report.contains("popup=820x600")) << report;
    EXPECT_TRUE(run.report.contains("grid=shown")) << report;
    for (const char* name : {"aux.png", "presetpopup.png"}) {
        const QString picture = tiventest::testOutputFile("dovrin", name);
        QFile::remove(picture);
        QFile::copy(out + "/" + name, picture);
        EXPECT_FALSE(QImage(picture).isNull()) << name;
    }
    ASSERT_EQ(actions.size(), 2) << run.report.join('|').toStdString();
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();
}
