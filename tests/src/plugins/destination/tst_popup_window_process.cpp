// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer; the device's cached description is the demo device's, with border fusion
// and output areas switched on. Ctrl+Q on Screen 1 opens the screen property pop-up; each
// tab is drawn to <build>/test-output/destination/popup/popup-*.png, and Screen 1 is re-laid to
// 1x4 and back to 2x2 with the layout buttons; the device gets each layout's origins and
// mosaic once. Then each page is edited as an operator does (test pattern, name, colour,
// border fusion and actual size of the first output and screen, output area, the grid
// dialog), and the device gets each edit once with the values typed or clicked, while the
// page shows what the device took. Discovery needs a network of the test's own (root).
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
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// Each record's description and its keys with their values, compact:
// "Update Model::Screen 0 {57} {"57":2.2}".
QStringList sentWithValues(const QJsonArray& records)
{
    QStringList out;
    for (const QJsonValue& record : records)
        out << emu::describe(record.toObject()) + QLatin1Char(' ')
                   + QString::fromUtf8(QJsonDocument(emu::keysOf(record.toObject())).toJson(QJsonDocument::Compact));
    return out;
}

QString fusion(const char* bottom)
{
    return QStringLiteral(R"({"27":[{"fields":[0,false,0,2.2],"type":"BorderFuse"},{"fields":[1,%1],"type":"BorderFuse"},)"
                          R"({"fields":[2,false,0,2.2],"type":"BorderFuse"},{"fields":[3,false,0,2.2],"type":"BorderFuse"}]})")
        .arg(QLatin1String(bottom));
}

const QString kMosaic2x2 = QStringLiteral(
    R"(Update Model::Screen 0 {12,45,46,47} {"12":[{"object":{"class":"Model::Output","key":0}},)"
    R"({"object":{"class":"Model::Output","key":1}},{"object":{"class":"Model::Output","key":2}},)"
    R"({"object":{"class":"Model::Output","key":3}}],"45":{"rect":[0,0,3840,2160]},"46":{"size":[3840,2160]},"47":0})");

// What the device received for each edit of the pages, in order, and what the page and
// the model showed afterwards (the driver's line for the step).
void expectThePageEdits(const QList<emu::Action>& actions, const QStringList& report)
{
    const std::string lines = report.join('|').toStdString();
    const struct
    {
        const char* step;
        QStringList sent;
        const char* shown;
    } steps[] = {
        // General: the box switches the pattern on (the value 1 alone), the fifth picture
        // sends its pattern with the levels, each level edit the pattern again with it, the
        // box off sends "none" with the default levels, and the picker shows them.
        {"general-on", {R"(Update Model::Screen 0 {52} {"52":1})"},
         "box=1 picker=1 current=1 levels=1000/1000/1000 screen=1/0/0/0"},
        {"general-pattern", {R"(Update Model::Screen 0 {52,53,54,55} {"52":4,"53":0,"54":0,"55":0})"},
         "box=1 picker=1 current=4 levels=1000/1000/1000 screen=4/0/0/0"},
        {"general-grid", {R"(Update Model::Screen 0 {52,53,54,55} {"52":4,"53":0,"54":2,"55":0})"},
         "box=1 picker=1 current=4 levels=3000/1000/1000 screen=4/2/0/0"},
        {"general-speed", {R"(Update Model::Screen 0 {52,53,54,55} {"52":4,"53":0,"54":2,"55":1})"},
         "box=1 picker=1 current=4 levels=3000/2000/1000 screen=4/2/1/0"},
        {"general-off", {R"(Update Model::Screen 0 {52,53,54,55} {"52":65535,"53":2,"54":4,"55":2})"},
         "box=0 picker=0 current=4 levels=5000/3000/3000 screen=65535/4/2/2"},
        {"general-name", {R"(Update Model::Screen 0 {0} {"0":"Main"})"}, "name=Main screen=Main"},
        // Colour: a typed gamma of 2.2 is 2.2 on the device; the plus button one hue step;
        // brightness and contrast carry the hidden red, green and blue; a reset is one
        // change; the gamma/hue/saturation reset sends its three values.
        {"color-shown", {}, "page=100/0/50/50/50 screen=1/0/50/50/50"},
        {"color-gamma", {R"(Update Model::Screen 0 {57} {"57":2.2})"}, "page=220/0/50/50/50 screen=2.2/0/50/50/50"},
        {"color-hue", {R"(Update Model::Screen 0 {56} {"56":1})"}, "page=220/1/50/50/50 screen=2.2/1/50/50/50"},
        {"color-saturation", {R"(Update Model::Screen 0 {58} {"58":70})"}, "page=220/1/70/50/50 screen=2.2/1/70/50/50"},
        {"color-brightness", {R"(Update Model::Screen 0 {59} {"59":{"fields":[50,50,50,60],"type":"s_RGBAll"}})"},
         "page=220/1/70/60/50 screen=2.2/1/70/60/50"},
        {"color-contrast", {R"(Update Model::Screen 0 {60} {"60":{"fields":[50,50,50,40],"type":"s_RGBAll"}})"},
         "page=220/1/70/60/40 screen=2.2/1/70/60/40"},
        {"color-brightness-reset", {R"(Update Model::Screen 0 {59} {"59":{"fields":[50,50,50,50],"type":"s_RGBAll"}})"},
         "page=220/1/70/50/40 screen=2.2/1/70/50/40"},
        {"color-reset",
         {R"(Update Model::Screen 0 {57} {"57":1})", R"(Update Model::Screen 0 {56} {"56":0})",
          R"(Update Model::Screen 0 {58} {"58":50})"},
         "page=100/0/50/50/40 screen=1/0/50/50/40"},
        // Border fusion of the first output: the default list is the model's alone; the
        // origin, then the screen's mosaic; the edge button only shows; each fusion edit
        // the whole list with the bottom edge changed; the actual size on Apply.
        {"advance-shown", {}, "output=0 page=0/0:0:220:0 model=0,0 0:0:2.2:0,1:0:2.2:0,2:0:2.2:0,3:0:2.2:0"},
        {"advance-x", {R"(Batch Model::Output 0 {15} {"15":{"point":[100,0]}})", kMosaic2x2},
         "output=0 page=100/0:0:220:0 model=100,0 0:0:2.2:0,1:0:2.2:0,2:0:2.2:0,3:0:2.2:0"},
        {"advance-bottom", {}, "output=0 page=100/1:0:220:0 model=100,0 0:0:2.2:0,1:0:2.2:0,2:0:2.2:0,3:0:2.2:0"},
        {"advance-enable", {"Batch Model::Output 0 {27} " + fusion("true,0,2.2")},
         "output=0 page=100/1:1:220:0 model=100,0 0:0:2.2:0,1:1:2.2:0,2:0:2.2:0,3:0:2.2:0"},
        {"advance-gamma", {"Batch Model::Output 0 {27} " + fusion("true,0,2.5")},
         "output=0 page=100/1:1:250:0 model=100,0 0:0:2.2:0,1:1:2.5:0,2:0:2.2:0,3:0:2.2:0"},
        {"advance-width", {"Batch Model::Output 0 {27} " + fusion("true,100,2.5")},
         "output=0 page=100/1:1:250:100 model=100,0 0:0:2.2:0,1:1:2.5:100,2:0:2.2:0,3:0:2.2:0"},
        {"advance-gamma-reset", {"Batch Model::Output 0 {27} " + fusion("true,100,2.2")},
         "output=0 page=100/1:1:220:100 model=100,0 0:0:2.2:0,1:1:2.2:100,2:0:2.2:0,3:0:2.2:0"},
        {"advance-size", {R"(Update Model::Screen 0 {46} {"46":{"size":[4000,2160]}})"}, "size=4000x2160 physical=1"},
        // Output area: typing moves only the diagram; Apply sends the area, restarts the
        // fusion on the device (the model shows what the device holds) and sends the
        // mosaic; Reset the whole output.
        {"output-shown", {}, "output=0 page=0,0,1920x1080 model=0,0,0x0/0 fusion=0:0:2.2:0,1:1:2.2:100,2:0:2.2:0,3:0:2.2:0"},
        {"output-typed", {}, "output=0 page=100,0,1600x1080 model=0,0,0x0/0 fusion=0:0:2.2:0,1:1:2.2:100,2:0:2.2:0,3:0:2.2:0"},
        {"output-apply",
         {R"(Update Model::Output 0 {7,8} {"7":{"rect":[100,0,1600,1080]},"8":true})",
          "Update Model::Output 0 {27} " + fusion("true,0,2.2"), kMosaic2x2},
         "output=0 page=100,0,1600x1080 model=100,0,1600x1080/1 fusion=0:0:2.2:0,1:1:2.2:0,2:0:2.2:0,3:0:2.2:0"},
        {"output-reset", {R"(Update Model::Output 0 {7,8} {"7":{"rect":[0,0,1920,1080]},"8":true})", kMosaic2x2},
         "output=0 page=0,0,1920x1080 model=0,0,1920x1080/1 fusion=0:0:2.2:0,1:1:2.2:0,2:0:2.2:0,3:0:2.2:0"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(all(sentWithValues(emu::actionNamed(actions, step.step).records)), all(step.sent)) << step.step;
        EXPECT_TRUE(report.contains(QStringLiteral("%1 %2").arg(QLatin1String(step.step), QLatin1String(step.shown))))
            << step.step << ": " << lines;
    }
    // The grid dialog opened with the screen's 2x2; one row less and four columns typed,
    // OK: each output's origin once, then the 1x4 mosaic.
    EXPECT_TRUE(report.contains("gridDialog=2x2")) << lines;
    EXPECT_TRUE(report.contains("gridChosen=1x4")) << lines;
    EXPECT_TRUE(report.contains("grid-dialog grid=1x4/4 items=4")) << lines;
    const QJsonArray grid = emu::actionNamed(actions, "grid-dialog").records;
    EXPECT_EQ(all(emu::describeAll(grid)),
              all({"Update Model::Output 0 {15}", "Update Model::Output 1 {15}", "Update Model::Output 2 {15}",
                   "Update Model::Output 3 {15}", "Update Model::Screen 0 {12,45,46,47}"}));
    EXPECT_EQ(emu::keysOf(grid.last().toObject()).value("45").toObject().value("rect").toArray(), QJsonArray({0, 0, 7680, 1080}));
}

} // namespace

namespace {

struct PopupRun
{
    QString skip;
    bool ready = false;
    QStringList report;
    QJsonObject state;
    QString err;
    QString out;
};

// The window against the emulated demo device started with `emulatorOptions`, the driver
// in <destination>/<folder> with `variable` set as well when given; its report and the
// device's records at the end.
PopupRun runPopup(const QString& folder, const char* variable = nullptr, const QStringList& emulatorOptions = {})
{
    PopupRun result;
    result.skip = testhelpers::enterPrivateNetwork();
    if (!result.skip.isEmpty())
        return result;
    tiventest::TivenInstall install;
    if (!install.isReady())
        return result;
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    if (!install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()))
        return result;

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    const QString stateFile = install.path("tmp/devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(install.path("emulator")) + QStringList{"--state-file", stateFile}
                       + emulatorOptions);
    if (!emulator.waitForStarted(10000))
        return result;
    // A folder of its own: the screen page's window test writes its report.txt in the
    // plug-in's folder at the same time, and a run empties its folder's report first.
    result.out = tiventest::testOutputSubfolder("destination", folder);
    QFile::remove(result.out + "/popup-report.txt");
    QDir pictures(result.out, QStringLiteral("*.png"));
    for (const QString& name : pictures.entryList(QDir::Files))
        pictures.remove(name);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_POPUP_DRIVE", result.out);
    if (variable)
        env.insert(QLatin1String(variable), QStringLiteral("1"));
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), result.out, env);
    result.state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    QFile reportFile(result.out + "/popup-report.txt");
    if (reportFile.open(QIODevice::ReadOnly))
        result.report = QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts);
    result.err = run.err;
    result.ready = true;
    return result;
}

} // namespace

TEST(DestinationPopupWindow, ctrlQOnScreen1ShowsEveryTabAndReLaysTheScreen)
{
    const PopupRun run = runPopup(QStringLiteral("popup"));
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    const QStringList& report = run.report;
    const QString& out = run.out;
    const QJsonObject& state = run.state;
    const std::string text = report.join('|').toStdString();
    ASSERT_TRUE(report.contains("done")) << text << run.err.right(3000).toStdString();
    EXPECT_TRUE(report.contains("device=127.0.0.2")) << text;
    // The click on the first screen's card selected it.
    EXPECT_FALSE(report.contains("noScreenCard")) << text;
    EXPECT_FALSE(report.contains("noScreenSelected")) << text;
    EXPECT_TRUE(report.contains("popupSize=1200x700")) << text;
    EXPECT_TRUE(report.contains("tabs=General,Color,Output,Advance")) << text;
    EXPECT_TRUE(report.contains("grid=2x2/4 items=4")) << text;
    EXPECT_TRUE(report.contains("button1x4 grid=1x4/4 items=4")) << text;
    EXPECT_TRUE(report.contains("button2x2 grid=2x2/4 items=4")) << text;
    for (const char* name : {"general", "color", "output", "advance"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/popup-%1.png").arg(QLatin1String(name))).isNull()) << name;

    // Each layout click gives the device each output's new origin once and then the
    // screen's mosaic once, the rectangle of the new layout last.
    const QList<emu::Action> actions = emu::actionsAt(state, report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 30) << text;
    const struct
    {
        const char* button;
        QJsonArray mosaic;
    } layouts[] = {{"button1x4", QJsonArray{0, 0, 7680, 1080}}, {"button2x2", QJsonArray{0, 0, 3840, 2160}}};
    for (const auto& layout : layouts) {
        const QJsonArray records = emu::actionNamed(actions, layout.button).records;
        const std::string described = emu::describeAll(records).join(" | ").toStdString();
        ASSERT_FALSE(records.isEmpty()) << layout.button;
        EXPECT_EQ(emu::count(records, "Update Model::Screen 0 {12,45,46,47}"), 1) << layout.button << ": " << described;
        EXPECT_EQ(emu::describe(records.last().toObject()), "Update Model::Screen 0 {12,45,46,47}") << described;
        EXPECT_EQ(emu::keysOf(records.last().toObject()).value("45").toObject().value("rect").toArray(), layout.mosaic)
            << layout.button;
        for (int output = 0; output < 4; ++output)
            EXPECT_EQ(emu::count(records, QStringLiteral("Update Model::Output %1 {15}").arg(output)), 1)
                << layout.button << " output " << output << ": " << described;
        EXPECT_EQ(emu::repeats(records).join(" | ").toStdString(), "") << described;
    }
    // Going back to 2x2 on the screen the first layout emptied changes nothing else.
    EXPECT_EQ(emu::actionNamed(actions, "button2x2").records.size(), 5);
    expectThePageEdits(actions, report);
    for (const char* name : {"general-edited", "color-edited", "advance-edited", "output-edited", "grid-dialog"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/popup-%1.png").arg(QLatin1String(name))).isNull()) << name;
}

// Screen 1's outputs changed on the pop-up's detail canvas with the mouse: the close mark
// of its last output (the question about the layers and multiviewer windows that show the
// screen answered Yes), the first output's tile dragged into the freed cell, the second's
// dragged onto the third's. The device gets each change once, in that order, and the
// canvas, the model and the device hold the same outputs in the same cells.
TEST(DestinationPopupWindow, outputsClosedAndMovedOnTheCanvasReachTheDeviceOnce)
{
    const PopupRun run = runPopup(QStringLiteral("outputs"), "TIVEN_POPUP_OUTPUTS");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    const std::string text = all(run.report);
    ASSERT_TRUE(run.report.contains("done")) << text << run.err.right(3000).toStdString();
    for (const QString& line : run.report) {
        EXPECT_FALSE(line.startsWith("no")) << text;
    }
    const QList<emu::Action> actions = emu::actionsAt(run.state, run.report, "127.0.0.2");
    // Screen 1's output list as the device gets it: outputs 0, 1 and 2.
    const QString list = QStringLiteral(
        R"("12":[{"object":{"class":"Model::Output","key":0}},{"object":{"class":"Model::Output","key":1}},)"
        R"({"object":{"class":"Model::Output","key":2}}])");
    const QString outputList = QStringLiteral("Update Model::Screen 0 {12} {%1}").arg(list);
    const auto origin = [](int output, int x, int y) {
        return QStringLiteral(R"(Update Model::Output %1 {15} {"15":{"point":[%2,%3]}})").arg(output).arg(x).arg(y);
    };
    const struct
    {
        const char* step;
        QStringList sent;
        const char* shown;
    } steps[] = {
        {"outputs-shown", {},
         "canvas=0,0:Output 1-1;0,1:Output 1-2;1,0:Output 1-3;1,1:Output 1-4 model=Output 1-1@0,0/0,0;"
         "Output 1-2@0,1/1920,0;Output 1-3@1,0/0,1080;Output 1-4@1,1/1920,1080 grid=2x2/4 told="},
        // The close mark: the screen's layers, multiviewer windows and AUX layer go first,
        // then the output leaves the screen and the mosaic follows, each once.
        {"output-closed",
         {R"(Batch Model::Screen 0 {37} {"37":{"object":{"class":"Model::Materail","key":0,"owner":1}}})",
          R"(Batch Model::Screen 0 {20} {"20":{"object":{"class":"Model::Layer","key":3,"owner":0}}})",
          R"(Batch Model::Screen 0 {34} {"34":{"object":{"class":"Model::Materail","key":0,"owner":0}}})",
          R"(Batch Model::Screen 0 {19} x2 {"19":{"object":{"class":"Model::Layer","key":1,"owner":0}}})",
          R"(Update Model::Layer 1 {48,49} {"48":4,"49":{"fields":[0,24],"type":"pair"}})",
          R"(Update Model::Layer 2 {48,49} {"48":4,"49":{"fields":[0,23],"type":"pair"}})",
          "Remove Model::MVRItem 2 {} {}", "Remove Model::MVRItem 3 {} {}", "Remove Model::AuxLayer 256 {} {}",
          R"(Update Model::Screen 0 {14} {"14":3})", R"(Update Model::Screen 0 {46} {"46":{"size":[3840,2160]}})",
          QStringLiteral(R"(Update Model::Screen 0 {12,45,46,47} {%1,"45":{"rect":[0,0,3840,2160]},"46":{"size":[3840,2160]},"47":0})")
              .arg(list)},
         "canvas=0,0:Output 1-1;0,1:Output 1-2;1,0:Output 1-3 model=Output 1-1@0,0/0,0;Output 1-2@0,1/1920,0;"
         "Output 1-3@1,0/0,1080 grid=2x2/3 told=Remind:This operation will empty the relevant Layer,MVR,AUX Layer,Do you "
         "want to continue?"},
        // Into the free cell: the output's new origin, then the screen's outputs; nothing
        // is asked again, the screen shows nothing any more.
        {"output-moved", {origin(0, 1920, 1080), outputList},
         "canvas=0,1:Output 1-2;1,0:Output 1-3;1,1:Output 1-1 model=Output 1-1@1,1/1920,1080;Output 1-2@0,1/1920,0;"
         "Output 1-3@1,0/0,1080 grid=2x2/3 told="},
        // Onto another output's cell: the two exchange their origins, the one there first.
        {"output-exchanged", {origin(2, 1920, 0), origin(1, 0, 1080), outputList},
         "canvas=0,1:Output 1-3;1,0:Output 1-2;1,1:Output 1-1 model=Output 1-1@1,1/1920,1080;Output 1-2@1,0/0,1080;"
         "Output 1-3@0,1/1920,0 grid=2x2/3 told="},
    };
    for (const auto& step : steps) {
        const QJsonArray records = emu::actionNamed(actions, step.step).records;
        EXPECT_EQ(all(sentWithValues(records)), all(step.sent)) << step.step;
        EXPECT_EQ(emu::repeats(records).join(" | ").toStdString(), "") << step.step;
        EXPECT_EQ(emu::reportedAt(run.report, step.step), step.shown) << step.step;
    }
    // The device holds Screen 1's outputs as the model shows them after the last step.
    const QJsonObject document = emu::documentOf(emu::deviceAt(run.state, "127.0.0.2"));
    QMap<int, QJsonObject> outputs;
    for (const QJsonValue& output : document.value("outputs").toArray())
        outputs.insert(output.toObject().value("keyNo").toInt(), output.toObject());
    QStringList held;
    for (const QJsonValue& key : document.value("screens").toArray().first().toObject().value("outputs").toArray()) {
        const QJsonObject output = outputs.value(key.toInt());
        const QJsonArray order = output.value("order").toArray();
        const QJsonArray origin = output.value("orgPoint").toArray();
        held << QStringLiteral("%1@%2,%3/%4,%5")
                    .arg(output.value("name").toString())
                    .arg(order.at(0).toInt())
                    .arg(order.at(1).toInt())
                    .arg(origin.at(0).toInt())
                    .arg(origin.at(1).toInt());
    }
    const std::string last = emu::reportedAt(run.report, "output-exchanged");
    EXPECT_NE(last.find(" model=" + held.join(';').toStdString() + " "), std::string::npos) << all(held) << " / " << last;
    for (const char* picture : {"outputs-closed", "outputs-exchanged"}) {
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
    }
}

// The same steps on a device that refuses output updates: the close goes as before; each
// refused origin is sent once, the user is told, nothing more is sent for the move, and the
// tiles stay in the cells the model and the device keep.
TEST(DestinationPopupWindow, outputMovesTheDeviceRefusesLeaveEachTileInItsCell)
{
    const PopupRun run = runPopup(QStringLiteral("outputs-refused"), "TIVEN_POPUP_OUTPUTS", {"--refuse", "Update:Model::Output"});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    const std::string text = all(run.report);
    ASSERT_TRUE(run.report.contains("done")) << text << run.err.right(3000).toStdString();
    const QList<emu::Action> actions = emu::actionsAt(run.state, run.report, "127.0.0.2");
    const char* kept = "canvas=0,0:Output 1-1;0,1:Output 1-2;1,0:Output 1-3 model=Output 1-1@0,0/0,0;Output 1-2@0,1/1920,0;"
                       "Output 1-3@1,0/0,1080 grid=2x2/3 told=";
    const std::string refusedBox = std::string(kept) + "Remind:Fail to update the output origin on the screen.";
    const struct
    {
        const char* step;
        const char* sent;
        std::string shown;
    } steps[] = {
        {"output-closed", "Update Model::Screen 0 {12,45,46,47} accepted", ""},
        {"output-moved", R"(Update Model::Output 0 {15} {"15":{"point":[1920,1080]}} refused)", refusedBox},
        {"output-exchanged", R"(Update Model::Output 2 {15} {"15":{"point":[1920,0]}} refused)", refusedBox},
    };
    for (const auto& step : steps) {
        const QJsonArray records = emu::actionNamed(actions, step.step).records;
        QStringList sent;
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            sent << emu::describe(record) + QLatin1Char(' ')
                        + (record.value("verdict").toString() == "accepted"
                               ? QString()
                               : QString::fromUtf8(QJsonDocument(emu::keysOf(record)).toJson(QJsonDocument::Compact))
                                     + QLatin1Char(' '))
                        + record.value("verdict").toString();
        }
        EXPECT_EQ(emu::repeats(records).join(" | ").toStdString(), "") << step.step;
        if (step.shown.empty()) {
            // The close: its last record, the mosaic, taken.
            EXPECT_EQ(sent.value(sent.size() - 1).toStdString(), step.sent) << step.step << ": " << all(sent);
            continue;
        }
        EXPECT_EQ(all(sent), step.sent) << step.step;
        EXPECT_EQ(emu::reportedAt(run.report, step.step), step.shown) << step.step;
    }
}
