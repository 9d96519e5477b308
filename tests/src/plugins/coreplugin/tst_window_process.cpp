// The real Tiven of the build with the core, the sections and two test modes: the window,
// its tabs, the settings page button, the Ctrl+Q pop-up, the about dialog and the stored
// geometry across two starts. Pictures go to <build>/test-output/coreplugin/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "testoutput.h"

namespace {

struct TivenRun
{
    int exitCode = -1;
    QStringList report;
    QString err;
};

TivenRun runTiven(const QTemporaryDir& home, const QString& out, const QString& resize = QString())
{
    QDir().mkpath(out);
    QFile::remove(out + "/report.txt");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HOME", home.path());
    env.insert("TIVEN_CORE_DRIVE", out);
    if (!resize.isEmpty())
        env.insert("TIVEN_CORE_RESIZE", resize);
    process.setProcessEnvironment(env);
    process.start(TIVEN_EXECUTABLE, {"-settingspath", home.filePath("settings"), "-pluginpath", TESTMODES_FOLDER});
    TivenRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    QFile file(out + "/report.txt");
    if (file.open(QIODevice::ReadOnly))
        run.report = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    return run;
}

TEST(CoreWindow, opensWithModesPopupAboutAndKeepsItsGeometry)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = tiventest::testOutputFolder("coreplugin");
    const TivenRun first = runTiven(home, out, "1000,640");
    ASSERT_TRUE(first.report.contains("done")) << first.err.right(3000).toStdString();
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(first.report.contains("size=1260x700")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("tabs=Configuration,test 800,Custel,test 300")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("settingsbutton=visible")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("popup=800x600 centred=yes")) << first.report.join('|').toStdString();
    EXPECT_TRUE(first.report.contains("popupAfterEscape=open"));
    EXPECT_TRUE(first.report.contains("aboutDialogs=1"));
    for (const char* name : {"mainwindow.png", "mainwindow-popup.png", "mainwindow-about.png", "mainwindow-settings.png"}) {
        const QImage picture(out + "/" + name);
        EXPECT_FALSE(picture.isNull()) << name;
    }
    EXPECT_EQ(QImage(out + "/mainwindow.png").size(), QSize(1260, 700));

    // "MainWindow/WindowGeometry" stored at close brings the next start back at that size.
    const TivenRun second = runTiven(home, out + "/second");
    EXPECT_TRUE(second.report.contains("size=1000x640")) << second.report.join('|').toStdString();
}

} // namespace
