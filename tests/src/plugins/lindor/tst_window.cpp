// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated
// device whose cached description is the demo device: Configuration > Input shows the
// demo inputs, a click selects input 0, a name typed in the bar renames it, and the
// property pop-up (Ctrl+Q) shows each tab; on its colour page the saturation's plus steps
// the input's saturation.
// LAN discovery needs a network of the test's own (root).
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <demodevice.h>
#include <modelfixture.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using LindorWindow = Model::testing::ModelFixture;

constexpr char kDeviceIp[] = "127.0.0.2";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST_F(LindorWindow, inputPageShowsTheDemoInputsAndThePopupShowsEachTab)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();

    // The device holds the demo device: its cards, and the document a desktop stored on it.
    QTemporaryDir store;
    Model::testing::installDemoCatalogues();
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString stateFile = store.filePath("devices.json");
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(store.path()) + QStringList{"--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));
    ASSERT_TRUE(testhelpers::waitUntil([&] { return emulator.bytesAvailable() > 0; }, 10000));

    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    // LAN links only.
    QFile ini(install.path("bin/PemoServer/korvoserver.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    QString settings = QString::fromUtf8(ini.readAll());
    ini.close();
    settings.replace(QRegularExpression("(?m)^SupportLinkMode=.*$"), "SupportLinkMode=0");
    ASSERT_TRUE(writeFile(install.path("bin/PemoServer/korvoserver.ini"), settings.toUtf8()));

    // The cached description of the device at its address is the demo device.
    auto demo = Model::testing::makeDemoDevice();
    const QByteArray description = QJsonDocument(demo->serailize()).toJson();
    ASSERT_TRUE(writeFile(install.path(QStringLiteral("settings/Bexwood/Tiven/DevicesOfOnline/%1/%1.json").arg(kDeviceIp)),
                          description));

    const QString out = tiventest::testOutputFolder("lindor");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_LINDOR_DRIVE", out);
    QFile::remove(tiventest::testOutputFile("lindor", "page.png"));
    for (const char* picture : {"general", "edid", "color", "matting"})
        QFile::remove(tiventest::testOutputFile("lindor", QStringLiteral("popup-%1.png").arg(QLatin1String(picture))));
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    const tiventest::TivenRun run = install.run(QStringLiteral(LINDORDRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(6000).toStdString();
    EXPECT_TRUE(run.report.contains(QStringLiteral("device=%1").arg(kDeviceIp))) << report;

    // Eight demo inputs in key order; an input without signal reads "No Signal".
    QStringList keys;
    int noSignal = 0;
    for (const QString& line : run.report) {
        if (!line.startsWith("tile="))
            continue;
        const QStringList parts = line.mid(5).split('|');
        ASSERT_EQ(parts.size(), 4) << line.toStdString();
        keys << parts[0];
        if (parts[3] == "0") {
            EXPECT_EQ(parts[2], "No Signal") << line.toStdString();
            ++noSignal;
        } else {
            EXPECT_TRUE(parts[2].endsWith("Hz")) << line.toStdString();
        }
    }
    EXPECT_EQ(keys, QStringList({"0", "1", "2", "3", "4", "5", "6", "7"})) << report;
    EXPECT_GT(noSignal, 0) << report;
    EXPECT_TRUE(run.report.contains("tileSize=396x130")) << report;
    EXPECT_TRUE(run.report.contains("selected=0")) << report;
    EXPECT_FALSE(QImage(out + "/page.png").isNull());

    EXPECT_TRUE(run.report.contains("popupSize=1250x700")) << report;
    for (const char* tab : {"general|0|1", "edid|1|1", "color|2|1", "matting|3|1"})
        EXPECT_TRUE(run.report.contains(QStringLiteral("tab=%1").arg(QLatin1String(tab)))) << tab << " " << report;
    for (const char* picture : {"general", "edid", "color", "matting"})
        EXPECT_FALSE(QImage(out + QStringLiteral("/popup-%1.png").arg(QLatin1String(picture))).isNull()) << picture;

    namespace emu = tiventest::emulator;
    const QList<emu::Action> actions = emu::actionsAt(state, run.report, kDeviceIp);
    ASSERT_EQ(actions.size(), 7) << report;
    // A new name typed in the bar and Enter: the input's name, then the multiviewer's label
    // of it, once each; the focus leaving the field sends nothing more.
    EXPECT_TRUE(run.report.contains("name=Camera A")) << report;
    EXPECT_TRUE(run.report.contains("focusLeft=1")) << report;
    EXPECT_TRUE(run.report.filter("box=").isEmpty()) << report;
    EXPECT_EQ(emu::describeAll(emu::changes(emu::actionNamed(actions, "renamed").records)),
              QStringList({"Update Model::Input 0 {0}", "Update Model::MVRItem 0 {1}"}))
        << report;
    const QJsonArray afterLeaving = emu::changes(emu::actionNamed(actions, "left").records);
    EXPECT_TRUE(afterLeaving.isEmpty()) << emu::describeAll(afterLeaving).join(" | ").toStdString();
    // One click on the colour page's saturation plus: the input's saturation one higher,
    // sent once.
    EXPECT_TRUE(run.report.contains("saturation=50>51")) << report;
    const QJsonArray saturation = emu::actionNamed(actions, "saturation").records;
    ASSERT_EQ(emu::describeAll(saturation), QStringList{"Update Model::Input 0 {20}"})
        << emu::describeAll(saturation).join(" | ").toStdString();
    EXPECT_EQ(emu::keysOf(saturation.first().toObject()).value("20").toInt(), 51);
    // The same for the brightness of all three channels: one update.
    EXPECT_TRUE(run.report.contains("brightness=50>51")) << report;
    const QStringList brightness = emu::describeAll(emu::actionNamed(actions, "brightness").records);
    EXPECT_EQ(brightness, QStringList{"Update Model::Input 0 {22}"}) << brightness.join(" | ").toStdString();
    // Selecting an input and looking through its pop-up's pages change nothing on the device.
    for (const char* name : {"selected", "popup"}) {
        const QJsonArray changes = emu::changes(emu::actionNamed(actions, name).records);
        EXPECT_TRUE(changes.isEmpty()) << name << ": " << emu::describeAll(changes).join(" | ").toStdString();
    }
}

} // namespace
