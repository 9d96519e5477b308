// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device that takes output updates, refuses them, or stops answering at
// its first one. A free output is
// given 1920 x 1080 at the bar dialog's 50 Hz in place of the rate it marks, then the
// dialog is opened again and cancelled; in its property pop-up a custom 1280 x 720 at 50 Hz
// from the refresh list is applied on the Timing tab, and on the Color tab the hue's
// handle is dragged, the saturation's groove clicked, the gamma stepped with the Right key
// after a click on its handle, the hue taken to its end and a page down by keys, the
// brightness's handle dragged and the contrast's groove clicked.
// Each gesture sends its records once, in order, and nothing else; the page, the model and
// the tile then show what the device holds. Needs a network of its own (root).
// Pictures go to <build>/test-output/selvane/<gestures-taken|gestures-refused|gestures-mute>/.
#include <refusedsteps.h>

#include <QDir>

#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct Behaviour
{
    const char* name;    // the pictures' subfolder
    const char* option;  // the emulator's option, given "Update:Model::Output"; null for none
    const char* verdict; // what the device made of each update
    const char* status;  // the status bar after the first update
    // The device refuses or leaves unanswered each output update: it keeps what it held.
    bool declining() const { return option != nullptr; }
};

void PrintTo(const Behaviour& b, std::ostream* out) { *out << b.name; }

class SelvaneGestures : public ::testing::TestWithParam<Behaviour>
{
};

TEST_P(SelvaneGestures, outputGesturesSendEachValueOnceAndShowWhatTheDeviceHolds)
{
    const Behaviour& b = GetParam();
    QStringList options;
    if (b.declining())
        options << QLatin1String(b.option) << QStringLiteral("Update:Model::Output");
    // Pictures of an earlier run do not stand in for this run's.
    QDir(tiventest::testOutputRoot() + QStringLiteral("/selvane/") + QLatin1String(b.name)).removeRecursively();
    const tiventest::RefusedStepsRun driven =
        tiventest::runRefusedSteps(options, "selvane", b.name, QStringLiteral(SELVANEDRIVER_FOLDER),
                                   "TIVEN_SELVANE_DRIVE", "TIVEN_SELVANE_GESTURES", "1");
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
    const auto update = [&](const char* keysAndValues) {
        return std::string("Update Model::Output 6 ") + keysAndValues + " " + b.verdict;
    };
    // What the bar, the tile and the model show after each step, and the status bar.
    const auto bar = [&](const std::string& resolution) {
        return "bar=" + resolution + "Hz tile=" + resolution + "Hz model=" + resolution + " status=" + b.status;
    };
    struct Step
    {
        const char* name;
        std::string sent;
        std::string shown;
    };
    // The device holds 1920 x 1080 at 60 Hz until it takes a timing.
    const std::string first = b.declining() ? "1920x1080@60" : "1280x720@60";
    const std::string rated = b.declining() ? "1920x1080@60" : "1920x1080@50";
    const std::string custom = b.declining() ? "1920x1080@60" : "1280x720@50";
    const std::string hue = b.declining() ? "0" : "159";
    const std::string saturation = b.declining() ? "50" : "60";
    const std::string gamma = b.declining() ? "100" : "101";
    const auto colour = [](const std::string& g, const std::string& h, const std::string& s) {
        return "page=" + g + "/" + h + "/" + s + "/50 model=" + g + "/" + h + "/" + s;
    };
    const Step steps[] = {
        {"barShown", "", bar(first) + " told="},
        // 1920 x 1080 with the dialog's 50 clicked in place of the rate it marks: no table
        // entry, so the reduced-blanking timing at 50 Hz, once, the clock kept.
        {"barRate",
         update(R"({18} {"18":{"fields":[148.5,2080,80,0,1920,0,48,32,0,1106,18,0,1080,0,3,5,0,50],"type":"s_DMTSchemaData"}})"),
         bar(rated) + " told="},
        // A size clicked and the dialog cancelled: nothing, and the dialog is gone.
        {"barCancelled", "", bar(rated) + " dialog=0 told="},
        {"timingShown", "", "page=" + rated + " model=" + rated + " told="},
        // Typed 1280 x 720 with 50 from the refresh list, applied: that timing once.
        {"customRate",
         update(R"({18} {"18":{"fields":[148.5,1440,80,0,1280,0,48,32,0,737,9,0,720,0,3,5,0,50],"type":"s_DMTSchemaData"}})"),
         "page=" + custom + " model=" + custom + " told="},
        {"colourShown", "", colour("100", "0", "50") + " told="},
        // Each move of the hue's handle sends the value it reaches, once; letting go sends
        // nothing more. Refused, the page and the model keep the device's hue all along.
        {"hueDragged", update(R"({20} {"20":53})") + " | " + update(R"({20} {"20":106})") + " | " + update(R"({20} {"20":159})"),
         colour("100", hue, "50") + " told="},
        // The groove beside the saturation's handle: one page step.
        {"saturationGroove", update(R"({22} {"22":60})"), colour("100", hue, saturation) + " told="},
        // The gamma's handle pressed and let go in place: nothing; the Right key: one step.
        {"gammaHandle", "", colour("100", hue, saturation) + " focus=1 told="},
        {"gammaKey", update(R"({21} {"21":1.01})"), colour(gamma, hue, saturation) + " told="},
        // End and Page Down on the hue's slider: its end, then a page below the hue shown,
        // which is the device's 0 again after a refusal.
        {"hueEnd", update(R"({20} {"20":180})"), colour(gamma, b.declining() ? "0" : "180", saturation) + " told="},
        {"huePageDown", b.declining() ? update(R"({20} {"20":-10})") : update(R"({20} {"20":170})"),
         colour(gamma, b.declining() ? "0" : "170", saturation) + " told="},
        // The brightness's handle dragged in two moves and the contrast's groove left of its
        // handle: each value with the channels the editor holds, once.
        {"brightnessDragged",
         update(R"({23} {"23":{"fields":[50,50,50,35],"type":"s_RGBAll"}})") + " | "
             + update(R"({23} {"23":{"fields":[50,50,50,21],"type":"s_RGBAll"}})"),
         std::string("page=") + (b.declining() ? "50/50 model=50/50" : "21/50 model=21/50") + " told="},
        {"contrastGroove", update(R"({24} {"24":{"fields":[50,50,50,40],"type":"s_RGBAll"}})"),
         std::string("page=") + (b.declining() ? "50/50 model=50/50" : "21/40 model=21/40") + " told="},
    };
    EXPECT_TRUE(run.report.contains("rateMarked=60 offered=1")) << report;
    // Typing the size and picking the rate send nothing before Apply.
    EXPECT_EQ(sent("customTyped"), "") << report;
    for (const Step& step : steps) {
        EXPECT_EQ(sent(step.name), step.sent) << step.name << " " << report;
        EXPECT_EQ(shown(step.name), step.shown) << step.name;
    }
    for (const char* picture : {"gestures-rate", "gestures-colour"}) {
        EXPECT_FALSE(QImage(out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Device, SelvaneGestures,
                         ::testing::Values(Behaviour{"gestures-taken", nullptr, "accepted", "Device sync"},
                                           Behaviour{"gestures-refused", "--refuse", "refused",
                                                     "Change on the device, failure reason: Refused 9000"},
                                           Behaviour{"gestures-mute", "--mute-at", "unanswered",
                                                     "Change on the device,Device response timed out"}),
                         [](const ::testing::TestParamInfo<Behaviour>& info) { return std::string(info.param.verdict); });

} // namespace
