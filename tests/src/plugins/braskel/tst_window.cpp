// The real Tiven of the build, offscreen, with the real KorvoServer and two emulated
// devices: Configuration > Device, "+" lists both devices ticked with the header checked,
// confirming puts both into the model and the strip, the last one active; the active
// device's page renames it. What the devices received is read from the emulator's state
// file: adding a device creates each input and output once and binds each input's key once,
// and nothing repeats.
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using BraskelWindow = Model::testing::ModelFixture;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST_F(BraskelWindow, plusListsBothFoundDevicesAndConfirmAddsThem)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();

    tiventest::TivenInstall install;
    ASSERT_TRUE(install.isReady());
    const QString stateFile = install.path("tmp/devices.json");
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   {"--count", "2", "--first-host", "2", "--model", "7506", "--state-file", stateFile});
    ASSERT_TRUE(emulator.waitForStarted(10000));
    ASSERT_TRUE(testhelpers::waitUntil([&] { return emulator.bytesAvailable() > 0; }, 10000));

    QFile ini(install.path("bin/PemoServer/korvoserver.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    QString settings = QString::fromUtf8(ini.readAll());
    ini.close();
    settings.replace(QRegularExpression("(?m)^SupportLinkMode=.*$"), "SupportLinkMode=0");
    ASSERT_TRUE(writeFile(install.path("bin/PemoServer/korvoserver.ini"), settings.toUtf8()));

    auto demo = Model::testing::makeDemoDevice();
    const QByteArray description = QJsonDocument(demo->serailize()).toJson();
    for (const char* ip : {"127.0.0.2", "127.0.0.3"})
        ASSERT_TRUE(writeFile(install.path(QStringLiteral("settings/Bexwood/Tiven/DevicesOfOnline/%1/%1.json")
                                               .arg(QLatin1String(ip))),
                              description));

    const QString out = tiventest::testOutputSubfolder("braskel", "window");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_BRASKEL_DRIVE", out);
    tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
    QFile::remove(out + "/adddevice.png");
    QFile::remove(out + "/property.png");
    const tiventest::TivenRun run = install.run(QStringLiteral(BRASKELDRIVER_FOLDER), out, env);
    const QJsonObject state = tiventest::emulator::snapshot(emulator.processId(), stateFile);
    emulator.kill();
    emulator.waitForFinished(5000);
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << report << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(6000).toStdString();

    // Both found devices listed, ticked, not yet added, online; the header checked.
    for (const char* ip : {"127.0.0.2", "127.0.0.3"}) {
        EXPECT_TRUE(run.report.contains(QStringLiteral("row=%1|1|0|1").arg(QLatin1String(ip)))) << ip << " " << report;
        EXPECT_TRUE(run.report.contains(QStringLiteral("device=%1").arg(QLatin1String(ip)))) << ip << " " << report;
    }
    EXPECT_TRUE(run.report.contains("header=1|0")) << report;
    EXPECT_TRUE(run.report.contains("active=127.0.0.3")) << report;
    EXPECT_TRUE(run.report.contains("dialog=0")) << report;
    EXPECT_TRUE(run.report.contains("strip=2")) << report;
    EXPECT_FALSE(QImage(out + "/adddevice.png").isNull());
    EXPECT_FALSE(QImage(out + "/centre.png").isNull());
    // Ctrl+Q showed the active device's page, titled with its name and address.
    EXPECT_FALSE(run.report.filter(QRegularExpression("^popup=.* 127\\.0\\.0\\.3$")).isEmpty()) << report;
    EXPECT_FALSE(QImage(out + "/property.png").isNull());
    // The name typed on the page and confirmed with Return went to the device once; the
    // focus-out that followed sent nothing more.
    EXPECT_TRUE(run.report.contains("renamed=Lobby|0")) << report;
    namespace emu = tiventest::emulator;
    const QJsonArray sent = emu::operations(emu::commandsOf(emu::deviceAt(state, "127.0.0.3")));
    const std::string records = emu::describeAll(sent).join(" | ").toStdString();
    int renames = 0;
    const auto name = [](const QJsonObject& keys) { return keys.value("3").toString() == "Lobby"; };
    for (int i = 0; (i = emu::find(sent, i, "Update", "Model::Device", name)) >= 0; ++i)
        ++renames;
    EXPECT_EQ(renames, 1) << records;
    for (const char* ip : {"127.0.0.2", "127.0.0.3"}) {
        const QJsonObject device = emu::deviceAt(state, ip);
        const QList<emu::Action> steps = emu::actionsAt(state, run.report, ip);
        const QJsonArray received = emu::actionNamed(steps, "mvr-before").records;
        const int inputs = emu::documentOf(device).value("inputs").toArray().size();
        EXPECT_GT(inputs, 0) << ip;
        const int outputs = emu::documentOf(device).value("outputs").toArray().size();
        const std::string what = ip + std::string(": ") + emu::describeAll(received).join(" | ").toStdString();
        // Up to the MVR button's clicks (below): each input and output created once, each
        // input given its key once; then the
        // multiviewer, which the model opens by itself, is switched on: the output on its
        // card goes, the device is told, the output comes back on the card's AUX connector
        // and both multiviewers get their background. The page's rename of the active
        // device is the only other change.
        EXPECT_EQ(emu::count(received, "Create Model::Input"), inputs) << what;
        EXPECT_EQ(emu::count(received, "Create Model::Output"), outputs + 1) << what;
        EXPECT_EQ(emu::count(received, "Update Model::Input"), inputs) << what;
        EXPECT_TRUE(emu::describeAll(emu::changes(received))
                        .join(" | ")
                        .contains("Remove Model::Output 9 {} | Update Model::Device 0 {6} | Create Model::Output 9 {} | "
                                  "Update Model::MVR 0 {9} | Update Model::MVR 2 {9}"))
            << what;
        EXPECT_EQ(emu::changes(received).size(),
                  2 * inputs + outputs + 5 + (QLatin1String(ip) == "127.0.0.3" ? 1 : 0))
            << what;
        EXPECT_TRUE(emu::repeats(received).isEmpty()) << ip << ": " << emu::repeats(received).join(" | ").toStdString();
    }
    // The panel's MVR button, clicked twice on the active device: off, the freed
    // connectors of its card get outputs; on, the card's outputs go and the one on its AUX
    // connector comes back; each switch gives both multiviewers their background again.
    EXPECT_TRUE(run.report.contains("mvr=1")) << report;
    EXPECT_TRUE(run.report.contains("mvrOff=0/12")) << report;
    EXPECT_TRUE(run.report.contains("mvrOn=1/9")) << report;
    const QList<emu::Action> active = emu::actionsAt(state, run.report, "127.0.0.3");
    EXPECT_EQ(emu::describeAll(emu::actionNamed(active, "mvr-off").records).join(" | ").toStdString(),
              "Update Model::Device 0 {6} | Create Model::Output 8 {} | Create Model::Output 10 {} | "
              "Create Model::Output 11 {} | Update Model::MVR 0 {9} | Update Model::MVR 2 {9}");
    EXPECT_EQ(emu::describeAll(emu::actionNamed(active, "mvr-on").records).join(" | ").toStdString(),
              "Remove Model::Output 8 {} | Remove Model::Output 9 {} | Remove Model::Output 10 {} | "
              "Remove Model::Output 11 {} | Update Model::Device 0 {6} | Create Model::Output 9 {} | "
              "Update Model::MVR 0 {9} | Update Model::MVR 2 {9}");
    for (const char* step : {"mvr-off", "mvr-on"}) {
        const QJsonArray records = emu::actionNamed(active, step).records;
        const int at = emu::find(records, 0, "Update", "Model::Device");
        ASSERT_GE(at, 0) << step;
        EXPECT_EQ(emu::keysOf(records.at(at).toObject()).value("6").toBool(), QLatin1String(step) == "mvr-on") << step;
    }
    // The hand-made "Studio" with its one card, offline, next to the two found devices.
    EXPECT_TRUE(run.report.contains("rows=3")) << report;
    EXPECT_TRUE(run.report.contains("studio=Studio|1|0")) << report;
}

} // namespace
