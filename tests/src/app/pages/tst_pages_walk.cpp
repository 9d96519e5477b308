// The page walk: the real Tiven of the build with all its plug-ins, the shipped theme, and
// the demo device online (its data cached for an emulated device that the real server
// finds in a network of the test's own). A test plug-in visits every mode, section page,
// property pop-up page and the dialogs of its table as a user does, at 1260x700, at
// 1920x1080 and on a 1920x1080 screen at 150 % (QT_SCALE_FACTOR=1.5, so 1280x720 logical),
// starting in Chinese or in English and again after switching through the language menu.
// A fresh start in the language switched to then shows every page again: its texts and the
// mode tabs' places must be those the switch left. Any look finding fails the case, naming
// the widget. Pictures go to <build>/test-output/pages/<case>/.
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMap>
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

// One start of Tiven with the walk's plug-in: the window's settings in the given language,
// the demo device cached and held by an emulated device that the real server finds.
tiventest::TivenRun runWindow(const WalkCase& c, const char* language, const QString& out, const QMap<QString, QString>& extra)
{
    tiventest::TivenInstall install;
    if (!install.isReady())
        return {};
    {
        QFile settings(install.path("settings/Bexwood/Tiven.ini"));
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        settings.write(QByteArray("[%General]\nOverrideLanguage=") + language + "\n");
    }
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    if (!install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()))
        return {};

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), Model::testing::demoEmulatorArguments(install.path("emulator")));
    if (!emulator.waitForStarted(10000))
        return {};

    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_PAGES_WALK", out);
    env.insert("TIVEN_PAGES_SIZE", c.size);
    env.insert("TIVEN_PAGES_LIVE", c.live ? "1" : "0");
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        env.insert(it.key(), it.value());
    if (*c.scale) {
        env.insert("QT_SCALE_FACTOR", c.scale);
        env.remove("QT_AUTO_SCREEN_SCALE_FACTOR");
    }
    QProcess tiven;
    tiven.setProcessEnvironment(env);
    tiven.start(install.executable(), {"-settingspath", install.path("settings"), "-pluginpath", DRIVER_FOLDER});
    // A walk takes minutes on a loaded machine: 540 s, times the build's factor, within
    // the case's limit for both runs (tests/src/app/pages/CMakeLists.txt).
    tiventest::TivenRun run = tiventest::TivenInstall::collect(tiven, tiventest::scaledMs(540000), out);
    emulator.kill();
    emulator.waitForFinished(5000);
    return run;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The lines of one list that the other lacks (as many times as they are missing).
QStringList missingFrom(const QStringList& lines, QStringList other)
{
    QStringList missing;
    for (const QString& line : lines)
        if (!other.removeOne(line))
            missing << line;
    return missing;
}

void walk(const WalkCase& c)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QString out = tiventest::testOutputFolder("pages") + "/" + c.name;
    const QString switchedTexts = out + "/texts-switched.txt";
    const tiventest::TivenRun run =
        runWindow(c, c.language, out, {{"TIVEN_PAGES_SWITCH", c.other}, {"TIVEN_PAGES_TEXTS", switchedTexts}});

    const std::string report = run.report.join('\n').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << "\n" << run.err.right(4000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2 online=1")) << report;
    // The last pages are walked after the device was removed on the device page.
    EXPECT_TRUE(run.report.contains("removed=0")) << report;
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

    // After the switch every page shows what a fresh start in that language shows: the
    // same texts, and the mode tabs in the same places.
    const QString fresh = out + "/fresh";
    const QString freshTexts = out + "/texts-fresh.txt";
    const tiventest::TivenRun restart =
        runWindow(c, c.other, fresh, {{"TIVEN_PAGES_RECORD_ONLY", "1"}, {"TIVEN_PAGES_TEXTS", freshTexts}});
    EXPECT_TRUE(restart.report.contains("done")) << restart.report.join('\n').toStdString() << "\n"
                                                 << restart.err.right(4000).toStdString();
    const QStringList afterSwitch = readLines(switchedTexts);
    const QStringList afterStart = readLines(freshTexts);
    EXPECT_FALSE(afterStart.isEmpty());
    for (const QString& line : missingFrom(afterSwitch, afterStart))
        fails << "fail=switch " + line + " (after the switch only)";
    for (const QString& line : missingFrom(afterStart, afterSwitch))
        fails << "fail=switch " + line + " (after a fresh start only)";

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
