// The real Tiven of the build with the output plug-in and one emulated demo device that
// the real server finds: Configuration -> Output, the centre page, the Ctrl+Q pop-up's
// tabs, the VPU setting page, a standard resolution given to a free output from the bar,
// its name changed there, and that output's General, Timing and Color tabs worked with
// the mouse and keys, then another output picked in the pop-up's own list.
// Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/selvane/window/.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(SelvaneWindow, outputModeAndPopupOfTheRealWindow)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;

    const QString out = tiventest::testOutputSubfolder("selvane", "window");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_SELVANE_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(SELVANEDRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("tiles=9")) << report;
    EXPECT_TRUE(run.report.contains("tabs=3")) << report;
    EXPECT_TRUE(run.report.contains("vpubutton=disabled")) << report;
    // The demo device's two output cards; its multiviewer card stays a multiviewer card
    // through the check of cached devices at start-up.
    EXPECT_TRUE(run.report.contains("vpucolumns=2")) << report;
    // The detailed timing editor's titles show whole in the pop-up.
    EXPECT_TRUE(run.report.contains("advancedCut=none")) << report;
    for (const char* name :
         {"centre.png", "popup-general.png", "popup-timing.png", "popup-color.png", "vpu.png", "resolution.png",
          "popup-advanced.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
    namespace emu = tiventest::emulator;
    ASSERT_EQ(actions.size(), 46) << run.report.join('|').toStdString();
    // Picking the output changes nothing; a standard resolution from the bar's dialog gives
    // the device that output's new timing, once: 1280 x 720 at 60 Hz.
    EXPECT_TRUE(run.report.contains("free=Output 2-3")) << report;
    EXPECT_TRUE(run.report.contains("resolution=1280x720@60Hz")) << report;
    EXPECT_TRUE(emu::changes(emu::actionNamed(actions, "picked").records).isEmpty()) << report;
    const QJsonArray timed = emu::changes(emu::actionNamed(actions, "resolution").records);
    ASSERT_EQ(emu::describeAll(timed), QStringList({"Update Model::Output 6 {18}"}))
        << emu::describeAll(timed).join(" | ").toStdString();
    const QJsonArray fields = emu::keysOf(timed.first().toObject()).value("18").toObject().value("fields").toArray();
    ASSERT_EQ(fields.size(), 18) << QJsonDocument(fields).toJson().toStdString();
    EXPECT_EQ(fields[4].toInt(), 1280);
    EXPECT_EQ(fields[12].toInt(), 720);
    EXPECT_EQ(fields[17].toDouble(), 60.0);
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();

    // The same output renamed in the bar with Enter: the name goes to it once and its tile
    // shows it. Another output's name is refused in a box before anything is sent, the bar
    // shows the output's own name again, and the focus leaving the bar sends nothing.
    const QList<std::pair<const char*, std::string>> barSteps{
        {"barRenamed", R"(Update Model::Output 6 {0} {"0":"Wall Bar"} accepted)"},
        {"barTaken", ""},
        {"barLeft", ""},
    };
    for (const auto& step : barSteps) {
        EXPECT_EQ(emu::changesWithVerdicts(actions, step.first), step.second) << step.first;
    }
    EXPECT_EQ(emu::reportedAt(run.report, "barRenamed"), "bar=Wall Bar tile=Wall Bar model=Wall Bar told=");
    EXPECT_EQ(emu::reportedAt(run.report, "barTaken"),
              "bar=Wall Bar tile=Wall Bar model=Wall Bar told=The Output name [Output 1-1] already exists!");
    EXPECT_EQ(emu::reportedAt(run.report, "barLeft"), "bar=Wall Bar tile=Wall Bar model=Wall Bar told=");

    // The same output's General tab, opened from the bar's property button: each click or
    // name sends that output its change once, the values the page gives them.
    EXPECT_TRUE(run.report.contains("general=Wall Bar")) << report;
    struct Step
    {
        const char* action;
        QString keys;
        QJsonObject values;
    };
    const QList<Step> steps{
        {"generalShown", {}, {}},
        {"chose-YCbCr", "{10}", {{"10", 1}}},
        {"chose-4:2:2", "{12}", {{"12", 1}}},
        {"chose-RGB", "{10,12}", {{"10", 0}, {"12", 0}}},
        {"testOn", "{1}", {{"1", 1}}},
        // The picker's third pattern with the grid, speed and brightness the picker shows:
        // the output's own (0 each, shown one step higher); test mode off sends no pattern
        // with the steps below the picker's starting values (5, 3, 3).
        {"pattern", "{1,4,5,6}", {{"1", 2}, {"4", 0}, {"5", 0}, {"6", 0}}},
        // Its brightness one step up sends the pattern again with that level; the
        // checkerboard keeps the levels shown, and its grid typed as 4 goes as 3.
        {"patternBrighter", "{1,4,5,6}", {{"1", 2}, {"4", 0}, {"5", 0}, {"6", 1}}},
        {"checkerboard", "{1,4,5,6}", {{"1", 6}, {"4", 0}, {"5", 0}, {"6", 1}}},
        {"gridTyped", "{1,4,5,6}", {{"1", 6}, {"4", 3}, {"5", 0}, {"6", 1}}},
        // Its speed one step up and down again sends the pattern each time with that speed;
        // a minus step at the lowest speed sends nothing.
        {"speedPlus", "{1,4,5,6}", {{"1", 6}, {"4", 3}, {"5", 1}, {"6", 1}}},
        {"speedMinus", "{1,4,5,6}", {{"1", 6}, {"4", 3}, {"5", 0}, {"6", 1}}},
        {"speedLowest", {}, {}},
        {"testOff", "{1,4,5,6}", {{"1", 0xFFFF}, {"4", 4}, {"5", 2}, {"6", 2}}},
        {"renamed", "{0}", {{"0", "Wall Left"}}},
    };
    for (const Step& step : steps) {
        const QJsonArray records = emu::actionNamed(actions, step.action).records;
        const QStringList expected = step.keys.isEmpty() ? QStringList() : QStringList{"Update Model::Output 6 " + step.keys};
        ASSERT_EQ(emu::describeAll(records), expected) << step.action;
        if (!records.isEmpty()) {
            EXPECT_EQ(emu::keysOf(records.first().toObject()), step.values) << step.action;
        }
    }
    // Another output's name: a box says it is taken, the field shows the output's own
    // name again and the device gets nothing.
    EXPECT_TRUE(run.report.contains("box=The Output name [Output 1-1] already exists,please reset!")) << report;
    EXPECT_TRUE(run.report.contains("takenName=Wall Left")) << report;
    EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, "takenName").records), QStringList()) << report;
    // YCbCr offers 4:2:2, RGB takes it away again; the test mode's box enables the picker.
    for (const char* line : {"chose=YCbCr|1|1", "chose=4:2:2|1|1", "chose=RGB|1|0", "testMode=1|1", "testMode=0|0",
                             "outputName=Wall Left", "patternBrighter=1/1/2", "checkerboard=1/1/2 grid=1",
                             "gridTyped=4/1/2", "speedPlus=4/2/2", "speedMinus=4/1/2", "speedLowest=4/1/2"})
        EXPECT_TRUE(run.report.contains(QLatin1String(line))) << line << " " << report;

    // Its Timing tab: a custom 1024 x 768 typed and applied is the table's timing, sent once;
    // 1920 x 1080 at 75 Hz (not in the table) needs more than the connector's bandwidth: a
    // box says so, the device gets nothing and the page shows the output's timing again.
    EXPECT_TRUE(run.report.contains("timingTab=1280x720@60")) << report;
    EXPECT_TRUE(emu::actionNamed(actions, "timingShown").records.isEmpty()) << report;
    const QJsonArray custom = emu::actionNamed(actions, "custom").records;
    ASSERT_EQ(emu::describeAll(custom), QStringList({"Update Model::Output 6 {18}"}))
        << emu::describeAll(custom).join(" | ").toStdString();
    const QJsonArray timing = emu::keysOf(custom.first().toObject()).value("18").toObject().value("fields").toArray();
    ASSERT_EQ(timing.size(), 18);
    EXPECT_EQ(timing[4].toInt(), 1024);
    EXPECT_EQ(timing[12].toInt(), 768);
    EXPECT_EQ(timing[1].toInt(), 1344) << "the table's horizontal total";
    EXPECT_EQ(timing[9].toInt(), 806);
    EXPECT_EQ(timing[17].toDouble(), 60.0);
    EXPECT_TRUE(run.report.contains("custom=1024x768@60")) << report;
    EXPECT_TRUE(run.report.contains("typed=1920x1080@75")) << report;
    EXPECT_EQ(run.report.count("box=The bandwidth exceeded the max bandwidth limit!"), 1) << report;
    EXPECT_TRUE(emu::actionNamed(actions, "refused").records.isEmpty())
        << emu::describeAll(emu::actionNamed(actions, "refused").records).join(" | ").toStdString();
    EXPECT_TRUE(run.report.contains("refused=1024x768@60")) << report;
    // The advanced editor, as the Advance box shows it: one plus step of the horizontal
    // front porch and Apply send the output that timing once, the back porch one shorter
    // and the totals and sizes as the table's; the editor then shows what the device took.
    // The table's vertical front porch (3) shows at the editor's minimum, 4, and goes so
    // with the Apply, the vertical back porch taking up the line.
    EXPECT_TRUE(emu::actionNamed(actions, "advancedShown").records.isEmpty()) << report;
    EXPECT_TRUE(run.report.contains("advancedShown=24/160/1344")) << report;
    const QJsonArray advanced = emu::actionNamed(actions, "advanced").records;
    ASSERT_EQ(emu::describeAll(advanced), QStringList({"Update Model::Output 6 {18}"}))
        << emu::describeAll(advanced).join(" | ").toStdString();
    const QJsonArray porches = emu::keysOf(advanced.first().toObject()).value("18").toObject().value("fields").toArray();
    ASSERT_EQ(porches.size(), 18);
    const QJsonArray expectedPorches = {timing[0], 1344, 159, 0, 1024, 0, 25, 136, 0, 806, 28, 0, 768, 0, 4, 6, 0, 60};
    EXPECT_EQ(porches, expectedPorches) << QJsonDocument(porches).toJson(QJsonDocument::Compact).toStdString();
    EXPECT_TRUE(run.report.contains("advanced=25/159/1344")) << report;
    // The tab's own Default list: 1280 x 720, its rate 60 marked, sends the table's timing
    // once, as the bar's dialog does, and the tab shows it.
    EXPECT_TRUE(run.report.contains("defaultTiming=60")) << report;
    EXPECT_TRUE(run.report.contains("defaultShown=1280x720@60")) << report;
    const QJsonArray standard = emu::actionNamed(actions, "defaultTiming").records;
    ASSERT_EQ(emu::describeAll(standard), QStringList({"Update Model::Output 6 {18}"}))
        << emu::describeAll(standard).join(" | ").toStdString();
    const QJsonArray chosen = emu::keysOf(standard.first().toObject()).value("18").toObject().value("fields").toArray();
    const QJsonArray expectedChosen = {timing[0], 1650, 220, 0, 1280, 0, 110, 40, 0, 750, 20, 0, 720, 0, 5, 5, 0, 60};
    EXPECT_EQ(chosen, expectedChosen) << QJsonDocument(chosen).toJson(QJsonDocument::Compact).toStdString();

    // Its Color tab: one plus step of the gamma, the hue and the brightness of all channels
    // sends that value once; the gamma, hue and saturation Reset sends the three defaults
    // in that order, the brightness Reset the brightness default once; the contrast's plus
    // step and Reset send the contrast the same way; a gamma step below
    // the loaded value shows in its box, and leaving the box sends nothing.
    const auto rgbAll = [](int all) {
        return QJsonObject{{"type", "s_RGBAll"}, {"fields", QJsonArray{50, 50, 50, all}}};
    };
    const QList<std::pair<const char*, QList<QJsonObject>>> colour{
        {"colourShown", {}},
        {"gammaPlus", {{{"21", 1.01}}}},
        {"huePlus", {{{"20", 1}}}},
        {"brightnessPlus", {{{"23", rgbAll(51)}}}},
        {"colourReset", {{{"21", 1.0}}, {{"20", 0}}, {{"22", 50}}}},
        {"brightnessReset", {{{"23", rgbAll(50)}}}},
        {"contrastPlus", {{{"24", rgbAll(51)}}}},
        {"contrastReset", {{{"24", rgbAll(50)}}}},
        {"gammaMinus", {{{"21", 0.99}}}},
        {"gammaBoxLeft", {}},
        // The saturation's plus step and a typed hue and brightness each send their value
        // once; the brightness box left afterwards sends nothing.
        {"saturationPlus", {{{"22", 51}}}},
        {"hueTyped", {{{"20", -30}}}},
        {"brightnessTyped", {{{"23", rgbAll(70)}}}},
        {"brightnessBoxLeft", {}},
    };
    for (const auto& step : colour) {
        const QJsonArray records = emu::actionNamed(actions, step.first).records;
        QList<QJsonObject> sent;
        for (const QJsonValue& record : records) {
            EXPECT_TRUE(emu::describe(record.toObject()).startsWith("Update Model::Output 6 ")) << step.first;
            sent << emu::keysOf(record.toObject());
        }
        EXPECT_EQ(sent, step.second) << step.first << ": " << emu::describeAll(records).join(" | ").toStdString();
    }
    for (const char* line : {"colourTab=100/0/50/50", "brightnessPlus=101/1/50/51", "colourReset=100/0/50/51",
                             "brightnessReset=100/0/50/50", "contrastPlus=51", "contrastReset=50",
                             "gammaMinus=99/0/50/50 0.99",
                             "gammaBoxLeft=99/0/50/50 0.99", "saturationPlus=99/0/51/50", "hueTyped=99/-30/51/50",
                             "brightnessTyped=99/-30/51/70", "brightnessBoxLeft=99/-30/51/70"})
        EXPECT_TRUE(run.report.contains(QLatin1String(line))) << line << " " << report;

    // Another output picked in the pop-up's list while a name stands typed without Enter:
    // the name goes to the output it was typed for, once, and the page shows the picked
    // output's own. Its Color tab shows its values, sending nothing; its brightness one
    // step up goes to it alone; the first output's row again shows that one's values and
    // sends nothing.
    const QString picked = run.report.filter(QRegularExpression("^listPicked=")).value(0);
    const QRegularExpressionMatch match =
        QRegularExpression("^listPicked=(\\d+)/(.+) field=(.+) first=(.+)$").match(picked);
    ASSERT_TRUE(match.hasMatch()) << report;
    const int other = match.captured(1).toInt();
    EXPECT_NE(other, 6);
    EXPECT_EQ(match.captured(3), match.captured(2));
    EXPECT_EQ(match.captured(4), "Wall Centre");
    const QList<std::pair<const char*, QStringList>> listSteps{
        {"listPicked", {"Update Model::Output 6 {0}"}},
        {"otherShown", {}},
        {"otherBrighter", {QStringLiteral("Update Model::Output %1 {23}").arg(other)}},
        {"backToFirst", {}},
    };
    for (const auto& step : listSteps) {
        EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, step.first).records), step.second) << step.first;
    }
    EXPECT_EQ(emu::keysOf(emu::actionNamed(actions, "listPicked").records.first().toObject()),
              QJsonObject({{"0", "Wall Centre"}}));
    EXPECT_EQ(emu::keysOf(emu::actionNamed(actions, "otherBrighter").records.first().toObject()),
              QJsonObject({{"23", rgbAll(51)}}));
    for (const char* line : {"otherShown=100/0/50/50", "otherBrighter=100/0/50/51", "backToFirst=6/Wall Centre 99/-30/51/70"}) {
        EXPECT_TRUE(run.report.contains(QLatin1String(line))) << line << " " << report;
    }
    EXPECT_FALSE(QImage(out + "/popup-other-output.png").isNull());
}
