// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated demo
// device, on Configuration -> Programming: the PGM capture button pressed where it is
// drawn. A capture dialog closed by Cancel or Esc stores nothing; one accepted as a LOGO
// under a typed name is one new logo with the device's picture, shown in the logo bar,
// and dropped on PVW and taken it reaches PGM. A capture the device refuses or never
// answers opens no dialog and leaves no busy dialog up; a captured logo the device refuses
// leaves no logo behind and the user is told. Each step is checked against
// what the device received. Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/programming/capture/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// The records the window sends while it reads the device and makes it ready and opens
// the programming page (the emulator's count at the driver's "ready" line).
constexpr int kStartupRecords = 42;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

struct WindowRun
{
    tiventest::TivenRun run;
    QList<emu::Action> actions;
    QString out;
};

// One run of the window with the capture driver's step list `steps`, the emulator given
// `extra`; the reason in `skip` when the test cannot run here.
WindowRun runWindow(const QStringList& extra, const char* steps, const QString& subfolder, QString& skip)
{
    tiventest::EmulatedDemoInstall demo(extra);
    WindowRun r;
    skip = demo.skip;
    if (!skip.isEmpty())
        return r;
    EXPECT_TRUE(demo.isReady());
    if (!demo.isReady())
        return r;
    r.out = tiventest::testOutputSubfolder("programming", QStringLiteral("capture/%1").arg(subfolder));
    for (const QString& file : QDir(r.out).entryList({"*.png", "*.txt", "*.log"}, QDir::Files))
        QFile::remove(r.out + "/" + file);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_CAPTURE_DRIVE", r.out);
    env.insert("TIVEN_CAPTURE_STEPS", steps);
    r.run = demo.install.run(QStringLiteral(CAPTUREDRIVER_FOLDER), r.out, env);
    r.actions = demo.actions(r.run.report);
    // The window's log beside its pictures, for a run that went wrong.
    QFile::copy(demo.install.path("data/Bexwood/Tiven/log/Tiven.log"), r.out + "/tiven.log");
    demo.stopEmulator();
    return r;
}

QStringList sentWithVerdicts(const WindowRun& r, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::actionNamed(r.actions, step).records)
        out << emu::describe(v.toObject()) + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    return out;
}

// "class key owner" of the material a screen update binds under `key`.
QString materialOf(const QJsonObject& record, const QString& key)
{
    const QJsonObject object = emu::keysOf(record).value(key).toObject().value("object").toObject();
    return QStringLiteral("%1 %2 %3").arg(object.value("class").toString()).arg(object.value("key").toInt()).arg(object.value("owner").toInt());
}

void expectShown(const QStringList& report, const QString& line)
{
    EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << all(report);
}

// The driver's line of `step` ("<step>: ..."), without the step's name; "missing" without
// one, all of them when there are several.
QString lineOf(const QStringList& report, const QString& step)
{
    const QStringList lines = report.filter(QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(step))));
    if (lines.isEmpty())
        return QStringLiteral("missing");
    QStringList out;
    for (const QString& line : lines)
        out << line.mid(step.size() + 2);
    return out.join(" || ");
}

// What a step's line says before its status bar's text, and that text.
QString beforeStatus(const QString& line) { return line.left(line.indexOf(" status=")); }
QString statusOf(const QString& line)
{
    const int at = line.indexOf(" status=");
    return at < 0 ? QString() : line.mid(at + 8, line.lastIndexOf(" told=") - at - 8);
}
QString toldOf(const QString& line) { return line.mid(line.lastIndexOf(" told=") + 6); }

TEST(CaptureProcess, aCaptureClosedStoresNothingAndOneStoredAsALogoIsShownDroppedAndTaken)
{
    QString skip;
    const WindowRun r = runWindow({}, "stored", "stored", skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QStringList& report = r.run.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << r.run.err.right(3000).toStdString();
    for (const QString& line : report)
        EXPECT_FALSE(line.startsWith("no") || line.startsWith("disabled=") || line.startsWith("dropRefused")
                     || line == QLatin1String("deviceNotReady"))
            << all(report);
    for (const emu::Action& a : r.actions)
        EXPECT_EQ(all(emu::repeats(a.records)), "") << a.name.toStdString();
    const QString none = QStringLiteral("bkgs=BKG-1:0:1920x1080 logos=LOGO-1:0:256x128 bkg-tiles=BKG-1 logo-tiles=LOGO-1");

    // Each press asks the device for its picture once; the dialog shows it with the first
    // free name, BKG chosen. Closed by Cancel (after a name and LOGO were given) or by Esc
    // nothing more is sent and no picture is added.
    for (const char* step : {"cancel", "escape"}) {
        EXPECT_EQ(all(sentWithVerdicts(r, step)), "Update Model::Screen 0 {40} accepted") << step;
        expectShown(report, QStringLiteral("%1-dialog: name=PGM-Capture01 type=BKG picture=1 Size: 3840 x 2160").arg(step));
        const QString shown = lineOf(report, step);
        EXPECT_EQ(beforeStatus(shown).toStdString(), QStringLiteral("dialog=1 %1 waiting=0 modal=-").arg(none).toStdString())
            << step;
        EXPECT_EQ(toldOf(shown).toStdString(), "") << step;
    }

    // Accepted as a LOGO under the typed name: one capture, one new logo with the device's
    // picture under the logo library's next key; the logo bar shows its tile with that
    // name and picture (the emulated gradient at its middle), the BKG bar is unchanged.
    expectShown(report, "logo-chosen: name=Corner mark type=LOGO picture=1 Size: 3840 x 2160");
    const QJsonArray stored = emu::actionNamed(r.actions, "logo").records;
    EXPECT_EQ(all(sentWithVerdicts(r, "logo")),
              "Update Model::Screen 0 {40} accepted | Create Model::Materail 1 {2,3,5} accepted");
    ASSERT_EQ(stored.size(), 2);
    const QJsonObject created = stored.at(1).toObject();
    const QJsonObject picture = emu::keysOf(created).value("2").toObject();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(picture.value("width").toInt()).arg(picture.value("height").toInt()).toStdString(),
              "192x108");
    const QJsonObject object =
        created.value("operations").toArray().first().toObject().value("objects").toArray().first().toObject();
    EXPECT_EQ(object.value("owner").toInt(), 1) << "a logo, not a BKG";
    const QString logo = lineOf(report, "logo");
    EXPECT_EQ(beforeStatus(logo).toStdString(), "dialog=1 bkgs=BKG-1:0:1920x1080 logos=LOGO-1:0:256x128;Corner mark:1:3840x2160 "
                                                "bkg-tiles=BKG-1 logo-tiles=LOGO-1,Corner mark waiting=0 modal=-");
    EXPECT_EQ(toldOf(logo).toStdString(), "");
    const QRegularExpressionMatch tile =
        QRegularExpression("^logo-tile: Corner mark icon=1 middle=(\\d+),(\\d+),(\\d+)$").match(report.filter("logo-tile: ").value(0));
    ASSERT_TRUE(tile.hasMatch()) << all(report);
    // The gradient's middle (96, 54, 128), give or take the tile's scaling.
    const int middle[] = {96, 54, 128};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(tile.captured(i + 1).toInt(), middle[i], 16) << i;

    // Dropped on PVW it is placed and bound there; the Take puts it on PGM.
    EXPECT_EQ(all(sentWithVerdicts(r, "logo-pvw")),
              "Update Model::Screen 0 {28} accepted | Update Model::Screen 0 {32} accepted");
    const QJsonArray bound = emu::actionNamed(r.actions, "logo-pvw").records;
    ASSERT_EQ(bound.size(), 2);
    EXPECT_EQ(materialOf(bound.at(1).toObject(), "32").toStdString(), "Model::Materail 1 1");
    EXPECT_EQ(lineOf(report, "logo-pvw").toStdString(), "pvw-logo=Corner mark item=53,24 11x6 pos=922,417 told=");
    EXPECT_EQ(all(sentWithVerdicts(r, "take")), "Batch Model::Screen 0 {6} accepted");
    EXPECT_EQ(lineOf(report, "take").toStdString(), "pgm-logo=Corner mark item=53,24 11x6 pos=922,417 state=0 told=");

    for (const char* name : {"cancel-dialog.png", "escape-dialog.png", "logo-dialog.png", "logo-stored.png",
                             "logo-tile.png", "logo-pvw.png", "logo-taken.png"})
        EXPECT_FALSE(QImage(r.out + "/" + name).isNull()) << name;
}

// The device refuses the capture, or never answers it: the one request is all it gets,
// no capture dialog opens, no busy dialog stays up, nothing is stored, and the status bar
// says why.
TEST(CaptureProcess, aCaptureTheDeviceRefusesOrLeavesUnansweredOpensNoDialog)
{
    const struct
    {
        const char* name;
        QStringList emulator;
        const char* verdict;
        const char* status;
    } cases[] = {
        {"refused", {"--refuse", "Update:Model::Screen"}, "refused", "Refused"},
        {"unanswered", {"--mute-after", QString::number(kStartupRecords)}, "unanswered", "timed out"},
    };
    for (const auto& c : cases) {
        QString skip;
        const WindowRun r = runWindow(c.emulator, "failed", c.name, skip);
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        const QStringList& report = r.run.report;
        ASSERT_TRUE(report.contains("done")) << c.name << ": " << all(report) << r.run.err.right(3000).toStdString();
        EXPECT_EQ(all(sentWithVerdicts(r, "capture")), std::string("Update Model::Screen 0 {40} ") + c.verdict) << c.name;
        const QString shown = lineOf(report, "capture");
        EXPECT_EQ(beforeStatus(shown).toStdString(), "dialog=0 bkgs=BKG-1:0:1920x1080 logos=LOGO-1:0:256x128 "
                                                     "bkg-tiles=BKG-1 logo-tiles=LOGO-1 waiting=0 modal=-")
            << c.name;
        EXPECT_TRUE(statusOf(shown).contains(c.status)) << c.name << ": " << shown.toStdString();
        EXPECT_EQ(toldOf(shown).toStdString(), "") << c.name;
        // Start-up was answered in full: only the capture went unanswered.
        if (QLatin1String(c.verdict) == QLatin1String("unanswered"))
            expectShown(report, QStringLiteral("records=ready 127.0.0.2:%1").arg(kStartupRecords));
        EXPECT_TRUE(report.filter("capture-dialog").isEmpty()) << c.name;
        EXPECT_FALSE(QImage(r.out + "/failed.png").isNull()) << c.name;
    }
}

} // namespace

namespace {

// The device takes the capture but refuses the picture: the user is told, and neither the
// model nor the logo bar keeps a half-made logo.
TEST(CaptureProcess, aCapturedLogoTheDeviceRefusesLeavesNoLogoAndSaysSo)
{
    QString skip;
    const WindowRun r = runWindow({"--refuse", "Create:Model::Materail"}, "not-stored", "not-stored", skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QStringList& report = r.run.report;
    ASSERT_TRUE(report.contains("done")) << all(report) << r.run.err.right(3000).toStdString();
    EXPECT_EQ(all(sentWithVerdicts(r, "logo")),
              "Update Model::Screen 0 {40} accepted | Create Model::Materail 1 {2,3,5} refused");
    const QString shown = lineOf(report, "logo");
    EXPECT_EQ(beforeStatus(shown).toStdString(), "dialog=1 bkgs=BKG-1:0:1920x1080 logos=LOGO-1:0:256x128 "
                                                 "bkg-tiles=BKG-1 logo-tiles=LOGO-1 waiting=0 modal=-");
    const QString told = toldOf(shown);
    EXPECT_TRUE(told.startsWith("Remind:Fail to add BKG! ") && told.contains("The device refused")) << told.toStdString();
    EXPECT_EQ(told.count("Remind:"), 1) << told.toStdString();
}

} // namespace
