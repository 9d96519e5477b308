#pragma once
// A run of the real window with a driver's step list on an emulated demo device that
// refuses some records, and the check that each step left the window showing what it
// showed before the steps. Header only; the including test builds with the demo install
// (emulateddemoinstall.h) and its driver reports "<step>: ..." lines, "before: ..." first.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QJsonObject>
#include <QRegularExpression>

namespace tiventest {

struct RefusedStepsRun
{
    QString skip; // why the run could not be made here; empty when it ran
    bool ready = false;
    TivenRun window;
    QList<emulator::Action> actions;
    QJsonObject document; // what the device holds at the end
    QString out;
};

// Runs the driver in `driverFolder` with its output folder (<build>/test-output/<library>/
// <subfolder>) in `outVariable` and `steps` in `stepsVariable`, the emulator given
// `refuse`.
inline RefusedStepsRun runRefusedSteps(const QStringList& refuse, const char* library, const char* subfolder,
                                       const QString& driverFolder, const char* outVariable, const char* stepsVariable,
                                       const char* steps)
{
    EmulatedDemoInstall demo(refuse);
    RefusedStepsRun run;
    run.skip = demo.skip;
    run.ready = demo.isReady();
    if (!run.skip.isEmpty() || !run.ready)
        return run;
    run.out = testOutputSubfolder(library, subfolder);
    QProcessEnvironment env = demo.environment();
    env.insert(outVariable, run.out);
    env.insert(stepsVariable, steps);
    run.window = demo.install.run(driverFolder, run.out, env);
    run.actions = demo.actions(run.window.report);
    run.document = emulator::documentOf(emulator::deviceAt(
        emulator::snapshot(demo.emulator.processId(), demo.stateFile()), QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    return run;
}

// The report's lines of `step` with the step's name replaced by "before", to compare with
// the "before: " lines.
inline QStringList shownAsBefore(const QStringList& report, const QString& step)
{
    QStringList shown =
        report.filter(QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(step))));
    shown.replaceInStrings(QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(step))),
                           QStringLiteral("before: "));
    return shown;
}

} // namespace tiventest
