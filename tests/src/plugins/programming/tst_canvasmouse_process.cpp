// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device: the canvas driver edits "Layer 1" on Screen 1's PVW with the
// mouse and the page's buttons (select, move, resize, align, stretch, restore, expand, full
// screen off and on, z order, zoom, a move on the zoomed view, close). For each step the
// test reads what the device received: which commands, how often, for which layer, with
// which values, and checks that the model, the geometry editors and the canvas show the
// same afterwards. Needs a network of its own (root). Pictures go to
// <build>/test-output/programming/canvasmouse/.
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
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// The report's line for a step: "<step>: window=... org=... fs=... z=... editors=... item=...".
QString stepLine(const QStringList& report, const QString& step)
{
    for (const QString& line : report)
        if (line.startsWith(step + QStringLiteral(": ")))
            return line;
    return {};
}

QString field(const QString& line, const QString& name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=([^ ]+( [0-9]+x[0-9]+)?)").arg(name));
    return re.match(line).captured(1);
}

// "x,y wxh" of a record's key-22 rectangle (or "x,y" of a point) as the device got it.
QString valueOf(const QJsonObject& keys, const char* key)
{
    const QJsonObject value = keys.value(QLatin1String(key)).toObject();
    const QJsonArray rect = value.value(QStringLiteral("rect")).toArray();
    if (rect.size() == 4)
        return QStringLiteral("%1,%2 %3x%4").arg(rect[0].toInt()).arg(rect[1].toInt()).arg(rect[2].toInt()).arg(rect[3].toInt());
    const QJsonArray point = value.value(QStringLiteral("point")).toArray();
    if (point.size() == 2)
        return QStringLiteral("%1,%2").arg(point[0].toDouble()).arg(point[1].toDouble());
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

class CanvasMouse : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty()) {
            s_skip = skip.toStdString();
            return;
        }
        s_install = new tiventest::TivenInstall;
        if (!s_install->isReady())
            return;
        Model::testing::installDemoCatalogues();
        const QString cache = s_install->path("settings/Bexwood/Tiven/DevicesOfOnline/127.0.0.2");
        QDir().mkpath(cache);
        QFile file(cache + "/127.0.0.2.json");
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(Model::testing::makeDemoDevice()->serailize()).toJson());
        file.close();

        QProcess emulator;
        emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString stateFile = s_install->path("tmp/devices.json");
        emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                       Model::testing::demoEmulatorArguments(s_install->path("emulator"))
                           + QStringList{"--state-file", stateFile});
        if (!emulator.waitForStarted(10000))
            return;
        const QString out = tiventest::testOutputSubfolder("programming", "canvasmouse");
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        QProcessEnvironment env = s_install->environment();
        env.insert("TIVEN_CANVAS_DRIVE", out);
        emu::nameEmulator(env, emulator.processId(), stateFile);
        env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
        const tiventest::TivenRun run = s_install->run(QStringLiteral(CANVASDRIVER_FOLDER), out, env);
        const QJsonObject state = emu::snapshot(emulator.processId(), stateFile);
        emulator.kill();
        emulator.waitForFinished(5000);
        s_report = run.report;
        s_err = run.err.right(3000).toStdString();
        s_exitCode = run.exitCode;
        s_actions = emu::actionsAt(state, run.report, "127.0.0.2");
        s_out = out;
    }

    static void TearDownTestSuite()
    {
        delete s_install;
        s_install = nullptr;
    }

    void SetUp() override
    {
        if (!s_skip.empty())
            GTEST_SKIP() << s_skip;
        ASSERT_TRUE(s_report.contains("done")) << reportText() << s_err;
    }

    static std::string reportText() { return s_report.join('|').toStdString(); }

    // The key number of the layer the driver edits.
    static int layerKey() { return field(s_report.filter("scale=").value(0), "key").toInt(); }

    // The one update of the edited layer with those keys ("{23}").
    static std::string layerUpdate(const char* keys)
    {
        return QStringLiteral("Update Model::Layer %1 %2").arg(layerKey()).arg(QLatin1String(keys)).toStdString();
    }

    static QJsonArray changesOf(const QString& step) { return emu::changes(emu::actionNamed(s_actions, step).records); }

    static std::string describe(const QString& step)
    {
        return step.toStdString() + ": " + emu::describeAll(changesOf(step)).join(" | ").toStdString() + " [" +
               stepLine(s_report, step).toStdString() + "]";
    }

    // The step's line agrees with itself: the model's window is what the editors and the
    // canvas show.
    static void expectShownAsModel(const QString& step)
    {
        const QString line = stepLine(s_report, step);
        ASSERT_FALSE(line.isEmpty()) << step.toStdString() << " " << reportText();
        EXPECT_EQ(field(line, "editors"), field(line, "window")) << line.toStdString();
        EXPECT_EQ(field(line, "item"), field(line, "window")) << line.toStdString();
    }

    // The checks of the session, one behaviour each (below).
    static void theWindowRunsTheWholeSessionAndWritesItsPictures();
    static void selectingALayerSendsOnlyItsMarks();
    static void aDragSendsTheFinalOriginPointOnce();
    static void aHandleResizeSendsTheNewWindowOnceAndEndsFullScreen();
    static void aCornerResizeSendsTheNewWindowOnceAndNoMoveAfterIt();
    static void thePageButtonsSendOneWindowUpdateEach();
    static void theFullScreenButtonAndExpandSendTheirWindowOnce();
    static void theZOrderButtonsSendOneScreenUpdateWhenTheOrderChanges();
    static void zoomSendsNothingAndADragOnTheZoomedViewMovesByWhatIsDrawn();
    static void theCloseButtonTakesTheLayerOffPvwOnce();

    static inline std::string s_skip;
    static inline tiventest::TivenInstall* s_install = nullptr;
    static inline QStringList s_report;
    static inline std::string s_err;
    static inline int s_exitCode = -1;
    static inline QList<emu::Action> s_actions;
    static inline QString s_out;
};

void CanvasMouse::theWindowRunsTheWholeSessionAndWritesItsPictures()
{
    EXPECT_EQ(s_exitCode, 0) << s_err;
    EXPECT_TRUE(s_report.contains("device=System1 online=1")) << reportText();
    EXPECT_TRUE(s_report.contains("selected=1")) << reportText();
    for (const QString& line : s_report) {
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("no")) << reportText();
    }
    for (const char* name : {"start.png", "moved.png", "resized.png", "restored.png", "expanded.png", "fullscreen.png",
                             "zoomed.png", "closed.png"})
        EXPECT_FALSE(QImage(s_out + "/" + name).isNull()) << name;
}

// A click selects the layer: the device hears only of the lamps and labels that mark the
// selection (the layer's key, its input's key, the multiviewer label), once each.
void CanvasMouse::selectingALayerSendsOnlyItsMarks()
{
    QStringList sent = emu::describeAll(changesOf("select"));
    sent.sort();
    const QStringList marks{"Update Model::Input 0 {26}", QStringLiteral("Update Model::Layer %1 {48}").arg(layerKey()),
                            "Update Model::MVRItem 3 {17}"};
    EXPECT_EQ(sent.join(" | ").toStdString(), marks.join(" | ").toStdString()) << describe("select");
    expectShownAsModel("select");
}

// The drag's steps reach the device as one update of the origin point, with the place the
// layer was let go; the page's editors and the canvas show the layer there.
void CanvasMouse::aDragSendsTheFinalOriginPointOnce()
{
    EXPECT_EQ(s_report.filter("item-moved=1").size(), 1) << reportText();
    const QJsonArray sent = changesOf("move");
    ASSERT_EQ(emu::describeAll(sent).join(" | ").toStdString(), layerUpdate("{23}")) << describe("move");
    const QString expected = s_report.filter("moved-expected=").value(0).section('=', 1).section(' ', 0, 0);
    EXPECT_EQ(valueOf(emu::keysOf(sent.first().toObject()), "23"), expected) << describe("move");
    const QString line = stepLine(s_report, "move");
    EXPECT_EQ(field(line, "window").section(' ', 0, 0), expected) << line.toStdString();
    EXPECT_EQ(field(line, "org"), expected) << line.toStdString();
    expectShownAsModel("move");
}

void CanvasMouse::aHandleResizeSendsTheNewWindowOnceAndEndsFullScreen()
{
    EXPECT_EQ(s_report.filter("item-resized=1").size(), 1) << reportText();
    const QJsonArray sent = changesOf("resize");
    ASSERT_EQ(emu::describeAll(sent).join(" | ").toStdString(), layerUpdate("{22,33,51}")) << describe("resize");
    const QJsonObject keys = emu::keysOf(sent.first().toObject());
    const QString line = stepLine(s_report, "resize");
    const QString moved = field(stepLine(s_report, "move"), "window");
    const QString size = s_report.filter("resized-expected=").value(0).section('=', 1).section(' ', 0, 0);
    EXPECT_EQ(valueOf(keys, "22"), moved.section(' ', 0, 0) + " " + size) << describe("resize");
    EXPECT_EQ(valueOf(keys, "51"), valueOf(keys, "22")) << describe("resize");
    EXPECT_EQ(field(line, "window"), valueOf(keys, "22")) << line.toStdString();
    EXPECT_EQ(field(line, "fs"), "0");
    expectShownAsModel("resize");
}

// The top-left handle moves the layer's corner: the new window goes to the device once,
// and the release that follows has no move of its own to send.
void CanvasMouse::aCornerResizeSendsTheNewWindowOnceAndNoMoveAfterIt()
{
    const QJsonArray sent = changesOf("resize-corner");
    ASSERT_EQ(emu::describeAll(sent).join(" | ").toStdString(), layerUpdate("{22,33,51}")) << describe("resize-corner");
    const QString expected = s_report.filter("corner-expected=").value(0).section('=', 1);
    EXPECT_EQ(valueOf(emu::keysOf(sent.first().toObject()), "22"), expected) << describe("resize-corner");
    const QString line = stepLine(s_report, "resize-corner");
    EXPECT_EQ(field(line, "window"), expected) << line.toStdString();
    EXPECT_EQ(field(line, "org"), expected.section(' ', 0, 0)) << line.toStdString();
    expectShownAsModel("resize-corner");
}

// Each page button: one update of the layer's window with the value the rule gives.
void CanvasMouse::thePageButtonsSendOneWindowUpdateEach()
{
    const auto window = [](const QString& step) { return field(stepLine(s_report, step), "window"); };
    const QString resized = window("resize-corner");
    const int w = resized.section(' ', 1).section('x', 0, 0).toInt();
    const int h = resized.section('x', 1).toInt();
    const int y = resized.section(',', 1).section(' ', 0, 0).toInt();
    const struct
    {
        const char* step;
        QString expected;
    } cases[] = {
        {"align-right", QStringLiteral("%1,%2 %3x%4").arg(3840 - w).arg(y).arg(w).arg(h)},
        {"align-center", QStringLiteral("%1,%2 %3x%4").arg(qRound(1920 - w * 0.5)).arg(qRound(1080 - h * 0.5)).arg(w).arg(h)},
        {"align-top", QStringLiteral("%1,0 %2x%3").arg(qRound(1920 - w * 0.5)).arg(w).arg(h)},
        {"hexpand", QStringLiteral("0,0 3840x%1").arg(h)},
        {"vexpand", QStringLiteral("0,0 3840x2160")},
        {"restore", QStringLiteral("0,0 960x540")},
        {"hexpand-again", QStringLiteral("0,0 3840x540")},
    };
    for (const auto& c : cases) {
        const QJsonArray sent = changesOf(c.step);
        ASSERT_EQ(sent.size(), 1) << describe(c.step);
        EXPECT_EQ(emu::describe(sent.first().toObject()), QStringLiteral("Batch Model::Layer %1 {22}").arg(layerKey()))
            << describe(c.step);
        EXPECT_EQ(valueOf(emu::keysOf(sent.first().toObject()), "22"), c.expected) << describe(c.step);
        EXPECT_EQ(window(c.step), c.expected) << describe(c.step);
        EXPECT_EQ(field(stepLine(s_report, c.step), "org"), c.expected.section(' ', 0, 0)) << describe(c.step);
        expectShownAsModel(c.step);
    }
}

// The item's full-screen button fills the two outputs the layer touches and keeps the
// rectangle to return to, then returns there; the page's expand fills the screen.
void CanvasMouse::theFullScreenButtonAndExpandSendTheirWindowOnce()
{
    const struct
    {
        const char* step;
        const char* keys;
        const char* window;
        const char* original;
        const char* fullScreen;
    } cases[] = {{"fullscreen-on", "{22,33,51}", "0,0 3840x1080", "0,0 3840x540", "1"},
                 {"fullscreen-off", "{22,33}", "0,0 3840x540", nullptr, "0"},
                 {"expand", "{22,33,51}", "0,0 3840x2160", "0,0 3840x540", "1"}};
    for (const auto& c : cases) {
        const QJsonArray sent = changesOf(c.step);
        ASSERT_EQ(emu::describeAll(sent).join(" | ").toStdString(), layerUpdate(c.keys)) << describe(c.step);
        const QJsonObject keys = emu::keysOf(sent.first().toObject());
        EXPECT_EQ(valueOf(keys, "22"), c.window) << describe(c.step);
        if (c.original) {
            EXPECT_EQ(valueOf(keys, "51"), c.original) << describe(c.step);
        }
        EXPECT_EQ(field(stepLine(s_report, c.step), "fs"), c.fullScreen) << describe(c.step);
        expectShownAsModel(c.step);
    }
}

// Each z-order button: one screen update of the PVW order when the order changes, nothing
// when it does not.
void CanvasMouse::theZOrderButtonsSendOneScreenUpdateWhenTheOrderChanges()
{
    EXPECT_EQ(s_report.filter(QRegularExpression("^scale=.* other=0$")).size(), 1) << reportText();
    const struct
    {
        const char* step;
        int records;
        int z;
        int other;
    } cases[] = {{"z-up", 1, 1, 0}, {"z-up-top", 0, 1, 0}, {"z-bottom", 1, 0, 1}, {"z-down", 0, 0, 1}, {"z-top", 1, 1, 0}};
    for (const auto& c : cases) {
        const QJsonArray sent = changesOf(c.step);
        EXPECT_EQ(sent.size(), c.records) << describe(c.step);
        if (c.records == 1) {
            EXPECT_EQ(emu::describe(sent.first().toObject()), "Update Model::Screen 0 {21}") << describe(c.step);
        }
        EXPECT_EQ(field(stepLine(s_report, c.step), "z"), QString::number(c.z)) << describe(c.step);
        EXPECT_TRUE(s_report.contains(QStringLiteral("%1-other=%2").arg(c.step).arg(c.other))) << reportText();
    }
}

// Zoom changes only the views; a drag on the zoomed view moves the layer by the distance
// drawn there.
void CanvasMouse::zoomSendsNothingAndADragOnTheZoomedViewMovesByWhatIsDrawn()
{
    EXPECT_TRUE(s_report.contains("zoom-in=125%/1.25 150%/1.5 150%/1.5")) << reportText();
    EXPECT_TRUE(s_report.contains("zoom-out=125%/1.25 100%/1")) << reportText();
    EXPECT_EQ(changesOf("zoom-in").size(), 0) << describe("zoom-in");
    EXPECT_EQ(changesOf("zoom-out").size(), 0) << describe("zoom-out");
    const QJsonArray sent = changesOf("move-zoomed");
    ASSERT_EQ(emu::describeAll(sent).join(" | ").toStdString(), layerUpdate("{23}")) << describe("move-zoomed");
    const QString expected = s_report.filter("zoomed-expected=").value(0).section('=', 1);
    EXPECT_EQ(valueOf(emu::keysOf(sent.first().toObject()), "23"), expected) << describe("move-zoomed");
    EXPECT_EQ(field(stepLine(s_report, "move-zoomed"), "window"), expected + " 3840x2160") << describe("move-zoomed");
    expectShownAsModel("move-zoomed");
    expectShownAsModel("zoom-out");
}

// The close button: the layer leaves the screen's PVW in one batch and its key is released;
// the other layer becomes the selected one.
void CanvasMouse::theCloseButtonTakesTheLayerOffPvwOnce()
{
    EXPECT_TRUE(s_report.contains("box=Are you sure to remove Layer 1?")) << reportText();
    EXPECT_TRUE(s_report.contains("closed: pvw=1 item=0 other=0")) << reportText();
    const QJsonArray sent = changesOf("close");
    EXPECT_EQ(emu::count(sent, "Batch Model::Screen 0 {19}"), 1) << describe("close");
    EXPECT_EQ(emu::count(sent, QStringLiteral("Update Model::Layer %1 {48,49}").arg(layerKey())), 1) << describe("close");
    for (const char* geometry : {"22", "23", "33", "51"})
        for (const QJsonValue& record : sent) {
            EXPECT_FALSE(emu::keysOf(record.toObject()).contains(geometry)) << describe("close");
        }
    EXPECT_EQ(emu::repeats(sent).join(" | ").toStdString(), "") << describe("close");
}

// One session of the window: every check reads its records (the session runs once, its
// pictures and report go to one folder).
TEST_F(CanvasMouse, layerEditsWithTheMouseReachTheDeviceOnceEachWithTheirValues)
{
    {
        SCOPED_TRACE("theWindowRunsTheWholeSessionAndWritesItsPictures");
        theWindowRunsTheWholeSessionAndWritesItsPictures();
    }
    {
        SCOPED_TRACE("selectingALayerSendsOnlyItsMarks");
        selectingALayerSendsOnlyItsMarks();
    }
    {
        SCOPED_TRACE("aDragSendsTheFinalOriginPointOnce");
        aDragSendsTheFinalOriginPointOnce();
    }
    {
        SCOPED_TRACE("aHandleResizeSendsTheNewWindowOnceAndEndsFullScreen");
        aHandleResizeSendsTheNewWindowOnceAndEndsFullScreen();
    }
    {
        SCOPED_TRACE("aCornerResizeSendsTheNewWindowOnceAndNoMoveAfterIt");
        aCornerResizeSendsTheNewWindowOnceAndNoMoveAfterIt();
    }
    {
        SCOPED_TRACE("thePageButtonsSendOneWindowUpdateEach");
        thePageButtonsSendOneWindowUpdateEach();
    }
    {
        SCOPED_TRACE("theFullScreenButtonAndExpandSendTheirWindowOnce");
        theFullScreenButtonAndExpandSendTheirWindowOnce();
    }
    {
        SCOPED_TRACE("theZOrderButtonsSendOneScreenUpdateWhenTheOrderChanges");
        theZOrderButtonsSendOneScreenUpdateWhenTheOrderChanges();
    }
    {
        SCOPED_TRACE("zoomSendsNothingAndADragOnTheZoomedViewMovesByWhatIsDrawn");
        zoomSendsNothingAndADragOnTheZoomedViewMovesByWhatIsDrawn();
    }
    {
        SCOPED_TRACE("theCloseButtonTakesTheLayerOffPvwOnce");
        theCloseButtonTakesTheLayerOffPvwOnce();
    }
}

} // namespace
