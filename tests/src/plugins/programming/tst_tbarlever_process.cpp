// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration -> Programming (the take driver, other step
// lists), the T-bar pop-up's lever dragged as a hand does:
// - half-way up and closed, then up to the top, on a device that refuses the T-bar: each
//   time the device gets one position, which it refuses, and nothing more; the page keeps
//   PGM and PVW, the lever goes back to the bottom when closed half-way and rests at the
//   top with its LEDs off after the drag to the top; a device that takes the T-bar put in
//   its place, the lever dragged back down is the next transition: rising positions
//   ending with the take, PGM holding the former PVW, the lever at rest at the bottom;
//   left half-way with the pop-up closed, the device and the lever go back to the
//   start, and the next drag is a whole stroke again;
// - up to the top while the device stops giving verdicts half-way: the positions it took,
//   the one it left unanswered and the return to the start, once each and nothing after
//   them; the page shows what the device confirmed and the lever rests at the top.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/tbarlever/.
#include "emulateddemoinstall.h"
#include "testoutput.h"
#include "windowreport.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace emu = tiventest::emulator;

// The records the window sends while it reads the device and makes it ready.
constexpr int kStartupRecords = 42;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

void expectShown(const QStringList& report, const QString& line)
{
    EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << all(report);
}

bool statusSays(const QStringList& report, const QString& step, const QString& text)
{
    return std::any_of(report.begin(), report.end(), [&](const QString& line) {
        return line.startsWith(step + QStringLiteral(": status=")) && line.contains(text);
    });
}

// The step's changes, as "Batch Model::Screen 0 {38}=0.5 accepted"; the lamps and key
// bindings that follow a change of the layers left out.
QStringList positions(const QList<emu::Action>& actions, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(actions, step).records)) {
        const QJsonObject record = v.toObject();
        const QString line = emu::describe(record);
        if (line.startsWith("Update Model::Layer") || line.startsWith("Update Model::MVRItem")
            || line.startsWith("Update Model::Input"))
            continue;
        const QJsonValue position = emu::keysOf(record).value("38");
        out << QStringLiteral("%1=%2 %3")
                   .arg(line, position.isUndefined() ? QStringLiteral("-") : QString::number(position.toDouble()),
                        record.value("verdict").toString());
    }
    return out;
}

double positionOf(const QString& line) { return line.section('=', 1).section(' ', 0, 0).toDouble(); }

QProcessEnvironment windowEnvironment(const tiventest::EmulatedDemoInstall& demo, const QString& out, const char* steps)
{
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_TAKEBAR_DRIVE", out);
    env.insert("TIVEN_TAKEBAR_STEPS", steps);
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    return env;
}

} // namespace

TEST(TBarLeverWindow, aRefusedTBarTakeLeavesTheLeverAtTheTopAndTheWayBackDownIsTheNextTake)
{
    tiventest::EmulatedDemoInstall demo({"--refuse", "Update:Model::Screen"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("programming", QStringLiteral("tbarlever/again"));
    QFile::remove(out + "/report.txt");
    QFile::remove(out + "/emulator.pid");
    QProcess tiven;
    tiven.setProcessEnvironment(windowEnvironment(demo, out, "tbar-again"));
    tiven.start(demo.install.executable(), {"-settingspath", demo.install.path("settings"), "-pluginpath",
                                            QStringLiteral(TAKEDRIVER_FOLDER)});
    // Once the refused drag is done, a device that takes the T-bar in the refusing one's
    // place: same address, same stored document.
    QList<emu::Action> refused;
    if (tiventest::waitForLine(tiven, out, "accept-wanted", 120000)) {
        refused = emu::actionsAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()), tiventest::readReport(out),
                                 QStringLiteral("127.0.0.2"));
        demo.stopEmulator();
        demo.emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                            Model::testing::demoEmulatorArguments(demo.install.path("emulator"))
                                << "--state-file" << demo.stateFile());
        EXPECT_TRUE(demo.emulator.waitForStarted(10000));
        QFile pid(out + "/emulator.pid");
        if (pid.open(QIODevice::WriteOnly))
            pid.write(QByteArray::number(demo.emulator.processId()));
    }
    const tiventest::TivenRun window = tiventest::TivenInstall::collect(tiven, tiventest::TivenInstall::runBoundMs(), out);
    const QList<emu::Action> accepted = demo.actions(window.report);
    demo.stopEmulator();
    const QStringList& report = window.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << window.err.right(3000).toStdString();
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no")
                     || line == QLatin1String("stillOnline"))
            << all(report);

    // Refused: the first position, and nothing after it; the user is told, the page keeps
    // what the device holds, and the lever rests at the top, its LEDs off and filling
    // from the top for the next stroke.
    // Pulled half-way first and closed: the one refused position, and the lever back at
    // the bottom; a stroke that failed does not hold back the next one.
    const QStringList half = positions(refused, "tbar-refused-left");
    ASSERT_EQ(half.size(), 1) << all(half);
    EXPECT_TRUE(half.first().endsWith(" refused")) << all(half);
    EXPECT_EQ(all(positions(refused, "tbar-refused-left-closed")), "");
    expectShown(report, "tbar-refused-left-reopened: lever=0 handle=below fills=bottom lit=-");
    expectShown(report, "tbar-refused-end=64/64");
    const QStringList first = positions(refused, "tbar-refused");
    ASSERT_EQ(first.size(), 1) << all(first);
    EXPECT_TRUE(first.first().startsWith("Batch Model::Screen 0 {38}=") && first.first().endsWith(" refused"))
        << all(first);
    EXPECT_EQ(all(positions(refused, "tbar-refused-closed")), "");
    EXPECT_TRUE(statusSays(report, "tbar-refused", "failure reason: Refused")) << all(report);
    expectShown(report, "tbar-refused: lever=64 handle=above fills=top lit=-");
    for (const char* step : {"tbar-refused", "tbar-refused-closed"}) {
        expectShown(report, QStringLiteral("%1: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1").arg(step));
        expectShown(report, QStringLiteral("%1: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0").arg(step));
    }
    expectShown(report, "back: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0");

    // Accepted: dragged down from the top, one rising position per move, the last the
    // end; that is the take: PGM holds PVW's two layers. The lever rests at the bottom.
    expectShown(report, "tbar-start=64");
    expectShown(report, "tbar-accepted-end=0/64");
    const QStringList second = positions(accepted, "tbar-accepted");
    ASSERT_GE(second.size(), 2) << all(second);
    for (const QString& line : second)
        EXPECT_TRUE(line.startsWith("Batch Model::Screen 0 {38}=") && line.endsWith(" accepted")) << all(second);
    for (int i = 1; i < second.size(); ++i)
        EXPECT_LT(positionOf(second[i - 1]), positionOf(second[i])) << all(second);
    EXPECT_EQ(positionOf(second.last()), 1.0) << all(second);
    EXPECT_EQ(all(emu::repeats(emu::actionNamed(accepted, "tbar-accepted").records)), "");
    EXPECT_EQ(all(positions(accepted, "tbar-accepted-closed")), "");
    expectShown(report, "tbar-accepted: lever=0 handle=below fills=bottom lit=-");
    for (const char* step : {"tbar-accepted", "tbar-accepted-closed"}) {
        expectShown(report, QStringLiteral("%1: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1").arg(step));
        expectShown(report, QStringLiteral("%1: Screen 1 pgm=2/2 pvw=2/2 ftb=0 frozen=0 state=0").arg(step));
    }

    // Left half-way and the pop-up closed: rising positions, then the device back at the
    // start; opened again, the lever is drawn at the start too, and the drag from there
    // is a whole stroke ending with the take of PVW's three layers.
    const QStringList left = positions(accepted, "tbar-left");
    ASSERT_GE(left.size(), 2) << all(left);
    for (int i = 1; i < left.size(); ++i)
        EXPECT_LT(positionOf(left[i - 1]), positionOf(left[i])) << all(left);
    EXPECT_LT(positionOf(left.last()), 1.0) << all(left);
    EXPECT_EQ(all(positions(accepted, "tbar-left-closed")), "Batch Model::Screen 0 {38}=0 accepted");
    expectShown(report, "tbar-left-closed: Screen 1 pgm=2/2 pvw=3/3 ftb=0 frozen=0 state=0");
    expectShown(report, "tbar-left-reopened: lever=0 handle=below fills=bottom lit=-");
    const QStringList resumed = positions(accepted, "tbar-resumed");
    ASSERT_GE(resumed.size(), 2) << all(resumed);
    EXPECT_LT(positionOf(resumed.first()), positionOf(left.last())) << all(resumed) << " after " << all(left);
    for (int i = 1; i < resumed.size(); ++i)
        EXPECT_LT(positionOf(resumed[i - 1]), positionOf(resumed[i])) << all(resumed);
    EXPECT_EQ(positionOf(resumed.last()), 1.0) << all(resumed);
    for (const QString& line : resumed)
        EXPECT_TRUE(line.startsWith("Batch Model::Screen 0 {38}=") && line.endsWith(" accepted")) << all(resumed);
    expectShown(report, "tbar-resumed: lever=64 handle=above fills=top lit=-");
    expectShown(report, "tbar-resumed: Screen 1 pgm=3/3 pvw=3/3 ftb=0 frozen=0 state=0");

    for (const char* name : {"tbar-refused.png", "tbar-refused-lever.png", "tbar-accepted.png", "tbar-accepted-lever.png",
                             "tbar-left-reopened-lever.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}

TEST(TBarLeverWindow, aTBarDragWhileTheDeviceStopsAnsweringSendsEachPositionOnceAndReturnsToTheStart)
{
    // The device takes the first two positions and then gives no verdict any more.
    tiventest::EmulatedDemoInstall demo({"--mute-after", QString::number(kStartupRecords + 2)});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("programming", QStringLiteral("tbarlever/mute"));
    const tiventest::TivenRun window =
        demo.install.run(QStringLiteral(TAKEDRIVER_FOLDER), out, windowEnvironment(demo, out, "tbar-mute"));
    const QList<emu::Action> actions = demo.actions(window.report);
    demo.stopEmulator();
    const QStringList& report = window.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << window.err.right(3000).toStdString();
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no"))
            << all(report);
    expectShown(report, QStringLiteral("records=ready 127.0.0.2:%1").arg(kStartupRecords));

    // Two positions taken, the third left unanswered; the device is then sent back to the
    // start once (also unanswered), and the rest of the drag sends nothing.
    const QStringList sent = positions(actions, "tbar-mute-drag");
    ASSERT_EQ(sent.size(), 4) << all(sent);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sent[i].startsWith("Batch Model::Screen 0 {38}=")
                    && sent[i].endsWith(i < 2 ? " accepted" : " unanswered"))
            << all(sent);
    EXPECT_GT(positionOf(sent[0]), 0.0) << all(sent);
    EXPECT_LT(positionOf(sent[0]), positionOf(sent[1])) << all(sent);
    EXPECT_LT(positionOf(sent[1]), positionOf(sent[2])) << all(sent);
    EXPECT_EQ(positionOf(sent[3]), 0.0) << all(sent);
    EXPECT_EQ(all(positions(actions, "tbar-mute-drag-closed")), "");

    // The user is told, no busy dialog or box is left up, the page shows what the device
    // confirmed, and the lever rests at the top for the next stroke.
    EXPECT_TRUE(statusSays(report, "tbar-mute", "timed out")) << all(report);
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const QString& line) {
        return line.startsWith("tbar-mute: ms=") && line.endsWith(" sync=0 modal=- waiting=0");
    })) << all(report);
    expectShown(report, "tbar-mute-drag: lever=64 handle=above fills=top lit=-");
    expectShown(report, "tbar-mute: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1");
    expectShown(report, "tbar-mute: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0");
    EXPECT_FALSE(QImage(out + "/tbar-mute-drag-lever.png").isNull());
}
