// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Settings -> Device Test (the self-test driver's step lists):
// - a device whose readings are all normal: the "Device Test" button asks the device once
//   and the tree shows its boards and readings, the diagnostics file holds them; a second
//   press gives the same rows and one file; the device switched to its test mode from the
//   device page is tested once more and, answered Next, the test mode opens;
// - a device with an abnormal reading: the row and its board read false, the test mode is
//   refused with a warning and the device leaves its diagnostics mode; once the device
//   stops answering, the button's request ends with a warning and an empty tree;
// - a device that refuses the self-test: one request, one warning, an empty tree, no file,
//   and no way into the test mode.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/brimsk/window/<steps>/.
#include "refusedsteps.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// The records the window sends while it reads the device and makes it ready, the last of
// them a document store; a device muted after them and two self-tests answers those two and nothing later.
constexpr int kStartupRecords = 42;

// What the device reports for its self-test: the main control and ARM boards, the first
// input card (its first reading with `inputState`), an output card and one other reading.
QByteArray heldSelfTest(int inputState)
{
    return QStringLiteral(R"({"selfTest": {"deviceId": 7,
        "mainControl": [{"slotId": 0, "modelId": 29958, "sections": [
            {"code": 4, "value": "MCU V2.5.1", "state": 1}, {"code": 9, "value": "BC V1.2", "state": 1},
            {"code": 0, "value": "OK", "state": 1}]}],
        "ARMControl": [{"slotId": 0, "modelId": 29958, "sections": [
            {"code": 2, "value": "52C", "min": "0C", "max": "85C", "state": 1},
            {"code": 18, "value": "ARM V3.1", "state": 1}, {"code": 19, "value": "BB V1.0", "state": 1}]}],
        "inputCard": [{"slotId": 0, "modelId": 4097, "sections": [
            {"code": 0, "value": "0.98V", "min": "0.95V", "max": "1.05V", "state": %1},
            {"code": 18, "value": "IN \"rc\" V3.0", "state": 1}]}],
        "outputCard": [{"slotId": 2, "modelId": 8193, "sections": [
            {"code": 4, "value": "47C", "state": 1}, {"code": 20, "value": "FB V1.1", "state": 1}]}],
        "otherInfo": [{"slotId": 0, "modelId": 0, "sections": [{"code": 3, "value": "38C", "state": 1}]}]}})")
        .arg(inputState)
        .toUtf8();
}

struct SelfTestRun
{
    tiventest::RefusedStepsRun run;
    std::string all;

    std::string sent(const char* step) const { return emu::changesWithVerdicts(run.actions, step); }
    std::string shown(const char* step) const { return emu::reportedAt(run.window.report, step); }
};

// One run of the window with the driver's step list `steps` on a device given the
// emulator options `options`; `held`, when given, is what the device reports for its
// self-test.
// `next`, when given, is what the driver has the device hold instead once asked to
// (TIVEN_SELFTEST_STATE_NEXT, copied over TIVEN_SELFTEST_STATE_IN).
SelfTestRun runSteps(const char* steps, QStringList options, const QByteArray& held = {}, const QByteArray& next = {})
{
    QTemporaryDir dir;
    if (!held.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("state-in.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(held);
        options << QStringLiteral("--state-in") << file.fileName();
        qputenv("TIVEN_SELFTEST_STATE_IN", file.fileName().toUtf8());
    }
    if (!next.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("state-next.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(next);
        qputenv("TIVEN_SELFTEST_STATE_NEXT", file.fileName().toUtf8());
    }
    SelfTestRun out;
    out.run = tiventest::runRefusedSteps(options, "brimsk", QStringLiteral("window/%1").arg(steps).toUtf8().constData(),
                                         QStringLiteral(SELFTESTDRIVER_FOLDER), "TIVEN_SELFTEST_DRIVE",
                                         "TIVEN_SELFTEST_STEPS", steps);
    out.all = out.run.window.report.join(QLatin1Char('|')).toStdString();
    qunsetenv("TIVEN_SELFTEST_STATE_IN");
    qunsetenv("TIVEN_SELFTEST_STATE_NEXT");
    return out;
}

// The tree's rows for heldSelfTest(state): the input card's first reading and its board
// read "false", drawn as errors, when the state is 0.
std::string rows(int inputState)
{
    const QString input = inputState ? QStringLiteral("true") : QStringLiteral("false!");
    return QStringLiteral(
               "rows=5 mainControl[MCU V2.5.1/BC V1.2|true]{MCUFirmwareSignature=MCU V2.5.1|true,"
               "BackCard_mcu=BC V1.2|true,SDRAM=OK|true};ArmControl[ARM V3.1/BB V1.0|true]{FPGAtemp=52C|true,"
               "ARMFirmwareSignature=ARM V3.1|true,Backboard_mcuFirmwareSignature=BB V1.0|true};"
               "(In1)[IN \"rc\" V3.0//|%1]{VCC_INT=0.98V|%1,MCUFirmwareSignature=IN \"rc\" V3.0|true};"
               "(Out1)[FB V1.1|true]{FPGAtemp=47C|true,FPGA_BFirmwareSignature=FB V1.1|true};"
               "Other[-|true]{Base board temperature=38C|true}")
        .arg(input)
        .toStdString();
}

// The diagnostics file for heldSelfTest(state): the time, the device's name and the
// record as compact JSON, its bounds included.
std::string file(int inputState)
{
    return QStringLiteral(
               R"(file=<time> System1   {"deviceId":7,"mainControl":[{"slotId":0,"modelId":29958,"sections":[)"
               R"({"code":4,"value":"MCU V2.5.1","max":"","min":"","state":1},{"code":9,"value":"BC V1.2","max":"","min":"","state":1},)"
               R"({"code":0,"value":"OK","max":"","min":"","state":1}]}],"ARMControl":[{"slotId":0,"modelId":29958,"sections":[)"
               R"({"code":2,"value":"52C","max":"85C","min":"0C","state":1},{"code":18,"value":"ARM V3.1","max":"","min":"","state":1},)"
               R"({"code":19,"value":"BB V1.0","max":"","min":"","state":1}]}],"inputCard":[{"slotId":0,"modelId":4097,"sections":[)"
               R"({"code":0,"value":"0.98V","max":"1.05V","min":"0.95V","state":%1},{"code":18,"value":"IN \"rc\" V3.0","max":"","min":"","state":1}]}],)"
               R"("outputCard":[{"slotId":2,"modelId":8193,"sections":[{"code":4,"value":"47C","max":"","min":"","state":1},)"
               R"({"code":20,"value":"FB V1.1","max":"","min":"","state":1}]}],"otherInfo":[{"slotId":0,"modelId":0,"sections":[)"
               R"({"code":3,"value":"38C","max":"","min":"","state":1}]}]})")
        .arg(inputState)
        .toStdString();
}

const std::string kSelfTest = R"(Update Model::Device 0 {22,23} {"22":0,"23":255} )";
// The English catalogue reads "Warning" where the source text says "Waring".
const std::string kAbnormal = "Warning: Abnormal self-test result, failed to enter the automatic test module!";
const std::string kFailed = "Warning: Error in self-test process, failed to enter the automatic test module!";

// How often the busy dialog showed for a self-test, with the device's progress beside its
// text; every other text it showed is not counted.
int selfTestWaits(const SelfTestRun& r)
{
    int shown = 0;
    for (const QString& line : r.run.window.report.filter("wait=Getting self test"))
        shown += line == "wait=Getting self test information, please wait. 100%";
    return shown;
}

void expectClean(const SelfTestRun& r)
{
    ASSERT_TRUE(r.run.window.report.contains("done")) << r.all << r.run.window.err.right(3000).toStdString();
    for (const QString& line : r.run.window.report) {
        EXPECT_FALSE(line.startsWith("no") || line.startsWith("disabled=") || line.startsWith("deviceNotReady"))
            << line.toStdString() << "\n" << r.all;
    }
    // The document store that ends the start-up may reach the device after the window shows
    // it ready, so the operations before that are counted: all but that store.
    EXPECT_EQ(emu::actionNamed(r.run.actions, QStringLiteral("ready")).records.size(), kStartupRecords - 1) << r.all;
}

} // namespace

TEST(SelfTestWindow, normalReadingsFillTheTreeAndTheFileAndLeadIntoTheTestMode)
{
    const SelfTestRun r = runSteps("normal", {}, heldSelfTest(1));
    if (!r.run.skip.isEmpty())
        GTEST_SKIP() << r.run.skip.toStdString();
    ASSERT_TRUE(r.run.ready);
    expectClean(r);
    const std::string idle = " busy=0 mode=Custel diagnosticsMode=0 opened=5 told=";
    const struct
    {
        const char* step;
        std::string sent;
        std::string shown;
    } steps[] = {
        // Opening the page lists the device and asks it nothing.
        {"opened", "", "device=System1 (127.0.0.2) entries=1 button=Device Test rows=0  file=none busy=0 mode=Custel "
                       "diagnosticsMode=0 told="},
        // Each press: one self-test, the tree of what the device reported, the file with it.
        {"tested", kSelfTest + "accepted", rows(1) + " " + file(1) + idle},
        {"tested-again", kSelfTest + "accepted", rows(1) + " " + file(1) + idle},
        // Ctrl+N on the device page: the page tests the device once more and offers Next.
        {"diagnostics", kSelfTest + "accepted", ""},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(r.sent(step.step), step.sent) << step.step << "\n" << r.all;
        if (!step.shown.empty()) {
            EXPECT_EQ(r.shown(step.step), step.shown) << step.step;
        }
    }
    // Next (the box's one button) opens the test mode with the device out of diagnostics mode.
    EXPECT_EQ(r.shown("diagnostics"),
              "entered=1 " + rows(1) + " " + file(1) + " busy=0 mode=Vorrel diagnosticsMode=0 told=Info: If the "
              "self-test result is normal, click NEXT to enter the automatic test module.;Remind: The test mode "
              "removes every screen, preset and multiviewer window of the device. Continue?");
    EXPECT_TRUE(r.run.window.report.contains("buttons=Next")) << r.all;
    EXPECT_EQ(selfTestWaits(r), 3) << r.all;
    for (const char* picture : {"opened.png", "tested.png", "box-1.png"}) {
        EXPECT_FALSE(QImage(r.run.out + "/" + picture).isNull()) << picture;
    }
}

TEST(SelfTestWindow, anAbnormalReadingKeepsTheTestModeShutAndAMuteDeviceLeavesNoStaleTree)
{
    // The device answers the button's and the diagnostics step's self-test, then no more.
    const SelfTestRun r = runSteps("abnormal", {"--mute-after", QString::number(kStartupRecords + 2)}, heldSelfTest(0));
    if (!r.run.skip.isEmpty())
        GTEST_SKIP() << r.run.skip.toStdString();
    ASSERT_TRUE(r.run.ready);
    expectClean(r);
    EXPECT_EQ(r.sent("tested"), kSelfTest + "accepted") << r.all;
    EXPECT_EQ(r.shown("tested"), rows(0) + " " + file(0) + " busy=0 mode=Custel diagnosticsMode=0 opened=5 told=");
    // The diagnostics step: one self-test, one warning, no Next, diagnostics mode off.
    EXPECT_EQ(r.sent("diagnostics"), kSelfTest + "accepted") << r.all;
    EXPECT_EQ(r.sent("after-diagnostics"), "") << r.all;
    EXPECT_EQ(r.shown("diagnostics"),
              "entered=0 " + rows(0) + " " + file(0) + " busy=0 mode=Custel diagnosticsMode=0 told=" + kAbnormal);
    // The request the device leaves unanswered goes out once and ends with a warning: the
    // tree no longer shows the earlier result, the file keeps it, no busy dialog stays up;
    // the device, whose test got under way, is left in diagnostics mode.
    EXPECT_EQ(r.sent("muted"), kSelfTest + "unanswered") << r.all;
    EXPECT_EQ(r.shown("muted"), "rows=0  " + file(0) + " busy=0 mode=Custel diagnosticsMode=1 opened=0 told=" + kFailed);
    EXPECT_EQ(selfTestWaits(r), 3) << r.all;
    for (const char* picture : {"tested.png", "muted.png"}) {
        EXPECT_FALSE(QImage(r.run.out + "/" + picture).isNull()) << picture;
    }
}

TEST(SelfTestWindow, aRefusedSelfTestIsToldOnceAndLeadsNowhere)
{
    const SelfTestRun r = runSteps("refused", {"--refuse", "Update:Model::Device"}, heldSelfTest(1));
    if (!r.run.skip.isEmpty())
        GTEST_SKIP() << r.run.skip.toStdString();
    ASSERT_TRUE(r.run.ready);
    expectClean(r);
    // The button: one request, refused; one warning, an empty tree, no file.
    EXPECT_EQ(r.sent("tested"), kSelfTest + "refused") << r.all;
    EXPECT_EQ(r.shown("tested"), "rows=0  file=none busy=0 mode=Custel diagnosticsMode=1 opened=0 told=" + kFailed);
    // The diagnostics step asks once more and, refused, warns once and offers no Next.
    EXPECT_EQ(r.sent("diagnostics"), kSelfTest + "refused") << r.all;
    EXPECT_EQ(r.sent("after-diagnostics"), "") << r.all;
    EXPECT_EQ(r.shown("diagnostics"), "entered=0 rows=0  file=none busy=0 mode=Custel diagnosticsMode=1 told=" + kFailed);
    EXPECT_EQ(selfTestWaits(r), 2) << r.all;
    EXPECT_FALSE(QImage(r.run.out + "/tested.png").isNull());
}

TEST(SelfTestWindow, aPressAfterTheDeviceReadsOtherwiseShowsAndKeepsOnlyTheNewReadings)
{
    // Between two presses the device's input card reading turns abnormal; the device
    // refusing a multiviewer window shows the new state in effect (the page sends none).
    QJsonObject next = QJsonDocument::fromJson(heldSelfTest(0)).object();
    next.insert("refuse", QJsonArray{"Create:Model::MVRItem"});
    const SelfTestRun r = runSteps("changed", {}, heldSelfTest(1), QJsonDocument(next).toJson());
    if (!r.run.skip.isEmpty())
        GTEST_SKIP() << r.run.skip.toStdString();
    ASSERT_TRUE(r.run.ready);
    expectClean(r);
    EXPECT_EQ(r.sent("tested"), kSelfTest + "accepted") << r.all;
    EXPECT_EQ(r.shown("tested"), rows(1) + " " + file(1) + " busy=0 mode=Custel diagnosticsMode=0 opened=5 told=");
    EXPECT_EQ(r.sent("changed"), "") << r.all;
    // The second press asks once more; the tree and the file hold the new readings only,
    // the abnormal one and its board drawn as errors, and no box is shown.
    EXPECT_EQ(r.sent("retested"), kSelfTest + "accepted") << r.all;
    EXPECT_EQ(r.shown("retested"), rows(0) + " " + file(0) + " busy=0 mode=Custel diagnosticsMode=0 opened=5 told=");
    EXPECT_EQ(selfTestWaits(r), 2) << r.all;
    EXPECT_FALSE(QImage(r.run.out + "/retested.png").isNull());
}
