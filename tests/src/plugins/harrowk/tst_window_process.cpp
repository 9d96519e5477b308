// The real Tiven of the build with the demo device: the settings section shows the
// "Project File" page (priority 594) and Save Project writes "Project1.korvopro" into the
// run's own Documents folder. Pictures go to <build>/test-output/harrowk/.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "testoutput.h"
#include "tiveninstall.h"

namespace {

TEST(ProjectFileWindow, settingsShowProjectFileAndSaveProjectWritesTheFirstFile)
{
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputFolder("harrowk") + "/window";
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_HARROWK_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.report.contains("mode=Project File priority=594")) << report;
    EXPECT_TRUE(run.report.contains("icon=drawn")) << report;
    EXPECT_TRUE(run.report.contains("page=visible")) << report;
    EXPECT_TRUE(run.report.contains("dialog=shown")) << report;
    EXPECT_TRUE(run.report.contains("project=written")) << report;
    EXPECT_EQ(run.report.filter("unsupported=gone").size(), 1) << report;
    EXPECT_TRUE(run.report.contains("back=Project File 594")) << report;
    EXPECT_TRUE(QFileInfo::exists(install.path("home/Documents/Bexwood/Tiven/ProjectFiles/Project1.korvopro")));
    EXPECT_FALSE(QImage(out + "/page.png").isNull());
    EXPECT_FALSE(QImage(out + "/property.png").isNull());
}

} // namespace
