// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// whose cached description is the demo device's: Configuration -> Programming shows
// "Screen 1" and "Screen 2" with Screen 1's PVW focused, the ratio pop-up opens inside the
// window, the layout templates show, and a dropped "Input 1-3" reaches PGM with a take.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/. TIVEN_TEST_QPA_PLATFORM=xcb under xvfb-run runs it on
// an X display instead of offscreen.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

TEST(ProgrammingEndToEnd, aTakePlaysOnThePageThroughTheServerAndAnEmulatedDevice)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    Model::testing::installDemoCatalogues();
    const QString cache = install.path("settings/Bexwood/Tiven/DevicesOfOnline/127.0.0.2");
    ASSERT_TRUE(QDir().mkpath(cache));
    QFile file(cache + "/127.0.0.2.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(Model::testing::makeDemoDevice()->serailize()).toJson());
    file.close();

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), Model::testing::demoEmulatorArguments(install.path("emulator")));
    ASSERT_TRUE(emulator.waitForStarted(10000));
    const QString out = tiventest::testOutputSubfolder("programming", "endtoend");
    for (const char* name : {"report.txt", "centre.png", "ratio.png", "layouts.png", "after-take.png"})
        QFile::remove(out + "/" + name);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_PROGRAMMING_DRIVE", out);
    // Under xvfb-run a real display can be asked for: TIVEN_TEST_QPA_PLATFORM=xcb.
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun run = install.run(QStringLiteral(PROGRAMMINGDRIVER_FOLDER), out, env);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("ip=127.0.0.2 online=1")) << report;
    EXPECT_TRUE(run.report.contains("buttons=Screen 1*,Screen 2")) << report;
    EXPECT_TRUE(run.report.contains("target=1")) << report;
    EXPECT_TRUE(run.report.contains("ratio=inside")) << report;
    EXPECT_TRUE(run.report.contains("layouts=shown")) << report;
    EXPECT_TRUE(run.report.contains("before=0")) << report;
    EXPECT_TRUE(run.report.contains("pvw=2")) << report;
    EXPECT_TRUE(run.report.contains("after=2 state=0")) << report;
    for (const char* name : {"centre.png", "ratio.png", "layouts.png", "after-take.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}
