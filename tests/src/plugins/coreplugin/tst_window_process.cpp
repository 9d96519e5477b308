// The real Tiven of the build with the core, the sections and two test modes: the window,
// its tabs, the settings page button, the Ctrl+Q pop-up, the about dialog and the stored
// geometry across two starts. Pictures go to <build>/test-output/coreplugin/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "testoutput.h"
#include "tiveninstall.h"

namespace {

using tiventest::TivenRun;

TivenRun runTiven(const tiventest::TivenInstall& install, const QString& out, const QString& resize = QString(),
                  int slowStartMs = 0)
{
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_CORE_DRIVE", out);
    if (!resize.isEmpty())
        env.insert("TIVEN_CORE_RESIZE", resize);
    if (slowStartMs > 0)
        env.insert("TIVEN_CORE_SLOW_START_MS", QString::number(slowStartMs));
    return install.run(QStringLiteral(TESTMODES_FOLDER), out, env);
}

TEST(CoreWindow, opensWithModesPopupAboutAndKeepsItsGeometry)
{
    // A private install, so that the device server it starts listens on a free port.
    tiventest::TivenInstall home;
    ASSERT_TRUE(home.isReady());
    const QString out = tiventest::testOutputFolder("coreplugin");
    const TivenRun first = runTiven(home, out, "1120,680");
    ASSERT_TRUE(first.report.contains("done")) << first.err.right(3000).toStdString();
    EXPECT_EQ(first.exitCode, 0) << first.err.right(3000).toStdString();
    EXPECT_TRUE(first.report.contains("size=1260x700")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("tabs=Configuration,test 800,Preset,Settings,Automated Test,test 300")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("settingsbutton=visible")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("popup=800x600 centred=yes")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("popupAfterEscape=open"));
    EXPECT_TRUE(first.report.contains("aboutDialogs=1"));
    for (const char* name : {"mainwindow.png", "mainwindow-popup.png", "mainwindow-about.png", "mainwindow-settings.png"}) {
        const QImage picture(tiventest::testOutputFile("coreplugin", name));
        EXPECT_FALSE(picture.isNull()) << name;
    }
    EXPECT_EQ(QImage(out + "/mainwindow.png").size(), QSize(1260, 700));

    // "MainWindow/WindowGeometry" stored at close brings the next start back at that size.
    const TivenRun second = runTiven(home, tiventest::testOutputSubfolder("coreplugin", "second"));
    EXPECT_TRUE(second.report.contains("size=1120x680")) << second.report.join('|').toStdString();
}

// A plug-in whose delayed initialisation outlasts the window's first 50 ms, as on a
// loaded machine: the configuration, the device file and the server still wait for every
// plug-in's delayed initialisation (where the device page opens), and follow it.
TEST(CoreWindow, readsItsConfigurationOnlyAfterEveryPluginsDelayedInitialisation)
{
    tiventest::TivenInstall home;
    ASSERT_TRUE(home.isReady());
    const TivenRun run = runTiven(home, tiventest::testOutputSubfolder("coreplugin", "slowstart"), QString(), 300);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("descriptions-when-started=0")) << report;
    const QStringList atClose = run.report.filter(QRegularExpression("^descriptions-at-close=[1-9]"));
    EXPECT_EQ(atClose.size(), 1) << report;
}

} // namespace
