// The screen property pop-up in the real Tiven of the build, offscreen, with one emulated
// device found through the real KorvoServer that refuses screen updates (AUX screens'
// included) or, in the other run, output updates. Screen 1's pages are edited as an
// operator does; for each refused edit the device holds nothing new, the user is told, and
// the page, the model, the pop-up's list and the canvas show what the device still holds.
// The output run also makes the pages refuse by themselves: another screen's name, and the
// grid dialog's OK on a grid with more cells than the device has outputs. Pictures go to
// <build>/test-output/destination/refusal/<run>/. Discovery needs a network of its own (root).
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>
#include <model/screen.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// "Update Model::Screen 0 {0} {"0":"Main"} refused", one per record.
QStringList verdicts(const QJsonArray& records)
{
    QStringList out;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        out << QStringLiteral("%1 %2 %3")
                   .arg(emu::describe(record),
                        QString::fromUtf8(QJsonDocument(emu::keysOf(record)).toJson(QJsonDocument::Compact)),
                        record.value("verdict").toString());
    }
    return out;
}

struct RefusalRun
{
    QStringList report;
    QList<emu::Action> actions;
    QString err;
    QString out;

    std::string lines() const { return report.join('|').toStdString(); }
    bool has(const QString& line) const { return report.contains(line); }
    QStringList sent(const char* action) const { return verdicts(emu::actionNamed(actions, action).records); }
};

// One run of the window against the demo device, changed by `prepare` (what the device and
// the window's cache both hold), with the emulator refusing `refuse`.
RefusalRun runRefusing(const QString& kind, const QStringList& refuse,
                       const std::function<void(Model::Device&)>& prepare)
{
    RefusalRun result;
    tiventest::TivenInstall install;
    if (!install.isReady())
        return result;
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    prepare(*demo);
    const QByteArray description = QJsonDocument(demo->serailize()).toJson(QJsonDocument::Compact);
    if (!install.cacheOnlineDevice("127.0.0.2", description))
        return result;
    const QString folder = install.path("emulator");
    QStringList arguments = Model::testing::demoEmulatorArguments(folder);
    // The device's store holds the changed demo as well.
    QFile store(folder + "/devicee055000000000000.json");
    if (!store.open(QIODevice::WriteOnly) || store.write(description) != description.size())
        return result;
    store.close();
    const QString stateFile = install.path("tmp/devices.json");
    arguments << "--state-file" << stateFile;
    for (const QString& rule : refuse)
        arguments << "--refuse" << rule;
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), arguments);
    if (!emulator.waitForStarted(10000))
        return result;
    result.out = tiventest::testOutputSubfolder("destination", "refusal/" + kind);
    const QString reportPath = result.out + QStringLiteral("/refusal-%1-report.txt").arg(kind);
    QFile::remove(reportPath);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_POPUP_DRIVE", result.out);
    env.insert("TIVEN_POPUP_REFUSAL", kind);
    emu::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), result.out, env);
    const QJsonObject state = emu::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    QFile reportFile(reportPath);
    if (reportFile.open(QIODevice::ReadOnly))
        result.report = QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts);
    result.actions = emu::actionsAt(state, result.report, "127.0.0.2");
    result.err = run.err;
    return result;
}

// Each step: what the device received for it (value and verdict), what the page, the model,
// the pop-up's list and the canvas showed afterwards, and whether the status bar told the
// user of a refusal.
struct Step
{
    const char* name;
    QStringList sent;
    const char* shown;
    bool told;
};

void expectSteps(const RefusalRun& run, std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        EXPECT_EQ(all(run.sent(step.name)), all(step.sent)) << step.name;
        EXPECT_TRUE(run.has(QStringLiteral("%1 %2").arg(QLatin1String(step.name), QLatin1String(step.shown))))
            << step.name << ": " << run.lines();
        const QString told = QStringLiteral("%1 told=").arg(QLatin1String(step.name));
        QString line;
        for (const QString& l : run.report)
            if (l.startsWith(told))
                line = l.mid(told.size());
        if (step.told)
            EXPECT_TRUE(line.contains("failure reason: Refused")) << step.name << ": " << line.toStdString();
        else
            EXPECT_EQ(line.toStdString(), "") << step.name;
    }
}

} // namespace

TEST(DestinationPopupRefusal, screenEditsTheDeviceRefusesLeaveWhatItHolds)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    // Screen 1 shows the first pattern with the grid at level 2, hue 3, saturation 70 and
    // contrast 40.
    const RefusalRun run = runRefusing("screen", {"Update:Model::Screen", "Update:Model::AuxScreen"}, [](Model::Device& d) {
        d.getScreens().front()->setTestPattern(1);
        d.getScreens().front()->setTestPatternGrid(1);
        Model::ColorProperty& colour = d.getScreens().front()->getColorProperty();
        colour.setTone(3);
        colour.setSaturation(70);
        colour.setRgbContrast({50, 50, 50, 40});
    });
    ASSERT_TRUE(run.has("done")) << run.lines() << run.err.right(3000).toStdString();
    const char* held = "box=1 picker=1 current=1 levels=2000/1000/1000 screen=1/1/0/0";
    // A refused rename is sent once; the multiviewer and AUX layer labels already read the
    // name the device holds and are not sent. An AUX screen's rename touches no label of the
    // screen that has its number.
    expectSteps(run, {
        {"general-shown", {}, held, false},
        // Another picture, a grid level, the box off: the picker and the box stay on the
        // pattern the device shows.
        {"general-pattern", {R"(Update Model::Screen 0 {52,53,54,55} {"52":4,"53":0,"54":1,"55":0} refused)"},
         held, true},
        {"general-grid", {R"(Update Model::Screen 0 {52,53,54,55} {"52":1,"53":0,"54":2,"55":0} refused)"},
         held, true},
        {"general-off", {R"(Update Model::Screen 0 {52,53,54,55} {"52":65535,"53":2,"54":4,"55":2} refused)"},
         held, true},
        {"general-name", QStringList{R"(Update Model::Screen 0 {0} {"0":"Main"} refused)"},
         "name=Screen 1 list=Screen 1,Screen 2,AUX Screen 1 cards=Screen 1,Screen 2,AUX Screen 1 screen=Screen 1", true},
        {"color-gamma", {R"(Update Model::Screen 0 {57} {"57":2.2} refused)"}, "page=100/50 screen=1/50", true},
        {"color-brightness", {R"(Update Model::Screen 0 {59} {"59":{"fields":[50,50,50,60],"type":"s_RGBAll"}} refused)"},
         "page=100/50 screen=1/50", true},
        {"size", {R"(Update Model::Screen 0 {46} {"46":{"size":[4000,64]}} refused)"}, "page=64 size=-1x-1 physical=1",
         true},
        // The grid dialog's OK: the screen's content is cleared first, which the device
        // refuses; the grid stays.
        {"grid-refused",
         {R"(Batch Model::Screen 0 {37} {"37":{"object":{"class":"Model::Materail","key":0,"owner":1}}} refused)",
          R"(Batch Model::Screen 0 {20} {"20":{"object":{"class":"Model::Layer","key":3,"owner":0}}} refused)"},
         "grid=2x2/4 canvas=2x2/4", true},
        // The AUX screen's row in the pop-up's list: its own keys, refused the same way.
        {"aux-general-on", {R"(Update Model::AuxScreen 0 {13} {"13":1} refused)"},
         "box=0 picker=0 current=1 levels=1000/1000/1000 screen=65535/0/0/0", true},
        {"aux-general-name", QStringList{R"(Update Model::AuxScreen 0 {1} {"1":"Main"} refused)"},
         "name=AUX Screen 1 list=Screen 1,Screen 2,AUX Screen 1 cards=Screen 1,Screen 2,AUX Screen 1 screen=AUX Screen 1",
         true},
        // Screen 1's hue, saturation and contrast are not the defaults: the gamma, hue and
        // saturation reset sends its three values, the contrast's reset its default, each
        // once and refused; the sliders go back to what the device holds.
        {"reset-shown", {}, "page=100/3/70/40 screen=1/3/70/40", false},
        {"reset-three",
         {R"(Update Model::Screen 0 {57} {"57":1} refused)", R"(Update Model::Screen 0 {56} {"56":0} refused)",
          R"(Update Model::Screen 0 {58} {"58":50} refused)"},
         "page=100/3/70/40 screen=1/3/70/40", true},
        {"reset-contrast", {R"(Update Model::Screen 0 {60} {"60":{"fields":[50,50,50,50],"type":"s_RGBAll"}} refused)"},
         "page=100/3/70/40 screen=1/3/70/40", true},
        {"aux-color-gamma", {R"(Update Model::AuxScreen 0 {18} {"18":2.2} refused)"}, "page=100/50 screen=1/50", true},
        {"aux-color-brightness",
         {R"(Update Model::AuxScreen 0 {20} {"20":{"fields":[50,50,50,60],"type":"s_RGBAll"}} refused)"},
         "page=100/50 screen=1/50", true},
    });
    // Picking the AUX screen's row sends nothing.
    EXPECT_EQ(all(run.sent("aux-opened")), "");
    for (const char* picture : {"general-pattern", "general-name", "color", "color-reset", "size", "grid-refused",
                                "aux-general-name", "aux-color"})
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

TEST(DestinationPopupRefusal, outputEditsTheDeviceRefusesAndThePagesOwnRefusals)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    // Screen 1 holds a 3x3 grid, more cells than the device has outputs.
    const RefusalRun run = runRefusing("output", {"Update:Model::Output"},
                                       [](Model::Device& d) { d.getScreens().front()->setGrid(3, 3); });
    ASSERT_TRUE(run.has("done")) << run.lines() << run.err.right(3000).toStdString();
    const char* fusion = "0:0:2.2:0,1:0:2.2:0,2:0:2.2:0,3:0:2.2:0";
    expectSteps(run, {
        // Another screen's name: the warning, nothing sent, the old name back; blanks only:
        // the old name back, nothing sent.
        {"name-taken", {}, "name=Screen 1 list=Screen 1,Screen 2,AUX Screen 1 cards=Screen 1,Screen 2,AUX Screen 1 screen=Screen 1",
         false},
        {"name-blank", {}, "name=Screen 1 list=Screen 1,Screen 2,AUX Screen 1 cards=Screen 1,Screen 2,AUX Screen 1 screen=Screen 1",
         false},
        // The origin typed: refused; the mosaic the device holds is sent again as it is.
        {"advance-x",
         {R"(Batch Model::Output 0 {15} {"15":{"point":[100,0]}} refused)",
          R"(Update Model::Screen 0 {12,45,46,47} {"12":[{"object":{"class":"Model::Output","key":0}},)"
          R"({"object":{"class":"Model::Output","key":1}},{"object":{"class":"Model::Output","key":2}},)"
          R"({"object":{"class":"Model::Output","key":3}}],"45":{"rect":[0,0,3840,2160]},"46":{"size":[3840,2160]},"47":0} accepted)"},
         QStringLiteral("output=0 page=0/0:0:220:0 model=0,0 %1").arg(QLatin1String(fusion)).toUtf8().constData(), true},
        {"advance-enable",
         {R"(Batch Model::Output 0 {27} {"27":[{"fields":[0,false,0,2.2],"type":"BorderFuse"},{"fields":[1,true,0,2.2],"type":"BorderFuse"},)"
          R"({"fields":[2,false,0,2.2],"type":"BorderFuse"},{"fields":[3,false,0,2.2],"type":"BorderFuse"}]} refused)"},
         QStringLiteral("output=0 page=0/1:0:220:0 model=0,0 %1").arg(QLatin1String(fusion)).toUtf8().constData(), true},
        // The output area applied: the box, nothing else sent, and the page shows the whole
        // output the device still uses, also when it is shown again.
        {"output-apply", {R"(Update Model::Output 0 {7,8} {"7":{"rect":[100,0,1600,1080]},"8":true} refused)"},
         QStringLiteral("output=0 page=0,0,1920x1080 model=0,0,0x0/0 fusion=%1").arg(QLatin1String(fusion)).toUtf8().constData(), true},
        {"output-again", {}, QStringLiteral("output=0 page=0,0,1920x1080 model=0,0,0x0/0 fusion=%1").arg(QLatin1String(fusion)).toUtf8().constData(),
         false},
        // The grid dialog refuses the stored 3x3 by itself and stays open.
        {"grid-too-large", {}, "open=1 grid=3x3/4 canvas=3x3/4", false},
    });
    EXPECT_TRUE(run.has("box=Warning:The screen name [Screen 2] already exists, please choose another")) << run.lines();
    EXPECT_TRUE(run.has("box=Remind:Failed to set AOI. Please try again.")) << run.lines();
    EXPECT_TRUE(run.has("gridDialog=3x3")) << run.lines();
    EXPECT_TRUE(run.has("box=Remind:The count of the items can not be more than 4.")) << run.lines();
    // 9 rows typed into the rows editor are not taken.
    EXPECT_TRUE(run.has("rowsTyped9=3")) << run.lines();
    EXPECT_TRUE(run.has("gridChosen=1x4")) << run.lines();
    // Then 1x4, OK: the content the user agreed to clear is cleared, the first origin is
    // refused, the user is told and the screen keeps its grid.
    EXPECT_TRUE(run.has("box=Remind:Fail to update the output origin on the screen.")) << run.lines();
    const QStringList relaid = run.sent("grid-refused");
    ASSERT_FALSE(relaid.isEmpty());
    EXPECT_EQ(relaid.last().toStdString(), R"(Update Model::Output 0 {15} {"15":{"point":[0,0]}} refused)");
    EXPECT_EQ(relaid.filter("Model::Output").size(), 1) << all(relaid);
    EXPECT_TRUE(run.has("grid-refused grid=3x3/4 canvas=3x3/4")) << run.lines();
    for (const char* picture : {"name-taken", "advance", "output-area", "grid-too-large", "grid-refused"})
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}
