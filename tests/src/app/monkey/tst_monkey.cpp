// Random use of the real window: the real Tiven with all its plug-ins, the demo device online
// through the real server and an emulated device, and a test plug-in that clicks, drags,
// scrolls and types at random over the window and whatever dialog it opens. Each seed must
// end its steps with the window still answering: no crash, no hang. TIVEN_MONKEY_SEEDS
// ("1,2,3") and TIVEN_MONKEY_STEPS choose other runs; the steps of a run are kept in
// <build>/test-output/monkey/<seed|pulled>-<n>/steps.txt, with the picture it ended on
// (final.png).
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct MonkeyRun
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QStringList report;
    QString err;
};

bool reportHas(const QString &out, const char *line)
{
    QFile file(out + "/report.txt");
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).split('\n').contains(line);
}

// pullMs > 0: once the steps have started, the device goes away (its process ends, as with
// a pulled cable) and comes back every pullMs while the steps go on.
MonkeyRun runMonkey(int seed, int steps, const QString &out, int pullMs = 0)
{
    MonkeyRun run;
    tiventest::TivenInstall install;
    if (!install.isReady())
        return run;
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    if (!install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()))
        return run;
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList emulatorArguments = Model::testing::demoEmulatorArguments(install.path("emulator"));
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), emulatorArguments);
    if (!emulator.waitForStarted(10000))
        return run;

    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_MONKEY", out);
    env.insert("TIVEN_MONKEY_SEED", QString::number(seed));
    env.insert("TIVEN_MONKEY_STEPS", QString::number(steps));
    QProcess tiven;
    tiven.setProcessEnvironment(env);
    // The window's file dialogs start in the install (and the plug-in cancels them).
    tiven.setWorkingDirectory(install.path("home"));
    tiven.start(install.executable(), {"-settingspath", install.path("settings"), "-pluginpath", DRIVER_FOLDER});
    // While the device is away, each operation the steps start waits for the device's answer
    // on the window's thread up to its time-out (3 s) until the server sees it gone.
    QDeadlineTimer deadline(tiventest::scaledMs(pullMs > 0 ? 600000 : 240000));
    QDeadlineTimer nextPull(QDeadlineTimer::Forever);
    while (!run.finished && !deadline.hasExpired()) {
        run.finished = tiven.waitForFinished(100);
        if (pullMs <= 0 || run.finished)
            continue;
        if (nextPull.isForever()) {
            if (reportHas(out, "started"))
                nextPull.setRemainingTime(pullMs);
        } else if (nextPull.hasExpired()) {
            if (emulator.state() == QProcess::Running) {
                emulator.kill();
                emulator.waitForFinished(5000);
            } else {
                emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), emulatorArguments);
                emulator.waitForStarted(10000);
            }
            nextPull.setRemainingTime(pullMs);
        }
    }
    if (!run.finished) {
        tiven.kill();
        tiven.waitForFinished();
    }
    run.status = tiven.exitStatus();
    run.exitCode = tiven.exitCode();
    run.err = QString::fromUtf8(tiven.readAllStandardError());
    QFile report(out + "/report.txt");
    if (report.open(QIODevice::ReadOnly))
        run.report = QString::fromUtf8(report.readAll()).split('\n', Qt::SkipEmptyParts);
    emulator.kill();
    emulator.waitForFinished(5000);
    return run;
}

QString lastSteps(const QString &out, int count)
{
    QFile file(out + "/steps.txt");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    return lines.mid(qMax(0, lines.size() - count)).join('\n');
}

QList<int> seedsOr(QList<int> seeds)
{
    if (qEnvironmentVariableIsSet("TIVEN_MONKEY_SEEDS")) {
        seeds.clear();
        for (const QString &s : qEnvironmentVariable("TIVEN_MONKEY_SEEDS").split(',', Qt::SkipEmptyParts))
            seeds << s.toInt();
    }
    return seeds;
}

void expectRunsEndAnswering(const QList<int> &seeds, const char *folder, int steps, int pullMs)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    if (qEnvironmentVariableIsSet("TIVEN_MONKEY_STEPS"))
        steps = qEnvironmentVariableIntValue("TIVEN_MONKEY_STEPS");
    for (int seed : seeds) {
        const QString out = tiventest::testOutputFolder("monkey") + QStringLiteral("/%1-%2").arg(folder).arg(seed);
        const MonkeyRun run = runMonkey(seed, steps, out, pullMs);
        const std::string context = "seed " + std::to_string(seed) + ", last steps:\n" +
                                    lastSteps(out, 25).toStdString() + "\nstandard error (end):\n" +
                                    run.err.right(3000).toStdString();
        EXPECT_TRUE(run.report.contains("started")) << context;
        EXPECT_TRUE(run.finished) << "hung; " << context;
        EXPECT_EQ(run.status, QProcess::NormalExit) << "crashed; " << context;
        EXPECT_TRUE(run.report.contains("done")) << context;
        EXPECT_EQ(run.exitCode, 0) << context;
        if (pullMs > 0)
            EXPECT_FALSE(run.report.contains("online changes=0")) << "the device never went away; " << context;
    }
}

TEST(Monkey, randomUseEndsWithTheWindowStillAnswering)
{
    expectRunsEndAnswering(seedsOr({1, 2, 3}), "seed", 300, 0);
}

// The same while the device goes away (its process ends) and comes back every six seconds
// (TIVEN_MONKEY_PULL_MS), over steps enough for the window to see it go and come back.
TEST(Monkey, randomUseWhileTheDeviceComesAndGoesEndsWithTheWindowStillAnswering)
{
    const int pullMs =
        qEnvironmentVariableIsSet("TIVEN_MONKEY_PULL_MS") ? qEnvironmentVariableIntValue("TIVEN_MONKEY_PULL_MS") : 6000;
    expectRunsEndAnswering(seedsOr({4}), "pulled", 1500, pullMs);
}

} // namespace
