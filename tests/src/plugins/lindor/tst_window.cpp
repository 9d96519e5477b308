// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated
// device whose cached description is the demo device: Configuration > Input shows the
// demo inputs, a click selects input 0, a name typed in the bar renames it, and the
// property pop-up (Ctrl+Q) shows each tab; on its colour page the saturation's plus steps
// the input's saturation; on its matting page the mouse switches matting on, picks a key
// colour on the thumbnail (the colour the device reports there shows) and applies it; on its
// general page the mouse turns crop on, resets it, drags the preview's frame and turns it off.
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
    // What the device holds beyond the records; the driver gives it the source's new signal.
    const QString stateIn = store.filePath("held.json");
    ASSERT_TRUE(writeFile(stateIn, "{}"));
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(store.path())
                       + QStringList{"--state-file", stateFile, "--state-in", stateIn});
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
    env.insert("TIVEN_LINDOR_STATE_IN", stateIn);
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
    ASSERT_EQ(actions.size(), 27) << report;
    // A new name typed in the bar and Enter: the input's name, then the multiviewer's label
    // of it, once each; the focus leaving the field sends nothing more.
    EXPECT_TRUE(run.report.contains("name=Camera A")) << report;
    EXPECT_TRUE(run.report.contains("focusLeft=1")) << report;
    EXPECT_EQ(run.report.filter("box=").size(), 2) << "only the bandwidth's and the taken name's: " << report;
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
    // A standard resolution picked on the EDID page: the input's new timing once (1280 x 720
    // at 60 Hz), then reads of the input's connector until the device reports the new size,
    // which it does at the first; the page then shows the new timing.
    const QJsonArray timing = emu::actionNamed(actions, "timing").records;
    EXPECT_EQ(emu::describeAll(timing), QStringList({"Update Model::Input 0 {5}", "Query Model::Device 0 {15}"}));
    if (!timing.isEmpty()) {
        const QJsonArray fields = emu::keysOf(timing.first().toObject()).value("5").toObject().value("fields").toArray();
        ASSERT_EQ(fields.size(), 18);
        EXPECT_EQ(fields.at(4).toInt(), 1280);
        EXPECT_EQ(fields.at(12).toInt(), 720);
        EXPECT_EQ(fields.at(1).toInt(), 1650) << "the horizontal total of the standard timing";
        EXPECT_EQ(fields.at(9).toInt(), 750);
        EXPECT_EQ(fields.at(17).toDouble(), 60.0);
    }
    EXPECT_TRUE(run.report.contains("timing=1280x720")) << report;
    // Then a custom 1920 x 1080 at 75 Hz, above the connector's bandwidth: the box says so,
    // the device gets nothing, and the page shows the input's timing again.
    EXPECT_TRUE(run.report.contains("box=The bandwidth exceeded the max bandwidth limit!")) << report;
    EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, "customRefused").records), QStringList()) << report;
    EXPECT_TRUE(run.report.contains("customRefused=1280x720@60")) << report;
    // The matting page with the mouse: each click sends the input's matting once, in the
    // order the page gives it: the switch, type and whole record together; a threshold step
    // as the record alone; Pickup as colour cutout, the point, and a read of the colour the
    // device finds there; a click on the thumbnail as the point and that read; Apply as the
    // colour cutout with the picked point and colour.
    const QStringList matting{"Update Model::Input 0 {29,30,31}"};
    const QStringList record{"Update Model::Input 0 {31}"};
    const QStringList pick{"Update Model::Input 0 {32}", "Query Model::Input 0 {33}"};
    const QList<std::pair<const char*, QStringList>> clicks{
        {"mattingShown", {}},        {"mattingOn", matting},        {"colourType", matting},
        {"foreground", record},      {"pickup", matting + pick},    {"picked", pick},
        {"applied", matting},        {"brightnessType", matting},   {"gain", record},
        {"mattingOff", matting}};
    for (const auto& click : clicks)
        EXPECT_EQ(emu::describeAll(emu::actionNamed(actions, click.first).records), click.second) << click.first;
    const auto mattingOf = [&](const char* action, int index) {
        const QJsonArray records = emu::actionNamed(actions, action).records;
        return emu::keysOf(records.at(index).toObject());
    };
    // The record's fields in order: brightness threshold and gain, a further value, the
    // background and foreground thresholds, the point, the key colour, a further value, the type.
    const auto fieldsOf = [](const QJsonObject& keys) { return keys.value("31").toObject().value("fields").toArray(); };
    EXPECT_TRUE(run.report.contains("mattingOn=1/1")) << report;
    EXPECT_EQ(mattingOf("mattingOn", 0).value("29").toBool(), true);
    EXPECT_EQ(mattingOf("mattingOn", 0).value("30").toInt(), 0);
    EXPECT_EQ(mattingOf("colourType", 0).value("30").toInt(), 1);
    EXPECT_TRUE(run.report.contains("foreground=2001")) << report;
    EXPECT_DOUBLE_EQ(fieldsOf(mattingOf("foreground", 0)).at(4).toDouble(), 20.01);
    // The point a quarter into the drawn picture (1280 x 720, the signal since the EDID
    // step), and the colour the device
    // reported there (the emulated picture: red x, green y, blue 128).
    const QString picked = run.report.filter(QRegularExpression("^picked=")).value(0).mid(7);
    const QStringList point = picked.section('/', 0, 0).split(',');
    ASSERT_EQ(point.size(), 2) << report;
    const int x = point[0].toInt(), y = point[1].toInt();
    EXPECT_NEAR(x, 320, 8) << report;
    EXPECT_NEAR(y, 180, 8) << report;
    EXPECT_EQ(picked.section('/', 1), QStringLiteral("%1,%2,128").arg(x % 256).arg(y % 256)) << report;
    EXPECT_EQ(mattingOf("picked", 0).value("32").toObject().value("point").toArray(), QJsonArray({x, y}));
    const QJsonArray applied = fieldsOf(mattingOf("applied", 0));
    ASSERT_EQ(applied.size(), 12) << QJsonDocument(applied).toJson().toStdString();
    EXPECT_EQ(applied.at(5).toInt(), x);
    EXPECT_EQ(applied.at(6).toInt(), y);
    EXPECT_EQ(applied.at(7).toInt(), x % 256);
    EXPECT_EQ(applied.at(8).toInt(), y % 256);
    EXPECT_EQ(applied.at(9).toInt(), 128);
    EXPECT_EQ(mattingOf("applied", 0).value("30").toInt(), 1);
    EXPECT_TRUE(run.report.contains(QStringLiteral("applied=0/%1").arg(picked))) << report;
    EXPECT_EQ(mattingOf("brightnessType", 0).value("30").toInt(), 0);
    EXPECT_TRUE(run.report.contains("gain=116")) << report;
    EXPECT_EQ(fieldsOf(mattingOf("gain", 0)).at(1).toInt(), 116);
    EXPECT_TRUE(run.report.contains("mattingOff=0/0")) << report;
    EXPECT_EQ(mattingOf("mattingOff", 0).value("29").toBool(), false);
    // The General page: crop on, Reset, a drag of the preview's frame by its corner, one
    // step of X, crop off, HDCP: each once. A crop goes with its ratio in 1/10000 of the
    // picture (1280 x 720), the whole picture being 10000 x 10000.
    const auto cropOf = [&](const char* action) {
        const QJsonArray records = emu::actionNamed(actions, action).records;
        return records.isEmpty() ? QJsonObject() : emu::keysOf(records.first().toObject());
    };
    const auto rectOf = [](const QJsonObject& keys, const char* key) {
        return keys.value(QLatin1String(key)).toObject().value("rect").toArray();
    };
    const QList<std::pair<const char*, QString>> cropSteps{
        {"generalShown", {}},   {"cropOn", "{15}"}, {"cropReset", "{13,14}"}, {"cropDragged", "{13,14}"},
        {"cropX", "{13,14}"}, {"cropOff", "{15}"}, {"hdcp", "{3}"}};
    for (const auto& step : cropSteps)
        EXPECT_EQ(emu::describeAll(emu::changes(emu::actionNamed(actions, step.first).records)),
                  step.second.isEmpty() ? QStringList() : QStringList{"Update Model::Input 0 " + step.second})
            << step.first;
    EXPECT_EQ(cropOf("cropOn").value("15").toBool(), true);
    EXPECT_EQ(rectOf(cropOf("cropReset"), "13"), QJsonArray({0, 0, 1280, 720}));
    EXPECT_EQ(rectOf(cropOf("cropReset"), "14"), QJsonArray({0, 0, 10000, 10000}));
    // The corner pulled a quarter of the drawn picture up and left: about three quarters of
    // the picture, from the top left, sent at the release.
    const QJsonArray dragged = rectOf(cropOf("cropDragged"), "13");
    ASSERT_EQ(dragged.size(), 4);
    EXPECT_EQ(dragged.at(0).toInt(), 0);
    EXPECT_EQ(dragged.at(1).toInt(), 0);
    EXPECT_NEAR(dragged.at(2).toInt(), 960, 24);
    EXPECT_NEAR(dragged.at(3).toInt(), 540, 24);
    EXPECT_TRUE(run.report.contains(QStringLiteral("dragged=0,0,%1x%2").arg(dragged.at(2).toInt()).arg(dragged.at(3).toInt())))
        << report;
    EXPECT_EQ(rectOf(cropOf("cropX"), "13"), QJsonArray({1, 0, dragged.at(2), dragged.at(3)}));
    const auto units = [](int v, int total) { return qRound(v * 10000.0 / total); };
    const int w = dragged.at(2).toInt(), h = dragged.at(3).toInt();
    EXPECT_EQ(rectOf(cropOf("cropX"), "14"),
              QJsonArray({units(1, 1280), 0, units(1 + w, 1280) - units(1, 1280), units(h, 720)}));
    EXPECT_EQ(cropOf("cropOff").value("15").toBool(), false);
    EXPECT_TRUE(run.report.contains("hdcp=1")) << report;
    EXPECT_EQ(cropOf("hdcp").value("3").toBool(), true);
    // The name of another input typed on the General page: a box says it is taken and the
    // field shows the input's own name again; the input keeps its name on the device. The
    // field then loses the focus with the input's own name, which the page takes as that
    // name confirmed: it sends neither the name nor the multiviewer's label, which already
    // reads it.
    EXPECT_TRUE(run.report.contains("box=The Input name [Input 1-2] already exists,please reset!")) << report;
    EXPECT_TRUE(run.report.contains("takenName=Camera A")) << report;
    const QJsonArray taken = emu::actionNamed(actions, "takenName").records;
    EXPECT_TRUE(taken.isEmpty()) << emu::describeAll(taken).join(" | ").toStdString();
    // Selecting an input and looking through its pop-up's pages change nothing on the device.
    for (const char* name : {"selected", "popup", "mattingShown"}) {
        const QJsonArray changes = emu::changes(emu::actionNamed(actions, name).records);
        EXPECT_TRUE(changes.isEmpty()) << name << ": " << emu::describeAll(changes).join(" | ").toStdString();
    }
}

} // namespace
