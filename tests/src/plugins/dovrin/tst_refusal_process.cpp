// The real Tiven of the build with the AUX plug-in, the real server and one emulated demo
// device that refuses what the AUX page sends (an AUX window's source and removal, an AUX
// screen's settings, takes): on Configuration -> AUX an input dropped on the AUX PVW's
// window, the Follow preset box, All Take and the window's close handle, each as a user
// does it. The device holds nothing new, and the panel and the model show what it still
// holds: the AUX PGM and PVW as they were, Follow preset unticked. Discovery needs a
// network of the test's own (root). Pictures go to <build>/test-output/dovrin/refusal/.
#include <refusedsteps.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list)
{
    return list.join(" | ").toStdString();
}

} // namespace

TEST(DovrinRefusalWindow, refusedAuxStepsLeaveThePanelShowingWhatTheDeviceHolds)
{
    const tiventest::RefusedStepsRun refused =
        tiventest::runRefusedSteps({"--refuse", "Update:Model::AuxLayer", "--refuse", "Remove:Model::AuxLayer",
                                    "--refuse", "Update:Model::AuxScreen", "--refuse", "Batch"},
                                   "dovrin", "refusal", QStringLiteral(DOVRINDRIVER_FOLDER), "TIVEN_DOVRIN_DRIVE",
                                   "TIVEN_DOVRIN_STEPS", "refused");
    if (!refused.skip.isEmpty())
        GTEST_SKIP() << refused.skip.toStdString();
    ASSERT_TRUE(refused.ready);
    const tiventest::TivenRun& run = refused.window;
    const QList<emu::Action>& actions = refused.actions;
    const QJsonObject& document = refused.document;
    const QString& out = refused.out;
    const std::string report = all(run.report);
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    for (const QString& line : run.report)
        EXPECT_FALSE(line.startsWith("no") || line == "deviceNotReady") << report;

    // Each step sent its one change and the device refused it; nothing followed it.
    const struct
    {
        const char* step;
        const char* records;
    } sent[] = {
        {"aux-drop", "Update Model::AuxLayer 512 {6} refused"},
        {"follow", "Update Model::AuxScreen 0 {12} refused"},
        {"taken", "Batch Model::Screen 0 {6} x2 refused"},
        {"aux-closed", "Remove Model::AuxLayer 512 {} refused"},
    };
    for (const auto& s : sent) {
        QStringList changed;
        for (const QJsonValue& v : emu::changes(emu::actionNamed(actions, s.step).records))
            changed << emu::describe(v.toObject()) + QLatin1Char(' ') + v.toObject().value("verdict").toString();
        EXPECT_EQ(all(changed), s.records) << s.step;
    }

    // The device's AUX screen keeps its windows and does not follow presets.
    QStringList auxLayers;
    const QJsonObject aux = document.value("auxScreens").toArray().first().toObject();
    for (const QJsonValue& layer : aux.value("layers").toArray())
        auxLayers << QStringLiteral("%1:%2")
                         .arg(layer.toObject().value("scene").toInt())
                         .arg(layer.toObject().value("sourceId").toInt());
    EXPECT_FALSE(aux.value("followedPreset").toBool());

    // After every step the model and the panel show what they showed before.
    const QStringList before = run.report.filter(QRegularExpression(QStringLiteral("^before: ")));
    ASSERT_EQ(before.size(), 2) << report;
    EXPECT_TRUE(before.last().endsWith("follow=0")) << report;
    for (const char* step : {"aux-drop", "follow", "taken", "aux-closed"}) {
        EXPECT_EQ(all(tiventest::shownAsBefore(run.report, step)), all(before)) << step;
    }
    EXPECT_TRUE(run.report.contains("aux-drop=1")) << report;
    EXPECT_TRUE(run.report.contains("aux-closed=1>1")) << report;
    // Input 2-2 reached neither the device's AUX PVW nor its PGM.
    EXPECT_FALSE(auxLayers.isEmpty());
    for (const QString& layer : auxLayers)
        EXPECT_FALSE(layer.endsWith(":5")) << all(auxLayers);

    for (const char* name : {"before", "aux-drop", "follow", "taken", "aux-closed"})
        EXPECT_FALSE(QImage(out + "/" + name + ".png").isNull()) << name;
}
