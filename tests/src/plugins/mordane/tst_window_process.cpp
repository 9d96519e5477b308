// The real Tiven of the build with the preset plug-in and the demo device's file in its
// device folder: the Preset tab with its keys and previews. The picture goes to
// <build>/test-output/mordane/preset.png.
#include <demodevice.h>
#include <testoutput.h>
#include <tiveninstall.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(MordaneWindow, presetTabOfTheRealWindow)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    qputenv("HOME", QFile::encodeName(install.path("home")));
    Model::testing::installDemoCatalogues();
    Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Model::Serailizer(install.path("settings/Bexwood/Tiven/Devices")).serailize());
    Model::DeviceList::instance()->clear();

    const QString out = tiventest::testOutputSubfolder("mordane", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_MORDANE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(MORDANEDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_TRUE(run.report.contains("keys=128")) << report;
    EXPECT_TRUE(run.report.contains("key1=Preset 1|PVW|strip|-")) << report;
    EXPECT_TRUE(run.report.contains("key2=Preset 2|PGM|strip|AUX")) << report;
    EXPECT_TRUE(run.report.contains("preview=PGM:2")) << report;
    EXPECT_TRUE(run.report.contains("preview=PVW:2")) << report;
    const QString picture = tiventest::testOutputFile("mordane", "preset.png");
    QFile::remove(picture);
    QFile::copy(out + "/preset.png", picture);
    EXPECT_FALSE(QImage(picture).isNull());
}
