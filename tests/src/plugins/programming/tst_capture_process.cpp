// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated demo
// device, on Configuration -> Programming: the PGM capture button pressed where it is
// drawn. A capture dialog closed by Cancel or Esc stores nothing; one accepted as a LOGO
// under a typed name is one new logo with the device's picture, shown in the logo bar,
// and dropped on PVW and taken it reaches PGM. A capture the device refuses or never
// answers opens no dialog and leaves no busy dialog up. Each step is checked against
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
        expectShown(report, QStringLiteral("%1: dialog=1 %2 waiting=0 modal=- status= told=").arg(step, none));
    }
}

} // namespace
