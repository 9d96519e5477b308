// The real Tiven of the build with the AUX plug-in and one emulated demo device that the
// real server finds: Configuration -> AUX and the Preset pop-up, an input dropped on the
// AUX screen's PVW window, the Follow preset box, All Take and the PVW window's close
// handle. Discovery needs a network of the test's own (root). The pictures go to
// <build>/test-output/dovrin/aux.png and presetpopup.png.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>

#include <gtest/gtest.h>

TEST(DovrinWindow, auxPageAndPresetPopupOfTheRealWindow)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;

    const QString out = tiventest::testOutputSubfolder("dovrin", "window");
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_DOVRIN_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DOVRINDRIVER_FOLDER), out, env);
    // Looking through the pages changes nothing on the device.
    const QList<tiventest::emulator::Action> actions = demo.actions(run.report);
    const QJsonObject document = tiventest::emulator::documentOf(tiventest::emulator::deviceAt(
        tiventest::emulator::snapshot(demo.emulator.processId(), demo.stateFile()), QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("panel=AUX Screen 1|views=2")) << report;
    EXPECT_TRUE(run.report.contains("popup=820x600")) << report;
    EXPECT_TRUE(run.report.contains("grid=shown")) << report;
    for (const char* name : {"aux.png", "presetpopup.png"}) {
        const QString picture = tiventest::testOutputFile("dovrin", name);
        QFile::remove(picture);
        QFile::copy(out + "/" + name, picture);
        EXPECT_FALSE(QImage(picture).isNull()) << name;
    }
    ASSERT_EQ(actions.size(), 6) << run.report.join('|').toStdString();
    namespace emu = tiventest::emulator;
    // Input 2-2 dropped on the AUX screen's PVW window binds that window to it, then gives
    // the window the input's name: one update each.
    EXPECT_TRUE(run.report.contains("aux-drop=1")) << report;
    const QJsonArray dropped = emu::actionNamed(actions, "aux-drop").records;
    const std::string drop = emu::describeAll(dropped).join(" | ").toStdString();
    ASSERT_EQ(emu::describeAll(dropped), QStringList({"Update Model::AuxLayer 512 {6}", "Update Model::AuxLayer 512 {3}"}))
        << drop;
    EXPECT_TRUE(emu::names(emu::keysOf(dropped.at(0).toObject()).value("6"), "Model::Input", 5)) << drop;
    EXPECT_EQ(emu::keysOf(dropped.at(1).toObject()).value("3").toString(), "Input 2-2") << drop;
    QStringList auxLayers;
    for (const QJsonValue& layer : document.value("auxScreens").toArray().first().toObject().value("layers").toArray())
        auxLayers << QStringLiteral("%1:%2:%3")
                         .arg(layer.toObject().value("scene").toInt())
                         .arg(layer.toObject().value("sourceId").toInt())
                         .arg(layer.toObject().value("name").toString());
    // The close handle of the PVW window removes it from the device, once; the device
    // keeps what All Take put on the AUX screen's PGM.
    EXPECT_TRUE(run.report.contains("aux-closed=1>0")) << report;
    const QStringList closed = emu::describeAll(emu::actionNamed(actions, "aux-closed").records);
    EXPECT_EQ(closed, QStringList{"Remove Model::AuxLayer 512 {}"}) << closed.join(" | ").toStdString();
    EXPECT_EQ(auxLayers, QStringList{"1:5:Input 2-2"});
    // The Follow preset box sets it on the AUX screen once; the device holds it.
    EXPECT_TRUE(run.report.contains("follow=0>1")) << report;
    const QJsonArray follow = emu::changes(emu::actionNamed(actions, "follow").records);
    ASSERT_EQ(emu::describeAll(follow), QStringList({"Update Model::AuxScreen 0 {12}"}))
        << emu::describeAll(follow).join(" | ").toStdString();
    EXPECT_EQ(emu::keysOf(follow.first().toObject()).value("12"), QJsonValue(true))
        << QJsonDocument(follow.first().toObject()).toJson().toStdString();
    EXPECT_TRUE(document.value("auxScreens").toArray().first().toObject().value("followedPreset").toBool());
    // All Take: one batch that takes the selected screen and the AUX screen, each once.
    const QJsonArray taken = emu::changes(emu::actionNamed(actions, "taken").records);
    ASSERT_EQ(taken.size(), 1) << emu::describeAll(taken).join(" | ").toStdString();
    const QJsonObject batch = taken.first().toObject();
    EXPECT_EQ(batch.value("kind").toString(), "Batch");
    QStringList targets;
    for (const QJsonValue& op : batch.value("operations").toArray()) {
        EXPECT_TRUE(op.toObject().value("keys").toObject().contains("6")) << QJsonDocument(batch).toJson().toStdString();
        for (const QJsonValue& object : op.toObject().value("objects").toArray())
            targets << QStringLiteral("%1 %2").arg(object.toObject().value("class").toString())
                           .arg(object.toObject().value("key").toInt());
    }
    EXPECT_EQ(targets, QStringList({"Model::Screen 0", "Model::AuxScreen 0"})) << QJsonDocument(batch).toJson().toStdString();
    const QJsonArray changes = tiventest::emulator::changes(tiventest::emulator::actionNamed(actions, "viewed").records);
    EXPECT_TRUE(changes.isEmpty()) << tiventest::emulator::describeAll(changes).join(" | ").toStdString();
}
