// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration -> Programming (the take driver, other step
// lists):
// - a device that refuses every change of a screen and of the device: Take, Cut, the
//   T-bar dragged from end to end, All Take, FTB, PGM Freeze and Swap each pressed once
//   leave the device holding nothing new, and the page shows what it still holds: PGM as
//   it was, the screens idle, the take controls enabled, FTB, Freeze and Swap unchecked;
// - a device that takes everything: after a T-bar take the PGM canvas holds the focus, a
//   drop on PVW still goes to PVW (and brings the focus back), the next Take to PGM; Take
//   pressed twice in a row, or Take and All Take while the T-bar is half-way, reach the
//   device as one take;
// - the console's preset keys over the console link: PRESET 01 with the page current
//   leaves the page current, and PRESET 02 with the Screen page current opens the Preset
//   tab; each recalls its preset on the device once.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/takerefusal/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

struct WindowRun
{
    QStringList report;
    QList<emu::Action> actions;
    QString out;
};

// One run of the window with the take driver's step list `steps`, the emulator given
// `refuse`; empty when the test cannot run here (the reason in `skip`).
WindowRun runSteps(const char* steps, const QStringList& refuse, QString& skip)
{
    tiventest::EmulatedDemoInstall demo(refuse);
    WindowRun run;
    skip = demo.skip;
    if (!skip.isEmpty() || !demo.isReady())
        return run;
    // The demo model described as one that freezes its PGM, so that the page shows PGM
    // Freeze.
    QFile model(demo.install.copyShare() ? demo.install.path("share/config/devices/7506.xml") : QString());
    if (model.open(QIODevice::ReadWrite)) {
        const QByteArray description = model.readAll().replace("<Flags ", "<Flags pgmFreezeSupported=\"1\" ");
        model.resize(0);
        model.write(description);
        model.close();
    }
    run.out = tiventest::testOutputSubfolder("programming", QStringLiteral("takerefusal/%1").arg(steps));
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_TAKEBAR_DRIVE", run.out);
    env.insert("TIVEN_TAKEBAR_STEPS", steps);
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun window = demo.install.run(QStringLiteral(TAKEDRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.actions = demo.actions(window.report);
    demo.stopEmulator();
    EXPECT_TRUE(window.report.contains("done")) << window.report.join('|').toStdString()
                                                << window.err.right(3000).toStdString();
    return run;
}

void expectShown(const WindowRun& run, const QString& line)
{
    EXPECT_TRUE(run.report.contains(line)) << line.toStdString() << "\n" << all(run.report);
}

// The step's records that change the device, as "Batch Model::Screen 0 {6} accepted"; the
// lamps and key bindings that follow a change of the layers left out.
QStringList changes(const WindowRun& run, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, step).records)) {
        const QJsonObject record = v.toObject();
        const QString line = emu::describe(record);
        if (!line.startsWith("Update Model::Layer") && !line.startsWith("Update Model::MVRItem")
            && !line.startsWith("Update Model::Input"))
            out << line + QLatin1Char(' ') + record.value("verdict").toString();
    }
    return out;
}

// Every change the step sent, in order, as "Update Model::Preset 1 {3} accepted"; with
// `leaveOut`, the changes that match it are left out.
QStringList allChanges(const WindowRun& run, const char* step, const QRegularExpression& leaveOut = {})
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, step).records)) {
        const QString line = emu::describe(v.toObject());
        if (leaveOut.pattern().isEmpty() || !leaveOut.match(line).hasMatch())
            out << line + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    }
    return out;
}

} // namespace

TEST(TakeRefusalWindow, whatTheDeviceRefusesLeavesThePageShowingWhatItHolds)
{
    QString skip;
    const WindowRun run = runSteps("refused", {"--refuse", "Update:Model::Screen", "--refuse", "Update:Model::Device"}, skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no"))
            << all(run.report);

    // Each control sent its one record and the device refused it: nothing new is held.
    const struct
    {
        const char* step;
        QStringList records;
    } sent[] = {
        {"take", {"Batch Model::Screen 0 {6} refused"}},
        {"cut", {"Batch Model::Screen 0 {6} refused"}},
        {"all-take", {"Batch Model::Screen 0 {6} x2 refused"}},
        {"ftb", {"Batch Model::Screen 0 {39} refused"}},
        {"freeze", {"Batch Model::Screen 0 {41} refused"}},
        {"swap", {"Update Model::Device 0 {18} refused"}},
    };
    for (const auto& s : sent)
        EXPECT_EQ(all(changes(run, s.step)), all(s.records)) << s.step;
    // The T-bar: the first position of the drag, refused; the rest of the drag sends
    // nothing.
    EXPECT_EQ(all(changes(run, "tbar")), "Batch Model::Screen 0 {38} refused");

    // The page shows what the device holds: PGM's one layer, PVW's two, every screen idle,
    // the take controls enabled, the three bus buttons unchecked; the T-bar put no
    // transition on the canvas that the device did not make.
    for (const char* step : {"take", "cut", "tbar", "all-take", "ftb", "freeze", "swap"}) {
        expectShown(run, QStringLiteral("%1: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1").arg(step));
        expectShown(run, QStringLiteral("%1: Screen 1 pgm=1/1 pvw=2/2 ftb=0 frozen=0 state=0").arg(step));
        expectShown(run, QStringLiteral("%1: Screen 2 pgm=0/- pvw=1/- ftb=0 frozen=0 state=0").arg(step));
    }
    expectShown(run, QStringLiteral("tbar-half: state=0"));
    // The user is told on the status bar, as the window reports every refused change.
    for (const char* step : {"take", "cut", "tbar", "all-take", "ftb", "freeze", "swap"})
        EXPECT_TRUE(std::any_of(run.report.begin(), run.report.end(), [step](const QString& line) {
            return line.startsWith(QStringLiteral("%1: status=").arg(step)) && line.contains("failure reason: Refused");
        })) << step << "\n" << all(run.report);
    expectShown(run, QStringLiteral("swap: device=0"));
    // No box was needed to tell the user: what the page shows is the device's state.
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("box=")) << line.toStdString();

    for (const char* name : {"take.png", "cut.png", "tbar.png", "all-take.png", "ftb.png", "freeze.png", "swap.png"})
        EXPECT_FALSE(QImage(run.out + "/" + name).isNull()) << name;
}

TEST(TakeRefusalWindow, afterATBarTakeTheNextDropAndTakeGoToTheirBusesAndRepeatsTakeOnce)
{
    QString skip;
    const WindowRun run = runSteps("repeats", {}, skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("unsettled=") || line.startsWith("no")) << all(run.report);

    // The T-bar take binds PVW's layers to PGM, and the PGM canvas takes the focus.
    expectShown(run, QStringLiteral("tbar: Screen 1 pgm=3/3 pvw=3/3 ftb=0 frozen=0 state=0"));
    expectShown(run, QStringLiteral("tbar: target=0 pgm=1 pvw=0"));
    // A drop on PVW goes to PVW and brings the focus back to it; the Take after it to PGM.
    expectShown(run, QStringLiteral("drop-after-tbar: Screen 1 pgm=3/3 pvw=4/4 ftb=0 frozen=0 state=0"));
    expectShown(run, QStringLiteral("drop-after-tbar: target=1 pgm=0 pvw=1"));
    EXPECT_EQ(all(changes(run, "take-after-tbar")), "Batch Model::Screen 0 {6} accepted");
    expectShown(run, QStringLiteral("take-after-tbar: Screen 1 pgm=4/4 pvw=4/4 ftb=0 frozen=0 state=0"));
    expectShown(run, QStringLiteral("take-after-tbar: target=0 pgm=1 pvw=0"));

    // Take twice in a row: one take.
    EXPECT_EQ(all(changes(run, "double-take")), "Batch Model::Screen 0 {6} accepted");
    expectShown(run, QStringLiteral("double-take: Screen 1 pgm=5/5 pvw=5/5 ftb=0 frozen=0 state=0"));

    // Take and All Take while the T-bar is half-way: the T-bar holds the take controls and
    // All Take sends nothing (nor takes Screen 2 beside it); the T-bar's end is the one take.
    expectShown(run, QStringLiteral("tbar-take-half: state=3"));
    expectShown(run, QStringLiteral("tbar-half: take=0 cut=0 tbar=0 ftb=0 freeze=0 swap=0 alltake=1 allcut=1"));
    const QStringList tbar = changes(run, "tbar-take");
    EXPECT_FALSE(tbar.isEmpty());
    for (const QString& line : tbar)
        EXPECT_EQ(line.toStdString(), "Batch Model::Screen 0 {38} accepted") << all(tbar);
    expectShown(run, QStringLiteral("tbar-take: Screen 1 pgm=6/6 pvw=6/6 ftb=0 frozen=0 state=0"));
    expectShown(run, QStringLiteral("tbar-take: Screen 2 pgm=0/- pvw=1/- ftb=0 frozen=0 state=0"));
    EXPECT_FALSE(QImage(run.out + "/drop-after-tbar.png").isNull());
}

// A console preset key pressed while this page is current is left to the page: the page
// stays current, and the device only recalls the key's preset. The same kind of key with
// the Screen page current still opens the Preset tab.
TEST(TakeRefusalWindow, aConsolePresetKeyLeavesThePageCurrentAndAnotherPageOpensThePresetTab)
{
    QString skip;
    const WindowRun run = runSteps("console-preset", {}, skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    ASSERT_TRUE(run.report.contains("done"));
    ASSERT_TRUE(run.report.contains("consoleLinked=1")) << all(run.report);
    for (const QString& line : run.report) {
        EXPECT_FALSE(line.startsWith("unsettled=") || line.startsWith("no")) << all(run.report);
    }

    const struct
    {
        const char* step;
        const char* shown;
        QStringList sent;
    } steps[] = {
        {"before", "mode=Configuration/Programming pages=Programming.Central presets=1:3,2:3", {}},
        // PRESET 01: preset 1 (a PVW preset) recalled, its layers bound to the free layer
        // keys, and lit green; the page stays, no other page shows.
        {"programming-preset", "mode=Configuration/Programming pages=Programming.Central presets=1:2,2:3",
         {"Update Model::Preset 1 {3} accepted", "Update Model::Layer 4 {46,48} accepted",
          "Update Model::Layer 5 {46,48} accepted", "Update Model::Preset 1 {9} accepted"}},
        // PRESET 02 on the Screen page: the Preset tab opens, preset 2 (a PGM preset) is
        // recalled and lit, preset 1 goes back to yellow, and its screen's key follows.
        {"screen-preset", "mode=Mordane/Destination pages=Mordane.Central presets=1:3,2:2",
         {"Update Model::Preset 2 {4} accepted", "Update Model::Layer 6 {46,48} accepted",
          "Update Model::Preset 1 {9} accepted", "Update Model::Preset 2 {9} accepted",
          "Update Model::Screen 1 {26} accepted"}},
    };
    // What the Screen page sends when it shows (its screens' and AUX screen's state) comes
    // from its own timers, before or after the key.
    const QRegularExpression screenPageEntry(QStringLiteral("^Update Model::(Screen \\d+ \\{3\\}|AuxScreen \\d+ \\{2\\})$"));
    for (const auto& s : steps) {
        expectShown(run, QStringLiteral("%1: %2").arg(QLatin1String(s.step), QLatin1String(s.shown)));
        const QRegularExpression leaveOut = qstrcmp(s.step, "screen-preset") == 0 ? screenPageEntry : QRegularExpression();
        EXPECT_EQ(all(allChanges(run, s.step, leaveOut)), all(s.sent)) << s.step;
        EXPECT_TRUE(emu::repeats(emu::actionNamed(run.actions, s.step).records).isEmpty()) << s.step;
    }
    // The click on the Screen page shows it and sends nothing but its entry.
    expectShown(run, QStringLiteral("screen-page: mode=Configuration/Destination pages=Destination.Central presets=1:2,2:3"));
    EXPECT_EQ(all(allChanges(run, "screen-page", screenPageEntry)), "");
    for (const char* name : {"programming-preset.png", "screen-preset.png"}) {
        EXPECT_FALSE(QImage(run.out + "/" + name).isNull()) << name;
    }
}
