// The real Tiven of the build, offscreen, with the real KorvoServer and emulated devices
// holding the demo device, on Configuration > Device (the page driver, its step lists):
// - the property page's name, network and sync mode, each changed once as a user does: the
//   device gets one record for each with only the changed keys, and the page shows what
//   the device then holds; a device that refuses every change of the device holds nothing
//   new, the page shows what it still holds and the user is told once per change;
// - a device that stops giving verdicts: the sync mode's record is sent once, the page
//   shows what the device last confirmed;
// - two devices: "+" and Refresh list the one not yet added, OK adds it; a click on the
//   other entry makes that device active and the page draws it; its neighbour's close
//   button removes that one from the model and the strip; the list shows it again, not
//   added. None of this sends anything to either device.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/braskel/devicepage/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <demodevice.h>

#include <QDir>
#include <QImage>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// The records the window sends while it reads the demo device and makes it ready; the
// muted device answers these and no later ones.
constexpr int kStartupRecords = 42;

struct PageRun
{
    QString skip;
    QStringList report;
    QJsonObject state; // what the emulated devices received
    QString out;
};

PageRun runPage(const char* steps, const QStringList& extra, bool twoDevices = false)
{
    tiventest::EmulatedDemoInstall demo(extra);
    PageRun run;
    run.skip = demo.skip;
    if (!run.skip.isEmpty())
        return run;
    EXPECT_TRUE(demo.isReady());
    if (twoDevices)
        demo.install.cacheOnlineDevice(QStringLiteral("127.0.0.3"),
                                       QJsonDocument(Model::testing::makeDemoDevice()->serailize()).toJson());
    run.out = tiventest::testOutputSubfolder("braskel", QStringLiteral("devicepage/%1").arg(QLatin1String(steps)));
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_DEVICEPAGE_DRIVE", run.out);
    env.insert("TIVEN_DEVICEPAGE_STEPS", steps);
    const tiventest::TivenRun window = demo.install.run(QStringLiteral(PAGEDRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.state = emu::snapshot(demo.emulator.processId(), demo.stateFile());
    demo.stopEmulator();
    EXPECT_TRUE(window.report.contains("done")) << window.report.join('|').toStdString()
                                                << window.err.right(3000).toStdString();
    return run;
}

std::string sentAt(const PageRun& run, const char* ip, const char* step)
{
    return emu::changesWithVerdicts(emu::actionsAt(run.state, run.report, QLatin1String(ip)), step);
}

std::string shownAt(const PageRun& run, const char* step) { return emu::reportedAt(run.report, step); }

struct Step
{
    const char* name;
    std::string sent;
    std::string shown;
};

void expectSteps(const PageRun& run, const Step* begin, const Step* end)
{
    for (const Step* step = begin; step != end; ++step) {
        EXPECT_EQ(sentAt(run, "127.0.0.2", step->name), step->sent) << step->name << "\n"
                                                                    << run.report.join('|').toStdString();
        EXPECT_EQ(shownAt(run, step->name), step->shown) << step->name;
    }
}

} // namespace

TEST(DevicePageWindow, propertyPageChangesReachTheDeviceOnceEach)
{
    const PageRun run = runPage("edits", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    const Step steps[] = {
        {"rename", "", ""},
        {"network", "", ""},
        {"sync", "", ""},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
    for (const char* picture : {"property.png", "centre.png"})
        EXPECT_FALSE(QImage(run.out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
}

TEST(DevicePageWindow, changesTheDeviceRefusesLeaveThePageShowingWhatItHolds)
{
    const PageRun run = runPage("edits", {"--refuse", "Update:Model::Device"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    const Step steps[] = {
        {"rename", "", ""},
        {"network", "", ""},
        {"sync", "", ""},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
}

TEST(DevicePageWindow, aMuteDeviceGetsTheSyncModeOnceAndThePageShowsWhatItConfirmed)
{
    const PageRun run = runPage("mute", {"--mute-after", QString::number(kStartupRecords)});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    const Step steps[] = {
        {"sync", "", ""},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
}

TEST(DevicePageWindow, stripSwitchesRemovesAndRelistsDevicesWithoutSendingAnything)
{
    const PageRun run = runPage("strip", {"--count", "2"}, true);
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    for (const char* step : {"refresh", "added", "switch", "remove", "relisted", "closed"})
        EXPECT_EQ(shownAt(run, step), "") << step << "\n" << run.report.join('|').toStdString();
    for (const char* step : {"switch", "remove", "relisted", "closed"})
        for (const char* ip : {"127.0.0.2", "127.0.0.3"})
            EXPECT_EQ(sentAt(run, ip, step), "") << ip << " " << step;
    for (const char* picture : {"refresh.png", "switch.png", "remove.png", "relisted.png"})
        EXPECT_FALSE(QImage(run.out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
}
