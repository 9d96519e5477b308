// The operator's road through the real executables: Tiven (with the road driver only,
// which clicks, drags and reads as a user does), the KorvoServer it starts and two
// emulated devices, in a network of the test's own (loopback and the card the server's
// discovery broadcasts on) and under a virtual 1920x1080 X server, with a fresh home. The
// test is the console on 127.0.0.1:35555. What the devices were sent is read from the
// emulator's state file. Pictures of every step go to <build>/test-output/road/.
#include "roadrun.h"
#include "testoutput.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

namespace {

using tiventest::emulator::Action;
using tiventest::emulator::actionNamed;
using tiventest::emulator::actionsOf;
using tiventest::emulator::changes;
using tiventest::emulator::commandsOf;
using tiventest::emulator::count;
using tiventest::emulator::describeAll;
using tiventest::emulator::deviceAt;
using tiventest::emulator::documentOf;
using tiventest::emulator::find;
using tiventest::emulator::names;
using tiventest::emulator::repeats;

class Road : public ::testing::Test, public tiventest::RoadRun
{
protected:
    void SetUp() override
    {
        const QString skip = prepare();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
    }
    void TearDown() override { stopEmulator(); }

    void startEmulator(const QStringList& extra = {}) { ASSERT_TRUE(RoadRun::startEmulator(extra)); }

    // A list as one line, so that a failure prints it readably.
    static std::string all(const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); }

    // A box the window raises comes once: the close question too, though the server
    // takes a while to stop after it was answered.
    static void expectNoBoxTwice(const QStringList& report)
    {
        const QStringList boxes = values(report, QStringLiteral("box"));
        EXPECT_EQ(boxes.size(), QSet<QString>(boxes.begin(), boxes.end()).size()) << all(boxes);
    }

    // Every picture the steps name is there.
    static void expectPictures(const QString& out, const QStringList& steps)
    {
        for (int i = 0; i < steps.size(); ++i) {
            const QString name = QStringLiteral("%1/%2-%3.png").arg(out).arg(i + 1, 2, 10, QLatin1Char('0')).arg(steps.at(i));
            EXPECT_FALSE(QImage(name).isNull()) << name.toStdString();
        }
    }

};

const QStringList kCards = {"0:1001,1:1003,2:2001,3:2001,4:2101"};

// A new user: both devices online, "+" adds them, the device page shows the emulator's
// cards, a screen of two outputs, an input dropped on PVW and taken, a preset saved, a
// second input taken with the T-bar, the preset recalled and taken with the console's
// key; the devices hold each of these. After a restart the same screen, layers and
// preset come back from the devices, ready within 10 s.
TEST_F(Road, aNewUserWalksTheRoadAndARestartReadsItBackFromTheDevices)
{
    startEmulator();
    const QString out = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("first"));
    const tiventest::TivenRun run = walk(out, QStringLiteral("first"));
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(4000).toStdString();
    EXPECT_TRUE(values(run.report, QStringLiteral("fail")).isEmpty()) << report;
    const QStringList steps = {"start", "tabs", "online", "added", "cards", "screen-dialog",
                               "screen-outputs", "screen", "layer-page", "pvw", "take", "preset-saved",
                               "layer-page-again", "pvw-second", "tbar", "preset-recalled", "layer-page-console",
                               "console"};
    EXPECT_EQ(all(values(run.report, QStringLiteral("step"))), all(steps)) << report;
    // The window opens on the device page with its tab and bar, and shows it again after
    // a visit to another tab.
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-tab"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-page"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("first-bar"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("returned"))), all(QStringList{"Braskel"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("online"))), all(QStringList({"127.0.0.2", "127.0.0.3"}))) << report;
    EXPECT_EQ(values(run.report, QStringLiteral("strip")).size(), 2) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("cards"))), all(QStringList({"127.0.0.2 " + kCards.first(), "127.0.0.3 " + kCards.first()})))
        << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("output-tile"))), all(QStringList({"Output 1-1", "Output 1-2"}))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("screen"))), all(QStringList{"Screen 1"})) << report;
    EXPECT_TRUE(values(run.report, QStringLiteral("screen-area")).value(0).contains(QLatin1String("3840*1080"))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("preset-held"))), all(QStringList{"1"})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pvw-layers"))), all(QStringList({"1", "2", "1"}))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pgm-layers"))), all(QStringList({"1", "2", "1"}))) << report;
    EXPECT_TRUE(m_keyPressed) << "the console's take key was pressed";
    EXPECT_EQ(run.exitCode, 0) << run.err.right(4000).toStdString();
    expectPictures(out, steps);
    expectNoBoxTwice(run.report);

    // What the active device was sent, in the order of the road; it keeps the result as
    // its document. The other device got no screen.
    const QString active = values(run.report, QStringLiteral("active")).value(0);
    ASSERT_FALSE(active.isEmpty()) << report;
    const QJsonObject state = deviceState();
    QFile kept(out + QStringLiteral("/devices.json"));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(QJsonDocument(state).toJson());
    const QJsonObject device = deviceAt(state, active);
    ASSERT_FALSE(device.isEmpty()) << "see " << kept.fileName().toStdString();
    const QJsonArray sent = commandsOf(device);
    const int screen = find(sent, 0, "Create", "Model::Screen");
    const int outputs = find(sent, screen, "Update", "Model::Screen", [](const QJsonObject& keys) {
        const QJsonArray list = keys.value(QStringLiteral("12")).toArray();
        return list.size() == 2 && names(list.at(0), "Model::Output", 0) && names(list.at(1), "Model::Output", 1);
    });
    const auto fedBy = [](int input) {
        return [input](const QJsonObject& keys) { return names(keys.value(QStringLiteral("42")), "Model::Input", input); };
    };
    const auto take = [](const QJsonObject& keys) { return keys.contains(QStringLiteral("6")); };
    const int firstLayer = find(sent, outputs, "Update", "Model::Layer", fedBy(0));
    const int windowTake = find(sent, firstLayer, "Batch", "Model::Screen", take);
    const int preset = find(sent, windowTake, "Create", "Model::Preset");
    const int secondLayer = find(sent, preset, "Update", "Model::Layer", fedBy(1));
    const int tbarEnd = find(sent, secondLayer, "Batch", "Model::Screen",
                             [](const QJsonObject& keys) { return keys.value(QStringLiteral("38")).toDouble() == 1.0; });
    const int tbarStart = find(sent, secondLayer, "Batch", "Model::Screen",
                               [](const QJsonObject& keys) { return keys.contains(QStringLiteral("38")); });
    const int recall = find(sent, tbarEnd, "Update", "Model::Preset",
                            [](const QJsonObject& keys) { return keys.value(QStringLiteral("3")).toInt() == 1; });
    const int consoleTake = find(sent, recall, "Batch", "Model::Screen", take);
    const std::string where = "see " + kept.fileName().toStdString();
    EXPECT_GE(screen, 0) << where;
    EXPECT_GT(outputs, screen) << "the screen's two outputs; " << where;
    EXPECT_GT(firstLayer, outputs) << "the first input on PVW; " << where;
    EXPECT_GT(windowTake, firstLayer) << "Take from the window; " << where;
    EXPECT_GT(preset, windowTake) << "the preset saved; " << where;
    EXPECT_GT(secondLayer, preset) << "the second input on PVW; " << where;
    EXPECT_LT(tbarStart, tbarEnd) << "the T-bar's steps up to its end; " << where;
    EXPECT_GT(tbarStart, secondLayer) << where;
    EXPECT_GT(recall, tbarEnd) << "the preset recalled; " << where;
    EXPECT_GT(consoleTake, recall) << "the console's take; " << where;
    for (const QJsonValue& record : sent)
        EXPECT_EQ(record.toObject().value(QStringLiteral("verdict")).toString(), QStringLiteral("accepted")) << where;

    // Action by action, what the device received for it (kept as actions.txt beside the
    // pictures): no record repeats the one before for the same object.
    const QList<Action> actions = actionsOf(run.report, sent, active);
    EXPECT_EQ(actions.size(), steps.size()) << report;
    QFile listing(out + QStringLiteral("/actions.txt"));
    if (listing.open(QIODevice::WriteOnly))
        for (const Action& action : actions)
            listing.write((action.name + QStringLiteral(": ") + describeAll(action.records).join(QStringLiteral(" | ")) + '\n').toUtf8());
    const std::string seeActions = "see " + listing.fileName().toStdString();
    for (const Action& action : actions)
        EXPECT_EQ(all(repeats(action.records)), "") << action.name.toStdString() << "; " << seeActions;
    const auto recordsOf = [&](const char* name) { return actionNamed(actions, QString::fromLatin1(name)).records; };
    // Adding the device creates each input and output and binds each input to a console
    // key, once.
    const int inputs = documentOf(device).value(QStringLiteral("inputs")).toArray().size();
    const int outputCount = documentOf(device).value(QStringLiteral("outputs")).toArray().size();
    EXPECT_GT(inputs, 0) << where;
    EXPECT_EQ(count(recordsOf("added"), QStringLiteral("Update Model::Input")), inputs) << seeActions;
    // How many changes each action sends: one record per changed object where one map does.
    const struct
    {
        const char* action;
        int changes;
        const char* what;
    } sends[] = {
        // ...and then the multiviewer opened: the output on its card removed, the switch,
        // the output back on the card's AUX connector, both multiviewers' background.
        {"added", 2 * inputs + outputCount + 5, "each input and output created, each input's key, the multiviewer"},
        // Create; name and grid; per output its cell (the first stands at the origin
        // already); the physical size once before the mosaic (the same after the second
        // join); the mosaic; the second output's z-order (the first has 0); the canvas
        // rectangle; the key binding with the lamp of the selected screen.
        {"screen", 10, "the new screen of two outputs"},
        // The layer's source, window and order in one update; PVW; the layer's key and
        // yellow lamp; its border; its green lamp once selected; the input's lamp.
        {"pvw", 6, "the first input on PVW"},
        {"take", 3, "the take and the two lamps it changed"},
        {"preset-saved", 3, "the preset, its key and lamp, the console's key table"},
        {"pvw-second", 6, "the second input on PVW"},
        {"preset-recalled", 1, "the recall"},
        {"console", 1, "the console's take"},
    };
    for (const auto& s : sends)
        EXPECT_EQ(changes(recordsOf(s.action)).size(), s.changes)
            << s.action << " (" << s.what << "); " << seeActions;
    // The T-bar: its positions, then the layer's and the input's lamp.
    EXPECT_EQ(changes(recordsOf("tbar")).size() - count(recordsOf("tbar"), QStringLiteral("Batch Model::Screen")),
              2)
        << seeActions;
    for (const char* quiet : {"start", "tabs", "online", "cards", "screen-dialog", "screen-outputs", "layer-page",
                              "layer-page-again", "layer-page-console"})
        EXPECT_EQ(changes(recordsOf(quiet)).size(), 0) << quiet << "; " << seeActions;
    // The new screen and the saved preset are created before their key binding and lamp
    // reach the device.
    const auto createdFirst = [&](const char* action, const char* modelClass, const char* bind, const char* lamp) {
        const QJsonArray records = recordsOf(action);
        const int created = find(records, 0, "Create", modelClass);
        const int lit = find(records, 0, "Update", modelClass, [&](const QJsonObject& keys) {
            return keys.contains(QLatin1String(bind)) || keys.contains(QLatin1String(lamp));
        });
        EXPECT_GE(created, 0) << action << "; " << seeActions;
        EXPECT_GT(lit, created) << action << "; " << seeActions;
    };
    createdFirst("screen", "Model::Screen", "24", "26");
    // Nothing names the new screen before the device created it: its Create comes first.
    EXPECT_EQ(find(recordsOf("screen"), 0, "Create", "Model::Screen"), 0) << seeActions;
    createdFirst("preset-saved", "Model::Preset", "7", "9");
    // One click on the preset key, one recall.
    EXPECT_EQ(count(recordsOf("preset-recalled"), QStringLiteral("Update Model::Preset 1 {3}")), 1) << seeActions;
    EXPECT_EQ(count(recordsOf("preset-recalled"), QStringLiteral("Update Model::Preset")),
              count(recordsOf("preset-recalled"), QStringLiteral("Update Model::Preset 1 {3}")))
        << "a recall changes no lamp of a preset already lit; " << seeActions;
    const QJsonObject document = documentOf(device);
    const QJsonObject kept0 = document.value(QStringLiteral("screens")).toArray().first().toObject();
    EXPECT_EQ(kept0.value(QStringLiteral("name")).toString(), QStringLiteral("Screen 1")) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("outputs")).toArray(), QJsonArray({0, 1})) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("pgm")).toArray().size(), 1) << where;
    EXPECT_EQ(kept0.value(QStringLiteral("pvw")).toArray().size(), 1) << where;
    EXPECT_EQ(document.value(QStringLiteral("presets")).toArray().first().toObject().value(QStringLiteral("keyNo")).toInt(), 1)
        << where;
    const QString other = active == QLatin1String("127.0.0.2") ? QStringLiteral("127.0.0.3") : QStringLiteral("127.0.0.2");
    EXPECT_TRUE(documentOf(deviceAt(state, other)).value(QStringLiteral("screens")).toArray().isEmpty()) << where;

    EXPECT_TRUE(testhelpers::waitUntil([&] { return !m_install->serverRunning(); }, 10000)) << "the server ends with the window";
    // The device's genlock reads (key 29) it answered.
    const auto genlockReads = [](const QJsonArray& records) {
        const auto genlock = [](const QJsonObject& keys) { return keys.contains(QStringLiteral("29")); };
        int reads = 0;
        for (int i = 0; (i = find(records, i, "Query", "Model::Device", genlock)) >= 0; ++i)
            ++reads;
        return reads;
    };
    const QJsonArray otherSent = commandsOf(deviceAt(state, other));
    const int readsBefore = genlockReads(sent) + genlockReads(otherSent);

    // Restart with the same home: the screens come back from the devices.
    const QString again = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("restart"));
    const tiventest::TivenRun restart = walk(again, QStringLiteral("restart"), active);
    const std::string restartReport = restart.report.join('|').toStdString();
    ASSERT_TRUE(restart.finished) << restart.err.right(4000).toStdString();
    EXPECT_TRUE(values(restart.report, QStringLiteral("fail")).isEmpty()) << restartReport;
    const QStringList restartSteps = {"restart-start", "restart-online", "restart-device", "restart-ready", "restart-screens"};
    EXPECT_EQ(all(values(restart.report, QStringLiteral("step"))), all(restartSteps)) << restartReport;
    // Both devices are online and read within 10 s of the start (times the build's factor).
    const qint64 readyAt = values(restart.report, QStringLiteral("online-at")).value(0).toLongLong();
    EXPECT_GT(readyAt, m_launchedAt) << restartReport;
    EXPECT_LT(readyAt - m_launchedAt, tiventest::scaledMs(10000)) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("screen"))), all(QStringList{"Screen 1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("pgm-layers"))), all(QStringList{"1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("pvw-layers"))), all(QStringList{"1"})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("ready-device"))), all(QStringList{active})) << restartReport;
    EXPECT_EQ(all(values(restart.report, QStringLiteral("preset-held"))), all(QStringList{"1"})) << restartReport;
    // The devices of the cache are read once the server found them: no read reports one
    // missing (error 9001) while they come online.
    // Nor does a write made before the server was connected (error 9074: the console's
    // lamps of the device in the device file): it fails and is logged, unseen.
    // (Up to the road's end: when the window closes, the server it stops is gone.)
    for (const QString& status : values(restart.report, QStringLiteral("status")))
        EXPECT_FALSE(status.endsWith(QLatin1String(" 9001"))) << status.toStdString();
    const QStringList walked = restart.report.mid(0, restart.report.indexOf(QStringLiteral("done")));
    for (const QString& status : values(walked, QStringLiteral("status")))
        EXPECT_FALSE(status.endsWith(QLatin1String(" 9074"))) << status.toStdString();
    expectPictures(again, restartSteps);
    expectNoBoxTwice(restart.report);
    // Once online after the restart, a genlock was read again: that of the device active
    // when the devices had been read. Which one that is depends on the order in which the
    // server found them (each device read makes its device the active one), and the
    // road's device is picked on the strip only afterwards.
    const QJsonObject stateAfter = deviceState();
    const QJsonArray afterRestart = commandsOf(deviceAt(stateAfter, active));
    EXPECT_GT(genlockReads(afterRestart) + genlockReads(commandsOf(deviceAt(stateAfter, other))), readsBefore)
        << restartReport;
    // Reading the devices back into the model sends them nothing they hold: no key binding
    // given again or released, no key table; at most the lamps the new selection changes.
    const QJsonArray readBack = changes(tiventest::emulator::operations(afterRestart, sent.size()));
    const std::string readBackText = describeAll(readBack).join(QStringLiteral(" | ")).toStdString();
    for (const QJsonValue& value : readBack) {
        const QJsonObject record = value.toObject();
        const QString modelClass = record.value(QStringLiteral("class")).toString();
        const QStringList keys = tiventest::emulator::keysOf(record).keys();
        const QString lamp = modelClass == QLatin1String("Model::Layer")    ? QStringLiteral("48")
                             : modelClass == QLatin1String("Model::Preset") ? QStringLiteral("9")
                                                                             : QStringLiteral("26");
        EXPECT_EQ(record.value(QStringLiteral("kind")).toString(), QStringLiteral("Update")) << readBackText;
        EXPECT_EQ(keys, QStringList{lamp}) << readBackText;
    }
}

// The same road with a device that refuses every layer change: the input dropped on PVW
// is refused, the status bar says so with the device's error, and neither the page nor
// the device's document holds a layer.
TEST_F(Road, aDeviceThatRefusesTheLayerSaysSoInTheStatusBarAndTheModelStaysAsItWas)
{
    startEmulator({"--refuse", "Update:Model::Layer"});
    const QString out = tiventest::testOutputSubfolder(QStringLiteral("road"), QStringLiteral("refused"));
    const tiventest::TivenRun run = walk(out, QStringLiteral("refused"));
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(4000).toStdString();
    EXPECT_TRUE(values(run.report, QStringLiteral("fail")).isEmpty()) << report;
    const QStringList steps = {"start", "online", "added", "cards", "screen-dialog", "screen-outputs", "screen",
                               "layer-page", "pvw-refused"};
    EXPECT_EQ(all(values(run.report, QStringLiteral("step"))), all(steps)) << report;
    // The device's refusal (error 9000) is what the status bar shows, and still shows.
    const QString refusal = values(run.report, QStringLiteral("refused-status")).value(0);
    EXPECT_TRUE(refusal.contains(QLatin1String("9000"))) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("shown-status"))), all(QStringList{refusal})) << report;
    EXPECT_EQ(all(values(run.report, QStringLiteral("pvw-layers"))), all(QStringList{"0"})) << report;
    expectPictures(out, steps);
    expectNoBoxTwice(run.report);

    const QString active = values(run.report, QStringLiteral("active")).value(0);
    const QJsonObject state = deviceState();
    QFile kept(out + QStringLiteral("/devices.json"));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(QJsonDocument(state).toJson());
    const std::string where = "see " + kept.fileName().toStdString();
    const QJsonObject device = deviceAt(state, active);
    const QJsonArray sent = commandsOf(device);
    int refused = 0;
    for (const QJsonValue& value : sent) {
        const QJsonObject record = value.toObject();
        refused += record.value(QStringLiteral("class")).toString() == QLatin1String("Model::Layer")
                   && record.value(QStringLiteral("verdict")).toString() == QLatin1String("refused");
    }
    EXPECT_GE(refused, 1) << where;
    EXPECT_GE(find(sent, 0, "Create", "Model::Screen"), 0) << where;
    const QJsonObject screen = documentOf(device).value(QStringLiteral("screens")).toArray().first().toObject();
    EXPECT_EQ(screen.value(QStringLiteral("name")).toString(), QStringLiteral("Screen 1")) << where;
    EXPECT_TRUE(screen.value(QStringLiteral("layers")).toArray().isEmpty()) << where;
    EXPECT_TRUE(screen.value(QStringLiteral("pvw")).toArray().isEmpty()) << where;
}

} // namespace
