// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device: on Configuration -> Programming an operator drops an input on
// Screen 1's PVW and works the take bar and the bus functions (Cut, the T-bar dragged
// from end to end, Swap and a Take, FTB and PGM Freeze on one and then on both screens,
// All Take, All Cut, Match and Reset). The device gets each step once, in order, with the
// values the operator set, and the page shows the state afterwards. Discovery needs a
// network of the test's own (root). Pictures go to
// <build>/test-output/programming/takebar/.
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

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// Per operation of the records that carry `key`: its class, object key and value, as
// "Model::Screen 0=true".
QStringList valuesOf(const QJsonArray& records, const QString& key)
{
    QStringList out;
    for (const QJsonValue& record : records)
        for (const QJsonValue& op : record.toObject().value("operations").toArray()) {
            const QJsonObject object = op.toObject().value("objects").toArray().first().toObject();
            const QJsonValue v = op.toObject().value("keys").toObject().value(key);
            if (v.isUndefined())
                continue;
            const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
            out << QStringLiteral("%1 %2=%3").arg(object.value("class").toString()).arg(object.value("key").toInt()).arg(text);
        }
    return out;
}

// The records of a run's steps, compared as text so that a failure prints them readably.
struct Steps
{
    const QList<emu::Action>& actions;
    const QStringList& report;

    QJsonArray records(const char* step) const { return emu::actionNamed(actions, step).records; }
    // The step's records, the lamps and key bindings that follow a change of the layers
    // left out.
    QStringList switching(const char* step) const
    {
        QStringList out;
        for (const QString& line : emu::describeAll(records(step)))
            if (!line.startsWith("Update Model::Layer") && !line.startsWith("Update Model::MVRItem")
                && !line.startsWith("Update Model::Input"))
                out << line;
        return out;
    }
    void sent(const char* step, const QStringList& expected) const
    {
        EXPECT_EQ(all(switching(step)), all(expected)) << step << ": " << all(emu::describeAll(records(step)));
        EXPECT_EQ(all(emu::repeats(records(step))), "") << step;
    }
    void values(const char* step, const char* key, const QStringList& expected) const
    {
        EXPECT_EQ(all(valuesOf(records(step), key)), all(expected)) << step << " key " << key;
    }
    void shows(const QString& line) const { EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << all(report); }
};

} // namespace

TEST(TakeBarWindow, theTakeBarAndBusFunctionsReachTheDeviceOnceEachInOrder)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    // The demo model described as one that freezes its PGM: the page shows PGM Freeze only
    // for such models.
    ASSERT_TRUE(demo.install.copyShare());
    QFile model(demo.install.path("share/config/devices/7506.xml"));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    QByteArray description = model.readAll();
    model.close();
    ASSERT_TRUE(description.contains("<Flags "));
    description.replace("<Flags ", "<Flags pgmFreezeSupported=\"1\" ");
    ASSERT_TRUE(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
    model.write(description);
    model.close();
    const QString out = tiventest::testOutputSubfolder("programming", "takebar");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_TAKEBAR_DRIVE", out);
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun run = demo.install.run(QStringLiteral(TAKEDRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("unsettled=") || line.startsWith("no")) << report;
    const Steps steps{actions, run.report};

    // Cut: the cut itself, then the screen's own effect (Fade) given back; nothing ahead of
    // it. PGM holds what PVW does, on the model and on the canvas.
    steps.sent("cut", {"Batch Model::Screen 0 {6}", "Batch Model::Screen 0 {9}"});
    steps.values("cut", "6", {R"(Model::Screen 0={"fields":[0,0.5,0],"type":"ScreenswitchEffect"})"});
    steps.values("cut", "9", {"Model::Screen 0=1"});
    steps.shows("cut: Screen 1 pgm=3/3 pvw=3/3 ftb=0 frozen=0 state=0");

    // The T-bar dragged from the bottom to the top: one position per step of the lever,
    // rising, the last one the end; the end is the take (PGM becomes the PVW of four
    // layers), and closing the pop-up at the end sends nothing more.
    steps.shows("tbar-end=64/64");
    const QStringList positions = valuesOf(steps.records("tbar"), "38");
    ASSERT_GE(positions.size(), 2) << all(positions);
    EXPECT_EQ(positions.last(), "Model::Screen 0=1") << all(positions);
    for (int i = 1; i < positions.size(); ++i)
        EXPECT_LT(positions[i - 1].section('=', 1).toDouble(), positions[i].section('=', 1).toDouble()) << all(positions);
    QStringList tbarRecords;
    for (int i = 0; i < positions.size(); ++i)
        tbarRecords << "Batch Model::Screen 0 {38}";
    steps.sent("tbar", tbarRecords);
    steps.shows("tbar: Screen 1 pgm=4/4 pvw=4/4 ftb=0 frozen=0 state=0");
    steps.sent("tbar-closed", {});

    // Swap: the device's setting once each way; the take between plays on the device (with
    // the page's effect) and swaps the buses: PGM holds the five PVW layers, PVW the four
    // of PGM. The take controls are held while it plays.
    steps.sent("swap-on", {"Update Model::Device 0 {18}"});
    steps.values("swap-on", "18", {"Model::Device 0=true"});
    steps.shows("swap-on: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=1 alltake=1 allcut=1");
    steps.sent("swap-taking", {"Batch Model::Screen 0 {6}"});
    steps.values("swap-taking", "6", {R"(Model::Screen 0={"fields":[1,1,0],"type":"ScreenswitchEffect"})"});
    steps.shows("swap-taking: take=0 cut=0 tbar=0 ftb=0 freeze=0 swap=1 alltake=1 allcut=1");
    steps.sent("swap-take", {});
    steps.shows("swap-take: Screen 1 pgm=5/5 pvw=4/4 ftb=0 frozen=0 state=0");
    steps.sent("swap-off", {"Update Model::Device 0 {18}"});
    steps.values("swap-off", "18", {"Model::Device 0=false"});
    steps.shows("swap-off: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1");

    // FTB and PGM Freeze on Screen 1, and then on both screens in one batch each: the
    // button shows the state, and a frozen PGM holds Take, Cut and the T-bar.
    const struct
    {
        const char* step;
        const char* key;
        QStringList values;
        const char* buttons;
    } bus[] = {
        {"ftb-on-one", "39", {"Model::Screen 0=true"}, "take=1 cut=1 tbar=1 ftb=1 freeze=0"},
        {"ftb-off-one", "39", {"Model::Screen 0=false"}, "take=1 cut=1 tbar=1 ftb=0 freeze=0"},
        {"freeze-on-one", "41", {"Model::Screen 0=true"}, "take=0 cut=0 tbar=0 ftb=0 freeze=1"},
        {"freeze-off-one", "41", {"Model::Screen 0=false"}, "take=1 cut=1 tbar=1 ftb=0 freeze=0"},
        {"ftb-on-both", "39", {"Model::Screen 0=true", "Model::Screen 1=true"}, "take=1 cut=1 tbar=1 ftb=1 freeze=0"},
        {"ftb-off-both", "39", {"Model::Screen 0=false", "Model::Screen 1=false"}, "take=1 cut=1 tbar=1 ftb=0 freeze=0"},
        {"freeze-on-both", "41", {"Model::Screen 0=true", "Model::Screen 1=true"}, "take=0 cut=0 tbar=0 ftb=0 freeze=1"},
        {"freeze-off-both", "41", {"Model::Screen 0=false", "Model::Screen 1=false"}, "take=1 cut=1 tbar=1 ftb=0 freeze=0"},
    };
    for (const auto& b : bus) {
        const QString batch = QStringLiteral("Batch Model::Screen 0 {%1}%2").arg(b.key, b.values.size() > 1 ? " x2" : "");
        steps.sent(b.step, {batch});
        steps.values(b.step, b.key, b.values);
        steps.shows(QStringLiteral("%1: %2 swap=0 alltake=1 allcut=1").arg(b.step, b.buttons));
    }
    steps.shows("freeze-on-both: Screen 2 pgm=0/0 pvw=2/2 ftb=0 frozen=1 state=0");
    // FTB on a frozen PGM thaws it first; Freeze on a faded PGM ends the fade first.
    steps.sent("ftb-over-freeze", {"Batch Model::Screen 0 {41}", "Batch Model::Screen 0 {39}"});
    steps.values("ftb-over-freeze", "41", {"Model::Screen 0=false"});
    steps.values("ftb-over-freeze", "39", {"Model::Screen 0=true"});
    steps.shows("ftb-over-freeze: take=1 cut=1 tbar=1 ftb=1 freeze=0 swap=0 alltake=1 allcut=1");
    steps.sent("freeze-over-ftb", {"Batch Model::Screen 0 {39}", "Batch Model::Screen 0 {41}"});
    steps.values("freeze-over-ftb", "39", {"Model::Screen 0=false"});
    steps.values("freeze-over-ftb", "41", {"Model::Screen 0=true"});
    steps.shows("freeze-over-ftb: take=0 cut=0 tbar=0 ftb=0 freeze=1 swap=0 alltake=1 allcut=1");
    steps.shows("both-off: Screen 1 pgm=5/5 pvw=4/4 ftb=0 frozen=0 state=0");

    // All Take: both screens in one take with the Fade of several screens; All Cut: both
    // cut in one batch and their own effects given back in another.
    steps.shows("multi=1 selected=2 canvases=2");
    steps.sent("all-taking", {"Batch Model::Screen 0 {6} x2"});
    steps.values("all-taking", "6", {R"(Model::Screen 0={"fields":[1,1,0],"type":"ScreenswitchEffect"})",
                                     R"(Model::Screen 1={"fields":[1,1,0],"type":"ScreenswitchEffect"})"});
    steps.sent("all-take", {});
    steps.shows("all-take: Screen 1 pgm=4/4 pvw=4/4 ftb=0 frozen=0 state=0");
    steps.shows("all-take: Screen 2 pgm=2/2 pvw=2/2 ftb=0 frozen=0 state=0");
    steps.sent("all-cut", {"Batch Model::Screen 0 {6} x2", "Batch Model::Screen 0 {9} x2"});
    steps.values("all-cut", "9", {"Model::Screen 0=1", "Model::Screen 1=1"});
    steps.shows("all-cut: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1");

    // Match (its button is not shown; pressed as the page wires it): one request, and PVW
    // holds PGM's four layers. Reset: the selected layer back to its default size at the
    // screen's corner, in one update.
    steps.shows("match-button=hidden");
    steps.sent("match", {"Update Model::Screen 0 {23}"});
    steps.values("match", "23", {"Model::Screen 0=true"});
    steps.shows("match: Screen 1 pgm=4/4 pvw=4/4 ftb=0 frozen=0 state=0");
    steps.shows("reset-after=0,0 960x540");
    const QStringList reset = emu::describeAll(steps.records("reset"));
    ASSERT_EQ(reset.size(), 1) << all(reset);
    EXPECT_TRUE(reset.first().startsWith("Batch Model::Layer ") && reset.first().endsWith(" {22}")) << all(reset);
    const QStringList window = valuesOf(steps.records("reset"), "22");
    ASSERT_EQ(window.size(), 1);
    EXPECT_EQ(window.first().section('=', 1), R"({"rect":[0,0,960,540]})");

    for (const char* name : {"cut.png", "tbar.png", "swap-take.png", "ftb-on-both.png", "freeze-on-both.png",
                             "all-take.png", "all-cut.png", "match.png", "reset.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}
