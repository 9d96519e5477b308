// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Configuration > Input (the driver's step lists):
// - a device that accepts: the tiles clicked and double-clicked, and in the pop-up each value
//   of the Color, General and Matting tabs set as a user does (sliders dragged, boxes typed
//   and stepped, reset buttons, captions, the aspect lock), an edit left without Enter for
//   another input's row; each step sends its records once, in order, and nothing else, and
//   the page shows what the device holds;
// - the same steps on a device that refuses input updates: each record once, refused, the
//   page and the model showing what the device still holds, the user told where the page
//   tells;
// - a device that stops answering input updates: each edit sends its record once and the
//   page shows what the device last confirmed.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/lindor/steps-<list>/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct StepsRun
{
    QString skip;
    QStringList report;
    QList<emu::Action> actions;
    QString out;
    std::string err;
};

StepsRun runSteps(const char* steps, const QStringList& options, const char* folder)
{
    StepsRun run;
    tiventest::EmulatedDemoInstall demo(options);
    run.skip = demo.skip;
    if (!run.skip.isEmpty())
        return run;
    EXPECT_TRUE(demo.isReady());
    if (!demo.isReady())
        return run;
    run.out = tiventest::testOutputSubfolder("lindor", QStringLiteral("steps-%1").arg(QLatin1String(folder)));
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_LINDOR_DRIVE", run.out);
    env.insert("TIVEN_LINDOR_STEPS", steps);
    const tiventest::TivenRun window = demo.install.run(QStringLiteral(LINDORDRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.err = window.err.right(3000).toStdString();
    run.actions = demo.actions(window.report);
    demo.stopEmulator();
    return run;
}

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

struct Step
{
    const char* name;
    std::string sent;
    std::string shown;
};

void expectSteps(const StepsRun& run, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        EXPECT_EQ(emu::changesWithVerdicts(run.actions, step.name), step.sent) << step.name;
        EXPECT_EQ(emu::reportedAt(run.report, step.name), step.shown) << step.name;
    }
}

TEST(LindorSteps, dump)
{
    const QString list = qEnvironmentVariable("DUMP_LIST", "pages");
    QStringList options = qEnvironmentVariable("DUMP_OPTIONS").split(' ', Qt::SkipEmptyParts);
    const StepsRun run = runSteps(list.toUtf8().constData(), options, qgetenv("DUMP_OUT").constData());
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    for (const emu::Action& a : run.actions)
        std::cout << a.name.toStdString() << " => " << emu::changesWithVerdicts(run.actions, a.name.toUtf8().constData())
                  << " :: " << emu::reportedAt(run.report, a.name.toUtf8().constData()) << "\n";
    std::cout << all(run.report) << "\n";
}

} // namespace
