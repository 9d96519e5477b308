// Start-up of the real Tiven of the build, next to a bare Qt window started the same way
// in the same iteration. Tiven runs from a private install with its real KorvoServer, in a
// network of the benchmark's own (root) where one emulated device holds the demo device
// and the device file lists it, so the window's start-up makes it the active device
// without help. The start-up plug-in only watches. Printed, as medians of the
// iterations: "window_ms" (start to the main window's first paint), "ready_ms" (start to
// the active device online and ready), "bare_ms" (start to the bare window's first
// paint) and their ratios; "floor_ms" is the same bare window started after it loaded
// every plug-in library of the build (what the plug-in manager loads before Tiven's window
// can show) and "floor_ratio" Tiven's first paint next to it.
//
// The time to the ready device is split, from the two programs' logs, into the waits the
// system makes on purpose and the rest:
// - "discovery_wait_ms": the server's random wait between a device's first discovery
//   answer and the request that confirms it (up to 4 s with the shipped poll interval);
// - "cascade_wait_ms": the cascade query of the position after the last device, which
//   only its time-out ends (1.5 s);
// - "startup_sleep_ms": the part of the desktop's one-second sleep after it starts the
//   server that the device, already found, waited for (0 when it was found later);
// - "rest_ms": everything else (the window, the start-up configuration, starting the
//   server, linking and querying the device, and the desktop's reading of it), with
//   "to_server_ms" (start to the server's first log line) and "found_to_ready_ms" (the
//   device found to the device ready) as its two largest parts; "rest_max_ms" is the
//   slowest start's rest, with the same two parts ("slowest_to_server_ms",
//   "slowest_found_to_ready_ms").
#include "privatenetwork.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <demodevice.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString g_skip;
QProcess* g_emulator = nullptr;

// The value of "<key>=" in the report, or -1.
qint64 reported(const QString& file, const QString& key)
{
    QFile report(file);
    if (!report.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : report.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return line.mid(key.size() + 1).toLongLong();
    return -1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the start of the bare window to its first paint, or -1; with a plug-in
// folder, the window loads its plug-in libraries first.
double bareWindow(const QProcessEnvironment& env, const QString& folder, const QString& plugins = QString())
{
    const QString file = folder + QStringLiteral("/bare.txt");
    QFile::remove(file);
    QProcess bare;
    bare.setProcessEnvironment(env);
    bare.setStandardOutputFile(QProcess::nullDevice());
    bare.setStandardErrorFile(QProcess::nullDevice());
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QStringList arguments{file};
    if (!plugins.isEmpty())
        arguments << plugins;
    bare.start(QStringLiteral(BAREWINDOW_EXECUTABLE), arguments);
    if (!bare.waitForFinished(30000)) {
        bare.kill();
        bare.waitForFinished();
        return -1;
    }
    const qint64 painted = reported(file, QStringLiteral("window"));
    return painted < 0 ? -1 : double(painted - start);
}

struct TivenStart
{
    double window = -1;
    double ready = -1;
    // The split of ready (all -1 when a log line is missing).
    double discoveryWait = -1;
    double cascadeWait = -1;
    double startupSleep = -1;
    double toServer = -1;
    double foundToReady = -1;
    double rest = -1;
};

// The lines of a log file with their times in ms since the epoch; timeAt gives a line's
// local time of day, which is placed on the day of the start (or the day after, past
// midnight).
struct TimedLog
{
    struct Line
    {
        qint64 ms;
        QString text;
    };
    TimedLog(const QString& file, qint64 start, int timeAt)
    {
        QFile log(file);
        if (!log.open(QIODevice::ReadOnly))
            return;
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(start);
        for (const QByteArray& raw : log.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const QTime time = QTime::fromString(line.mid(timeAt, 12), QStringLiteral("HH:mm:ss.zzz"));
            if (!time.isValid())
                continue;
            QDateTime at(begin.date(), time);
            if (at.msecsTo(begin) > 12 * 3600 * 1000)
                at = at.addDays(1);
            lines.push_back({at.toMSecsSinceEpoch(), line});
        }
    }
    // The time of the first line from after on that holds text, or -1.
    qint64 first(const QString& text, qint64 after = 0) const
    {
        for (const Line& line : lines)
            if (line.ms >= after && line.text.contains(text))
                return line.ms;
        return -1;
    }
    // The time of the last line before the given time that holds text, or -1.
    qint64 lastBefore(const QString& text, qint64 before) const
    {
        qint64 found = -1;
        for (const Line& line : lines)
            if (line.ms <= before && line.text.contains(text))
                found = line.ms;
        return found;
    }
    std::vector<Line> lines;
};

void splitReady(TivenStart& run, const tiventest::TivenInstall& install, qint64 start, qint64 ready)
{
    const TimedLog server(install.path(QStringLiteral("data/Bexwood/KorvoServer/log/KorvoServer.log")), start, 0);
    const TimedLog desktop(install.path(QStringLiteral("data/Bexwood/Tiven/log/Tiven.log")), start, 11);
    const qint64 serverUp = server.lines.empty() ? -1 : server.lines.front().ms;
    const qint64 firstAnswer = server.first(QStringLiteral(" FIRST udp find pc_netcard_ip-"));
    const qint64 confirm = server.first(QStringLiteral(" FIRST udp single detection send ! bRet : 1"), firstAnswer);
    const qint64 found = server.first(QStringLiteral("find is done,query cascade ok!"), confirm);
    const qint64 lastDevice = server.lastBefore(QStringLiteral("recv modelID:["), found);
    const qint64 sleepEnd = desktop.first(QStringLiteral("[MainWindow] start pemoserver end"));
    if (serverUp < 0 || firstAnswer < 0 || confirm < 0 || found < 0 || lastDevice < 0 || sleepEnd < 0 || ready < 0)
        return;
    run.discoveryWait = double(confirm - firstAnswer);
    run.cascadeWait = double(found - lastDevice);
    // Only the part of the sleep after the device was found held the device back.
    run.startupSleep = double(qBound<qint64>(0, sleepEnd - found, 1000));
    run.toServer = double(serverUp - start);
    run.foundToReady = double(ready - found);
    run.rest = double(ready - start) - run.discoveryWait - run.cascadeWait - run.startupSleep;
}

TivenStart tiven()
{
    TivenStart result;
    tiventest::TivenInstall install(true, true);
    if (!install.isReady())
        return result;
    // The device file: the demo device at the emulated device's address.
    auto demo = Model::testing::makeDemoDevice();
    demo->setIPAddress(QStringLiteral("127.0.0.2"));
    Model::DeviceList::instance()->append(demo);
    const bool written = Model::Serailizer(install.path(QStringLiteral("settings/Bexwood/Tiven/Devices"))).serailize();
    Model::DeviceList::instance()->clear();
    if (!written)
        return result;
    const QString out = install.path(QStringLiteral("out"));
    QDir().mkpath(out);
    QProcessEnvironment env = install.environment();
    env.insert(QStringLiteral("TIVEN_STARTUP_REPORT"), out);
    QProcess process;
    process.setProcessEnvironment(env);
    // The benchmark prints nothing but its table.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    process.start(install.executable(), {QStringLiteral("-settingspath"), install.path(QStringLiteral("settings")),
                                         QStringLiteral("-pluginpath"), QStringLiteral(STARTUPDRIVER_FOLDER)});
    const QString report = out + QStringLiteral("/report.txt");
    testhelpers::waitUntil([&] { return reported(report, QStringLiteral("ready")) >= 0 || process.state() == QProcess::NotRunning; },
                           60000);
    const qint64 window = reported(report, QStringLiteral("window"));
    const qint64 ready = reported(report, QStringLiteral("ready"));
    result.window = window < 0 ? -1 : double(window - start);
    result.ready = ready < 0 ? -1 : double(ready - start);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    // Both programs have ended: their logs are complete.
    splitReady(result, install, start, ready);
    return result;
}

void startToWindowAndDeviceReady(benchmark::State& state)
{
    if (!g_skip.isEmpty()) {
        state.SkipWithError(g_skip.toUtf8().constData());
        return;
    }
    QTemporaryDir folder;
    const QProcessEnvironment env = tiventest::TivenInstall(false).environment();
    std::vector<double> windows, readies, bares, floors, discovery, cascade, sleeps, toServer, foundToReady, rests;
    for (auto _ : state) {
        bares.push_back(bareWindow(env, folder.path()));
        floors.push_back(bareWindow(env, folder.path(), QStringLiteral(TIVEN_PLUGINS_DIR)));
        const TivenStart run = tiven();
        windows.push_back(run.window);
        readies.push_back(run.ready);
        discovery.push_back(run.discoveryWait);
        cascade.push_back(run.cascadeWait);
        sleeps.push_back(run.startupSleep);
        toServer.push_back(run.toServer);
        foundToReady.push_back(run.foundToReady);
        rests.push_back(run.rest);
    }
    const double window = median(windows), ready = median(readies), bare = median(bares), floor = median(floors);
    state.counters["window_ms"] = window;
    state.counters["ready_ms"] = ready;
    state.counters["discovery_wait_ms"] = median(discovery);
    state.counters["cascade_wait_ms"] = median(cascade);
    state.counters["startup_sleep_ms"] = median(sleeps);
    state.counters["rest_ms"] = median(rests);
    const auto slowest = std::size_t(std::max_element(rests.begin(), rests.end()) - rests.begin());
    state.counters["rest_max_ms"] = rests[slowest];
    // Where the slowest start's rest went: its two largest parts.
    state.counters["slowest_to_server_ms"] = toServer[slowest];
    state.counters["slowest_found_to_ready_ms"] = foundToReady[slowest];
    state.counters["to_server_ms"] = median(toServer);
    state.counters["found_to_ready_ms"] = median(foundToReady);
    state.counters["bare_ms"] = bare;
    state.counters["window_ratio"] = bare > 0 ? window / bare : 0;
    state.counters["ready_ratio"] = bare > 0 ? ready / bare : 0;
    state.counters["floor_ms"] = floor;
    state.counters["floor_ratio"] = floor > 0 ? window / floor : 0;
}
BENCHMARK(startToWindowAndDeviceReady)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Before any thread: the emulated device and the server's discovery live in a network
    // of the benchmark's own.
    g_skip = testhelpers::enterPrivateNetwork();
    QCoreApplication app(argc, argv);
    QTemporaryDir store;
    QProcess emulator;
    if (g_skip.isEmpty()) {
        Model::testing::installDemoCatalogues();
        emulator.setStandardErrorFile(QProcess::nullDevice());
        emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), Model::testing::demoEmulatorArguments(store.path()));
        if (!emulator.waitForStarted(10000) || !testhelpers::waitUntil([&] { return emulator.bytesAvailable() > 0; }, 10000))
            g_skip = QStringLiteral("the device emulator did not start");
        g_emulator = &emulator;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (emulator.state() != QProcess::NotRunning) {
        emulator.kill();
        emulator.waitForFinished(5000);
    }
    return 0;
}
