// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device that stops answering at its first output update. The refusal
// test's edits are made: a standard resolution and a rename in the bar, the General tab's
// colour space, test mode and pattern and a rename, a custom timing, the Color tab's values
// stepped and typed, each editor left afterwards. Each edit sends its one record, which
// stays unanswered, and nothing follows it (no retry, nothing when the editor loses the
// focus); the user is told of each time-out once, and the page, the model and the tile show
// what the device last confirmed. Needs a network of its own (root). Pictures go to
// <build>/test-output/selvane/mute/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

TEST(SelvaneMute, outputEditsTheDeviceLeavesUnansweredLeaveWhatItConfirmed)
{
    tiventest::EmulatedDemoInstall demo({"--mute-at", "Update:Model::Output"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("selvane", "mute");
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
    // The bar, the tile and the model keep the size and the name the device confirmed; the
    // status bar tells of the time-out, each box a step shows is listed after told=.
    const std::string bar = "bar=Output 2-3/1920x1080@60Hz tile=Output 2-3/1920x1080@60Hz model=Output 2-3/1920x1080"
                            " status=Change on the device,Device response timed out";
    const std::string general = "page=Output 2-3/RGB/4:4:4/0/0 model=Output 2-3/0/0/off told=";
    const std::string colour = "page=100/0/50/50 model=100/0/50/50 told=";
    const std::string unanswered = R"(Update Model::Output 6 )";
    const Step steps[] = {
        // The standard resolution from the bar's dialog, sent before this step's line.
        {"barResolution", "", bar + " told="},
        {"barRenamed", unanswered + R"({0} {"0":"Wall Left"} unanswered)", bar + " told=Fail to modify the output name."},
        {"barLeft", "", bar + " told="},
        {"generalShown", "", general},
        {"chose-YCbCr", unanswered + R"({10} {"10":1} unanswered)", general + "Fail to modify the colorSpace data!"},
        // 4:2:2 stays hidden: the device never confirmed YCbCr.
        {"chose-4:2:2", "", general},
        {"testOn", unanswered + R"({1} {"1":1} unanswered)", general + "Fail to modify the testpicture data!"},
        // The picker stays disabled with the test mode off.
        {"pattern", "", general},
        {"generalRenamed", unanswered + R"({0} {"0":"Wall Right"} unanswered)", general + "Fail to modify the output name."},
        {"generalLeft", "", general},
        {"timingShown", "", "page=1920x1080 model=1920x1080 told="},
        {"custom",
         unanswered + R"({18} {"18":{"fields":[148.5,1344,160,0,1024,0,24,136,0,806,29,0,768,0,3,6,0,60],"type":"s_DMTSchemaData"}} unanswered)",
         "page=1920x1080 model=1920x1080 told="},
        {"colourShown", "", colour},
        {"huePlus", unanswered + R"({20} {"20":1} unanswered)", colour},
        {"brightnessPlus", unanswered + R"({23} {"23":{"fields":[50,50,50,51],"type":"s_RGBAll"}} unanswered)", colour},
        {"gammaTyped", unanswered + R"({21} {"21":1.5} unanswered)", colour},
        {"gammaLeft", "", colour},
    };
    EXPECT_EQ(sent("resolution"),
              unanswered + R"({18} {"18":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}} unanswered)");
    for (const Step& step : steps) {
        EXPECT_EQ(sent(step.name), step.sent) << step.name << " " << report;
        EXPECT_EQ(shown(step.name), step.shown) << step.name;
    }
    for (const char* picture : {"refusal-centre", "refusal-general", "refusal-colour"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

} // namespace
