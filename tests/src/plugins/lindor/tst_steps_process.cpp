// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration > Input (the driver's step lists):
// - a device that accepts: the tiles clicked and double-clicked, and in the pop-up each value
//   of the Color, General and Matting tabs set as a user does (sliders dragged, boxes typed
//   and stepped, reset buttons, captions, the aspect lock), an edit left without Enter for
//   another input's row, a custom timing typed and applied on the EDID tab, then on its
//   Advanced editor a front porch and a sync typed and applied, Apply again (sent again), the
//   horizontal sync polarity turned to minus and applied, and a rate above the connector's bandwidth, and a hue left typed without Enter when the pop-up
//   closes; each step sends its records once, in order,
//   and nothing else, and the page shows what the device holds;
// - the same steps on a device that refuses input updates: each record once, refused, the
//   page and the model showing what the device still holds, the user told where the page
//   tells;
// - a device that stops answering input updates: each edit sends its record once and the
//   page shows what the device last confirmed;
// - the colour key on the Matting tab: a colour picked on the thumbnail and applied, another
//   pick with a typed point cancelled, and the key's Reset; each sends its point and record once,
//   in order, and Cancel gives the device back the applied key; then its two thresholds typed,
//   each sent once; a pick left by the brightness cutout, and one left by closing the pop-up:
//   each cancelled once before anything else.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/lindor/steps-<list>/.
#include "refusedsteps.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct StepsRun
{
    QString skip;
    QStringList report;
    QList<emu::Action> actions;
    QString out;
    std::string err;
    QDateTime started;
};

// The driver's step list `steps` on a device started with `options`, its output in
// <build>/test-output/lindor/steps-<folder>/.
StepsRun runSteps(const char* steps, const QStringList& options, const char* folder)
{
    StepsRun run;
    run.started = QDateTime::currentDateTime().addSecs(-1);
    const tiventest::RefusedStepsRun window =
        tiventest::runRefusedSteps(options, "lindor", QStringLiteral("steps-%1").arg(QLatin1String(folder)).toUtf8().constData(),
                                   QStringLiteral(LINDORDRIVER_FOLDER), "TIVEN_LINDOR_DRIVE", "TIVEN_LINDOR_STEPS", steps);
    run.skip = window.skip;
    if (!run.skip.isEmpty())
        return run;
    EXPECT_TRUE(window.ready);
    run.report = window.window.report;
    run.err = window.window.err.right(3000).toStdString();
    run.actions = window.actions;
    run.out = window.out;
    return run;
}

// A picture the run drew.
bool drawn(const StepsRun& run, const char* name)
{
    const QString path = run.out + QStringLiteral("/%1.png").arg(QLatin1String(name));
    return !QImage(path).isNull() && QFileInfo(path).lastModified() >= run.started;
}

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

struct Step
{
    const char* name;
    std::string sent;
    std::string shown;
};

void expectSteps(const StepsRun& run, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        EXPECT_EQ(emu::changesWithVerdicts(run.actions, step.name), step.sent) << step.name;
        EXPECT_EQ(emu::reportedAt(run.report, step.name), step.shown) << step.name;
        EXPECT_TRUE(emu::repeats(emu::actionNamed(run.actions, QLatin1String(step.name)).records).isEmpty()) << step.name;
    }
}

// A slider dragged: one update of `key` per value it passed, each value once, moving the
// way it was dragged, all with `verdict`; the values sent, in order.
std::vector<int> dragged(const StepsRun& run, const char* step, const char* key, bool up, const QString& verdict,
                         int part = -1)
{
    std::vector<int> values;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, QLatin1String(step)).records)) {
        const QJsonObject record = v.toObject();
        EXPECT_EQ(emu::describe(record), QStringLiteral("Update Model::Input 0 {%1}").arg(QLatin1String(key))) << step;
        EXPECT_EQ(record.value("verdict").toString(), verdict) << step;
        const QJsonValue value = emu::keysOf(record).value(QLatin1String(key));
        values.push_back(part < 0 ? value.toInt() : value.toObject().value("fields").toArray().at(part).toInt());
    }
    EXPECT_GE(values.size(), 2u) << step;
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_TRUE(up ? values[i] > values[i - 1] : values[i] < values[i - 1]) << step;
    return values;
}

std::string inputAt(int input, const char* key, const char* json, const char* verdict)
{
    return "Update Model::Input " + std::to_string(input) + " {" + key + "} {" + json + "} " + verdict;
}

std::string input0(const char* key, const char* json, const char* verdict) { return inputAt(0, key, json, verdict); }

std::string rgb(const char* key, int all, const char* verdict, int input = 0)
{
    return inputAt(input, key,
                   (std::string("\"") + key + "\":{\"fields\":[50,50,50," + std::to_string(all) + "],\"type\":\"s_RGBAll\"}").c_str(),
                   verdict);
}

// The colour page: contrast/brightness/gamma/hue/saturation on the page, the gamma's box,
// and in the model.
std::string colour(int c, int b, int g, int h, int s, const char* box, int input = 0)
{
    const std::string v = std::to_string(c) + "/" + std::to_string(b) + "/" + std::to_string(g) + "/" + std::to_string(h) + "/"
                          + std::to_string(s);
    return "input=" + std::to_string(input) + " page=" + v + " box=" + box + " model=" + v + " status= told=";
}

std::string crop(const std::string& text) { return "Update Model::Input 0 {13,14} " + text + " accepted"; }

const char* const kMatting = R"("31":{"fields":[%1,115,1,0.2,20,-1,-1,0,255,0,0,0],"type":"MattingParamer"})";

// The standard 1280 x 720 at 60 Hz timing.
const char* const kTiming = R"({"5":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}})";

// A custom 1024 x 768 at 60 Hz made from the input's timing.
const char* const kCustom =
    R"({"5":{"fields":[148.5,1344,160,0,1024,0,24,136,0,806,29,0,768,0,3,6,0,60],"type":"s_DMTSchemaData"}})";

// The Advanced editor's fields on the page, then in the model: totals, active sizes, front
// porches and syncs, and the rate.
std::string advanced(const char* page, const char* model, const char* told = "")
{
    return std::string("advanced=1 page=") + page + " model=" + model + " status= told=" + told;
}

// The same with the horizontal and vertical sync polarities on the page, then in the model
// (0 plus, 1 minus).
std::string polarity(const char* page, const char* model, const char* shown, const char* held)
{
    return std::string("advanced=1 page=") + page + " model=" + model + " polarity=" + shown + " held=" + held + " status= told=";
}

std::string timing(const char* fields, const char* verdict)
{
    return std::string(R"(Update Model::Input 0 {5} {"5":{"fields":[)") + fields + R"(],"type":"s_DMTSchemaData"}} )" + verdict;
}

const char* const kOverBand = "The bandwidth exceeded the max bandwidth limit!";

// The connector reads of the wait after a timing: at least one, at most four, and nothing
// else read.
void expectConnectorReads(const StepsRun& run, const char* step)
{
    const QJsonArray records = emu::actionNamed(run.actions, QLatin1String(step)).records;
    const int reads = emu::count(records, QStringLiteral("Query Model::Device 0 {15}"));
    EXPECT_GE(reads, 1) << step;
    EXPECT_LE(reads, 4) << step;
    EXPECT_EQ(reads + emu::changes(records).size(), records.size()) << step;
}

// Another input chosen in the pop-up's table, then its colour, crop and timing edited: each
// edit reaches that input once, in the operator's order; a refusing device keeps what it
// holds and the page shows it.
struct RowsCase
{
    const char* folder;
    QStringList options;
    std::vector<Step> steps;
};

std::string cropAt(const char* crop, const char* model) { return std::string("input=1 crop=") + crop + " model=" + model + " status= told="; }

std::string timingAt(const char* page, const char* model)
{
    return std::string("input=1 page=") + page + " model=" + model + " status= told=";
}

// 1280 x 720 at 50 Hz, not in the DMT table: the CVT formula's reduced-blanking timing.
const char* const kCvt50 = R"("5":{"fields":[148.5,1440,80,0,1280,0,48,32,0,737,9,0,720,0,3,5,0,50],"type":"s_DMTSchemaData"})";

std::string matting(int threshold) { return QString::fromLatin1(kMatting).arg(threshold).toStdString(); }

TEST(LindorSteps, eachValueSetWithTheMouseAndKeysReachesTheDeviceOnce)
{
    const StepsRun run = runSteps("pages", {}, "pages");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("no") || line.startsWith("timeout")) << all(run.report) << run.err;

    const std::vector<int> contrast = dragged(run, "contrastDragged", "22", true, "accepted", 3);
    const std::vector<int> saturation = dragged(run, "saturationDragged", "20", false, "accepted");
    ASSERT_FALSE(contrast.empty() || saturation.empty());
    const std::vector<Step> steps{
        // Tiles: a click selects the tile's input and marks its tile; nothing is sent.
        {"tileClicked", "", "input=1 bar=Input 1-2 flat=1 status= told="},
        {"tileAgain", "", "input=1 bar=Input 1-2 flat=1 status= told="},
        {"tileBack", "", "input=0 bar=Input 1-1 flat=0 status= told="},
        // The bar's preset resolution: the timing once, and the bar shows it.
        {"presetShown", "", "input=0 bar=Input 1-1 flat=0 preset=1920x1080@60Hz model=1920x1080 status= told="},
        {"presetChosen", "Update Model::Input 0 {5} " + std::string(kTiming) + " accepted",
         "input=0 bar=Input 1-1 flat=0 preset=1280x720@60Hz model=1280x720 status= told="},
        // A double click on the tile opens the pop-up on its input.
        {"opened", "", "input=0 status= told="},
        {"colourShown", "", colour(50, 50, 100, 0, 50, "1.00")},
        {"contrastDragged", emu::changesWithVerdicts(run.actions, "contrastDragged"),
         colour(contrast.back(), 50, 100, 0, 50, "1.00")},
        // Each Reset: its one update.
        {"contrastReset", rgb("22", 50, "accepted"), colour(50, 50, 100, 0, 50, "1.00")},
        {"brightnessPlus", rgb("21", 51, "accepted"), colour(50, 51, 100, 0, 50, "1.00")},
        {"brightnessReset", rgb("21", 50, "accepted"), colour(50, 50, 100, 0, 50, "1.00")},
        // A typed gamma with Enter, once; the focus leaving its box sends nothing more.
        {"gammaTyped", input0("19", R"("19":2.2)", "accepted"), colour(50, 50, 220, 0, 50, "2.20")},
        {"gammaLeft", "", colour(50, 50, 220, 0, 50, "2.20")},
        {"hueMinus", input0("18", R"("18":-1)", "accepted"), colour(50, 50, 220, -1, 50, "2.20")},
        {"hueTyped", input0("18", R"("18":-180)", "accepted"), colour(50, 50, 220, -180, 50, "2.20")},
        {"saturationDragged", emu::changesWithVerdicts(run.actions, "saturationDragged"),
         colour(50, 50, 220, -180, saturation.back(), "2.20")},
        // The tab's Reset: gamma, hue and saturation, in that order.
        {"colourReset",
         input0("19", R"("19":1)", "accepted") + " | " + input0("18", R"("18":0)", "accepted") + " | "
             + input0("20", R"("20":50)", "accepted"),
         colour(50, 50, 100, 0, 50, "1.00")},
        // A saturation typed without Enter: the focus leaving it for another input's row
        // gives it to the input it was typed for, once; the page then shows the other input.
        {"saturationLeftForRow", input0("20", R"("20":75)", "accepted"), colour(50, 50, 100, 0, 50, "1.00", 1)},
        {"rowBack", "", colour(50, 50, 100, 0, 75, "1.00")},
        // The EDID tab: a custom size typed, then applied once.
        {"timingShown", "", "page=1280x720@60 model=1280x720@60 status= told="},
        {"customTyped", "", "page=1024x768@60 model=1280x720@60 status= told="},
        {"customApplied", "Update Model::Input 0 {5} " + std::string(kCustom) + " accepted",
         "page=1024x768@60 model=1024x768@60 status= told="},
        // The Advanced editor: the typed front porch and sync applied once (the back porches
        // follow); Apply pressed again sends the timing once more, as the operator asked; a
        // total and rate above the connector's bandwidth are refused by the page, which shows
        // the timing the device holds again.
        {"advancedTicked", "", advanced("1344/1024/24/136x806/768/4/6@60", "1344/1024/24/136x806/768/3/6@60")},
        {"advancedTyped", "", advanced("1344/1024/40/136x806/768/4/3@60", "1344/1024/24/136x806/768/3/6@60")},
        {"advancedApplied", timing("148.5,1344,144,0,1024,0,40,136,0,806,31,0,768,0,4,3,0,60", "accepted"),
         advanced("1344/1024/40/136x806/768/4/3@60", "1344/1024/40/136x806/768/4/3@60")},
        {"advancedAgain", timing("148.5,1344,144,0,1024,0,40,136,0,806,31,0,768,0,4,3,0,60", "accepted"),
         advanced("1344/1024/40/136x806/768/4/3@60", "1344/1024/40/136x806/768/4/3@60")},
        // The horizontal polarity's minus: nothing until Apply, then the timing once with it.
        {"polarityChosen", "",
         polarity("1344/1024/40/136x806/768/4/3@60", "1344/1024/40/136x806/768/4/3@60", "1/0", "0/0")},
        {"polarityApplied", timing("148.5,1344,144,1,1024,0,40,136,0,806,31,0,768,0,4,3,0,60", "accepted"),
         polarity("1344/1024/40/136x806/768/4/3@60", "1344/1024/40/136x806/768/4/3@60", "1/0", "1/0")},
        {"advancedOverTyped", "", advanced("2200/1024/40/136x806/768/4/3@120", "1344/1024/40/136x806/768/4/3@60")},
        {"advancedOverApplied", "", advanced("1344/1024/40/136x806/768/4/3@60", "1344/1024/40/136x806/768/4/3@60", kOverBand)},
        // The General tab: the crop's caption switches it on; typed sizes go out once each.
        {"generalShown", "", "input=0 crop=0/0,0,64x64 lock=0 hdcp=0 name=Input 1-1 model=0/0,0,0x0/0/Input 1-1 status= told="},
        {"cropCaption", input0("15", R"("15":true)", "accepted"),
         "input=0 crop=1/0,0,64x64 lock=0 hdcp=0 name=Input 1-1 model=1/0,0,0x0/0/Input 1-1 status= told="},
        {"cropWidth", crop(R"({"13":{"rect":[0,0,1000,64]},"14":{"rect":[0,0,5208,593]}})"),
         "input=0 crop=1/0,0,1000x64 lock=0 hdcp=0 name=Input 1-1 model=1/0,0,1000x64/0/Input 1-1 status= told="},
        {"cropHeight", crop(R"({"13":{"rect":[0,0,1000,500]},"14":{"rect":[0,0,5208,4630]}})"),
         "input=0 crop=1/0,0,1000x500 lock=0 hdcp=0 name=Input 1-1 model=1/0,0,1000x500/0/Input 1-1 status= told="},
        // The aspect lock lives in the window; with it a width brings its height.
        {"cropLock", "", "input=0 crop=1/0,0,1000x500 lock=1 hdcp=0 name=Input 1-1 model=1/0,0,1000x500/0/Input 1-1 status= told="},
        {"cropWidthLocked", crop(R"({"13":{"rect":[0,0,800,400]},"14":{"rect":[0,0,4167,3704]}})"),
         "input=0 crop=1/0,0,800x400 lock=1 hdcp=0 name=Input 1-1 model=1/0,0,800x400/0/Input 1-1 status= told="},
        // At the height's minimum a smaller width gives the crop the input already holds:
        // it is not sent again.
        {"cropWidthSmall", crop(R"({"13":{"rect":[0,0,128,64]},"14":{"rect":[0,0,667,593]}})"),
         "input=0 crop=1/0,0,128x64 lock=1 hdcp=0 name=Input 1-1 model=1/0,0,128x64/0/Input 1-1 status= told="},
        {"cropWidthSmaller", "", "input=0 crop=1/0,0,128x64 lock=1 hdcp=0 name=Input 1-1 model=1/0,0,128x64/0/Input 1-1 status= told="},
        {"cropCaptionOff", input0("15", R"("15":false)", "accepted"),
         "input=0 crop=0/0,0,128x64 lock=0 hdcp=0 name=Input 1-1 model=0/0,0,128x64/0/Input 1-1 status= told="},
        {"hdcpCaption", input0("3", R"("3":true)", "accepted"),
         "input=0 crop=0/0,0,128x64 lock=0 hdcp=1 name=Input 1-1 model=0/0,0,128x64/1/Input 1-1 status= told="},
        // A name typed without Enter: the focus leaving it for another row renames the
        // input it was typed for, and its multiviewer window, once.
        {"nameLeftForRow",
         input0("0", R"("0":"Studio")", "accepted") + R"( | Update Model::MVRItem 0 {1} {"1":"Studio"} accepted)",
         "input=1 crop=0/0,0,64x64 lock=0 hdcp=0 name=Input 1-2 model=0/0,0,0x0/0/Input 1-2 status= told="},
        {"nameRowBack", "", "input=0 crop=0/0,0,128x64 lock=0 hdcp=1 name=Studio model=0/0,0,128x64/1/Studio status= told="},
        // The name confirmed unchanged: neither the input nor its multiviewer label is sent.
        {"nameConfirmedUnchanged", "", "input=0 crop=0/0,0,128x64 lock=0 hdcp=1 name=Studio model=0/0,0,128x64/1/Studio status= told="},
        // The Matting tab.
        {"mattingShown", "", "input=0 page=0/180/115 model=0/180/115 status= told="},
        {"mattingOn", input0("29,30,31", (R"("29":true,"30":0,)" + matting(180)).c_str(), "accepted"),
         "input=0 page=1/180/115 model=1/180/115 status= told="},
        {"thresholdTyped", input0("31", matting(200).c_str(), "accepted"), "input=0 page=1/200/115 model=1/200/115 status= told="},
        {"thresholdReset", input0("31", matting(180).c_str(), "accepted"), "input=0 page=1/180/115 model=1/180/115 status= told="},
        {"mattingOff", input0("29,30,31", (R"("29":false,"30":0,)" + matting(180)).c_str(), "accepted"),
         "input=0 page=0/180/115 model=0/180/115 status= told="},
        // A hue typed without Enter when the pop-up closes: the box losing the focus gives
        // it to the input once.
        {"closedHalfTyped", input0("18", R"("18":90)", "accepted"), colour(50, 50, 100, 90, 75, "1.00")},
    };
    expectSteps(run, steps);
    expectConnectorReads(run, "presetChosen");
    expectConnectorReads(run, "customApplied");
    expectConnectorReads(run, "advancedApplied");
    for (const char* picture : {"steps-colour", "steps-general", "steps-advanced"}) {
        EXPECT_TRUE(drawn(run, picture)) << picture;
    }
}

TEST(LindorSteps, eachValueTheDeviceRefusesIsSentOnceAndThePageShowsWhatItHolds)
{
    const StepsRun run = runSteps("pages", {"--refuse", "Update:Model::Input"}, "refused");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    dragged(run, "contrastDragged", "22", true, "refused", 3);
    dragged(run, "saturationDragged", "20", false, "refused");
    const std::string held = colour(50, 50, 100, 0, 50, "1.00");
    const std::string general = "input=0 crop=0/0,0,64x64 lock=0 hdcp=0 name=Input 1-1 model=0/0,0,0x0/0/Input 1-1 status= told=";
    const std::string mattingHeld = "input=0 page=0/180/115 model=0/180/115 status= told=";
    // The demo input's 1920 x 1080 at 60 Hz, as the Advanced editor and the model show it.
    const char* const kHeld = "2200/1920/88/44x1125/1080/4/5@60";
    const std::vector<Step> steps{
        // The refused preset resolution once; the bar keeps the timing the device holds.
        {"presetShown", "", "input=0 bar=Input 1-1 flat=0 preset=1920x1080@60Hz model=1920x1080 status= told="},
        {"presetChosen", "Update Model::Input 0 {5} " + std::string(kTiming) + " refused",
         "input=0 bar=Input 1-1 flat=0 preset=1920x1080@60Hz model=1920x1080 status= told="},
        {"colourShown", "", held},
        {"contrastDragged", emu::changesWithVerdicts(run.actions, "contrastDragged"), held},
        {"contrastReset", rgb("22", 50, "refused"), held},
        {"brightnessPlus", rgb("21", 51, "refused"), held},
        {"brightnessReset", rgb("21", 50, "refused"), held},
        // The refused gamma once: its box shows the gamma the device holds, and losing the
        // focus sends nothing again.
        {"gammaTyped", input0("19", R"("19":2.2)", "refused"), held},
        {"gammaLeft", "", held},
        {"hueMinus", input0("18", R"("18":-1)", "refused"), held},
        {"hueTyped", input0("18", R"("18":-180)", "refused"), held},
        {"saturationDragged", emu::changesWithVerdicts(run.actions, "saturationDragged"), held},
        {"colourReset",
         input0("19", R"("19":1)", "refused") + " | " + input0("18", R"("18":0)", "refused") + " | "
             + input0("20", R"("20":50)", "refused"),
         held},
        {"saturationLeftForRow", input0("20", R"("20":75)", "refused"), colour(50, 50, 100, 0, 50, "1.00", 1)},
        {"rowBack", "", held},
        // The custom timing refused once; the page goes back to the timing the device holds.
        {"timingShown", "", "page=1920x1080@60 model=1920x1080@60 status= told="},
        {"customTyped", "", "page=1024x768@60 model=1920x1080@60 status= told="},
        {"customApplied", "Update Model::Input 0 {5} " + std::string(kCustom) + " refused",
         "page=1920x1080@60 model=1920x1080@60 status= told="},
        // The Advanced editor's timing refused once; the page shows the timing the device
        // holds, and Apply again sends that timing once, refused as well.
        {"advancedTicked", "", advanced(kHeld, kHeld)},
        {"advancedTyped", "", advanced("2200/1920/40/44x1125/1080/4/3@60", kHeld)},
        {"advancedApplied", timing("148.5,2200,196,0,1920,0,40,44,0,1125,38,0,1080,0,4,3,0,60", "refused"),
         advanced(kHeld, kHeld)},
        {"advancedAgain", timing("148.5,2200,148,0,1920,0,88,44,0,1125,36,0,1080,0,4,5,0,60", "refused"),
         advanced(kHeld, kHeld)},
        // The refused polarity: sent once, and the radio shows the device's plus again.
        {"polarityChosen", "", polarity(kHeld, kHeld, "1/0", "0/0")},
        {"polarityApplied", timing("148.5,2200,148,1,1920,0,88,44,0,1125,36,0,1080,0,4,5,0,60", "refused"),
         polarity(kHeld, kHeld, "0/0", "0/0")},
        {"advancedOverApplied", "", advanced(kHeld, kHeld, kOverBand)},
        // Crop stays off: its editor stays disabled, so the typed sizes send nothing.
        {"generalShown", "", general},
        {"cropCaption", input0("15", R"("15":true)", "refused"), general},
        {"cropWidth", "", general},
        {"cropWidthSmaller", "", general},
        // The caption again: crop on asked for again, refused.
        {"cropCaptionOff", input0("15", R"("15":true)", "refused"), general},
        {"hdcpCaption", input0("3", R"("3":true)", "refused"), general + "Failed to set HDCP. Please try again."},
        // The name left for another row: refused once, told once; the multiviewer's window
        // keeps the label the device holds, not sent again.
        {"nameLeftForRow",
         input0("0", R"("0":"Studio")", "refused"),
         "input=1 crop=0/0,0,64x64 lock=0 hdcp=0 name=Input 1-2 model=0/0,0,0x0/0/Input 1-2 status= told=Fail to modify the input name."},
        {"nameRowBack", "", general},
        {"nameConfirmedUnchanged", "", general},
        {"mattingShown", "", mattingHeld},
        {"mattingOn", input0("29,30,31", (R"("29":true,"30":0,)" + matting(180)).c_str(), "refused"), mattingHeld},
        {"thresholdTyped", "", mattingHeld},
        {"mattingOff", input0("29,30,31", (R"("29":true,"30":0,)" + matting(180)).c_str(), "refused"), mattingHeld},
        // The hue left typed when the pop-up closes: refused once; the page shows the hue
        // the device holds.
        {"closedHalfTyped", input0("18", R"("18":90)", "refused"), held},
    };
    expectSteps(run, steps);
    expectConnectorReads(run, "presetChosen");
    expectConnectorReads(run, "customApplied");
    expectConnectorReads(run, "advancedApplied");
}

TEST(LindorSteps, aDeviceThatStopsAnsweringGetsEachEditOnceAndThePageShowsWhatItConfirmed)
{
    // The window's start-up is answered in full (its records, as the take tests count them).
    const StepsRun run = runSteps("mute", {"--mute-after", "42"}, "mute");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    EXPECT_TRUE(run.report.contains("records=tilesShown 127.0.0.2:42")) << all(run.report) << run.err;
    const std::string held = "input=0 page=50/50/100/0/50 box=1.00 model=50/50/100/0/50";
    const std::vector<Step> steps{
        {"colourShown", "", held + " status= told="},
        // The first unanswered edit: the status bar says the device did not answer.
        {"saturationMuted", input0("20", R"("20":51)", "unanswered"),
         held + " status=Change on the device,Device response timed out told="},
        {"contrastResetMuted", rgb("22", 50, "unanswered"), held + " status= told="},
        {"hdcpShown", "", "hdcp=0 model=0 modal=Core::PropertyPopupPlaceHolder status= told="},
        // HDCP tells with its box, once.
        {"hdcpMuted", input0("3", R"("3":true)", "unanswered"),
         "hdcp=0 model=0 modal=Core::PropertyPopupPlaceHolder status= told=Failed to set HDCP. Please try again."},
    };
    expectSteps(run, steps);
    EXPECT_TRUE(drawn(run, "mute-general"));
}

// The matting record of a colour key: its thresholds, pick point and key colour.
std::string keyRecord(int x, int y, int r, int g, int b, const char* background = "0.2", const char* foreground = "20",
                      int type = 1)
{
    return QStringLiteral(R"("31":{"fields":[180,115,1,%1,%2,%3,%4,%5,%6,%7,0,%8],"type":"MattingParamer"})")
        .arg(QLatin1String(background), QLatin1String(foreground))
        .arg(x)
        .arg(y)
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(type)
        .toStdString();
}

std::string keyOn(int x, int y, int r, int g, int b, const char* background = "0.2", const char* foreground = "20")
{
    return input0("29,30,31", (R"("29":true,"30":1,)" + keyRecord(x, y, r, g, b, background, foreground)).c_str(), "accepted");
}

std::string pointSent(int x, int y)
{
    return input0("32", (R"("32":{"point":[)" + std::to_string(x) + "," + std::to_string(y) + "]}").c_str(), "accepted");
}

TEST(LindorSteps, aColourKeyPickedCancelledAndResetReachesTheDeviceOnceInOrder)
{
    const StepsRun run = runSteps("keying", {}, "keying");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    // The point a quarter into the 1920 x 1080 picture, and the colour the emulated device
    // finds there (red x, green y, blue 128).
    const QString picked = QString::fromStdString(emu::reportedAt(run.report, "picked")).section(' ', 1, 1).mid(5);
    const QStringList at = picked.section('/', 0, 0).split(',');
    ASSERT_EQ(at.size(), 2) << all(run.report);
    const int x = at[0].toInt(), y = at[1].toInt();
    EXPECT_NEAR(x, 480, 12) << all(run.report);
    EXPECT_NEAR(y, 270, 12) << all(run.report);
    const int r = x % 256, g = y % 256;
    const auto shown = [](bool pick, int px, int py, int pr, int pg, int pb, int mx, int my, int mr, int mg, int mb,
                          const char* key = "0.2/20", const char* type = "") {
        return QStringLiteral("pick=%1 page=%2,%3/%4,%5,%6 model=%7,%8/%9,%10,%11 key=%12%13 status= told=")
            .arg(pick)
            .arg(px)
            .arg(py)
            .arg(pr)
            .arg(pg)
            .arg(pb)
            .arg(mx)
            .arg(my)
            .arg(mr)
            .arg(mg)
            .arg(mb)
            .arg(QLatin1String(key), QLatin1String(type))
            .toStdString();
    };
    const std::string query = "Query Model::Input 0 {33}";
    const std::vector<Step> steps{
        {"keyingShown", "", shown(false, 960, 540, 0, 255, 0, -1, -1, 0, 255, 0)},
        // Matting on, then the colour cutout: the switch, type and record each time.
        {"colourCutout",
         input0("29,30,31", (R"("29":true,"30":0,)" + matting(180)).c_str(), "accepted") + " | "
             + keyOn(-1, -1, 0, 255, 0),
         shown(false, 960, 540, 0, 255, 0, -1, -1, 0, 255, 0)},
        // Pickup: the cutout held, the picture's centre, the colour the device finds there.
        {"pickup", keyOn(-1, -1, 0, 255, 0) + " | " + pointSent(960, 540),
         shown(true, 960, 540, 960 % 256, 540 % 256, 128, 960, 540, 960 % 256, 540 % 256, 128)},
        {"picked", pointSent(x, y), shown(true, x, y, r, g, 128, x, y, r, g, 128)},
        {"pickApplied", keyOn(x, y, r, g, 128), shown(false, x, y, r, g, 128, x, y, r, g, 128)},
        // A typed X or Y goes out once with Enter, as the point alone: no colour is read.
        {"pickupAgain", keyOn(x, y, r, g, 128) + " | " + pointSent(960, 540),
         shown(true, 960, 540, 960 % 256, 540 % 256, 128, 960, 540, 960 % 256, 540 % 256, 128)},
        {"xTyped", pointSent(100, 540), shown(true, 100, 540, 960 % 256, 540 % 256, 128, 100, 540, 960 % 256, 540 % 256, 128)},
        {"yTyped", pointSent(100, 200), shown(true, 100, 200, 960 % 256, 540 % 256, 128, 100, 200, 960 % 256, 540 % 256, 128)},
        // Cancel: the applied point once, then the applied key.
        {"pickCancelled", pointSent(x, y) + " | " + keyOn(x, y, r, g, 128), shown(false, x, y, r, g, 128, x, y, r, g, 128)},
        // The key's Reset: the key as held, then the default thresholds, key colour and point.
        {"colourKeyReset", keyOn(x, y, r, g, 128) + " | " + input0("31", keyRecord(960, 540, 0, 255, 0).c_str(), "accepted"),
         shown(false, 960, 540, 0, 255, 0, 960, 540, 0, 255, 0)},
        // Each typed threshold once, with the key as it stands.
        {"backgroundTyped", input0("31", keyRecord(960, 540, 0, 255, 0, "1.5").c_str(), "accepted"),
         shown(false, 960, 540, 0, 255, 0, 960, 540, 0, 255, 0, "1.5/20")},
        {"foregroundTyped", input0("31", keyRecord(960, 540, 0, 255, 0, "1.5", "35").c_str(), "accepted"),
         shown(false, 960, 540, 0, 255, 0, 960, 540, 0, 255, 0, "1.5/35")},
        // A pick left for the brightness cutout: the pick is cancelled first (the applied
        // point and key back on the device), then the brightness cutout with the same record.
        {"pickupForType", keyOn(960, 540, 0, 255, 0, "1.5", "35") + " | " + pointSent(960, 540),
         shown(true, 960, 540, 960 % 256, 540 % 256, 128, 960, 540, 960 % 256, 540 % 256, 128, "1.5/35", " type=1/1")},
        {"pickedForType", pointSent(x, y), shown(true, x, y, r, g, 128, x, y, r, g, 128, "1.5/35", " type=1/1")},
        {"typeDuringPick",
         pointSent(960, 540) + " | " + keyOn(960, 540, 0, 255, 0, "1.5", "35") + " | "
             + input0("29,30,31", (R"("29":true,"30":0,)" + keyRecord(960, 540, 0, 255, 0, "1.5", "35", 0)).c_str(), "accepted"),
         shown(false, 960, 540, 0, 255, 0, 960, 540, 0, 255, 0, "1.5/35", " type=0/0")},
        {"colourAgain", keyOn(960, 540, 0, 255, 0, "1.5", "35"),
         shown(false, 960, 540, 0, 255, 0, 960, 540, 0, 255, 0, "1.5/35", " type=1/1")},
        {"pickedForClose", keyOn(960, 540, 0, 255, 0, "1.5", "35") + " | " + pointSent(960, 540) + " | " + pointSent(x, y),
         shown(true, x, y, r, g, 128, x, y, r, g, 128, "1.5/35", " type=1/1")},
        // The pop-up closed during the pick cancels it, once: the applied point and key back.
        {"closedDuringPick", pointSent(960, 540) + " | " + keyOn(960, 540, 0, 255, 0, "1.5", "35"),
         "pick=0 model=960,540/0,255,0 status= told="},
    };
    expectSteps(run, steps);
    for (const char* step : {"pickup", "picked", "pickupAgain", "pickupForType", "pickedForType"}) {
        EXPECT_EQ(emu::count(emu::actionNamed(run.actions, QLatin1String(step)).records, QString::fromStdString(query)), 1) << step;
    }
    for (const char* step : {"xTyped", "yTyped", "pickCancelled", "colourKeyReset", "backgroundTyped", "foregroundTyped",
                             "typeDuringPick", "closedDuringPick"}) {
        EXPECT_EQ(emu::count(emu::actionNamed(run.actions, QLatin1String(step)).records, QString::fromStdString(query)), 0) << step;
    }
    EXPECT_TRUE(drawn(run, "keying-matting"));
}

TEST(LindorSteps, anotherInputChosenInThePopupGetsItsColourCropAndTimingOnce)
{
    const std::string held = colour(50, 50, 100, 0, 50, "1.00", 1);
    const std::string cropOff = cropAt("0/0,0,64x64", "0/0,0,0x0");
    const std::vector<RowsCase> cases{
        {"rows",
         {},
         {{"rowChosen", "", held},
          {"gammaPlus", inputAt(1, "19", R"("19":1.01)", "accepted"), colour(50, 50, 101, 0, 50, "1.01", 1)},
          {"contrastTyped", rgb("22", 70, "accepted", 1), colour(70, 50, 101, 0, 50, "1.01", 1)},
          {"cropShown", "", cropOff},
          {"cropOn", inputAt(1, "15", R"("15":true)", "accepted"), cropAt("1/0,0,64x64", "1/0,0,0x0")},
          {"cropX", "Update Model::Input 1 {13,14} {\"13\":{\"rect\":[100,0,64,64]},\"14\":{\"rect\":[521,0,333,593]}} accepted",
           cropAt("1/100,0,64x64", "1/100,0,64x64")},
          {"cropY", "Update Model::Input 1 {13,14} {\"13\":{\"rect\":[100,40,64,64]},\"14\":{\"rect\":[521,370,333,593]}} accepted",
           cropAt("1/100,40,64x64", "1/100,40,64x64")},
          {"cropReset", "Update Model::Input 1 {13,14} {\"13\":{\"rect\":[0,0,1920,1080]},\"14\":{\"rect\":[0,0,10000,10000]}} accepted",
           cropAt("1/0,0,1920x1080", "1/0,0,1920x1080")},
          {"cropOff", inputAt(1, "15", R"("15":false)", "accepted"), cropAt("0/0,0,1920x1080", "0/0,0,1920x1080")},
          {"timingShown", "", timingAt("1920x1080@60", "1920x1080@60")},
          {"rateChosen", "", timingAt("1280x720@50", "1920x1080@60")},
          {"rateApplied", inputAt(1, "5", kCvt50, "accepted"), timingAt("1280x720@50", "1280x720@50")}}},
        {"rows-refused",
         {"--refuse", "Update:Model::Input"},
         {{"rowChosen", "", held},
          {"gammaPlus", inputAt(1, "19", R"("19":1.01)", "refused"), held},
          {"contrastTyped", rgb("22", 70, "refused", 1), held},
          {"cropShown", "", cropOff},
          // Crop stays off: its editor and Reset stay disabled, so they send nothing.
          {"cropOn", inputAt(1, "15", R"("15":true)", "refused"), cropOff},
          {"cropX", "", cropOff},
          {"cropReset", "", cropOff},
          {"cropOff", inputAt(1, "15", R"("15":true)", "refused"), cropOff},
          {"timingShown", "", timingAt("1920x1080@60", "1920x1080@60")},
          {"rateApplied", inputAt(1, "5", kCvt50, "refused"), timingAt("1920x1080@60", "1920x1080@60")}}},
    };
    for (const RowsCase& c : cases) {
        const StepsRun run = runSteps("rows", c.options, c.folder);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_TRUE(run.report.contains("done")) << c.folder << ": " << all(run.report) << run.err;
        for (const QString& line : run.report) {
            EXPECT_FALSE(line.startsWith("no") || line.startsWith("timeout")) << c.folder << ": " << all(run.report);
        }
        SCOPED_TRACE(c.folder);
        expectSteps(run, c.steps);
        expectConnectorReads(run, "rateApplied");
    }
}

} // namespace
