// The real Tiven of the build with one emulated demo device that the real server finds:
// the settings section shows the "Project File" page (priority 594); Save Project, as a
// user clicks it and the OK of its dialog, writes "Project1.korvopro" into the run's own
// Documents folder and changes nothing on the device but its project file mode around
// the export; the row's Apply (no backup) checks it behind the waiting dialog, resets the
// device and sends it the project. Discovery needs a network of the test's own (root).
// Pictures go to <build>/test-output/harrowk/window/ (xvfb/ for the X server's run).
#include "harrowkwindow.h"

#include <demodevice.h>
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <model/materail.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

const char kProject[] = "home/Documents/Bexwood/Tiven/ProjectFiles/Project1.korvopro";

// Whether the record turns the device's project file mode on (or off).
bool projectMode(const QJsonValue& record, bool on)
{
    const QJsonObject keys = emu::keysOf(record.toObject());
    return record.toObject().value("kind").toString() == "SpecialMode" && keys.value("1").toBool() == on
           && keys.value("2").toInt() == 2;
}

// What both runs show of the device: saving reads it in its project file mode and changes
// nothing else; applying resets it in that mode and sends the project's screens, AUX
// layers and pictures, each change once, and the mode ends once.
void expectSavedAndApplied(const tiventest::TivenRun& run, const QList<emu::Action>& actions)
{
    const std::string report = run.report.join('|').toStdString();
    EXPECT_FALSE(run.report.contains("deviceNotReady")) << report;
    EXPECT_TRUE(run.report.contains("project=written")) << report;
    EXPECT_FALSE(run.report.contains("saveNotEnded")) << report;
    EXPECT_FALSE(run.report.contains("applyNotEnded")) << report;
    // The backup question is the one box of the run.
    EXPECT_EQ(run.report.filter("box=").join('|').toStdString(),
              "box=Whether the current configuration needs to be backed up before the project file is imported?")
        << report;
    ASSERT_EQ(actions.size(), 3) << report;

    const QJsonArray saved = emu::changes(emu::actionNamed(actions, "saved").records);
    const std::string savedText = emu::describeAll(saved).join(" | ").toStdString();
    ASSERT_EQ(saved.size(), 2) << savedText;
    EXPECT_TRUE(projectMode(saved.at(0), true)) << savedText;
    EXPECT_TRUE(projectMode(saved.at(1), false)) << savedText;

    const QJsonArray applied = emu::changes(emu::actionNamed(actions, "applied").records);
    const std::string described = emu::describeAll(applied).join(" | ").toStdString();
    ASSERT_GE(applied.size(), 3) << described;
    EXPECT_TRUE(projectMode(applied.first(), true)) << described;
    EXPECT_EQ(emu::describe(applied.at(1).toObject()), "Update Model::Device 0 {10}") << described;
    EXPECT_EQ(emu::keysOf(applied.at(1).toObject()).value("10").toInt(), 3) << "a factory reset; " << described;
    EXPECT_EQ(emu::count(applied, "SpecialMode"), 2) << described;
    EXPECT_EQ(emu::count(applied, "Create Model::Screen"), 2) << described;
    EXPECT_EQ(emu::count(applied, "Create Model::AuxScreen"), 1) << described;
    EXPECT_EQ(emu::count(applied, "Create Model::AuxLayer"), 2) << described;
    EXPECT_EQ(emu::count(applied, "Create Model::Materail"), 2) << described;
    // The multiviewer's windows, those that show a screen the apply replaced included.
    EXPECT_EQ(emu::count(applied, "Create Model::MVRItem"), 4) << described;
    EXPECT_EQ(emu::repeats(applied).join(" | ").toStdString(), "") << described;
    // The project's records end with the project file mode going off. (What follows is
    // the window's read-back of the device.)
    int modeOff = -1;
    for (int i = 0; i < applied.size(); ++i)
        if (emu::describe(applied.at(i).toObject()).startsWith("SpecialMode"))
            modeOff = i;
    ASSERT_GT(modeOff, 0) << described;
    EXPECT_TRUE(projectMode(applied.at(modeOff), false)) << described;
    // The window's read-back finds the project on the device and takes nothing off it.
    EXPECT_EQ(emu::count(applied, "Remove Model::AuxLayer"), 0) << described;
    for (int i = modeOff + 1; i < applied.size(); ++i)
        EXPECT_FALSE(emu::describe(applied.at(i).toObject()).startsWith("Remove")) << described;
}

// What the device holds after the apply is the project: complete screens with their
// layers, the AUX screen on its output with both layers, one material of each kind.
void expectDeviceHoldsTheProject(const QJsonObject& document)
{
    const std::string text = QJsonDocument(document).toJson(QJsonDocument::Compact).left(4000).toStdString();
    const QJsonArray screens = document.value("screens").toArray();
    ASSERT_EQ(screens.size(), 2) << text;
    for (const QJsonValue& value : screens) {
        const QJsonObject screen = value.toObject();
        const QJsonArray grid = screen.value("grid").toArray();
        EXPECT_EQ(grid.at(0).toInt() * grid.at(1).toInt(), screen.value("outputs").toArray().size()) << text;
        EXPECT_GT(grid.at(0).toInt() * grid.at(1).toInt(), 1) << text;
        EXPECT_FALSE(screen.value("layers").toArray().isEmpty()) << text;
    }
    const QJsonArray aux = document.value("auxScreens").toArray();
    ASSERT_EQ(aux.size(), 1) << text;
    EXPECT_EQ(aux.at(0).toObject().value("outputs").toArray(), QJsonArray{Model::testing::kDemoAuxOutputKey}) << text;
    EXPECT_EQ(aux.at(0).toObject().value("layers").toArray().size(), 2) << text;
    EXPECT_EQ(document.value("bkgs").toArray().size(), 1) << text;
    EXPECT_EQ(document.value("logos").toArray().size(), 1) << text;
}

QJsonObject documentAfter(const tiventest::EmulatedDemoInstall& demo)
{
    return emu::documentOf(emu::deviceAt(emu::snapshot(demo.emulator.processId(), demo.stateFile()),
                                         QStringLiteral("127.0.0.2")));
}

TEST(ProjectFileWindow, settingsShowProjectFileSaveProjectAndApplyItToTheDevice)
{
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;
    ASSERT_TRUE(harrowktest::storeDemoPictures(install));

    const QString out = tiventest::testOutputSubfolder("harrowk", "window");
    QDir(out).removeRecursively();
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_HARROWK_DRIVE", out);
    const tiventest::TivenRun run = install.run(QStringLiteral(DRIVER_FOLDER), out, env);
    const QList<emu::Action> actions = demo.actions(run.report);
    const QJsonObject document = documentAfter(demo);
    demo.stopEmulator();
    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.report.contains("device=System1")) << report;
    EXPECT_TRUE(run.report.contains("mode=Project File priority=594")) << report;
    EXPECT_TRUE(run.report.contains("icon=drawn")) << report;
    EXPECT_TRUE(run.report.contains("page=visible")) << report;
    EXPECT_TRUE(run.report.contains("dialog=shown")) << report;
    EXPECT_TRUE(run.report.contains("checking=Checking the project file, please wait.")) << report;
    EXPECT_TRUE(run.report.contains("deviceBox=System1 (127.0.0.2)")) << report;
    EXPECT_EQ(run.report.filter("row=").join('|').toStdString(), "row=Project1") << report;
    EXPECT_TRUE(QFileInfo::exists(install.path(kProject)));
    expectSavedAndApplied(run, actions);
    expectDeviceHoldsTheProject(document);
    for (const char* name : {"page.png", "property.png", "applied.png"})
        EXPECT_FALSE(QImage(out + "/" + name).isNull()) << name;
}

// The same under a virtual X server, on the X platform.
TEST(ProjectFileWindow, savesAndAppliesAProjectUnderAVirtualXServer)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    tiventest::EmulatedDemoInstall demo;
    if (!demo.skip.isEmpty())
        GTEST_SKIP() << demo.skip.toStdString();
    ASSERT_TRUE(demo.isReady());
    tiventest::TivenInstall& install = demo.install;
    ASSERT_TRUE(harrowktest::storeDemoPictures(install));

    const QString out = tiventest::testOutputSubfolder("harrowk", "xvfb");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = demo.environment();
    tiventest::TivenInstall::onVirtualX(env);
    env.insert("TIVEN_HARROWK_DRIVE", out);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(xvfb, {"-a", install.executable(), "-settingspath", install.path("settings"), "-pluginpath",
                         QStringLiteral(DRIVER_FOLDER)});
    const tiventest::TivenRun run = tiventest::TivenInstall::collect(process, tiventest::scaledMs(90000), out);
    const QList<emu::Action> actions = demo.actions(run.report);
    const QJsonObject document = documentAfter(demo);
    demo.stopEmulator();
    ASSERT_TRUE(run.report.contains("done")) << run.err.right(3000).toStdString();
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.report.contains("mode=Project File priority=594")) << run.report.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(install.path(kProject)));
    expectSavedAndApplied(run, actions);
    expectDeviceHoldsTheProject(document);
}

} // namespace
