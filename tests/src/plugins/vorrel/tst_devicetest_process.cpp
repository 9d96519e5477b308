// The real Tiven of the build, offscreen, with an emulated device of the demo model
// found through the real KorvoServer: the settings page "Device Test" lists the device,
// Ctrl+N on the device page runs the device's self-test and, after Next, opens the test
// mode, whose interface test is walked connector by connector with Return and whose
// ageing page loads the device with one click of its configuration button
// (the emulated sources of the first input card have a signal and counted losses), reads
// and resets the device's counts of source losses and runs its switching test; "exit" hides the mode's tab again. LAN discovery needs a network of the test's
// own (root). The test plug-in adds the listed device on the device page.
#include "privatenetwork.h"
#include "testoutput.h"
#include "emulatorstate.h"
#include "tiveninstall.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

TEST(DeviceTestWindow, listsTheEmulatedDeviceEntersTheTestModeAndLeavesIt)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString stateFile = install.path("tmp/devices.json");
    // The sources on the first input card have a signal, so the ageing test has inputs to
    // load the device with.
    const QString stateIn = install.path("tmp/state-in.json");
    {
        QJsonArray connectors;
        for (int c = 0; c < 4; ++c)
            connectors.append(QJsonObject{{"slot", 0}, {"connector", c}, {"signal", true},
                                          {"size", QJsonArray{1920, 1080}}, {"refresh", 60},
                                          {"losses", QJsonArray{0, 3, 0, 1}.at(c)}});
        QFile file(stateIn);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"connectors", connectors}}).toJson());
    }
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {"--count", "1", "--first-host", "2", "--model", "7506",
                                                                "--state-file", stateFile, "--state-in", stateIn});
    ASSERT_TRUE(emulator.waitForStarted(10000));

    const QString out = tiventest::testOutputSubfolder("vorrel", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_DEVICETEST_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2 model=7506")) << report;
    EXPECT_FALSE(run.report.contains("catalogue=missing")) << report;
    EXPECT_TRUE(run.report.contains("selftest=1")) << report;
    EXPECT_TRUE(run.report.contains("listed=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleBefore=0")) << report;
    EXPECT_TRUE(run.report.contains("current=Vorrel")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisible=1")) << report;
    EXPECT_TRUE(run.report.contains("vorrelVisibleAfter=0")) << report;
    EXPECT_FALSE(run.report.contains("afterExit=Vorrel")) << report;
    EXPECT_FALSE(QImage(out + "/tiven-devicetest.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-vorrel.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-ageing.png").isNull());

    // Ctrl+N on the device page asked the device for its self-test once, and only then
    // did the test mode set the device up; nothing of it went out twice in a row.
    EXPECT_TRUE(run.report.contains("box=Info")) << report;
    EXPECT_FALSE(run.report.contains("testModeNotEntered")) << report;
    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 29) << report;
    const QJsonArray before = emu::actionNamed(actions, "before-test-mode").records;
    const QJsonArray entered = emu::actionNamed(actions, "test-mode").records;
    const std::string records = emu::describeAll(entered).join(" | ").toStdString();
    EXPECT_EQ(emu::count(before, "Update Model::Device 0 {22,23}"), 0);
    ASSERT_FALSE(entered.isEmpty());
    EXPECT_EQ(emu::describe(entered.first().toObject()), "Update Model::Device 0 {22,23}") << records;
    EXPECT_EQ(emu::count(entered, "Update Model::Device 0 {22,23}"), 1) << records;
    EXPECT_EQ(emu::repeats(entered).join(" | ").toStdString(), "") << records;

    // The ageing page's one-button configuration loads the device in the steps' order:
    // test patterns off, the outputs' timing, one screen per output card, the AUX screen
    // with its layer, the inputs' and outputs' colours, the three presets, the
    // multiviewer windows (eight inputs, two screens' PGM).
    EXPECT_TRUE(run.report.contains("ageingStatus=Configuration finished")) << report;
    const QJsonArray config = emu::actionNamed(actions, "ageing-config").records;
    const std::string configured = emu::describeAll(config).join(" | ").toStdString();
    const auto at = [&](const char* kind, const char* modelClass, const char* key) {
        return emu::find(config, 0, kind, modelClass,
                         [key](const QJsonObject& keys) { return !key || keys.contains(key); });
    };
    const auto countIn = [](const QJsonArray& records, const QString& what, const QString& keys) {
        int n = 0;
        for (const QJsonValue& record : records) {
            const QString text = emu::describe(record.toObject());
            n += text.startsWith(what) && text.endsWith(keys);
        }
        return n;
    };
    const auto countOf = [&](const QString& what, const QString& keys) { return countIn(config, what, keys); };
    const QList<int> steps = {at("Update", "Model::Output", "1"),       at("Update", "Model::Output", "18"),
                              at("Create", "Model::Screen", nullptr),   at("Create", "Model::AuxScreen", "9"),
                              at("Create", "Model::AuxLayer", "0"),     at("Update", "Model::Input", "18"),
                              at("Update", "Model::Output", "20"),      at("Create", "Model::Preset", "6"),
                              at("Create", "Model::MVRItem", "12")};
    for (int i = 0; i < steps.size(); ++i) {
        EXPECT_GE(steps.at(i), 0) << i << ": " << configured;
        if (i > 0) {
            EXPECT_GT(steps.at(i), steps.at(i - 1)) << i << ": " << configured;
        }
    }
    // Nine outputs: each one test pattern, one timing and one colour.
    for (const char* keys : {" {1,4,5,6}", " {18}", " {20,21,22,23,24}"}) {
        EXPECT_EQ(countOf("Update Model::Output", keys), 9) << keys << ": " << configured;
    }
    EXPECT_EQ(emu::count(config, "Create Model::Screen"), 2) << configured;
    EXPECT_EQ(emu::count(config, "Create Model::AuxScreen"), 1) << configured;
    QStringList presets;
    for (const QJsonValue& record : config)
        if (emu::describe(record.toObject()).startsWith("Create Model::Preset"))
            presets << emu::describe(record.toObject());
    EXPECT_EQ(presets, QStringList({"Create Model::Preset 2 {12,5,6}", "Create Model::Preset 128 {12,5,6}",
                                    "Create Model::Preset 1 {12,5,6}"}));
    // Eight full-screen layers of the first input on PGM and eight of the second on PVW,
    // on both screens, once for each of the two fills.
    EXPECT_EQ(countOf("Update Model::Screen", " {18}"), 32) << configured;
    EXPECT_EQ(countOf("Update Model::Screen", " {17}"), 32) << configured;
    EXPECT_EQ(emu::count(config, "Create Model::MVRItem"), 10) << configured;
    // Nothing goes out twice in a row but the key table, which each preset's key sends.
    for (const QString& repeat : emu::repeats(config)) {
        EXPECT_EQ(repeat, "Create Model::ECCommandItem {0}") << configured;
    }

    // The source-loss table reads the counts the device kept for the first input card's
    // connectors (one query), Reset starts them again on the device (one update), and the
    // next read finds them at nought.
    EXPECT_TRUE(run.report.contains("obtained=0,3,0,1")) << report;
    EXPECT_TRUE(run.report.contains("reset=-,-,-,-")) << report;
    EXPECT_TRUE(run.report.contains("obtained-again=0,0,0,0")) << report;
    EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, "obtained").records), QStringList({"Query Model::Device 0 {26}"}));
    EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, "reset").records), QStringList({"Update Model::Device 0 {25}"}));
    // Start, with the ticks shortened: three take ticks (the inputs under test come to
    // PGM in turn on both screens), then presets 1, 2, 128 (with the outputs' test pattern
    // on) and 1 again, each taken on both screens; the run ends with Start enabled.
    EXPECT_TRUE(run.report.contains("ageingRunning=1")) << report;
    EXPECT_TRUE(run.report.contains("ageingRun=4/0")) << report;
    const QJsonArray ran = emu::actionNamed(actions, "ageing-run").records;
    const std::string walked = emu::describeAll(ran).join(" | ").toStdString();
    QStringList afterLoads;
    QStringList patterns;
    int takesBeforePresets = 0;
    bool presetsStarted = false;
    for (int i = 0; i < ran.size(); ++i) {
        const QString text = emu::describe(ran.at(i).toObject());
        if (text.startsWith("Update Model::Preset")) {
            presetsStarted = true;
            afterLoads << text + " > " + emu::describe(ran.at(i + 1).toObject()) + " > "
                              + emu::describe(ran.at(i + 2).toObject());
        }
        if (text.startsWith("Batch Model::Screen") && text.endsWith("{6}") && !presetsStarted)
            ++takesBeforePresets;
        if (text == "Update Model::Output 0 {1,4,5,6}")
            patterns << QString::number(emu::keysOf(ran.at(i).toObject()).value("1").toInt());
    }
    EXPECT_EQ(takesBeforePresets, 6) << walked;
    EXPECT_EQ(afterLoads, QStringList({"Update Model::Preset 1 {4} > Batch Model::Screen 0 {6} > Batch Model::Screen 1 {6}",
                                       "Update Model::Preset 2 {4} > Batch Model::Screen 0 {6} > Batch Model::Screen 1 {6}",
                                       "Update Model::Preset 128 {4} > Batch Model::Screen 0 {6} > Batch Model::Screen 1 {6}",
                                       "Update Model::Preset 1 {4} > Batch Model::Screen 0 {6} > Batch Model::Screen 1 {6}"}))
        << walked;
    EXPECT_EQ(patterns, QStringList({"65535", "5", "65535"})) << walked;

    // The interface test, walked with Return: the eight inputs, then the eight outputs of
    // the two output cards, each on a screen of its own that replaces the one before;
    // then the multiviewer card: its first multiviewer connector as a window of the first
    // input on MVR 1, its AUX connector as an AUX screen, its second multiviewer connector
    // on MVR 2 (the AUX screen and the window before it removed); then the walk starts
    // again at the first input.
    const auto stepOf = [&](int i) { return emu::actionNamed(actions, QStringLiteral("interface-%1").arg(i)).records; };
    const QStringList under = {"0:1", "0:2", "0:3", "1:0", "1:1", "1:2", "1:3", "2:0", "2:1", "2:2",
                               "2:3", "3:0", "3:1", "3:2", "3:3", "4:0", "4:1", "4:2", "0:0", "0:1"};
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(run.report.contains(QStringLiteral("interface-%1=%2").arg(i).arg(under.at(i - 1)))) << i << " " << report;
        if (i > 15 && i < 19)
            continue;
        const QJsonArray step = stepOf(i);
        const std::string what = std::to_string(i) + ": " + emu::describeAll(step).join(" | ").toStdString();
        EXPECT_EQ(emu::count(step, "Create Model::Screen"), 1) << what;
        EXPECT_EQ(emu::count(step, "Remove Model::Screen"), i == 19 ? 0 : 1) << what;
        EXPECT_EQ(countIn(step, "Batch Model::Screen", "{6}"), 1) << what;
    }
    const auto described = [&](int i) { return emu::describeAll(stepOf(i)).join(" | ").toStdString(); };
    EXPECT_EQ(described(16), "Batch Model::Screen 0 {20} | Batch Model::Screen 0 {19} | Update Model::Layer 1 {48,49} | "
                         "Remove Model::Screen 0 {} | Update Model::Screen 0 {26} | Update Model::Screen 0 {27} | "
                         "Create Model::MVRItem 0 {12} | Update Model::MVRItem 0 {2,3}");
    EXPECT_EQ(described(17), "Create Model::AuxScreen 0 {9} | Update Model::Output 9 {15} | Update Model::AuxScreen 0 {4,5} | "
                         "Update Model::AuxScreen 0 {3,8} | Create Model::AuxLayer 256 {0}");
    EXPECT_EQ(described(18), "Remove Model::AuxLayer 256 {} | Remove Model::AuxScreen 0 {} | Remove Model::MVRItem 0 {} | "
                         "Create Model::MVRItem 0 {12} | Update Model::MVRItem 0 {2,3}");
    for (int i : {16, 18}) {
        const QJsonObject made = stepOf(i).at(i == 16 ? 6 : 3).toObject();
        EXPECT_EQ(made.value("operations").toArray().first().toObject().value("parent").toObject().value("key").toInt(),
                  i == 16 ? 0 : 2)
            << i;
    }
}
