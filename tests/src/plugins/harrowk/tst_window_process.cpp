// The real Tiven of the build with the demo device: the settings section shows the
// "Project File" page (priority 594), Save Project writes "Project1.korvopro" into the
// run's own Documents folder, and its row's Apply checks it behind the waiting dialog and
// gives it back to the offline device. Pictures go to <build>/test-output/harrowk/.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "testoutput.h"
#include "testtimeout.h"
#include "tiveninstall.h"

namespace {

TEST(ProjectFileWindow, settingsShowProjectFileAndSaveProjectWritesTheFirstFile)
{
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("harrowk", "window");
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
    EXPECT_TRUE(run.report.contains("checking=Checking the project file, please wait.")) << report;
    EXPECT_TRUE(run.report.contains("imported=yes")) << report;
    EXPECT_TRUE(run.report.filter("box=").isEmpty()) << report;
    EXPECT_EQ(run.report.filter("unsupported=gone").size(), 1) << report;
    EXPECT_TRUE(run.report.contains("back=Project File 594")) << report;
    EXPECT_TRUE(QFileInfo::exists(install.path("home/Documents/Bexwood/Tiven/ProjectFiles/Project1.korvopro")));
    EXPECT_FALSE(QImage(out + "/page.png").isNull());
    EXPECT_FALSE(QImage(out + "/property.png").isNull());
}

// The same under a virtual X server, as a new user starts it: a fresh home, no settings
// but the language.
TEST(ProjectFileWindow, savesAProjectUnderAVirtualXServer)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("harrowk", "xvfb");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = install.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("TIVEN_HARROWK_DRIVE", out);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(xvfb, {"-a", install.executable(), "-settingspath", install.path("settings"), "-pluginpath",
                         QStringLiteral(DRIVER_FOLDER)});
    const bool finished = process.waitForFinished(tiventest::scaledMs(90000));
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    QFile file(out + "/report.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << process.readAllStandardError().right(3000).toStdString();
    const QStringList report = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(report.contains("mode=Project File priority=594")) << report.join('|').toStdString();
    EXPECT_TRUE(report.contains("project=written")) << report.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(install.path("home/Documents/Bexwood/Tiven/ProjectFiles/Project1.korvopro")));
}

} // namespace
