// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device (the canvas driver's "remove" steps): both layers of Screen 1's
// PVW selected with a click and a ctrl-click and removed with the page's Remove. Its
// question answered No sends nothing; answered Yes, both layers leave PVW in one batch,
// in the selection's order, and leave the canvas and the selection. With PGM editing
// switched on, the layer on air, clicked on PGM and removed, leaves PGM the same way. A
// device that refuses the removal keeps both layers, and the page shows them, still
// selected, and says so; it refuses PGM editing as well, and the page then offers no
// Remove for the layer on air. Needs a network of its own (root). Pictures go to
// <build>/test-output/programming/canvasremove/<session>/.
#include "stepsession.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

tiventest::StepSession runRemove(const QString& session, const QStringList& extra)
{
    return tiventest::runStepSession(QStringLiteral("canvasremove/") + session, QStringLiteral(CANVASDRIVER_FOLDER),
                                     "TIVEN_CANVAS_DRIVE", "TIVEN_CANVAS_STEPS", QStringLiteral("remove"), extra);
}

int keyOf(const tiventest::StepSession& s, const char* name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=([0-9]+)").arg(QLatin1String(name)));
    return re.match(s.report.filter("scale=").value(0)).captured(1).toInt();
}

// The layer keys the step's screen records take off PVW (key 19), in order.
QStringList removedKeys(const tiventest::StepSession& s, const char* step)
{
    QStringList out;
    for (const QJsonValue& r : s.changes(QLatin1String(step)))
        for (const QJsonValue& op : r.toObject().value("operations").toArray()) {
            const QJsonObject keys = op.toObject().value("keys").toObject();
            if (keys.contains("19"))
                out << QString::number(keys.value("19").toObject().value("object").toObject().value("key").toInt());
        }
    return out;
}

// The session ran to its end and wrote its picture; both layers were selected, the one
// clicked first first, and Remove answered No left them.
void expectSession(const tiventest::StepSession& s)
{
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const QString& line : s.report) {
        EXPECT_FALSE(line.startsWith("no")) << s.text();
    }
    EXPECT_FALSE(QImage(s.out + "/removed.png").isNull());
    const QString both = QStringLiteral("%1,%2").arg(keyOf(s, "key")).arg(keyOf(s, "otherKey"));
    EXPECT_EQ(s.line("selected").toStdString(), ("selected: pvw=2 items=2 selected=" + both).toStdString()) << s.text();
    // Answered No: nothing sent, nothing changed.
    EXPECT_EQ(s.edits("remove-no").join(" | ").toStdString(), "") << s.describe("remove-no");
    EXPECT_EQ(s.line("remove-no").toStdString(), ("remove-no: pvw=2 items=2 selected=" + both).toStdString())
        << s.text();
}

} // namespace

TEST(CanvasRemoveWindow, bothSelectedLayersLeavePvwInOneBatchOnceTheQuestionIsAnsweredYes)
{
    const tiventest::StepSession s = runRemove(QStringLiteral("accepted"), {});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    expectSession(s);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s.report.filter("disabled=").join(" | ").toStdString(), "") << s.text();
    EXPECT_EQ(s.report.filter("box=").size(), 3) << s.text();
    EXPECT_EQ(s.report.filter("box=Are you sure to remove the selected layer?").size(), 3) << s.text();
    EXPECT_EQ(emu::count(s.changes("remove"), "Batch Model::Screen 0 {19}"), 1) << s.describe("remove");
    EXPECT_EQ(s.edits("remove").filter("Model::Screen").join(" | ").toStdString(),
              "Batch Model::Screen 0 {19} x2/accepted")
        << s.describe("remove");
    EXPECT_EQ(emu::repeats(s.changes("remove")).join(" | ").toStdString(), "") << s.describe("remove");
    // One operation per layer, in the order they were selected; each layer's key released.
    const QStringList keys{QString::number(keyOf(s, "key")), QString::number(keyOf(s, "otherKey"))};
    EXPECT_EQ(removedKeys(s, "remove"), keys) << s.describe("remove");
    for (const QString& key : keys) {
        EXPECT_EQ(emu::count(s.changes("remove"), QStringLiteral("Update Model::Layer %1 {48,49}").arg(key)), 1)
            << s.describe("remove");
    }
    EXPECT_EQ(s.line("remove").toStdString(), "remove: pvw=0 items=0 selected=") << s.text();

    // PGM editing switched on, the layer on air clicked on PGM and removed: one batch
    // takes it off PGM.
    EXPECT_TRUE(s.report.contains("pgm-edit=1/1")) << s.text();
    const QString pgmKey = s.report.filter("pgmKey=").value(0).section('=', 1);
    EXPECT_TRUE(s.report.contains("pgm-selected=" + pgmKey)) << s.text();
    EXPECT_EQ(s.edits("pgm-remove").filter("Model::Screen").join(" | ").toStdString(),
              "Batch Model::Screen 0 {20}/accepted")
        << s.describe("pgm-remove");
    EXPECT_TRUE(s.report.contains("pgm-remove: pgm=0 items=0 selected=")) << s.text();
}

TEST(CanvasRemoveWindow, aRemovalTheDeviceRefusesKeepsBothLayersShownAndSelected)
{
    const tiventest::StepSession s = runRemove(QStringLiteral("refused"), {"--refuse", "Update:Model::Screen"});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    expectSession(s);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s.edits("remove").join(" | ").toStdString(), "Batch Model::Screen 0 {19} x2/refused")
        << s.describe("remove");
    const QString both = QStringLiteral("%1,%2").arg(keyOf(s, "key")).arg(keyOf(s, "otherKey"));
    EXPECT_EQ(s.line("remove").toStdString(), ("remove: pvw=2 items=2 selected=" + both).toStdString()) << s.text();
    EXPECT_TRUE(s.report.contains("box=Fail to remove the layer!")) << s.text();
    // PGM editing refused too: its button and the screen stay off, so the page offers no
    // Remove for the layer on air and sends nothing.
    EXPECT_EQ(s.edits("pgm-edit").join(" | ").toStdString(), "Update Model::Screen 0 {44}/refused")
        << s.describe("pgm-edit");
    EXPECT_TRUE(s.report.contains("pgm-edit=0/0")) << s.text();
    EXPECT_EQ(s.report.filter("disabled=").join(" | ").toStdString(), "disabled=buttonRemove") << s.text();
    EXPECT_EQ(s.edits("pgm-remove").join(" | ").toStdString(), "") << s.describe("pgm-remove");
    EXPECT_TRUE(
        s.report.contains("pgm-remove: pgm=1 items=1 selected=" + s.report.filter("pgmKey=").value(0).section('=', 1)))
        << s.text();
}
