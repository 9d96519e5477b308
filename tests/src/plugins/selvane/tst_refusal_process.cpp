// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device that refuses output updates. A free output is given a standard
// resolution and renamed in the bar; in its property pop-up the colour space, the sample
// rate, the test mode and a pattern are chosen and the output is renamed on the General
// tab, a custom timing is applied on the Timing tab, and the colour values are stepped and
// typed on the Color tab. For each edit the device holds nothing new, the user is told
// where the page tells, and the page, the model and the tile show what the device still
// holds; an editor losing the focus sends nothing again. Needs a network of its own (root).
// Pictures go to <build>/test-output/selvane/refusal/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

TEST(SelvaneRefusal, outputEditsTheDeviceRefusesLeaveWhatItHolds)
{
    tiventest::EmulatedDemoInstall demo({"--refuse", "Update:Model::Output"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("selvane", "refusal");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_SELVANE_DRIVE", out);
    env.insert("TIVEN_SELVANE_REFUSAL", "1");
    const tiventest::TivenRun run = demo.install.run(QStringLiteral(SELVANEDRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();

    const auto sent = [&](const char* step) { return emu::changesWithVerdicts(actions, step); };
    const auto shown = [&](const char* step) { return emu::reportedAt(run.report, step); };
    struct Step
    {
        const char* name;
        std::string sent;
        std::string shown;
    };
    const std::string status = " status=Change on the device, failure reason: Refused 9000";
    const std::string bar = "bar=Output 2-3/1920x1080@60Hz tile=Output 2-3/1920x1080@60Hz model=Output 2-3/1920x1080" + status;
    const std::string general = "page=Output 2-3/RGB/4:4:4/0/0 model=Output 2-3/0/0/off told=";
    const std::string colour = "page=100/0/50/50 model=100/0/50/50 told=";
    const std::string refused = R"(Update Model::Output 6 )";
    const Step steps[] = {
        // After the refused standard resolution the bar and the tile keep the device's; the
        // status bar tells.
        {"barResolution", "", bar + " told="},
        // The refused name once, one box; the focus leaving the bar sends nothing.
        {"barRenamed", refused + R"({0} {"0":"Wall Left"} refused)", bar + " told=Fail to modify the output name."},
        {"barLeft", "", bar + " told="},
        {"generalShown", "", general},
        // YCbCr refused: RGB stays marked and 4:2:2 stays hidden, so it cannot be chosen.
        {"chose-YCbCr", refused + R"({10} {"10":1} refused)", general + "Fail to modify the colorSpace data!"},
        {"chose-4:2:2", "", general},
        // Test mode refused: the box is off again and the picker disabled.
        {"testOn", refused + R"({1} {"1":1} refused)", general + "Fail to modify the testpicture data!"},
        {"pattern", "", general},
        {"generalRenamed", refused + R"({0} {"0":"Wall Right"} refused)", general + "Fail to modify the output name."},
        {"generalLeft", "", general},
        {"timingShown", "", "page=1920x1080 model=1920x1080 told="},
        {"custom",
         refused + R"({18} {"18":{"fields":[148.5,1344,160,0,1024,0,24,136,0,806,29,0,768,0,3,6,0,60],"type":"s_DMTSchemaData"}} refused)",
         "page=1920x1080 model=1920x1080 told="},
        {"colourShown", "", colour},
        {"huePlus", refused + R"({20} {"20":1} refused)", colour},
        {"brightnessPlus", refused + R"({23} {"23":{"fields":[50,50,50,51],"type":"s_RGBAll"}} refused)", colour},
        {"gammaTyped", refused + R"({21} {"21":1.5} refused)", colour},
        // The gamma's box losing the focus sends nothing again.
        {"gammaLeft", "", colour},
    };
    // The standard resolution from the bar's dialog, once.
    EXPECT_EQ(sent("resolution"),
              refused + R"({18} {"18":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}} refused)");
    for (const Step& step : steps) {
        EXPECT_EQ(sent(step.name), step.sent) << step.name << " " << report;
        EXPECT_EQ(shown(step.name), step.shown) << step.name;
    }
    for (const char* picture : {"refusal-centre", "refusal-general", "refusal-colour"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

} // namespace
