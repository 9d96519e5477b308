// The upgrade engine with a fake client.
// BM_UpdateToFirstStep: update() of a package of four 16 MB program files until its first
// step starts, next to deciphering the four files alone in the same repetition (ratio).
// BM_FileDataThroughput: file-data bytes/s with the client answering each package after
// 1 or 10 ms, packages of 256 or 1024 bytes, next to package size / latency, the most
// one package in flight allows (ratio = measured / that bound).
#include "fakeproxy.h"
#include "upgradefixture.h"

#include <zelkloadprogram/nloadprogram.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using Zelk::WexaDEFINE::load_DeviceBase;

constexpr int kProgramSize = 16 * 1024 * 1024;
const QString kDevice = QStringLiteral("bench-device");

load_DeviceBase target()
{
    load_DeviceBase d;
    d.m_deviceKey = kDevice;
    d.m_firstAddr = 0;
    d.m_secondAddr = 0;
    d.m_thirdAddr = 0;
    d.m_modelId = 0x1A;
    return d;
}

// Runs the event loop until done() holds (checked every millisecond) or the time is up.
template <class Done>
bool spin(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start(1);
    loop.exec();
    return done();
}

void BM_UpdateToFirstStep(benchmark::State &state)
{
    UpgradeFolder folder;
    QList<File> files;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("program%1.bin").arg(i);
        folder.addProgram(name, patternBytes(kProgramSize, i));
        files << File(name, QStringLiteral("FPGA"), {Cmd("SendFileCount"), Cmd("SendFileData")});
    }
    folder.writeDescriptor(files);
    FakeProxy proxy;
    proxy.addDevice(kDevice, 1024);
    QTemporaryDir plainDir;
    double updateNs = 0;
    double decipherNs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("program%1.bin").arg(i);
            if (!CryptRc2().ReadFileToEncryptOrDecrypt(folder.path() + QLatin1Char('/') + name,
                                                       plainDir.filePath(name + QStringLiteral("_dn")),
                                                       CryptRc2::DECRYPT, CryptRc2::CBC))
                state.SkipWithError("decipher failed");
        }
        decipherNs += double(clock.nsecsElapsed());

        Zelk::Load::NLoadprogram upgrade(&proxy);
        qint64 firstStep = -1;
        QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_updateStepChanged, &upgrade,
                         [&](const Zelk::NLoad::ST_COMMANDCONFIG &) {
                             if (firstStep < 0)
                                 firstStep = clock.nsecsElapsed();
                         });
        upgrade.setUpdataDevList({target()});
        clock.restart();
        if (upgrade.update(folder.path()) != Zelk::Update_Started || firstStep < 0)
            state.SkipWithError("the upgrade did not start");
        updateNs += double(firstStep);
        upgrade.exitLoad(false);
        // The fake's answer to the first package arrives before the next repetition.
        spin([&] { return false; }, 20);
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["update_ms"] = updateNs / n / 1e6;
    state.counters["decipher_ms"] = decipherNs / n / 1e6;
    state.counters["ratio"] = decipherNs > 0 ? updateNs / decipherNs : 0;
}

void BM_FileDataThroughput(benchmark::State &state)
{
    const int latencyMs = int(state.range(0));
    const int packageSize = int(state.range(1));
    // Enough packages for the latency to dominate, about a second at 10 ms.
    const int size = packageSize * 100;
    UpgradeFolder folder;
    folder.addProgram(QStringLiteral("program.bin"), patternBytes(size));
    folder.writeDescriptor({File(QStringLiteral("program.bin"), QStringLiteral("FPGA"), {Cmd("SendFileData")})});
    FakeProxy proxy;
    proxy.addDevice(kDevice, packageSize);
    proxy.latencyMs = latencyMs;
    double seconds = 0;
    for (auto _ : state) {
        Zelk::Load::NLoadprogram upgrade(&proxy);
        QElapsedTimer clock;
        bool done = false;
        bool ok = false;
        QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_updateStepChanged, &upgrade,
                         [&](const Zelk::NLoad::ST_COMMANDCONFIG &) { clock.start(); });
        QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_upDataResult, &upgrade, [&](bool result) {
            seconds += double(clock.nsecsElapsed()) / 1e9;
            ok = result;
            done = true;
        });
        upgrade.setUpdataDevList({target()});
        if (upgrade.update(folder.path()) != Zelk::Update_Started || !spin([&] { return done; }, 60000) || !ok)
            state.SkipWithError("the upgrade failed");
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double measured = seconds > 0 ? double(size) * n / seconds : 0;
    const double bound = double(packageSize) * 1000.0 / latencyMs;
    state.counters["bytes_per_s"] = measured;
    state.counters["size_over_latency"] = bound;
    state.counters["ratio"] = bound > 0 ? measured / bound : 0;
}

} // namespace

BENCHMARK(BM_UpdateToFirstStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FileDataThroughput)
    ->ArgNames({"latency_ms", "package"})
    ->Args({1, 256})
    ->Args({1, 1024})
    ->Args({10, 256})
    ->Args({10, 1024})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The engine logs every package; the benchmark measures the work, not the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
