// The real Tiven of the build, offscreen, with the real KorvoServer and emulated devices
// holding the demo device, on Configuration > Device (the page driver, its step lists):
// - the overview's name, and the property page's name, network and sync mode, each
//   changed once as a user does: the device gets one record for each with only the
//   changed keys, and the page shows what the device then holds; then the sync with an
//   input picked on the panel beside the input button, and sync off; the panel's MVR
//   button switches the multiviewer off once; the strip entry's save button sends the
//   save order once; a blank name and the device's own send nothing; a device that refuses
//   every change of the device holds nothing new, the page shows what it still holds and
//   the user is told once per change, a new network address, restart, shut-down, factory
//   reset (saving the address, and to defaults), the multiviewer switch and the save
//   included;
// - a device that stops giving verdicts: each name, the sync mode, a new address, the
//   multiviewer switch and the save are sent once, the page shows what the device last
//   confirmed;
// - two devices: "+" and Refresh list the one not yet added, OK adds it; a click on the
//   other entry makes that device active and the page draws it; its neighbour's close
//   button removes that one from the model and the strip; the list shows it again, not
//   added; a device defined on the offline form is added alone, refuses Ctrl+N's next
//   step with a word to the user, and is then removed while active, which leaves the
//   other device active. Only the switch reaches a device: the
//   device made active lights its selected screen's key; a double-click on a listed row
//   adds that device at once, ticked or not, and one on an added row does nothing;
// - two devices, the one not active removed: while the page shows, both go away and come
//   back, the user doing nothing; the add button's badge counts the removed device while
//   it is online and not while it is gone;
// - a device of the shipped catalogue: its switchable card clicked on the panel, a
//   capacity chosen in the selector over it, then another connector kind, then the
//   previous capacity: each switch sends the
//   whole card once and remakes its inputs once; one the device refuses or leaves
//   unanswered leaves the card as it was, and one over the card's input that is the sync
//   source is refused on the page before anything is sent.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/braskel/devicepage/.
#include "emulateddemoinstall.h"
#include "testoutput.h"
#include "windowreport.h"

#include <demodevice.h>

#include <QDir>
#include <QImage>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>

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

// One run of the window with the driver's step list `steps`, its pictures and report in
// <build>/test-output/braskel/devicepage/<folder>.
PageRun runPage(const char* folder, const char* steps, const QStringList& extra, bool twoDevices = false)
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
    run.out = tiventest::testOutputSubfolder("braskel", QStringLiteral("devicepage/%1").arg(QLatin1String(folder)));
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

// The same with one emulated device of the shipped catalogue's model 0x7502 holding the
// catalogue's switchable input card in slot 0, and nothing stored.
PageRun runShipped(const char* folder, const char* steps, const QStringList& extra)
{
    PageRun run;
    run.skip = testhelpers::enterPrivateNetwork();
    if (!run.skip.isEmpty())
        return run;
    tiventest::TivenInstall install;
    EXPECT_TRUE(install.isReady());
    const QString stateFile = install.path(QStringLiteral("tmp/devices.json"));
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   QStringList{"--count", "1", "--first-host", "2", "--model", "7502", "--cards", "0:1002,1:2001,2:2101",
                               "--state-file", stateFile}
                       + extra);
    EXPECT_TRUE(emulator.waitForStarted(10000));
    run.out = tiventest::testOutputSubfolder("braskel", QStringLiteral("devicepage/%1").arg(QLatin1String(folder)));
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = install.environment();
    emu::nameEmulator(env, emulator.processId(), stateFile);
    env.insert("TIVEN_DEVICEPAGE_DRIVE", run.out);
    env.insert("TIVEN_DEVICEPAGE_STEPS", steps);
    const tiventest::TivenRun window = install.run(QStringLiteral(PAGEDRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.state = emu::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    EXPECT_TRUE(window.report.contains("done")) << window.report.join('|').toStdString()
                                                << window.err.right(3000).toStdString();
    return run;
}

std::string sentAt(const PageRun& run, const char* ip, const char* step)
{
    return emu::changesWithVerdicts(emu::actionsAt(run.state, run.report, QLatin1String(ip)), step);
}

std::string shownAt(const PageRun& run, const char* step) { return emu::reportedAt(run.report, step); }

// The status bar's text after the step ("<step>: status=<text>"); "missing" without one.
std::string statusAt(const PageRun& run, const char* step)
{
    const QString prefix = QStringLiteral("%1: status=").arg(QLatin1String(step));
    for (const QString& line : run.report)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toStdString();
    return "missing";
}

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

// The strip entry's save button: the save order once with the device's verdict, and the
// user told how it went. Then, unless `name` is null, a blank name and the device's own
// typed in the overview: nothing sent, the overview shows `name`.
void expectSaveThenNamesKept(const PageRun& run, const char* verdict, const char* told, const char* name)
{
    EXPECT_EQ(sentAt(run, "127.0.0.2", "save"), std::string(R"(Update Model::Device 0 {14} {"14":true} )") + verdict);
    const std::string overview = name ? name : "System1";
    EXPECT_EQ(shownAt(run, "save"), "strip=127.0.0.2* active=127.0.0.2 overview=" + overview
                                        + "/127.0.0.2 panel=127.0.0.2 devices=127.0.0.2 badge=- told=" + told);
    if (!name)
        return;
    for (const char* step : {"blank", "same"}) {
        EXPECT_EQ(sentAt(run, "127.0.0.2", step), "") << step;
        EXPECT_EQ(shownAt(run, step), "overview=" + overview + "/" + overview + " focus=0 told=") << step;
    }
}

} // namespace

TEST(DevicePageWindow, propertyPageChangesReachTheDeviceOnceEach)
{
    const PageRun run = runPage("edits", "edits", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    // Each name once, from the overview and from the property page; the focus leaving the
    // field sends nothing more. A loopback address is refused before anything is sent: the
    // address field shows the device's again, the mask and gateway keep what was typed.
    // Genlock on once, with the page and the model showing it.
    const Step steps[] = {
        {"overview", R"(Update Model::Device 0 {3} {"3":"Hall"} accepted)", "overview=Hall/Hall focus=0 told="},
        {"rename", R"(Update Model::Device 0 {3} {"3":"Lobby"} accepted)",
         "name=Lobby/Lobby network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 told="},
        {"network", "",
         "name=Lobby/Lobby network=127.0.0.2/255.255.0.0/127.0.0.254 model=127.0.0.2// sync=0/1 held=0/0 "
         "told=Device IP address is invalid!"},
        {"sync", R"(Update Model::Device 0 {7,8} {"7":true,"8":0} accepted)",
         "name=Lobby/Lobby network=127.0.0.2/255.255.0.0/127.0.0.254 model=127.0.0.2// sync=1/1 held=1/0 told="},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
    // The last input's connector picked on the panel: sync with that input, its key sent
    // once with the mode, the button naming it. Sync off sends the switch alone; the
    // device keeps the mode and the input.
    const Step sync[] = {
        {"syncInput", R"(Update Model::Device 0 {7,8,9} {"7":true,"8":1,"9":7} accepted)",
         "sync=1/0/1 input=Input 2-4/7 held=1/1/7 told="},
        {"syncOff", R"(Update Model::Device 0 {7} {"7":false} accepted)", "sync=0/0/1 input=Input 2-4/7 held=0/1/7 told="},
    };
    expectSteps(run, std::begin(sync), std::end(sync));
    // The panel's MVR button: the multiviewer off once, then the outputs of its freed
    // connectors made once each and both multiviewers given their background again.
    EXPECT_EQ(sentAt(run, "127.0.0.2", "mvr"),
              R"(Update Model::Device 0 {6} {"6":false} accepted | Create Model::Output 8 {} {} accepted | )"
              R"(Create Model::Output 10 {} {} accepted | Create Model::Output 11 {} {} accepted | )"
              R"(Update Model::MVR 0 {9} {"9":{"color":"#ff000000"}} accepted | )"
              R"(Update Model::MVR 2 {9} {"9":{"color":"#ff000000"}} accepted)");
    EXPECT_EQ(shownAt(run, "mvr"), "mvr=1/0 outputs=9/12 told=");
    expectSaveThenNamesKept(run, "accepted", "Saving data succeeded", "Lobby");
    for (const char* step : {"overview", "rename", "sync", "syncInput", "syncOff", "mvr", "save"}) {
        EXPECT_EQ(statusAt(run, step), "Device sync") << step;
    }
    for (const char* picture : {"property.png", "centre.png", "sync-picker.png"}) {
        EXPECT_FALSE(QImage(run.out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
    }
}

TEST(DevicePageWindow, changesTheDeviceRefusesLeaveThePageShowingWhatItHolds)
{
    const PageRun run = runPage("refused", "refused", {"--refuse", "Update:Model::Device"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    // Each change once, refused: the overview and the property page show the device's
    // name and sync mode again (so the focus leaving the field sends nothing more) and the
    // status bar tells why.
    const Step steps[] = {
        {"overview", R"(Update Model::Device 0 {3} {"3":"Hall"} refused)", "overview=System1/System1 focus=0 told="},
        {"rename", R"(Update Model::Device 0 {3} {"3":"Lobby"} refused)",
         "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 told="},
        {"network", "",
         "name=System1/System1 network=127.0.0.2/255.255.0.0/127.0.0.254 model=127.0.0.2// sync=0/1 held=0/0 "
         "told=Device IP address is invalid!"},
        {"sync", R"(Update Model::Device 0 {7,8} {"7":true,"8":0} refused)",
         "name=System1/System1 network=127.0.0.2/255.255.0.0/127.0.0.254 model=127.0.0.2// sync=0/1 held=0/0 told="},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
    // The sync with an input and sync off, each once and refused: the page shows the
    // device's mode and input again, not the ones picked.
    const Step sync[] = {
        {"syncInput", R"(Update Model::Device 0 {7,8,9} {"7":true,"8":1,"9":7} refused)",
         "sync=0/1/0 input=Input 1-1/0 held=0/0/0 told="},
        {"syncOff", R"(Update Model::Device 0 {7} {"7":false} refused)", "sync=0/1/0 input=Input 1-1/0 held=0/0/0 told="},
    };
    expectSteps(run, std::begin(sync), std::end(sync));
    // A valid address with a gateway in its network: the address, the mask still typed
    // and the gateway once, refused; the user is told, and the page shows the network the
    // device still holds, not the one typed.
    const Step address[] = {
        {"address", R"(Update Model::Device 0 {2,4,5} {"2":"192.168.0.30","4":"255.255.0.0","5":"192.168.0.254"} refused)",
         "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 "
         "told=Fail to change the network setting of the device!"},
    };
    expectSteps(run, std::begin(address), std::end(address));
    for (const char* step : {"overview", "rename", "sync", "syncInput", "syncOff", "address", "mvr", "save"}) {
        EXPECT_EQ(statusAt(run, step), "Change on the device, failure reason: Refused 9000") << step;
    }
    // Restart, shut-down and factory reset: each order once, refused; the question, then
    // the failure told; no wait for a device that never went away, and no restart after
    // the refused reset.
    const std::string page = "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 told=";
    const Step power[] = {
        {"restart", R"(Update Model::Device 0 {16} {"16":0} refused)",
         page + "Are you sure to restart?;Fail to send the command to the device!"},
        {"shutdown", R"(Update Model::Device 0 {16} {"16":1} refused)",
         page + "Are you sure to shutdown?;Fail to send the command to the device!"},
        {"reset", R"(Update Model::Device 0 {10} {"10":0} refused)",
         page + "Are you sure to reset (Save IP)?;Fail to send the command to the device!"},
        {"resetDefault", R"(Update Model::Device 0 {10} {"10":2} refused)",
         page + "Are you sure to reset ?;Fail to send the command to the device!"},
    };
    expectSteps(run, std::begin(power), std::end(power));
    // The panel's MVR button: the switch once, refused; nothing else is sent, the
    // multiviewer stays on with the outputs it had, and the user is told why.
    EXPECT_EQ(sentAt(run, "127.0.0.2", "mvr"), R"(Update Model::Device 0 {6} {"6":false} refused)");
    EXPECT_EQ(shownAt(run, "mvr"), "mvr=1/1 outputs=9/9 told=Command execution failed, while enable or  disable mvr .");
    expectSaveThenNamesKept(run, "refused", "save data failure", "System1");
}

TEST(DevicePageWindow, aMuteDeviceGetsEachChangeOnceAndThePageShowsWhatItConfirmed)
{
    const PageRun run = runPage("mute", "mute", {"--mute-after", QString::number(kStartupRecords)});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    // Each record once, without a verdict: the page shows the name and the sync mode the
    // device last confirmed, and the status bar tells.
    const Step steps[] = {
        {"overview", R"(Update Model::Device 0 {3} {"3":"Hall"} unanswered)", "overview=System1/System1 focus=0 told="},
        {"rename", R"(Update Model::Device 0 {3} {"3":"Lobby"} unanswered)",
         "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 told="},
        {"sync", R"(Update Model::Device 0 {7,8} {"7":true,"8":0} unanswered)",
         "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 told="},
        // A new address: sent once, and the page shows the network the device still holds.
        {"address",
         R"(Update Model::Device 0 {2,4,5} {"2":"192.168.0.30","4":"255.255.0.0","5":"192.168.0.254"} unanswered)",
         "name=System1/System1 network=127.0.0.2// model=127.0.0.2// sync=0/1 held=0/0 "
         "told=Fail to change the network setting of the device!"},
    };
    expectSteps(run, std::begin(steps), std::end(steps));
    for (const char* step : {"overview", "rename", "sync", "address"}) {
        EXPECT_EQ(statusAt(run, step), "Change on the device,Device response timed out") << step;
    }
    // The panel's MVR button: the switch once, unanswered; the multiviewer stays on with
    // its outputs, and the user is told.
    EXPECT_EQ(sentAt(run, "127.0.0.2", "mvr"), R"(Update Model::Device 0 {6} {"6":false} unanswered)");
    EXPECT_EQ(shownAt(run, "mvr"), "mvr=1/1 outputs=9/9 told=Command execution failed, while enable or  disable mvr .");
    expectSaveThenNamesKept(run, "unanswered", "save data failure", nullptr);
    for (const char* step : {"mvr", "save"}) {
        EXPECT_EQ(statusAt(run, step), "Change on the device,Device response timed out") << step;
    }
}

TEST(DevicePageWindow, stripSwitchesAddsRemovesAndRelistsDevices)
{
    const PageRun run = runPage("strip", "strip", {"--count", "2"}, true);
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    // Both devices were added through "+" at the start, 127.0.0.3 last and active; Refresh
    // lists both, added, and OK adds nothing more.
    const struct
    {
        const char* step;
        std::string shown;
    } shown[] = {
        {"ready", "strip=127.0.0.2,127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 "
                  "devices=127.0.0.2,127.0.0.3 badge=- told="},
        {"refresh", "rows=127.0.0.2|1|1|1,127.0.0.3|1|1|1 told="},
        {"added", "strip=127.0.0.2,127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 "
                  "devices=127.0.0.2,127.0.0.3 badge=- told="},
        // The click on the other entry: that device is active, the overview and the panel
        // show it.
        {"switch", "strip=127.0.0.2*,127.0.0.3 active=127.0.0.2 overview=System1/127.0.0.2 panel=127.0.0.2 "
                   "devices=127.0.0.2,127.0.0.3 badge=- told="},
        // The neighbour's close button, after the question: gone from the model and the
        // strip; the active device stays, and the add button's badge counts the removed
        // device, online and not added.
        {"remove", "strip=127.0.0.2* active=127.0.0.2 overview=System1/127.0.0.2 panel=127.0.0.2 "
                   "devices=127.0.0.2 badge=1 told=Are you sure to remove the device?"},
        // Listed again, ticked and not added.
        {"relisted", "rows=127.0.0.2|1|1|1,127.0.0.3|1|0|1 told="},
        // The device defined on the form is a ticked row, offline, next to the unticked
        // one; OK adds it alone, active and drawn.
        {"form", "rows=127.0.0.2|1|1|1,127.0.0.3|0|0|1,192.168.0.20|1|0|0 told="},
        {"offline", "strip=127.0.0.2,192.168.0.20* active=192.168.0.20 overview=Studio/192.168.0.20 "
                    "panel=192.168.0.20 devices=127.0.0.2,192.168.0.20 badge=1 told="},
        // Ctrl+N in the offline device's panel: the user is told, and the page stays.
        {"nextOffline", "mode=Configuration diagnostics=0 told=The device is offline, unable to proceed to the next step!"},
        // Removing the active device leaves the other one active and drawn.
        {"removeActive", "strip=127.0.0.2* active=127.0.0.2 overview=System1/127.0.0.2 panel=127.0.0.2 "
                         "devices=127.0.0.2 badge=1 told=Are you sure to remove the device?"},
    };
    for (const auto& step : shown) {
        EXPECT_EQ(shownAt(run, step.step), step.shown) << step.step << "\n" << run.report.join('|').toStdString();
    }
    // The device made active lights its selected screen's key once; nothing else reaches
    // either device.
    const struct
    {
        const char* step;
        const char* ip;
        std::string sent;
    } sent[] = {
        {"refresh", "127.0.0.2", ""},
        {"refresh", "127.0.0.3", ""},
        {"added", "127.0.0.2", ""},
        {"added", "127.0.0.3", ""},
        {"switch", "127.0.0.2", R"(Update Model::Screen 0 {26} {"26":2} accepted)"},
        {"switch", "127.0.0.3", ""},
        {"remove", "127.0.0.2", ""},
        {"remove", "127.0.0.3", ""},
        {"relisted", "127.0.0.2", ""},
        {"relisted", "127.0.0.3", ""},
        {"form", "127.0.0.2", ""},
        {"form", "127.0.0.3", ""},
        {"offline", "127.0.0.2", ""},
        {"offline", "127.0.0.3", ""},
        {"nextOffline", "127.0.0.2", ""},
        {"nextOffline", "127.0.0.3", ""},
        {"removeActive", "127.0.0.2", ""},
        {"removeActive", "127.0.0.3", ""},
    };
    for (const auto& step : sent) {
        EXPECT_EQ(sentAt(run, step.ip, step.step), step.sent) << step.ip << " " << step.step;
    }
    for (const char* picture : {"refresh.png", "switch.png", "remove.png", "relisted.png", "offline.png", "offline-centre.png",
                                "remove-active.png"})
        EXPECT_FALSE(QImage(run.out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
}

// A double-click on a listed row adds that device at once, ticked or not, and makes it
// active; one on a row already added does nothing.
TEST(DevicePageWindow, aDoubleClickedRowAddsThatDeviceAlone)
{
    const PageRun run = runPage("pick", "pick", {"--count", "2"}, true);
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(shownAt(run, "remove"), "strip=127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 "
                                      "devices=127.0.0.3 badge=1 told=Are you sure to remove the device?")
        << report;
    EXPECT_EQ(shownAt(run, "listed"), "rows=127.0.0.2|1|0|1,127.0.0.3|1|1|1 told=") << report;
    EXPECT_FALSE(run.report.contains("notAdded")) << report;
    EXPECT_EQ(shownAt(run, "addedRow"), "open=1 rows=127.0.0.2|0|0|1,127.0.0.3|1|1|1 told=") << report;
    EXPECT_EQ(shownAt(run, "picked"), "strip=127.0.0.3,127.0.0.2* active=127.0.0.2 overview=System1/127.0.0.2 "
                                      "panel=127.0.0.2 devices=127.0.0.3,127.0.0.2 badge=- told=")
        << report;
    // Only the device made active lights its selected screen's key, once.
    for (const char* step : {"remove", "listed", "addedRow"}) {
        for (const char* ip : {"127.0.0.2", "127.0.0.3"}) {
            EXPECT_EQ(sentAt(run, ip, step), "") << ip << " " << step;
        }
    }
    EXPECT_EQ(sentAt(run, "127.0.0.2", "picked"), R"(Update Model::Screen 0 {26} {"26":2} accepted)");
    EXPECT_EQ(sentAt(run, "127.0.0.3", "picked"), "");
}

// The removed device's count on the add button follows the server's device list on its
// own: hidden once both devices are gone, 1 again once they are back.
TEST(DevicePageWindow, theAddButtonsBadgeFollowsARemovedDeviceGoingAwayAndComingBack)
{
    tiventest::EmulatedDemoInstall demo({"--count", "2"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    demo.install.cacheOnlineDevice(QStringLiteral("127.0.0.3"),
                                   QJsonDocument(Model::testing::makeDemoDevice()->serailize()).toJson());
    const QString out = tiventest::testOutputSubfolder("braskel", QStringLiteral("devicepage/comeback"));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_DEVICEPAGE_DRIVE", out);
    env.insert("TIVEN_DEVICEPAGE_STEPS", "comeback");
    QProcess tiven;
    tiven.setProcessEnvironment(env);
    tiven.start(demo.install.executable(), {"-settingspath", demo.install.path("settings"), "-pluginpath",
                                            QStringLiteral(PAGEDRIVER_FOLDER)});
    // The devices go away as a pulled cable does: no goodbye.
    if (tiventest::waitForLine(tiven, out, "lost-wanted", 90000))
        demo.stopEmulator();
    if (tiventest::waitForLine(tiven, out, "back-wanted", 90000)) {
        EXPECT_TRUE(demo.startEmulator());
    }
    const tiventest::TivenRun window = tiventest::TivenInstall::collect(tiven, tiventest::TivenInstall::runBoundMs(), out);
    demo.stopEmulator();
    ASSERT_TRUE(window.report.contains("done")) << window.report.join('|').toStdString()
                                                << window.err.right(3000).toStdString();
    EXPECT_FALSE(window.report.contains("stillOnline") || window.report.contains("notBack"))
        << window.report.join('|').toStdString();
    const PageRun run{QString(), window.report, QJsonObject(), out};
    const struct
    {
        const char* step;
        std::string shown;
    } shown[] = {
        {"remove", "strip=127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 devices=127.0.0.3 "
                   "badge=1 told=Are you sure to remove the device?"},
        {"lost", "strip=127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 devices=127.0.0.3 "
                 "badge=- told="},
        {"back", "strip=127.0.0.3* active=127.0.0.3 overview=Demo 7506/127.0.0.3 panel=127.0.0.3 devices=127.0.0.3 "
                 "badge=1 told="},
    };
    for (const auto& step : shown) {
        EXPECT_EQ(shownAt(run, step.step), step.shown) << step.step << "\n" << run.report.join('|').toStdString();
    }
    for (const char* picture : {"lost.png", "back.png"}) {
        EXPECT_FALSE(QImage(out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
    }
}

TEST(DevicePageWindow, switchableCardTakesEachCapacityChosenOverItOnce)
{
    const PageRun run = runShipped("switch", "switch", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    const std::string report = run.report.join('|').toStdString();
    // The card in 4 x 1080p: four HDMI inputs. "2x 4K" sends the whole card once (two
    // HDMI 2.0 connectors in mode 2, two disabled), frees the four inputs and makes the two
    // new ones, each bound to its key once.
    EXPECT_EQ(shownAt(run, "before"), "slot=0|3,3,3,3 told=") << report;
    EXPECT_TRUE(run.report.contains("switch-offered=4x 1080p*,2x 4K")) << report;
    const std::string inputs = R"( | Remove Model::Input 0 {} {} accepted | Remove Model::Input 1 {} {} accepted | )"
                               R"(Remove Model::Input 2 {} {} accepted | Remove Model::Input 3 {} {} accepted | )";
    EXPECT_EQ(sentAt(run, "127.0.0.2", "switch"),
              R"(Update Model::Slot 0 {0} {"0":[{"fields":[0,0,0,5,2,0],"type":"SwitchInfo"},)"
              R"({"fields":[0,0,1,5,2,0],"type":"SwitchInfo"},{"fields":[0,0,2,3,255,0],"type":"SwitchInfo"},)"
              R"({"fields":[0,0,3,3,255,0],"type":"SwitchInfo"}]} accepted)"
                  + inputs
                  + R"(Create Model::Input 0 {} {} accepted | Update Model::Input 0 {24} {"24":{"fields":[0,41],"type":"pair"}} accepted | )"
                    R"(Create Model::Input 1 {} {} accepted | Update Model::Input 1 {24} {"24":{"fields":[0,42],"type":"pair"}} accepted)");
    EXPECT_EQ(shownAt(run, "switch"), "slot=2|5,5,3,3 told=");
    // In 4K the selector offers the connector kinds, HDMI marked; "DP 1.2" sends the
    // whole card once, the two 4K connectors now DisplayPort, and remakes their two
    // inputs once, each bound once.
    EXPECT_TRUE(run.report.contains("group-offered=4x 1080p,2x 4K*")) << report;
    EXPECT_TRUE(run.report.contains("group-kinds=HDMI 2.0*,DP 1.2")) << report;
    EXPECT_EQ(sentAt(run, "127.0.0.2", "group"),
              R"(Update Model::Slot 0 {0} {"0":[{"fields":[0,0,0,6,2,0],"type":"SwitchInfo"},)"
              R"({"fields":[0,0,1,6,2,0],"type":"SwitchInfo"},{"fields":[0,0,2,3,255,0],"type":"SwitchInfo"},)"
              R"({"fields":[0,0,3,3,255,0],"type":"SwitchInfo"}]} accepted)"
              R"( | Remove Model::Input 0 {} {} accepted | Remove Model::Input 1 {} {} accepted | )"
              R"(Create Model::Input 0 {} {} accepted | Update Model::Input 0 {24} {"24":{"fields":[0,41],"type":"pair"}} accepted | )"
              R"(Create Model::Input 1 {} {} accepted | Update Model::Input 1 {24} {"24":{"fields":[0,42],"type":"pair"}} accepted)");
    EXPECT_EQ(shownAt(run, "group"), "slot=2|6,6,3,3 told=");
    // Opened again, the selector marks the card's new mode and kind, and the old mode
    // switches the card back once: the two inputs freed, four HDMI inputs made, each
    // bound once.
    EXPECT_TRUE(run.report.contains("back-kinds=HDMI 2.0,DP 1.2*")) << report;
    EXPECT_TRUE(run.report.contains("back-offered=4x 1080p,2x 4K*")) << report;
    std::string back = R"(Update Model::Slot 0 {0} {"0":[{"fields":[0,0,0,3,0,0],"type":"SwitchInfo"},)"
                       R"({"fields":[0,0,1,3,0,0],"type":"SwitchInfo"},{"fields":[0,0,2,3,0,0],"type":"SwitchInfo"},)"
                       R"({"fields":[0,0,3,3,0,0],"type":"SwitchInfo"}]} accepted)"
                       R"( | Remove Model::Input 0 {} {} accepted | Remove Model::Input 1 {} {} accepted)";
    for (int input = 0; input < 4; ++input)
        back += QStringLiteral(" | Create Model::Input %1 {} {} accepted | Update Model::Input %1 {24} "
                               "{\"24\":{\"fields\":[0,%2],\"type\":\"pair\"}} accepted")
                    .arg(input)
                    .arg(41 + input)
                    .toStdString();
    EXPECT_EQ(sentAt(run, "127.0.0.2", "back"), back);
    EXPECT_EQ(shownAt(run, "back"), "slot=0|3,3,3,3 told=");
    for (const char* step : {"switch", "group", "back"}) {
        EXPECT_EQ(statusAt(run, step), "Device sync") << step;
    }
    for (const char* picture : {"switch-selector.png", "switched.png", "group-selector.png", "back-selector.png"}) {
        EXPECT_FALSE(QImage(run.out + QLatin1Char('/') + QLatin1String(picture)).isNull()) << picture;
    }
}

// The card's first input is the sync source: a switch that would take its connector is
// refused on the page, the device gets nothing and the card keeps its four inputs.
TEST(DevicePageWindow, aCardSwitchOverTheSyncInputIsRefusedBeforeAnythingIsSent)
{
    const PageRun run = runShipped("busy", "busy", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    EXPECT_EQ(sentAt(run, "127.0.0.2", "syncFirst"), R"(Update Model::Device 0 {7,8,9} {"7":true,"8":1,"9":0} accepted)")
        << run.report.join('|').toStdString();
    EXPECT_EQ(shownAt(run, "syncFirst"), "sync=1/0/1 input=Input 1-1/0 held=1/1/0 told=");
    EXPECT_EQ(sentAt(run, "127.0.0.2", "busy"), "");
    EXPECT_EQ(shownAt(run, "busy"), "slot=0|3,3,3,3 told=Interface are used,cannot complete this operation!");
}

namespace {

// A card switch the device refuses, or leaves unanswered: the card once, its inputs stay,
// the selector still marks 1080p (so it offers no connector kinds, and the last choice,
// the current mode, sends nothing), and the status bar tells.
void expectCardKept(const PageRun& run, const char* verdict, const char* status)
{
    const std::string report = run.report.join('|').toStdString();
    EXPECT_EQ(sentAt(run, "127.0.0.2", "switch"),
              std::string(R"(Update Model::Slot 0 {0} {"0":[{"fields":[0,0,0,5,2,0],"type":"SwitchInfo"},)"
                          R"({"fields":[0,0,1,5,2,0],"type":"SwitchInfo"},{"fields":[0,0,2,3,255,0],"type":"SwitchInfo"},)"
                          R"({"fields":[0,0,3,3,255,0],"type":"SwitchInfo"}]} )")
                  + verdict)
        << report;
    EXPECT_EQ(shownAt(run, "switch"), "slot=0|3,3,3,3 told=");
    EXPECT_EQ(statusAt(run, "switch"), status);
    EXPECT_TRUE(run.report.contains("group-offered=4x 1080p*,2x 4K")) << report;
    EXPECT_FALSE(std::any_of(run.report.cbegin(), run.report.cend(),
                             [](const QString& line) { return line.startsWith("group-kinds="); }));
    EXPECT_EQ(sentAt(run, "127.0.0.2", "group"), "");
    EXPECT_EQ(shownAt(run, "group"), "slot=0|3,3,3,3 told=");
    EXPECT_TRUE(run.report.contains("back-offered=4x 1080p*,2x 4K")) << report;
    EXPECT_EQ(sentAt(run, "127.0.0.2", "back"), "");
    EXPECT_EQ(shownAt(run, "back"), "slot=0|3,3,3,3 told=");
}

} // namespace

TEST(DevicePageWindow, aCardSwitchTheDeviceRefusesLeavesTheCardAsItIs)
{
    const PageRun run = runShipped("switch-refused", "switch", {"--refuse", "Update:Model::Slot"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectCardKept(run, "refused", "Change on the device, failure reason: Refused 9000");
}

TEST(DevicePageWindow, aCardSwitchTheDeviceLeavesUnansweredLeavesTheCardAsItIs)
{
    const PageRun run = runShipped("switch-mute", "switch", {"--mute-at", "Update:Model::Slot"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    expectCardKept(run, "unanswered", "Change on the device,Device response timed out");
}
