// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, driven by the canvas driver's other step lists:
// - a device that refuses layer and screen updates: "Layer 1" on Screen 1's PVW dragged,
//   resized, aligned and raised; the device takes nothing, the user is told where the
//   page tells, and the model, the editors and the canvas keep the place the device holds;
// - both PVW layers selected (ctrl-click, select-all button) and dragged or aligned
//   together: one record per layer, in order, each with its own values; the logo put on
//   PVW and dragged; a layer dragged or resized back onto a screen whose layer resources
//   are used up: put back, nothing sent, the user told.
// Needs a network of its own (root). Pictures go to
// <build>/test-output/programming/canvasrefusal/<session>/.
#include "stepsession.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// One window session with the driver's step list `steps` on an emulator given `extra`.
struct Session : tiventest::StepSession
{
    QJsonArray all(const QString& step) const { return emu::actionNamed(actions, step).records; }

    // The records of the step the device took.
    QJsonArray accepted(const QString& step) const
    {
        QJsonArray out;
        for (const QJsonValue& r : changes(step))
            if (r.toObject().value("verdict").toString() == QLatin1String("accepted"))
                out.append(r);
        return out;
    }

    // The report line's value of `name` ("x,y" or "x,y wxh").
    QString field(const QString& step, const QString& name) const
    {
        const QRegularExpression re(QStringLiteral("\\b%1=([^ ]+( [0-9]+x[0-9]+)?)").arg(name));
        return re.match(line(step)).captured(1);
    }

    int key(const QString& name) const
    {
        const QRegularExpression re(QStringLiteral("\\b%1=([0-9]+)").arg(name));
        return re.match(report.filter("scale=").value(0)).captured(1).toInt();
    }
};

Session runSession(const QString& steps, const QStringList& extra)
{
    return {tiventest::runStepSession(QStringLiteral("canvasrefusal/") + steps, QStringLiteral(CANVASDRIVER_FOLDER),
                                      "TIVEN_CANVAS_DRIVE", "TIVEN_CANVAS_STEPS", steps, extra)};
}

// "x,y wxh" of a record's key-22 rectangle or "x,y" of a point, as the device got it, for
// operation `op` of the record.
QString valueOf(const QJsonObject& record, const char* key, int op = 0)
{
    const QJsonObject keys = record.value("operations").toArray().at(op).toObject().value("keys").toObject();
    const QJsonObject value = keys.value(QLatin1String(key)).toObject();
    const QJsonArray rect = value.value(QStringLiteral("rect")).toArray();
    if (rect.size() == 4)
        return QStringLiteral("%1,%2 %3x%4").arg(rect[0].toInt()).arg(rect[1].toInt()).arg(rect[2].toInt()).arg(rect[3].toInt());
    const QJsonArray point = value.value(QStringLiteral("point")).toArray();
    if (point.size() == 2)
        return QStringLiteral("%1,%2").arg(point[0].toDouble()).arg(point[1].toDouble());
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

// The step's line shows the layer where the model has it, in the editors and on the canvas.
void expectShownAt(const Session& s, const QString& step, const QString& window)
{
    EXPECT_EQ(s.field(step, "window"), window) << s.describe(step);
    EXPECT_EQ(s.field(step, "item"), window) << s.describe(step);
    EXPECT_EQ(s.field(step, "editors"), window) << s.describe(step);
}

// The step's records that are neither selection marks nor reads, as "<record>/<verdict>".
QStringList edits(const Session& s, const QString& step)
{
    QStringList out;
    for (const QJsonValue& r : s.changes(step)) {
        const QString d = emu::describe(r.toObject());
        if (!d.endsWith("{48}") && !d.endsWith("{46,48}") && !d.endsWith("{26}") && !d.endsWith("{17}"))
            out << d + "/" + r.toObject().value("verdict").toString();
    }
    return out;
}

TEST(CanvasRefusal, editsTheDeviceRefusesLeaveTheLayerWhereTheDeviceHoldsIt)
{
    const Session s = runSession("refused", {"--refuse", "Update:Model::Layer", "--refuse", "Update:Model::Screen"});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const char* name : {"start.png", "refused-move.png", "refused.png"})
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    const int key = s.key("key");
    const QString start = "0,0 1920x1080";
    // Each edit reaches the device once, is refused, and the page shows the layer where
    // the device holds it.
    const struct
    {
        const char* step;
        QString record;
    } cases[] = {{"move", QStringLiteral("Update Model::Layer %1 {23}/refused").arg(key)},
                 {"resize", QStringLiteral("Update Model::Layer %1 {22,33,51}/refused").arg(key)},
                 {"align-right", QStringLiteral("Batch Model::Layer %1 {22}/refused").arg(key)},
                 {"z-up", QStringLiteral("Update Model::Screen 0 {21}/refused")}};
    for (const auto& c : cases) {
        EXPECT_EQ(edits(s, c.step).join(" | "), c.record) << s.describe(c.step);
        EXPECT_EQ(s.accepted(c.step).size(), emu::changes(s.all(c.step)).size() - 1) << s.describe(c.step);
        expectShownAt(s, c.step, start);
    }
    // The refused drag is told in the page's box, the others in the window's status bar.
    const int box = s.report.indexOf("box=Fail to update the layer point!");
    EXPECT_TRUE(box >= 0 && box < s.report.indexOf(QRegularExpression("^move: .*"))) << s.text();
    EXPECT_GE(s.report.filter(QRegularExpression("^status=.*Refused")).size(), 2) << s.text();
    // The z order the device kept is the model's.
    EXPECT_EQ(s.field("z-up", "z"), "0") << s.text();
    EXPECT_TRUE(s.report.contains("z-up-other=0")) << s.text();
}

TEST(CanvasRefusal, severalLayersAtOnceAndNoRoomForALayer)
{
    const Session s = runSession("room", {});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const char* name : {"multi-moved.png", "all-moved.png", "filled.png", "room-refused.png"})
        EXPECT_FALSE(QImage(s.out + "/" + name).isNull()) << name;
    const int key = s.key("key");
    const int otherKey = s.key("otherKey");
    const auto window = [&](const QString& step) { return s.field(step, "window"); };

    // A ctrl-click adds the other layer; the select-all button selects both.
    EXPECT_TRUE(s.report.contains(QStringLiteral("ctrl-selected=%1,%2").arg(key).arg(otherKey))) << s.text();
    EXPECT_TRUE(s.report.contains(QStringLiteral("all-selected=%1,%2").arg(key).arg(otherKey))) << s.text();

    // Dragged together: one origin point per layer, the topmost first, each where it was
    // let go.
    for (const char* step : {"multi-move", "all-move"}) {
        const QString name = QLatin1String(step);
        const QStringList expected =
            s.report.filter(QRegularExpression("^" + name.section('-', 0, 0) + "-expected=")).value(0).section('=', 1).split(' ');
        QStringList moves;
        QStringList points;
        for (const QJsonValue& r : s.accepted(name))
            if (emu::describe(r.toObject()).endsWith("{23}")) {
                moves << emu::describe(r.toObject());
                points << valueOf(r.toObject(), "23");
            }
        EXPECT_EQ(moves.join(" | "), QStringLiteral("Update Model::Layer %1 {23} | Update Model::Layer %2 {23}")
                                         .arg(otherKey)
                                         .arg(key))
            << s.describe(name);
        EXPECT_EQ(points, (QStringList{expected.value(1), expected.value(0)})) << s.describe(name);
        EXPECT_EQ(window(name).section(' ', 0, 0), expected.value(0)) << s.describe(name);
        EXPECT_EQ(window(name + "-other").section(' ', 0, 0), expected.value(1)) << s.describe(name);
        EXPECT_EQ(s.field(name, "item"), window(name));
        EXPECT_EQ(s.field(name + "-other", "item"), window(name + "-other"));
    }

    // Aligned together: one batch, each layer its own rectangle, in selection order.
    const QJsonArray align = s.accepted("multi-align");
    ASSERT_EQ(align.size(), 1) << s.describe("multi-align");
    EXPECT_EQ(emu::describe(align.first().toObject()), QStringLiteral("Batch Model::Layer %1 {22} x2").arg(key));
    EXPECT_EQ(valueOf(align.first().toObject(), "22", 0), window("multi-align")) << s.describe("multi-align");
    EXPECT_EQ(valueOf(align.first().toObject(), "22", 1), window("multi-align-other")) << s.describe("multi-align");
    EXPECT_EQ(window("multi-align").section(' ', 0, 0).section(',', 1), "1080");
    EXPECT_EQ(window("multi-align-other").section(' ', 0, 0).section(',', 1), "1080");

    // The other layer, off the screen, needs no resources; seven new layers fill the
    // screen's card. Dragged or pulled back onto the screen, it is put back: nothing is
    // sent and the user reads why.
    EXPECT_EQ(window("off-screen").section(',', 0, 0), "3840") << s.text();
    EXPECT_TRUE(s.report.contains("room-made=7 pvw=9")) << s.text();
    EXPECT_TRUE(s.report.contains("grip-visible=1")) << s.text();
    for (const char* step : {"room-move", "room-resize"}) {
        EXPECT_EQ(edits(s, step).join(" | "), "") << s.describe(step);
        expectShownAt(s, step, window("off-screen"));
    }
    const int refusedAt = s.report.indexOf(QRegularExpression("^room-move: .*"));
    EXPECT_TRUE(s.report.mid(s.report.indexOf(QRegularExpression("^records=fill .*")), refusedAt)
                    .contains("status=Not enough resources."))
        << s.text();
}

} // namespace
