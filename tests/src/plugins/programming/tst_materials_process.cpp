// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated demo
// device: on Configuration -> Programming a BKG and a logo picture are added from the
// "add" tiles of the Gallery bars, a too wide picture is refused, both pictures are
// dropped on PVW and taken to PGM, PGM editing moves the PGM logo, PGM is captured as a
// BKG, the capture replaces the PVW BKG and the PVW logo is closed; each step is checked
// against what the device received. A device that refuses the picture leaves no material
// behind and the user is told. Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/programming/materials/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// The test's own picture files: a 320 x 180 BKG, a 96 x 48 logo and a picture one pixel
// wider than a BKG may be.
bool makePictures(const QString& folder)
{
    QDir().mkpath(folder);
    QImage bkg(320, 180, QImage::Format_RGB32);
    bkg.fill(QColor(30, 90, 160));
    QPainter painter(&bkg);
    painter.fillRect(40, 30, 120, 60, QColor(240, 200, 40));
    painter.end();
    QImage logo(96, 48, QImage::Format_ARGB32);
    logo.fill(QColor(200, 40, 40, 255));
    QImage wide(65537, 1, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    return bkg.save(folder + "/bkg.png") && logo.save(folder + "/logo.png") && wide.save(folder + "/wide.png");
}

// The value of `key` in the record's first operation, as compact JSON.
QString valueOf(const QJsonObject& record, const QString& key)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{emu::keysOf(record).value(key)}).toJson(QJsonDocument::Compact));
}

struct WindowRun
{
    tiventest::TivenRun run;
    QList<emu::Action> actions;
    QJsonObject document;
};

WindowRun runWindow(tiventest::EmulatedDemoInstall& demo, const QString& out, const QString& name, bool refused)
{
    for (const QString& file : QDir(out).entryList({"*.png", "*.txt", "*.log"}, QDir::Files))
        QFile::remove(out + "/" + file);
    const QString pictures = demo.install.path("pictures");
    EXPECT_TRUE(makePictures(pictures));
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_MATERIALS_DRIVE", out);
    env.insert("TIVEN_MATERIALS_PICTURES", pictures);
    if (refused)
        env.insert("TIVEN_MATERIALS_REFUSED", "1");
    WindowRun r;
    r.run = demo.install.run(QStringLiteral(MATERIALDRIVER_FOLDER), out, env);
    r.actions = demo.actions(r.run.report);
    // The window's log beside its pictures, for a run that went wrong.
    QFile::remove(out + "/" + name + "-tiven.log");
    QFile::copy(demo.install.path("data/Bexwood/Tiven/log/Tiven.log"), out + "/" + name + "-tiven.log");
    r.document = emu::documentOf(emu::deviceAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()), "127.0.0.2"));
    demo.stopEmulator();
    return r;
}

// The picture a material record carries: "wxh" when the device accepted it (its checksum
// matched) with some bytes, else what the record holds.
QString pictureOf(const QJsonObject& record)
{
    const QJsonObject picture = emu::keysOf(record).value("2").toObject();
    if (record.value("verdict").toString() != "accepted" || picture.value("length").toInt() <= 0)
        return valueOf(record, "2");
    return QStringLiteral("%1x%2").arg(picture.value("width").toInt()).arg(picture.value("height").toInt());
}

// "class key owner" of the material a screen update binds under `key`.
QString materialOf(const QJsonObject& record, const QString& key)
{
    const QJsonObject object = emu::keysOf(record).value(key).toObject().value("object").toObject();
    return QStringLiteral("%1 %2 %3").arg(object.value("class").toString()).arg(object.value("key").toInt()).arg(object.value("owner").toInt());
}

TEST(MaterialsProcess, picturesAddedDroppedTakenEditedAndCapturedReachTheDeviceOnce)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const QString out = tiventest::testOutputSubfolder("programming", "materials");
    const WindowRun r = runWindow(demo, out, "steps", false);
    const QStringList& report = r.run.report;
    const std::string lines = report.join('|').toStdString();
    ASSERT_TRUE(report.contains("done")) << lines << r.run.err.right(3000).toStdString();
    EXPECT_EQ(r.run.exitCode, 0) << r.run.err.right(3000).toStdString();
    const auto sent = [&r](const char* step) { return emu::actionNamed(r.actions, step).records; };
    const auto expectSent = [&](const char* step, const QStringList& expected) {
        EXPECT_EQ(all(emu::describeAll(sent(step))), all(expected)) << step << "; " << lines;
    };

    // The tiles add each picture once, with its pixels, under the next key of its library
    // (the demo device holds BKG-1 and LOGO-1 under key 0); the bars show them.
    EXPECT_EQ(report.filter("fileDialog=").size(), 3) << lines;
    EXPECT_TRUE(report.contains("bkgs=BKG-1:0:1920x1080;BKG-2:1:320x180 tiles=BKG-1,BKG-2")) << lines;
    EXPECT_TRUE(report.contains("logos=LOGO-1:0:256x128;LOGO-2:1:96x48 tiles=LOGO-1,LOGO-2")) << lines;
    expectSent("add-bkg", {"Create Model::Materail 1 {2,3,5}"});
    expectSent("add-logo", {"Create Model::Materail 1 {2,3,5}"});
    const struct
    {
        const char* step;
        const char* picture;
        int owner;
    } added[] = {{"add-bkg", "320x180", 0}, {"add-logo", "96x48", 1}};
    for (const auto& a : added) {
        const QJsonArray records = sent(a.step);
        ASSERT_EQ(records.size(), 1) << a.step;
        const QJsonObject record = records.first().toObject();
        EXPECT_EQ(pictureOf(record).toStdString(), a.picture) << a.step;
        const QJsonObject object = record.value("operations").toArray().first().toObject().value("objects").toArray().first().toObject();
        EXPECT_EQ(object.value("owner").toInt(), a.owner) << a.step;
    }
    // A picture wider than a BKG may be is refused before anything is sent.
    EXPECT_TRUE(report.contains("box=Remind:The picture you added exceeds the BKG width-height limit.")) << lines;
    EXPECT_TRUE(report.contains("wide-bkgs=BKG-1:0:1920x1080;BKG-2:1:320x180")) << lines;
    expectSent("too-wide", {});

    // Dropped on PVW: the BKG there before is unbound and the new one bound; the logo is
    // placed where it was dropped, then bound. Both show on the PVW canvas.
    expectSent("bkg-pvw", {"Batch Model::Screen 0 {34}", "Update Model::Screen 0 {30}"});
    ASSERT_EQ(sent("bkg-pvw").size(), 2);
    EXPECT_EQ(materialOf(sent("bkg-pvw").at(1).toObject(), "30").toStdString(), "Model::Materail 1 0");
    EXPECT_TRUE(report.contains("pvw-bkg=BKG-2 item=1,1 219x122")) << lines;
    expectSent("logo-pvw", {"Update Model::Screen 0 {28}", "Update Model::Screen 0 {32}"});
    ASSERT_EQ(sent("logo-pvw").size(), 2);
    EXPECT_EQ(valueOf(sent("logo-pvw").first().toObject(), "28").toStdString(), R"([{"point":[922,417]}])");
    EXPECT_EQ(materialOf(sent("logo-pvw").at(1).toObject(), "32").toStdString(), "Model::Materail 1 1");
    EXPECT_TRUE(report.contains("pvw-logo=LOGO-2 item=53,24 6x3 pos=922,417")) << lines;

    // The take: one take, and PGM shows both pictures where PVW had them.
    expectSent("take", {"Batch Model::Screen 0 {6}"});
    EXPECT_TRUE(report.contains("pgm-bkg=BKG-2 item=1,1 219x122 pgm-logo=LOGO-2 item=53,24 6x3 pos=922,417 state=0")) << lines;

    // PGM editing on, then the logo dropped elsewhere on PGM moves it: its new position,
    // no unbinding and binding again of the logo PGM already shows.
    expectSent("pgm-edit", {"Update Model::Screen 0 {44}"});
    EXPECT_TRUE(report.contains("pgm-edit=1 drops=1")) << lines;
    expectSent("logo-pgm", {"Update Model::Screen 0 {29}"});
    ASSERT_EQ(sent("logo-pgm").size(), 1);
    EXPECT_EQ(valueOf(sent("logo-pgm").first().toObject(), "29").toStdString(), R"([{"point":[2661,1461]}])");
    EXPECT_TRUE(report.contains("pgm-logo-moved=LOGO-2 pos=2661,1461 item=153,84 6x3")) << lines;

    // One capture request and one capture dialog, which proposes the first free name and
    // shows the device's picture (the emulated gradient, a reduced copy of the 3840 x 2160
    // screen). Accepted as BKG it is one new material with that picture, in the bar.
    expectSent("capture", {"Update Model::Screen 0 {40}", "Create Model::Materail 2 {2,3,5}"});
    EXPECT_EQ(report.filter("captureName=").join('|').toStdString(), "captureName=PGM-Capture01") << lines;
    EXPECT_TRUE(report.contains("capturePicture=192x108 at=150,100,128 shown=1 Size: 3840 x 2160")) << lines;
    ASSERT_EQ(sent("capture").size(), 2);
    EXPECT_EQ(pictureOf(sent("capture").at(1).toObject()).toStdString(), "192x108");
    EXPECT_EQ(report.filter("captured=").join('|').toStdString(),
              "captured=BKG-1:0:1920x1080;BKG-2:1:320x180;Wall shot:2:3840x2160 tiles=BKG-1,BKG-2,Wall shot")
        << lines;

    // The device's own BKG replaces the added one on PVW: unbound, then bound.
    expectSent("bkg-replace", {"Batch Model::Screen 0 {34}", "Update Model::Screen 0 {30}"});
    ASSERT_EQ(sent("bkg-replace").size(), 2);
    EXPECT_EQ(materialOf(sent("bkg-replace").first().toObject(), "34").toStdString(), "Model::Materail 1 0");
    EXPECT_EQ(materialOf(sent("bkg-replace").at(1).toObject(), "30").toStdString(), "Model::Materail 0 0");
    EXPECT_TRUE(report.contains("pvw-bkg-replaced=BKG-1 item=1,1 219x122")) << lines;

    // A click beside the PGM logo lets it go and one on it selects it again, and neither
    // sends anything (it did not move); its close
    // handle then takes the logo off PGM on the device once.
    EXPECT_TRUE(report.contains("logo-let-go=not-selected")) << lines;
    EXPECT_TRUE(report.contains("logo-clicked=selected")) << lines;
    EXPECT_EQ(all(emu::describeAll(sent("logo-let-go"))), "");
    EXPECT_EQ(all(emu::describeAll(sent("logo-select"))), "");
    expectSent("logo-close", {"Batch Model::Screen 0 {37}"});
    ASSERT_EQ(sent("logo-close").size(), 1);
    EXPECT_TRUE(report.contains("pgm-logo-closed=none item=")) << lines;

    for (const emu::Action& a : r.actions)
        EXPECT_EQ(all(emu::repeats(a.records)), "") << a.name.toStdString();
    // The device's document keeps the two added pictures and the capture.
    EXPECT_EQ(r.document.value("bkgs").toArray().size(), 3);
    EXPECT_EQ(r.document.value("logos").toArray().size(), 2);
    for (const char* name : {"added.png", "pvw.png", "taken.png", "captured.png", "replaced.png", "capture-dialog.png", "logo-closed.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}

// The device refuses every new material: the user is told why, the bar shows no new tile
// and the model keeps no half-made material; nothing is sent after the refusal.
TEST(MaterialsProcess, aPictureTheDeviceRefusesLeavesNoMaterialAndSaysSo)
{
    tiventest::EmulatedDemoInstall demo({"--refuse", "Create:Model::Materail"});
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    const WindowRun r = runWindow(demo, tiventest::testOutputSubfolder("programming", "materials/refused"), "refused", true);
    const QStringList& report = r.run.report;
    const std::string lines = report.join('|').toStdString();
    ASSERT_TRUE(report.contains("done")) << lines << r.run.err.right(3000).toStdString();
    const QJsonArray refused = emu::actionNamed(r.actions, "refused").records;
    ASSERT_EQ(all(emu::describeAll(refused)), "Create Model::Materail 1 {2,3,5}");
    EXPECT_EQ(refused.first().toObject().value("verdict").toString().toStdString(), "refused");
    const QStringList boxes = report.filter("box=");
    ASSERT_EQ(boxes.size(), 1) << lines;
    EXPECT_TRUE(boxes.first().startsWith("box=Remind:Fail to add BKG! ")) << lines;
    EXPECT_TRUE(boxes.first().contains("The device refused")) << lines;
    EXPECT_TRUE(report.contains("refused-bkgs=1 tiles=BKG-1")) << lines;
    EXPECT_EQ(r.document.value("bkgs").toArray().size(), 1);
}

} // namespace
