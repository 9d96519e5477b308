// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer; the device's cached description is the demo device's. Configuration ->
// Screen shows its screens and AUX screen as cards and on the canvas; the close buttons of
// the last two cards remove the AUX screen and Screen 2 from the device. Discovery needs a
// network of the test's own (root). Pictures go to <build>/test-output/destination/.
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

TEST(DestinationWindow, showsTheEmulatedDemoDevicesScreens)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    // The cached description of the emulated device at 127.0.0.2 is the demo device.
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    const int screens = int(demo->getAllScreens().size());
    ASSERT_TRUE(install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()));

    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The device holds the demo device: its cards, and the document a desktop stored on it.
    const QString stateFile = install.path("tmp/devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(install.path("emulator")) + QStringList{"--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));
    const QString out = tiventest::testOutputFolder("destination");
    QFile::remove(out + "/report.txt");
    for (const char* name : {"centre.png", "newscreen.png"})
        QFile::remove(tiventest::testOutputFile("destination", name));
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_DESTINATION_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    const std::string report = run.report.join('|').toStdString();
    QFile log(install.path("data/Bexwood/Tiven/log/Tiven.log"));
    QString logText;
    if (log.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n'))
            if (line.contains("driver", Qt::CaseInsensitive) || line.contains("ERROR") || line.contains("Destination"))
                logText += line.left(300) + '\n';
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString() << logText.toStdString();
    EXPECT_TRUE(run.report.contains("device=127.0.0.2")) << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("modelScreens=%1").arg(screens))) << report;
    EXPECT_TRUE(run.report.contains("child=Destination")) << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("cards=%1").arg(screens))) << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("canvasItems=%1").arg(screens))) << report;
    EXPECT_FALSE(QImage(out + "/centre.png").isNull());
    // The add button opens the new-screen dialog, and two outputs land on its preview.
    EXPECT_TRUE(run.report.contains("dialog=1")) << report;
    EXPECT_TRUE(run.report.contains("placed=2")) << report;
    EXPECT_FALSE(QImage(out + "/newscreen.png").isNull());

    // A new-screen dialog that was cancelled made no screen on the device and changed
    // nothing twice, though two outputs were placed on its preview (the driver counts the
    // device's records before the dialog opens and after it closed).
    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 4) << report;
    const QJsonArray cancelled = emu::actionNamed(actions, "newscreen-cancelled").records;
    const std::string records = emu::describeAll(cancelled).join(" | ").toStdString();
    EXPECT_EQ(emu::count(cancelled, "Create Model::Screen"), 0) << records;
    EXPECT_EQ(emu::count(cancelled, "Update Model::Screen"), 0) << records;
    EXPECT_EQ(emu::repeats(cancelled).join(" | ").toStdString(), "") << records;
    // The outputs dropped on the preview keep the timing they had: the cancel sends them
    // no default timing of their connectors (nor anything else).
    EXPECT_EQ(cancelled.size(), 0) << records;

    // A card's close button, each box answered Yes: the AUX screen's two layers, then the
    // screen, are removed; Screen 2's PVW layer leaves its bus before the screen is removed,
    // and the console then darkens the screen's key and releases its binding. Each once.
    EXPECT_EQ(run.report.count("box=Remind"), 2) << "each removal asks first; " << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("aux-removed=%1 cards, %1 screens").arg(screens - 1))) << report;
    EXPECT_TRUE(run.report.contains(QStringLiteral("screen-removed=%1 cards, %1 screens").arg(screens - 2))) << report;
    const QStringList aux = emu::describeAll(emu::actionNamed(actions, "aux-removed").records);
    EXPECT_EQ(aux, QStringList({"Remove Model::AuxLayer 512 {}", "Remove Model::AuxLayer 256 {}", "Remove Model::AuxScreen 0 {}"}))
        << aux.join(" | ").toStdString();
    const QStringList screen = emu::describeAll(emu::actionNamed(actions, "screen-removed").records);
    EXPECT_EQ(screen, QStringList({"Batch Model::Screen 1 {19}", "Remove Model::Screen 1 {}", "Update Model::Screen 1 {26}",
                                   "Update Model::Screen 1 {27}"}))
        << screen.join(" | ").toStdString();
    // The device keeps Screen 1 alone, with its layers, and no AUX screen.
    const QJsonObject document = emu::documentOf(emu::deviceAt(state, "127.0.0.2"));
    const QJsonArray kept = document.value("screens").toArray();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().toObject().value("name").toString(), "Screen 1");
    EXPECT_EQ(kept.first().toObject().value("pvw").toArray().size(), 2);
    EXPECT_TRUE(document.value("auxScreens").toArray().isEmpty());
}
