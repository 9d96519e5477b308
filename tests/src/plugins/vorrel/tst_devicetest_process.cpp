// The real Tiven of the build, offscreen, with an emulated device of the demo model
// found through the real KorvoServer: the settings page "Device Test" lists the device,
// the test mode opens by its id and "exit" hides its tab again. LAN discovery needs a
// network of the test's own (root). The test plug-in asks for the device list again
// and registers the demo model's description, which the application does not load yet.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

TEST(DeviceTestWindow, listsTheEmulatedDeviceEntersTheTestModeAndLeavesIt)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   {"--count", "1", "--first-host", "2", "--model", "7506"});
    ASSERT_TRUE(emulator.waitForStarted(10000));

    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("vorrel", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_DEVICETEST_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2 model=7506")) << report;
    EXPECT_TRUE(run.report.contains("selftest=1")) << report;
    EXPECT_TRUE(run.report.contains("listed=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleBefore=0")) << report;
    EXPECT_TRUE(run.report.contains("current=Vorrel")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisible=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleAfter=0")) << report;
    EXPECT_FALSE(run.report.contains("afterExit=Vorrel")) << report;
    EXPECT_FALSE(QImage(out + "/tiven-devicetest.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-vorrel.png").isNull());
}
