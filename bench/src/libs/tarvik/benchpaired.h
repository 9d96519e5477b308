#pragma once
// Times an operation and, in the same iteration, its baseline; the counters give both
// mean times in microseconds and their ratio.

#include <control/callrecorder.h>

#include <demodevice.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace tarvikbench {

template<class Baseline, class Operation>
void paired(benchmark::State& state, Baseline baseline, Operation operation)
{
    using Clock = std::chrono::steady_clock;
    double baseTime = 0;
    double opTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        operation();
        const auto t2 = Clock::now();
        baseTime += std::chrono::duration<double, std::micro>(t1 - t0).count();
        opTime += std::chrono::duration<double, std::micro>(t2 - t1).count();
        control::CallRecorder::instance()->clear();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["op_us"] = opTime / n;
    state.counters["baseline_us"] = baseTime / n;
    state.counters["ratio"] = baseTime > 0 ? opTime / baseTime : 0;
}

// The demo device stores material pictures in the home folder's picture store; a
// benchmark keeps them in a folder of its own.
inline QTemporaryDir& privateHome()
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    return home;
}

// main() of a Tarvik benchmark: offscreen, quiet, demo catalogues, a short call record.
inline int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    privateHome();
    QGuiApplication app(argc, argv);
    // The controllers log every step; the benchmark measures the work, not the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Model::testing::installDemoCatalogues();
    control::CallRecorder::instance()->setCapacity(64);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvikbench
