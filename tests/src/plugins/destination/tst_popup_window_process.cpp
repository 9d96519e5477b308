// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer; the device's cached description is the demo device's, with border fusion
// and output areas switched on. Ctrl+Q on Screen 1 opens the screen property pop-up; each
// tab is drawn to <build>/test-output/destination/popup/popup-*.png, and Screen 1 is re-laid to
// 1x4 and back to 2x2 with the layout buttons; the device gets each layout's origins and
// mosaic once. Discovery needs a network of the test's own (root).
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

TEST(DestinationPopupWindow, ctrlQOnScreen1ShowsEveryTabAndReLaysTheScreen)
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
    // A folder of its own: the screen page's window test writes its report.txt in the
    // plug-in's folder at the same time, and a run empties its folder's report first.
    const QString out = tiventest::testOutputFolder("destination") + "/popup";
    QFile::remove(out + "/popup-report.txt");
    for (const char* name : {"general", "color", "output", "advance"})
        QFile::remove(tiventest::testOutputFile("destination", QStringLiteral("popup-%1.png").arg(QLatin1String(name))));
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_POPUP_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    QStringList report;
    QFile reportFile(out + "/popup-report.txt");
    if (reportFile.open(QIODevice::ReadOnly))
        report = QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts);
    const std::string text = report.join('|').toStdString();
    ASSERT_TRUE(report.contains("done")) << text << run.err.right(3000).toStdString();
    EXPECT_TRUE(report.contains("device=127.0.0.2")) << text;
    // The click on the first screen's card selected it.
    EXPECT_FALSE(report.contains("noScreenCard")) << text;
    EXPECT_FALSE(report.contains("noScreenSelected")) << text;
    EXPECT_TRUE(report.contains("popupSize=1200x700")) << text;
    EXPECT_TRUE(report.contains("tabs=General,Color,Output,Advance")) << text;
    EXPECT_TRUE(report.contains("grid=2x2/4 items=4")) << text;
    EXPECT_TRUE(report.contains("button1x4 grid=1x4/4 items=4")) << text;
    EXPECT_TRUE(report.contains("button2x2 grid=2x2/4 items=4")) << text;
    for (const char* name : {"general", "color", "output", "advance"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/popup-%1.png").arg(QLatin1String(name))).isNull()) << name;

    // Each layout click gives the device each output's new origin once and then the
    // screen's mosaic once, the rectangle of the new layout last.
    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, report, "127.0.0.2");
    ASSERT_EQ(actions.size(), 3) << text;
    const struct
    {
        const char* button;
        QJsonArray mosaic;
    } layouts[] = {{"button1x4", QJsonArray{0, 0, 7680, 1080}}, {"button2x2", QJsonArray{0, 0, 3840, 2160}}};
    for (const auto& layout : layouts) {
        const QJsonArray records = emu::actionNamed(actions, layout.button).records;
        const std::string described = emu::describeAll(records).join(" | ").toStdString();
        ASSERT_FALSE(records.isEmpty()) << layout.button;
        EXPECT_EQ(emu::count(records, "Update Model::Screen 0 {12,45,46,47}"), 1) << layout.button << ": " << described;
        EXPECT_EQ(emu::describe(records.last().toObject()), "Update Model::Screen 0 {12,45,46,47}") << described;
        EXPECT_EQ(emu::keysOf(records.last().toObject()).value("45").toObject().value("rect").toArray(), layout.mosaic)
            << layout.button;
        for (int output = 0; output < 4; ++output)
            EXPECT_EQ(emu::count(records, QStringLiteral("Update Model::Output %1 {15}").arg(output)), 1)
                << layout.button << " output " << output << ": " << described;
        EXPECT_EQ(emu::repeats(records).join(" | ").toStdString(), "") << described;
    }
    // Going back to 2x2 on the screen the first layout emptied changes nothing else.
    EXPECT_EQ(emu::actionNamed(actions, "button2x2").records.size(), 5);
}
