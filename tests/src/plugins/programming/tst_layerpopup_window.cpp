// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer; the device's cached description is the demo device's. In Configuration ->
// Programming, a click on "Layer 1" on the PVW canvas selects it and Ctrl+Q opens the
// layer property pop-up, whose four pages go to
// <build>/test-output/programming/layerpopup/layerpopup-*.png; its general page renames
// the layer and flips it; then a drag of the layer on the canvas moves it. Discovery needs a network of the test's own (root).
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

#include <gtest/gtest.h>

TEST(LayerPopupWindow, ctrlQOnLayer1OpensThePopupWithItsFourPages)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    ASSERT_TRUE(install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()));

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    const QString stateFile = install.path("tmp/devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(install.path("emulator")) + QStringList{"--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));
    // A folder of its own: the end-to-end test of the page writes its report.txt beside
    // the programming pictures at the same time.
    const QString out = tiventest::testOutputFolder("programming") + "/layerpopup";
    const QStringList pages = {"general", "layout", "color", "input"};
    for (const QString& page : pages)
        QFile::remove(tiventest::testOutputFile("programming", "layerpopup-" + page + ".png"));
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_LAYERPOPUP_DRIVE", out);
    // LAYERPOPUP_WINDOW_PLATFORM=xcb under xvfb-run shows the window on that display.
    if (qEnvironmentVariableIsSet("LAYERPOPUP_WINDOW_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("LAYERPOPUP_WINDOW_PLATFORM"));
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2")) << report;
    EXPECT_TRUE(run.report.contains("layer=Layer 1")) << report;
    // The page selected the first screen, and the click on the canvas selected the layer.
    EXPECT_FALSE(run.report.contains("noScreenSelected")) << report;
    EXPECT_FALSE(run.report.contains("layerNotOnCanvas")) << report;
    EXPECT_TRUE(run.report.contains("popup=shown")) << report;
    EXPECT_TRUE(run.report.contains("size=1019x600")) << report;
    EXPECT_TRUE(run.report.contains("host=1")) << report;
    EXPECT_TRUE(run.report.contains("general=enabled")) << report;
    // The selected layer's row is marked in the PVW list.
    EXPECT_TRUE(run.report.filter(QRegularExpression("^rows=.*Layer 1\\*")).size() == 1) << report;
    for (const QString& page : pages)
        EXPECT_FALSE(QImage(out + "/layerpopup-" + page + ".png").isNull()) << page.toStdString();

    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 8) << report;
    // From the start to the page: the device is read once, so its screens, layers,
    // inputs and presets are bound to console keys once, and its information (genlock,
    // connectors) is still read once.
    const QJsonArray start = emu::actionNamed(actions, "page").records;
    const std::string started = emu::describeAll(start).join(" | ").toStdString();
    for (const char* binding : {"Update Model::Screen 0 {24,26}", "Update Model::Screen 1 {24,26}",
                                "Update Model::Layer 1 {46,48}", "Update Model::Input 0 {24}", "Update Model::Preset 2 {7,9}",
                                "Query Model::Device 0 {29}"})
        EXPECT_EQ(emu::count(start, binding), 1) << binding << ": " << started;
    EXPECT_EQ(emu::repeats(start).join(" | ").toStdString(), "") << started;
    // Selecting the layer lights its console key once; looking through the pop-up's pages
    // changes nothing on the device.
    const QJsonArray selected = emu::actionNamed(actions, "selected").records;
    const std::string described = emu::describeAll(selected).join(" | ").toStdString();
    EXPECT_EQ(emu::count(selected, "Update Model::Layer"), 1) << described;
    EXPECT_EQ(emu::repeats(selected).join(" | ").toStdString(), "") << described;
    const QJsonArray popup = emu::changes(emu::actionNamed(actions, "popup").records);
    EXPECT_TRUE(popup.isEmpty()) << emu::describeAll(popup).join(" | ").toStdString();
    // On the general page, the name typed and Return: the name alone, once. The horizontal
    // flip: the two mirror flags, then the same with the flip type, as two batches.
    EXPECT_TRUE(run.report.contains("name=Backdrop")) << report;
    EXPECT_TRUE(run.report.contains("flip=1")) << report;
    const QJsonArray renamed = emu::actionNamed(actions, "renamed").records;
    ASSERT_EQ(emu::describeAll(renamed), QStringList{"Update Model::Layer 1 {0}"}) << emu::describeAll(renamed).join(" | ").toStdString();
    EXPECT_EQ(emu::keysOf(renamed.first().toObject()).value("0").toString(), "Backdrop");
    const QJsonArray flipped = emu::actionNamed(actions, "flipped").records;
    ASSERT_EQ(emu::describeAll(flipped), QStringList({"Batch Model::Layer 1 {54,55}", "Batch Model::Layer 1 {3,54,55}"}))
        << emu::describeAll(flipped).join(" | ").toStdString();
    for (const QJsonValue& record : flipped) {
        const QJsonObject keys = emu::keysOf(record.toObject());
        EXPECT_TRUE(keys.value("54").toBool());
        EXPECT_FALSE(keys.value("55").toBool());
    }
    EXPECT_EQ(emu::keysOf(flipped.at(1).toObject()).value("3").toInt(), 1);
    // On the input page, the layer's crop switched on shows its input's whole picture (the
    // layer has no crop of its own yet) and goes alone; one step of the width's minus sends
    // the crop one pixel narrower with its ratio in 1/10000 of the picture.
    EXPECT_TRUE(run.report.contains("layerCropShown=0,0,1920x1080")) << report;
    const QJsonArray cropOn = emu::actionNamed(actions, "layerCropOn").records;
    ASSERT_EQ(emu::describeAll(cropOn), QStringList({"Update Model::Layer 1 {40}"}))
        << emu::describeAll(cropOn).join(" | ").toStdString();
    EXPECT_TRUE(emu::keysOf(cropOn.first().toObject()).value("40").toBool());
    const QJsonArray narrower = emu::actionNamed(actions, "layerCropWidth").records;
    ASSERT_EQ(emu::describeAll(narrower), QStringList({"Update Model::Layer 1 {39,41}"}))
        << emu::describeAll(narrower).join(" | ").toStdString();
    const QJsonObject crop = emu::keysOf(narrower.first().toObject());
    EXPECT_EQ(crop.value("39").toObject().value("rect").toArray(), QJsonArray({0, 0, 1919, 1080}));
    EXPECT_EQ(crop.value("41").toObject().value("rect").toArray(), QJsonArray({0, 0, 9995, 10000}));
    // Dragging the layer on the canvas (48 x 24 view pixels, in steps) gives the device its
    // new origin once, at the end, in the drag's direction.
    EXPECT_FALSE(run.report.contains("layerNotDragged")) << report;
    const QJsonArray moved = emu::changes(emu::actionNamed(actions, "moved").records);
    ASSERT_EQ(emu::describeAll(moved), QStringList({"Update Model::Layer 1 {23}"}))
        << emu::describeAll(moved).join(" | ").toStdString();
    const QJsonArray point = emu::keysOf(moved.first().toObject()).value("23").toObject().value("point").toArray();
    ASSERT_EQ(point.size(), 2) << QJsonDocument(moved).toJson().toStdString();
    EXPECT_GT(point[0].toInt(), 0);
    EXPECT_NEAR(point[0].toDouble(), 2 * point[1].toDouble(), 4.0);
    EXPECT_TRUE(run.report.contains(QStringLiteral("moved=0,0>%1,%2").arg(point[0].toInt()).arg(point[1].toInt())))
        << report;
}
