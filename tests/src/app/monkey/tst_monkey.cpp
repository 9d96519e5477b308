// Random use of the real window: the real Tiven with all its plug-ins, the demo device online
// through the real server and an emulated device, and a test plug-in that clicks, drags,
// scrolls and types at random over the window and whatever dialog it opens. Each seed must
// end its steps with the window still answering: no crash, no hang. TIVEN_MONKEY_SEEDS
// ("1,2,3") and TIVEN_MONKEY_STEPS choose other runs; the steps of a run are kept in
// <build>/test-output/monkey/<seed|pulled>-<n>/steps.txt, with the picture it ended on
// (final.png).
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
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
    QJsonArray records; // what the device received, when it kept running
};

bool reportHas(const QString &out, const char *line)
{
    QFile file(out + "/report.txt");
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).split('\n').contains(line);
}

// pullMs > 0: once the steps have started, the device goes away (its process ends, as with
// a pulled cable) and comes back every pullMs while the steps go on. The emulated device
// gets these further options (faults of its own).
MonkeyRun runMonkey(int seed, int steps, const QString &out, int pullMs, const QStringList &faults)
{
    MonkeyRun run;
    tiventest::TivenInstall install;
    if (!install.isReady())
        return run;
    Model::testing::installDemoCatalogues();
    const auto demo = Model::testing::makeDemoDevice();
    if (!install.cacheOnlineDevice("127.0.0.2", QJsonDocument(demo->serailize()).toJson()))
        return run;
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcess emulator;
    emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList emulatorArguments = Model::testing::demoEmulatorArguments(install.path("emulator"))
                                          << "--state-file" << out + "/devices.json";
    emulatorArguments << faults;
    emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), emulatorArguments);
    if (!emulator.waitForStarted(10000))
        return run;

    QProcessEnvironment env = install.environment();
    const QString stateFile = out + "/devices.json";
    if (pullMs <= 0)
        tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile);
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
    // The window's own messages, kept beside the steps for a failure's reader.
    QFile err(out + "/stderr.txt");
    if (err.open(QIODevice::WriteOnly))
        err.write(run.err.toUtf8());
    QFile::remove(out + "/Tiven.log");
    QFile::copy(install.path("data/Bexwood/Tiven/log/Tiven.log"), out + "/Tiven.log");
    // A crash's dump (signal, registers, stack) too.
    for (const QString& old : QDir(out).entryList({QStringLiteral("*.dmp")}, QDir::Files))
        QFile::remove(out + '/' + old);
    for (QDirIterator dumps(install.path("data"), {QStringLiteral("*.dmp")}, QDir::Files, QDirIterator::Subdirectories);
         dumps.hasNext();) {
        dumps.next();
        QFile::copy(dumps.filePath(), out + '/' + dumps.fileName());
    }
    QFile report(out + "/report.txt");
    if (report.open(QIODevice::ReadOnly))
        run.report = QString::fromUtf8(report.readAll()).split('\n', Qt::SkipEmptyParts);
    emulator.terminate();
    if (!emulator.waitForFinished(10000))
        emulator.kill();
    else if (pullMs <= 0)
        run.records = tiventest::emulator::commandsOf(
            tiventest::emulator::deviceAt(tiventest::emulator::readState(stateFile), "127.0.0.2"));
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

// The console's own keys of each model class: its key bindings (added, removed) and key
// lamps. The console layer sends them again after each read of the device and at each
// recolour of its keys, not once per operator action.
const QHash<QString, QSet<QString>> &consoleKeys()
{
    static const QHash<QString, QSet<QString>> keys{{"Model::Screen", {"24", "26", "27"}},
                                                    {"Model::AuxScreen", {"24", "26", "27"}},
                                                    {"Model::Input", {"24", "26"}},
                                                    {"Model::Preset", {"7", "8", "9", "10"}},
                                                    {"Model::Layer", {"46", "48", "49"}}};
    return keys;
}

// Whether the record only sets console keys.
bool onlyConsoleKeys(const QJsonObject &record)
{
    for (const QJsonValue &op : record.value("operations").toArray()) {
        const QString cls = op.toObject().value("objects").toArray().first().toObject().value("class").toString();
        const QStringList keys = op.toObject().value("keys").toObject().keys();
        if (keys.isEmpty() || !consoleKeys().value(cls).contains(QSet<QString>(keys.begin(), keys.end())))
            return false;
    }
    return true;
}

// What no use of the window may send the device, over all it received in a run: a record
// the device did not accept (no refusal is switched on: a malformed one or an unknown
// class), an object changed or removed again after its removal or created while it exists,
// and a change of a layer of a removed screen. The one change a removed screen, preset or
// layer still gets is the console's: its key lamp off and its key binding released. A take,
// a cut or the end of a T-bar (a screen's keys 6 or 9) makes the screen's PGM from its PVW
// on the device and in the window alike, so the layers of that screen may come back then;
// a preset recalled (a preset's key 3 or 4) fills the buses from the preset's own copies in
// both as well, so any layer or AUX layer may come back then (one the preset holds of a
// screen removed since comes back broken, and the window's next check removes it again).
// With refusals switched on, a record the device refused by them changed nothing there and
// is passed over.
QStringList objectFaults(const QJsonArray &records, bool refusals = false)
{
    QStringList faults;
    QSet<QString> live, removed;
    QSet<int> removedScreens;
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const QString seq = QString::number(record.value("seq").toDouble(), 'f', 0);
        if (refusals && record.value("verdict").toString() == "refused" &&
            record.value("reason").toString().startsWith("refused by the device: "))
            continue;
        if (record.value("verdict").toString() != "accepted") {
            faults << seq + " not accepted: " + tiventest::emulator::describe(record) + " " +
                          record.value("reason").toString();
            continue;
        }
        for (const QJsonValue &op : record.value("operations").toArray()) {
            const QString kind = op.toObject().value("kind").toString();
            const QStringList keys = op.toObject().value("keys").toObject().keys();
            for (const QJsonValue &o : op.toObject().value("objects").toArray()) {
                const QJsonObject object = o.toObject();
                if (!object.contains("key"))
                    continue;
                const QString cls = object.value("class").toString();
                const int key = object.value("key").toInt();
                const QString id = QStringLiteral("%1 %2/%3").arg(cls).arg(key).arg(object.value("owner").toInt(-1));
                if (kind == "Create") {
                    if (live.contains(id))
                        faults << seq + " created while it exists: " + id;
                    live.insert(id);
                    removed.remove(id);
                    if (cls == "Model::Screen")
                        removedScreens.remove(key);
                } else if (kind == "Remove") {
                    if (removed.contains(id))
                        faults << seq + " removed twice: " + id;
                    removed.insert(id);
                    live.remove(id);
                    if (cls == "Model::Screen")
                        removedScreens.insert(key);
                } else {
                    const QSet<QString> changed(keys.begin(), keys.end());
                    if (cls == "Model::Preset" && (changed.contains("3") || changed.contains("4"))) {
                        for (auto it = removed.begin(); it != removed.end();) {
                            if (it->startsWith("Model::Layer ") || it->startsWith("Model::AuxLayer "))
                                it = removed.erase(it);
                            else
                                ++it;
                        }
                    }
                    if ((cls == "Model::Screen" || cls == "Model::AuxScreen") &&
                        (changed.contains("6") || changed.contains("9"))) {
                        const QString layers = cls == "Model::Screen" ? "Model::Layer " : "Model::AuxLayer ";
                        const QString owner = QStringLiteral("/%1").arg(key);
                        for (auto it = removed.begin(); it != removed.end();) {
                            if (it->startsWith(layers) && it->endsWith(owner))
                                it = removed.erase(it);
                            else
                                ++it;
                        }
                    }
                    if (removed.contains(id) && !consoleKeys().value(cls).contains(changed))
                        faults << seq + " " + kind + " after its removal: " + id + " {" + keys.join(',') + "}";
                    else if (cls == "Model::Layer" && removedScreens.contains(object.value("owner").toInt(-1)))
                        faults << seq + " " + kind + " of a layer of a removed screen: " + id;
                    if (!removed.contains(id))
                        live.insert(id);
                }
            }
        }
    }
    return faults;
}

// The steps that changed one object twice the same way (the same entries, values included),
// console keys left out: "step <n>: <record>", from the record counts the plug-in reports
// before each step.
QStringList repeatedChanges(const MonkeyRun &run)
{
    QStringList out;
    for (const auto &action : tiventest::emulator::actionsOf(run.report, run.records, "127.0.0.2")) {
        QJsonArray changes;
        for (const QJsonValue &record : action.records)
            if (!onlyConsoleKeys(record.toObject()))
                changes.append(record);
        for (const QString &repeat : tiventest::emulator::repeats(changes))
            out << QStringLiteral("step %1: %2").arg(action.name, repeat);
    }
    return out;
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

// Emulator options for a faulty device, chosen by the seed: two of the changes the window
// sends most refused, and one reply going wrong (damaged, cut, sent twice, late, followed
// by a stray one, or the link closing in it) at the first update or read of a class. The
// faulty reply is that of a change the device made or of a read, so what the device holds
// stays what its accepted records made it.
QStringList faultsOf(int seed)
{
    static const QStringList rules{"Update:Model::Preset",   "Update:Model::Screen",        "Update:Model::Layer",
                                   "Update:Model::Input",    "Update:Model::Output",        "Update:Model::AuxScreen",
                                   "Create:Model::Preset",   "Remove:Model::Preset",        "Create:Model::Screen",
                                   "Remove:Model::Screen",   "Create:Model::Layer",         "Remove:Model::Layer",
                                   "Create:Model::AuxLayer", "Remove:Model::AuxLayer",      "Update:Model::MVRItem",
                                   "Update:Model::Device",   "Create:Model::ECCommandItem", "Store"};
    static const QStringList replies{"--damage-at", "--cut-at", "--duplicate-at", "--late-at", "--stray-at", "--close-at"};
    static const QStringList replied{"Update:Model::Preset", "Update:Model::Screen", "Update:Model::Input",
                                     "Query:Model::Device"};
    const int first = seed % rules.size();
    const int second = (first + 1 + (seed / rules.size()) % (rules.size() - 1)) % rules.size();
    return {"--refuse", rules.at(first), "--refuse", rules.at(second), replies.at(seed % replies.size()),
            replied.at((seed / replies.size()) % replied.size())};
}

void expectRunsEndAnswering(const QList<int> &seeds, const char *folder, int steps, int pullMs,
                            bool faulty = false)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    if (qEnvironmentVariableIsSet("TIVEN_MONKEY_STEPS"))
        steps = qEnvironmentVariableIntValue("TIVEN_MONKEY_STEPS");
    for (int seed : seeds) {
        const QString out = tiventest::testOutputFolder("monkey") + QStringLiteral("/%1-%2").arg(folder).arg(seed);
        const QStringList faults = faulty ? faultsOf(seed) : QStringList();
        const MonkeyRun run = runMonkey(seed, steps, out, pullMs, faults);
        const QString device = faults.isEmpty() ? QString() : " (device " + faults.join(' ') + ")";
        const std::string context = "seed " + std::to_string(seed) + device.toStdString() + ", last steps:\n" +
                                    lastSteps(out, 25).toStdString() + "\nstandard error (end):\n" +
                                    run.err.right(3000).toStdString();
        EXPECT_TRUE(run.report.contains("started")) << context;
        EXPECT_TRUE(run.finished) << "hung; " << context;
        EXPECT_EQ(run.status, QProcess::NormalExit) << "crashed; " << context;
        EXPECT_TRUE(run.report.contains("done")) << context;
        EXPECT_EQ(run.exitCode, 0) << context;
        if (pullMs > 0) {
            EXPECT_FALSE(run.report.contains("online changes=0")) << "the device never went away; " << context;
            continue;
        }
        EXPECT_FALSE(run.records.isEmpty()) << context;
        // A device that refuses stores keeps a document older than what it did: a later read
        // of it (a reconnect) brings back into the window what the device has removed since.
        if (!faults.contains("Store")) {
            EXPECT_EQ(objectFaults(run.records, faulty).join('\n').toStdString(), "") << context;
        }
        if (!faulty) {
            EXPECT_EQ(repeatedChanges(run).join('\n').toStdString(), "") << context;
        }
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

// The same on a faulty device (faultsOf): the window answers each refusal and faulty reply
// and goes on, and sends nothing else the device cannot take. A change that failed may be
// tried again, so repeats are not looked for.
TEST(Monkey, randomUseOnAFaultyDeviceEndsWithTheWindowStillAnswering)
{
    expectRunsEndAnswering(seedsOr({5}), "faulty", 300, 0, true);
}

} // namespace
