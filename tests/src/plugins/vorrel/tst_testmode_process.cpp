// The real Tiven of the build, offscreen, with the real KorvoServer and an emulated device
// of the demo model (its first input card's sources with a signal), in the test mode, as
// a user drives it with the mouse and keys (the test mode driver):
// - the interface test stepped with the panel picture's Next, a connector clicked against
//   the direction of the test and one with it, and Return; the source statistics read
//   against the counts the device keeps; the ageing run left with "exit" after its first
//   take: the device is cleared once and the run sends nothing more;
// - a device that refuses every output change: the configuration stops at the outputs'
//   timing, tells the user once and sends nothing after it;
// - a device that refuses preset loads: the run goes on, takes the screens after each
//   refused load and ends with Start enabled;
// - a device that stops answering at the interface test's screen: each step sends its
//   one record, which times out, and the user is told.
// LAN discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/vorrel/testmode/<steps>/.
#include "privatenetwork.h"
#include "testoutput.h"
#include "emulatorstate.h"
#include "tiveninstall.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// The records the device receives up to the ageing page's showing and the document store
// that follows it: the window's start-up, the test mode's entry and the interface test's
// screen removed.
constexpr int kRecordsToAgeingPage = 103;

struct ModeRun
{
    QString skip;
    QStringList report;
    QList<emu::Action> actions;
    QJsonArray records; // every record the device received, stores included
    QString out;
};

// One run of the window with the driver's step list `steps`, the emulator given `extra`.
ModeRun runSteps(const char* steps, const QStringList& extra)
{
    ModeRun run;
    run.skip = testhelpers::enterPrivateNetwork();
    if (!run.skip.isEmpty())
        return run;
    tiventest::TivenInstall install;
    EXPECT_TRUE(install.isReady());
    if (!install.isReady())
        return run;
    const QString stateFile = install.path("tmp/devices.json");
    // The first input card's sources have a signal (the inputs under test); both input
    // cards' connectors have counted losses of their sources.
    const QString stateIn = install.path("tmp/state-in.json");
    {
        QJsonArray connectors;
        for (int slot = 0; slot < 2; ++slot)
            for (int c = 0; c < 4; ++c)
                connectors.append(QJsonObject{{"slot", slot}, {"connector", c}, {"signal", slot == 0},
                                              {"size", QJsonArray{1920, 1080}}, {"refresh", 60},
                                              {"losses", slot * 10 + c * 2 + 1}});
        QFile file(stateIn);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"connectors", connectors}}).toJson());
    }
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   QStringList{"--count", "1", "--first-host", "2", "--model", "7506", "--state-file", stateFile,
                               "--state-in", stateIn}
                       << extra);
    EXPECT_TRUE(emulator.waitForStarted(10000));
    run.out = tiventest::testOutputSubfolder("vorrel", QStringLiteral("testmode/%1").arg(QLatin1String(steps)));
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_TESTMODE_DRIVE", run.out);
    env.insert("TIVEN_TESTMODE_STEPS", steps);
    env.insert("TIVEN_TESTMODE_STATE_IN", stateIn);
    emu::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun window = install.run(QStringLiteral(TESTMODEDRIVER_FOLDER), run.out, env);
    run.report = window.report;
    const QJsonObject state = emu::snapshot(emulator.processId(), stateFile);
    run.actions = emu::actionsAt(state, window.report, "127.0.0.2");
    run.records = emu::commandsOf(emu::deviceAt(state, "127.0.0.2"));
    emulator.kill();
    emulator.waitForFinished(5000);
    EXPECT_TRUE(window.report.contains("done")) << all(window.report) << window.err.right(3000).toStdString();
    for (const QString& line : window.report)
        EXPECT_FALSE(line.startsWith("no") || line.startsWith("disabled=") || line == "testModeNotEntered"
                     || line == "deviceNotReady")
            << all(window.report);
    return run;
}

// Every record of the step, as "<describe> <verdict>".
QStringList sent(const ModeRun& run, const char* step)
{
    QStringList out;
    for (const QJsonValue& value : emu::actionNamed(run.actions, step).records)
        out << emu::describe(value.toObject()) + QLatin1Char(' ') + value.toObject().value("verdict").toString();
    return out;
}

// The report's line of the step, "<step>: <shown> told=<boxes and status messages>".
QString lineOf(const ModeRun& run, const char* step)
{
    const QString prefix = QLatin1String(step) + QStringLiteral(": ");
    for (const QString& line : run.report)
        if (line.startsWith(prefix))
            return line;
    return QStringLiteral("missing");
}

// The step showed `shown`, and the user was told `told`; without `told`, no box (the
// status bar's messages, which the window shows for every change, are not looked at).
void expectShown(const ModeRun& run, const char* step, const QString& shown, const QString& told = QStringLiteral("*"))
{
    const QString line = lineOf(run, step);
    const QString prefix = QLatin1String(step) + QStringLiteral(": ") + shown + QStringLiteral(" told=");
    EXPECT_TRUE(line.startsWith(prefix)) << line.toStdString() << "\n" << prefix.toStdString();
    if (told != QLatin1String("*"))
        EXPECT_EQ(line.mid(prefix.size()).toStdString(), told.toStdString()) << step;
    else
        EXPECT_FALSE(line.contains("box=")) << line.toStdString();
}

int count(const QStringList& records, const QString& prefix)
{
    return int(std::count_if(records.begin(), records.end(), [&](const QString& r) { return r.startsWith(prefix); }));
}

// What one interface test step sends: the screen before it removed (when there is one),
// a screen on the partner output with the input's full-screen layer, taken to PGM.
QStringList interfaceStep(bool removesScreen, const QString& verdict = QStringLiteral("accepted"))
{
    QStringList step;
    if (removesScreen)
        step << "Batch Model::Screen 0 {20}" << "Batch Model::Screen 0 {19}" << "Update Model::Layer 1 {48,49}"
             << "Remove Model::Screen 0 {}" << "Update Model::Screen 0 {26}" << "Update Model::Screen 0 {27}";
    step << "Create Model::Screen 0 {}" << "Update Model::Screen 0 {13,16}" << "Update Model::Screen 0 {46}"
         << "Update Model::Screen 0 {12,45,46,47}" << "Update Model::Layer 1 {42}" << "Update Model::Layer 1 {22,28,33,51}"
         << "Update Model::Screen 0 {17}" << "Update Model::Layer 1 {46,48}" << "Batch Model::Layer 1 {11,12,9}"
         << "Batch Model::Screen 0 {6}" << "Update Model::Screen 0 {26}" << "Update Model::Screen 0 {24}"
         << "Update Model::Screen 0 {26}";
    for (QString& record : step)
        record += QLatin1Char(' ') + verdict;
    return step;
}

// The test pattern of the nine outputs switched off, with the keys the page sends.
QStringList patternsOff(const QString& keys, const QString& verdict)
{
    QStringList out;
    for (int output : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        out << QStringLiteral("Update Model::Output %1 %2 %3").arg(output).arg(keys, verdict);
    return out;
}

} // namespace

TEST(TestModeWindow, theMouseStepsTheInterfaceTestReadsTheStatisticsAndExitEndsTheRun)
{
    const ModeRun run = runSteps("mouse", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));

    // Entered: the first input under test, the first free output its partner; the tabs
    // in front of the mode's own are disabled.
    expectShown(run, "entered", "2=0:0 8=2:0 tab=1/0");
    // Next on the panel picture, an input connector clicked, Return: each step replaces
    // the screen before it with one of its own, once. An output connector clicked while
    // the inputs are tested sends nothing and moves no mark.
    expectShown(run, "next", "2=0:1 8=2:0");
    expectShown(run, "against", "2=0:1 8=2:0", "");
    expectShown(run, "picked", "2=1:2 8=2:0");
    expectShown(run, "return", "2=1:3 8=2:0");
    for (const char* step : {"next", "picked", "return"})
        EXPECT_EQ(all(sent(run, step)), all(interfaceStep(true))) << step;
    EXPECT_EQ(all(sent(run, "against")), "");

    // The ageing page configured; the source statistics read once: one column per input
    // card, one row per port, the counts the device keeps.
    expectShown(run, "config", "status=Configuration finished start=1 config=1 pageUp=0/Page down pgm=Input 1-1");
    expectShown(run, "obtained", "Input 1,Input 2|Port-1,Port-2,Port-3,Port-4|1,11 3,13 5,15 7,17");
    EXPECT_EQ(all(sent(run, "obtained")), "Query Model::Device 0 {26} accepted");

    // "exit" after the first take: the run stops, the device is left holding no screen,
    // AUX screen, multiviewer window or preset, each removed once, and nothing of the
    // run goes out any more; the mode's tab is hidden and the tabs are enabled again.
    expectShown(run, "first-take", "status=Configuration finished start=0 config=0 pageUp=0/Page down pgm=Input 1-2 running=1");
    expectShown(run, "exit-mid-run", "current=Configuration tab=0/1 running=0 2= 8=");
    const QStringList exit = sent(run, "exit-mid-run");
    QStringList removed;
    for (const QString& record : exit)
        if (record.startsWith("Remove "))
            removed << record;
    EXPECT_EQ(all(removed), "Remove Model::MVRItem 8 {} accepted | Remove Model::Screen 0 {} accepted | "
                            "Remove Model::MVRItem 9 {} accepted | Remove Model::Screen 1 {} accepted | "
                            "Remove Model::AuxLayer 256 {} accepted | Remove Model::AuxScreen 0 {} accepted | "
                            "Remove Model::MVRItem 0 {} accepted | Remove Model::Preset 2 {} accepted | "
                            "Remove Model::Preset 128 {} accepted | Remove Model::Preset 1 {} accepted")
        << all(exit);
    EXPECT_EQ(count(exit, "Create Model::Layer") + count(exit, "Create Model::Screen") + count(exit, "Update Model::Device")
                  + count(exit, "Update Model::Output"),
              0)
        << all(exit);
    for (const QString& record : exit)
        EXPECT_FALSE(record.startsWith("Batch Model::Screen") && record.contains("{6}")) << all(exit);
    // Nothing goes out twice in a row but the key table, which each preset's removal sends.
    for (const QString& repeat : emu::repeats(emu::actionNamed(run.actions, "exit-mid-run").records))
        EXPECT_EQ(repeat.toStdString(), "Create Model::ECCommandItem {0}") << all(exit);
    expectShown(run, "after-exit", "running=0", "");
    EXPECT_EQ(all(sent(run, "after-exit")), "");

    for (const char* picture : {"testmode-entered", "testmode-interface", "testmode-ageing", "testmode-left"})
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

TEST(TestModeWindow, aDeviceThatRefusesOutputChangesStopsTheConfigurationAtTheTiming)
{
    const ModeRun run = runSteps("configure", {"--refuse", "Update:Model::Output"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    const QString refused = "status=Change on the device, failure reason: Refused 9000";

    // Entering: the test patterns go off, each output asked once; the interface test
    // starts all the same.
    const QStringList entered = sent(run, "entered");
    EXPECT_EQ(all(entered.mid(1, 9)), all(patternsOff("{1}", "refused")));
    EXPECT_EQ(all(entered.mid(10)), all(interfaceStep(false)));
    expectShown(run, "entered", "2=0:0 8=2:0 tab=1/0", refused);

    // The configuration: each output's test pattern once, then the first output's timing,
    // refused: the user is told once, nothing else is sent, Start stays disabled.
    QStringList configured = patternsOff("{1,4,5,6}", "refused");
    configured << "Update Model::Output 0 {18} refused";
    EXPECT_EQ(all(sent(run, "config")), all(configured));
    expectShown(run, "config", "status=Configuration failed start=0 config=1 pageUp=0/Page Turning pgm=",
                "box=Update Output FrameTimingData failed.;" + refused);
    expectShown(run, "exit", "current=Configuration tab=0/1 running=0 2= 8=");
    EXPECT_FALSE(QImage(run.out + "/testmode-config.png").isNull());
}

TEST(TestModeWindow, aDeviceThatRefusesPresetLoadsHasTheRunGoOnToItsEnd)
{
    const ModeRun run = runSteps("run", {"--refuse", "Update:Model::Preset"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    // Presets 1, 2, 128 and 1 again, each load asked once and refused, each followed by
    // both screens' take; the test pattern off before the first, on for preset 128, off
    // for the last; the run ends with Start enabled and no box.
    const QStringList ran = sent(run, "ran");
    QStringList presets;
    for (int i = 0; i < ran.size(); ++i) {
        if (ran.at(i).startsWith("Update Model::Preset"))
            presets << ran.at(i) + " > " + ran.value(i + 1) + " > " + ran.value(i + 2);
        if (ran.at(i).startsWith("Update Model::Output 0 {1,4,5,6}"))
            presets << "pattern";
    }
    const QString takes = " > Batch Model::Screen 0 {6} accepted > Batch Model::Screen 1 {6} accepted";
    EXPECT_EQ(all(presets), all({"pattern", "Update Model::Preset 1 {4} refused" + takes,
                                 "Update Model::Preset 2 {4} refused" + takes, "pattern",
                                 "Update Model::Preset 128 {4} refused" + takes, "pattern",
                                 "Update Model::Preset 1 {4} refused" + takes}))
        << all(ran);
    const auto ranLine = std::find_if(run.report.begin(), run.report.end(),
                                      [](const QString& line) { return line.startsWith("ran: "); });
    ASSERT_NE(ranLine, run.report.end()) << all(run.report);
    EXPECT_TRUE(ranLine->startsWith("ran: status=Configuration finished start=1 config=1 pageUp=0/Page down "
                                    "pgm=preset1 steps=4/0 told="))
        << ranLine->toStdString();
    EXPECT_FALSE(ranLine->contains("box=")) << ranLine->toStdString();
    EXPECT_FALSE(QImage(run.out + "/testmode-ran.png").isNull());
}

TEST(TestModeWindow, aDeviceThatStopsAnsweringGetsEachInterfaceStepOnce)
{
    const ModeRun run = runSteps("interface", {"--mute-at", "Create:Model::Screen"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    const QString timedOut = "status=Create on the device,Device response timed out";
    // The first step's screen is asked for once and never judged; the user is told.
    const QStringList entered = sent(run, "entered");
    EXPECT_EQ(all(entered.mid(1)), all(patternsOff("{1}", "accepted") << "Create Model::Screen 0 {} unanswered"));
    expectShown(run, "entered", "2=0:0 8=2:0 tab=1/0", timedOut);
    // Return: the next connector's screen, once; no screen to remove before it.
    EXPECT_EQ(all(sent(run, "return")), "Create Model::Screen 0 {} unanswered");
    const auto returned = std::find_if(run.report.begin(), run.report.end(),
                                       [](const QString& line) { return line.startsWith("return: "); });
    ASSERT_NE(returned, run.report.end());
    EXPECT_TRUE(returned->startsWith("return: 2=0:1 8=2:0 told=")) << returned->toStdString();
    EXPECT_TRUE(returned->contains(timedOut)) << returned->toStdString();
    // "exit" has nothing to remove and leaves the mode.
    EXPECT_EQ(all(sent(run, "exit")), "");
    expectShown(run, "exit", "current=Configuration tab=0/1 running=0 2= 8=");
    EXPECT_FALSE(QImage(run.out + "/testmode-return.png").isNull());
}

TEST(TestModeWindow, aDeviceThatStoppedAnsweringGetsNoRecordOfTheRun)
{
    // The device stops answering with the presets' states that follow the configuration.
    const ModeRun run = runSteps("run-only", {"--mute-at", "Update:Model::Preset"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    const QStringList configured = sent(run, "config");
    EXPECT_EQ(all(configured.mid(configured.size() - 3)),
              "Update Model::Preset 2 {7,9} unanswered | Update Model::Preset 128 {7,9} unanswered | "
              "Update Model::Preset 1 {7,9} unanswered");
    // Start: the device no longer answers, so the run sends nothing and ends at once; the
    // status line says why, Configuration is enabled again and Start stays disabled
    // until the device is configured again.
    EXPECT_EQ(all(sent(run, "ran")), "");
    expectShown(run, "ran",
                "status=The device does not answer, the ageing test is stopped. start=0 config=1 pageUp=0/Page down "
                "pgm=Input 1-1 steps=0/1");
    EXPECT_FALSE(QImage(run.out + "/testmode-ran.png").isNull());
}

TEST(TestModeWindow, theSourceStatisticsFollowTheDeviceAndKeepTheirCountsWhenRefused)
{
    const ModeRun run = runSteps("statistics", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    const QString headers = "Input 1,Input 2|Port-1,Port-2,Port-3,Port-4|";
    const QString held = headers + "1,11 3,13 5,15 7,17";
    const QString query = "Query Model::Device 0 {26} ";
    const QString reset = "Update Model::Device 0 {25} ";
    const struct
    {
        const char* step;
        QString sent;
        QString shown;
    } steps[] = {
        {"obtained", query + "accepted", held},
        // The device's counts change and it refuses: Obtain and Reset each ask once, and
        // the table keeps the counts read before, neither the new ones nor cleared.
        {"changed", "", held},
        {"obtain-refused", query + "refused", held},
        {"reset-refused", reset + "refused", held},
        // Accepting again: Obtain reads the changed counts, which the refused reset left
        // on the device; Reset clears the table, and the next read finds nought.
        {"accepting", "", held},
        {"refreshed", query + "accepted", headers + "100,110 101,111 102,112 103,113"},
        {"reset", reset + "accepted", headers + "-,- -,- -,- -,-"},
        {"obtained-again", query + "accepted", headers + "0,0 0,0 0,0 0,0"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(all(sent(run, step.step)), step.sent.toStdString()) << step.step;
        expectShown(run, step.step, step.shown);
    }
    expectShown(run, "exit", "current=Configuration tab=0/1 running=0 2= 8=");
    for (const char* picture : {"testmode-statistics-refused", "testmode-statistics"}) {
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
    }
}

TEST(TestModeWindow, aDeviceThatStopsAnsweringKeepsTheSourceStatisticsReadBeforeAndTellsTheUser)
{
    // The device answers the records up to the ageing page's and the first read of the
    // statistics, then no more.
    const ModeRun run = runSteps("statistics-silent", {"--mute-after", QString::number(kRecordsToAgeingPage + 1)});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    const int before = int(run.records.size()) - emu::actionNamed(run.actions, "obtained").records.size()
                       - emu::actionNamed(run.actions, "obtain-silent").records.size()
                       - emu::actionNamed(run.actions, "reset-silent").records.size()
                       - emu::actionNamed(run.actions, "exit").records.size();
    ASSERT_EQ(before, kRecordsToAgeingPage) << all(run.report);
    const QString held = "Input 1,Input 2|Port-1,Port-2,Port-3,Port-4|1,11 3,13 5,15 7,17";
    EXPECT_EQ(all(sent(run, "obtained")), "Query Model::Device 0 {26} accepted");
    expectShown(run, "obtained", held);
    // Each button's record goes out once and times out: the user is told, and the table
    // keeps the counts read before, not cleared as by an accepted reset.
    EXPECT_EQ(all(sent(run, "obtain-silent")), "Query Model::Device 0 {26} unanswered");
    expectShown(run, "obtain-silent", held, "status=Query of the device,Device response timed out");
    EXPECT_EQ(all(sent(run, "reset-silent")), "Update Model::Device 0 {25} unanswered");
    expectShown(run, "reset-silent", held, "status=Change on the device,Device response timed out");
    expectShown(run, "exit", "current=Configuration tab=0/1 running=0 2= 8=");
    EXPECT_FALSE(QImage(run.out + "/testmode-statistics-silent.png").isNull());
}
