// The real Tiven of the build with the AUX plug-in and the demo device's file in its
// device folder: Configuration -> AUX and the Preset pop-up. The pictures go to
// <build>/test-output/dovrin/aux.png and presetpopup.png.
#include <demodevice.h>
#include <testoutput.h>
#include <tiveninstall.h>

#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(DovrinWindow, auxPageAndPresetPopupOfTheRealWindow)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    qputenv("HOME", QFile::encodeName(install.path("home")));
    Model::testing::installDemoCatalogues();
    Model::DeviceList::instance()->append(Model::testing::makeDemoDevice());
    ASSERT_TRUE(Model::Serailizer(install.path("settings/Bexwood/Tiven/Devices")).serailize());
    Model::DeviceList::instance()->clear();

    const QString out = tiventest::testOutputSubfolder("dovrin", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_DOVRIN_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DOVRINDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("panel=AUX Screen 1|views=2")) << report;
    EXPECT_TRUE(run.report.contains("popup=820x600")) << report;
    EXPECT_TRUE(run.report.contains("grid=shown")) << report;
    for (const char* name : {"aux.png", "presetpopup.png"}) {
        const QString picture = tiventest::testOutputFile("dovrin", name);
        QFile::remove(picture);
        QFile::copy(out + "/" + name, picture);
        EXPECT_FALSE(QImage(picture).isNull()) << name;
    }
}
