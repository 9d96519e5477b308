// The page walk: the real Tiven of the build with all its plug-ins, the shipped theme, and
// the demo device online (its data cached for an emulated device that the real server
// finds in a network of the test's own). A test plug-in visits every mode, section page,
// property pop-up page and the dialogs of its table as a user does, at 1260x700, at
// 1920x1080 and on a 1920x1080 screen at 150 % (QT_SCALE_FACTOR=1.5, so 1280x720 logical),
// starting in Chinese or in English and again after switching through the language menu.
// Any look finding fails the case, naming the widget. Pictures go to
// <build>/test-output/pages/<case>/.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct WalkCase
{
    const char* name;
    const char* language;  // the language the window starts in
    const char* other;     // the one the walk switches to
    const char* size;      // the window's size in logical pixels
    const char* scale;     // QT_SCALE_FACTOR, or empty
    bool live;             // the live controls must be wholly visible
};

void walk(const WalkCase& c)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    {
        QFile settings(install.path("settings/Bexwood/Tiven.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(QByteArray("[%General]\nOverrideLanguage=") + c.language + "\n");
    }
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    ASSERT_TRUE(install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()));

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), Model::testing::demoEmulatorArguments(install.path("emulator")));
    ASSERT_TRUE(emulator.waitForStarted(10000));

    const QString out = tiventest::testOutputFolder("pages") + "/" + c.name;
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_PAGES_WALK", out);
    env.insert("TIVEN_PAGES_SIZE", c.size);
    env.insert("TIVEN_PAGES_SWITCH", c.other);
    env.insert("TIVEN_PAGES_LIVE", c.live ? "1" : "0");
    if (*c.scale) {
        env.insert("QT_SCALE_FACTOR", c.scale);
        env.remove("QT_AUTO_SCREEN_SCALE_FACTOR");
    }
    QProcess tiven;
    tiven.setProcessEnvironment(env);
    tiven.start(install.executable(), {"-settingspath", install.path("settings"), "-pluginpath", DRIVER_FOLDER});
    const tiventest::TivenRun run = tiventest::TivenInstall::collect(tiven, 300000, out);
    emulator.kill();
    emulator.waitForFinished(5000);

    const std::string report = run.report.join('\n').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << "\n" << run.err.right(4000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2 online=1")) << report;
    EXPECT_TRUE(run.report.contains("synced=1")) << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("switched=%1").arg(c.other))) << report;
    QStringList fails, language, unvisited;
    for (const QString& line : run.report) {
        if (line.startsWith("fail=") || line.startsWith("notReached="))
            fails << line;
        else if (line.startsWith("language="))
            language << line;
        else if (line.startsWith("unvisited="))
            unvisited << line;
    }
    EXPECT_TRUE(unvisited.isEmpty()) << unvisited.join('\n').toStdString();
    EXPECT_TRUE(fails.isEmpty()) << fails.size() << " findings:\n" << fails.join('\n').toStdString();
    // In the Chinese window every text is Chinese or neutral (names, units, numbers).
    EXPECT_TRUE(language.isEmpty()) << language.size() << " texts not in Chinese:\n" << language.join('\n').toStdString();
}

TEST(PagesWalk, chineseAt1260x700ThenEnglish)
{
    walk({"zh_CN-1260x700", "zh_CN", "en", "1260x700", "", false});
}

TEST(PagesWalk, englishAt1260x700ThenChinese)
{
    walk({"en-1260x700", "en", "zh_CN", "1260x700", "", false});
}

TEST(PagesWalk, chineseAt1920x1080ThenEnglish)
{
    walk({"zh_CN-1920x1080", "zh_CN", "en", "1920x1080", "", true});
}

TEST(PagesWalk, englishAt1920x1080ThenChinese)
{
    walk({"en-1920x1080", "en", "zh_CN", "1920x1080", "", true});
}

TEST(PagesWalk, chineseOnA1920x1080ScreenAt150PercentThenEnglish)
{
    walk({"zh_CN-1920x1080-150", "zh_CN", "en", "1280x720", "1.5", false});
}

TEST(PagesWalk, englishOnA1920x1080ScreenAt150PercentThenChinese)
{
    walk({"en-1920x1080-150", "en", "zh_CN", "1280x720", "1.5", false});
}

} // namespace
