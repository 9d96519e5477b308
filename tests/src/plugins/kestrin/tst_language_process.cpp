// The real Tiven of the build, offscreen, started in English: the language menu switches
// it to Chinese and back, and the section tabs, the configuration section's navigation
// bar, a library's text and one of Qt's own (both loaded beside the core's catalogue) and
// the console page follow each switch at once (pictures:
// <build>/test-output/kestrin/switch/language-*.png).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "testoutput.h"
#include "tiveninstall.h"

namespace {

QString value(const QStringList& report, const QString& key)
{
    for (const QString& line : report) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<none>");
}

TEST(KestrinLanguage, theSectionTitlesAndTheNavigationBarFollowARunTimeSwitch)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputSubfolder("kestrin", "switch");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_LANGUAGE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(LANGUAGEDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.report.filter("barShown=1").size(), 1) << report;

    // Started in English: the sections read as words, not as their ids.
    EXPECT_EQ(value(run.report, "start.custel"), "Settings") << report;
    EXPECT_EQ(value(run.report, "start.configuration"), "Configuration") << report;
    EXPECT_EQ(value(run.report, "start.close"), "Close") << report;
    EXPECT_EQ(value(run.report, "start.take"), "TAKE") << report;
    const QString startBar = value(run.report, "start.bar");
    EXPECT_TRUE(startBar.contains("Destination:Screen")) << report;
    EXPECT_TRUE(startBar.contains("Lindor:Input")) << report;

    ASSERT_EQ(value(run.report, "zh"), "1") << report;
    EXPECT_EQ(value(run.report, "zh.custel"), QString::fromUtf8("设置")) << report;
    EXPECT_EQ(value(run.report, "zh.configuration"), QString::fromUtf8("配置")) << report;
    EXPECT_EQ(value(run.report, "zh.close"), QString::fromUtf8("关闭")) << report;
    EXPECT_EQ(value(run.report, "zh.take"), QString::fromUtf8("切换")) << report;
    EXPECT_TRUE(value(run.report, "zh.qt").contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))))
        << report;
    const QString zhBar = value(run.report, "zh.bar");
    EXPECT_TRUE(zhBar.contains(QString::fromUtf8("Destination:屏幕"))) << report;
    EXPECT_TRUE(zhBar.contains(QString::fromUtf8("Lindor:输入"))) << report;

    ASSERT_EQ(value(run.report, "en"), "1") << report;
    EXPECT_EQ(value(run.report, "en.custel"), "Settings") << report;
    EXPECT_EQ(value(run.report, "en.bar"), startBar) << report;
    EXPECT_EQ(value(run.report, "en.take"), "TAKE") << report;
    EXPECT_EQ(value(run.report, "en.qt"), "&Undo") << report;
}

// A library whose catalogue for the chosen language is missing keeps the texts it had: the
// title bar's library has no English catalogue here, so after Chinese and back it stays
// Chinese while the rest of the window turns English again.
TEST(KestrinLanguage, aLibraryWithoutTheChosenCatalogueKeepsItsTexts)
{
    tiventest::TivenInstall install(false);
    ASSERT_TRUE(install.isReady());
    ASSERT_TRUE(install.copyShare());
    ASSERT_TRUE(QFile::remove(install.path("share/translations/zelkwidgets_en.qm")));
    const QString out = tiventest::testOutputSubfolder("kestrin", "missing");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_LANGUAGE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(LANGUAGEDRIVER_FOLDER), out, env);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << report;
    EXPECT_EQ(value(run.report, "start.close"), "Close") << report;
    EXPECT_EQ(value(run.report, "zh.close"), QString::fromUtf8("关闭")) << report;
    EXPECT_EQ(value(run.report, "en.close"), QString::fromUtf8("关闭")) << report;
    EXPECT_EQ(value(run.report, "en.custel"), "Settings") << report;
}

} // namespace
