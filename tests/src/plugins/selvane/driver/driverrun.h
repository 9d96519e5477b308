#pragma once
// A run of the real window with this folder's driver plug-in on the emulated demo device:
// the emulator given `options`, the driver its output folder (<build>/test-output/selvane/
// <subfolder>, emptied first) and `mode` set, what the device received per reported step
// read before the emulator stops. Header only, for the tests that build with the demo
// install (emulateddemoinstall.h) and SELVANEDRIVER_FOLDER.
#include <emulateddemoinstall.h>
#include <testoutput.h>

#include <QDir>

namespace tiventest {

struct SelvaneDriverRun
{
    QString skip; // why the run could not be made here; empty when it ran
    bool ready = false;
    QString out;
    TivenRun window;
    QList<emulator::Action> actions;
};

inline SelvaneDriverRun runSelvaneDriver(const QStringList& options, const char* subfolder, const char* mode)
{
    EmulatedDemoInstall demo(options);
    SelvaneDriverRun run;
    run.skip = demo.skip;
    run.ready = demo.isReady();
    if (!run.skip.isEmpty() || !run.ready)
        return run;
    run.out = testOutputSubfolder("selvane", subfolder);
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_SELVANE_DRIVE", run.out);
    env.insert(QLatin1String(mode), "1");
    run.window = demo.install.run(QStringLiteral(SELVANEDRIVER_FOLDER), run.out, env);
    run.actions = demo.actions(run.window.report);
    demo.stopEmulator();
    return run;
}

} // namespace tiventest
