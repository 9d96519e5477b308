// Random use of the real window: the real Tiven with all its plug-ins, the demo device online
// through the real server and an emulated device, and a test plug-in that clicks, drags,
// scrolls and types at random over the window and whatever dialog it opens. Each seed must
// end its steps with the window still answering: no crash, no hang. TIVEN_MONKEY_SEEDS
// ("1,2,3") and TIVEN_MONKEY_STEPS choose other runs; the steps of a run are kept in
// <build>/test-output/monkey/seed-<n>/steps.txt, with the picture it ended on (final.png).
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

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

MonkeyRun runMonkey(int seed, int steps, const QString &out)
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
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                   Model::testing::demoEmulatorArguments(install.path("emulator")));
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
    tiven.start(install.executable(), {"-settingspath", install.path("settings"), "-pluginpath", DRIVER_FOLDER});
    run.finished = tiven.waitForFinished(tiventest::scaledMs(240000));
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

TEST(Monkey, randomUseEndsWithTheWindowStillAnswering)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    QList<int> seeds{1, 2, 3};
    if (qEnvironmentVariableIsSet("TIVEN_MONKEY_SEEDS")) {
        seeds.clear();
        for (const QString &s : qEnvironmentVariable("TIVEN_MONKEY_SEEDS").split(',', Qt::SkipEmptyParts))
            seeds << s.toInt();
    }
    const int steps =
        qEnvironmentVariableIsSet("TIVEN_MONKEY_STEPS") ? qEnvironmentVariableIntValue("TIVEN_MONKEY_STEPS") : 300;
    for (int seed : seeds) {
        const QString out = tiventest::testOutputFolder("monkey") + QStringLiteral("/seed-%1").arg(seed);
        const MonkeyRun run = runMonkey(seed, steps, out);
        const std::string context = "seed " + std::to_string(seed) + ", last steps:\n" +
                                    lastSteps(out, 25).toStdString() + "\nstandard error (end):\n" +
                                    run.err.right(3000).toStdString();
        EXPECT_TRUE(run.report.contains("started")) << context;
        EXPECT_TRUE(run.finished) << "hung; " << context;
        EXPECT_EQ(run.status, QProcess::NormalExit) << "crashed; " << context;
        EXPECT_TRUE(run.report.contains("done")) << context;
        EXPECT_EQ(run.exitCode, 0) << context;
    }
}

} // namespace
