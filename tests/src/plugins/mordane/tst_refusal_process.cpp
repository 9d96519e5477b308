// The real Tiven of the build with the preset plug-in, the real server and one emulated
// demo device that refuses every preset record (create, update, remove): on the Preset
// tab key 1 is recalled, renamed, covered with the PGM and cleared, and PVW is saved on
// the empty key 3, each as a user does it. The device holds nothing new, each refusal
// the page reports is told in its box, and the keys, the model's presets and the screens
// show what the device still holds. Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/mordane/refusal/.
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

TEST(MordaneRefusalWindow, refusedPresetStepsLeaveTheKeysShowingWhatTheDeviceHolds)
{
    const tiventest::RefusedStepsRun refused = tiventest::runRefusedSteps(
        {"--refuse", "Create:Model::Preset", "--refuse", "Update:Model::Preset", "--refuse", "Remove:Model::Preset"},
        "mordane", "refusal", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "refused");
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
    for (const QString& line : run.report) {
        EXPECT_FALSE(line.startsWith("not") || line.startsWith("no") || line == "deviceNotReady") << report;
    }

    // Each step sent its change once and the device refused it: nothing it accepted
    // changes a preset. The console's lamps of the presets ({9}) follow the selection
    // and are refused too.
    const struct
    {
        const char* step;
        const char* change;
    } sent[] = {
        {"recalled", "Update Model::Preset 1 {3}"},     {"renamed", "Update Model::Preset 1 {0}"},
        {"covered", "Update Model::Preset 1 {12,5,6}"}, {"cleared", "Remove Model::Preset 1 {}"},
        {"saved", "Create Model::Preset 3 {12,5,6}"},
    };
    for (const auto& s : sent) {
        const QJsonArray records = emu::actionNamed(actions, s.step).records;
        const QStringList described = emu::describeAll(records);
        const std::string text = s.step + (": " + all(described));
        QStringList ofPresets = described.filter(QRegularExpression(QStringLiteral("^\\w+ Model::Preset ")));
        ofPresets.removeAll(QStringLiteral("Update Model::Preset 1 {9}"));
        EXPECT_EQ(ofPresets, QStringList{QString::fromLatin1(s.change)}) << text;
        EXPECT_TRUE(emu::repeats(records).isEmpty()) << text;
        for (const QJsonValue& record : records)
            if (emu::describe(record.toObject()).contains("Model::Preset")) {
                EXPECT_EQ(record.toObject().value("verdict").toString(), "refused") << text;
            }
    }
    // A preset the device never created is named by nothing after the refusal.
    const QStringList saved = emu::describeAll(emu::actionNamed(actions, "saved").records);
    EXPECT_EQ(saved.filter(QRegularExpression(QStringLiteral("Model::Preset 3 "))),
              QStringList{"Create Model::Preset 3 {12,5,6}"})
        << all(saved);

    // The device keeps presets 1 (from PVW) and 2 (from PGM) of the demo, as they were.
    QStringList kept;
    for (const QJsonValue& preset : document.value(QStringLiteral("presets")).toArray())
        kept << QStringLiteral("%1:%2:%3")
                    .arg(preset.toObject().value("keyNo").toInt())
                    .arg(preset.toObject().value("name").toString())
                    .arg(preset.toObject().value("type").toInt());
    EXPECT_EQ(kept, QStringList({"1:Preset 1:0", "2:Preset 2:1"})) << all(kept);

    // After every step the keys and the model show what the device holds, and the
    // screens are as they were before.
    const QStringList before = run.report.filter(QRegularExpression(QStringLiteral("^before: ")));
    ASSERT_FALSE(before.isEmpty()) << report;
    for (const char* step : {"recalled", "renamed", "covered", "cleared", "saved"}) {
        EXPECT_EQ(all(tiventest::shownAsBefore(run.report, step)), all(before)) << step;
    }
    for (const char* line :
         {"before: key1=Preset 1|PVW|held", "before: key2=Preset 2|PGM|held", "before: key3=Preset 3||empty",
          "before: preset1=Preset 1|PVW", "before: preset2=Preset 2|PGM"})
        EXPECT_TRUE(run.report.contains(line)) << line << "\n" << report;

    // The user is told of each refusal in a box (its text's closing line break left out
    // of the report); a refused clear is only logged.
    const QStringList boxes = run.report.filter(QRegularExpression(QStringLiteral("^box=")));
    EXPECT_EQ(boxes, QStringList({"box=Play preset [Preset 1] failed!", "box=Edit preset [Preset 1] failed!",
                                  "box=Are you sure you want to cover the presets?", "box=cover preset [1] failed!",
                                  "box=Are you sure you want to clean up this preset?", "box=Create preset failed!"}))
        << all(boxes);

    for (const char* name : {"before", "recalled", "renamed", "covered", "cleared", "saved"}) {
        EXPECT_FALSE(QImage(out + "/" + name + ".png").isNull()) << name;
    }
}
