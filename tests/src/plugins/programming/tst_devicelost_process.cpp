// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration -> Programming (the take driver, other step
// lists), while the device stops answering:
// - a device that goes mute once the window made it ready: an input dropped on PVW and a
//   Take each send their record once, end within the device's time-out, tell the user on
//   the status bar, leave no busy dialog and the take controls enabled, the page showing
//   what the device last confirmed, and the device marked not synchronised;
// - the emulator killed while the page shows: the window shows the device offline, a Take
//   sends nothing and leaves the page as it was; a new emulator on the same address with
//   the same stored document: the window finds it, makes it ready, and a drop and a Take
//   each reach it once.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/devicelost/.
#include "emulateddemoinstall.h"
#include "testoutput.h"
#include "windowreport.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace emu = tiventest::emulator;
using tiventest::readReport;
using tiventest::waitForLine;

// The records the window sends while it reads the device and makes it ready (the
// emulator's state file at the driver's "ready" line): the device answers these and no
// later ones.
constexpr int kStartupRecords = 42;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

void expectShown(const QStringList& report, const QString& line)
{
    EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << all(report);
}

// "<step>: ms=<n> ..." of the report: how long the step took to settle; -1 when missing.
int settleMs(const QStringList& report, const QString& step)
{
    for (const QString& line : report)
        if (line.startsWith(step + QStringLiteral(": ms=")))
            return line.section(QLatin1Char('='), 1, 1).section(QLatin1Char(' '), 0, 0).toInt();
    return -1;
}

} // namespace

TEST(DeviceLostWindow, aDeviceThatGoesMuteGetsEachRecordOnceAndThePageShowsWhatItConfirmed)
{
    tiventest::EmulatedDemoInstall demo({"--mute-after", QString::number(kStartupRecords)});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("programming", QStringLiteral("devicelost/mute"));
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_TAKEBAR_DRIVE", out);
    env.insert("TIVEN_TAKEBAR_STEPS", "mute");
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun window = demo.install.run(QStringLiteral(TAKEDRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(window.report);
    demo.stopEmulator();
    const QStringList& report = window.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << window.err.right(3000).toStdString();
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no")
                     || line == QLatin1String("deviceNotReady"))
            << all(report);
    // Start-up was answered in full: the device went mute only afterwards.
    expectShown(report, QStringLiteral("records=ready 127.0.0.2:%1").arg(kStartupRecords));

    // Each action sent its one change, which the device never judged, and nothing else
    // after it: no retry, no store of a document the device did not take.
    const struct
    {
        const char* step;
        const char* record;
    } sent[] = {
        {"drop", "Update Model::Layer 4 {22,28,33,42,51}"},
        {"take", "Batch Model::Screen 0 {6}"},
    };
    for (const auto& s : sent) {
        const QJsonArray records = emu::actionNamed(actions, s.step).records;
        ASSERT_EQ(records.size(), 1) << s.step << ": " << all(emu::describeAll(records));
        const QJsonObject record = records.first().toObject();
        EXPECT_TRUE(emu::describe(record).startsWith(s.record)) << s.step << ": " << emu::describe(record).toStdString();
        EXPECT_EQ(record.value("verdict").toString().toStdString(), "unanswered") << s.step;
        // The call ends within the device's time-out (3 s), with room for a loaded machine.
        const int ms = settleMs(report, s.step);
        EXPECT_GE(ms, 0) << s.step;
        EXPECT_LT(ms, tiventest::scaledMs(10000)) << s.step;
        // No busy dialog or box left up; the device marked not synchronised.
        expectShown(report, QStringLiteral("%1: ms=%2 sync=0 modal=- waiting=0").arg(s.step).arg(ms));
        // The user is told on the status bar.
        EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&s](const QString& line) {
            return line.startsWith(QStringLiteral("%1: status=").arg(s.step)) && line.contains("timed out");
        })) << s.step << "\n" << all(report);
        // The page shows what the device confirmed: the demo device's PGM and PVW, every
        // screen idle, the take controls enabled.
        expectShown(report, QStringLiteral("%1: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1").arg(s.step));
        expectShown(report, QStringLiteral("%1: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0").arg(s.step));
        expectShown(report, QStringLiteral("%1: Screen 2 pgm=0/- pvw=1/- ftb=0 frozen=0 state=0").arg(s.step));
        EXPECT_FALSE(QImage(out + "/" + s.step + ".png").isNull()) << s.step;
    }
    // The drop's own box says the input did not reach PVW.
    expectShown(report, QStringLiteral("box=Unable to update source data to PVW!"));
}

TEST(DeviceLostWindow, aDeviceKilledWhilePageShowsGoesOfflineAndWhenBackTakesOneActionOnce)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("programming", QStringLiteral("devicelost/offline"));
    QFile::remove(out + "/report.txt");
    QFile::remove(out + "/emulator.pid");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_TAKEBAR_DRIVE", out);
    env.insert("TIVEN_TAKEBAR_STEPS", "offline");
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    QProcess tiven;
    tiven.setProcessEnvironment(env);
    tiven.start(demo.install.executable(), {"-settingspath", demo.install.path("settings"), "-pluginpath",
                                            QStringLiteral(TAKEDRIVER_FOLDER)});
    // The device goes away as a pulled cable does: no goodbye.
    if (waitForLine(tiven, out, "lost-wanted", 90000))
        demo.stopEmulator();
    if (waitForLine(tiven, out, "back-wanted", 90000)) {
        EXPECT_TRUE(demo.startEmulator());
        QFile pid(out + "/emulator.pid");
        if (pid.open(QIODevice::WriteOnly))
            pid.write(QByteArray::number(demo.emulator.processId()));
    }
    const tiventest::TivenRun window = tiventest::TivenInstall::collect(tiven, tiventest::TivenInstall::runBoundMs(), out);
    const QList<emu::Action> actions = demo.actions(window.report);
    demo.stopEmulator();
    const QStringList& report = window.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << window.err.right(3000).toStdString();
    EXPECT_TRUE(window.finished);
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no")
                     || line == QLatin1String("stillOnline") || line == QLatin1String("deviceNotReady"))
            << all(report);

    // Offline: the window shows it, Take changes nothing on the page, no box is left up.
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const QString& line) {
        return line.startsWith("lost: online=0 ") && line.contains(" modal=- ");
    })) << all(report);
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const QString& line) {
        return line.startsWith("lost-take: online=0 ") && line.contains(" modal=- ");
    })) << all(report);
    // The Take the operator pressed while it was gone is refused, and they are told.
    expectShown(report, QStringLiteral("lost-take: status=Changes on the device, failure reason: Device not found on the server 9001"));
    expectShown(report, QStringLiteral("lost-take: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0"));
    expectShown(report, QStringLiteral("lost-take: Screen 2 pgm=0/- pvw=1/- ftb=0 frozen=0 state=0"));

    // Back: found again, ready, and what the operator does reaches it once.
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const QString& line) {
        return line.startsWith("back: online=1 status=1 ") && line.contains(" modal=- ") && line.endsWith(" take=1");
    })) << all(report);
    // The take once; the lamps and key bindings that follow a change of the layers aside.
    QStringList take;
    for (const QString& line : emu::describeAll(emu::changes(emu::actionNamed(actions, "take-back").records)))
        if (!line.startsWith("Update Model::Layer") && !line.startsWith("Update Model::MVRItem")
            && !line.startsWith("Update Model::Input"))
            take << line;
    EXPECT_EQ(all(take), "Batch Model::Screen 0 {6}");
    EXPECT_TRUE(emu::repeats(emu::actionNamed(actions, "drop-back").records).isEmpty());
    EXPECT_FALSE(emu::changes(emu::actionNamed(actions, "drop-back").records).isEmpty());
    expectShown(report, QStringLiteral("take-back: Screen 1 pgm=3/3 pvw=3/3 ftb=0 frozen=0 state=0"));
    for (const char* name : {"lost.png", "back.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}
