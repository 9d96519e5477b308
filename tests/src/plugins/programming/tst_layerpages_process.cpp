// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device; the layer pop-up driver's "pages" steps: in the pop-up of
// "Layer 1", the colour page (each control once, both resets), the layout page (position
// and size typed, a ratio button, a custom ratio, the lock, Reset) and the general page's
// mask (on, a band dragged, Reset, off) and border (on, width, colour, off). Each step's
// records are checked; on a device that refuses layer updates each edit goes once, is
// refused, and the page shows what the device holds. The "stepped" steps: the layout page's
// window stepped by its minus and plus buttons, and on the input page the source switched to
// passive and back, with the layer colour typed and reset in between. The "general" steps:
// the general page's vertical flip and back, the background ticked and cleared, and the
// mask's top, bottom and right widths typed. The "border" steps: the general page's soft
// border, its width and height typed, their ratio locked and a width typed again, the colour's
// Reset, the colour panel cancelled and then a colour taken from it, and the border off.
// Needs a network of its own (root).
// Pictures go to <build>/test-output/programming/layerpages/<session>/.
#include "stepsession.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct Session : tiventest::StepSession
{
    QJsonObject keys(const QString& step, int index = 0) const
    {
        return emu::keysOf(changes(step).at(index).toObject());
    }
};

Session runSession(const QString& name, const QStringList& extra, const QString& steps = QStringLiteral("pages"))
{
    return {tiventest::runStepSession(QStringLiteral("layerpages/") + name, QStringLiteral(DRIVER_FOLDER),
                                      "TIVEN_LAYERPOPUP_DRIVE", "TIVEN_LAYERPOPUP_STEPS", steps, extra)};
}

// The shown values and the model's, as the step's line gives them.
QString part(const QString& line, const char* name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=(.*?)( [a-z]+=|$)").arg(QLatin1String(name)));
    return re.match(line).captured(1);
}

struct Step
{
    const char* name;
    const char* records; // "{keys}" of each record, " | " between them
    const char* shown;   // what the page shows (and so the model holds) afterwards
};

// One session's steps: which records the device got (layer key 1), as the verdict says.
void expectSteps(const Session& s, const std::vector<Step>& steps, const QString& verdict)
{
    for (const Step& step : steps) {
        QStringList expected;
        for (const QString& keys : QString::fromLatin1(step.records).split(" | ", Qt::SkipEmptyParts))
            expected << (keys.startsWith('U') || keys.startsWith('B') ? keys : "Batch Model::Layer 1 " + keys) + "/" + verdict;
        EXPECT_EQ(s.edits(step.name).join(" | "), expected.join(" | ")) << s.describe(step.name);
        EXPECT_TRUE(s.line(step.name).contains(QStringLiteral("shown=%1 ").arg(QLatin1String(step.shown)))) << s.describe(step.name);
    }
}

// The status bar told the user at each step whose edit the device refused, and only then.
void expectToldAtEachRefusal(const Session& s, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        const QString told = part(s.line(step.name), "told");
        EXPECT_EQ(told.contains("Refused"), *step.records != '\0') << s.describe(step.name);
    }
}

const char* kUpdate = "Update Model::Layer 1 {22,33,51}";

// The record's value of `key` in the step's `index`-th record.
QJsonValue valueOf(const Session& s, const QString& step, const char* key, int index = 0)
{
    return s.keys(step, index).value(QLatin1String(key));
}

// The step's window edit: the device got the window the layer holds afterwards, as its
// window and its source window, without the full-screen flag.
void expectWindowSentAsHeld(const Session& s, const char* step)
{
    const QJsonArray window = valueOf(s, step, "22").toObject().value("rect").toArray();
    ASSERT_EQ(window.size(), 4) << s.describe(step);
    const QString sent = QStringLiteral("%1,%2 %3x%4").arg(window[0].toInt()).arg(window[1].toInt())
                             .arg(window[2].toInt()).arg(window[3].toInt());
    EXPECT_EQ(part(s.line(step), "model").section(' ', 0, 1), sent) << s.describe(step);
    EXPECT_EQ(valueOf(s, step, "51"), valueOf(s, step, "22")) << s.describe(step);
    EXPECT_EQ(valueOf(s, step, "33"), QJsonValue(false)) << s.describe(step);
}


TEST(LayerPagesWindow, eachControlSendsItsRecordOnce)
{
    const Session s = runSession("taken", {});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    EXPECT_TRUE(s.report.contains("key=0")) << s.text();
    for (const char* name : {"layerpages-color.png", "layerpages-layout.png", "layerpages-maskLeft.png", "layerpages-borderColor.png"})
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    // Colour: contrast, brightness, hue, saturation, mono, reverse, then both resets; the
    // level keeps the stored red, green and blue.
    const std::vector<Step> steps = {
        {"contrast", "{38}", "70,50,0,50,0,0"},
        {"brightness", "{37}", "70,51,0,50,0,0"},
        {"hue", "{34}", "70,51,-30,50,0,0"},
        {"saturation", "{36}", "70,51,-30,49,0,0"},
        {"mono", "{52}", "70,51,-30,49,1,0"},
        {"reverse", "{53}", "70,51,-30,49,1,1"},
        {"brightnessReset", "{37}", "70,50,-30,49,1,1"},
        {"hueReset", "{34} | {36}", "70,50,0,50,1,1"},
        // Layout: the position, the size (its new shape's type follows in the model only), 16:9, a custom
        // ratio 2, the lock (model only), a locked width (height ⌈801 / 2⌉), Reset.
        {"x", "Update Model::Layer 1 {22,33,51}", "100,0 1920x1080 ratio=177"},
        {"width", "Update Model::Layer 1 {22,33,51}", "100,0 1000x1080 ratio=92"},
        {"ratio16:9", "{19,22}", "100,0 1920x1080 ratio=177"},
        {"custom", "{22,33,51}", "100,0 2160x1080 ratio=200"},
        {"lock", "", "100,0 2160x1080 ratio=200"},
        {"lockedWidth", "Update Model::Layer 1 {22,33,51}", "100,0 801x401 ratio=199"},
        {"unlock", "", "100,0 801x401 ratio=199"},
        {"reset", "{22,33,51}", "0,0 960x540 ratio=177"},
        // Mask: on (with its widths), a band dragged, Reset, off by its label.
        {"maskOn", "Update Model::Layer 1 {20,21}", "mask:1 left:0 soft:0 width:0 red:0"},
        {"maskReset", "Update Model::Layer 1 {21}", "mask:1 left:0 soft:0 width:0 red:0"},
        {"maskOff", "Update Model::Layer 1 {20}", "mask:0 left:0 soft:0 width:0 red:0"},
        // Border: soft (with the stored sizes and colour), width's plus, red typed, none.
        {"borderOn", "{10,11,12,9}", "mask:0 left:0 soft:1 width:0 red:0"},
        {"borderWidth", "{11}", "mask:0 left:0 soft:1 width:1 red:0"},
        {"borderColor", "{9}", "mask:0 left:0 soft:1 width:1 red:200"},
        {"borderOff", "{10}", "mask:0 left:0 soft:0 width:1 red:200"},
    };
    expectSteps(s, steps, "accepted");
    // The typed position and sizes go as the window the layer then holds.
    for (const char* step : {"x", "width", "lockedWidth"})
        expectWindowSentAsHeld(s, step);
    EXPECT_EQ(part(s.line("lockedWidth"), "locked"), "1") << s.text();
    EXPECT_EQ(part(s.line("unlock"), "locked"), "0") << s.text();
    EXPECT_EQ(part(s.line("reset"), "flat"), "16:9") << s.text();
    // The dragged band goes as mask widths only, growing, the last one the shown width.
    const QStringList drag = s.edits("maskLeft");
    ASSERT_FALSE(drag.isEmpty());
    EXPECT_EQ(drag.filter("Update Model::Layer 1 {21}/accepted").size(), drag.size()) << s.describe("maskLeft");
    const QJsonArray last = s.keys("maskLeft", drag.size() - 1).value("21").toObject().value("rect").toArray();
    const QString left = part(s.line("maskLeft"), "shown").section("left:", 1).section(' ', 0, 0);
    EXPECT_GT(left.toInt(), 0) << s.describe("maskLeft");
    ASSERT_EQ(last.size(), 4) << s.describe("maskLeft");
    EXPECT_EQ(QString::number(last[0].toInt()), left) << s.describe("maskLeft");
}

TEST(LayerPagesWindow, refusedEditsLeaveThePagesShowingTheDevice)
{
    const Session s = runSession("refused", {"--refuse", "Update:Model::Layer"});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    // Each edit goes once and is refused; looked at again, each page shows what the device
    // holds (the values it started with); with the border left off, its editors stay
    // disabled and send nothing.
    const char* colour = "50,50,0,50,0,0";
    const char* layout = "0,0 1920x1080 ratio=177";
    const char* general = "mask:0 left:0 soft:0 width:0 red:0";
    const std::vector<Step> steps = {
        {"contrast", "{38}", colour}, {"brightness", "{37}", colour}, {"hue", "{34}", colour},
        {"saturation", "{36}", colour}, {"mono", "{52}", colour}, {"reverse", "{53}", colour},
        {"brightnessReset", "{37}", colour}, {"hueReset", "{34} | {36}", colour},
        {"x", kUpdate, layout}, {"width", kUpdate, layout}, {"ratio16:9", "{19,22}", layout},
        {"custom", "{22,33,51} | {22,33,51}", layout}, {"lock", "", layout}, {"lockedWidth", kUpdate, layout},
        {"reset", "{22,33,51}", layout},
        {"maskOn", "Update Model::Layer 1 {20,21}", general}, {"maskLeft", "", general}, {"maskReset", "", general},
        {"borderOn", "{10,11,12,9}", general}, {"borderWidth", "", general}, {"borderColor", "", general},
    };
    expectSteps(s, steps, "refused");
    // The user is told in the status bar at each refused edit, and only then.
    expectToldAtEachRefusal(s, steps);
}

TEST(LayerPagesWindow, steppedWindowAndSourceSwitchGoOnceInTheOperatorsOrder)
{
    const Session s = runSession("stepped", {}, QStringLiteral("stepped"));
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const char* name : {"layerpages-layoutStepped.png", "layerpages-inputOpacity.png"}) {
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    }
    // Layout: one step of the height's minus, then one of Y's plus, each its new window once
    // (the model's afterwards).
    EXPECT_TRUE(s.line("layoutStart").contains("shown=0,0 1920x1080 ")) << s.text();
    const std::vector<Step> layout = {
        {"heightMinus", kUpdate, "0,0 1920x1079"},
        {"yPlus", kUpdate, "0,1 1920x1079"},
    };
    expectSteps(s, layout, "accepted");
    for (const char* step : {"heightMinus", "yPlus"})
        expectWindowSentAsHeld(s, step);
    // Input: the layer shows its input; "Passive" sends the passive source with the input's
    // key number; the colour typed goes as the whole colour, once per edit (opacity in
    // percent of the alpha); Reset is opaque black; "Passive" cleared gives the input back;
    // with the input the red box is locked and sends nothing.
    const QString start = part(s.line("inputStart"), "model");
    ASSERT_TRUE(start.startsWith("source:1:")) << s.text();
    const int input = start.section(':', 2, 2).section(' ', 0, 0).toInt();
    const std::vector<Step> source = {
        {"passiveOn", "{43}", "passive:1"},
        {"red", "{32}", "passive:1 red:200"},
        {"opacity", "{32}", "passive:1 red:200 opacity:40 redEnabled:1"},
        {"colorReset", "{32}", "passive:1 red:0 opacity:100 redEnabled:1"},
        {"passiveOff", "{42}", "passive:0 red:0 opacity:100 redEnabled:0"},
        {"redWithInput", "", "passive:0 red:0 opacity:100 redEnabled:0"},
    };
    expectSteps(s, source, "accepted");
    EXPECT_EQ(valueOf(s, "passiveOn", "43"), QJsonValue(input)) << s.describe("passiveOn");
    EXPECT_TRUE(part(s.line("passiveOn"), "model").startsWith(QStringLiteral("source:0:%1 ").arg(input))) << s.text();
    const char* colours[][2] = {{"red", "#ffc8"}, {"opacity", "#66c8"}, {"colorReset", "#ff000000"}};
    for (const auto& c : colours) {
        const QString sent = valueOf(s, c[0], "32").toObject().value("color").toString();
        EXPECT_TRUE(sent.startsWith(QLatin1String(c[1]))) << s.describe(c[0]);
        EXPECT_EQ(part(s.line(c[0]), "model").section("color:", 1), sent) << s.describe(c[0]);
    }
    const QJsonObject back = valueOf(s, "passiveOff", "42").toObject().value("object").toObject();
    EXPECT_EQ(back.value("class").toString(), "Model::Input") << s.describe("passiveOff");
    EXPECT_EQ(back.value("key").toInt(-1), input) << s.describe("passiveOff");
    EXPECT_TRUE(part(s.line("passiveOff"), "model").startsWith(QStringLiteral("source:1:%1 ").arg(input))) << s.text();
}

TEST(LayerPagesWindow, refusedStepsAndSourceSwitchLeaveThePagesShowingTheDevice)
{
    const Session s = runSession("steppedRefused", {"--refuse", "Update:Model::Layer"}, QStringLiteral("stepped"));
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    // Each step goes once and is refused, and is told; looked at again, the pages show what
    // the device holds: the window as it was, the input as the source (so red, green, blue
    // and Reset stay locked and send nothing, while the opacity stays open).
    const char* layout = "0,0 1920x1080";
    const char* input = "passive:0 red:0 opacity:100 redEnabled:0";
    const std::vector<Step> steps = {
        {"heightMinus", kUpdate, layout}, {"yPlus", kUpdate, layout},
        {"passiveOn", "{43}", input}, {"red", "", input}, {"opacity", "{32}", input},
        {"colorReset", "", input}, {"passiveOff", "{43}", input}, {"redWithInput", "", input},
    };
    expectSteps(s, steps, "refused");
    expectToldAtEachRefusal(s, steps);
    EXPECT_TRUE(part(s.line("redWithInput"), "model").startsWith("source:1:")) << s.text();
}

// The mask widths a record's key 21 carries, as "left,top,right,bottom" (the rectangle goes
// as x, y, width and height).
QString maskSent(const Session& s, const QString& step)
{
    const QJsonArray r = valueOf(s, step, "21").toObject().value("rect").toArray();
    if (r.size() != 4)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2,%3,%4").arg(r[0].toInt()).arg(r[1].toInt())
        .arg(r[0].toInt() + r[2].toInt() - 1).arg(r[1].toInt() + r[3].toInt() - 1);
}

QString windowSent(const Session& s, const QString& step, int index)
{
    const QJsonArray r = valueOf(s, step, "22", index).toObject().value("rect").toArray();
    if (r.size() != 4)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2 %3x%4").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt()).arg(r[3].toInt());
}

TEST(LayerPagesWindow, flipBackgroundAndMaskEdgesGoOnceInTheOperatorsOrder)
{
    const Session s = runSession("general", {}, QStringLiteral("general"));
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const char* name : {"layerpages-backgroundOn.png", "layerpages-maskRight.png"}) {
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    }
    EXPECT_TRUE(s.line("generalStart").contains("shown=flip:0 background:0 mask:0 top:0 bottom:0 right:0 ")) << s.text();
    const std::vector<Step> steps = {
        // A flip goes as its two mirrors, then once more with its type.
        {"flipVertical", "{54,55} | {3,54,55}", "flip:2 background:0 mask:0"},
        {"flipNormal", "{54,55} | {3,54,55}", "flip:0 background:0 mask:0"},
        // The background: the PVW bus's background picture released and the layer put at
        // the bottom of the bus first, then it fills the screen; cleared, it is an 800 x 600
        // window at the top left.
        {"backgroundOn", "Batch Model::Screen 0 {34} | Update Model::Screen 0 {21} | Update Model::Layer 1 {22,25,33}", "flip:0 background:1 mask:0"},
        {"backgroundOff", "Update Model::Layer 1 {22,25,33}", "flip:0 background:0 mask:0"},
        // The mask: on with its widths, each width typed as the four widths, off alone.
        {"maskOn", "Update Model::Layer 1 {20,21}", "flip:0 background:0 mask:1 top:0 bottom:0 right:0"},
        {"maskTop", "Update Model::Layer 1 {21}", "flip:0 background:0 mask:1 top:20 bottom:0 right:0"},
        {"maskBottom", "Update Model::Layer 1 {21}", "flip:0 background:0 mask:1 top:20 bottom:30 right:0"},
        {"maskRight", "Update Model::Layer 1 {21}", "flip:0 background:0 mask:1 top:20 bottom:30 right:40"},
        {"maskOff", "Update Model::Layer 1 {20}", "flip:0 background:0 mask:0 top:20 bottom:30 right:40"},
    };
    expectSteps(s, steps, "accepted");
    // The flips' values: the mirrors of the button, then its type.
    const struct { const char* step; bool hor, vert; int type; } flips[] = {
        {"flipVertical", false, true, 2}, {"flipNormal", false, false, 0}};
    for (const auto& f : flips) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(valueOf(s, f.step, "54", i), QJsonValue(f.hor)) << s.describe(f.step);
            EXPECT_EQ(valueOf(s, f.step, "55", i), QJsonValue(f.vert)) << s.describe(f.step);
        }
        EXPECT_EQ(valueOf(s, f.step, "3", 1).toInt(-1), f.type) << s.describe(f.step);
        EXPECT_TRUE(part(s.line(f.step), "model").startsWith(QStringLiteral("hv:%1%2 ").arg(int(f.hor)).arg(int(f.vert))))
            << s.text();
    }
    // The background's window and flag, and the model's afterwards.
    const struct { const char* step; int index; bool on; const char* window; } backgrounds[] = {
        {"backgroundOn", 2, true, "0,0 3840x2160"}, {"backgroundOff", 0, false, "0,0 800x600"}};
    for (const auto& b : backgrounds) {
        EXPECT_EQ(valueOf(s, b.step, "25", b.index), QJsonValue(b.on)) << s.describe(b.step);
        EXPECT_EQ(valueOf(s, b.step, "33", b.index), QJsonValue(false)) << s.describe(b.step);
        EXPECT_EQ(windowSent(s, b.step, b.index), b.window) << s.describe(b.step);
        EXPECT_TRUE(part(s.line(b.step), "model").contains(QStringLiteral("background:%1 window:%2 ").arg(int(b.on)).arg(QLatin1String(b.window))))
            << s.text();
    }
    // The mask widths sent: each edit keeps the bands typed before it; the model holds them.
    const char* masks[][2] = {{"maskOn", "0,0,0,0"}, {"maskTop", "0,20,0,0"}, {"maskBottom", "0,20,0,30"}, {"maskRight", "0,20,40,30"}};
    for (const auto& m : masks) {
        EXPECT_EQ(maskSent(s, m[0]), m[1]) << s.describe(m[0]);
        EXPECT_TRUE(part(s.line(m[0]), "model").endsWith(QStringLiteral("mask:1 %1").arg(QLatin1String(m[1])))) << s.text();
    }
    EXPECT_EQ(valueOf(s, "maskOn", "20"), QJsonValue(true)) << s.describe("maskOn");
    EXPECT_EQ(valueOf(s, "maskOff", "20"), QJsonValue(false)) << s.describe("maskOff");
}

TEST(LayerPagesWindow, refusedFlipBackgroundAndMaskLeaveThePageShowingTheDevice)
{
    const Session s = runSession("generalRefused", {"--refuse", "Update:Model::Layer"}, QStringLiteral("general"));
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    // A refused flip sends no second record and springs back, so "Normal" is still checked
    // and sends nothing; the refused mask springs back, leaving its widths locked.
    const char* shown = "flip:0 background:0 mask:0 top:0 bottom:0 right:0";
    const std::vector<Step> steps = {
        {"flipVertical", "{54,55}", shown}, {"flipNormal", "", shown},
        {"maskOn", "Update Model::Layer 1 {20,21}", shown}, {"maskTop", "", shown},
        {"maskBottom", "", shown}, {"maskRight", "", shown},
    };
    expectSteps(s, steps, "refused");
    expectToldAtEachRefusal(s, steps);
    // The refused background is told and the box shows the layer as it is.
    EXPECT_EQ(s.edits("backgroundOn").filter("Model::Layer 1").join(" | "), "Update Model::Layer 1 {22,25,33}/refused")
        << s.describe("backgroundOn");
    EXPECT_TRUE(s.line("backgroundOn").contains("shown=flip:0 background:0 ")) << s.describe("backgroundOn");
    EXPECT_TRUE(part(s.line("backgroundOn"), "told").contains("Refused")) << s.describe("backgroundOn");
}

// The value of `key` the step's `index`-th record carried: a colour as its "#aarrggbb".
QString sentText(const Session& s, const char* step, const char* key, int index = 0)
{
    const QJsonValue v = valueOf(s, step, key, index);
    return v.isObject() ? v.toObject().value("color").toString() : v.toVariant().toString();
}

TEST(LayerPagesWindow, borderKindSizesAndColourGoOnceInTheOperatorsOrder)
{
    const Session s = runSession("border", {}, QStringLiteral("border"));
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    EXPECT_FALSE(s.report.contains("colorDialog=none")) << s.text();
    for (const char* name : {"layerpages-borderLockedWidth.png", "layerpages-borderPanel.png"}) {
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    }
    EXPECT_TRUE(s.line("borderStart").contains("shown=soft:0 ")) << s.text();
    // "Soft" carries the stored sizes and colour; a width or height typed goes alone until
    // the lock, which the device never hears of; locked, a width goes, then the pair the
    // ratio gives; unlocked again, a width goes alone. The colour's Reset and the colour taken from the panel go once each, the
    // cancelled panel not at all; "None" goes alone.
    const std::vector<Step> steps = {
        {"borderSoft", "{10,11,12,9}", "soft:1 width:0 height:0 heightEnabled:1 locked:0"},
        {"borderWidth", "{11}", "soft:1 width:20 height:0 heightEnabled:1 locked:0"},
        {"borderHeight", "{12}", "soft:1 width:20 height:8 heightEnabled:1 locked:0"},
        {"borderLock", "", "soft:1 width:20 height:8 heightEnabled:0 locked:1"},
        {"borderLockedWidth", "{11} | {11,12}", "soft:1 width:30 height:12 heightEnabled:0 locked:1"},
        {"borderUnlock", "", "soft:1 width:30 height:12 heightEnabled:1 locked:0"},
        {"borderUnlockedWidth", "{11}", "soft:1 width:40 height:12 heightEnabled:1 locked:0"},
        {"borderColorReset", "{9}", "soft:1 width:40 height:12 heightEnabled:1 locked:0 color:#323232"},
        {"borderPanelCancel", "", "soft:1 width:40 height:12 heightEnabled:1 locked:0 color:#323232"},
        {"borderPanelChosen", "{9}", "soft:1 width:40 height:12 heightEnabled:1 locked:0 color:#0a141e"},
        {"borderNone", "{10}", "soft:0 width:40 height:12"},
    };
    expectSteps(s, steps, "accepted");
    const struct { const char* step; int index; const char* key; const char* sent; } values[] = {
        {"borderSoft", 0, "10", "1"}, {"borderSoft", 0, "11", "0"}, {"borderSoft", 0, "12", "0"},
        {"borderWidth", 0, "11", "20"}, {"borderHeight", 0, "12", "8"},
        {"borderLockedWidth", 0, "11", "30"}, {"borderLockedWidth", 1, "11", "30"}, {"borderLockedWidth", 1, "12", "12"},
        {"borderUnlockedWidth", 0, "11", "40"},
        {"borderColorReset", 0, "9", "#ff323232"}, {"borderPanelChosen", 0, "9", "#ff0a141e"},
        {"borderNone", 0, "10", "0"},
    };
    for (const auto& v : values) {
        EXPECT_EQ(sentText(s, v.step, v.key, v.index), QLatin1String(v.sent)) << v.key << " " << s.describe(v.step);
    }
    // The lock and its ratio are kept by the layer itself.
    EXPECT_TRUE(part(s.line("borderLock"), "model").contains("lock:1 zoom:2.5 ")) << s.describe("borderLock");
    EXPECT_TRUE(part(s.line("borderUnlock"), "model").contains("lock:0 ")) << s.describe("borderUnlock");
    EXPECT_TRUE(part(s.line("borderPanelChosen"), "model").endsWith("color:#ff0a141e")) << s.describe("borderPanelChosen");
}

} // namespace
