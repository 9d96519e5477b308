// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration -> Programming (the fault driver: an input
// dropped on Screen 1's PVW, a Take, then, with the device online and ready, another drop
// and another Take), while the device misbehaves on the wire at one record: the reply to
// its last frame damaged, cut short, sent twice, sent after the server's time-out, followed
// by a reply to a request never made, or the link closed half-way through it (the device
// takes new links at once, so the server finds it again). In every case the device judged
// the record before that reply. Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/devicefaults/<case>/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// One run of the window with a fault at the emulator's first record of `at`.
struct FaultRun
{
    FaultRun(const char* option, const char* at, const char* name)
        : demo({QLatin1String(option), QLatin1String(at)})
    {
        if (!demo.skip.isEmpty() || !demo.isReady())
            return;
        out = tiventest::testOutputSubfolder("devicefaults", QLatin1String(name));
        QFile::remove(out + "/report.txt");
        QProcessEnvironment env = demo.environment();
        env.insert("TIVEN_FAULTS_DRIVE", out);
        env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
        window = demo.install.run(QStringLiteral(FAULTDRIVER_FOLDER), out, env);
        actions = demo.actions(window.report);
        demo.stopEmulator();
        QFile log(demo.install.path("data/Bexwood/KorvoServer/log/KorvoServer.log"));
        if (log.open(QIODevice::ReadOnly))
            serverStarts = QString::fromUtf8(log.readAll()).count(QStringLiteral(" log opened, settings: "));
    }

    const QStringList& report() const { return window.report; }

    // The records of a step, and of all steps from the first drop on.
    QJsonArray records(const char* step) const { return emu::actionNamed(actions, QLatin1String(step)).records; }
    QJsonArray afterReady() const
    {
        QJsonArray out;
        for (const emu::Action& action : actions)
            if (action.name != QLatin1String("ready"))
                for (const QJsonValue& record : action.records)
                    out.append(record);
        return out;
    }

    tiventest::EmulatedDemoInstall demo;
    QString out;
    tiventest::TivenRun window;
    QList<emu::Action> actions;
    int serverStarts = -1;
};

void expectShown(const QStringList& report, const QString& line)
{
    EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << all(report);
}

// "<step>: <field>=...": the step's line of that field; "missing" without one.
std::string lineOf(const QStringList& report, const char* step, const char* field)
{
    const QString prefix = QStringLiteral("%1: %2=").arg(QLatin1String(step), QLatin1String(field));
    for (const QString& line : report)
        if (line.startsWith(prefix))
            return line.toStdString();
    return "missing";
}

// The records of `step` described as `prefix`...`suffix`: exactly one, judged as
// `verdict`, with the fault mark `fault` ("" for none).
void expectOnce(const FaultRun& run, const char* step, const QString& prefix, const char* verdict, const char* fault = "",
                const QString& suffix = QString())
{
    QJsonArray hits;
    for (const QJsonValue& record : run.records(step)) {
        const QString described = emu::describe(record.toObject());
        if (described.startsWith(prefix) && described.endsWith(suffix))
            hits.append(record);
    }
    ASSERT_EQ(hits.size(), 1) << step << " " << prefix.toStdString() << ": "
                              << all(emu::describeAll(run.records(step)));
    const QJsonObject record = hits.first().toObject();
    EXPECT_EQ(record.value("verdict").toString().toStdString(), verdict) << step;
    EXPECT_EQ(record.value("fault").toString().toStdString(), fault) << step;
}

// After the fault the window goes on with the device: the second drop and Take each reach
// it once and show, the device ready and synchronised, and the same server served it all.
void expectLaterOperationsOnce(const FaultRun& run)
{
    const QStringList& report = run.report();
    expectOnce(run, "drop-after", QStringLiteral("Update Model::Layer"), "accepted", "",
               QStringLiteral("{22,28,33,42,51}"));
    expectOnce(run, "take-after", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted");
    expectShown(report, QStringLiteral("take-after: online=1 status=1 sync=1 modal=- waiting=0"));
    expectShown(report, QStringLiteral("take-after: Screen 1 pgm=4/4 pvw=4/4 state=0"));
    EXPECT_EQ(run.serverStarts, 1) << "the server ended and was started again";
    for (const char* name : {"take.png", "take-after.png"})
        EXPECT_FALSE(QImage(run.out + "/" + name).isNull()) << name;
}

void expectDriven(const FaultRun& run)
{
    const QStringList& report = run.report();
    ASSERT_TRUE(report.contains("done")) << all(report) << run.window.err.right(3000).toStdString();
    EXPECT_TRUE(run.window.finished);
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("notBack=") || line.startsWith("no")
                     || line == QLatin1String("unsettled") || line == QLatin1String("deviceNotReady"))
            << all(report);
}

struct TakeFault
{
    const char* name;
    const char* option;
    const char* mark; // the fault's name in the emulator's state file
};

void PrintTo(const TakeFault& c, std::ostream* out) { *out << c.name; }

class TakeReplyFault : public ::testing::TestWithParam<TakeFault>
{
};

} // namespace

// The link stays up: whatever befell the reply to the Take's record, the window finds the
// device's verdict, shows the Take it accepted and says so once; nothing goes twice.
TEST_P(TakeReplyFault, theTakeTheDeviceAcceptedShowsOnceAndTheNextOperationsReachItOnce)
{
    const TakeFault& c = GetParam();
    FaultRun run(c.option, "Batch:Model::Screen", c.name);
    if (!run.demo.skip.isEmpty())
        GTEST_SKIP() << run.demo.skip.toStdString();
    ASSERT_TRUE(run.demo.isReady());
    expectDriven(run);
    const QStringList& report = run.report();

    expectOnce(run, "take", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted", c.mark);
    EXPECT_EQ(all(emu::repeats(run.afterReady())), "");
    // What the device accepted is what the page shows: PGM and PVW both the dropped input.
    expectShown(report, QStringLiteral("take: online=1 status=1 sync=1 modal=- waiting=0"));
    expectShown(report, QStringLiteral("take: said=Take finished told="));
    expectShown(report, QStringLiteral("take: Screen 1 pgm=3/3 pvw=3/3 state=0"));
    expectShown(report, QStringLiteral("take: take=1"));
    expectLaterOperationsOnce(run);
}

INSTANTIATE_TEST_SUITE_P(Wire, TakeReplyFault,
                         ::testing::Values(TakeFault{"damaged", "--damage-at", "damage"},
                                           TakeFault{"cut", "--cut-at", "cut"},
                                           TakeFault{"twice", "--duplicate-at", "duplicate"},
                                           TakeFault{"stray", "--stray-at", "stray"}),
                         [](const ::testing::TestParamInfo<TakeFault>& info) { return std::string(info.param.name); });

// The reply to the Take's record comes after the record's time-out (and the device answers
// in order, so the verdict read waits behind it): the window gives up at the time-out, as
// for a device that answers nothing, says so once and marks the device not synchronised;
// the page keeps what the device last confirmed, and the next operations reach it once.
TEST(DeviceFaultWindow, aReplyLaterThanTheTimeOutIsATimeOutAndTheNextOperationsReachItOnce)
{
    FaultRun run("--late-at", "Batch:Model::Screen", "late");
    if (!run.demo.skip.isEmpty())
        GTEST_SKIP() << run.demo.skip.toStdString();
    ASSERT_TRUE(run.demo.isReady());
    expectDriven(run);
    const QStringList& report = run.report();

    expectOnce(run, "take", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted", "late");
    EXPECT_EQ(all(emu::repeats(run.afterReady())), "");
    expectShown(report, QStringLiteral("take: said=Changes on the device,Device response timed out told="));
    expectShown(report, QStringLiteral("take: online=1 status=1 sync=0 modal=- waiting=0"));
    expectShown(report, QStringLiteral("take: Screen 1 pgm=1/1 pvw=3/3 state=0"));
    expectOnce(run, "drop-after", QStringLiteral("Update Model::Layer"), "accepted", "",
               QStringLiteral("{22,28,33,42,51}"));
    expectOnce(run, "take-after", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted");
    expectShown(report, QStringLiteral("take-after: said=Take finished told="));
    expectShown(report, QStringLiteral("take-after: Screen 1 pgm=4/4 pvw=4/4 state=0"));
    EXPECT_EQ(run.serverStarts, 1) << "the server ended and was started again";
}

// The device closes the link half-way through the reply to the Take's record and takes a
// new one at once. The verdict cannot be read before the server has found the device
// again: the window says the Take failed, once, marks the device not synchronised (the
// page's reminder), reads the device again once it is back, and the next operations
// reach it once.
TEST(DeviceFaultWindow, aLinkClosedMidReplyLeavesTheDeviceUnsynchronisedUntilReadAndTheNextOperationsReachItOnce)
{
    FaultRun run("--close-at", "Batch:Model::Screen", "closed");
    if (!run.demo.skip.isEmpty())
        GTEST_SKIP() << run.demo.skip.toStdString();
    ASSERT_TRUE(run.demo.isReady());
    expectDriven(run);
    const QStringList& report = run.report();

    expectOnce(run, "take", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted", "close");
    expectShown(report,
                QStringLiteral("take: said=Changes on the device, failure reason: Device not found on the server 9001;"
                               "Device sync told=The device has not been synchronized, please click Sync device data "
                               "first"));
    // The page keeps what the device last confirmed; the device is online and read again.
    expectShown(report, QStringLiteral("take: Screen 1 pgm=1/1 pvw=3/3 state=0"));
    expectShown(report, QStringLiteral("take: online=1 status=1 sync=1 modal=- waiting=0"));
    expectLaterOperationsOnce(run);
}

// The device closes the link half-way through the reply to the window's first record of
// its start-up. What the window then fails to send it says is not on the device, never
// that the server is gone; once the device is back the window makes it ready, and what
// the operator does reaches it once.
TEST(DeviceFaultWindow, aLinkClosedDuringStartUpIsADeviceNotFoundAndTheDeviceIsMadeReadyWhenBack)
{
    FaultRun run("--close-at", "Update:Model::Layer", "startclosed");
    if (!run.demo.skip.isEmpty())
        GTEST_SKIP() << run.demo.skip.toStdString();
    ASSERT_TRUE(run.demo.isReady());
    expectDriven(run);
    const QStringList& report = run.report();

    const std::string ready = lineOf(report, "ready", "said");
    EXPECT_EQ(ready.find("Server not connected"), std::string::npos) << ready;
    EXPECT_NE(ready.find("Device not found on the server 9001"), std::string::npos) << ready;
    expectOnce(run, "drop", QStringLiteral("Update Model::Layer 4 {22,28,33,42,51}"), "accepted");
    expectOnce(run, "take", QStringLiteral("Batch Model::Screen 0 {6}"), "accepted");
    EXPECT_EQ(all(emu::repeats(run.afterReady())), "");
    expectShown(report, QStringLiteral("take: said=Take finished told="));
    expectShown(report, QStringLiteral("take: Screen 1 pgm=3/3 pvw=3/3 state=0"));
    expectLaterOperationsOnce(run);
}
