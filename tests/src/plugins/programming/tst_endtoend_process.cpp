// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// whose cached description is the demo device's: Configuration -> Programming shows
// "Screen 1" and "Screen 2" with Screen 1's PVW focused, the layout templates show, a
// dropped "Input 1-3" gets a layer whose ratio pop-up opens inside the window, and it
// reaches PGM with a take; another dropped input's layer gets an X typed and a wider
// width from the geometry editors, leaves PVW with the page's Remove, and Clear empties
// the PVW.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/. TIVEN_TEST_QPA_PLATFORM=xcb under xvfb-run runs it on
// an X display instead of offscreen.
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

TEST(ProgrammingEndToEnd, aTakePlaysOnThePageThroughTheServerAndAnEmulatedDevice)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    Model::testing::installDemoCatalogues();
    const QString cache = install.path("settings/Bexwood/Tiven/DevicesOfOnline/127.0.0.2");
    ASSERT_TRUE(QDir().mkpath(cache));
    QFile file(cache + "/127.0.0.2.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(Model::testing::makeDemoDevice()->serailize()).toJson());
    file.close();

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    const QString stateFile = install.path("tmp/devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(install.path("emulator")) + QStringList{"--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));
    const QString out = tiventest::testOutputSubfolder("programming", "endtoend");
    for (const char* name : {"report.txt", "centre.png", "ratio.png", "layouts.png", "after-take.png", "after-clear.png"})
        QFile::remove(out + "/" + name);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_PROGRAMMING_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    // Under xvfb-run a real display can be asked for: TIVEN_TEST_QPA_PLATFORM=xcb.
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun run = install.run(QStringLiteral(PROGRAMMINGDRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_TRUE(run.report.contains("ip=127.0.0.2 online=1")) << report;
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("disabled=")) << "the page left a button disabled: " << report;
    EXPECT_TRUE(run.report.contains("buttons=Screen 1*,Screen 2")) << report;
    EXPECT_TRUE(run.report.contains("target=1")) << report;
    EXPECT_TRUE(run.report.contains("ratio=inside")) << report;
    EXPECT_TRUE(run.report.contains("layouts=shown")) << report;
    EXPECT_TRUE(run.report.contains("before=0")) << report;
    EXPECT_TRUE(run.report.contains("pvw=2")) << report;
    EXPECT_TRUE(run.report.contains("after=2 state=0")) << report;
    for (const char* name : {"centre.png", "ratio.png", "layouts.png", "after-take.png", "after-clear.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;

    // What the device received for the drop and for the take (the driver counts the
    // device's records after each): the dropped input's layer, then one take; no change
    // repeated in either, and one record per changed object where one map does.
    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 8) << report;
    const QJsonArray drop = emu::actionNamed(actions, "drop").records;
    const QJsonArray taken = emu::actionNamed(actions, "take").records;
    const std::string records = "drop: " + emu::describeAll(drop).join(" | ").toStdString() + "; take: "
                                + emu::describeAll(taken).join(" | ").toStdString();
    EXPECT_GE(emu::find(drop, 0, "Update", "Model::Layer", [](const QJsonObject& keys) {
        return keys.value("42").toObject().value("object").toObject().value("class").toString() == "Model::Input";
    }), 0) << records;
    const auto take = [](const QJsonObject& keys) { return keys.contains("6"); };
    const int first = emu::find(taken, 0, "Batch", "Model::Screen", take);
    EXPECT_GE(first, 0) << records;
    EXPECT_LT(emu::find(taken, first + 1, "Batch", "Model::Screen", take), 0) << "one take; " << records;
    EXPECT_LT(emu::find(drop, 0, "Batch", "Model::Screen", take), 0) << records;
    for (const QJsonArray& action : {drop, taken})
        EXPECT_EQ(emu::repeats(action).join(" | ").toStdString(), "") << records;
    // The drop: the layer's source, window and order in one update, the screen's PVW, the
    // layer's key binding, its border (the bus's own step) and its green lamp, the input's
    // lamp. The take: the take alone, then the lamps it changed (no effect ahead of it).
    EXPECT_EQ(emu::changes(drop).size(), 6) << records;
    EXPECT_EQ(emu::count(drop, "Update Model::Layer"), 3) << records;
    EXPECT_EQ(emu::changes(taken).size(), 3) << records;
    EXPECT_EQ(emu::count(taken, "Update Model::Screen"), 0) << records;

    // The selected layer's X typed and its width's plus: one window update each, the
    // typed X and one pixel more in width.
    EXPECT_TRUE(run.report.contains("window-before=1939,557 960x540 x=1939 w=960")) << report;
    EXPECT_TRUE(run.report.contains("window-x=100,557 960x540 x=100")) << report;
    EXPECT_TRUE(run.report.contains("window-w=100,557 961x540 w=961")) << report;
    const struct
    {
        const char* action;
        QJsonArray window;
    } edits[] = {{"x-typed", {100, 557, 960, 540}}, {"w-plus", {100, 557, 961, 540}}};
    for (const auto& edit : edits) {
        const QJsonArray sent = emu::actionNamed(actions, edit.action).records;
        const std::string text = edit.action + (": " + emu::describeAll(sent).join(" | ").toStdString());
        ASSERT_EQ(emu::describeAll(sent), QStringList{"Update Model::Layer 5 {22}"}) << text;
        EXPECT_EQ(emu::keysOf(sent.first().toObject()).value("22").toObject().value("rect").toArray(), edit.window) << text;
    }

    // Remove with the second dropped layer selected takes it off the screen's PVW in one
    // batch, then darkens its key and releases the binding, and the input's lamp follows;
    // Clear takes the PVW's two other layers off in one batch, then each layer's key.
    EXPECT_TRUE(run.report.contains("box=Are you sure to remove the selected layer?")) << report;
    EXPECT_TRUE(run.report.contains("box=Are you sure to delete all contents in the PVW?")) << report;
    EXPECT_TRUE(run.report.contains("pvw-second=3")) << report;
    EXPECT_TRUE(run.report.contains("pvw-removed=2")) << report;
    EXPECT_TRUE(run.report.contains("pvw-cleared=0")) << report;
    const QJsonArray removed = emu::actionNamed(actions, "removed").records;
    const QJsonArray cleared = emu::actionNamed(actions, "cleared").records;
    const std::string removal = "removed: " + emu::describeAll(removed).join(" | ").toStdString() + "; cleared: "
                                + emu::describeAll(cleared).join(" | ").toStdString();
    const auto offPvw = [](const QJsonObject& record) {
        QList<int> layers;
        for (const QJsonValue& op : record.value("operations").toArray())
            layers << op.toObject().value("keys").toObject().value("19").toObject().value("object").toObject().value("key").toInt(-1);
        return layers;
    };
    ASSERT_FALSE(removed.isEmpty()) << removal;
    ASSERT_FALSE(cleared.isEmpty()) << removal;
    EXPECT_EQ(emu::describeAll(removed).first(), "Batch Model::Screen 1 {19}") << removal;
    EXPECT_EQ(offPvw(removed.first().toObject()), QList<int>{5}) << removal;
    EXPECT_EQ(emu::count(removed, "Update Model::Layer 5 {48,49}"), 1) << removal;
    EXPECT_EQ(emu::changes(removed).size(), 3) << removal;
    EXPECT_EQ(emu::count(cleared, "Batch Model::Screen"), 1) << removal;
    EXPECT_EQ(offPvw(cleared.first().toObject()), QList<int>({1, 2})) << removal;
    EXPECT_EQ(emu::count(cleared, "Update Model::Layer 1 {48,49}"), 1) << removal;
    EXPECT_EQ(emu::count(cleared, "Update Model::Layer 2 {48,49}"), 1) << removal;
    for (const QJsonArray& action : {removed, cleared})
        EXPECT_EQ(emu::repeats(action).join(" | ").toStdString(), "") << removal;
    // The device keeps the second screen with an empty PVW and the take's two layers on PGM.
    const QJsonObject second = emu::documentOf(emu::deviceAt(state, "127.0.0.2")).value("screens").toArray().at(1).toObject();
    EXPECT_EQ(second.value("name").toString(), "Screen 2");
    EXPECT_TRUE(second.value("pvw").toArray().isEmpty());
    EXPECT_EQ(second.value("pgm").toArray().size(), 2);
}
