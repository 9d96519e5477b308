// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer: Settings -> Console shows the keypad, and Ctrl+Q there opens the function
// page beside the console status view with its settings panel. Discovery needs a network of
// the test's own (root). Pictures go to <build>/test-output/vantrel/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(VantrelWindow, settingsConsoleAndItsPopupWithAnEmulatedDevice)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;
    const QString out = tiventest::testOutputFolder("vantrel");
    QFile::remove(out + "/report.txt");
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console.png"));
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console-popup.png"));
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_VANTREL_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2")) << report;
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("barButton=clicked")) << report;
    EXPECT_TRUE(run.report.contains("child=Vantrel")) << report;
    EXPECT_TRUE(run.report.contains("consolePanels=1")) << report;
    EXPECT_TRUE(run.report.contains("keys=106")) << report;
    EXPECT_TRUE(run.report.contains("popup=visible")) << report;
    EXPECT_TRUE(run.report.contains("statusViews=1")) << report;
    EXPECT_TRUE(run.report.contains("functionPages=1")) << report;
    EXPECT_TRUE(run.report.contains("settingsPanels=1")) << report;
    EXPECT_TRUE(run.report.contains("popupSize=800x600")) << "the pages scroll inside the pop-up: " << report;
    EXPECT_FALSE(QImage(out + "/tiven-console.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-console-popup.png").isNull());
    ASSERT_EQ(actions.size(), 2) << run.report.join('|').toStdString();
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();
}
