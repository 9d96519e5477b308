#pragma once
// One run of the real window with a driver's step list on an emulated demo device: the
// driver's report, the device's records cut into the report's actions, and the run's end.
// Shared by the programming page's window tests that check each step's records.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

namespace tiventest {

struct StepSession
{
    QStringList report;
    QList<emulator::Action> actions;
    QString out;
    std::string err;
    int exitCode = -1;

    std::string text() const { return report.join('|').toStdString(); }

    // The driver's line for the step ("<step>: ...").
    QString line(const QString& step) const
    {
        for (const QString& l : report)
            if (l.startsWith(step + QStringLiteral(": ")))
                return l;
        return {};
    }

    // The step's records that change the device.
    QJsonArray changes(const QString& step) const
    {
        return emulator::changes(emulator::actionNamed(actions, step).records);
    }

    // The same as "<record>/<verdict>".
    QStringList edits(const QString& step) const
    {
        QStringList out;
        for (const QJsonValue& r : changes(step))
            out << emulator::describe(r.toObject()) + "/" + r.toObject().value("verdict").toString();
        return out;
    }

    std::string describe(const QString& step) const
    {
        return step.toStdString() + ": " + edits(step).join(" | ").toStdString() + " [" + line(step).toStdString() + "]";
    }
};

// Runs the driver in `driverFolder` on an emulator given `extra`, with its output folder
// <build>/test-output/programming/<subfolder> (emptied first) in `outVariable` and `steps`
// in `stepsVariable`; an empty report when the run cannot be made here.
inline StepSession runStepSession(const QString& subfolder, const QString& driverFolder, const char* outVariable,
                                  const char* stepsVariable, const QString& steps, const QStringList& extra)
{
    StepSession session;
    EmulatedDemoInstall demo(extra);
    if (!demo.skip.isEmpty() || !demo.isReady())
        return session;
    session.out = testOutputSubfolder("programming", subfolder);
    QDir(session.out).removeRecursively();
    QDir().mkpath(session.out);
    QProcessEnvironment env = demo.environment();
    env.insert(QString::fromLatin1(outVariable), session.out);
    env.insert(QString::fromLatin1(stepsVariable), steps);
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const TivenRun run = demo.install.run(driverFolder, session.out, env);
    session.actions = demo.actions(run.report);
    demo.stopEmulator();
    session.report = run.report;
    session.err = run.err.right(3000).toStdString();
    session.exitCode = run.exitCode;
    return session;
}

} // namespace tiventest
