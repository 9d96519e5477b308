// The real Tiven of the build with the programming plug-in and the demo device's file in
// its device folder: Configuration -> Programming, the screen strip and a take.
// Pictures go to <build>/test-output/programming/window/.
#include <demodevice.h>
#include <testoutput.h>
#include <tiveninstall.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QImage>

#include <gtest/gtest.h>

TEST(ProgrammingWindow, programmingModeAndATakeInTheRealWindow)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    qputenv("HOME", QFile::encodeName(install.path("home")));
    Model::testing::installDemoCatalogues();
    Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Model::Serailizer(install.path("settings/Bexwood/Tiven/Devices")).serailize());
    Model::DeviceList::instance()->clear();

    const QString out = tiventest::testOutputSubfolder("programming", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_PROGRAMMING_DRIVE", out);
    // No device answers here: the recording half stands in for it.
    env.insert("TIVEN_DRIVER_RECORDER", "1");
    const tiventest::TivenRun run = install.run(QStringLiteral(PROGRAMMINGDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_TRUE(run.report.contains("buttons=Screen 1*,Screen 2")) << report << run.err.right(3000).toStdString();
    // The active screen's PVW canvas has the focus.
    EXPECT_TRUE(run.report.contains("target=1")) << report;
    EXPECT_TRUE(run.report.contains("before=0")) << report;
    EXPECT_TRUE(run.report.contains("layouts=shown")) << report;
    // The dropped input joins the screen's one PVW layer; the take brings both to PGM.
    EXPECT_TRUE(run.report.contains("pvw=2")) << report;
    EXPECT_TRUE(run.report.contains("after=2 state=0")) << report;
    for (const char* name : {"centre.png", "layouts.png", "after-take.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}
