// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device that refuses input updates. Input 0 is renamed in the bar, and in
// its property pop-up the colour values are stepped and typed, a standard timing is picked,
// matting and crop are switched on, HDCP is switched and the input is renamed on the General
// page. For each edit the device holds nothing new, the user is told where the page tells,
// and the page, the model and the tile show what the device still holds; an editor losing
// the focus sends nothing again. Needs a network of its own (root). Pictures go to
// <build>/test-output/lindor/refusal/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

TEST(LindorRefusal, inputEditsTheDeviceRefusesLeaveWhatItHolds)
{
    tiventest::EmulatedDemoInstall demo({"--refuse", "Update:Model::Input"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("lindor", "refusal");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_LINDOR_DRIVE", out);
    env.insert("TIVEN_LINDOR_REFUSAL", "1");
    const tiventest::TivenRun run = demo.install.run(QStringLiteral(LINDORDRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(run.report);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();

    const auto sent = [&](const char* step) { return emu::changesWithVerdicts(actions, step); };
    const auto shown = [&](const char* step) { return emu::reportedAt(run.report, step); };
    struct Step
    {
        const char* name;
        const char* sent;
        const char* shown;
    };
    const char* held = "bar=Input 1-1 tile=Input 1-1 model=Input 1-1 told=";
    const char* colour = "page=50/50/100 model=50/50/100 told=";
    const char* general = "crop=0/0 hdcp=0 name=Input 1-1 model=0/0/Input 1-1 told=";
    const QString refusedName = QStringLiteral(R"(Update Model::Input 0 {0} {"0":"%1"} refused)");
    const std::string bar = refusedName.arg("Camera A").toStdString();
    // The multiviewer's label already reads the name the input keeps: it is not sent.
    const std::string general_name = refusedName.arg("Camera B").toStdString();
    const std::string namedBox = std::string(general) + "Fail to modify the input name.";
    const std::string barBox = std::string(held) + "Fail to modify the input name.";
    const std::string hdcpBox = std::string(general) + "Failed to set HDCP. Please try again.";
    const Step steps[] = {
        {"barShown", "", held},
        // The refused name once, one box; the bar and the tile keep the name the device holds,
        // and the focus leaving the bar sends nothing.
        {"barRenamed", bar.c_str(), barBox.c_str()},
        {"barLeft", "", held},
        {"colorShown", "", colour},
        {"saturation", R"(Update Model::Input 0 {20} {"20":51} refused)", colour},
        {"brightness", R"(Update Model::Input 0 {22} {"22":{"fields":[50,50,50,51],"type":"s_RGBAll"}} refused)", colour},
        {"gammaLeft", "", colour},
        {"timingShown", "", "page=1920x1080 model=1920x1080 told="},
        {"timing",
         R"(Update Model::Input 0 {5} {"5":{"fields":[148.5,1650,220,0,1280,0,110,40,0,750,20,0,720,0,5,5,0,60],"type":"s_DMTSchemaData"}} refused)",
         "page=1920x1080 model=1920x1080 told="},
        // Matting stays off on the page and in the model, its type controls disabled.
        {"mattingOn",
         R"(Update Model::Input 0 {29,30,31} {"29":true,"30":0,"31":{"fields":[180,115,1,0.2,20,-1,-1,0,255,0,0,0],"type":"MattingParamer"}} refused)",
         "page=0/0 model=0 told="},
        {"generalShown", "", general},
        {"cropOn", R"(Update Model::Input 0 {15} {"15":true} refused)", general},
        {"hdcp", R"(Update Model::Input 0 {3} {"3":true} refused)", hdcpBox.c_str()},
        // The refused name once; the multiviewer's window is relabelled with the name the
        // device holds, again when the box takes the focus out of the field.
        {"generalRenamed", general_name.c_str(), namedBox.c_str()},
        {"generalLeft", "", general},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(sent(step.name), step.sent) << step.name;
        EXPECT_EQ(shown(step.name), step.shown) << step.name;
    }
    for (const char* picture : {"refusal-matting", "refusal-general"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/%1.png").arg(QLatin1String(picture))).isNull()) << picture;
}

} // namespace
