// The real Tiven of the build with the output plug-in and the demo device's file in its
// device folder: Configuration -> Output, the centre page, the Ctrl+Q pop-up's tabs and
// the VPU setting page.
// Pictures go to <build>/test-output/selvane/window/.
#include <demodevice.h>
#include <testoutput.h>
#include <tiveninstall.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QImage>

#include <gtest/gtest.h>

TEST(SelvaneWindow, outputModeAndPopupOfTheRealWindow)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    // The demo device's pictures go to the install's home, not the user's.
    qputenv("HOME", QFile::encodeName(install.path("home")));
    Model::testing::installDemoCatalogues();
    Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Model::Serailizer(install.path("settings/Bexwood/Tiven/Devices")).serailize());
    Model::DeviceList::instance()->clear();

    const QString out = tiventest::testOutputSubfolder("selvane", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_SELVANE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(SELVANEDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_TRUE(run.report.contains("tiles=9")) << report;
    EXPECT_TRUE(run.report.contains("tabs=3")) << report;
    EXPECT_TRUE(run.report.contains("vpubutton=disabled")) << report;
    // The demo device's two output cards; its multiviewer card stays a multiviewer card
    // through the check of cached devices at start-up.
    EXPECT_TRUE(run.report.contains("vpucolumns=2")) << report;
    for (const char* name : {"centre.png", "popup-general.png", "popup-timing.png", "popup-color.png", "vpu.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}
