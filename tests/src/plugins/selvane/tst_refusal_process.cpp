// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device that refuses output updates, or stops answering at its first one.
// A free output is given a standard resolution and renamed in the bar; in its property
// pop-up the colour space, the sample rate, the test mode and a pattern are chosen and the
// output is renamed on the General tab, a custom timing is applied, a standard one is
// chosen and a front porch step is applied in the advanced editor on the Timing tab, and the
// colour values are stepped, typed and reset on the Color tab.
// Each edit sends its one record and nothing follows it (no retry, nothing when the editor
// loses the focus); the device holds nothing new, the user is told once where the page
// tells, and the page, the model and the tile show what the device last confirmed. Needs a network of its own (root).
// Pictures go to <build>/test-output/selvane/<refusal|mute>/.
#include <refusedsteps.h>

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct Behaviour
{
    const char* name;    // the pictures' subfolder
    const char* option;  // the emulator's option, given "Update:Model::Output"
    const char* verdict; // what the device made of each update
    const char* status;  // the status bar after a failed update
};

void PrintTo(const Behaviour& b, std::ostream* out) { *out << b.name; }

class SelvaneRefusal : public ::testing::TestWithParam<Behaviour>
{
};

TEST_P(SelvaneRefusal, outputEditsTheDeviceDoesNotTakeLeaveWhatItConfirmed)
{
    const Behaviour& b = GetParam();
    // Pictures of an earlier run do not stand in for this run's.
    QDir(tiventest::testOutputRoot() + QStringLiteral("/selvane/") + QLatin1String(b.name)).removeRecursively();
    const tiventest::RefusedStepsRun driven =
        tiventest::runRefusedSteps({QLatin1String(b.option), QStringLiteral("Update:Model::Output")}, "selvane", b.name, QStringLiteral(SELVANEDRIVER_FOLDER),
                                   "TIVEN_SELVANE_DRIVE", "TIVEN_SELVANE_REFUSAL", "1");
    if (!driven.skip.isEmpty())
        GTEST_SKIP() << driven.skip.toStdString();
    ASSERT_TRUE(driven.ready);
    const tiventest::TivenRun& run = driven.window;
    const QList<emu::Action>& actions = driven.actions;
    const QString& out = driven.out;
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();

    const auto sent = [&](const char* step) { return emu::changesWithVerdicts(actions, step); };
    const auto shown = [&](const char* step) { return emu::reportedAt(run.report, step); };
    // One update of output 6 with the given keys and values, and the device's verdict.
    const auto update = [&](const char* keysAndValues) {
        return std::string("Update Model::Output 6 ") + keysAndValues + " " + b.verdict;
    };
    struct Step
    {
        const char* name;
        std::string sent;
        std::string shown;
    };
    const std::string bar = std::string("bar=Output 2-3/1920x1080@60Hz tile=Output 2-3/1920x1080@60Hz "
                                        "model=Output 2-3/1920x1080 status=")
                            + b.status;
    const std::string general = "page=Output 2-3/RGB/4:4:4/0/0 model=Output 2-3/0/0/off told=";
    const std::string colour = "page=100/0/50/50/50 model=100/0/50/50/50 told=";
    const Step steps[] = {
        // After the standard resolution the bar and the tile keep the device's; the status
        // bar tells.
        {"barResolution", "", bar + " told="},
        // The name once, one box; the focus leaving the bar sends nothing.
        {"barRenamed", update(R"({0} {"0":"Wall Left"})"), bar + " told=Fail to modify the output name."},
        {"barLeft", "", bar + " told="},
        {"generalShown", "", general},
        // YCbCr not taken: RGB stays marked and 4:2:2 stays hidden, so it cannot be chosen.
        {"chose-YCbCr", update(R"({10} {"10":1})"), general + "Fail to modify the colorSpace data!"},
        {"chose-4:2:2", "", general},
        // Test mode not taken: the box is off again and the picker disabled.
        {"testOn", update(R"({1} {"1":1})"), general + "Fail to modify the testpicture data!"},
        {"pattern", "", general},
        {"generalRenamed", update(R"({0} {"0":"Wall Right"})"), general + "Fail to modify the output name."},
        {"generalLeft", "", general},
        {"timingShown", "", "page=1920x1080 model=1920x1080 told="},
        {"custom",
         update(R"({18} {"18":{"fields":[148.5,1344,160,0,1024,0,24,136,0,806,29,0,768,0,3,6,0,60],"type":"s_DMTSchemaData"}})"),
         "page=1920x1080 model=1920x1080 told="},
        // A standard resolution from the tab's Default list, the same way.
        {"defaultTiming",
         update(R"({18} {"18":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}})"),
         "page=1920x1080 model=1920x1080 told="},
        // The advanced editor's horizontal front porch one step up and applied, the same way:
        // the editor shows the porches the device holds again.
        {"advancedShown", "", "88/148/2200 page=1920x1080 model=1920x1080 told="},
        {"advanced",
         update(R"({18} {"18":{"fields":[148.5,2200,147,0,1920,0,89,44,0,1125,36,0,1080,0,4,5,0,60],"type":"s_DMTSchemaData"}})"),
         "88/148/2200 page=1920x1080 model=1920x1080 told="},
        {"colourShown", "", colour},
        {"huePlus", update(R"({20} {"20":1})"), colour},
        {"brightnessPlus", update(R"({23} {"23":{"fields":[50,50,50,51],"type":"s_RGBAll"}})"), colour},
        {"gammaTyped", update(R"({21} {"21":1.5})"), colour},
        // The gamma's box losing the focus sends nothing again.
        {"gammaLeft", "", colour},
        {"saturationPlus", update(R"({22} {"22":51})"), colour},
        {"contrastPlus", update(R"({24} {"24":{"fields":[50,50,50,51],"type":"s_RGBAll"}})"), colour},
        // Each Reset sends its defaults once, in order, whatever the device made of the one
        // before; the page still shows what the device holds.
        {"colourReset", update(R"({21} {"21":1})") + " | " + update(R"({20} {"20":0})") + " | " + update(R"({22} {"22":50})"),
         colour},
        {"brightnessReset", update(R"({23} {"23":{"fields":[50,50,50,50],"type":"s_RGBAll"}})"), colour},
        {"contrastReset", update(R"({24} {"24":{"fields":[50,50,50,50],"type":"s_RGBAll"}})"), colour},
    };
    // The standard resolution from the bar's dialog, once.
    EXPECT_EQ(sent("resolution"),
              update(R"({18} {"18":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}})"));
    for (const Step& step : steps) {
        EXPECT_EQ(sent(step.name), step.sent) << step.name << " " << report;
        EXPECT_EQ(shown(step.name), step.shown) << step.name;
    }
    for (const char* picture : {"refusal-centre", "refusal-general", "refusal-colour"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

INSTANTIATE_TEST_SUITE_P(
    Device, SelvaneRefusal,
    ::testing::Values(Behaviour{"refusal", "--refuse", "refused", "Change on the device, failure reason: Refused 9000"},
                      Behaviour{"mute", "--mute-at", "unanswered", "Change on the device,Device response timed out"}),
    [](const ::testing::TestParamInfo<Behaviour>& info) { return std::string(info.param.name); });

} // namespace
