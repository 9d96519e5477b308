// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer: Settings -> Console shows the keypad; its keys clicked as a user does select
// screens, make a layer, give it an input, take, make a screen, edit the layer, fade,
// freeze, cut, clear, and save, recall and delete presets, and the device gets each once,
// in that order; Ctrl+Q there opens the function page beside the console
// status view with its settings panel. Discovery needs a network of
// the test's own (root). Pictures go to <build>/test-output/vantrel/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// Per record, its class, object key and the value of one parameter key: "Model::Screen 0=3".
QStringList valuesOf(const QJsonArray& records, const QString& key)
{
    QStringList out;
    for (const QJsonValue& value : records) {
        const QJsonObject op = value.toObject().value("operations").toArray().first().toObject();
        const QJsonObject object = op.value("objects").toArray().first().toObject();
        const QJsonValue v = op.value("keys").toObject().value(key);
        if (v.isUndefined())
            continue;
        const QString text = v.isDouble() ? QString::number(v.toInt())
                                          : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
        out << QStringLiteral("%1 %2=%3").arg(object.value("class").toString()).arg(object.value("key").toInt()).arg(text);
    }
    return out;
}

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// What each keypad key gave the device: LED colours are 2 green (selected), 3 yellow
// (bound), the pairs are (page, key).
// The records of a run's steps, compared as text so that a failure prints them readably.
struct Steps
{
    const QList<emu::Action>& actions;

    QJsonArray records(const char* step) const { return emu::actionNamed(actions, step).records; }
    void sent(const char* step, const QStringList& expected) const
    {
        EXPECT_EQ(all(emu::describeAll(records(step))), all(expected)) << step;
    }
    void values(const char* step, const char* key, const QStringList& expected) const
    {
        EXPECT_EQ(all(valuesOf(records(step), key)), all(expected)) << step << " key " << key;
    }
};

void expectWhatTheKeysSent(const QList<emu::Action>& actions, const QStringList& report)
{
    const Steps steps{actions};
    const std::string lines = report.join('|').toStdString();

    // SCREEN 02: the second screen becomes active, its layer takes the first free layer
    // key, and the screen keys turn: the second green, the first yellow. SCREEN 01 turns
    // them back.
    EXPECT_TRUE(report.contains("screenKey=1")) << lines;
    steps.sent("screen-2", {"Update Model::Layer 1 {46,48}", "Update Model::Screen 0 {26}", "Update Model::Screen 1 {26}"});
    steps.values("screen-2", "46", {R"(Model::Layer 1=[{"fields":[0,24],"type":"pair"}])"});
    steps.values("screen-2", "26", {"Model::Screen 0=3", "Model::Screen 1=2"});
    EXPECT_TRUE(report.contains("screenKey=0")) << lines;
    steps.sent("screen-1", {"Update Model::Screen 0 {26}", "Update Model::Screen 1 {26}"});
    steps.values("screen-1", "26", {"Model::Screen 0=2", "Model::Screen 1=3"});

    // The third layer key, free on the first screen: a layer fed by the first input, half
    // its size, at the third output's corner (the screen's two layers start on the first
    // two), put on PVW, bound to the key and selected; the input's key turns green.
    EXPECT_TRUE(report.contains("layerKey=Layer 1:0:0,0,1920x1080;layer 2:1:1920,0,1920x1080;layer 3:0:0,1080,960x540"))
        << lines;
    steps.sent("layer-new", {"Update Model::Layer 4 {22,28,42}", "Update Model::Screen 0 {17}", "Batch Model::Layer 4 {11,12,9}",
                       "Update Model::Layer 4 {46}", "Update Model::Layer 4 {48}", "Update Model::MVRItem 3 {17}",
                       "Update Model::Layer 4 {48}", "Update Model::Input 0 {26}"});
    steps.values("layer-new", "22", {R"(Model::Layer 4=[{"rect":[0,1080,960,540]}])"});
    steps.values("layer-new", "42", {R"(Model::Layer 4=[{"object":{"class":"Model::Input","key":0}}])"});
    steps.values("layer-new", "46", {R"(Model::Layer 4=[{"fields":[0,22],"type":"pair"}])"});
    steps.values("layer-new", "48", {"Model::Layer 4=3", "Model::Layer 4=2"});
    steps.values("layer-new", "26", {"Model::Input 0=2"});

    // The third input key: the selected layer takes the third input; its key turns green
    // and the first input's yellow.
    EXPECT_TRUE(report.contains("inputKey=Layer 1:0:0,0,1920x1080;layer 2:1:1920,0,1920x1080;layer 3:2:0,1080,960x540"))
        << lines;
    steps.sent("input", {"Update Model::Layer 4 {2,42}", "Update Model::Input 0 {26}", "Update Model::Input 2 {26}"});
    steps.values("input", "42", {R"(Model::Layer 4=[{"object":{"class":"Model::Input","key":2}}])"});
    steps.values("input", "26", {"Model::Input 0=3", "Model::Input 2=2"});

    // TAKE: one batch that takes the first screen with its effect.
    EXPECT_TRUE(report.contains("take=3/0")) << lines;
    steps.sent("take", {"Batch Model::Screen 0 {6}"});

    // SCREEN 03, bound to no screen: a screen made, bound to the key, given the first free
    // output at (0, 0) and its mosaic, yellow and then green as the active screen; the
    // first screen's key turns yellow, and the third input's too, since no layer of the
    // new screen is selected.
    EXPECT_TRUE(report.contains("newScreen=3/2/1")) << lines;
    steps.sent("screen-new", {"Create Model::Screen 2 {}", "Update Model::Screen 2 {24}", "Update Model::Screen 2 {13,16}",
                        "Update Model::Screen 2 {46}", "Update Model::Screen 2 {12,45,46,47}", "Update Model::Screen 2 {3}",
                        "Update Model::Screen 2 {26}", "Update Model::Input 2 {26}", "Update Model::Screen 0 {26}",
                        "Update Model::Screen 2 {26}"});
    steps.values("screen-new", "24", {R"(Model::Screen 2=[{"fields":[0,27],"type":"pair"}])"});
    steps.values("screen-new", "16", {R"(Model::Screen 2=[{"rect":[0,0,1920,1080]}])"});
    steps.values("screen-new", "45", {R"(Model::Screen 2=[{"rect":[0,0,1920,1080]}])"});
    steps.values("screen-new", "26", {"Model::Screen 2=3", "Model::Input 2=3", "Model::Screen 0=3", "Model::Screen 2=2"});
}

// The editing and program keys on the first screen's new layer.
void expectWhatTheEditingKeysSent(const QList<emu::Action>& actions, const QStringList& report)
{
    const Steps steps{actions};
    const std::string lines = report.join('|').toStdString();

    // SCREEN 01 again: its layer is still the selected one (green), and so is its input.
    steps.sent("screen-again", {"Update Model::Input 2 {26}", "Update Model::Layer 4 {48}", "Update Model::Screen 0 {26}",
                          "Update Model::Screen 2 {26}"});
    steps.values("screen-again", "26", {"Model::Input 2=2", "Model::Screen 0=2", "Model::Screen 2=3"});
    // Its layer key: the selection is cleared and made again, as the key does for any
    // layer, so the multiviewer and the key each go through the cleared state.
    EXPECT_TRUE(report.contains("selected=layer 3")) << lines;
    steps.sent("select", {"Update Model::MVRItem 3 {17}", "Update Model::Layer 4 {48}", "Update Model::MVRItem 3 {17}",
                    "Update Model::Layer 4 {48}"});
    steps.values("select", "48", {"Model::Layer 4=3", "Model::Layer 4=2"});

    // FULL SCREEN once: the layer fills the output under it and keeps its own rectangle.
    EXPECT_TRUE(report.contains("full=Layer 1:0:0,0,1920x1080;layer 2:1:1920,0,1920x1080;layer 3:2:0,1080,1920x1080"))
        << lines;
    steps.sent("full", {"Update Model::Layer 4 {22,33,51}"});
    steps.values("full", "22", {R"(Model::Layer 4=[{"rect":[0,1080,1920,1080]}])"});
    steps.values("full", "51", {R"(Model::Layer 4=[{"rect":[0,1080,960,540]}])"});
    // TOP: the layer is the screen's topmost; the device reads the PVW order once.
    EXPECT_TRUE(report.contains("top=2")) << lines;
    steps.sent("top", {"Update Model::Screen 0 {21}"});

    // FTB on; PGM freeze takes the fade off first, then freezes; FTB again thaws first,
    // then fades; FTB off. The replica's two keys show what the screen holds each time
    // (green and red lit, light green and light red unlit).
    EXPECT_TRUE(report.contains("ftb=1/0 icon_green,bg_bigkey_lightred")) << lines;
    steps.sent("ftb", {"Batch Model::Screen 0 {39}"});
    EXPECT_TRUE(report.contains("freeze=0/1 bg_bigkey_lightgreen,icon_red")) << lines;
    steps.sent("freeze", {"Batch Model::Screen 0 {39}", "Batch Model::Screen 0 {41}"});
    steps.values("freeze", "39", {"Model::Screen 0=[false]"});
    steps.values("freeze", "41", {"Model::Screen 0=[true]"});
    EXPECT_TRUE(report.contains("ftb-again=1/0 icon_green,bg_bigkey_lightred")) << lines;
    steps.sent("ftb-again", {"Batch Model::Screen 0 {41}", "Batch Model::Screen 0 {39}"});
    steps.values("ftb-again", "41", {"Model::Screen 0=[false]"});
    steps.values("ftb-again", "39", {"Model::Screen 0=[true]"});
    EXPECT_TRUE(report.contains("ftb-off=0/0 bg_bigkey_lightgreen,bg_bigkey_lightred")) << lines;
    steps.sent("ftb-off", {"Batch Model::Screen 0 {39}"});
    steps.values("ftb-off", "39", {"Model::Screen 0=[false]"});

    // CUT: the first screen cut to PGM with its effect put back after it.
    EXPECT_TRUE(report.contains("cut=3/0")) << lines;
    steps.sent("cut", {"Batch Model::Screen 0 {6}", "Batch Model::Screen 0 {9}"});
    // REMOVE: the layer off PVW, its key released and unlit, the multiviewer and the
    // input's key told.
    EXPECT_TRUE(report.contains("removed=Layer 1:0:0,0,1920x1080;layer 2:1:1920,0,1920x1080")) << lines;
    steps.sent("remove", {"Batch Model::Screen 0 {19}", "Update Model::Layer 4 {48,49}", "Update Model::MVRItem 3 {17}",
                    "Update Model::Input 2 {26}"});
    steps.values("remove", "49", {R"(Model::Layer 4=[{"fields":[0,22],"type":"pair"}])"});
    // CLEAR ALL, confirmed: the background and both layers off PVW, in one batch each,
    // and both keys released.
    EXPECT_TRUE(report.contains("box=Do you want to remove all the layers from PVW?")) << lines;
    EXPECT_TRUE(report.contains("cleared=0")) << lines;
    steps.sent("clear", {"Batch Model::Screen 0 {34}", "Batch Model::Screen 0 {19} x2", "Update Model::Layer 1 {48,49}",
                   "Update Model::Layer 2 {48,49}"});
    steps.values("clear", "49",
           {R"(Model::Layer 1=[{"fields":[0,24],"type":"pair"}])", R"(Model::Layer 2=[{"fields":[0,23],"type":"pair"}])"});
}

// The preset keys. Presets are numbered on the device; the pairs are (page, key); their
// LED colours are 2 green (the current preset), 3 yellow, 4 unlit (being deleted).
void expectWhatThePresetKeysSent(const QList<emu::Action>& actions, const QStringList& report)
{
    const Steps steps{actions};
    const std::string lines = report.join('|').toStdString();
    EXPECT_TRUE(report.contains("presets=1@0:40,2@0:39")) << lines;

    // The first preset key recalls preset 1 to PVW: its two layers take the first free
    // layer keys, and its key turns green.
    EXPECT_TRUE(report.contains("presetLoaded=2")) << lines;
    steps.sent("preset-load",
               {"Update Model::Preset 1 {3}", "Update Model::Layer 11 {46,48}", "Update Model::Layer 12 {46,48}",
                "Update Model::Preset 1 {9}"});
    steps.values("preset-load", "3", {"Model::Preset 1=1"});
    steps.values("preset-load", "9", {"Model::Preset 1=2"});
    // SAVE and the third preset key: preset 1 back to yellow, preset 3 made of the first
    // screen's PVW, bound to that key and green, and the device's key table sent.
    EXPECT_TRUE(report.contains("presetSaved=1@0:40,2@0:39,3@0:38")) << lines;
    steps.sent("preset-save", {"Update Model::Preset 1 {9}", "Create Model::Preset 3 {12,5,6}",
                               "Update Model::Preset 3 {7,9}", "Create Model::ECCommandItem {0}"});
    steps.values("preset-save", "7", {R"(Model::Preset 3=[{"fields":[0,38],"type":"pair"}])"});
    steps.values("preset-save", "9", {"Model::Preset 1=3", "Model::Preset 3=2"});
    // SAVE and the second preset key: preset 2 saved over, nothing made.
    EXPECT_TRUE(report.contains("presetCovered=1@0:40,2@0:39,3@0:38")) << lines;
    steps.sent("preset-cover",
               {"Update Model::Preset 3 {9}", "Update Model::Preset 2 {12,5,6}", "Update Model::Preset 2 {9}"});
    steps.values("preset-cover", "9", {"Model::Preset 3=3", "Model::Preset 2=2"});
    // CLEAR and the third preset key: preset 3 deleted, unlit and its key released.
    EXPECT_TRUE(report.contains("presetCleared=1@0:40,2@0:39")) << lines;
    steps.sent("preset-clear", {"Update Model::Preset 2 {9}", "Remove Model::Preset 3 {}", "Update Model::Preset 3 {9}",
                                "Update Model::Preset 3 {10}", "Create Model::ECCommandItem {0}"});
    steps.values("preset-clear", "10", {R"(Model::Preset 3=[{"fields":[0,38],"type":"pair"}])"});
    // CLEAR ALL, confirmed: each preset deleted and unlit, then the key table once.
    EXPECT_TRUE(report.contains("box=Are you sure you want to delete all the presets?")) << lines;
    EXPECT_TRUE(report.contains("presetsCleared=0")) << lines;
    steps.sent("preset-clear-all", {"Remove Model::Preset 1 {}", "Update Model::Preset 1 {9}", "Remove Model::Preset 2 {}",
                                    "Update Model::Preset 2 {9}", "Create Model::ECCommandItem {0}"});
}

// The function page in the (modal) pop-up: PGM EDIT and SWAP act at once; MIX, TIME and
// SAVE TO DEVICE refuse while a modal window is open, and send nothing, TIME's release
// included.
void expectWhatTheFunctionKeysSent(const QList<emu::Action>& actions, const QStringList& report)
{
    const Steps steps{actions};
    const std::string lines = report.join('|').toStdString();
    EXPECT_TRUE(report.contains("pgmEdit=1")) << lines;
    steps.sent("pgm-edit", {"Update Model::Screen 0 {44}"});
    EXPECT_TRUE(report.contains("swap=1")) << lines;
    steps.sent("swap", {"Update Model::Device 0 {18}"});
    steps.sent("mix", {});
    EXPECT_TRUE(report.contains("time=1>1")) << lines;
    steps.sent("time", {});
    steps.sent("save", {});
}

} // namespace

TEST(VantrelWindow, settingsConsoleAndItsPopupWithAnEmulatedDevice)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;
    const QString out = tiventest::testOutputFolder("vantrel");
    QFile::remove(out + "/report.txt");
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console.png"));
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console-popup.png"));
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console-keys.png"));
    QFile::remove(tiventest::testOutputFile("vantrel", "tiven-console-freeze.png"));
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_VANTREL_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2")) << report;
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("barButton=clicked")) << report;
    EXPECT_TRUE(run.report.contains("child=Vantrel")) << report;
    EXPECT_TRUE(run.report.contains("consolePanels=1")) << report;
    EXPECT_TRUE(run.report.contains("keys=106")) << report;
    EXPECT_TRUE(run.report.contains("popup=visible")) << report;
    EXPECT_TRUE(run.report.contains("statusViews=1")) << report;
    EXPECT_TRUE(run.report.contains("functionPages=1")) << report;
    EXPECT_TRUE(run.report.contains("settingsPanels=1")) << report;
    EXPECT_TRUE(run.report.contains("popupSize=800x600")) << "the pages scroll inside the pop-up: " << report;
    EXPECT_FALSE(QImage(out + "/tiven-console.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-console-popup.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-console-keys.png").isNull());
    EXPECT_FALSE(QImage(out + "/tiven-console-freeze.png").isNull());
    ASSERT_EQ(actions.size(), 29) << run.report.join('|').toStdString();
    expectWhatTheKeysSent(actions, run.report);
    expectWhatTheEditingKeysSent(actions, run.report);
    expectWhatThePresetKeysSent(actions, run.report);
    expectWhatTheFunctionKeysSent(actions, run.report);
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();
}

// SCREEN 03 on a device that refuses to make a screen: the refused screen is not kept,
// the active screen stays, and the device gets nothing after the refusal.
TEST(VantrelWindow, aScreenKeyTheDeviceRefusesLeavesNoScreenBehind)
{
    tiventest::EmulatedDemoInstall demo({"--refuse", "Create:Model::Screen"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("vantrel", "refused");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_VANTREL_DRIVE", out);
    env.insert("TIVEN_VANTREL_REFUSED_SCREEN", "1");
    const tiventest::TivenRun run = demo.install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("refused=2>2 Screen 1,Screen 2 active=kept")) << report;
    EXPECT_FALSE(QImage(out + "/tiven-console-refused.png").isNull());
    // The one record the key sent is the create the device refused.
    const QJsonArray refused = emu::actionNamed(actions, "refused").records;
    ASSERT_EQ(refused.size(), 1) << all(emu::describeAll(refused));
    EXPECT_EQ(emu::describe(refused.first().toObject()), "Create Model::Screen 2 {}");
    EXPECT_EQ(refused.first().toObject().value("verdict").toString(), "refused");
}
