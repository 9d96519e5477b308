// The real Tiven of the build, offscreen, with one emulated device found through the real
// KorvoServer; the device's cached description is the demo device's, with border fusion
// and output areas switched on. Ctrl+Q on Screen 1 opens the screen property pop-up; each
// tab is drawn to <build>/test-output/destination/popup/popup-*.png, and Screen 1 is re-laid to
// 1x4 and back to 2x2 with the layout buttons. Discovery needs a network of the test's
// own (root).
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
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
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), Model::testing::demoEmulatorArguments(install.path("emulator")));
    ASSERT_TRUE(emulator.waitForStarted(10000));
    // A folder of its own: the screen page's window test writes its report.txt in the
    // plug-in's folder at the same time, and a run empties its folder's report first.
    const QString out = tiventest::testOutputFolder("destination") + "/popup";
    QFile::remove(out + "/popup-report.txt");
    for (const char* name : {"general", "color", "output", "advance"})
        QFile::remove(tiventest::testOutputFile("destination", QStringLiteral("popup-%1.png").arg(QLatin1String(name))));
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_POPUP_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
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
}
