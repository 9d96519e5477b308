// The real Tiven of the build in a private install: it starts the real KorvoServer of the
// build through the device-server client on the port of the server's own settings file,
// shows the start-up texts in order, and ends the server when it closes. A missing server
// gives the path warning and the start is still tried.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "testoutput.h"
#include "tiveninstall.h"

namespace {

using tiventest::TivenRun;

TivenRun runTiven(const tiventest::TivenInstall& install, const QString& out, int waitMs,
                  const QString& boxAnswer = QString())
{
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_CORE_SERVER_DRIVE", out);
    env.insert("TIVEN_CORE_SERVER_WAIT_MS", QString::number(waitMs));
    env.insert("TIVEN_CORE_RECONNECT", "1");
    if (!boxAnswer.isEmpty())
        env.insert("TIVEN_CORE_BOX_ANSWER", boxAnswer);
    return install.run(QStringLiteral(SERVERDRIVER_FOLDER), out, env);
}

QStringList waitTexts(const QStringList& report)
{
    QStringList texts;
    for (const QString& line : report) {
        if (line.startsWith("wait="))
            texts << line.mid(5);
    }
    return texts;
}

bool waitUntilServerGone(const tiventest::TivenInstall& install)
{
    QDeadlineTimer deadline(10000);
    while (install.serverRunning() && !deadline.hasExpired())
        QThread::msleep(50);
    return !install.serverRunning();
}

TEST(CoreServerHandOver, startsTheRealServerOnItsOwnPortShowsTheTextsInOrderAndEndsItAtClose)
{
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "server");
    const TivenRun run = runTiven(install, out, 20000);
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.report.contains("connected=1")) << report;
    EXPECT_TRUE(run.report.contains("serverRunning=1")) << report;
    EXPECT_FALSE(run.report.contains("version=")) << "a connected server reports its version: " << report;
    QString version;
    for (const QString& line : run.report) {
        if (line.startsWith("version="))
            version = line.mid(8);
    }
    EXPECT_TRUE(run.report.contains("button=" + version)) << "the Services button shows the version: " << report;
    EXPECT_EQ(waitTexts(run.report.mid(0, run.report.indexOf("reconnect"))), (QStringList{"Initializing the system,please wait...", "Starting server , please wait.",
                                                  "Sync device data , please wait."}))
        << report;
    EXPECT_FALSE(QImage(out + "/mainwindow-server.png").isNull());

    // The reconnect shows the server text again and no second sync text.
    const int reconnect = run.report.indexOf("reconnect");
    ASSERT_GE(reconnect, 0) << report;
    EXPECT_EQ(waitTexts(run.report.mid(reconnect)), QStringList{"Starting server , please wait."}) << report;
    EXPECT_TRUE(run.report.contains("reconnected=1")) << report;

    // Both built translations are offered; the switch to the other is announced, published
    // and stored for the next start.
    EXPECT_TRUE(run.report.contains("languages=en:English,zh_CN:Chinese")) << report;
    EXPECT_TRUE(run.report.contains("languageButton=Chinese")) << report;
    EXPECT_TRUE(run.report.contains("korvo_locale=zh_CN")) << report;
    EXPECT_TRUE(run.report.contains(QString::fromUtf8("status=应用程序语言切换完成。"))) << report;
    QString stored;
    QDirIterator settings(install.path("settings"), {"*.ini"}, QDir::Files, QDirIterator::Subdirectories);
    while (settings.hasNext()) {
        QFile file(settings.next());
        if (file.open(QIODevice::ReadOnly))
            stored += QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(stored.contains("OverrideLanguage=zh_CN")) << stored.toStdString();
    EXPECT_TRUE(waitUntilServerGone(install)) << "the server outlived the window";
}

TEST(CoreServerHandOver, aMissingServerGivesThePathWarningAndTheStartIsStillTried)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("coreplugin", "noserver");
    const TivenRun run = runTiven(install, out, 1500);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(run.exitCode, 0);
    const QString missing = QDir::toNativeSeparators(install.path("bin/PemoServer/KorvoServer"));
    EXPECT_TRUE(run.report.contains(QStringLiteral("box=The path \"%1\" does not exist.").arg(missing))) << report;
    EXPECT_TRUE(waitTexts(run.report).contains("Starting server , please wait.")) << report;
    EXPECT_TRUE(run.report.contains("connected=0")) << report;
}

// With one real translation beside a bare "core.qm" there is nothing to choose: the
// language button has no menu.
TEST(CoreServerHandOver, aSingleLanguageGivesNoMenuAndABareCoreFileIsNotOffered)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    ASSERT_TRUE(install.copyShare());
    const QString translations = install.path("share/translations");
    ASSERT_TRUE(QFile::remove(translations + "/core_zh_CN.qm"));
    ASSERT_TRUE(QFile::copy(translations + "/core_en.qm", translations + "/core.qm"));
    const QString out = tiventest::testOutputSubfolder("coreplugin", "onelanguage");
    const TivenRun run = runTiven(install, out, 1500);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("languages=")) << run.report.join('|').toStdString();
    EXPECT_FALSE(run.report.contains("languageButton=English")) << "no other entry to switch to";
}

} // namespace
