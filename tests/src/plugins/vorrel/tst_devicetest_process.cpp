// The real Tiven of the build, offscreen, with an emulated device of the demo model
// found through the real KorvoServer: the settings page "Device Test" lists the device,
// Ctrl+N on the device page runs the device's self-test and, after Next, opens the test
// mode, and "exit" hides its tab again. LAN discovery needs a network of the test's own
// (root). The test plug-in adds the listed device on the device page.
#include "privatenetwork.h"
#include "testoutput.h"
#include "emulatorstate.h"
#include "tiveninstall.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

TEST(DeviceTestWindow, listsTheEmulatedDeviceEntersTheTestModeAndLeavesIt)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString stateFile = install.path("tmp/devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   {"--count", "1", "--first-host", "2", "--model", "7506", "--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));

    const QString out = tiventest::testOutputSubfolder("vorrel", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_DEVICETEST_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2 model=7506")) << report;
    EXPECT_FALSE(run.report.contains("catalogue=missing")) << report;
    EXPECT_TRUE(run.report.contains("selftest=1")) << report;
    EXPECT_TRUE(run.report.contains("listed=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleBefore=0")) << report;
    EXPECT_TRUE(run.report.contains("current=Vorrel")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisible=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleAfter=0")) << report;
    EXPECT_FALSE(run.report.contains("afterExit=Vorrel")) << report;
    EXPECT_FALSE(QImage(out + "/tiven-devicetest.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-vorrel.png").isNull());

    // Ctrl+N on the device page asked the device for its self-test once, and only then
    // did the test mode set the device up; nothing of it went out twice in a row.
    EXPECT_TRUE(run.report.contains("box=Info")) << report;
    EXPECT_FALSE(run.report.contains("testModeNotEntered")) << report;
    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 2) << report;
    const QJsonArray before = emu::actionNamed(actions, "before-test-mode").records;
    const QJsonArray entered = emu::actionNamed(actions, "test-mode").records;
    const std::string records = emu::describeAll(entered).join(" | ").toStdString();
    EXPECT_EQ(emu::count(before, "Update Model::Device 0 {22,23}"), 0);
    ASSERT_FALSE(entered.isEmpty());
    EXPECT_EQ(emu::describe(entered.first().toObject()), "Update Model::Device 0 {22,23}") << records;
    EXPECT_EQ(emu::count(entered, "Update Model::Device 0 {22,23}"), 1) << records;
    EXPECT_EQ(emu::repeats(entered).join(" | ").toStdString(), "") << records;
}
