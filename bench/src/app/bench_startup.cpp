// Start-up of the real Tiven of the build, next to a bare Qt window started the same way
// in the same iteration. Tiven runs from a private install with its real KorvoServer, in a
// network of the benchmark's own (root) where one emulated device holds the demo device
// and the device file lists it, so the window's start-up makes it the active device
// without help. The start-up plug-in only watches. Printed, as medians of the
// iterations: "window_ms" (start to the main window's first paint), "ready_ms" (start to
// the active device online and ready), "bare_ms" (start to the bare window's first
// paint) and their ratios.
#include "privatenetwork.h"
#include "tiveninstall.h"
#include "waituntil.h"

#include <demodevice.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/serailizer.h>

#include <QCoreApplication>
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

// Milliseconds from the start of the bare window to its first paint, or -1.
double bareWindow(const QProcessEnvironment& env, const QString& folder)
{
    const QString file = folder + QStringLiteral("/bare.txt");
    QFile::remove(file);
    QProcess bare;
    bare.setProcessEnvironment(env);
    bare.setStandardOutputFile(QProcess::nullDevice());
    bare.setStandardErrorFile(QProcess::nullDevice());
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    bare.start(QStringLiteral(BAREWINDOW_EXECUTABLE), {file});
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
};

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
    std::vector<double> windows, readies, bares;
    for (auto _ : state) {
        bares.push_back(bareWindow(env, folder.path()));
        const TivenStart run = tiven();
        windows.push_back(run.window);
        readies.push_back(run.ready);
    }
    const double window = median(windows), ready = median(readies), bare = median(bares);
    state.counters["window_ms"] = window;
    state.counters["ready_ms"] = ready;
    state.counters["bare_ms"] = bare;
    state.counters["window_ratio"] = bare > 0 ? window / bare : 0;
    state.counters["ready_ratio"] = bare > 0 ? ready / bare : 0;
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
