// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration -> Programming (the take driver's "effect"
// steps): an input dropped on Screen 1's PVW, a wipe picked from the effect button's menu,
// a time typed into the time editor and stepped up by its + button, then Take. The device
// gets the effect and each time once, in order, and the take carries the picked effect
// with the time the editor shows; a device that refuses screen changes refuses each once,
// the screen keeps the effect, time and PGM it holds, and the status bar tells the user.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/programming/takeeffect/<session>/.
#include "stepsession.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list)
{
    return list.join(" | ").toStdString();
}

tiventest::StepSession runEffect(const QString& session, const QStringList& extra)
{
    return tiventest::runStepSession(QStringLiteral("takeeffect/") + session, QStringLiteral(TAKEDRIVER_FOLDER),
                                     "TIVEN_TAKEBAR_DRIVE", "TIVEN_TAKEBAR_STEPS", QStringLiteral("effect"), extra);
}

// The step's screen records, as "<record> <key>=<value as JSON>.../<verdict>"; the lamps
// and key bindings that follow a change of the layers left out.
QStringList screenEdits(const tiventest::StepSession& s, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : s.changes(QLatin1String(step))) {
        const QJsonObject record = v.toObject();
        QString line = emu::describe(record);
        if (!line.contains("Model::Screen"))
            continue;
        for (const QJsonValue& op : record.value("operations").toArray()) {
            const QJsonObject keys = op.toObject().value("keys").toObject();
            for (auto it = keys.begin(); it != keys.end(); ++it)
                line += QStringLiteral(" %1=%2").arg(
                    it.key(), QString::fromUtf8(QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact))
                                  .mid(1)
                                  .chopped(1));
        }
        out << line + QLatin1Char('/') + record.value("verdict").toString();
    }
    return out;
}

void expectSession(const tiventest::StepSession& s)
{
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const QString& line : s.report) {
        EXPECT_FALSE(line.startsWith("disabled=") || line.startsWith("hidden=") || line.startsWith("unsettled=") ||
                     line.startsWith("no"))
            << s.text();
    }
    for (const char* name : {"effect-menu.png", "effect-take.png"}) {
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    }
}

} // namespace

TEST(TakeEffectWindow, thePickedEffectAndTimeReachTheDeviceOnceAndTheTakeCarriesThem)
{
    const tiventest::StepSession s = runEffect(QStringLiteral("accepted"), {});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    expectSession(s);
    if (HasFatalFailure())
        return;
    // What the page and the model showed before: the screen's own effect and time.
    const QString before = s.report.filter("drop: effect=").value(0);
    const QString start = before.section(" held=", 1);
    const struct
    {
        const char* step;
        QString records;
        QString shown;
    } cases[] = {
        {"effect", "Update Model::Screen 0 {8} 8=3/accepted",
         "effect: effect=Wipe from left speed=" + before.section("speed=", 1).section(" held=", 0, 0) + " held=3/" +
             start.section('/', 1)},
        {"speed", "Update Model::Screen 0 {10} 10=2.5/accepted", "speed: effect=Wipe from left speed=2.5 s held=3/2.5"},
        {"incr", "Update Model::Screen 0 {10} 10=2.6/accepted", "incr: effect=Wipe from left speed=2.6 s held=3/2.6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(all(screenEdits(s, c.step)), c.records.toStdString()) << s.describe(c.step);
        EXPECT_EQ(s.line(c.step).toStdString(), c.shown.toStdString()) << s.text();
    }
    // The take: one batch carrying the wipe with the time the editor shows, and PVW on PGM.
    EXPECT_EQ(all(screenEdits(s, "take")),
              "Batch Model::Screen 0 {6} 6={\"fields\":[3,2.6,0],\"type\":\"ScreenswitchEffect\"}/accepted")
        << s.describe("take");
    EXPECT_TRUE(s.report.contains("take: effect=Wipe from left speed=2.6 s held=3/2.6")) << s.text();
    // PGM holds what PVW held before the take.
    const QString pvw = s.report.filter("drop: Screen 1 ").value(0).section(" pvw=", 1).section(' ', 0, 0);
    EXPECT_TRUE(s.report.contains(QStringLiteral("take: Screen 1 pgm=%1 pvw=%1 ftb=0 frozen=0 state=0").arg(pvw)))
        << s.text();
}

TEST(TakeEffectWindow, refusedEffectTimeAndTakeLeaveTheScreenHoldingItsOwnAndTheUserTold)
{
    const tiventest::StepSession s = runEffect(QStringLiteral("refused"), {"--refuse", "Update:Model::Screen"});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    expectSession(s);
    if (HasFatalFailure())
        return;
    const QString held = s.report.filter("drop: effect=").value(0).section(" held=", 1);
    // Each setting reaches the device once and is refused: the screen keeps the effect
    // and time it held, and the user is told.
    const struct
    {
        const char* step;
        const char* record;
        const char* shown;
    } cases[] = {
        {"effect", "Update Model::Screen 0 {8} 8=3/refused", "effect=Wipe from left"},
        {"speed", "Update Model::Screen 0 {10} 10=2.5/refused", "speed=2.5 s"},
        {"incr", "Update Model::Screen 0 {10} 10=2.6/refused", "speed=2.6 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(all(screenEdits(s, c.step)), c.record) << s.describe(c.step);
        EXPECT_EQ(s.line(c.step).section(" held=", 1), held) << s.text();
        EXPECT_TRUE(s.line(c.step).contains(QLatin1String(c.shown))) << s.text();
        EXPECT_TRUE(s.report.filter(QStringLiteral("%1: status=").arg(c.step)).value(0).contains("Refused"))
            << s.text();
    }
    // The take, refused too, carried the page's effect and time; the screen keeps its own
    // effect and time and the PGM the device holds, and is idle again.
    EXPECT_EQ(all(screenEdits(s, "take")),
              "Batch Model::Screen 0 {6} 6={\"fields\":[3,2.6,0],\"type\":\"ScreenswitchEffect\"}/refused")
        << s.describe("take");
    EXPECT_EQ(s.report.filter("take: effect=").value(0).section(" held=", 1), held) << s.text();
    const QString before = s.report.filter("drop: Screen 1 ").value(0).section(": ", 1);
    EXPECT_TRUE(s.report.contains("take: " + before)) << s.text();
    EXPECT_TRUE(s.report.filter("take: status=").value(0).contains("Refused")) << s.text();
}
